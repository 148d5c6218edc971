// The settings page in the real main menu: each control stores its key and reaches the running game
// at once (the sound service, the renderer's quality, every label's language, the advert network),
// and the Back key returns to the main buttons.
#include "MenuFixture.h"
#include "render/OffscreenWindow.h"

#include "ball/EffectPalette.h"
#include "ball/Effects.h"
#include "match/GameScript.h"
#include "menus/QuitScreen.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "services/SoundManager.h"
#include "state/PlayerSettings.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

#include <map>

namespace hf::test {
namespace {

SoundManager& Sound() { return *GameObject::Find("SoundManager")->GetComponent<SoundManager>(); }

// The text of a child label of the named object, shown or not.
std::string Text(const std::string& object, const std::string& child) {
    GameObject* o = GameObject::FindIncludingInactive(object);
    if (o) o = o->FindChild(child);
    return o && o->GetComponent<Label>() ? o->GetComponent<Label>()->text() : "(no label " + child + " on " + object + ")";
}

TEST(SettingsPage, OpensFromTheMainMenuAndBackReturns) {
    MenuFixture f("MainMenu");
    EXPECT_FALSE(f.Active("SettingsPanel"));
    f.Press("BtnSettings");
    EXPECT_TRUE(f.Active("SettingsPanel"));
    EXPECT_FALSE(f.Active("MainButtonPanel"));
    f.BackKey();
    EXPECT_FALSE(f.Active("SettingsPanel"));
    EXPECT_TRUE(f.Active("MainButtonPanel"));
    EXPECT_FALSE(GameObject::Find("QuitScreen")->GetComponent<QuitScreen>()->isWindowOpen) << "one Back is one step";
    f.Press("BtnSettings");
    f.Press("SettingsBack");
    EXPECT_TRUE(f.Active("MainButtonPanel"));
}

TEST(SettingsPage, OpensOverThePausePanelAndBackReturnsToIt) {
    MenuFixture f("MainMenu");
    f.Press("BtnPlay");
    f.Press("BtnArcade");
    f.Frames(3);
    ASSERT_EQ(f.scene(), "GameScene");
    f.Seconds(1);
    f.Tap();
    f.Frames(2);
    f.Press("PauseBtn/Button");
    ASSERT_TRUE(Setting::gamePaused);
    f.Press("GamePause/Settings");
    EXPECT_TRUE(f.Active("SettingsPanel"));
    EXPECT_FALSE(f.Active("GamePause"));
    // The Back key closes the settings, not the pause.
    f.BackKey();
    EXPECT_FALSE(f.Active("SettingsPanel"));
    EXPECT_TRUE(f.Active("GamePause"));
    EXPECT_TRUE(Setting::gamePaused);
    f.Press("GamePause/Settings");
    f.Press("SettingsBack");
    EXPECT_TRUE(f.Active("GamePause"));
}

TEST(SettingsPage, VolumesReachTheSoundServiceAtOnce) {
    MenuFixture f("MainMenu");
    f.Press("BtnSettings");
    f.Press("EffectsDown");
    EXPECT_FLOAT_EQ(Sound().soundsVolume, 0.7f);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat(PrefKey::SoundEffect, -1), 0.7f);
    // Dragging the bar to its left end silences the effects.
    auto* bar = GameObject::Find("EffectsSlider")->GetComponent<Slider>();
    bar->DragTo({bar->ScreenRect().x, bar->ScreenRect().y});
    EXPECT_FLOAT_EQ(Sound().soundsVolume, 0);
    for (int i = 0; i < 3; ++i) f.Press("AmbianceDown");
    EXPECT_FLOAT_EQ(Sound().ambianceVolume, 0.7f);
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat(PrefKey::AmbianceVolume, -1), 0.7f);
    // A playing crowd loop follows at once.
    PlayerSettings::StoreEffectsVolume(1);
    Sound().PlayAmbiance(0.5f);
    f.Press("AmbianceUp");
    EXPECT_FLOAT_EQ(Sound().ambiance->volume, 0.4f);
}

TEST(SettingsPage, QualityLanguageAndAdvertsApplyAtOnce) {
    MenuFixture f("MainMenu", "en");
    f.Press("BtnSettings");
    EXPECT_EQ(Application::qualityLevel(), 1);
    f.Press("Quality");
    EXPECT_EQ(Application::qualityLevel(), 2);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Quality), 2);
    EXPECT_EQ(Text("Quality", "Text"), "HIGH");
    f.Press("Quality");
    EXPECT_EQ(Application::qualityLevel(), 0);

    // The system's (the start), then English, then German: every label follows.
    f.Press("Language");
    EXPECT_EQ(UserPrefs::GetString(PrefKey::Language), "en");
    f.Press("Language");
    EXPECT_EQ(UserPrefs::GetString(PrefKey::Language), "de");
    EXPECT_EQ(Text("BtnPlay", "Text"), "SPIELEN");
    EXPECT_EQ(Text("SettingsPanel", "Title"), "EINSTELLUNGEN");
    EXPECT_EQ(Text("Quality", "Text"), "NIEDRIG");

    ASSERT_NE(ads::CurrentDemoNetwork(), nullptr);
    f.Press("Adverts");
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Adverts, -1), 0);
    EXPECT_EQ(ads::CurrentDemoNetwork()->settings().fill, ads::Fill::Off);
    EXPECT_FALSE(ads::CurrentDemoNetwork()->IsInterstitialReady());
    f.Press("Adverts");
    EXPECT_EQ(ads::CurrentDemoNetwork()->settings().fill, ads::Fill::Fill);

    for (const char* toggle : {"LeftHanded", "ColourBlind", "AimGuide"}) f.Press(toggle);
    EXPECT_TRUE(PlayerSettings::Current().leftHanded && PlayerSettings::Current().colourBlind && PlayerSettings::Current().aimGuide);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::LeftHanded), 1);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::ColourBlind), 1);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::AimGuide), 1);
    f.Press("WindowSize");
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::WindowWidth), 1600);
    EXPECT_EQ(Text("WindowSize", "Text"), "1600 x 900");
}

// F11 (or the window's own frame) switching the window while the page is open: FULL SCREEN and
// WINDOW SIZE show the window as it now is, not as it was when the page opened.
TEST(SettingsPage, FollowsTheWindowSwitchedWhileItIsOpen) {
    MenuFixture f("MainMenu");
    std::string error;
    auto window = OpenOffscreenWindow(1280, 720, error);
    if (!window) GTEST_SKIP() << "no offscreen window: " << error;
    f.Press("BtnSettings");
    const std::string off = Text("Fullscreen", "Text");
    window->SetFullscreen(true);  // what F11 does
    f.Frames(1);
    EXPECT_NE(Text("Fullscreen", "Text"), off);
    window->SetFullscreen(false);
    window->SetWindowedSize(1920, 1080);
    f.Frames(1);
    EXPECT_EQ(Text("Fullscreen", "Text"), off);
    EXPECT_EQ(Text("WindowSize", "Text"), "1920 x 1080");
}

// WINDOW SIZE offers only the sizes that fit the screen (the first always): a window larger than
// the screen would put the page's BACK out of reach. SDL's offscreen display is 1024 x 768.
TEST(SettingsPage, WindowSizeOffersOnlySizesThatFitTheScreen) {
    MenuFixture f("MainMenu");
    std::string error;
    auto window = OpenOffscreenWindow(1280, 720, error);
    if (!window) GTEST_SKIP() << "no offscreen window: " << error;
    ASSERT_FALSE(window->FitsDisplay(1600, 900)) << "the offscreen display is larger than this test expects";
    f.Press("BtnSettings");
    f.Press("WindowSize");
    EXPECT_EQ(Text("WindowSize", "Text"), "1280 x 720");
    EXPECT_EQ(window->windowedPlacement().width, 1280);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::WindowWidth), 1280);
}

// Where each HUD object stands in the match scene as it is built now.
std::map<std::string, Vec3> HudPlaces(MenuFixture& f) {
    f.engine().scenes().LoadNow("GameScene");
    f.Frames(1);
    std::map<std::string, Vec3> places;
    for (const char* name : {"PlayerBoard", "SingleBoard", "MultiBoard", "PauseBtn", "PauseBtn/View", "GamePower"}) {
        GameObject* o = GameObject::FindIncludingInactive("GuiBoard")->FindChild(name);
        places[name] = o ? o->transform().position() : Vec3(9999);
    }
    return places;
}

TEST(SettingsPage, LeftHandedMatchMirrorsTheBoardsAndButtonsButNotThePowerMeter) {
    MenuFixture f("MainMenu");
    const auto right = HudPlaces(f);
    PlayerSettings::StoreLeftHanded(true);
    const auto left = HudPlaces(f);
    for (const char* name : {"PlayerBoard", "SingleBoard", "MultiBoard", "PauseBtn"}) {
        EXPECT_FLOAT_EQ(left.at(name).x, -right.at(name).x) << name;
        EXPECT_FLOAT_EQ(left.at(name).y, right.at(name).y) << name;
    }
    // The meter keeps the left edge; the view button leaves the meter's column for the pause
    // button's row, on the side towards the middle.
    EXPECT_EQ(left.at("GamePower"), right.at("GamePower"));
    EXPECT_FLOAT_EQ(left.at("PauseBtn/View").y, left.at("PauseBtn").y);
    EXPECT_GT(left.at("PauseBtn/View").x, left.at("PauseBtn").x);
    EXPECT_LT(left.at("PauseBtn").x, left.at("PlayerBoard").x);
}

TEST(SettingsPage, ColourBlindPaletteReachesTheSwipeTrailAndTheFire) {
    MenuFixture f("MainMenu");
    PlayerSettings::StoreColourBlind(true);
    f.Press("BtnPlay");
    f.Press("BtnArcade");
    f.Frames(3);
    ASSERT_EQ(f.scene(), "GameScene");
    f.Seconds(1);
    f.Tap();
    f.Frames(2);
    GameScript* game = GameObject::Find("GameScript")->GetComponent<GameScript>();
    ASSERT_TRUE(game->_trailController);
    EXPECT_EQ(game->_trailController->_trailObject->GetComponent<TrailRenderer>()->startColor, kColourBlindPalette.swipeTrail);
    game->FireMode(1, false);
    EXPECT_EQ(game->fire->gameObject()->GetComponent<ParticleSystem>()->material->GetColor("_TintColor"), kColourBlindPalette.fire);
    game->FireMode(2, false);
    EXPECT_EQ(game->fire->gameObject()->GetComponent<ParticleSystem>()->material->GetColor("_TintColor"), kColourBlindPalette.superFire);
    PlayerSettings::StoreColourBlind(false);
}

}  // namespace
}  // namespace hf::test
