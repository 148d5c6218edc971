// The controller's wiring: the operations the scheduler and the buttons call by name, the references
// an Instantiate must remap, and small helpers over the scene.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"

#include "ball/CamFollow.h"
#include "match/MatchScene.h"
#include "platform/render/Camera.h"

namespace hf {

// The table is built once, on first use. Its strings are the names that timed calls use:
// FireAndBonus.cpp invokes and cancels "ShowBonus" and "LostBonus" this way. A method that is to
// be called by name needs an entry here, and the text has to match the caller's exactly, because
// the compiler does not check one against the other.
const OperationTable& GameScript::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("ShowBonus", &GameScript::ShowBonus)
                                            .Add("LostBonus", &GameScript::LostBonus)
                                            .Add("LevelTimer", &GameScript::LevelTimer)
                                            .Add("Timer", &GameScript::Timer)
                                            .Add("SetScore", &GameScript::SetScore)
                                            .Add("ResetBall", &GameScript::ResetBall)
                                            .Add("CupControl", &GameScript::CupControl)
                                            .Add("NextControl", &GameScript::NextControl)
                                            .Add("KillMessage", &GameScript::KillMessage)
                                            .Add("TutorialShow", &GameScript::TutorialShow)
                                            .Add("TutorialInvoke", &GameScript::TutorialInvoke)
                                            .Add("CheckLevel", &GameScript::CheckLevel)
                                            .Add("ShowExtra", &GameScript::ShowExtra)
                                            .Add("CloseExtra", &GameScript::CloseExtra)
                                            .Add("UseExtra", &GameScript::UseExtra)
                                            .Add("BtnNextLevel", &GameScript::BtnNextLevel)
                                            .Add("BtnReset", &GameScript::BtnReset)
                                            .Add("BtnMainMenu", &GameScript::BtnMainMenu);
    return table;
}

// Passes the controller's Ref fields to the visitor, both those the scene builder sets and those
// the controller fills in itself. A Ref left out would not be remapped in a copy, so each new one
// must be added. Textures and sounds are absent because they are held by shared_ptr and are not
// Refs to scene objects.
void GameScript::VisitRefs(RefVisitor& v) {
    v(stadiums);
    // The list holds addresses so that the visitor receives the fields themselves and can rewrite
    // them; a list of values would hand it temporary copies.
    for (auto* r : {&introMessage,
                    &mainContainer,
                    &container,
                    &tmpBall,
                    &camContainer,
                    &player,
                    &helpObject,
                    &containerTarget,
                    &ballTarget,
                    &ballStart,
                    &camTarget,
                    &camLocation,
                    &yildirimAnim,
                    &yildirimLight,
                    &cameraAnim,
                    &gamePowerObj,
                    &gameOverObj,
                    &gamePauseObj,
                    &gameMessageObj,
                    &tourMessageObj,
                    &tutorialObj,
                    &tutorialInfoObj,
                    &tutorialMessageObj,
                    &tutorialFinger,
                    &tutorialBar,
                    &pauseBtn,
                    &playerBoard,
                    &singleBoard,
                    &multiBoard,
                    &scoreAdd,
                    &guiBoard,
                    &extraObj,
                    &_trailControllerTemplate,
                    &ball,
                    &panoIcons,
                    &btnReset,
                    &tourStar1,
                    &tourStar2,
                    &tourStar3,
                    &checkPointAnim})
        v(*r);
    // Labels need a list of their own, since the elements of one braced list must share a single
    // pointer type.
    for (auto* r : {&tutorialInfo, &tutorialMessage, &singleTitle, &singleLabel, &multiTitle, &multiLabel, &scoreLabel, &pauseMessage,
                    &pauseMode, &endMode, &endScore, &endHscore, &endScoreLabel, &endStatistic, &multiMessage, &endHscoreTitle})
        v(*r);
    v(gameButton);
    v(fire);
    v(soundManager);
    v(pauseBtnIcon);
    v(levelBarIcon);
    v(levelBarForeground);
    v(levelBar);
    v(userMeterSlider);
    v(levelUp);
    v(bonusGUI);
    v(bonusGUIAnim);
    v(newBestScore);
    v(levelBarFire);
    v(_trailController);
    // OtherShooter reads these two, so both must follow the copy for its versus rules to reach the
    // right shooter.
    v(opponent);
    v(obstacle);
}

// The camera is looked up on each call and not cached, so a change of main camera is picked up.
// Null when there is none.
GameObject* GameScript::MainCamera() const {
    Camera* c = Camera::main();
    return c ? c->gameObject() : nullptr;
}

// Null either when there is no main camera or when it carries no CamFollow, so callers have to
// check.
CamFollow* GameScript::MainCamFollow() const {
    GameObject* c = MainCamera();
    return c ? c->GetComponent<CamFollow>() : nullptr;
}

// Does nothing when the object or its Animation is missing. That is why the bonus code can pass
// the result of BonusIcon without checking it. Leaving the clip name out calls Play without a
// name.
void GameScript::PlayClip(const Ref<GameObject>& object, const std::string& clip) {
    GameObject* o = object.Get();
    if (!o) return;
    if (auto* a = o->GetComponent<Animation>()) {
        if (clip.empty())
            a->Play();
        else
            a->Play(clip);
    }
}

// The switch has no default, which lets a compiler warn when a new outcome is added without a
// name. The last return covers a value outside the enum. The strings are literals, so the caller
// must not free them.
const char* OutcomeName(ThrowOutcome outcome) {
    switch (outcome) {
        case ThrowOutcome::Pending: return "pending";
        case ThrowOutcome::Clean: return "clean";
        case ThrowOutcome::Bank: return "bank";
        case ThrowOutcome::Basket: return "basket";
        case ThrowOutcome::Miss: return "miss";
    }
    return "pending";
}

// Matches by throw number and not by position, because several balls can be in flight and an
// earlier throw may report after a later one has been recorded. The search runs from the newest
// record, as the throw reporting is usually near the end. With throws 1, 2 and 3 stored, a miss
// for number 2 passes over 3, marks 2 and stops. An unknown number changes nothing, and a second
// report for the same throw overwrites the first.
void GameScript::RecordOutcome(int throwNumber, ThrowOutcome outcome) {
    for (auto it = throws_.rbegin(); it != throws_.rend(); ++it)
        if (it->number == throwNumber) {
            it->outcome = outcome;
            return;
        }
}

}  // namespace hf
