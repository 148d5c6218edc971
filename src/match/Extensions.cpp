#include "match/Extensions.h"

namespace hf {

std::int64_t Extensions::UnixTimeNow() {
    using namespace std::chrono;
    const system_clock::time_point now = clock_ ? clock_() : system_clock::now();
    // Whole numbers all the way: the clock counts nanoseconds, and today's count is past what a
    // double holds exactly, so milliseconds worked out in floating point can come out one short.
    // duration_cast truncates toward zero.
    return duration_cast<milliseconds>(now.time_since_epoch()).count();
}

void Extensions::SetClock(Clock clock) { clock_ = std::move(clock); }

}  // namespace hf
