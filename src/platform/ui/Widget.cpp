/*
 * Lays widgets out in window pixels, keeps the list of live ones and batches quads for the
 * overlay. ScreenRect takes the object's world position through UiScreen::ToPixels and scales the
 * layout size by pixelScale; both rest on the window height divided by 720. OnEnable and OnDisable
 * keep the shared live list in step with the enabled widgets.
 */
#include "platform/ui/Widget.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace hf {
namespace {
std::uint64_t nextOrder = 1;
}  // namespace

float UiScreen::pixelsPerUnit() { return static_cast<float>(Screen::height()) / kVirtualHeight; }

Vec2 UiScreen::virtualSize() {
    const float s = pixelsPerUnit();
    return {static_cast<float>(Screen::width()) / s, kVirtualHeight};
}

Vec2 UiScreen::ToPixels(Vec2 u) {
    const float s = pixelsPerUnit();
    return {static_cast<float>(Screen::width()) / 2 + u.x * s, static_cast<float>(Screen::height()) / 2 + u.y * s};
}

void OverlayBuilder::Quad(const Rect& r, Vec4 uv, std::uint32_t color, const std::shared_ptr<const Texture>& texture) {
    if (r.width <= 0 || r.height <= 0 || (color >> 24) == 0) return;
    auto& l = list_;
    // Only the last batch can grow, so quads keep their drawing order. A clipped batch is never
    // extended, since its clip would cut this quad too.
    if (l.batches.empty() || l.batches.back().texture != texture || l.batches.back().clip) {
        OverlayBatch b;
        b.texture = texture;
        b.firstIndex = static_cast<std::uint32_t>(l.indices.size());
        l.batches.push_back(b);
    }
    const auto base = static_cast<std::uint32_t>(l.vertices.size());
    l.vertices.push_back({{r.x, r.y + r.height}, {uv.x, uv.y}, color});            // top left
    l.vertices.push_back({{r.x + r.width, r.y + r.height}, {uv.z, uv.y}, color});  // top right
    l.vertices.push_back({{r.x + r.width, r.y}, {uv.z, uv.w}, color});             // bottom right
    l.vertices.push_back({{r.x, r.y}, {uv.x, uv.w}, color});                       // bottom left
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) l.indices.push_back(base + i);
    l.batches.back().indexCount += 6;
}

Widget::Widget(const Widget& o)
    : Component(o), size(o.size), pivot(o.pivot), color(o.color), depth(o.depth), raycastTarget(o.raycastTarget) {}

Vec2 Widget::pixelScale() const {
    const Vec3 s = transform().lossyScale();
    const float p = UiScreen::pixelsPerUnit();
    return {s.x * p, s.y * p};
}

Rect Widget::ScreenRect() const {
    const Vec3 pos = transform().position();
    const Vec2 at = UiScreen::ToPixels({pos.x, pos.y});
    const Vec2 s = pixelScale();
    const Vec2 sz = LayoutSize() * s;
    // With pivot x at 0.5, a widget 200 pixels wide placed at 640 starts at 540.
    return {at.x - pivot.x * sz.x, at.y - pivot.y * sz.y, sz.x, sz.y};
}

void Widget::OnEnable() {
    // Zero stands for no number yet, which is why nextOrder starts at 1.
    if (!order_) order_ = nextOrder++;  // creation order, kept across re-activation
    live_.push_back(this);
}

void Widget::OnDisable() { std::erase(live_, this); }


}  // namespace hf
