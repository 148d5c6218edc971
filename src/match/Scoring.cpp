// The rule book of a throw: streaks and fire, the level bar, a bonus collected by a bank shot, the
// points with all their multipliers, the count-up of the score, and the ball lost in Arcade.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"
#include "match/MatchRules.h"

#include "match/MatchScene.h"
#include "services/SoundManager.h"
#include "state/Security.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
// Turns the result of a throw into streaks, fire, energy, bonus and points. ShootEnd is the entry:
// it records the outcome, lets ScoreOutcome apply the rules, and then ends a game that was waiting
// for its last ball. ScoreOutcome works in a fixed order, with streak and fire first, then the
// shot multiplier, the bonus, the level and the money ball, before AddScore stores the total and
// SetScore counts the label up to it. The streak and fire state lives in Setting, the score, balls
// and level in Security, so ResetGame must clear them between games.
int StreakLength() { return Setting::currentBall == kMatchRules.quickFireBall ? kMatchRules.quickFireStreak : kMatchRules.fireStreak; }

// What a basket adds to the energy bar with the ball in play.
float Energy(float perBasket) {
    return Setting::currentBall >= kMatchRules.doubleEnergyFromBall ? perBasket * kMatchRules.doubleEnergyScale : perBasket;
}

// The icon a collected bonus shows. In versus only the points factors count, and show.
const char* CollectedIcon(GameBonus kind, bool versus) {
    // A null result means no icon, and the caller then skips ShowIcon. In versus this matches the
    // caller, which grants neither time nor balls there.
    switch (kind) {
        case GameBonus::ExtraTime: return versus ? nullptr : "BonusTime";
        case GameBonus::ExtraBall: return versus ? nullptr : "BonusBall";
        case GameBonus::FactoryX2: return "BonusX2";
        case GameBonus::FactoryX4: return "BonusX4";
        case GameBonus::FactoryX6: return "BonusX6";
        case GameBonus::None: break;
    }
    return nullptr;
}

// Defined by exclusion, so a newly added mode loses a ball on each miss unless it is listed here.
bool IsArcadeRules() {
    return Setting::currentMode != GameModes::TimeAttack && Setting::currentMode != GameModes::Tournament &&
           Setting::currentMode != GameModes::AllStars;
}
}  // namespace

// Assumes the ball that landed is the latest one thrown. With several in flight, pass the throw's
// own number, because the money ball test depends on it.
void GameScript::ShootEnd(int sec, bool clean, bool pano) { ShootEnd(sec, clean, pano, statTotalShoot); }

void GameScript::ShootEnd(int sec, bool clean, bool pano, int throwNumber) {
    // Taken off before scoring, so the check at the end sees 0 when this was the last ball in the
    // air. The guard keeps the count from going negative.
    if (ballsInFlight_ > 0) --ballsInFlight_;
    // A bank shot is recorded as Bank even when it is also clean, although ScoreOutcome still pays
    // it the clean multiplier.
    RecordOutcome(throwNumber, sec < 0 ? ThrowOutcome::Miss
                               : pano  ? ThrowOutcome::Bank
                               : clean ? ThrowOutcome::Clean
                                       : ThrowOutcome::Basket);
    ScoreOutcome(sec, clean, pano, throwNumber);
    // The game that waited for its last ball ends once that ball has counted.
    if (gameOverPending_ && ballsInFlight_ == 0) GameOver();
}

// A negative sec is a miss; otherwise sec is the basket's base points. A miss that uses up the
// last ball returns straight after GameOver.
void GameScript::ScoreOutcome(int sec, bool clean, bool pano, int throwNumber) {
    const bool versus = Setting::multiMode;
    CountRun(sec >= 0);
    if (sec >= 0 && soundManager) soundManager->PlayBasketCount(basketCountSound, clean);
    if (sec < 0) {
        if (tutorialMode) Tutorial(tutorialNo, 2);
        // A miss breaks both the basket streak and the clean streak, and puts the fire out.
        Setting::basketCounter = 0;
        Setting::fireCounter = 0;
        FireMode(0, false);
        if (IsArcadeRules()) {
            Security::addBall(-1);
            SetBall();
            if (Security::getBall() <= 0 && !tutorialMode) {
                GameOver();
                return;
            }
        }
        CloseShootEnd();
        return;
    }

    int points = sec;
    if (tutorialMode) {
        points = 0;
    } else {
        ++Setting::basketCounter;
        ++statTotalBasket;
        int multiplier = 1;
        if (clean) {
            ++Setting::fireCounter;
            // The cap is tested before adding, so the last addition may carry the bar past the
            // maximum.
            if (Setting::levelCounter < maxLevelCounter()) Setting::levelCounter += Energy(kMatchRules.cleanEnergy);
            ++statTotalClean;
            // Fire is raised before the multiplier is chosen, so a change FireMode makes to
            // Setting::fireMode already counts for the basket that completed the streak.
            if (Setting::fireCounter >= StreakLength()) {
                if (versus) Fire2Mode(0, true);
                FireMode(2, false);
            }
            if (Setting::fireMode == 2) {
                // The highest multiplier needs the top level as well as a nearly full bar: with a
                // maximum of 100 and a setting of 8 tenths, the bar would have to be above 80.
                if (Security::getLevel() == kMatchRules.topEnergyLevel &&
                    Setting::levelCounter > maxLevelCounter() / 10 * kMatchRules.blazingBarTenths) {
                    multiplier = kMatchRules.blazingMultiplier;
                    Quake(3);
                    ShowIcon("FireX10");
                } else {
                    multiplier = kMatchRules.cleanSuperFireMultiplier;
                    Quake(2);
                }
            } else if (Setting::fireMode == 1) {
                multiplier = kMatchRules.cleanOnFireMultiplier;
                Quake(1);
            } else {
                multiplier = kMatchRules.cleanMultiplier;
                Quake(1);
            }
            UserPrefs::AddInt(PrefKey::CleanBasket, 1);
        } else {
            if (Setting::levelCounter < maxLevelCounter()) Setting::levelCounter += Energy(kMatchRules.basketEnergy);
            // A basket that is not clean ends the clean streak but still extends the basket
            // streak.
            Setting::fireCounter = 0;
            // In versus, the other shooter's fire mode 2 blocks this fire; at 1 or lower it is put
            // out and the fire passes over. Solo play lights the fire regardless.
            if (Setting::basketCounter >= StreakLength()) {
                if (!versus) {
                    if (OtherShooterPresent() && OtherShooterFireMode() <= 1) Fire2Mode(0, true);
                    FireMode(1, false);
                } else if (OtherShooterFireMode() <= 1) {
                    Fire2Mode(0, true);
                    FireMode(1, false);
                }
            }
            multiplier = Setting::fireMode > 0 ? kMatchRules.basketOnFireMultiplier : 1;
        }
        points = sec * multiplier;
    }

    bool collected = false;
    // A lit bonus is collected by a bank shot alone; any other basket leaves it lit.
    if (bonusMode && Setting::currentBonus != GameBonus::None && pano) {
        const GameBonus kind = Setting::currentBonus;
        PlayClip(BonusIcon(kind), "bonus_end");
        if (soundManager) soundManager->PlayOneShot(bonusSound, 1);
        ++statTotalBonus;
        collected = true;
        // The tutorial's bonus stays lit; in versus the clock and the balls are not the player's own.
        if (versus || !tutorialMode) {
            points *= BonusFactor(kind);
            if (!versus && kind == GameBonus::ExtraTime) Security::addTimer(kMatchRules.extraTimeSeconds);
            if (!versus && kind == GameBonus::ExtraBall) Security::addBall(kMatchRules.extraBalls), SetBall();
            if (const char* icon = CollectedIcon(kind, versus)) ShowIcon(icon);
            Setting::currentBonus = GameBonus::None;
        }
        if (!versus && !tutorialMode) {
            // Removes a call still pending, so that one bonus chain runs at a time.
            CancelInvoke("ShowBonus");
            Invoke("ShowBonus", Random::Game().Range(kMatchRules.nextBonusMin, kMatchRules.nextBonusMax));
        }
    }

    if (!tutorialMode) {
        // The level applies on top of the shot multiplier and the bonus. A plain basket worth 3,
        // off fire and without a bonus, adds 6 at level 2.
        points *= Security::getLevel();
        if (Setting::currentMode == GameModes::AllStars && (IsMoneyBall(Setting::currentBall) || IsMoneyBallThrow(throwNumber)))
            points *= kMatchRules.moneyBallMultiplier;
        // AddScore comes before ShowShotKind, which does nothing unless the pop-up is already
        // active.
        AddScore(points);
        ShowShotKind(clean, pano);
        SetLevel(true);
    } else if (tutorialState == 1) {
        // Only the player's own shot is judged: the straight step wants a basket, the bank step the
        // bank shot that takes the lit bonus. A demonstration's basket changes nothing.
        if (tutorialNo == 2)
            Tutorial(2, collected ? 3 : 2);
        else if (tutorialNo == 1)
            Tutorial(1, 3);
    }
    // Tutorial baskets reach this count too, unlike the clean count above.
    UserPrefs::AddInt(PrefKey::ScoredBasket, 1);
    CloseShootEnd();
}

bool GameScript::IsMoneyBallThrow(int throwNumber) {
    // The last ball of a rack counts: with a rack of 5, throws 5 and 10 do. The lower bound rules
    // out 0, which would also divide evenly.
    return throwNumber > 0 && throwNumber <= kMatchRules.allStarsThrows && throwNumber % kMatchRules.allStarsRack == 0;
}

bool GameScript::IsMoneyBall(int storeBall) { return storeBall == kMatchRules.moneyBall1 || storeBall == kMatchRules.moneyBall2; }

void GameScript::CloseShootEnd() {
    if (Setting::currentMode == GameModes::AllStars) WriteAllStarsCounter();
}

bool GameScript::InPlay() const { return !Setting::gameEnded && !Setting::gamePaused; }

void GameScript::HidePopUps() {
    // A pop-up belongs to play: a panel that opens takes it away rather than showing under or over it.
    if (scoreAdd) scoreAdd->SetActive(false);
    if (bonusGUIAnim) bonusGUIAnim->gameObject()->SetActive(false);
    if (levelUp) {
        levelUp->Stop();
        if (GameObject* text = levelUp->gameObject()->FindChild("Text")) text->SetActive(false);
    }
}

void GameScript::ShowShotKind(bool clean, bool bank) {
    if (!scoreAdd || !scoreAdd->activeSelf()) return;
    GameObject* kind = scoreAdd->FindChild("Kind");
    Label* label = kind ? kind->GetComponent<Label>() : nullptr;
    if (!label) return;
    kind->SetActive(clean || bank);
    // Clean wins when the shot is both, the reverse of the order used for the recorded outcome.
    if (clean || bank) label->SetKey(clean ? "Match.Clean" : "Match.Bank");
}

void GameScript::AddScore(int point) {
    // Outside play the pop-up is skipped, but the points are still added below.
    if (scoreAdd && InPlay()) {
        scoreAdd->SetActive(true);
        if (auto* label = scoreAdd->GetComponentInChildren<Label>(true)) label->SetText("+" + std::to_string(point));
        PlayClip(scoreAdd);
    }
    // Counting starts from the previous target, not from the number on screen. If 106 is still
    // being counted up to when 4 more arrive, the label continues from 106 towards 110.
    tmpScore1 = tmpScore2;
    Security::addScore(point);
    tmpScore2 = static_cast<float>(Security::getScore());
    tmpScoreFactor = (tmpScore2 - tmpScore1) / kMatchRules.scoreCountSteps;
    // Without this, a count-up still running would go on beside the new one and the label would
    // climb too fast.
    CancelInvoke("SetScore");
    SetScore();
}

void GameScript::SetScore() {
    if (tmpScore1 < tmpScore2) {
        // Clamped, so rounding in the steps cannot overshoot the score. Going from 0 to 6 in 4
        // steps gives 1.5, 3, 4.5 and 6.
        tmpScore1 = std::min(tmpScore1 + tmpScoreFactor, tmpScore2);
        scoreLabel->SetText(FormatScore(static_cast<int>(std::nearbyint(tmpScore1))));
        Invoke("SetScore", kMatchRules.scoreCountStepSeconds);
    } else {
        scoreLabel->SetText(FormatScore(static_cast<int>(std::nearbyint(tmpScore2))));
    }
}

namespace {
// Basket, basket, miss, basket takes current through 1, 2, 0, 1 and leaves best at 2.
void Count(bool basket, int& best, int& current) {
    current = basket ? current + 1 : 0;
    best = std::max(best, current);
}
}  // namespace

void GameScript::CountRun(bool basket) { Count(basket, statMaxCombo1, statMaxCombo1Tmp); }
void GameScript::CountSecondRun(bool basket) { Count(basket, statMaxCombo2, statMaxCombo2Tmp); }

void GameScript::ShowIcon(const std::string& name) {
    if (Setting::gameEnded || Setting::gamePaused || tutorialMode || tourEnded) return;
    if (!bonusGUIAnim || !bonusGUI) return;
    bonusGUIAnim->gameObject()->SetActive(true);
    bonusGUI->SetSprite(name);
    bonusGUI->MakePixelPerfect();
    bonusGUIAnim->Play();
}

void GameScript::Quake(int mode) {
    auto* shake = cameraAnim ? cameraAnim->GetComponent<Animation>() : nullptr;
    if (mode == 1 && shake) shake->Play("boom1");
    if (mode == 2 && shake) shake->Play("boom2");
    if (mode == 3) {
        if (shake) shake->Play("boom2");
        if (yildirimAnim) {
            // Switched off and on again so that the effect restarts even if it is still active
            // from an earlier basket.
            yildirimAnim->SetActive(false);
            yildirimAnim->SetActive(true);
        }
        PlayClip(yildirimLight);
    }
}

}  // namespace hf
