// The in-game buttons and the Back key on the real match scene: pause and resume, the Back key's
// toggle, restart from the pause panel, the camera view, and the interstitial asked for on the way
// out of a match.
#include "MenuFixture.h"

#include "match/GameButton.h"
#include "match/GameScript.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "services/AdManager.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

GameScript* Game() {
    GameObject* o = GameObject::Find("GameScript");
    return o ? o->GetComponent<GameScript>() : nullptr;
}

// A match of Arcade, reached through the menu, with the intro tapped away.
struct InMatch {
    InMatch() {
        f.Press("BtnPlay");
        f.Press("BtnArcade");
        f.Frames(3);
        EXPECT_EQ(f.scene(), "GameScene");
        f.Seconds(1);
        f.Tap();
        f.Frames(2);
        EXPECT_FALSE(Game()->gameIntro);
    }
    MenuFixture f{"MainMenu"};
};

TEST(GameButtons, PauseResumeAndTheBackKeyToggle) {
    InMatch m;
    m.f.Press("PauseBtn/Button");
    EXPECT_TRUE(Setting::gamePaused);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(m.f.Active("GamePause"));
    m.f.Press("GamePause/Resume");
    EXPECT_FALSE(Setting::gamePaused);
    EXPECT_EQ(Time::timeScale(), 1);
    m.f.BackKey();
    EXPECT_TRUE(Setting::gamePaused) << "Back in play pauses";
    m.f.BackKey();
    EXPECT_FALSE(Setting::gamePaused) << "Back on the pause panel resumes";
    EXPECT_FALSE(m.f.Active("GamePause"));
}

TEST(GameButtons, RestartFromThePausePanelStartsTheMatchAgain) {
    InMatch m;
    m.f.Press("PauseBtn/Button");
    m.f.Press("GamePause/Restart");
    m.f.Frames(3);
    EXPECT_EQ(m.f.scene(), "GameScene");
    GameScript* second = Game();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameIntro) << "a new match begins with its intro";
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Setting::currentMode, GameModes::Arcade);
    m.f.Seconds(1);
    m.f.Tap();
    m.f.Frames(2);
    EXPECT_FALSE(second->gameIntro);
    EXPECT_FALSE(Setting::gamePaused) << "play begins unpaused";
    EXPECT_EQ(second->statTotalShoot, 0);
}

TEST(GameButtons, TheViewTogglesAndIsStored) {
    InMatch m;
    GameButton* buttons = GameObject::Find("ButtonScript")->GetComponent<GameButton>();
    GameObject* rig = Game()->camContainer.Get();
    const Vec3 start = rig->transform().localPosition();
    const std::string stored = UserPrefs::GetString(PrefKey::ViewMode, "in");
    buttons->BtnView();
    EXPECT_NE(UserPrefs::GetString(PrefKey::ViewMode, "in"), stored);
    EXPECT_NE(rig->transform().localPosition(), start);
    buttons->BtnView();
    EXPECT_EQ(UserPrefs::GetString(PrefKey::ViewMode, "in"), stored);
    EXPECT_EQ(rig->transform().localPosition(), start);
    // While paused the view stays.
    m.f.Press("PauseBtn/Button");
    buttons->BtnView();
    EXPECT_EQ(UserPrefs::GetString(PrefKey::ViewMode, "in"), stored);
}

TEST(GameButtons, LeavingAMatchAsksForAnInterstitialFirst) {
    InMatch m;
    ads::DemoAdNetwork* network = ads::CurrentDemoNetwork();
    ASSERT_NE(network, nullptr);
    m.f.Seconds(2);
    ASSERT_TRUE(network->IsInterstitialReady()) << "loaded since the menu";
    m.f.Press("PauseBtn/Button");
    m.f.Press("GamePause/Menu");
    EXPECT_EQ(network->shown(), 1);
    m.f.Frames(3);
    EXPECT_EQ(m.f.scene(), "MainMenu") << "the menu loads under the advert";
    EXPECT_NE(GameObject::Find("AdCard"), nullptr);
    // Back in a match at once and out again: the 30 s spacing holds the next advert back.
    m.f.Press("AdCard/AdClose");
    m.f.Press("BtnPlay");
    m.f.Press("BtnArcade");
    m.f.Frames(3);
    m.f.Seconds(1);
    m.f.Tap();
    m.f.Frames(2);
    m.f.Press("PauseBtn/Button");
    m.f.Press("GamePause/Restart");
    EXPECT_EQ(network->shown(), 1);
}

TEST(GameButtons, BackClosesTheAdvertCardAndIsNotKeptForThePageUnderIt) {
    InMatch m;
    m.f.Seconds(2);
    m.f.Press("PauseBtn/Button");
    m.f.Press("GamePause/Menu");
    m.f.Frames(3);
    ASSERT_NE(GameObject::Find("AdCard"), nullptr);
    ASSERT_EQ(m.f.scene(), "MainMenu");
    m.f.BackKey();
    EXPECT_EQ(GameObject::Find("AdCard"), nullptr) << "Back closed the card";
    m.f.Seconds(1);
    EXPECT_FALSE(m.f.Active("QuitScreen/Window")) << "and the menu under it never saw the press";
    m.f.BackKey();
    EXPECT_TRUE(m.f.Active("QuitScreen/Window")) << "the next Back is the menu's again";
}

// A phone game stands still behind a full-screen advert. The restart's interstitial covers the new
// match: its intro (which ends by itself after six seconds) begins only when the card has closed,
// and the card is not a pause of the match.
TEST(GameButtons, TheMatchUnderAnAdvertCardStandsStillUntilItCloses) {
    InMatch m;
    ads::DemoAdNetwork* network = ads::CurrentDemoNetwork();
    ASSERT_NE(network, nullptr);
    m.f.Seconds(2);
    ASSERT_TRUE(network->IsInterstitialReady());
    m.f.Press("PauseBtn/Button");
    m.f.Press("GamePause/Restart");
    ASSERT_EQ(network->shown(), 1);
    m.f.Frames(3);
    GameScript* second = Game();
    ASSERT_NE(second, nullptr);
    const float gameTime = Time::time();
    m.f.Seconds(4.5f);
    ASSERT_NE(GameObject::Find("AdCard"), nullptr) << "the card counts down on real time";
    EXPECT_EQ(Time::time(), gameTime) << "no game time passes under the card";
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(m.f.Active("GamePause")) << "the card is not a pause";
    m.f.Seconds(1);
    ASSERT_EQ(GameObject::Find("AdCard"), nullptr) << "the card closed by itself";
    m.f.Seconds(5);
    EXPECT_TRUE(second->gameIntro) << "the intro has run about 5.5 s, not the 10.5 s since the restart";
    m.f.Seconds(1);
    EXPECT_FALSE(second->gameIntro) << "and ends after its own six seconds";
}

}  // namespace
}  // namespace hf::test
