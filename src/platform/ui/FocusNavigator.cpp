#include "platform/ui/FocusNavigator.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

#include <cmath>
#include <limits>
#include <vector>

namespace hf {
namespace {

bool Focusable(Widget& w) {
    if (w.isDestroyed() || !w.isLive()) return false;
    if (Button* b = w.AsButton()) return b->interactable && b->focusable;
    if (TextField* t = w.AsTextField()) return t->interactable;
    const Slider* s = w.AsSlider();
    return s && s->interactive;
}

// Whether a scope nested inside this one stands between it and the control: a dialog built inside
// a page answers for its own buttons.
bool NestedScopeHolds(const FocusScope& scope, const Transform& control) {
    for (const FocusScope* inner : FocusScope::Live())
        if (inner != &scope && !inner->isDestroyed() && &inner->transform() != &scope.transform() &&
            inner->transform().IsChildOf(scope.transform()) && control.IsChildOf(inner->transform()))
            return true;
    return false;
}

// The scope's controls, in the order they came alive.
std::vector<Widget*> Controls(const FocusScope& scope) {
    std::vector<Widget*> out;
    const Transform& root = scope.transform();
    for (Widget* w : Widget::Live()) {
        if (!Focusable(*w) || !w->transform().IsChildOf(root) || NestedScopeHolds(scope, w->transform())) continue;
        const Rect r = w->ScreenRect();
        if (r.width > 0 && r.height > 0) out.push_back(w);
    }
    return out;
}

bool Holds(const std::vector<Widget*>& controls, const Widget* w) {
    return w && std::find(controls.begin(), controls.end(), w) != controls.end();
}

// The first control in reading order: the topmost row, then the leftmost in it.
Widget* FirstInReadingOrder(const std::vector<Widget*>& controls) {
    Widget* best = nullptr;
    Vec2 bestAt{};
    for (Widget* w : controls) {
        const Vec2 c = w->ScreenRect().center();
        // Rows a few pixels apart are one row (labels of one line sit a pixel or two off).
        if (!best || c.y > bestAt.y + 2 || (std::fabs(c.y - bestAt.y) <= 2 && c.x < bestAt.x)) best = w, bestAt = c;
    }
    return best;
}

KeyCode PressKeyDown() {
    for (KeyCode k : {KeyCode::Return, KeyCode::Space, KeyCode::GamepadA})
        if (Input::GetKeyDown(k)) return k;
    return KeyCode::None;
}

// The control nearest to a point (centre to centre).
Widget* NearestTo(const std::vector<Widget*>& controls, Vec2 at) {
    Widget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Widget* w : controls)
        if (const float d = glm::length(w->ScreenRect().center() - at); d < bestDistance) best = w, bestDistance = d;
    return best;
}

}  // namespace

FocusScope* FocusNavigator::ActiveScope() {
    FocusScope* best = nullptr;
    int bestDepth = std::numeric_limits<int>::min();
    for (FocusScope* s : FocusScope::Live()) {
        if (s->isDestroyed()) continue;
        const auto controls = Controls(*s);
        if (controls.empty()) continue;
        int depth = std::numeric_limits<int>::min();
        for (const Widget* w : controls) depth = std::max(depth, w->depth);
        if (!best || depth > bestDepth || (depth == bestDepth && s->order() > best->order())) best = s, bestDepth = depth;
    }
    return best;
}

Widget* FocusNavigator::FocusOf(FocusScope& scope) {
    const auto controls = Controls(scope);
    Widget* was = scope.focused.Get();
    if (Holds(controls, was)) return was;
    // The focused control went away while its page stayed (a switch that shows its other face in
    // the same place): the focus stays where the player left it rather than jumping to the start.
    Widget* first = was && !was->isDestroyed() && !controls.empty() ? NearestTo(controls, was->ScreenRect().center())
                    : Holds(controls, scope.firstFocus.Get())       ? scope.firstFocus.Get()
                                                                    : FirstInReadingOrder(controls);
    scope.focused = first;
    return first;
}

void FocusNavigator::MoveFocus(FocusScope& scope, Move move) {
    Widget* from = FocusOf(scope);
    if (!from) return;
    const Rect fromRect = from->ScreenRect();
    const Vec2 at = fromRect.center();
    const Vec2 dir = move == Move::Left ? Vec2{-1, 0} : move == Move::Right ? Vec2{1, 0} : move == Move::Up ? Vec2{0, 1} : Vec2{0, -1};
    const bool horizontal = dir.x != 0;
    // A control in line with the focus (their sides overlap across the move) beats one off to the
    // side; among those in line the nearest, the first come between equals. Off to the side, the
    // nearest with the sideways distance counted double.
    Widget* best = nullptr;
    bool bestInLine = false;
    float bestScore = std::numeric_limits<float>::max();
    for (Widget* w : Controls(scope)) {
        if (w == from) continue;
        const Rect r = w->ScreenRect();
        const Vec2 d = r.center() - at;
        if (d.x * dir.x + d.y * dir.y <= 1) continue;  // not in that direction
        const float gap = std::max(
            0.0f, horizontal ? std::fabs(d.x) - (fromRect.width + r.width) / 2 : std::fabs(d.y) - (fromRect.height + r.height) / 2);
        const float side = std::max(
            0.0f, horizontal ? std::fabs(d.y) - (fromRect.height + r.height) / 2 : std::fabs(d.x) - (fromRect.width + r.width) / 2);
        const bool inLine = side == 0;
        const float score = gap + 2 * side;
        if (bestInLine && !inLine) continue;
        if ((inLine && !bestInLine) || score < bestScore) best = w, bestScore = score, bestInLine = inLine;
    }
    if (best) scope.focused = best;
}

int FocusNavigator::PollInput() {
    const float stick = Input::stickX(), stickY = Input::stickY();
    const bool stickLeft = stick <= -FocusLook::kStickStep && lastStickX_ > -FocusLook::kStickStep;
    const bool stickRight = stick >= FocusLook::kStickStep && lastStickX_ < FocusLook::kStickStep;
    const bool stickDown = stickY <= -FocusLook::kStickStep && lastStickY_ > -FocusLook::kStickStep;
    const bool stickUp = stickY >= FocusLook::kStickStep && lastStickY_ < FocusLook::kStickStep;
    lastStickX_ = stick;
    lastStickY_ = stickY;
    // A text field being edited has taken the keys it uses; the stick does not move the focus off it.
    if (TextField::Editing()) return 0;
    // Most frames no key changed and the stick did not cross: nothing to do.
    if (!Input::anyKeyChanged() && !stickLeft && !stickRight && !stickUp && !stickDown) return 0;
    FocusScope* scope = ActiveScope();
    if (!scope) return 0;
    int clicks = 0;

    struct Arrow {
        KeyCode key;
        Move move;
        bool stick;
    };
    const Arrow arrows[] = {{KeyCode::Left, Move::Left, stickLeft},
                            {KeyCode::Right, Move::Right, stickRight},
                            {KeyCode::Up, Move::Up, stickUp},
                            {KeyCode::Down, Move::Down, stickDown}};
    for (const Arrow& a : arrows) {
        const bool key = Input::GetKeyDown(a.key);
        if (!key && !a.stick) continue;
        if (key) Input::ConsumeKey(a.key);
        Widget* focus = FocusOf(*scope);
        // The first key on a page only shows where the focus is.
        if (!shown_) {
            shown_ = true;
            continue;
        }
        Slider* slider = focus ? focus->AsSlider() : nullptr;
        if (slider && (a.move == Move::Left || a.move == Move::Right)) {
            const float step = slider->numberOfSteps > 1 ? 1.0f / static_cast<float>(slider->numberOfSteps - 1) : FocusLook::kSliderStep;
            slider->SetValue(slider->value() + (a.move == Move::Right ? step : -step));
            continue;
        }
        MoveFocus(*scope, a.move);
    }

    if (KeyCode press = PressKeyDown(); press != KeyCode::None) {
        Input::ConsumeKey(press);
        shown_ = true;
        Widget* focus = FocusOf(*scope);
        if (Button* b = focus ? focus->AsButton() : nullptr; b && b->Click()) ++clicks;
        // A press on a text field starts its editing: the keys then type into it until Back or a submit.
        if (TextField* t = focus ? focus->AsTextField() : nullptr) t->BeginEditing();
    }

    if (Input::GetKeyDown(KeyCode::Back)) {
        Button* back = scope->backButton.Get();
        const bool usable = back && back->isLive() && !back->isDestroyed() && back->interactable;
        if (usable || scope->takesBack) Input::ConsumeKey(KeyCode::Back);
        if (usable && back->Click()) ++clicks;
    }
    return clicks;
}

void FocusNavigator::Follow(Widget& control) {
    FocusScope* scope = ActiveScope();
    if (scope && Holds(Controls(*scope), &control)) scope->focused = &control;
}

bool FocusNavigator::InActiveScope(const Widget& control) {
    FocusScope* scope = ActiveScope();
    return !scope || Holds(Controls(*scope), &control);
}

Widget* FocusNavigator::ShownFocus() {
    if (!shown_) return nullptr;
    FocusScope* scope = ActiveScope();
    return scope ? FocusOf(*scope) : nullptr;
}

void FocusNavigator::Draw(OverlayBuilder& out) {
    const Widget* w = ShownFocus();
    if (!w) return;
    const float s = UiScreen::pixelsPerUnit();
    const float t = FocusLook::kFramePixels * s, g = FocusLook::kFrameGap * s;
    const Rect r = w->ScreenRect();
    const Rect o{r.x - g - t, r.y - g - t, r.width + 2 * (g + t), r.height + 2 * (g + t)};
    const std::uint32_t gold = Color{1.0f, 0.82f, 0.2f, 1}.Packed();
    const Vec4 uv{0, 0, 1, 1};
    out.Quad({o.x, o.y, o.width, t}, uv, gold, nullptr);                             // bottom
    out.Quad({o.x, o.y + o.height - t, o.width, t}, uv, gold, nullptr);              // top
    out.Quad({o.x, o.y + t, t, o.height - 2 * t}, uv, gold, nullptr);                // left
    out.Quad({o.x + o.width - t, o.y + t, t, o.height - 2 * t}, uv, gold, nullptr);  // right
}

}  // namespace hf
