/*
 * Plays a queue of timed steps on one object's transform. The chaining calls only append to the
 * queue; nothing moves until Update, which works on the front step, charges it the frame's time
 * and removes it when it is done. A tween reads its starting value when Update first reaches it,
 * not when it is queued, so it carries on from wherever earlier steps or other code left the
 * object.
 */
#include "platform/anim/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace hf {

// Calls for the same object share one sequence, so steps pushed through a later call wait behind
// those already queued instead of running beside them.
TweenSequence& TweenSequence::On(GameObject& object) {
    if (auto* t = object.GetComponent<TweenSequence>()) return *t;
    return *object.AddComponent<TweenSequence>();
}

TweenSequence& TweenSequence::Push(Step s) {
    steps_.push_back(std::move(s));
    return *this;
}

namespace {
// The step keeps its default kind, Tween, and `from` stays at zero until Update starts the step.
template <class StepT> StepT TweenStep(TweenSequence::Channel channel, Vec3 to, float seconds, Ease ease) {
    StepT s;
    s.channel = channel;
    s.to = to;
    s.seconds = seconds;
    s.ease = ease;
    return s;
}
}  // namespace

TweenSequence& TweenSequence::MoveTo(Vec3 p, float seconds, Ease ease) {
    return Push(TweenStep<Step>(Channel::Position, p, seconds, ease));
}
TweenSequence& TweenSequence::MoveLocalTo(Vec3 p, float seconds, Ease ease) {
    return Push(TweenStep<Step>(Channel::LocalPosition, p, seconds, ease));
}
TweenSequence& TweenSequence::RotateTo(Vec3 e, float seconds, Ease ease) {
    return Push(TweenStep<Step>(Channel::LocalEulerAngles, e, seconds, ease));
}
TweenSequence& TweenSequence::ScaleTo(Vec3 s, float seconds, Ease ease) {
    return Push(TweenStep<Step>(Channel::LocalScale, s, seconds, ease));
}
TweenSequence& TweenSequence::Wait(float seconds) {
    Step s;
    s.kind = Step::Kind::Wait;
    s.seconds = seconds;
    return Push(std::move(s));
}
TweenSequence& TweenSequence::Then(std::function<void()> callback) {
    Step s;
    s.kind = Step::Kind::Call;
    s.call = std::move(callback);
    return Push(std::move(s));
}
void TweenSequence::Kill() { steps_.clear(); }

Vec3 TweenSequence::Read(Channel c) const {
    const Transform& t = transform();
    switch (c) {
        case Channel::Position: return t.position();
        case Channel::LocalPosition: return t.localPosition();
        case Channel::LocalEulerAngles: return t.localEulerAngles();
        case Channel::LocalScale: return t.localScale();
    }
    return Vec3{0};
}

void TweenSequence::Write(Channel c, Vec3 v) {
    Transform& t = transform();
    switch (c) {
        case Channel::Position: t.SetPosition(v); break;
        case Channel::LocalPosition: t.SetLocalPosition(v); break;
        case Channel::LocalEulerAngles: t.SetLocalEulerAngles(v); break;
        case Channel::LocalScale: t.SetLocalScale(v); break;
    }
}

void TweenSequence::Update() {
    float dt = useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // One frame's time may finish a step and go on into the next.
    while (!steps_.empty()) {
        Step& s = steps_.front();
        if (s.kind == Step::Kind::Call) {
            // The callback is moved out and its step removed before it runs, because it may Push
            // or Kill and so change the queue. `s` refers to nothing after the pop.
            auto call = std::move(s.call);
            steps_.pop_front();
            if (call) call();
            continue;
        }
        if (!s.started) {
            s.started = true;
            if (s.kind == Step::Kind::Tween) {
                s.from = Read(s.channel);
                // Euler angles go the short way round, as a turn to 350 from 10 should.
                if (s.channel == Channel::LocalEulerAngles)
                    for (int i = 0; i < 3; ++i) s.to[i] = s.from[i] + DeltaAngle(s.from[i], s.to[i]);
            }
        }
        // With dt 0.5 and 0.2 s left, 0.2 is used, the step ends and 0.3 goes on to the next one.
        // A step of 0 seconds uses nothing and ends at once.
        const float left = s.seconds - s.elapsed;
        const float used = dt < left ? dt : left;
        s.elapsed += used;
        dt -= used;
        const bool done = s.elapsed >= s.seconds;
        if (s.kind == Step::Kind::Tween) {
            const float u = s.seconds > 0 ? Evaluate(s.ease, s.elapsed / s.seconds) : 1;
            // The last write is the target itself, so neither rounding nor the easing curve
            // decides where the object ends up.
            Write(s.channel, done ? s.to : s.from + (s.to - s.from) * u);
        }
        if (!done) break;
        steps_.pop_front();
    }
}

}  // namespace hf
