/*
 * Each awaiter here only records in the suspended coroutine's promise what it waits for;
 * RoutineRunner reads that later and resumes it.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace hf {
namespace {
void SetWait(Routine::Handle h, WaitKind kind, double until) {
    auto& p = h.promise();
    p.wait = kind;
    p.until = until;
    // A zero-second wait begun in frame 10 therefore ends in frame 11 at the earliest.
    p.frameSuspended = Time::frameCount();
}
}  // namespace

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    SetWait(parent, WaitKind::Child, 0);
    // The runner takes this handle onto its stack and destroys it when the child ends.
    parent.promise().child = child;
}

// The deadline is fixed at suspension: 2 seconds from game time 5 gives 7.
void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept { SetWait(h, WaitKind::GameTime, Time::timePrecise() + seconds); }
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, WaitKind::RealTime, Time::realtimePrecise() + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept { SetWait(h, WaitKind::NextFrame, 0); }
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { SetWait(h, WaitKind::EndOfFrame, 0); }
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept { SetWait(h, WaitKind::FixedStep, 0); }

}  // namespace hf
