#pragma once
// A component with per-frame hooks, delayed calls of its own operations by name, and timed routines.
// Within a frame the engine calls, in order: Start (once, before the first frame it takes part in),
// FixedUpdate and the physics events on each fixed step, Update, the delayed calls and routines that
// are due, LateUpdate. Hooks of objects that are inactive, or of behaviours that are disabled, are not
// called.
#include "platform/core/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Operations.h"
#include "platform/core/Routine.h"

#include <string_view>

namespace hf {

class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = true; }
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) { behaviour_ = true; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return isLive(); }

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // The operations that Invoke, buttons and messages may call on this behaviour by name.
    virtual const OperationTable& Operations() const;
    // Calls an operation by name now; false (and an error logged) when it has none by that name.
    bool CallOperation(std::string_view name, const OperationArg& arg = {});

    // Delayed calls on game time.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view operation) const;

    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    bool started() const { return started_; }

protected:
    bool WantsLive() const override;

private:
    friend class Engine;
    bool enabled_ = true;
    bool started_ = false;
};

template <class Derived> using BehaviourOf = ComponentOf<Derived, Behaviour>;

}  // namespace hf
