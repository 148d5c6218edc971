#pragma once
// What the game reads of the player's hands: touches (a mouse drag is one touch too), the primary
// button, and keys. Positions are screen pixels with the origin at the bottom-left corner, y up.
//
// Everything reaches this state as InputEvents through Inject: the window's events, a script
// (--input), a recording being replayed, the keyboard shot, a later automatic player. The game cannot
// tell them apart. Events take effect at the start of the next frame; a touch changes phase at most
// once a frame (so a press and a release injected together are seen on two frames, never merged).
#include "platform/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hf {

enum class KeyCode {
    None,
    Back,  // Escape on a keyboard, the Back button of a phone or a gamepad
    Space,
    Return,
    Left,
    Right,
    Up,
    Down,
    GamepadA,   // the gamepad's south face button
    Backspace,  // deletes in a text field
    Count
};
std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};  // since the previous frame
    float deltaTime = 0;    // seconds since the touch last changed
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    // Focus: the window took the keyboard focus (value 1) or lost it (value 0), so that a recording
    // holds the moment a player switched away and its replay pauses where the run did.
    enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, StickX, Text, Focus, StickY };
    Type type = Type::TouchDown;
    int id = 0;        // touch: 0 is the primary pointer (the mouse, or the first finger)
    Vec2 position{0};  // touch: pixels, origin bottom-left
    KeyCode key = KeyCode::None;
    float value = 0;   // StickX: -1 (left) to 1 (right); StickY: -1 (down) to 1 (up); Focus: 1 taken, 0 lost
    std::string text;  // Text: what was typed, UTF-8 (the window's text input, after its keyboard layout)
    // Made by the engine out of other events (the keyboard shot's swipe): a recording leaves it out,
    // since replaying the events it came from makes it again.
    bool synthetic = false;
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // index < touchCount(), in the order the touches began

    // Button 0 is the primary pointer (touch 0): held, pressed this frame, released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();  // where the pointer was last seen, pressed or not

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Some key went down or up this frame (one question instead of one per key).
    static bool anyKeyChanged();
    static float stickX();
    // Whether the game's window has the focus (true until told otherwise), and whether that changed
    // in this frame.
    static bool hasFocus();
    static bool focusChanged();
    static float stickY();  // -1 down to 1 up
    // Takes this press away from everyone who reads keys after the caller in the frame (the UI's
    // focus has used it): the key reads as up, and its release, when it comes, is dropped.
    static void ConsumeKey(KeyCode key);

    // The text typed this frame (UTF-8, in the order it came), and taking it away from the rest of
    // the frame once a text field has used it.
    static const std::string& typedText();
    static void ConsumeText();
    // Whether something wants typed text now (a text field that is being edited): the window
    // then turns its text input on (an on-screen keyboard, an input method), and off again after.
    static void WantTextInput(bool wanted);
    static bool textInputWanted();
    // The window's side of WantTextInput, told of each change (none without a window).
    static void SetTextInputHook(std::function<void(bool)> hook);

    // The one way in. Queued; applied at the start of the next frame.
    static void Inject(const InputEvent& event);
    // Hover position of a pointer that is not pressed (the window's mouse motion); never recorded.
    static void SetPointerPosition(Vec2 position);

    // Called once a frame by the input system: ends last frame's touches, then applies the queue.
    // `applied` sees every event as it takes effect (the recorder).
    static void BeginFrame(float deltaSeconds, const std::function<void(const InputEvent&)>& applied = {});
    // Forgets all state and every queued event (a new run, a test).
    static void Reset();
};

}  // namespace hf
