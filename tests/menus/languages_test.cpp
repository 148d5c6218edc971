// Every screen a player meets, walked in each language: a text shown in English while the player's
// language has it translated fails, and so does a text that reads the same in English and in the
// player's language though no catalogue says it should (a string that never went through the
// localisation). A new screen joins by a row in kScreens; a new scene is walked on its own.
#include "MenuFixture.h"

#include "match/GameScript.h"
#include "menus/AlertBox.h"
#include "menus/MessageBox.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextField.h"
#include "menus/LevelUp.h"
#include "players/Obstacle.h"
#include "state/SecondParticipant.h"
#include "state/Security.h"
#include "state/UserPrefs.h"
#include "state/PrefKeys.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>

#include <unistd.h>

namespace hf::test {
namespace {

GameScript* Game() {
    GameObject* o = GameObject::Find("GameScript");
    return o ? o->GetComponent<GameScript>() : nullptr;
}

// From the menu to a match's intro: PLAY, then each button in turn (a mode, or the Versus panel and
// its choice).
template <class... Buttons> void StartMatch(MenuFixture& f, Buttons... buttons) {
    f.Press("BtnPlay");
    (f.Press(buttons), ...);
    f.Frames(3);
    f.Seconds(1);
}

template <class... Buttons> void Play(MenuFixture& f, Buttons... buttons) {
    StartMatch(f, buttons...);
    f.Tap();
    f.Frames(2);
}

struct Screen {
    const char* name;
    const char* scene;
    std::function<void(MenuFixture&)> open;  // from the scene's first frame to the screen
};

// The screens inside the scenes: menus, pages, dialogs and the match's panels and pop-ups.
const Screen kScreens[] = {
    {"main menu", "MainMenu", [](MenuFixture& f) { f.Seconds(1); }},
    {"modes", "MainMenu", [](MenuFixture& f) { f.Press("BtnPlay"); }},
    {"quit window", "MainMenu", [](MenuFixture& f) { f.BackKey(); }},
    {"ball store", "MainMenu", [](MenuFixture& f) { f.Press("BtnBalls"); }},
    {"arena store", "MainMenu", [](MenuFixture& f) { f.Press("BtnArenas"); }},
    {"message box", "MainMenu",
     [](MenuFixture& f) {
         MessageBox::Show("FailedMessage", MessageBoxType::OnlyOk, AlertType::Info);
         f.Frames(2);
     }},
    {"alert", "MainMenu",
     [](MenuFixture& f) {
         AlertBox::Show("Video Error", "No Video Available");
         f.Frames(2);
     }},
    {"the tournament's questions and the alert without a network", "MainMenu",
     [](MenuFixture& f) {
         MessageBox::Show("Do you want to continue from the last Checkpoint ?", MessageBoxType::OkCancel, AlertType::Question);
         MessageBox::Show("Are you sure you want to reset tournament?", MessageBoxType::YesNo, AlertType::Question);
         AlertBox::Show("Error", "You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos.");
         f.Frames(2);
     }},
    {"advert card", "MainMenu",
     [](MenuFixture& f) {
         f.Seconds(2);
         ads::CurrentDemoNetwork()->ShowInterstitial();
         f.Frames(2);
     }},
    {"settings page", "MainMenu", [](MenuFixture& f) { f.Press("BtnSettings"); }},
    {"tournament's level panel", "MainMenu", [](MenuFixture& f) { StartMatch(f, "BtnTournament"); }},
    {"tutorial's first hint", "MainMenu",
     [](MenuFixture& f) {
         UserPrefs::SetInt(PrefKey::Tutorial, 0);
         StartMatch(f, "BtnArcade");
         f.Tap();
         f.Seconds(6);
     }},
    {"intro", "MainMenu", [](MenuFixture& f) { StartMatch(f, "BtnArcade"); }},
    {"arcade, baskets, a level up and a badge", "MainMenu",
     [](MenuFixture& f) {
         Play(f, "BtnArcade");
         GameScript& g = *Game();
         g.ShootEnd(2, false, true);
         g.ShootEnd(2, true, false);
         g.ShowIcon("BoostX2");
         g.levelUp->Play();
         f.Frames(2);
     }},
    {"time attack", "MainMenu", [](MenuFixture& f) { Play(f, "BtnTimeAttack"); }},
    {"all-stars", "MainMenu", [](MenuFixture& f) { Play(f, "BtnAllStars"); }},
    {"pause", "MainMenu",
     [](MenuFixture& f) {
         Play(f, "BtnArcade");
         f.Press("PauseBtn/Button");
     }},
    {"results", "MainMenu",
     [](MenuFixture& f) {
         Play(f, "BtnArcade");
         Game()->ShootEnd(2, true, false);
         for (int i = 0; i < 5; ++i) Game()->ShootEnd(-1, false, false);
         f.Seconds(2);
     }},
    {"time attack's extra time offer", "MainMenu",
     [](MenuFixture& f) {
         Play(f, "BtnTimeAttack");
         Security::setTimer(0);
         f.Seconds(2);
         ASSERT_TRUE(f.Active("Hud/ExtraOffer")) << "the offer is up";
     }},
    {"a rival on fire beside the player", "MainMenu",
     [](MenuFixture& f) {
         f.Press("BtnPlay");
         // The switch remembers the last match's rival: switched until it says on.
         f.Press("BtnRival");
         if (f.Find("BtnRival/Text")->GetComponent<Label>()->key() != "Menu.RivalOn") f.Press("BtnRival");
         f.Press("BtnArcade");
         f.Frames(3);
         f.Seconds(1);
         f.Tap();
         f.Frames(2);
         ASSERT_TRUE(Game() && Game()->obstacle);
         for (int i = 0; i < 3; ++i) Game()->obstacle->ShootEnd(2, false, false);
         f.Frames(2);
     }},
    {"versus: its board, a message and the level-up banner", "MainMenu",
     [](MenuFixture& f) {
         Play(f, "BtnVersus", "VersusComputer");
         GameScript& g = *Game();
         g.ShootEnd2(1, true, GameBonus::None, 6, 6, 1, 2);
         g.ServerMessage(Localization::Get("Opponent on fire!"), true);
         GameObject::Find("LevelUpBanner")->GetComponent<LevelUp>()->AnimStart(2, Localization::Get("Versus.YourLevel"));
         f.Frames(2);
     }},
    {"versus results", "MainMenu",
     [](MenuFixture& f) {
         Play(f, "BtnVersus", "VersusComputer");
         Security::setTimer(0);
         f.Seconds(6);
         ASSERT_TRUE(Game()->gameOverObj->activeSelf()) << "the versus results are up";
     }},
    {"versus panel", "MainMenu",
     [](MenuFixture& f) {
         f.Press("BtnPlay");
         f.Press("BtnVersus");
     }},
    {"versus panel, hosting", "MainMenu",
     [](MenuFixture& f) {
         // A port of this process's own, so that suites running side by side do not meet.
         NetworkGame::port = 30000 + static_cast<int>(getpid() % 10000) * 2;
         f.Press("BtnPlay");
         f.Press("BtnVersus");
         f.Press("VersusHost");
         f.Frames(2);
     }},
    {"versus panel, joining, with an address that is none", "MainMenu",
     [](MenuFixture& f) {
         f.Press("BtnPlay");
         f.Press("BtnVersus");
         f.Press("VersusJoin");
         f.Find("JoinAddress")->GetComponent<TextField>()->SetText("1.2.3");
         f.Press("JoinGo");
         f.Frames(2);
     }},
};

// Scenes walked as they open, with why the others are not.
const std::map<std::string, const char*> kSceneExceptions = {
    {"UiDemo", "the toolkit's demonstration shows its greeting in all three languages at once"},
};

// Texts that are the same in every language and need no catalogue.
const char* const kSameEverywhere[] = {"HOOPFIRE"};

std::string PathOf(const GameObject& o) {
    std::string path = o.Name();
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().Name() + "/" + path;
    return path;
}

// What the player reads: colour tags gone, spaces at the ends trimmed.
std::string Plain(const std::string& text) {
    std::string s = StripMarkup(text);
    const auto first = s.find_first_not_of(" \n"), last = s.find_last_not_of(" \n");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// Letters of the Latin alphabets the game speaks (arrows and other signs are not words).
int Letters(const std::string& s) {
    int n = 0;
    for (char32_t c : DecodeUtf8(s)) n += (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F);
    return n;
}

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

bool ContainsWords(const std::string& text, const std::string& words) {
    for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        const bool startOk = at == 0 || !WordChar(text[at - 1]);
        const bool endOk = at + words.size() == text.size() || !WordChar(text[at + words.size()]);
        if (startOk && endOk) return true;
    }
    return false;
}

// Every live label's text by the path of its object.
std::map<std::string, std::string> ShownTexts() {
    std::map<std::string, std::string> out;
    for (const auto& o : Engine::Current().objects()) {
        if (!o || o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (Label* l : o->GetComponents<Label>())
            if (l->isLive() && !Plain(l->text()).empty()) out[PathOf(*o)] = l->text();
    }
    return out;
}

struct Walk {
    std::map<std::string, std::string> texts;
    std::string warnings;
};

Walk Visit(const std::string& scene, const std::function<void(MenuFixture&)>& open, const std::string& language) {
    Log::Capture capture;
    Localization::ResetWarnings();
    MenuFixture f(scene, language);
    open(f);
    Walk w{ShownTexts(), {}};
    for (const auto& line : capture.Lines())
        if (line.text.find("text") != std::string::npos) w.warnings += line.text + "\n";
    return w;
}

// Whether a text reads the same as in English because the catalogues say so: the whole text, or
// once the parts the catalogues spell alike are taken out ("Level " + a number), no word is left.
// Capitals or not make no difference.
// ASCII letters in capitals: a dialog shows its title in capitals ("ERROR" for "Error").
std::string Capitals(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool SameInCatalogues(const std::string& shown, const std::string& language) {
    const std::string plain = Capitals(shown);
    std::string rest = plain;
    for (const TextEntry& e : *Localization::Catalogue("en")) {
        const std::string source = Capitals(Plain(e.text));
        if (source.empty() || Capitals(Plain(std::string(Localization::Find(language, e.key)))) != source) continue;
        if (source == plain) return true;
        for (auto at = rest.find(source); at != std::string::npos; at = rest.find(source)) rest.erase(at, source.size());
    }
    for (const char* word : kSameEverywhere)
        if (plain == word) return true;
    return Letters(rest) < 2;
}

void Check(const std::string& screen, const Walk& english, const Walk& walk, const std::string& language) {
    static const std::regex rawKey("[A-Z][A-Za-z]+\\.[A-Za-z]+");
    EXPECT_EQ(walk.warnings, "") << screen << " in " << language << ": a text was missing";
    for (const auto& [path, text] : walk.texts) {
        const std::string plain = Plain(text);
        EXPECT_FALSE(std::regex_match(plain, rawKey)) << screen << " in " << language << ": " << path << " shows its key " << plain;
        if (language == "en") continue;
        for (const TextEntry& e : *Localization::Catalogue("en")) {
            const std::string translated(Localization::Find(language, e.key));
            const std::string source = Plain(e.text);
            if (translated.empty() || Plain(translated) == source || Letters(source) < 2) continue;
            EXPECT_FALSE(ContainsWords(plain, source))
                << screen << " in " << language << ": " << path << " shows \"" << plain << "\", English for \"" << e.key << "\"";
        }
        const auto inEnglish = english.texts.find(path);
        if (inEnglish != english.texts.end() && Plain(inEnglish->second) == plain && Letters(plain) >= 3) {
            EXPECT_TRUE(SameInCatalogues(plain, language))
                << screen << " in " << language << ": " << path << " reads \"" << plain << "\" as in English, with no translation";
        }
    }
}

void WalkInEveryLanguage(const std::string& screen, const std::string& scene, const std::function<void(MenuFixture&)>& open) {
    const Walk english = Visit(scene, open, "en");
    Check(screen, english, english, "en");
    for (const char* language : {"de", "es"}) Check(screen, english, Visit(scene, open, language), language);
}

TEST(Languages, EveryScreenSpeaksThePlayersLanguage) {
    for (const Screen& s : kScreens) {
        EXPECT_FALSE(Visit(s.scene, s.open, "en").texts.empty()) << s.name << " shows some text";
        WalkInEveryLanguage(s.name, s.scene, s.open);
    }
}

// A caption wider than its button runs over the button's edges (German and Spanish words are long):
// every button's caption, on every screen in every language, keeps clear of both sides.
TEST(Languages, EveryButtonCaptionFitsItsButton) {
    constexpr float kClearance = 4;  // units, on each side
    for (const Screen& s : kScreens)
        for (const char* language : {"en", "de", "es"}) {
            MenuFixture f(s.scene, language);
            s.open(f);
            for (Button* b : Button::Live()) {
                if (!b->gameObject()->activeInHierarchy()) continue;
                const Rect box = b->ScreenRect();
                const float clearance = kClearance * b->pixelScale().x;
                for (const Transform* child : b->transform().children())
                    for (Label* l : child->gameObject().GetComponents<Label>()) {
                        if (!l->isLive() || Plain(l->text()).empty()) continue;
                        const Rect r = l->ScreenRect();
                        EXPECT_TRUE(r.x >= box.x + clearance && r.x + r.width <= box.x + box.width - clearance)
                            << s.name << " in " << language << ": " << PathOf(child->gameObject()) << " \"" << Plain(l->text()) << "\" is "
                            << r.width << " px wide on a button of " << box.width;
                    }
            }
        }
}

// A panel's buttons stand inside its back with room for the keyboard's focus frame around them: a
// button on the panel's very edge looks cut off, and its frame runs over the edge.
TEST(Languages, EveryPanelHoldsItsButtonsWithRoomForTheFocusFrame) {
    const float room = FocusLook::kFrameGap + FocusLook::kFramePixels;  // units, at 720 lines
    for (const Screen& s : kScreens) {
        MenuFixture f(s.scene, "en");
        s.open(f);
        for (Button* b : Button::Live()) {
            if (!b->gameObject()->activeInHierarchy()) continue;
            const Transform* panel = b->transform().parent();
            const GameObject* back = panel ? panel->gameObject().FindChild("Back") : nullptr;
            const Image* image = back && back->activeInHierarchy() ? back->GetComponent<Image>() : nullptr;
            if (!image) continue;
            const Rect box = image->ScreenRect(), r = b->ScreenRect();
            const float m = room * UiScreen::pixelsPerUnit();
            EXPECT_TRUE(r.x - m >= box.x && r.y - m >= box.y && r.x + r.width + m <= box.x + box.width &&
                        r.y + r.height + m <= box.y + box.height)
                << s.name << ": " << PathOf(*b->gameObject()) << " [" << r.x << ", " << r.y << ", " << r.width << " x " << r.height
                << "] is not inside " << PathOf(*back) << " [" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << "]";
        }
    }
}

// A panel's texts stay on its back in every language (German and Spanish lines are long): a line
// that runs past the panel's edge looks cut off. The texts on a panel are those whose middle is on it.
TEST(Languages, EveryPanelHoldsItsTextsInEveryLanguage) {
    constexpr float kMargin = 4;  // units between a text and the panel's edge
    for (const Screen& s : kScreens)
        for (const char* language : {"en", "de", "es"}) {
            MenuFixture f(s.scene, language);
            s.open(f);
            for (const auto& o : Engine::Current().objects()) {
                if (!o || o->isDestroyed() || !o->activeInHierarchy()) continue;
                const Transform* panel = o->transform().parent();
                const GameObject* back = panel ? panel->gameObject().FindChild("Back") : nullptr;
                const Image* image = back && back != o.get() && back->activeInHierarchy() ? back->GetComponent<Image>() : nullptr;
                if (!image || image->size.x >= 2000) continue;  // a dim over the whole screen is no panel
                for (Label* l : o->GetComponents<Label>()) {
                    if (!l->isLive() || Plain(l->text()).empty() || l->color.a <= 0) continue;
                    const Rect box = image->ScreenRect(), r = l->ScreenRect();
                    if (!box.Contains(r.center())) continue;  // set beside the panel (a line under a board), not on it
                    const float m = kMargin * UiScreen::pixelsPerUnit();
                    EXPECT_TRUE(r.x - m >= box.x && r.y - m >= box.y && r.x + r.width + m <= box.x + box.width &&
                                r.y + r.height + m <= box.y + box.height)
                        << s.name << " in " << language << ": " << PathOf(*o) << " \"" << Plain(l->text()) << "\" [" << r.x << ", " << r.y
                        << ", " << r.width << " x " << r.height << "] runs out of " << PathOf(*back) << " [" << box.x << ", " << box.y
                        << ", " << box.width << " x " << box.height << "]";
                }
            }
        }
}

TEST(Languages, EverySceneSpeaksThePlayersLanguageAsItOpens) {
    for (const std::string& scene : SceneManager::RegisteredNames()) {
        if (kSceneExceptions.contains(scene)) continue;
        WalkInEveryLanguage("scene " + scene, scene, [](MenuFixture& f) { f.Seconds(1); });
    }
}

// The test's own judge: an English text on a German screen is caught, and so is one that no
// catalogue holds.
TEST(Languages, TheWalkCatchesAnUntranslatedText) {
    const auto open = [](MenuFixture& f) {
        f.Seconds(1);
        GameObject* o = GameObject::Find("MainMenu/Ui");
        ASSERT_NE(o, nullptr);
        GameObject* probe = GameObject::Create("Probe", o);
        probe->AddComponent<Label>()->SetText("Your Score");
        GameObject::Create("Probe2", o)->AddComponent<Label>()->SetText("Nowhere in any catalogue");
    };
    const Walk english = Visit("MainMenu", open, "en");
    const Walk german = Visit("MainMenu", open, "de");
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                             &failures);
        Check("probe", english, german, "de");
    }
    std::string all;
    for (int i = 0; i < failures.size(); ++i) all += failures.GetTestPartResult(i).message();
    EXPECT_NE(all.find("Probe shows \"Your Score\""), std::string::npos) << all;
    EXPECT_NE(all.find("Probe2 reads \"Nowhere in any catalogue\""), std::string::npos) << all;
}

}  // namespace
}  // namespace hf::test
