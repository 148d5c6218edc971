#pragma once
// The UI's part of the frame. Right after input: anchors are laid out, then the primary touch goes to
// the topmost widget that takes taps (buttons click on release over them, sliders follow a drag) and
// the buttons show their hover and pressed states. Before any of that the keyboard and the gamepad
// move and press the focus of the page that declares a FocusScope (FocusNavigator). When the renderer draws the overlay, the live
// widgets fill it in depth order. Headless runs do the same except that nobody asks for the overlay.
#include "platform/core/EngineSystem.h"
#include "platform/render/Overlay.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Widget.h"

#include <optional>
#include <string_view>

namespace hf {

class UiSystem final : public EngineSystem, public OverlaySource {
public:
    UiSystem();
    ~UiSystem() override;
    static UiSystem* Current();

    void PollInput() override;
    void BuildOverlay(OverlayList& out, int screenWidth, int screenHeight) override;

    // The topmost live widget that takes taps at this pixel, if any.
    static Widget* HitTest(Vec2 pixel);
    // The on-screen centre of the active widget on the object with this name or path.
    static std::optional<Vec2> WidgetCentre(std::string_view nameOrPath);
    // Live widgets in drawing order.
    static std::vector<Widget*> DrawOrder();
    std::int64_t buttonClicks() const { return clicks_; }
    FocusNavigator& focus() { return focus_; }

private:
    Ref<Widget> pressed_;
    std::int64_t clicks_ = 0;  // taps and key presses that reached a bound operation (in the report)
    Vec2 lastPointer_{-1, -1};
    FocusNavigator focus_;
};

// The UI's animated properties ("color", "alpha", "value", "fill") and its flags (--lang).
void RegisterUi();

}  // namespace hf
