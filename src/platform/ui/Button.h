#pragma once
// A button: a tap that starts and ends on it calls an operation by name on a behaviour, with the
// argument the scene gave it (`OnPlayButtonClicked(2)`). Its hit area is its own size, or, when that
// is zero, the rect of another widget on its object. It tints a target widget for its hover, pressed
// and disabled states, and plays the click sound through a hook the game sets once.
#include "platform/core/Behaviour.h"
#include "platform/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace hf {

class Button : public ComponentOf<Button, Widget> {
public:
    Button() {
        size = {0, 0};
        raycastTarget = true;
    }
    void VisitRefs(RefVisitor& v) override { v(target), v(tintTarget); }

    Ref<Behaviour> target;
    std::string operation;
    OperationArg argument;
    bool interactable = true;
    bool focusable = true;  // under a FocusScope, the keys may focus and press it

    Ref<Widget> tintTarget;  // default: the first other widget on the object
    Color normalColor{1, 1, 1, 1};
    Color hoverColor{1.1f, 1.1f, 1.1f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 0.8f};

    enum class State { Normal, Hover, Pressed, Disabled };
    State state() const { return state_; }
    // Called for every button every frame; a button already showing the state costs a test.
    void SetState(State s) {
        if (!interactable) s = State::Disabled;
        if (s == state_ && baseKnown_) [[likely]]
            return;
        Show(s);
    }

    // What a completed tap does: the sound hook, then the bound operation. False when it is not bound.
    bool Click();
    static void SetClickSound(std::function<void(Button&)> hook);

    Rect ScreenRect() const override;
    Button* AsButton() override { return this; }
    void OnEnable() override;
    void OnDisable() override;
    // Live buttons, in the order they came alive (their order among the live widgets).
    static const std::vector<Button*>& Live() { return live_; }
    int clicks() const { return clicks_; }

private:
    static inline std::vector<Button*> live_;  // a plain static like the widgets' list
    Widget* OtherWidget() const;
    void Show(State s);  // tints the target for a state it does not show yet
    Widget* TintTarget() const;
    State state_ = State::Normal;
    bool baseKnown_ = false;
    Color base_;
    int clicks_ = 0;
};

}  // namespace hf
