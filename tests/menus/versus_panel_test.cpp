// The main menu's Versus panel, played in the test's own process as a player would: its faces and
// the Back key through them, hosting (the addresses to give, the port held while it waits and freed
// by Back, a port in use said on the panel), and joining through the address field (what a bad
// address, an unknown computer, nobody answering and a game of another version each say, with the
// typed text kept), up to a met host and the network match it starts. On loopback only.
#include "MenuFixture.h"
#include "support/InjectInput.h"

#include "platform/input/Input.h"
#include "platform/net/NetLink.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiSystem.h"
#include "players/NetworkOpponent.h"
#include "players/VersusDriver.h"
#include "state/PrefKeys.h"
#include "state/SecondParticipant.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace hf::test {
namespace {

// Ports of this test process's own (the panel's tests hold two), apart from the other network tests'.
int PortFor(int offset) { return 40000 + static_cast<int>(getpid() % 10000) * 2 + offset; }

std::string Text(MenuFixture& f, const std::string& path) {
    GameObject* o = f.Find(path);
    return o ? o->GetComponent<Label>()->text() : "(" + path + " is not on screen)";
}

std::string Filled(const char* key, const std::string& value) {
    std::string t = Localization::Get(key);
    t.replace(t.find("%1"), 2, value);
    return t;
}

// Steps frames until `done` holds, up to `seconds` of the wall clock (the network's answers come in
// their own time): false when it never did.
bool FramesUntil(MenuFixture& f, const std::function<bool()>& done, double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        f.Frames(1);
    }
    return true;
}

struct Panel {
    MenuFixture f{"MainMenu"};
    Panel() {
        NetworkGame::port = PortFor(0);
        f.Press("BtnPlay");
        f.Press("BtnVersus");
    }
    ~Panel() { NetworkGame::port = NetworkGame::kDefaultPort; }
    TextField& field() { return *f.Find("JoinAddress")->GetComponent<TextField>(); }
    // Opens JOIN, replaces the field's text by typing, as a player clearing it and typing would,
    // then joins with Return or with a tap on JOIN.
    void JoinAt(const std::string& typed, bool byTap = false) {
        if (!f.Active("VersusJoining")) f.Press("VersusJoin");
        field().SetText("");
        test::TypeText(typed);
        f.Frames(2);
        if (!byTap) {
            test::PressKey(KeyCode::Return);
        } else {
            const auto at = UiSystem::WidgetCentre("JoinGo");
            ASSERT_TRUE(at.has_value());
            test::InjectTouch(InputEvent::Type::TouchDown, *at);
            f.Frames(1);
            test::InjectTouch(InputEvent::Type::TouchUp, *at);
        }
        f.Frames(2);
    }
};

TEST(VersusPanel, BackLeavesTheFieldThenTheFaceThenThePanel) {
    Panel p;
    EXPECT_TRUE(p.f.Active("VersusChoices"));
    EXPECT_FALSE(p.f.Active("ModesButtonPanel"));
    p.f.Press("VersusJoin");
    ASSERT_TRUE(p.f.Active("VersusJoining"));
    EXPECT_TRUE(p.field().editing()) << "the field is ready for typing as the face opens";
    p.f.BackKey();
    EXPECT_FALSE(p.field().editing());
    EXPECT_TRUE(p.f.Active("VersusJoining"));
    p.f.BackKey();
    EXPECT_TRUE(p.f.Active("VersusChoices"));
    p.f.BackKey();
    EXPECT_FALSE(p.f.Active("VersusPanel"));
    EXPECT_TRUE(p.f.Active("ModesButtonPanel"));
    p.f.BackKey();
    EXPECT_TRUE(p.f.Active("MainButtonPanel"));
}

TEST(VersusPanel, HostingShowsTheAddressesToGiveHoldsThePortAndBackFreesIt) {
    Panel p;
    const int port = NetworkGame::port;
    p.f.Press("VersusHost");
    ASSERT_TRUE(p.f.Active("VersusHosting"));
    const std::string shown = Text(p.f, "VersusHosting/Addresses");
    const auto addresses = net::LocalAddresses();
    for (const std::string& a : addresses) EXPECT_NE(shown.find(a + ":" + std::to_string(port)), std::string::npos) << shown;
    if (addresses.empty()) {
        EXPECT_NE(shown.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << shown;
    }
    EXPECT_EQ(Text(p.f, "VersusHosting/Status"), Localization::Get("VersusPanel.Waiting"));
    std::string error;
    EXPECT_EQ(net::Link::Listen(static_cast<std::uint16_t>(port), error), nullptr) << "the panel is not listening on its port";
    p.f.BackKey();
    EXPECT_TRUE(p.f.Active("VersusChoices"));
    EXPECT_NE(net::Link::Listen(static_cast<std::uint16_t>(port), error), nullptr) << "Back left the port taken: " << error;
}

TEST(VersusPanel, APortInUseIsSaidOnThePanel) {
    Panel p;
    std::string error;
    auto taken = net::Link::Listen(static_cast<std::uint16_t>(NetworkGame::port), error);
    ASSERT_NE(taken, nullptr) << error;
    p.f.Press("VersusHost");
    EXPECT_EQ(Text(p.f, "VersusHosting/Status"), Filled("VersusPanel.PortInUse", std::to_string(NetworkGame::port)));
    EXPECT_EQ(Text(p.f, "HostCancel/Text"), Localization::Get("Menu.Back"));
    p.f.BackKey();
    EXPECT_TRUE(p.f.Active("VersusChoices"));
}

TEST(VersusPanel, NetworkPlayComesAfterTheTraining) {
    Panel p;
    UserPrefs::SetInt(PrefKey::Tutorial, 0);
    p.f.Press("VersusHost");
    p.f.Press("VersusJoin");
    EXPECT_TRUE(p.f.Active("VersusChoices"));
    EXPECT_EQ(Text(p.f, "VersusChoices/Message"), Localization::Get("VersusPanel.TrainingFirst"));
}

TEST(VersusPanel, ABadAddressIsSaidAndWhatWasTypedStays) {
    Panel p;
    UserPrefs::SetString(PrefKey::LastJoinAddress, "10.0.0.9:5000");
    p.f.Press("VersusJoin");
    EXPECT_EQ(p.field().text(), "10.0.0.9:5000") << "the last address joined fills the field";
    struct Case {
        std::string typed;
        std::string says;
        bool byTap = false;
    };
    // Nobody listens on the panel's own port here; a name under .invalid is never anyone's.
    const std::string silent = "127.0.0.1:" + std::to_string(PortFor(1));
    const Case cases[] = {
        {"", Localization::Get("VersusPanel.TypeAddress")},
        {"1.2.3", Localization::Get("VersusPanel.BadAddress")},
        {"1.2.3", Localization::Get("VersusPanel.BadAddress"), true},
        {"host:99999", Localization::Get("VersusPanel.BadAddress")},
        {"no-such-host.invalid", Filled("VersusPanel.UnknownHost", "no-such-host.invalid")},
        {silent, Filled("VersusPanel.NoAnswer", silent)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (c.byTap ? " (a tap on JOIN)" : ""));
        p.JoinAt(c.typed, c.byTap);
        EXPECT_TRUE(FramesUntil(p.f, [&] { return Text(p.f, "VersusJoining/Status") == c.says; }))
            << "the panel says \"" << Text(p.f, "VersusJoining/Status") << "\"";
        EXPECT_EQ(p.field().text(), c.typed);
        EXPECT_TRUE(p.field().editing()) << "ready to be corrected";
        EXPECT_EQ(p.f.scene(), "MainMenu");
    }
    EXPECT_EQ(UserPrefs::GetString(PrefKey::LastJoinAddress), "10.0.0.9:5000") << "only a game met is remembered";
}

// A host made in the test: a real listening game side, pumped between the panel's frames.
struct TestHost {
    std::unique_ptr<NetworkOpponent> side;
    explicit TestHost(int port, std::uint16_t version = wire::kProtocolVersion) {
        std::string error;
        auto link = net::Link::Listen(static_cast<std::uint16_t>(port), error);
        EXPECT_NE(link, nullptr) << error;
        NetworkOpponent::Settings s;
        s.role = NetworkOpponent::Role::Host;
        s.mode = static_cast<std::uint8_t>(GameModes::TimeAttack);
        s.seed = 7;
        s.version = version;
        side = std::make_unique<NetworkOpponent>(s, std::move(link));
    }
};

TEST(VersusPanel, AGameOfAnotherVersionIsRefusedOnThePanel) {
    Panel p;
    const int port = PortFor(1);
    TestHost host(port, wire::kProtocolVersion + 1);
    const std::string typed = "127.0.0.1:" + std::to_string(port);
    p.JoinAt(typed);
    EXPECT_TRUE(FramesUntil(p.f,
                            [&] {
                                host.side->Ready();
                                return Text(p.f, "VersusJoining/Status") == Localization::Get("Versus.Refused");
                            }))
        << "the panel says \"" << Text(p.f, "VersusJoining/Status") << "\"";
    EXPECT_EQ(p.field().text(), typed);
    EXPECT_EQ(p.f.scene(), "MainMenu");
}

TEST(VersusPanel, AHostRefusesAJoinerOfAnotherVersionAndSaysSo) {
    Panel p;
    p.f.Press("VersusHost");
    std::string error;
    NetworkOpponent::Settings s;
    s.role = NetworkOpponent::Role::Joiner;
    s.mode = static_cast<std::uint8_t>(GameModes::TimeAttack);
    s.version = wire::kProtocolVersion + 1;
    NetworkOpponent joiner(s, net::Link::Connect("127.0.0.1", static_cast<std::uint16_t>(NetworkGame::port), error));
    EXPECT_TRUE(FramesUntil(p.f,
                            [&] {
                                joiner.Ready();
                                return Text(p.f, "VersusHosting/Status") == Localization::Get("Versus.Refused");
                            }))
        << "the panel says \"" << Text(p.f, "VersusHosting/Status") << "\"";
    EXPECT_EQ(Text(p.f, "HostCancel/Text"), Localization::Get("Menu.Back"));
    EXPECT_EQ(p.f.scene(), "MainMenu");
}

TEST(VersusPanel, JoiningAHostStartsTheNetworkMatchAndRemembersTheAddress) {
    Panel p;
    const int port = PortFor(1);
    TestHost host(port);
    const std::string typed = "127.0.0.1:" + std::to_string(port);
    p.JoinAt(typed);
    ASSERT_TRUE(FramesUntil(p.f,
                            [&] {
                                host.side->Ready();
                                return p.f.scene() == "GameScene";
                            }))
        << "the panel says \"" << Text(p.f, "VersusJoining/Status") << "\"";
    EXPECT_TRUE(host.side->Ready()) << "the host met the panel's game";
    EXPECT_EQ(NextMatch::second, SecondParticipant::NetworkVersus);
    EXPECT_FALSE(NetworkGame::hosting);
    EXPECT_EQ(UserPrefs::GetString(PrefKey::LastJoinAddress), typed);
    p.f.Frames(2);
    GameObject* versus = p.f.Find("Versus");
    ASSERT_NE(versus, nullptr);
    auto* driver = versus->GetComponent<VersusDriver>();
    ASSERT_TRUE(driver && driver->peer);
    EXPECT_TRUE(driver->peer->Ready()) << "the match plays with the side that met on the panel";
    EXPECT_EQ(driver->peer->SideName(true), "joiner");
    NextMatch::second = SecondParticipant::None;
}

}  // namespace
}  // namespace hf::test
