/*
 * Turns the BtnContinue operation into GameButton's BtnPause. GetButtonScript has to find that
 * button script first; while the reference is empty, BtnContinue does nothing.
 */
#include "match/TutorialFinishedCall.h"

#include "match/GameButton.h"
#include "platform/core/GameObject.h"

namespace hf {

const OperationTable& TutorialFinishedCall::Operations() const {
    // Built once, on the first call, and shared by all instances.
    static const OperationTable table = OperationTable().Add("BtnContinue", &TutorialFinishedCall::BtnContinue);
    return table;
}

void TutorialFinishedCall::VisitRefs(RefVisitor& v) { v(_buttonScript); }

void TutorialFinishedCall::GetButtonScript() {
    GameObject* buttons = GameObject::Find("ButtonScript");
    _buttonScript = buttons ? buttons->GetComponent<GameButton>() : nullptr;
}

void TutorialFinishedCall::BtnContinue() {
    if (GameButton* buttons = _buttonScript.Get()) buttons->BtnPause();
}

}  // namespace hf
