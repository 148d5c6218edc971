/*
 * Turns a behaviour's enabled flag and its by-name calls into work for the current engine.
 * Operation names are looked up in the table from Operations() at the time of the call, so an
 * unknown one is logged there and nothing is queued. Delayed calls then go to the scheduler and
 * routines to the routine runner, each tied to this behaviour.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace hf {

bool Behaviour::WantsLive() const { return enabled_ && Component::WantsLive(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment there is no owner to refresh; AttachComponent settles liveness later,
    // using the flag stored here.
    if (gameObject()) Engine::Current().RefreshLiveness(*gameObject());
}

const OperationTable& Behaviour::Operations() const {
    static const OperationTable none;
    return none;
}

bool Behaviour::CallOperation(std::string_view name, const OperationArg& arg) {
    const auto* op = Operations().Find(name);
    if (!op) {
        Log::Error("{} on \"{}\" has no operation \"{}\"", typeid(*this).name(), gameObject() ? gameObject()->Name() : std::string("?"),
                   name);
        return false;
    }
    // Runs at once, even when the behaviour is disabled or its object inactive.
    op->invoke(*this, arg);
    return true;
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
    const auto* op = Operations().Find(operation);
    if (!op) {
        Log::Error("Invoke: no operation \"{}\" to call", operation);
        return;
    }
    // The scheduler takes a due time, not a delay: 1.5 s asked for at 10 s is due at 11.5 s.
    Engine::Current().scheduler().Invoke(*this, *op, Time::timePrecise() + delaySeconds, -1);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
    const auto* op = Operations().Find(operation);
    if (!op) {
        Log::Error("InvokeRepeating: no operation \"{}\" to call", operation);
        return;
    }
    if (repeatSeconds <= 0) {
        Log::Error("InvokeRepeating(\"{}\"): the repeat time must be above 0", operation);
        return;
    }
    Engine::Current().scheduler().Invoke(*this, *op, Time::timePrecise() + delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() { Engine::Current().scheduler().Cancel(*this); }
void Behaviour::CancelInvoke(std::string_view operation) { Engine::Current().scheduler().Cancel(*this, operation); }
bool Behaviour::IsInvoking() const { return Engine::Current().scheduler().IsPending(*this); }
bool Behaviour::IsInvoking(std::string_view operation) const { return Engine::Current().scheduler().IsPending(*this, operation); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
    // Only the object must be active: a disabled behaviour may still start routines, just as
    // disabling one leaves its running routines alone in Engine::SetLive.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("StartCoroutine on an inactive object \"{}\" is ignored", gameObject() ? gameObject()->Name() : "?");
        return 0;
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) { Engine::Current().routines().Stop(id); }
void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

}  // namespace hf
