// Pausing the match (time scale 0, the audio frozen, the pause panel with the statistics), the near
// and far camera views, and the message panel.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"

#include "ball/Effects.h"
#include "match/MatchScene.h"
#include "services/SoundManager.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

namespace hf {

// Freezes and resumes a match, places the camera near or far, and opens or closes the message
// panel. A pause sets Setting::gamePaused, which the scoring code checks before it shows a pop-up,
// then stops time and sound and swaps the game display for the pause panel; resuming undoes this
// in the same method.
void GameScript::Pause(bool state) {
    // The guard covers resuming as well as pausing, so the Pause(true) at the end of Intro has an
    // effect only if gameIntro is already false.
    if (Setting::gameEnded || tutorialMode || gameIntro) return;
    Setting::gamePaused = state;
    if (!state) {
        Time::SetTimeScale(1);
        if (soundManager) soundManager->Pitch(1);
        gamePauseObj->SetActive(false);
        ShowGui(true);
        PlayScoreAnims();
        return;
    }
    if (_trailController && isTrailEnabled_) _trailController->EndDrawTrail(false);
    if (pauseMode) pauseMode->SetText(Localization::Get(ModeName(Setting::currentMode)));
    Time::SetTimeScale(0);
    if (soundManager) soundManager->Pitch(0);
    gamePauseObj->SetActive(true);
    ShowGui(false);
    if (pauseMessage)
        pauseMessage->SetText(Localization::Get("Total Shots : ") + "[FFBB00]" + std::to_string(statTotalShoot) + "[-]\n" +
                              Localization::Get("Baskets : ") + "[FFBB00]" + std::to_string(statTotalBasket) + "[-]\n" +
                              Localization::Get("Bonus : ") + "[FFBB00]" + std::to_string(statTotalBonus) + "[-]\n");
}

void GameScript::ViewMode(const std::string& mode) {
    const bool nearView = mode == "in";
    // Anything but "in" is stored as "out", so an unknown preference value is normalised here.
    UserPrefs::SetString(PrefKey::ViewMode, nearView ? "in" : "out");
    camContainer->transform().SetLocalPosition(nearView ? Vec3{0.07f, 0.02f, -1.05f} : Vec3{0.14f, 0.23f, -2.2f});
    // Aimed after the move, because the direction depends on the new position.
    camContainer->transform().LookAt(camTarget->transform().position());
}

void GameScript::Message(const std::string& message) {
    if (!gameMessageObj) return;
    if (message.empty()) {
        gameMessageObj->SetActive(false);
        return;
    }
    if (auto* label = FindLabel(gameMessageObj, "Label")) label->SetText(message);
    gameMessageObj->SetActive(true);
}

}  // namespace hf
