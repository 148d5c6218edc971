#pragma once
// Widgets are components on UI objects. A UI object's world x, y are units of the virtual screen
// (720 units high, as wide as the window's aspect makes it, origin at the centre, y up), so the
// transform places, nests and scales widgets (a scale tween on a panel scales all it holds). The
// virtual screen is scaled to the window's pixels; headless runs lay out against 1280 x 720.
#include "platform/core/Component.h"
#include "platform/render/Overlay.h"
#include "platform/ui/Color.h"

#include <vector>

namespace hf {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

class UiScreen {
public:
    static constexpr float kVirtualHeight = 720;
    static float pixelsPerUnit();  // window height ÷ 720
    static Vec2 virtualSize();     // in units
    static Vec2 ToPixels(Vec2 units);
};

// Quads into an overlay list, merging neighbours that share a texture.
class OverlayBuilder {
public:
    explicit OverlayBuilder(OverlayList& list) : list_(list) {}
    // `uv` is (u0, v0, u1, v1) with v0 the texture's top row; the quad's top edge gets v0.
    void Quad(const Rect& r, Vec4 uv, std::uint32_t color, const std::shared_ptr<const Texture>& texture);

private:
    OverlayList& list_;
};

class Button;
class Slider;
class TextField;

class Widget : public Component {
public:
    Widget() = default;
    Widget(const Widget& other);

    Vec2 size{100, 100};     // units, before the transform's scale
    Vec2 pivot{0.5f, 0.5f};  // the point of the widget at its object's position
    Color color;
    int depth = 0;               // drawn in increasing depth; equal depths in order of creation
    bool raycastTarget = false;  // takes (and so blocks) taps

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // Where the widget is on screen now.
    virtual Rect ScreenRect() const;
    // The size it draws at, in units (a label's is its printed text).
    virtual Vec2 LayoutSize() const { return size; }
    virtual void Draw(OverlayBuilder&) const {}
    // What the UI asks of every live widget each frame, without a cast per widget.
    virtual Button* AsButton() { return nullptr; }
    virtual Slider* AsSlider() { return nullptr; }
    const Slider* AsSlider() const { return const_cast<Widget*>(this)->AsSlider(); }
    virtual TextField* AsTextField() { return nullptr; }

    // Pixels per unit of this widget, with its transform's scale.
    Vec2 pixelScale() const;

    void OnEnable() override;
    void OnDisable() override;

    // Live widgets, in the order they came alive.
    static const std::vector<Widget*>& Live() { return live_; }
    std::uint64_t order() const { return order_; }

private:
    // Read several times a frame: a plain static, ready before any widget exists, needs no guard.
    static inline std::vector<Widget*> live_;
    std::uint64_t order_ = 0;
};

}  // namespace hf
