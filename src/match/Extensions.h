#pragma once
// The game's wall clock for time stamps: the current UTC time in whole milliseconds since
// 1970-01-01. Tests put a clock of their own in its place to check what is stored.
#include <chrono>
#include <cstdint>
#include <functional>

namespace hf {

class Extensions {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Milliseconds since the Unix epoch, truncated toward zero.
    static std::int64_t UnixTimeNow();
    // An empty clock puts the system's back.
    static void SetClock(Clock clock);

private:
    static inline Clock clock_;
};

}  // namespace hf
