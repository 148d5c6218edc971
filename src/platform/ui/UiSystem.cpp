#include "platform/ui/UiSystem.h"

#include "platform/anim/AnimatedProperty.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WidgetCast.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace hf {
namespace {
UiSystem* current = nullptr;

bool TakesTaps(const Widget& w) {
    if (w.raycastTarget) return true;
    const Slider* s = w.AsSlider();
    return s && s->interactive;
}
}  // namespace

UiSystem::UiSystem() {
    current = this;
    ScriptPlayer::SetTapResolver([](std::string_view name) { return WidgetCentre(name); });
    Application::AddReportWriter("ui", [this](nlohmann::json& report) {
        report["buttonClicks"] = clicks_;
        report["language"] = Localization::language();
    });
}

UiSystem::~UiSystem() {
    if (current == this) current = nullptr;
    Application::RemoveReportWriter("ui");
    ScriptPlayer::SetTapResolver({});
}

UiSystem* UiSystem::Current() { return current; }

std::vector<Widget*> UiSystem::DrawOrder() {
    std::vector<Widget*> v;
    for (Widget* w : Widget::Live())
        if (!w->isDestroyed()) v.push_back(w);
    std::stable_sort(v.begin(), v.end(),
                     [](const Widget* a, const Widget* b) { return a->depth != b->depth ? a->depth < b->depth : a->order() < b->order(); });
    return v;
}

Widget* UiSystem::HitTest(Vec2 pixel) {
    // The topmost in draw order that takes taps and holds the point: the greatest (depth, order),
    // found in one pass rather than by sorting everything drawn.
    Widget* top = nullptr;
    for (Widget* w : Widget::Live()) {
        if (w->isDestroyed() || !TakesTaps(*w)) continue;
        if (top && (w->depth != top->depth ? w->depth < top->depth : w->order() < top->order())) continue;
        if (w->ScreenRect().Contains(pixel)) top = w;
    }
    return top;
}

std::optional<Vec2> UiSystem::WidgetCentre(std::string_view nameOrPath) {
    ApplyAllAnchors();
    GameObject* o = GameObject::Find(nameOrPath);
    if (!o) return std::nullopt;
    // A widget scaled down to nothing (a window about to pop open) cannot be hit yet: not on screen.
    auto shown = [](const Widget& w) {
        const Rect r = w.ScreenRect();
        return r.width >= 1 && r.height >= 1;
    };
    // A button's hit area first: that is what a tap on it means.
    if (auto* b = o->GetComponent<Button>(); b && b->isLive()) return shown(*b) ? std::optional(b->ScreenRect().center()) : std::nullopt;
    for (Widget* w : o->GetComponents<Widget>())
        if (w->isLive()) return shown(*w) ? std::optional(w->ScreenRect().center()) : std::nullopt;
    return std::nullopt;
}

void UiSystem::PollInput() {
    ApplyAllAnchors();
    // A text field being edited has the keys first; one whose page a dialog has covered stops.
    if (TextField* field = TextField::Editing(); field && !FocusNavigator::InActiveScope(*field)) field->EndEditing();
    if (TextField* field = TextField::Editing()) {
        clicks_ += field->TakeInput();
        if (field->editing()) FocusNavigator::Follow(*field);
    }
    clicks_ += focus_.PollInput();
    // The primary button's state, read once: most frames no finger is down, and then there is
    // nothing more to ask.
    const bool touching = Input::touchCount() > 0;
    const bool held = touching && Input::GetMouseButton(0);
    const bool released = touching && Input::GetMouseButtonUp(0);
    const bool down = held || released;
    const Vec2 p = Input::mousePosition();
    if (touching || p != lastPointer_) focus_.PointerUsed();
    lastPointer_ = p;
    if (touching && Input::GetMouseButtonDown(0)) {
        pressed_ = HitTest(p);
        // A tap anywhere but on the field being edited ends its editing.
        if (TextField* field = TextField::Editing(); field && pressed_.Get() != field) field->EndEditing();
    }
    // Most frames nothing is pressed: an empty reference needs no look-up.
    Widget* pressed = pressed_.Id() ? pressed_.Get() : nullptr;
    if (pressed) {
        if (Slider* s = pressed ? pressed->AsSlider() : nullptr; s && s->interactive && held) s->DragTo(p);
        if (released) {
            if (Button* b = pressed ? pressed->AsButton() : nullptr; b && b->isLive() && b->ScreenRect().Contains(p) && b->Click())
                ++clicks_;
            // A tap on a text field starts its editing with the caret where the finger let go.
            if (TextField* t = pressed ? pressed->AsTextField() : nullptr;
                t && t->isLive() && t->interactable && t->ScreenRect().Contains(p)) {
                t->BeginEditing();
                t->PlaceCaretAt(p);
                FocusNavigator::Follow(*t);
            }
            pressed_.Reset();
        } else if (!held) {
            pressed_.Reset();  // cancelled
        }
        pressed = pressed_.Id() ? pressed_.Get() : nullptr;  // after the slider's and the button's handlers
    }
    // What lies under a resting pointer is looked up every frame: widgets move under a still
    // pointer (a tween, a clip) and pages swap, so no remembered answer stays right for long.
    const Widget* hovered = down ? nullptr : HitTest(p);
    const Widget* focused = focus_.ShownFocus();
    // Button looks: pressed while the finger is on it, hover under a resting pointer or the focus.
    for (Button* b : Button::Live()) {
        const bool isPressed = pressed == b && b->ScreenRect().Contains(p);
        b->SetState(isPressed ? Button::State::Pressed : hovered == b || focused == b ? Button::State::Hover : Button::State::Normal);
    }
}

void UiSystem::BuildOverlay(OverlayList& out, int, int) {
    ApplyAllAnchors();
    OverlayBuilder builder(out);
    for (Widget* w : DrawOrder()) w->Draw(builder);
    focus_.Draw(builder);
}

void RegisterUi() {
    auto widget = [](GameObject& o) { return FirstWidget(o); };
    AnimatedProperties::Register({"color", 4, false,
                                  [widget](GameObject& o, const PropertyValue& v) {
                                      if (Widget* w = widget(o)) w->color = {v[0], v[1], v[2], v[3]};
                                  },
                                  [widget](GameObject& o, PropertyValue& v) {
                                      Widget* w = widget(o);
                                      if (w) v = {w->color.r, w->color.g, w->color.b, w->color.a};
                                      return w != nullptr;
                                  }});
    AnimatedProperties::Register({"alpha", 1, false,
                                  [](GameObject& o, const PropertyValue& v) {
                                      // A button and its image fade together.
                                      for (const auto& c : o.components())
                                          if (Widget* w = AsWidget(c.get()); w && !c->isDestroyed()) w->color.a = v[0];
                                  },
                                  [widget](GameObject& o, PropertyValue& v) {
                                      Widget* w = widget(o);
                                      if (w) v = {w->color.a, 0, 0, 0};
                                      return w != nullptr;
                                  }});
    AnimatedProperties::Register({"value", 1, false,
                                  [](GameObject& o, const PropertyValue& v) {
                                      if (auto* s = o.GetComponent<Slider>()) s->SetValue(v[0]);
                                  },
                                  [](GameObject& o, PropertyValue& v) {
                                      auto* s = o.GetComponent<Slider>();
                                      if (s) v = {s->value(), 0, 0, 0};
                                      return s != nullptr;
                                  }});
    AnimatedProperties::Register({"fill", 1, false,
                                  [](GameObject& o, const PropertyValue& v) {
                                      if (auto* i = o.GetComponent<Image>()) i->fillAmount = v[0];
                                  },
                                  [](GameObject& o, PropertyValue& v) {
                                      auto* i = o.GetComponent<Image>();
                                      if (i) v = {i->fillAmount, 0, 0, 0};
                                      return i != nullptr;
                                  }});
    RegisterLanguageFlag();
}

}  // namespace hf
