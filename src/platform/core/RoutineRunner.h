#pragma once
// Runs the timed routines of all behaviours. Each routine belongs to a behaviour and is resumed in
// the frame phase that its current wait names.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <vector>

namespace hf {

class Behaviour;

class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    void Clear();

    enum class Phase { Fixed, Frame, EndOfFrame };
    // Asked three times a frame and more, most often with nothing running: that is answered inline.
    void Resume(Phase phase, double gameTime, double realTime, std::int64_t frame) {
        if (!running_.empty()) ResumeDue(phase, gameTime, realTime, frame);
    }
    std::size_t RunningCount() const;

private:
    struct Running {
        RoutineId id;
        ObjectId owner;
        std::vector<Routine::Handle> stack;  // the routine and the routines it awaits, innermost last
        bool stopped = false;
    };
    void ResumeDue(Phase phase, double gameTime, double realTime, std::int64_t frame);
    // Resumes the innermost routine and carries on through finished children.
    void Step(Running& r);
    void Compact();

    std::vector<Running> running_;
    std::vector<RoutineId> dueScratch_;  // kept between resumes, so that finding due routines allocates nothing
    RoutineId nextId_ = 1;
    int depth_ = 0;          // > 0 while routines run: stopped ones are then only marked
    bool anyEnded_ = false;  // a routine was stopped or finished since the last compaction
};

}  // namespace hf
