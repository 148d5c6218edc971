#include "platform/core/Scheduler.h"

#include "platform/core/Behaviour.h"

#include <algorithm>

namespace hf {

void Scheduler::Invoke(Behaviour& owner, const OperationTable::Entry& operation, double due, double repeat) {
    heap_.push_back({due, nextSequence_++, repeat, owner.Id(), &operation, pass_});
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void Scheduler::Cancel(const Behaviour& owner) {
    for (auto& c : heap_)
        if (c.owner == owner.Id()) c.cancelled = true;
}

void Scheduler::Cancel(const Behaviour& owner, std::string_view operation) {
    for (auto& c : heap_)
        if (c.owner == owner.Id() && c.operation->name == operation) c.cancelled = true;
}

bool Scheduler::IsPending(const Behaviour& owner) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Call& c) { return !c.cancelled && c.owner == owner.Id(); });
}

bool Scheduler::IsPending(const Behaviour& owner, std::string_view operation) const {
    return std::any_of(heap_.begin(), heap_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner.Id() && c.operation->name == operation; });
}

void Scheduler::RunDueCalls(double now) {
    // Calls scheduled during this pass (say an Invoke with delay 0 from inside a call) wait for the
    // next frame; repetitions of calls made in this pass may catch up at once.
    const std::uint64_t thisPass = ++pass_;
    std::vector<Call> deferred;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Call call = std::move(heap_.back());
        heap_.pop_back();
        if (call.cancelled) continue;
        if (call.pass == thisPass) {
            deferred.push_back(std::move(call));
            continue;
        }
        auto* owner = static_cast<Behaviour*>(Object::Find(call.owner));
        if (!owner || owner->isDestroyed()) continue;
        if (call.repeat >= 0) {
            // Rescheduled before the call, so that CancelInvoke inside it cancels the repetition.
            Call next = call;
            next.due += call.repeat > 0 ? call.repeat : 1e-4;
            next.sequence = nextSequence_++;
            heap_.push_back(std::move(next));
            std::push_heap(heap_.begin(), heap_.end(), Later);
        }
        call.operation->invoke(*owner, {});
    }
    ++pass_;
    for (auto& c : deferred) {
        heap_.push_back(std::move(c));
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }
}

}  // namespace hf
