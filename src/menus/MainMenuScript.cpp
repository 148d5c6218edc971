/*
 * Drives the main menu by switching panels on and off and by recording what the next match will
 * be. Awake runs the shared start-up first, then sets the sound and rival switches from stored
 * state. The play and versus buttons write the second participant and the mode into NextMatch and
 * Setting, which outlive this scene, and then load "GameScene". Each lookup of a panel tolerates a
 * missing reference, so a scene may leave some out.
 */
#include "menus/MainMenuScript.h"

#include "menus/MenuStartup.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "services/SoundManager.h"
#include "state/GameModes.h"
#include "state/PlayerSettings.h"
#include "state/PrefKeys.h"
#include "state/SecondParticipant.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

namespace hf {
namespace {
// Serves as the stored value, as the default for a missing one, and as the value Awake compares
// with. 0.75 is exact in binary floating point, so the equality test is not upset by rounding.
constexpr float kSoundOnVolume = 0.75f;

void SetActive(Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

const OperationTable& MainMenuScript::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("OnModesButtonClicked", &MainMenuScript::OnModesButtonClicked)
                                            .Add("OnStediumButtonClicked", &MainMenuScript::OnStediumButtonClicked)
                                            .Add("OnBallsButtonClicked", &MainMenuScript::OnBallsButtonClicked)
                                            .Add("OnBackButtonClicked", &MainMenuScript::OnBackButtonClicked)
                                            .Add("OnSettingsButtonClicked", &MainMenuScript::OnSettingsButtonClicked)
                                            .Add("OnPlayButtonClicked", &MainMenuScript::OnPlayButtonClicked)
                                            .Add("OnRivalButtonClicked", &MainMenuScript::OnRivalButtonClicked)
                                            .Add("OnVersusButtonClicked", &MainMenuScript::OnVersusButtonClicked)
                                            .Add("OnVersusComputerClicked", &MainMenuScript::OnVersusComputerClicked)
                                            .Add("OnVersusBackClicked", &MainMenuScript::OnVersusBackClicked)
                                            // A scene passes the switch's face as 1 (on) or 0 (off).
                                            .Add("OnSoundButtonClicked", &MainMenuScript::OnSoundButtonFace);
    return table;
}

void MainMenuScript::VisitRefs(RefVisitor& v) {
    v(soundManager), v(soundManagerTemplate), v(mainButtonPanel), v(modesButtonPanel), v(stediumPanel), v(ballsPanel);
    v(soundOn), v(soundOff), v(rivalLabel), v(settingsPanel), v(versusPanel);
}

void MainMenuScript::Awake() {
    soundManager = RunMenuStartup(soundManagerTemplate);
    // The switch shows "on" only for the volume it stores itself: any other stored value reads as off.
    const bool on = UserPrefs::GetFloat(PrefKey::SoundEffect, kSoundOnVolume) == kSoundOnVolume;
    SetActive(soundOn, on);
    SetActive(soundOff, !on);
    // The switch remembers the rival of the last match played from this menu.
    rivalOn_ = NextMatch::second == SecondParticipant::Rival;
    ShowRivalSwitch();
}

void MainMenuScript::ShowRivalSwitch() {
    // A key is set, not a finished text, so the wording comes from the catalogue.
    if (rivalLabel) rivalLabel->SetKey(rivalOn_ ? "Menu.RivalOn" : "Menu.RivalOff");
}

void MainMenuScript::OnRivalButtonClicked() {
    rivalOn_ = !rivalOn_;
    ShowRivalSwitch();
}

void MainMenuScript::OnVersusButtonClicked() {
    // The versus panel opens from the modes page, not from the main buttons, so Show, which hides
    // the main panel, does not fit here.
    SetActive(modesButtonPanel, false);
    SetActive(versusPanel, true);
}

void MainMenuScript::OnVersusBackClicked() {
    SetActive(versusPanel, false);
    SetActive(modesButtonPanel, true);
}

void MainMenuScript::OnVersusComputerClicked() {
    // Both choices are written before the load is requested, so they are in place whichever frame
    // the new scene arrives in. The rival switch plays no part in this match.
    NextMatch::second = SecondParticipant::ComputerVersus;
    Setting::currentMode = GameModes::TimeAttack;
    Engine::Current().scenes().LoadSceneAsync("GameScene");
}

// Hides only the main buttons. It relies on being called from the main panel, where no other page
// is open.
void MainMenuScript::Show(Ref<GameObject>& panel) {
    SetActive(mainButtonPanel, false);
    SetActive(panel, true);
}

void MainMenuScript::OnModesButtonClicked() { Show(modesButtonPanel); }
void MainMenuScript::OnStediumButtonClicked() { Show(stediumPanel); }
void MainMenuScript::OnBallsButtonClicked() { Show(ballsPanel); }
void MainMenuScript::OnSettingsButtonClicked() { Show(settingsPanel); }

void MainMenuScript::OnBackButtonClicked() {
    // Every page is closed, whichever was open, so one back operation serves them all. From the
    // versus panel this goes to the main buttons, whereas OnVersusBackClicked goes back one step
    // to the modes.
    SetActive(stediumPanel, false);
    SetActive(ballsPanel, false);
    SetActive(modesButtonPanel, false);
    SetActive(settingsPanel, false);
    SetActive(versusPanel, false);
    SetActive(mainButtonPanel, true);
}

void MainMenuScript::OnPlayButtonClicked(int buttonIndex) {
    // The number the scene passes is cast unchecked, so it must be the value of a GameModes entry.
    Setting::currentMode = static_cast<GameModes>(buttonIndex);
    const bool rivalMode = Setting::currentMode == GameModes::Arcade || Setting::currentMode == GameModes::TimeAttack;
    // None is written outright when no rival joins, so that a ComputerVersus left by an earlier
    // match does not carry over. With the switch on, Arcade gives Rival and All-Stars gives None.
    NextMatch::second = rivalOn_ && rivalMode ? SecondParticipant::Rival : SecondParticipant::None;
    Engine::Current().scenes().LoadSceneAsync("GameScene");
}

void MainMenuScript::OnSoundButtonFace(int face) { OnSoundButtonClicked(face != 0); }

void MainMenuScript::OnSoundButtonClicked(bool flag) {
    SetActive(soundOn, flag);
    SetActive(soundOff, !flag);
    // Stored before the volumes are applied, because the next line reads them back from the
    // current settings. The ambiance volume is passed along only because SetVolumes takes both.
    PlayerSettings::StoreEffectsVolume(flag ? kSoundOnVolume : 0.0f);
    if (soundManager) soundManager->SetVolumes(PlayerSettings::Current().effectsVolume, PlayerSettings::Current().ambianceVolume);
}

}  // namespace hf
