// The swipe that throws: each frame the first touch is measured against the screen into a power and a
// direction, both bent by curves whose shape changes ball by ball; a release starts the throw routine,
// which plays the shooter's motion and launches the ball half a second later.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"
#include "match/MatchRules.h"

#include "ball/BallScript.h"
#include "ball/CamFollow.h"
#include "ball/Effects.h"
#include "match/AnimPlay.h"
#include "match/KeyboardShot.h"
#include "match/MatchScene.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "services/SoundManager.h"
#include "state/Security.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

#include <cmath>

namespace hf {
namespace {
// Where the ball leaves the hand, in the shooter's spot's space.
constexpr Vec3 kHandInContainer{0, 0.78f, -0.26f};

// The aim point moved by a throw's power (further) and direction (sideways, past a dead zone).
Vec3 AimPointFor(Vec3 rest, float size, float direction) {
    return {std::abs(direction) < 0.2f ? rest.x : rest.x + direction / 1.5f, rest.y, rest.z + size - 1};
}

constexpr float kSwipeScale = 1.5f;
constexpr float kMovingPixels = 3;
constexpr float kStillSeconds = 0.02f;
constexpr float kPullBack = 0.3f;
constexpr float kLeastPower = 0.3f;
constexpr float kMeterFloor = 0.03f;
constexpr float kPi = 3.14159265358979f;

// The shared form of the power and direction curves: a line of slope pi^2/5 with a sine ripple
// whose size and sign follow the shape parameter.
float Curve(float s, float shape) { return (std::sin(2 * kPi * s) + shape * s * kPi * kPi) / (5 * shape); }

bool ClockMode() {
    return Setting::currentMode == GameModes::Tournament || Setting::currentMode == GameModes::TimeAttack ||
           Setting::currentMode == GameModes::AllStars;
}
}  // namespace

void GameScript::Update() {
    if (!Setting::gameEnded && !Setting::gamePaused && !tourEnded && !gameIntro) {
        HandleTouch();
        if (!Setting::multiMode && !tutorialMode && shootTimer > 0 && Time::time() > shootTimer + shootTime) ResetBall();
    }
    if (gameIntro && Setting::currentMode != GameModes::Tournament && (Time::time() > introTimer || Input::GetMouseButtonUp(0)) &&
        introTimer > 0) {
        gameIntro = false;
        Intro(false, false, false);
    }
    if (screenSize.x != static_cast<float>(Screen::width())) ScreenChanged();
    ShowKeyboardCharge();
}

void GameScript::ShowKeyboardCharge() {
    // While a key is held the meter shows what the throw would be if it were let go now: the power
    // of the swipe the release will make, read through the same curve as a finger's.
    const KeyboardShot* keys = KeyboardShot::Current();
    if (!keys || !keys->charging() || isFlicked || Setting::currentDifficulty != 0 || !userMeterSlider) return;
    if (Setting::gameEnded || Setting::gamePaused || gameIntro) return;
    const float dy = keys->power() * KeyboardShot::kFullSwipeHeight * kSwipeScale;
    userMeterSlider->SetValue(std::max(Curve(dy, difficultySpeed) * 0.5f, kMeterFloor));
}

void GameScript::HandleTouch() {
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    // A drag that runs off the window (a mouse leaving it while held) is measured at the window's
    // edge, as a finger stops at the edge of a touch screen: past it a swipe would grow into a
    // throw of several times the power any swipe on the screen can make.
    const Vec2 p = glm::clamp(touch.position, Vec2{0, 0}, glm::max(screenSize, Vec2{0, 0}));
    const float W = screenSize.x, H = screenSize.y;
    const bool trailOn = isTrailEnabled_ && _trailController;
    bool release = false;

    switch (touch.phase) {
        case TouchPhase::Began: {
            mousePos = p;
            // Once the clock has run out no new throw may start; a throw on its way still finishes.
            const bool clockOut = ClockMode() && Security::getTimer() <= 0;
            newFlick = !clockOut;
            if (!isFlicked && newFlick) ballReady = true;
            if (ballReady && trailOn) {
                _trailController->BeginDrawTrail();
                if (tutorialMode) {
                    if (tutorialBar) tutorialBar->SetActive(false);
                    if (tutorialFinger) tutorialFinger->SetActive(false);
                }
            }
            mousePosTmp = p;
            mouseTime = Time::time();
            speedSize = maxSpeedSize = directionSize = 0;
            if (tutorialMode) TutorialTouchBegan();
            return;
        }
        case TouchPhase::Moved:
            if (ballReady) {
                const float dy = (p.y / H - mousePos.y / H) * kSwipeScale;
                speedSize = Curve(dy, difficultySpeed);
                if (speedSize > maxSpeedSize) maxSpeedSize = speedSize;
                float dx = (p.x / W - mousePos.x / W) * kSwipeScale;
                if (landscapeOrientation_ && W > H) dx *= W / H;
                directionSize = Curve(dx, difficultyDirection);
                if (glm::distance(p, mousePosTmp) > kMovingPixels) mouseTime = Time::time();
                release = speedSize < maxSpeedSize - kPullBack || (speedSize > kLeastPower && Time::time() - mouseTime > kStillSeconds);
                if (Setting::currentDifficulty == 0 && userMeterSlider)
                    userMeterSlider->SetValue(speedSize > kMeterFloor ? speedSize * 0.5f : kMeterFloor);
                mousePosTmp = p;
                if (!release) return;
            } else {
                if (newFlick && !isFlicked && !tutorialMode) {
                    if (trailOn) _trailController->BeginDrawTrail();
                    ballReady = true;
                }
                mousePosTmp = p;
                return;
            }
            break;
        case TouchPhase::Ended: break;
        case TouchPhase::Canceled: CancelSwipe(); return;
        default: return;  // held still: nothing this frame
    }
    ReleaseSwipe();
}

// A touch taken away before it lifted (the window lost the focus mid-drag) throws nothing: the
// trail fades where it was instead of following a touch that is gone, and the ball waits in the
// hands for a new swipe.
void GameScript::CancelSwipe() {
    if (ballReady && isTrailEnabled_ && _trailController) _trailController->EndDrawTrail(true);
    if (ballReady && Setting::currentDifficulty == 0 && userMeterSlider) userMeterSlider->SetValue(kMeterFloor);
    speedSize = 0;
    directionSize = 0;
    newFlick = false;
    ballReady = false;
}

void GameScript::ReleaseSwipe() {
    if (ballReady) {
        if (isTrailEnabled_ && _trailController) _trailController->EndDrawTrail(true);
        if (Setting::currentDifficulty == 0 && userMeterSlider) userMeterSlider->SetValue(std::max(speedSize * 0.5f, kMeterFloor));
        if (speedSize > kLeastPower) {
            StartCoroutine(ShootAnim(speedSize, directionSize, 0));
            if (tutorialMode) {
                AnimPlay::Stop();
                if (tutorialObj) tutorialObj->SetActive(false);
                if (Time::timeScale() == 0) Time::SetTimeScale(1);
            }
        }
    }
    speedSize = 0;
    directionSize = 0;
    newFlick = false;
    ballReady = false;
}

Routine GameScript::ShootAnim(float size, float direction, float /*blockSecond*/) {
    isFlicked = true;
    shootTimer = Time::time();
    // The shooter's motion. All-Stars and the Tournament play it as their racks go (not on the last
    // All-Stars ball); the other modes play it too, since there the ball would otherwise jump from
    // the chest to the release point above the head.
    const bool racked = Setting::currentMode == GameModes::AllStars || Setting::currentMode == GameModes::Tournament;
    if ((Setting::currentMode == GameModes::AllStars && statTotalShoot <= 23) ||
        (Setting::currentMode == GameModes::Tournament && !Setting::gameEnded) || !racked) {
        if (auto* a = player->GetComponent<Animation>()) {
            a->CrossFade("ball_allstars", 0.3f);
            a->CrossFadeQueued("ball_idle", 0.3f);
        }
    }
    if (CamFollow* cam = MainCamFollow()) cam->FollowPlayer();
    co_await WaitForSeconds{kMatchRules.launchAfter};
    Shoot(size, direction);
}

float GameScript::FlightSeconds() const { return 0.8f + 0.4f * (ballDistance - 2) / 6; }

Launch GameScript::PlannedLaunch(float size, float direction) const {
    const Transform& aim = ballTarget->transform();
    const Vec3 local = AimPointFor(aim.localPosition(), size, direction);
    const Vec3 to = aim.parent() ? aim.parent()->TransformPoint(local) : local;
    const Vec3 from = mainContainer->transform().TransformPoint(kHandInContainer);
    return LaunchTowards(from, to, FlightSeconds(), Physics::gravity().y);
}

void GameScript::Shoot(float size, float direction) {
    GameObject* b = ball.Get();
    if (!b) return;
    auto* script = b->GetComponent<BallScript>();
    if (script) script->ballRotate();
    ++statTotalShoot;
    if (script) script->throwNumber = statTotalShoot;
    throws_.push_back({statTotalShoot, size, direction});
    oldPos = Vec3(0);
    oldDistance = 0;

    Transform& aim = ballTarget->transform();
    aim.SetLocalPosition(AimPointFor(aim.localPosition(), size, direction));

    b->transform().SetParent(&mainContainer->transform(), false);
    b->transform().SetLocalPosition(kHandInContainer);
    const Vec3 P = b->transform().position();
    b->transform().SetParent(nullptr, true);
    const Vec3 Q = aim.position();
    const float g = Physics::gravity().y;

    auto* body = b->GetComponent<Rigidbody>();
    if (body) {
        body->SetKinematic(false);
        // The hand's motion is not part of the throw: the launch below is the whole velocity.
        body->SetVelocity(Vec3(0));
        body->AddForce(LaunchTowards(P, Q, FlightSeconds(), g).velocity, ForceMode::VelocityChange);
        body->SetAngularVelocity({-50, 0, -20});
        body->SetConstraints(kConstraintsNone);
    }
    ++ballsInFlight_;
    if (soundManager) soundManager->PlayOneShot(shotSound, 0.5f);
    if (Setting::currentMode == GameModes::AllStars || Setting::currentMode == GameModes::Tournament) {
        if (!Setting::multiMode) {
            CancelInvoke("ResetBall");
            Invoke("ResetBall", kMatchRules.rackedNextBallAfter);
        }
    } else if (CamFollow* cam = MainCamFollow()) {
        cam->FollowBall(true, false);
    }
}

}  // namespace hf
