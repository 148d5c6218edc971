#pragma once
// Input as the window and an input script give it, for tests that play a page or a match frame by
// frame: each call queues its events for the next frame.
#include "platform/input/Input.h"

#include <string>

namespace hf::test {

// A key pressed and let go.
inline void PressKey(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    Input::Inject(e);
    e.type = InputEvent::Type::KeyUp;
    Input::Inject(e);
}

// Text as the window's text input hands it over.
inline void TypeText(const std::string& text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = text;
    Input::Inject(e);
}

// The first finger (or the mouse) going down, moving or up at a point in pixels.
inline void InjectTouch(InputEvent::Type type, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.position = at;
    Input::Inject(e);
}

// The gamepad's left stick across, from -1 to 1.
inline void PushStick(float x) {
    InputEvent e;
    e.type = InputEvent::Type::StickX;
    e.value = x;
    Input::Inject(e);
}

}  // namespace hf::test
