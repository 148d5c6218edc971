/*
 * Turns a button's state into a tint on another widget and a completed tap into a named call on a
 * behaviour. SetState() calls Show() when the state changes, and Show() tints from a remembered
 * resting colour; Click() runs the shared sound hook before the bound operation.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/WidgetCast.h"

#include <algorithm>

namespace hf {
namespace {
std::function<void(Button&)>& ClickSound() {
    static std::function<void(Button&)> hook;
    return hook;
}
}  // namespace

void Button::OnEnable() {
    Widget::OnEnable();
    live_.push_back(this);
}

void Button::OnDisable() {
    Widget::OnDisable();
    std::erase(live_, this);
}

void Button::SetClickSound(std::function<void(Button&)> hook) { ClickSound() = std::move(hook); }

// The first other widget on the object (the button's image or label), found without a list.
Widget* Button::OtherWidget() const {
    if (!gameObject()) return nullptr;
    for (const auto& c : gameObject()->components())
        if (Widget* w = AsWidget(c.get()); w && w != this && !c->isDestroyed()) return w;
    return nullptr;
}

Widget* Button::TintTarget() const {
    if (Widget* w = tintTarget.Get()) return w;
    return OtherWidget();
}

Rect Button::ScreenRect() const {
    // Both sides must be above zero for the button's own size to count.
    if (size.x > 0 && size.y > 0) return Widget::ScreenRect();
    const Widget* w = OtherWidget();
    return w ? w->ScreenRect() : Rect{};
}

void Button::Show(State s) {
    Widget* w = TintTarget();
    // Until a target has been found baseKnown_ stays false, so SetState() keeps coming back here
    // and a target that appears later still gets its tint.
    if (!w) {
        state_ = s;
        return;
    }
    if (!baseKnown_) {
        base_ = w->color;
        baseKnown_ = true;
    } else if (state_ == State::Normal) {
        base_ = w->color;  // the scene (or a clip) changed it while the button rested
    }
    state_ = s;
    const Color tint = s == State::Hover      ? hoverColor
                       : s == State::Pressed  ? pressedColor
                       : s == State::Disabled ? disabledColor
                                              : normalColor;
    // Tinting starts from the resting colour, so tints do not pile up: a base of 0.8 gives 0.6
    // pressed and then 0.88 hovered. Red, green and blue stop at 1.
    Color c = base_ * tint;
    c.r = std::min(c.r, 1.0f), c.g = std::min(c.g, 1.0f), c.b = std::min(c.b, 1.0f);
    w->color = c;
}

bool Button::Click() {
    if (!interactable) return false;
    ++clicks_;
    // The click is counted and heard even when no behaviour is bound and the result is false.
    if (ClickSound()) ClickSound()(*this);
    Behaviour* b = target.Get();
    if (!b) {
        if (!operation.empty())
            Log::Warning("button \"{}\": the behaviour for \"{}\" is gone", gameObject() ? gameObject()->Name() : "?", operation);
        return false;
    }
    return b->CallOperation(operation, argument);
}

}  // namespace hf
