#pragma once
// The UI's scale tween: from one scale to another over a duration along an easing curve, played
// forward or back (a window pops open with a bounce and shrinks away). On real time when
// `ignoreTimeScale`, so a pause panel can animate while the game stands still.
#include "platform/anim/Easing.h"
#include "platform/core/Behaviour.h"

#include <functional>

namespace hf {

class ScaleTween : public BehaviourOf<ScaleTween> {
public:
    Vec3 from{0};
    Vec3 to{1};
    float duration = 0.5f;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;

    void PlayForward();
    void PlayReverse();
    void ResetToBeginning();  // back to `from`, stopped
    bool isPlaying() const { return direction_ != 0; }
    float progress() const { return progress_; }

    void Update() override;

private:
    void ApplyScale();
    float progress_ = 0;  // 0 at `from`, 1 at `to`
    int direction_ = 0;
};

}  // namespace hf
