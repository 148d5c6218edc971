// The boot scene and the main menu as a player meets them: the boot opens the menu, the panels
// switch, the play buttons start the chosen mode, the sound switch stores and shows the volume, the
// Back key and the quit window.
#include "MenuFixture.h"

#include "menus/MainMenuScript.h"
#include "menus/MessageBox.h"
#include "menus/QuitScreen.h"
#include "platform/core/Scene.h"
#include "services/SoundManager.h"
#include "state/PrefKeys.h"
#include "match/GameScript.h"
#include "platform/ui/Label.h"
#include "state/SecondParticipant.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

MainMenuScript& Menu() {
    GameObject* o = GameObject::Find("MainMenu");
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<MainMenuScript>();
}

int SoundManagers(Engine& engine) {
    int n = 0;
    for (const auto& o : engine.objects())
        if (o && !o->isDestroyed() && o->activeInHierarchy() && o->Name() == "SoundManager") ++n;
    return n;
}

TEST(Boot, OpensTheMainMenuAfterHalfASecond) {
    MenuFixture f("Boot");
    EXPECT_EQ(f.engine().scenes().activeSceneIndex(), 0);
    f.Seconds(0.4f);
    EXPECT_EQ(f.scene(), "Boot");
    f.Seconds(0.2f);
    EXPECT_EQ(f.scene(), "MainMenu");
    EXPECT_EQ(f.engine().scenes().activeSceneIndex(), 1);
    // The services the game uses everywhere came with the boot and stayed.
    EXPECT_NE(MessageBox::instance(), nullptr);
    EXPECT_NE(GameObject::Find("AdManager"), nullptr);
    EXPECT_NE(GameObject::Find("AlertBox"), nullptr);
}

TEST(MainMenu, PanelsSwitchAndBackReturns) {
    MenuFixture f("MainMenu");
    EXPECT_TRUE(f.Active("MainButtonPanel"));
    EXPECT_FALSE(f.Active("ModesButtonPanel"));
    f.Press("BtnPlay");
    EXPECT_FALSE(f.Active("MainButtonPanel"));
    EXPECT_TRUE(f.Active("ModesButtonPanel"));
    f.Press("BtnBack");
    EXPECT_TRUE(f.Active("MainButtonPanel"));
    EXPECT_FALSE(f.Active("ModesButtonPanel"));
}

TEST(MainMenu, PlayButtonsStartTheirMode) {
    for (auto [button, mode] : {std::pair{"BtnArcade", GameModes::Arcade}, std::pair{"BtnTimeAttack", GameModes::TimeAttack},
                                std::pair{"BtnAllStars", GameModes::AllStars}}) {
        SCOPED_TRACE(button);
        MenuFixture f("MainMenu");
        f.Press("BtnPlay");
        f.Press(button);
        EXPECT_EQ(Setting::currentMode, mode);
        f.Frames(3);
        EXPECT_EQ(f.scene(), "GameScene");
    }
}

GameScript* Match(Engine& engine) {
    for (const auto& o : engine.objects())
        if (auto* g = o && !o->isDestroyed() ? o->GetComponent<GameScript>() : nullptr) return g;
    return nullptr;
}

TEST(MainMenu, TheRivalSwitchAddsTheRivalToArcadeAndTimeAttackOnly) {
    struct Case {
        const char* button;
        bool rival;
    };
    for (const Case c : {Case{"BtnArcade", true}, Case{"BtnTimeAttack", true}, Case{"BtnAllStars", false}}) {
        SCOPED_TRACE(c.button);
        NextMatch::second = SecondParticipant::None;
        MenuFixture f("MainMenu");
        f.Press("BtnPlay");
        const auto* face = f.Find("BtnRival/Text")->GetComponent<Label>();
        EXPECT_EQ(face->key(), "Menu.RivalOff");
        f.Press("BtnRival");
        EXPECT_EQ(face->key(), "Menu.RivalOn");
        f.Press(c.button);
        f.Frames(3);
        ASSERT_EQ(f.scene(), "GameScene");
        GameScript* g = Match(f.engine());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->obstacle.Get() != nullptr, c.rival);
        EXPECT_FALSE(g->opponent);
    }
    // Back from a rival match the switch is still on; switched off, the next match is played alone.
    NextMatch::second = SecondParticipant::Rival;
    MenuFixture f("MainMenu");
    f.Press("BtnPlay");
    EXPECT_EQ(f.Find("BtnRival/Text")->GetComponent<Label>()->key(), "Menu.RivalOn");
    f.Press("BtnRival");
    f.Press("BtnArcade");
    f.Frames(3);
    EXPECT_FALSE(Match(f.engine())->obstacle);
    NextMatch::second = SecondParticipant::None;
}

TEST(MainMenu, VersusStartsATimedMatchAgainstTheComputer) {
    MenuFixture f("MainMenu");
    f.Press("BtnPlay");
    f.Press("BtnVersus");
    EXPECT_FALSE(f.Active("ModesButtonPanel"));
    f.Press("VersusComputer");
    f.Frames(3);
    ASSERT_EQ(f.scene(), "GameScene");
    EXPECT_EQ(Setting::currentMode, GameModes::TimeAttack);
    EXPECT_TRUE(Setting::multiMode);
    GameScript* g = Match(f.engine());
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->opponent);
    // Back at the menu, a single match is no versus game.
    f.engine().scenes().LoadNow("MainMenu");
    f.Frames(2);
    EXPECT_FALSE(Setting::multiMode);
    f.Press("BtnPlay");
    f.Press("BtnArcade");
    f.Frames(3);
    EXPECT_FALSE(Match(f.engine())->opponent);
}

TEST(MainMenu, TheTournamentButtonStartsATournament) {
    MenuFixture f("MainMenu");
    f.Press("BtnPlay");
    f.Press("BtnTournament");
    f.Frames(3);
    EXPECT_EQ(f.scene(), "GameScene");
    EXPECT_EQ(Setting::currentMode, GameModes::Tournament);
    EXPECT_TRUE(f.Active("TourMessage")) << "its first panel instead of the intro";
}

TEST(MainMenu, SoundSwitchStoresAndShowsTheVolume) {
    MenuFixture f("MainMenu");
    // First run: nothing stored, the switch shows on and the service plays at 0.75.
    EXPECT_TRUE(f.Active("SoundOn"));
    EXPECT_FALSE(f.Active("SoundOff"));
    EXPECT_FLOAT_EQ(Menu().soundManager->soundsVolume, 0.75f);
    f.Press("SoundOn");
    EXPECT_FALSE(f.Active("SoundOn"));
    EXPECT_TRUE(f.Active("SoundOff"));
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat(PrefKey::SoundEffect, -1), 0);
    // The next start shows off and applies volume 0, with the same sound service.
    f.engine().scenes().LoadNow("MainMenu");
    f.Frames(1);
    EXPECT_TRUE(f.Active("SoundOff"));
    EXPECT_FLOAT_EQ(Menu().soundManager->soundsVolume, 0);
    EXPECT_EQ(SoundManagers(f.engine()), 1);
    f.Press("SoundOff");
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat(PrefKey::SoundEffect, -1), 0.75f);
    // Any stored value other than exactly 0.75 reads as off.
    UserPrefs::SetFloat(PrefKey::SoundEffect, 0.5f);
    f.engine().scenes().LoadNow("MainMenu");
    f.Frames(1);
    EXPECT_TRUE(f.Active("SoundOff"));
    EXPECT_FALSE(f.Active("SoundOn"));
}

TEST(MainMenu, BackKeyOpensTheQuitWindowAndNoClosesIt) {
    MenuFixture f("MainMenu");
    QuitScreen* quit = GameObject::Find("QuitScreen")->GetComponent<QuitScreen>();
    EXPECT_FALSE(f.Active("Window"));
    f.BackKey();
    EXPECT_TRUE(quit->isWindowOpen);
    f.Seconds(0.3f);
    EXPECT_TRUE(f.Active("Window"));
    f.Press("QuitNo");
    EXPECT_FALSE(quit->isWindowOpen);
    f.Seconds(0.3f);
    EXPECT_FALSE(f.Active("Window")) << "the closing clip hides the window";
    // On a page, Back returns to the main buttons first; the quit window waits for the next press.
    f.Press("BtnPlay");
    f.BackKey();
    EXPECT_TRUE(f.Active("MainButtonPanel"));
    EXPECT_FALSE(quit->isWindowOpen);
    f.BackKey();
    EXPECT_TRUE(quit->isWindowOpen);
    f.BackKey();
    EXPECT_FALSE(quit->isWindowOpen);
}

TEST(TestLoader, StartsAnArcadeMatchInTheTestArena) {
    Setting::currentMode = GameModes::AllStars;
    MenuFixture f("TestLoader");
    f.Frames(3);
    EXPECT_EQ(f.scene(), "Arena0");
    EXPECT_EQ(Setting::currentMode, GameModes::Arcade);
    EXPECT_EQ(SoundManagers(f.engine()), 1);
}

}  // namespace
}  // namespace hf::test
