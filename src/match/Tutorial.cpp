// The training match: two steps, the straight shot and the bank shot that collects the bonus lit
// on the board. Each step throws its own demonstration, then shows the finger and power-bar hints
// with a line of instruction and hands the player a ball; the shot is judged in Scoring.cpp, and a
// tap goes on. The steps' start times stay for the whole match, so that a repeated step's duration
// counts every attempt.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "match/GameScript.h"

#include "match/AnimPlay.h"
#include "match/MatchScene.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

#include <string>

namespace hf {
namespace {

// The tutorial's timings and demonstration shots, in game seconds and the throw's own units.
struct TutorialTuning {
    float showDelay = 0.5f;    // from a step's start to its demonstration throw
    float invokeDelay = 2.0f;  // from the demonstration throw to the player's turn
    float straightPower = 1.0f, straightDirection = 0.0f;
    float bankPower = 1.5f, bankDirection = 0.8f;  // off the board from the 110-degree spot
};
constexpr TutorialTuning kTutorial;

// The lines shown, as keys of the text catalogues (the English text is the key).
constexpr const char* kStraightInfo = "Swipe up to shoot";
constexpr const char* kBankInfo = "Bank shot gives you bonus";
constexpr const char* kStraightFailure = "[FF0000]UNSUCCESSFUL![-]\nCheck the power bar at the left.\nTap to continue";
constexpr const char* kBankFailure = "[FF0000]UNSUCCESSFUL![-]\nBall should hit backboard first to make bank shot";
constexpr const char* kSuccess = "[00D0FF]CONGRATS![-]\nTap to continue";

constexpr int kLastStep = 2;

void SetActive(const Ref<GameObject>& o, bool active) {
    if (GameObject* g = o.Get()) g->SetActive(active);
}

void ShowLine(const Ref<Label>& label, const char* key) {
    if (Label* l = label.Get()) l->SetKey(key);
}

Ref<Animation> PlayerOf(const Ref<GameObject>& o) {
    GameObject* g = o.Get();
    return g ? g->GetComponent<Animation>() : nullptr;
}

}  // namespace

void GameScript::Tutorial(int no, int state) {
    if (no <= 0) {
        SetActive(tutorialObj, false);
    } else {
        SetActive(tutorialObj, true);
        switch (state) {
            case 0:  // the demonstration
                for (const Ref<GameObject>* o : {&tutorialMessageObj, &gamePowerObj, &tutorialInfoObj, &tutorialFinger, &tutorialBar})
                    SetActive(*o, false);
                _tutorialStepToStepStartTime.try_emplace(no, Time::time());
                if (no == 2) ShowBonus();
                if (no == 1 || no == 2) Invoke("TutorialShow", kTutorial.showDelay);
                break;
            case 1:  // the player's turn
                SetActive(tutorialMessageObj, false);
                for (const Ref<GameObject>* o : {&gamePowerObj, &tutorialFinger, &tutorialBar}) SetActive(*o, true);
                StartCoroutine(AnimPlay::Play(PlayerOf(tutorialFinger), "tutorial" + std::to_string(no), WrapMode::Loop));
                StartCoroutine(AnimPlay::Play(PlayerOf(tutorialBar), "tutorial_bar" + std::to_string(no), WrapMode::Loop));
                SetActive(tutorialInfoObj, true);
                ShowLine(tutorialInfo, no == 1 ? kStraightInfo : kBankInfo);
                if (no == 2) ShowBonus();
                ResetBall();
                break;
            case 2:  // failure
            case 3:  // success
                for (const Ref<GameObject>* o : {&tutorialFinger, &tutorialBar, &tutorialInfoObj}) SetActive(*o, false);
                SetActive(tutorialMessageObj, true);
                if (state == 2) {
                    ShowLine(tutorialMessage, no == 1 ? kStraightFailure : kBankFailure);
                    break;
                }
                ShowLine(tutorialMessage, kSuccess);
                UserPrefs::SetInt(PrefKey::TutorialLastCompletedStep, no);
                {
                    const auto start = _tutorialStepToStepStartTime.find(no);
                    const float began = start != _tutorialStepToStepStartTime.end() ? start->second : Time::time();
                    UserPrefs::SetInt(PrefKey::TutorialStepDuration(no), static_cast<int>(Time::time() - began));
                }
                break;
            default: break;
        }
    }
    tutorialState = state;
    tutorialNo = no;
}

bool GameScript::TutorialDue() { return UserPrefs::GetInt(PrefKey::Tutorial, 0) == 0; }

void GameScript::TutorialShow() {
    if (tutorialNo == 1)
        StartCoroutine(ShootAnim(kTutorial.straightPower, kTutorial.straightDirection, 0));
    else if (tutorialNo == 2)
        StartCoroutine(ShootAnim(kTutorial.bankPower, kTutorial.bankDirection, 0));
    else
        return;
    Invoke("TutorialInvoke", kTutorial.invokeDelay);
}

void GameScript::TutorialInvoke() { Tutorial(tutorialNo, 1); }

// A touch began in the tutorial: during a demonstration it throws nothing; on a message it goes on.
void GameScript::TutorialTouchBegan() {
    switch (tutorialState) {
        case 0: ballReady = false; break;
        case 2:
            Tutorial(tutorialNo, 1);
            ResetBall();
            break;
        case 3:
            if (tutorialNo < kLastStep) {
                Tutorial(tutorialNo + 1, 0);
                ResetBall();
            } else {
                SetActive(tutorialObj, false);
                SetActive(gamePowerObj, false);
                if (!GameObject::Find("EarnCup")) NextControl();
            }
            break;
        default: break;
    }
}

}  // namespace hf
