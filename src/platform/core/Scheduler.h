#pragma once
// Delayed and repeated calls of behaviours' own operations, on game time. Due calls run in order of
// their due time, then of scheduling; a call scheduled while due calls run waits for the next frame.
#include "platform/core/Object.h"
#include "platform/core/Operations.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace hf {

class Behaviour;

class Scheduler {
public:
    // `operation` is an entry of the owner's table, found once here rather than by name each call.
    void Invoke(Behaviour& owner, const OperationTable::Entry& operation, double due, double repeat);
    void Cancel(const Behaviour& owner);
    void Cancel(const Behaviour& owner, std::string_view operation);
    bool IsPending(const Behaviour& owner) const;
    bool IsPending(const Behaviour& owner, std::string_view operation) const;
    // Most frames nothing is due: that is answered inline, without a call.
    void RunDue(double now) {
        if (!heap_.empty() && heap_.front().due <= now) RunDueCalls(now);
    }
    std::size_t PendingCount() const { return heap_.size(); }
    void Clear() { heap_.clear(); }

private:
    struct Call {
        double due;
        std::uint64_t sequence;
        double repeat;  // < 0: once
        ObjectId owner;
        const OperationTable::Entry* operation;
        std::uint64_t pass;  // the RunDue pass during which it was scheduled
        bool cancelled = false;
    };
    void RunDueCalls(double now);
    static bool Later(const Call& a, const Call& b) { return a.due != b.due ? a.due > b.due : a.sequence > b.sequence; }
    std::vector<Call> heap_;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t pass_ = 0;  // odd while RunDue runs
};

}  // namespace hf
