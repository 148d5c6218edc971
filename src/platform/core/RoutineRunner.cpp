#include "platform/core/RoutineRunner.h"

#include "platform/core/Behaviour.h"

#include <algorithm>

namespace hf {
namespace {
// Whether a routine's wait ends in this phase. Asked of every running routine three times a frame:
// kept local, so that it is inlined into the loop.
bool Due(const Routine::promise_type& p, RoutineRunner::Phase phase, double gameTime, double realTime, std::int64_t frame) {
    using Phase = RoutineRunner::Phase;
    switch (p.wait) {
        case WaitKind::FixedStep: return phase == Phase::Fixed;
        case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
        case WaitKind::NextFrame: return phase == Phase::Frame && frame > p.frameSuspended;
        case WaitKind::GameTime: return phase == Phase::Frame && frame > p.frameSuspended && gameTime >= p.until;
        case WaitKind::RealTime: return phase == Phase::Frame && frame > p.frameSuspended && realTime >= p.until;
        case WaitKind::None:
        case WaitKind::Child: return false;
    }
    return false;
}

}  // namespace

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
    for (auto& r : running_)
        for (auto h : r.stack) h.destroy();
    running_.clear();
}

RoutineId RoutineRunner::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    const RoutineId id = nextId_++;
    running_.push_back({id, owner.Id(), {h}});
    // A routine runs at once up to its first wait, as callers expect. The vector may grow while it
    // runs, so it is found again by id.
    Step(running_.back());
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& r : running_)
        if (r.id == id) r.stopped = anyEnded_ = true;
    Compact();
}

void RoutineRunner::StopAll(const Behaviour& owner) {
    for (auto& r : running_)
        if (r.owner == owner.Id()) r.stopped = anyEnded_ = true;
    Compact();
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [](const Running& r) { return !r.stopped; }));
}

void RoutineRunner::Step(Running& entry) {
    const RoutineId id = entry.id;
    ++depth_;
    for (;;) {
        // Find the entry again: resuming may have started other routines and moved the vector.
        auto it = std::find_if(running_.begin(), running_.end(), [id](const Running& r) { return r.id == id; });
        if (it == running_.end() || it->stopped || it->stack.empty()) break;
        Routine::Handle h = it->stack.back();
        h.resume();
        it = std::find_if(running_.begin(), running_.end(), [id](const Running& r) { return r.id == id; });
        if (it->stopped) break;
        if (h.done()) {
            h.destroy();
            it->stack.pop_back();
            if (it->stack.empty()) {
                anyEnded_ = true;
                break;
            }
            continue;  // the parent goes on at once
        }
        auto& p = h.promise();
        if (p.wait == WaitKind::Child) {
            it->stack.push_back(std::exchange(p.child, {}));
            continue;  // the child runs at once up to its first wait
        }
        break;
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineRunner::ResumeDue(Phase phase, double gameTime, double realTime, std::int64_t frame) {
    // Routines started while resuming are appended and wait for their own phase.
    const std::size_t count = running_.size();
    std::vector<RoutineId> due;
    due.swap(dueScratch_);
    for (std::size_t i = 0; i < count; ++i) {
        auto& r = running_[i];
        if (r.stopped || r.stack.empty()) continue;
        auto* owner = static_cast<Behaviour*>(Object::Find(r.owner));
        if (!owner || owner->isDestroyed()) {
            r.stopped = anyEnded_ = true;
            continue;
        }
        const auto& promise = r.stack.back().promise();
        if (Due(promise, phase, gameTime, realTime, frame)) due.push_back(r.id);
    }
    for (RoutineId id : due) {
        auto it = std::find_if(running_.begin(), running_.end(), [id](const Running& r) { return r.id == id; });
        if (it != running_.end() && !it->stopped) Step(*it);
    }
    due.clear();
    dueScratch_.swap(due);
    Compact();
}

void RoutineRunner::Compact() {
    if (depth_ > 0 || !anyEnded_) return;  // a running routine's frame must not be destroyed under it
    anyEnded_ = false;
    auto done = [](const Running& r) { return r.stopped || r.stack.empty(); };
    for (auto& r : running_)
        if (done(r))
            for (auto h : r.stack) h.destroy();
    running_.erase(std::remove_if(running_.begin(), running_.end(), done), running_.end());
}

}  // namespace hf
