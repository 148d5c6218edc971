/*
 * Moves a progress value between 0 and 1 and writes the matching scale to the transform. Playing
 * starts from the present progress, so a reversal midway turns round there; ResetToBeginning
 * returns to 0. Update stops at either end.
 */
#include "platform/ui/ScaleTween.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace hf {

void ScaleTween::PlayForward() {
    direction_ = 1;
    ApplyScale();
}

void ScaleTween::PlayReverse() {
    direction_ = -1;
    ApplyScale();
}

void ScaleTween::ResetToBeginning() {
    direction_ = 0;
    progress_ = 0;
    ApplyScale();
}

void ScaleTween::ApplyScale() {
    const float u = Evaluate(ease, progress_);
    transform().SetLocalScale(from + (to - from) * u);
}

void ScaleTween::Update() {
    if (direction_ == 0) return;
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A duration of 0 or less completes in a single update.
    progress_ += static_cast<float>(direction_) * (duration > 0 ? dt / duration : 1.0f);
    const bool done = progress_ >= 1 || progress_ <= 0;
    progress_ = progress_ < 0 ? 0 : progress_ > 1 ? 1 : progress_;
    ApplyScale();
    if (done) {
        // Cleared before the callback, so that a handler can start the tween again.
        direction_ = 0;
        if (onFinished) onFinished();
    }
}

}  // namespace hf
