// The second shooter's side of the scoring: the rival's baskets and levels, the versus opponent's
// outcomes as its driver reports them (with the fire settled between the two sides), the driver's
// message line, and the start of a versus game after its intro.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"

#include "match/MatchScene.h"
#include "services/SoundManager.h"

namespace hf {
namespace {
// How long a toast stays on the message line.
constexpr float kToastSeconds = 3;
}  // namespace

void GameScript::StartMultiGame() {
    if (!gameIntro) return;
    if (opponent) opponent->ResetGame();
    gameIntro = false;
    Intro(false, false, false);
}

void GameScript::ServerMessage(const std::string& message, bool toast) {
    if (!multiMessage) return;
    if (message.empty()) {
        multiMessage->SetText("");
        multiMessage->gameObject()->SetActive(false);
        return;
    }
    multiMessage->SetText(message);
    multiMessage->gameObject()->SetActive(true);
    if (toast) Invoke("KillMessage", kToastSeconds);
}

void GameScript::KillMessage() { ServerMessage("", false); }

void GameScript::ShootEnd2(int fireMode, bool clean, GameBonus bonus, int point, int score, int level, float levelCounter) {
    SecondShooter* other = opponent.Get();
    if (Setting::gameEnded || !other) return;
    other->score = score;
    CountSecondRun(point > 0);

    // One side burns at a time: a report that matches or beats the player's fire takes it from the
    // player; a weaker one puts the opponent's out.
    if (Setting::fireMode == 2) {
        if (fireMode == 2) {
            Setting::fireMode = 0;
            Fire2Mode(2, false);
        } else {
            other->fireMode = 0;
        }
    } else if (Setting::fireMode == 1) {
        if (fireMode >= 1) {
            Setting::fireMode = 0;
            Fire2Mode(fireMode, false);
        } else {
            other->fireMode = 0;
        }
    } else {
        Fire2Mode(fireMode, false);
    }

    if (clean) {
        if (fireMode != 2)
            Quake(1);
        else if (level == 4 && levelCounter > maxLevelBasket * 4 / 10 * 9)
            Quake(3);
        else
            Quake(2);
    }
    if (bonus != GameBonus::None && bonusMode && Setting::currentBonus != GameBonus::None) {
        PlayClip(BonusIcon(bonus), "bonus_end");
        if (soundManager) soundManager->PlayOneShot(bonusSound, 1);
        Setting::currentBonus = GameBonus::None;
    }
    if (point > 0) AddScore2(point);
    other->levelCounter = levelCounter;
    other->level = level;
}

void GameScript::AddScore2(int point) {
    // The opponent's score is the one its driver reports; only the rival adds up its own.
    if (opponent) return;
    if (SecondShooter* rival = obstacle.Get()) rival->score += point;
}

void GameScript::SetLevel2(float /*levelCounter*/, int /*level*/) {
    // The rival's own fields decide; the arguments are what it passed and change nothing.
    if (opponent) return;
    SecondShooter* rival = obstacle.Get();
    if (!rival) return;
    const float full = maxLevelBasket * static_cast<float>(rival->level);
    if (rival->level > 3) {
        if (rival->levelCounter > full) rival->levelCounter = full;
    } else if (rival->levelCounter >= full) {
        rival->levelCounter -= full;
        ++rival->level;
    }
}

}  // namespace hf
