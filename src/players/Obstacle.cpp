/*
 * Runs the computer shooter as a cycle that keeps itself going: ResetBall picks a spot and
 * schedules ShootStart, ShootStart draws the throw's error and starts ShootAnim, and Shoot
 * releases the ball and schedules the next ResetBall. The cycle stops when ResetBall or Shoot
 * finds Setting::gameEnded set, and then needs a new call of ResetBall to run again. ShootEnd
 * stands apart from it: it turns the result of a throw into streaks, energy, fire and score. The
 * random draws come from Random::Game(), so adding or reordering one changes the throws that
 * follow.
 */
#include "players/Obstacle.h"

#include "ball/BallLook.h"
#include "ball/BallScript.h"
#include "match/GameScript.h"
#include "match/MatchRules.h"
#include "match/MatchScene.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "services/SoundManager.h"
#include "state/Setting.h"

#include <string>

namespace hf {
namespace {
// The rival's rules and timings, in one place.
struct RivalTuning {
    float angleMin = 90, angleMax = 270;           // spots in front of the hoop
    float wideAngleMin = 135, wideAngleMax = 225;  // within these the spot may be far
    float nearMin = 3, nearMax = 5, farMax = 7;    // distances
    float aimMin = 0.5f, aimMax = 1;               // from a new ball to the throw's start
    float releaseAfter = 0.5f;                     // from the throw's start to the release
    float nextBallAfter = 1;                       // from the release to the next ball
    float sizeMin = 0.95f, sizeMax = 1.05f;
    float directionMax = 0.05f;
    float nextBonusMin = 6, nextBonusMax = 10;  // a taken bonus: the next one lights after this
};
constexpr RivalTuning kRival;

int RivalStreak(int ball) { return ball == kMatchRules.quickFireBall ? kMatchRules.quickFireStreak : kMatchRules.fireStreak; }

float RivalEnergy(int ball, float perBasket) {
    return ball == kMatchRules.rivalDoubleEnergyBall ? perBasket * kMatchRules.doubleEnergyScale : perBasket;
}
}  // namespace

const OperationTable& Obstacle::Operations() const {
    // Invoke names these methods by string, so a renamed method needs its entry here and its
    // Invoke calls changed together.
    static const OperationTable table = OperationTable().Add("ShootStart", &Obstacle::ShootStart).Add("ResetBall", &Obstacle::ResetBall);
    return table;
}

void Obstacle::VisitRefs(RefVisitor& v) {
    v(gameScript);
    rig_.Visit(v);
}

// The cap grows with the level: without a game script, level 3 gives 14 * 3 = 42.
float Obstacle::maxLevelCounter() const { return (gameScript ? gameScript->maxLevelBasket : 14) * static_cast<float>(level); }

void Obstacle::Init() {
    if (!rig_.Copy("ObsBall", "Base HumanPelvis", kit)) return;
    GameObject* ballTemplate = rig_.tmpBall.Get();
    // Set on the template before a ball is copied from it, so that the copies report to this
    // rival.
    if (auto* script = ballTemplate->GetComponent<BallScript>()) script->obstacle = this;
    if (auto* r = ballTemplate->GetComponentInChildren<MeshRenderer>(true))
        DressBall(r->material(), "Assets/Balls/ball_" + std::to_string(currentBall));
    // Last, because the intro pose puts a copy of the template in the hand, which must be dressed
    // by then.
    Intro(true);
}

void Obstacle::Intro(bool state) {
    if (state)
        rig_.IntroPose();
    else
        rig_.IntoPlay();
}

void Obstacle::ResetGame() {
    Intro(false);
    ResetBall();
}

void Obstacle::ResetBall() {
    if (Setting::gameEnded || !rig_.mainContainer) return;
    Random& random = Random::Game();
    const float angle = random.Range(kRival.angleMin, kRival.angleMax);
    const bool wide = angle > kRival.wideAngleMin && angle < kRival.wideAngleMax;
    // An angle of 180 draws a distance from 3 to 7, an angle of 100 only from 3 to 5.
    ballDistance = random.Range(kRival.nearMin, wide ? kRival.farMax : kRival.nearMax);
    // The rig is placed before the ball is made, since NewBall turns the ball towards the aim that
    // Place sets.
    rig_.Place(angle, ballDistance);
    rig_.NewBall();
    rig_.PlayClip("ball_idle");
    isFlicked_ = false;
    Invoke("ShootStart", random.Range(kRival.aimMin, kRival.aimMax));
}

void Obstacle::ShootStart() {
    // One throw for each ball: the flag stays set until ResetBall has put a new ball in the hand.
    if (isFlicked_) return;
    Random& random = Random::Game();
    const float size = random.Range(kRival.sizeMin, kRival.sizeMax);
    const float direction = random.Range(-kRival.directionMax, kRival.directionMax);
    StartCoroutine(ShootAnim(size, direction));
    isFlicked_ = true;
}

Routine Obstacle::ShootAnim(float size, float direction) {
    rig_.PlayClip("ball_shoot");
    co_await WaitForSeconds{kRival.releaseAfter};
    Shoot(size, direction);
}

void Obstacle::Shoot(float size, float direction) {
    // The game can end during the wait before the release. Returning here also schedules no next
    // ball, which ends the cycle.
    if (Setting::gameEnded) return;
    rig_.Launch(size, direction, ballDistance);
    Invoke("ResetBall", kRival.nextBallAfter);
}

// A negative sec is a miss; otherwise it is the basket's points, multiplied in turn by the fire, a
// taken bonus and the level. A miss clears both streaks but leaves the energy in levelCounter.
void Obstacle::ShootEnd(int sec, bool clean, bool pano) {
    GameScript* game = gameScript.Get();
    if (!game) return;
    game->CountSecondRun(sec >= 0);
    if (sec < 0) {
        basketCounter = 0;
        fireCounter = 0;
        game->Fire2Mode(0, false);
        return;
    }
    ++basketCounter;
    const int streak = RivalStreak(currentBall);
    if (clean) {
        ++fireCounter;
        // The cap is tested before the addition, so a counter just below it still gets the full
        // amount and may end a little above.
        if (levelCounter < maxLevelCounter()) levelCounter += RivalEnergy(currentBall, kMatchRules.cleanEnergy);
        if (fireCounter >= streak) {
            game->FireMode(0, true);
            game->Fire2Mode(2, false);
        }
        int shake = 1;
        if (fireMode == 1) {
            sec *= kMatchRules.cleanOnFireMultiplier;
        } else if (fireMode == 2) {
            const float top = game->maxLevelBasket * static_cast<float>(kMatchRules.topEnergyLevel);
            // Blazing needs the top level and a bar strictly above the given tenths: with a top of
            // 70 and 9 tenths, the counter would have to pass 63.
            const bool blazing = level == kMatchRules.topEnergyLevel &&
                                 levelCounter > top / 10 * static_cast<float>(kMatchRules.blazingBarTenths);
            sec *= blazing ? kMatchRules.blazingMultiplier : kMatchRules.cleanSuperFireMultiplier;
            shake = blazing ? 3 : 2;
        } else {
            sec *= kMatchRules.cleanMultiplier;
        }
        game->Quake(shake);
    } else {
        if (levelCounter < maxLevelCounter()) levelCounter += RivalEnergy(currentBall, kMatchRules.basketEnergy);
        // A basket that is not clean breaks the clean streak but still counts towards the plain
        // one.
        fireCounter = 0;
        // This looks at the global Setting::fireMode, not at the rival's own fireMode that scales
        // the points below. The clean streak above has no such condition.
        if (basketCounter >= streak && Setting::fireMode <= 1) {
            game->FireMode(0, true);
            game->Fire2Mode(1, false);
        }
        if (fireMode > 0) sec *= kMatchRules.basketOnFireMultiplier;
    }
    if (Setting::currentBonus != GameBonus::None && pano) {
        const GameBonus kind = Setting::currentBonus;
        if (game->panoIcons)
            if (GameObject* icon = game->panoIcons->FindChild(BonusName(kind)))
                if (auto* a = icon->GetComponent<Animation>()) a->Play("bonus_end");
        if (game->soundManager) game->soundManager->PlayOneShot(game->bonusSound, 1);
        sec *= BonusFactor(kind);
        // Cleared at once, so that the same bonus cannot be taken by a second basket.
        Setting::currentBonus = GameBonus::None;
        // The board lights again after a taken bonus, as after the player's: left alone, the pending
        // loss would find nothing lit and schedule nothing, and no bonus would light for the rest of
        // the game.
        game->CancelInvoke("ShowBonus");
        game->Invoke("ShowBonus", Random::Game().Range(kRival.nextBonusMin, kRival.nextBonusMax));
    }
    game->AddScore2(sec * level);
    game->SetLevel2(levelCounter, level);
}

void Obstacle::GameOver() { rig_.Remove(); }

}  // namespace hf
