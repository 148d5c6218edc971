// The two store pages in the real main menu: browsing wraps at both ends, a fresh store has only
// item 0 unlocked and selected, a completed rewarded advert unlocks an item for good, an advert that
// does not complete (closed early, failed, none ready) unlocks nothing and tells the player, a
// selection is stored scrambled and is what the next match plays with.
#include "MenuFixture.h"

#include "content/art/StoreArt.h"
#include "match/GameScript.h"
#include "menus/AlertBox.h"
#include "menus/BallsPage.h"
#include "menus/QuitScreen.h"
#include "menus/StadiumPage.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

#include <map>

namespace hf::test {
namespace {

// One page as a player meets it: the menu button that opens it, its buttons, and what it shows.
struct Page {
    const char* name;
    const char* open;  // the main menu's button
    const char* panel;
    const char* prefix;  // its store keys
    const char* prev;
    const char* next;
    const char* action;
    int count;
    std::int32_t (*shown)();
    std::int32_t (*current)();
};

const Page kPages[] = {
    {"balls", "BtnBalls", "BallsPanel", "Ball", "BallPrev", "BallNext", "BallButton", Setting::kBallCount,
     [] { return BallsPage::ballselectionNum; }, [] { return Setting::currentBall; }},
    {"arenas", "BtnArenas", "StediumPanel", "Arena", "ArenaPrev", "ArenaNext", "ArenaButton", Setting::kArenaCount,
     [] { return StadiumPage::stadiumSelectionNum; }, [] { return Setting::currentArena; }},
};

struct Store {
    explicit Store(const Page& page) : page(page) {
        f.Press(page.open);
        f.Frames(1);
    }
    std::string Path(const char* child) const { return std::string(page.panel) + "/" + child; }
    void Press(const char* child) { f.Press(Path(child)); }
    // The face of the action button, by its caption's key, and whether the get marker shows.
    std::string Face() {
        GameObject* button = f.Find(Path(page.action));
        return button ? button->FindChild("Text")->GetComponent<Label>()->key() : "";
    }
    bool Marker() { return f.Active(Path((std::string(page.action) + "/GetMarker").c_str())); }
    bool Locked() { return f.Active(Path("Lock")); }
    void ShowItem(int id) {
        while (page.shown() != id) Press(page.next);
    }
    std::string AlertTitle() {
        f.Frames(1);
        AlertBox* box = AlertBox::instance();
        return box && box->currentMessage() ? box->currentMessage()->Title : "";
    }
    int Stored(const char* suffix, int id, int def = -7) { return UserPrefs::GetInt(PrefKey::Item(page.prefix, id, suffix), def); }

    const Page& page;
    MenuFixture f{"MainMenu"};
};

TEST(StorePages, AFreshStoreShowsItemZeroSelectedAndEveryOtherLockedAndBrowsingWraps) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.name);
        Store s(page);
        EXPECT_FALSE(s.f.Active("MainButtonPanel"));
        ASSERT_EQ(page.shown(), 0);
        EXPECT_EQ(s.Face(), "Store.Selected");
        EXPECT_FALSE(s.Marker());
        EXPECT_FALSE(s.Locked());
        // Previous from the first item wraps to the last, next from the last back to the first.
        s.Press(page.prev);
        EXPECT_EQ(page.shown(), page.count - 1);
        s.Press(page.next);
        EXPECT_EQ(page.shown(), 0);
        for (int id = 1; id < page.count; ++id) {
            s.Press(page.next);
            ASSERT_EQ(page.shown(), id);
            EXPECT_TRUE(s.Locked()) << id;
            EXPECT_EQ(s.Face(), "Store.Get") << id;
            EXPECT_TRUE(s.Marker()) << id;
        }
        s.Press(page.next);
        EXPECT_EQ(page.shown(), 0);
        EXPECT_FALSE(s.Locked());
        // A locked item cannot be selected: its button asks for an advert instead.
        s.Press(page.prev);
        s.Press(page.action);
        EXPECT_EQ(page.current(), 0);
        EXPECT_EQ(UserPrefs::GetInt(page.prefix, -1), -1) << "nothing selected, nothing stored";
    }
}

TEST(StorePages, ACompletedAdvertUnlocksTheItemForGoodAndThenItCanBeSelected) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.name);
        Store s(page);
        s.f.Seconds(2.5f);  // the advert network starts and loads a video
        s.ShowItem(2);
        s.Press(page.action);
        ads::DemoAdNetwork* network = ads::CurrentDemoNetwork();
        ASSERT_NE(network, nullptr);
        ASSERT_EQ(network->cardKind(), ads::DemoAdNetwork::CardKind::Rewarded);
        s.f.Seconds(4);
        EXPECT_TRUE(s.Locked()) << "nothing before the video's end";
        s.f.Seconds(1.5f);
        EXPECT_EQ(network->cardKind(), std::nullopt);
        EXPECT_FALSE(s.Locked());
        EXPECT_EQ(s.Face(), "Store.Select");
        EXPECT_FALSE(s.Marker());
        EXPECT_EQ(s.Stored(PrefKey::LockSuffix.data(), 2), 0);
        EXPECT_EQ(s.Stored(PrefKey::OpenSuffix.data(), 2), 1);
        EXPECT_EQ(s.AlertTitle(), "");
        EXPECT_EQ(page.current(), 0) << "unlocking does not select";

        s.Press(page.action);
        EXPECT_EQ(s.Face(), "Store.Selected");
        EXPECT_EQ(page.current(), 2);
        EXPECT_EQ(UserPrefs::GetInt(page.prefix, -1), 2);
        // Stored under the scrambled key only.
        EXPECT_FALSE(Prefs::Store().HasKey(u"Ball"));
        EXPECT_FALSE(Prefs::Store().HasKey(u"Arena"));
        // The first item is no longer the one in use; the store keeps all of it for the next start.
        s.Press(page.prev);
        s.Press(page.prev);
        EXPECT_EQ(s.Face(), "Store.Select");
        s.f.engine().scenes().LoadNow("MainMenu");
        s.f.Frames(1);
        s.f.Press(page.open);
        s.f.Frames(1);
        EXPECT_EQ(page.shown(), 2) << "the page opens on the item in use";
        EXPECT_EQ(s.Face(), "Store.Selected");
        s.Press(page.prev);
        EXPECT_TRUE(s.Locked()) << "only the item watched for is unlocked";
    }
}

TEST(StorePages, AnAdvertThatDoesNotCompleteUnlocksNothingAndTellsThePlayer) {
    enum class Way { ClosedEarly, FailsToShow, NoneReady, NoNetwork };
    const struct {
        const char* name;
        Way way;
        const char* title;
    } cases[] = {{"closed early", Way::ClosedEarly, "VIDEO ERROR"},
                 {"fails to show", Way::FailsToShow, "VIDEO ERROR"},
                 {"none ready", Way::NoneReady, "VIDEO ERROR"},
                 {"no network", Way::NoNetwork, "ERROR"}};
    for (const Page& page : kPages)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(page.name) + ", " + c.name);
            Store s(page);
            ads::DemoAdNetwork* network = ads::CurrentDemoNetwork();
            ASSERT_NE(network, nullptr);
            if (c.way == Way::NoneReady) network->settings().fill = ads::Fill::NoFill;
            if (c.way == Way::FailsToShow) network->settings().fill = ads::Fill::Fail;
            if (c.way == Way::NoNetwork) network->settings().internet = false;
            s.f.Seconds(2.5f);
            s.ShowItem(1);
            s.Press(page.action);
            if (c.way == Way::ClosedEarly) {
                s.f.Seconds(1);
                s.f.Press("AdCard/AdClose");
            }
            s.f.Seconds(6);
            EXPECT_EQ(s.AlertTitle(), c.title);
            EXPECT_TRUE(s.Locked());
            EXPECT_EQ(s.Face(), "Store.Get");
            EXPECT_EQ(s.Stored(PrefKey::LockSuffix.data(), 1), -7) << "no key written";
            EXPECT_EQ(s.Stored(PrefKey::OpenSuffix.data(), 1), -7);
        }
}

TEST(StorePages, ARewardThatArrivesAfterTheMenuHasGoneIsStillKept) {
    Store s(kPages[0]);
    s.f.Seconds(2.5f);
    s.ShowItem(4);
    s.Press("BallButton");
    s.f.engine().scenes().LoadNow("GameScene");
    s.f.Seconds(6);
    EXPECT_EQ(s.Stored(PrefKey::LockSuffix.data(), 4), 0);
    EXPECT_EQ(s.Stored(PrefKey::OpenSuffix.data(), 4), 1);
}

TEST(StorePages, TheDisplayBallShowsTheBallBrowsedAndOnlyWhileThePageIsOpen) {
    Store s(kPages[0]);
    GameObject* ball = GameObject::FindIncludingInactive("StoreBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->activeInHierarchy());
    auto* look = ball->GetComponent<MeshRenderer>();
    s.Press("BallNext");
    s.Press("BallNext");
    EXPECT_EQ(look->sharedMaterial->mainTexture(), Resources::Load<Texture>("Assets/Balls/ball_2"));
    const Quat before = ball->transform().rotation();
    s.f.Frames(10);
    EXPECT_NE(ball->transform().rotation(), before) << "it turns";
    // The Back key goes back to the main buttons, and the ball goes with the page.
    s.f.BackKey();
    EXPECT_TRUE(s.f.Active("MainButtonPanel"));
    EXPECT_FALSE(s.f.Active("BallsPanel"));
    EXPECT_FALSE(ball->activeInHierarchy());
}

// The display ball takes the finish of the ball it shows (the polished balls 16 and 17 shine, the
// shine goes when the page steps on), and the ball in play has the very same finish.
TEST(StorePages, TheDisplayBallHasTheFinishOfTheBallInPlay) {
    Store s(kPages[0]);
    const auto* look = GameObject::Find("StoreBall")->GetComponent<MeshRenderer>();
    std::map<int, float> onPage;
    for (int i = 1; i <= 18; ++i) {
        s.Press("BallNext");
        onPage[i] = look->sharedMaterial->smoothness;
    }
    EXPECT_GT(onPage[16], onPage[15] + 0.3f) << "a polished ball";
    EXPECT_EQ(onPage[17], onPage[16]);
    EXPECT_EQ(onPage[18], onPage[15]) << "the next ball does not keep the shine";
    for (int ball : {16, 18}) {
        UserPrefs::SetInt(PrefKey::Item(PrefKey::BallPrefix, ball, PrefKey::LockSuffix), 0);
        UserPrefs::SetInt(PrefKey::Ball, ball);
        ASSERT_TRUE(s.f.engine().scenes().LoadNow("GameScene"));
        s.f.Frames(2);
        s.f.Tap();
        s.f.Frames(2);
        GameScript* game = GameObject::Find("GameScript")->GetComponent<GameScript>();
        ASSERT_EQ(game->ballUsed(), ball);
        ASSERT_TRUE(game->ball);
        EXPECT_EQ(game->ball->GetComponent<MeshRenderer>()->sharedMaterial->smoothness, onPage[ball]) << "ball " << ball << " in play";
    }
}

// Without a pointer: the page opens with the focus on its action button; up reaches an arrow,
// Return steps, and the Back key goes back to the main buttons.
TEST(StorePages, TheKeysBrowseAPageAndBackLeavesIt) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.name);
        Store s(page);
        const auto key = [&](KeyCode k) {
            InputEvent e;
            e.type = InputEvent::Type::KeyDown;
            e.key = k;
            Input::Inject(e);
            s.f.Frames(1);
            e.type = InputEvent::Type::KeyUp;
            Input::Inject(e);
            s.f.Frames(1);
        };
        key(KeyCode::Return);  // selects the item in use again: nothing changes
        EXPECT_EQ(page.shown(), 0);
        EXPECT_EQ(s.Face(), "Store.Selected");
        key(KeyCode::Up);
        key(KeyCode::Right);
        key(KeyCode::Return);
        EXPECT_EQ(page.shown(), 1) << "the next arrow";
        key(KeyCode::Left);
        key(KeyCode::Return);
        EXPECT_EQ(page.shown(), 0) << "the previous arrow";
        key(KeyCode::Back);
        EXPECT_TRUE(s.f.Active("MainButtonPanel"));
        EXPECT_FALSE(s.f.Active(page.panel));
        EXPECT_FALSE(GameObject::Find("QuitScreen")->GetComponent<QuitScreen>()->isWindowOpen) << "one Back, one step";
    }
}

TEST(StorePages, BallBuyGrantsABallOutrightAndStoresTheChoiceUnlessFromStart) {
    Store s(kPages[0]);
    BallsPage* page = s.f.Find("BallsPanel")->GetComponent<BallsPage>();
    page->BallBuy(7, true);
    EXPECT_EQ(s.Stored(PrefKey::LockSuffix.data(), 7), 0);
    EXPECT_EQ(s.Stored(PrefKey::AvlSuffix.data(), 7), 1);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Ball, -1), -1);
    page->BallBuy(9, false);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Ball, -1), 9);
    EXPECT_EQ(Setting::currentBall, 0) << "the match reads the stored choice at its start";
    s.ShowItem(9);
    EXPECT_FALSE(s.Locked());
    EXPECT_EQ(s.Face(), "Store.Select");
}

TEST(StorePages, TheNextMatchThrowsTheChosenBallInTheChosenArena) {
    MenuFixture f("MainMenu");
    // Ball 5 and arena 2 unlocked earlier.
    for (auto [prefix, id] : {std::pair{PrefKey::BallPrefix, 5}, std::pair{PrefKey::ArenaPrefix, 2}})
        UserPrefs::SetInt(PrefKey::Item(prefix, id, PrefKey::LockSuffix), 0);
    f.engine().scenes().LoadNow("MainMenu");
    f.Frames(1);
    f.Press("BtnBalls");
    for (int i = 0; i < 5; ++i) f.Press("BallsPanel/BallNext");
    f.Press("BallsPanel/BallButton");
    f.Press("BallsPanel/BtnBack");
    f.Press("BtnArenas");
    f.Press("StediumPanel/ArenaPrev");
    f.Press("StediumPanel/ArenaButton");
    f.Press("StediumPanel/BtnBack");
    f.Press("BtnPlay");
    f.Press("BtnArcade");
    f.Frames(3);
    ASSERT_EQ(f.scene(), "GameScene");
    GameScript* game = GameObject::Find("GameScript")->GetComponent<GameScript>();
    EXPECT_EQ(game->ballUsed(), 5);
    EXPECT_EQ(game->arenaUsed(), 2);
    for (std::size_t i = 0; i < game->stadiums.size(); ++i) EXPECT_EQ(game->stadiums[i]->activeSelf(), i == 2) << i;
    // The ball in the shooter's hands after the intro tap shows ball 5.
    f.Seconds(1);
    f.Tap();
    f.Frames(2);
    ASSERT_TRUE(game->ball);
    const auto* look = game->ball->GetComponent<MeshRenderer>();
    EXPECT_EQ(look->sharedMaterial->mainTexture(), Resources::Load<Texture>("Assets/Balls/ball_5"));
}

}  // namespace
}  // namespace hf::test
