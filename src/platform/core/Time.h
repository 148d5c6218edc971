#pragma once
// The clocks the game reads. Game time is scaled by the time scale (0 freezes it, and then no fixed
// step runs); real time is unscaled seconds since start-up. Inside FixedUpdate, DeltaTime() is the
// fixed step, as game code expects.
#include <cstdint>

namespace hf {

class Time {
public:
    static float time() { return static_cast<float>(gameTime_); }
    static double timePrecise() { return gameTime_; }
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(realTime_); }
    static double realtimePrecise() { return realTime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    friend class Engine;
    static inline double gameTime_ = 0;
    static inline double realTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace hf
