/*
 * Turns a held key or gamepad button into a synthetic swipe that enters the game through
 * Input::Inject as a touch would. Step works in three states: idle until a charge key goes down,
 * charging while one is held, and swiping once Release has put the touch down. Release only begins
 * the swipe; the Step calls after it move the touch and lift it, so stepping must go on after the
 * key is let go.
 */
#include "match/KeyboardShot.h"

#include "platform/app/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
bool ChargeKey(bool (*test)(KeyCode)) { return test(KeyCode::Space) || test(KeyCode::Return) || test(KeyCode::GamepadA); }

void Inject(InputEvent::Type type, Vec2 p) {
    InputEvent e;
    e.type = type;
    e.id = 0;
    e.position = p;
    e.synthetic = true;
    Input::Inject(e);
}
}  // namespace

KeyboardShot::KeyboardShot() { current_ = this; }

KeyboardShot::~KeyboardShot() {
    // A newer instance may have taken current_ over; destroying the older one must not clear it.
    if (current_ == this) current_ = nullptr;
}

const KeyboardShot* KeyboardShot::Current() { return current_; }

void KeyboardShot::PollInput() { Step(Time::unscaledDeltaTime(), Screen::width(), Screen::height()); }

void KeyboardShot::Step(float dt, int screenWidth, int screenHeight) {
    if (swipeFrames_ > 0) {
        // The swipe in flight moves a step each frame and lifts at the end.
        ++swipeFrame_;
        const float t = std::min(1.0f, static_cast<float>(swipeFrame_) / static_cast<float>(swipeFrames_));
        Inject(InputEvent::Type::TouchMove, from_ + (to_ - from_) * t);
        if (swipeFrame_ >= swipeFrames_) {
            Inject(InputEvent::Type::TouchUp, to_);
            swipeFrames_ = 0;
        }
        return;
    }
    if (!charging_) {
        // A charge starts on a key press while no finger or button is down.
        if (Input::anyKeyChanged() && ChargeKey(&Input::GetKeyDown) && !Input::GetMouseButton(0)) {
            charging_ = true;
            power_ = 0;
            direction_ = 0;
        }
        return;
    }
    power_ = std::min(1.0f, power_ + dt / kChargeSeconds);
    const float steer = (Input::GetKey(KeyCode::Right) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::Left) ? 1.0f : 0.0f);
    if (steer != 0)
        direction_ = std::clamp(direction_ + steer * dt / kChargeSeconds, -1.0f, 1.0f);
    else if (std::fabs(Input::stickX()) > 0.15f)
        direction_ = Input::stickX();
    if (!ChargeKey(&Input::GetKey)) Release(screenWidth, screenHeight);
}

void KeyboardShot::Release(int screenWidth, int screenHeight) {
    charging_ = false;
    if (power_ <= 0) return;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    from_ = {w * 0.5f, h * 0.1f};
    // Half power without steering runs from 0.1 to 0.5 of the height; full power ends at 0.9,
    // still on the screen.
    to_ = from_ + Vec2{direction_ * w * kFullSteerWidth, power_ * h * kFullSwipeHeight};
    // 0.1 s × 60 gives 6 steps. They count frames, not time, so the swipe takes longer at a lower
    // frame rate.
    swipeFrames_ = std::max(2, static_cast<int>(std::lround(kSwipeSeconds * 60)));
    swipeFrame_ = 0;
    Inject(InputEvent::Type::TouchDown, from_);
}

}  // namespace hf
