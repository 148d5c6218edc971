// The clock of the timed modes, the end of a game, and the results with the stored best score.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"

#include "ball/Effects.h"
#include "match/MatchRules.h"
#include "match/MatchRun.h"
#include "match/MatchScene.h"
#include "services/SoundManager.h"
#include "state/Security.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

#include <cmath>

namespace hf {

bool GameScript::BallInPlay() const { return isFlicked || ballsInFlight_ > 0; }

void GameScript::Timer() {
    Security::addTimer(-1);
    const float t = Security::getTimer();
    std::string colour;
    // The horn sounds on the second the clock runs out (again if an extra time ran out too).
    if (t <= 0 && t > -1 && soundManager) soundManager->PlayOneShot(hornSound, 1);
    if (t <= 0) {
        if (Setting::currentMode == GameModes::Tournament) {
            if (BallInPlay())
                tourEnded = true;
            else
                NextLevel();
        } else if (!BallInPlay() && !Setting::multiMode) {
            GameOver();
        }
        colour = "[CC0000]";
    } else if (t < 5) {
        colour = "[DD0000]";
    } else if (t >= 10) {
        colour = "[FFBB00]";
    } else {
        colour = Setting::currentMode == GameModes::Tournament ? "[FFBB00]" : "[DD0000]";
    }
    if (t >= 0) {
        const int minutes = static_cast<int>(std::floor(t / 60));
        const int seconds = static_cast<int>(std::floor(t)) - 60 * minutes;
        singleLabel->SetText(colour + FormatClock(minutes, seconds) + "[-]");
    }
}

void GameScript::NextLevel() {
    tourEnded = true;
    if (userMeterSlider) userMeterSlider->SetValue(0.03f);
    scoreLabel->SetText(FormatScore(Security::getScore()));
    shootTimer = 0;
    CancelInvoke();
    StopAllCoroutines();
    Invoke("CheckLevel", kMatchRules.checkLevelAfter);
}

void GameScript::GameOver() {
    if (Setting::gameEnded) return;
    if (_trailController && isTrailEnabled_) _trailController->EndDrawTrail(false);
    Setting::gameEnded = true;
    shootTimer = 0;
    gameOverPending_ = false;
    if (tutorialMode) extraUsed = true;
    // Arcade has no clock: its horn is the last ball lost.
    if (Setting::currentMode == GameModes::Arcade && !tutorialMode && soundManager) soundManager->PlayOneShot(hornSound, 1);
    CancelInvoke();
    if (Setting::multiMode) return;
    if (Security::getScore() > 0) UserPrefs::SetInt(PrefKey::Played(Setting::currentMode), 1);
    // The extra offer needs its window in the scene; without one the results follow at once.
    if (extraUsed || Setting::currentMode == GameModes::AllStars || !extraObj)
        Invoke("CupControl", kMatchRules.cupControlAfter);
    else
        Invoke("ShowExtra", kMatchRules.showExtraAfter);
}

void GameScript::CupControl() {
    if (Setting::gameEnded) {
        if (soundManager) soundManager->StopMusic();
        ShowGui(false);
        if (Setting::multiMode && opponent) opponent->GameOver();
        NextControl();
    } else {
        GameOver();
        Invoke("CupControl", 1.5f);
    }
}

void GameScript::NextControl() {
    // A ball still on fire when the clock ran out would crackle and burn on over the results: where
    // it came to rest by the camera, its flames filled the screen behind the panel.
    if (soundManager) soundManager->StopFireSound();
    if (fire) fire->Emission(false);
    if (tutorialMode) {
        if (pauseBtnIcon) pauseBtnIcon->gameObject()->SetActive(false);
        if (helpObject) helpObject->SetActive(true);
        matchrun::OnGameOverShown();
        return;
    }
    if (extraVisible && extraObj) extraObj->SetActive(false);
    Intro(true, true, false);
    GameEnd();
}

float GameScript::SuccessRate() const {
    if (statTotalShoot == 0) return 0;  // no throw: the rate is 0, not "not a number"
    // A clean basket counts in full, another by half: 10 throws with 6 baskets, 2 of them clean,
    // give 10 * (4 * 0.5 + 2) = 40.
    return 100.0f / static_cast<float>(statTotalShoot) *
           (static_cast<float>(statTotalBasket - statTotalClean) * 0.5f + static_cast<float>(statTotalClean));
}

void GameScript::GameEnd() {
    isGameOver = true;
    endScoreLabel->SetKey("Your Score");
    endMode->SetText(Localization::Get(ModeName(Setting::currentMode)));
    endScore->SetText(std::to_string(Security::getScore()));
    if (obstacle) obstacle->GameOver();
    endStatistic->SetText(Localization::Get("Total Shots : ") + "[FFBB00]" + std::to_string(statTotalShoot) + "[-]\n" +
                          Localization::Get("Baskets : ") + "[FFBB00]" + std::to_string(statTotalBasket) + "[-]\n" +
                          Localization::Get("Total Bonus : ") + "[FFBB00]" + std::to_string(statTotalBonus) + "[-]\n" +
                          Localization::Get("Success Rate : ") + "[FFBB00]%" + FormatRate(SuccessRate()) + "[-]");
    gameOverObj->SetActive(true);
    const std::string key = PrefKey::HighScore(Setting::currentMode, aimGuideOn_);
    if (endHscoreTitle) endHscoreTitle->SetKey(aimGuideOn_ ? "Match.BestAimGuide" : "Match.Best");
    // Kept only if larger, in one transaction: a copy of the game beside this one may have stored
    // a higher best meanwhile, which a lower score must never overwrite.
    if (UserPrefs::KeepLargerInt(key, Security::getScore())) {
        if (newBestScore) newBestScore->Play();
        if (soundManager) soundManager->PlayOneShot(cheerSound, 1);
    }
    endHscore->SetText(std::to_string(UserPrefs::GetInt(key, 0)));
    matchrun::OnGameOverShown(aimGuideOn_);
}

}  // namespace hf
