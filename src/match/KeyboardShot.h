#pragma once
// A throw for players without a mouse or a touch screen: hold Space, Return or the gamepad's A button
// to charge the power meter, steer with the arrow keys or the stick, release to throw. The release
// becomes an ordinary upward swipe of the primary touch, so the game reads it like a finger's.
// Stepped in the input phase, after the input system has applied the frame's events.
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"

namespace hf {

class KeyboardShot final : public EngineSystem {
public:
    // Seconds for the meter to fill from empty; steering crosses from centre to one side in the same.
    static constexpr float kChargeSeconds = 1.0f;
    static constexpr float kSwipeSeconds = 0.1f;
    // A full meter is a swipe over this share of the screen's height, as a firm flick of the thumb;
    // full steering drifts it a third of the screen's width.
    static constexpr float kFullSwipeHeight = 0.8f;
    static constexpr float kFullSteerWidth = 1.0f / 3.0f;

    KeyboardShot();
    ~KeyboardShot() override;

    void PollInput() override;
    // One frame of it: called by PollInput, and by tests that drive Input themselves.
    void Step(float deltaSeconds, int screenWidth, int screenHeight);

    bool charging() const { return charging_; }
    float power() const { return power_; }          // 0 to 1: the meter to show while charging
    float direction() const { return direction_; }  // -1 (left) to 1 (right)

    static const KeyboardShot* Current();  // the run's, when there is one

private:
    void Release(int screenWidth, int screenHeight);

    bool charging_ = false;
    float power_ = 0;
    float direction_ = 0;
    // The synthetic swipe in flight.
    int swipeFrames_ = 0;
    int swipeFrame_ = 0;
    Vec2 from_{0}, to_{0};

    static inline const KeyboardShot* current_ = nullptr;
};

}  // namespace hf
