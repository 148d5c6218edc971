#pragma once
// Value tweens: steps that move an object's position, Euler angles or scale to a value over a
// duration with an easing curve, one after another. Each step starts from where the object is when
// the step begins. Runs on game time unless `useRealTime`.
#include "platform/anim/Easing.h"
#include "platform/core/Behaviour.h"

#include <deque>
#include <functional>

namespace hf {

class TweenSequence : public BehaviourOf<TweenSequence> {
public:
    enum class Channel { Position, LocalPosition, LocalEulerAngles, LocalScale };

    // The sequence on this object, added when it has none.
    static TweenSequence& On(GameObject& object);

    TweenSequence& MoveTo(Vec3 worldPosition, float seconds, Ease ease = Ease::Linear);
    TweenSequence& MoveLocalTo(Vec3 localPosition, float seconds, Ease ease = Ease::Linear);
    TweenSequence& RotateTo(Vec3 localEulerDegrees, float seconds, Ease ease = Ease::Linear);
    TweenSequence& ScaleTo(Vec3 localScale, float seconds, Ease ease = Ease::Linear);
    TweenSequence& Wait(float seconds);
    TweenSequence& Then(std::function<void()> callback);
    void Kill();  // drops every step, leaving the object where it is
    bool isPlaying() const { return !steps_.empty(); }

    bool useRealTime = false;
    void Update() override;

private:
public:
    struct Step {
        enum class Kind { Tween, Wait, Call } kind = Kind::Tween;
        Channel channel = Channel::Position;
        Vec3 from{0}, to{0};
        float seconds = 0;
        Ease ease = Ease::Linear;
        std::function<void()> call;
        float elapsed = 0;
        bool started = false;
    };

private:
    TweenSequence& Push(Step s);
    Vec3 Read(Channel c) const;
    void Write(Channel c, Vec3 v);

    std::deque<Step> steps_;
};

}  // namespace hf
