#pragma once
// The tutorial's finished screen: its continue control leaves the tutorial the way the close button
// does, through the in-game buttons on "ButtonScript". A scene without them makes it do nothing.
#include "platform/core/Behaviour.h"

namespace hf {

class GameButton;

class TutorialFinishedCall : public BehaviourOf<TutorialFinishedCall> {
public:
    void Awake() override { GetButtonScript(); }
    void GetButtonScript();
    void BtnContinue();

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    Ref<GameButton> _buttonScript;
};

}  // namespace hf
