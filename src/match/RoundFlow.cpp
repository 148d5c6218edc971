// The skeleton of a match: the intro and end scenes, the reset that begins a game, the in-game
// display, and the timed calls that drive a running game.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "match/GameScript.h"
#include "match/Extensions.h"
#include "match/MatchRules.h"

#include "ball/CamFollow.h"
#include "ball/Effects.h"
#include "match/MatchScene.h"
#include "services/SoundManager.h"
#include "state/Security.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

namespace hf {

// Carries a match from its opening scene into play and builds its end scene. Intro with a true
// state poses the player, a ball and the camera; with a false state it puts them back and normally
// calls ResetGame, which clears the counters, chooses the clock or the balls for the mode, and
// finishes by scheduling the timed calls through SetInvokes. ShowGui is the common switch for the
// in-game display, so code that needs a different set of boards or buttons adjusts them after
// calling it.
void GameScript::Intro(bool state, bool end, bool win) {
    // Created on the first pass and kept, so later intros and end scenes reuse the same trail
    // controller.
    if (isTrailEnabled_ && !_trailController && _trailControllerTemplate) {
        GameObject* trail = Instantiate(*_trailControllerTemplate);
        _trailController = trail->GetComponent<TrailController>();
    }
    GameObject* camera = MainCamera();
    if (!state) {
        player->transform().SetParent(&container->transform(), false);
        player->transform().SetLocalPosition({0, -1.9f, -0.7f});
        player->transform().SetLocalRotation(QuatIdentity());
        PlayClip(player, "ball_idle");
        if (camera) {
            // The intro clip is stopped before the camera goes back under cameraAnim; left
            // running, it would keep moving the camera during play.
            if (auto* a = camera->GetComponent<Animation>()) a->Stop();
            camera->transform().SetParent(&cameraAnim->transform(), true);
        }
        introMessage->SetActive(false);
        // The reset is skipped for a tournament whose level is not 1 and that is not being
        // continued. For example, tour level 2 with tourContinue false skips it, while level 1, or
        // level 2 with tourContinue true, resets.
        if (!(Setting::currentMode == GameModes::Tournament && Security::getTourLevel() != 1 && !tourContinue)) ResetGame();
        if (tutorialMode) {
            // ShowGui(false) hides the power display and the pause button too, so both are
            // switched on again after it.
            ShowGui(false);
            gamePowerObj->SetActive(true);
            ShowCloseButton();
            Tutorial(1, 0);
            UserPrefs::SetString(PrefKey::TutorialStartTimeStamp, std::to_string(Extensions::UnixTimeNow()));
        } else if (soundManager) {
            soundManager->StopSound();
            soundManager->PlayMusic(0.4f);
        }
        // Play that begins while the player is away (the intro ran out behind another window)
        // begins paused, as it would have paused had the window lost the focus a moment later.
        if (!Setting::multiMode && !Input::hasFocus()) Pause(true);
        return;
    }

    // An absolute moment, six seconds from now, not a duration.
    introTimer = Time::time() + 6;
    if (auto* label = FindLabel(introMessage, "Label")) label->SetKey("Tap the screen to continue");
    player->transform().SetParent(nullptr, true);
    if (end) {
        player->transform().SetPosition(SceneFrame({0.4f, 0, 1.85f}));
        player->transform().SetEulerAngles({0, SceneHeading(210), 0});
        if (auto* a = player->GetComponent<Animation>()) {
            if (win) {
                a->Play("pose_win");
                a->CrossFadeQueued("pose_idle", 1);
            } else {
                a->Play("pose_idle");
            }
        }
    } else {
        player->transform().SetPosition(SceneFrame({0.35f, 0, 2.1f}));
        player->transform().SetEulerAngles({0, SceneHeading(185), 0});
        PlayClip(player, "pose_dribble");
    }
    // A ball already waiting under ballStart is reused, so running the scene twice does not stack
    // two balls there. ResetGame destroys whichever one is left.
    if (!ball || ball->transform().parent() != &ballStart->transform()) {
        GameObject* copy = Instantiate(*tmpBall, ballStart->transform().position(), QuatIdentity(), &ballStart->transform());
        copy->SetName("Ball");
        ball = copy;
    }
    if (camera) {
        // Taken off cameraAnim first, so the clip is not combined with the shaking that Quake
        // plays on that object.
        camera->transform().SetParent(nullptr, true);
        PlayClip(camera, end ? "game_end" : "intro");
    }
    ShowGui(false);
    if (tutorialObj) tutorialObj->SetActive(false);
    if (!end) {
        if (tutorialMode) {
            if (auto* label = FindLabel(introMessage, "Label")) label->SetKey("[00D0FF]TRAINING MODE[-]\nTap to continue");
            introMessage->transform().SetLocalPosition({0, 0, 0});
        }
        introMessage->SetActive(true);
    } else if (tutorialMode) {
        ShowCloseButton();
    }
}

// Turns the pause button into the tutorial's close button. Call it after ShowGui(false), which
// would hide the button again.
void GameScript::ShowCloseButton() {
    pauseBtn->SetActive(true);
    if (pauseBtnIcon) {
        pauseBtnIcon->texture = tutorailCloseButtonIcon;
        pauseBtnIcon->size = {55, 55};
        pauseBtnIcon->MakePixelPerfect();
    }
}

void GameScript::ResetGame() {
    Time::SetTimeScale(1);
    // A continued tournament keeps its level, score and energy; the streaks, fire and bonus below
    // start afresh in either case.
    if (!(Setting::currentMode == GameModes::Tournament && tourContinue)) {
        Security::setLevel(1);
        Security::setScore(0);
        Setting::levelCounter = 0;
    }
    Setting::fireMode = 0;
    Setting::basketCounter = 0;
    Setting::fireCounter = 0;
    Setting::currentBonus = GameBonus::None;
    Setting::gamePaused = false;
    Setting::gameEnded = false;
    // Looked up before ShowGui runs, since that method switches levelBarFire off at quality 1 or
    // lower.
    if (levelBar) {
        GameObject* bar = levelBar->gameObject();
        if (GameObject* icon = bar->FindChild("Icon")) levelBarIcon = icon->GetComponent<Image>();
        if (GameObject* fg = bar->FindChild("Foreground")) levelBarForeground = fg->GetComponent<Image>();
        if (GameObject* f = bar->FindChild("Fire")) levelBarFire = f->GetComponent<ParticleSystem>();
    }
    HideBonus();
    FireMode(0, true);
    scoreLabel->SetText(FormatScore(Security::getScore()));
    levelBar->SetValue(static_cast<float>(Setting::basketCounter) * 0.1f);
    if (tutorialObj) tutorialObj->SetActive(false);
    gamePauseObj->SetActive(false);
    gameOverObj->SetActive(false);
    ShowGui(true);
    // These lines override the boards ShowGui has just chosen; the All-Stars case below turns
    // multiBoard back on.
    playerBoard->SetActive(true);
    singleBoard->SetActive(true);
    multiBoard->SetActive(false);
    const bool hard = Setting::currentDifficulty != 0;
    difficultySpeed = difficultyDirection = hard ? 4.0f : 2.0f;
    gamePowerObj->SetActive(!hard);
    switch (Setting::currentMode) {
        case GameModes::Tournament:
            Security::setTimer(20);
            singleTitle->SetKey("TIME LEFT");
            break;
        case GameModes::TimeAttack:
            Security::setTimer(timeUnit);
            singleTitle->SetKey("TIME LEFT");
            break;
        case GameModes::AllStars:
            Security::setTimer(timeUnit);
            singleTitle->SetKey("TIME LEFT");
            multiBoard->SetActive(true);
            multiTitle->SetKey("LEFT/BASKET");
            // Must be set before SetInvokes reads it, so that All-Stars schedules no ShowBonus
            // call.
            bonusMode = false;
            break;
        // Modes without a clock are counted in balls, the same modes for which IsArcadeRules takes
        // a ball away on a miss.
        default:
            singleTitle->SetKey("BALL LEFT");
            Security::setBall(ballUnit);
            SetBall();
            break;
    }
    if (ball) Destroy(ball.Get());
    ball.Reset();
    statTotalClean = statMaxLevel = statTotalShoot = statTotalBasket = 0;
    statMaxCombo1 = statMaxCombo2 = statMaxCombo1Tmp = statMaxCombo2Tmp = 0;
    // Leftovers from the previous game would be harmful here: with gameOverPending_ still true,
    // the first throw to land with no other in flight would end the new game.
    ballsInFlight_ = 0;
    gameOverPending_ = false;
    throws_.clear();
    if (Setting::multiMode) {
        ballAngle = 180;
        ballDistance = 4;
    }
    ResetBall();
    // The tutorial runs without the bonus, level and clock calls.
    if (!tutorialMode) SetInvokes();
}

// Hiding accepts missing objects, whereas showing expects the boards, the pause button and the
// power display to exist.
void GameScript::ShowGui(bool state) {
    if (!state) {
        HidePopUps();
        for (auto* o : {playerBoard.Get(), singleBoard.Get(), multiBoard.Get(), pauseBtn.Get(), gamePowerObj.Get()})
            if (o) o->SetActive(false);
        return;
    }
    pauseBtn->SetActive(true);
    gamePowerObj->SetActive(Setting::currentDifficulty != 1);
    if (Setting::multiMode) {
        singleBoard->SetActive(false);
        playerBoard->SetActive(true);
        multiBoard->SetActive(true);
    } else {
        playerBoard->SetActive(true);
        singleBoard->SetActive(true);
        multiBoard->SetActive(Setting::currentMode == GameModes::AllStars || Setting::currentMode == GameModes::Tournament);
    }
    if (quality <= 1 && levelBarFire) levelBarFire->gameObject()->SetActive(false);
}

void GameScript::SetBall() { singleLabel->SetText(FormatCount(Security::getBall())); }

void GameScript::SetInvokes() {
    // Drops pending calls first, so a restarted match does not run two clocks side by side. A
    // score count-up still waiting on SetScore is dropped as well.
    CancelInvoke();
    if (bonusMode && !Setting::multiMode && !tutorialMode)
        Invoke("ShowBonus", Random::Game().Range(kMatchRules.firstBonusMin, kMatchRules.firstBonusMax));
    // LevelTimer fires at once and then each second, while Timer waits a full second before its
    // first call, so the clock is not touched the moment play begins.
    if (Setting::currentMode != GameModes::AllStars) InvokeRepeating("LevelTimer", 0, 1);
    if (Setting::currentMode == GameModes::Tournament || Setting::currentMode == GameModes::TimeAttack ||
        Setting::currentMode == GameModes::AllStars)
        InvokeRepeating("Timer", 1, 1);
}

}  // namespace hf
