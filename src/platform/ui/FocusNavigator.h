#pragma once
// The keyboard's and the gamepad's way through the pages that declare a FocusScope: which page has
// the keys, which of its controls is focused, and what the arrows, the stick, the press keys and
// Back do to it. It runs in the UI's input step, before anything else reads keys, and takes the
// presses it uses away from the rest of the frame (a Return that pressed RESUME does not also start
// a throw).
//
// The focus is shown (a frame around the control, and its hover look) from the first key a page
// takes until the pointer moves or touches: a mouse player sees no frame. A text field being edited
// takes the keys before the page does (TextField::TakeInput); the page's focus stays on it.
#include "platform/ui/Widget.h"

#include <cstdint>
#include <optional>

namespace hf {

class FocusScope;

class FocusNavigator {
public:
    // Reads this frame's keys; the number of presses that reached a button's operation.
    int PollInput();
    // The pointer moved or touched: the focus frame hides until the next key.
    void PointerUsed() { shown_ = false; }

    // The control the focus frame is drawn around now, if it is shown.
    Widget* ShownFocus();
    // The frame around the shown focus, on top of everything.
    void Draw(OverlayBuilder& out);

    // The page that has the keys now, and the control it would press (for tests and the input script).
    static FocusScope* ActiveScope();
    static Widget* FocusOf(FocusScope& scope);
    // The page that has the keys moves its focus to this control, when the control is one of its own
    // (a text field tapped into: Back from it then leaves the focus there).
    static void Follow(Widget& control);
    // Whether the control belongs to the page that has the keys (true when no page has them): a text
    // field under a dialog that has taken the keys stops being edited.
    static bool InActiveScope(const Widget& control);

private:
    enum class Move { Left, Right, Up, Down };
    static void MoveFocus(FocusScope& scope, Move move);
    bool shown_ = false;
    float lastStickX_ = 0, lastStickY_ = 0;
};

// How the focus looks and how far the stick must go to move it: one table.
struct FocusLook {
    static constexpr float kFramePixels = 3;    // the frame's width at 720 lines
    static constexpr float kFrameGap = 4;       // between the control's edge and the frame
    static constexpr float kStickStep = 0.5f;   // a stick pushed past this moves the focus once
    static constexpr float kSliderStep = 0.1f;  // a slider with no steps moves this much per press
};

}  // namespace hf
