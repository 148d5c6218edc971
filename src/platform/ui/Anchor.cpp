/*
 * Places objects relative to the edges of the virtual screen. Enabled anchors stand in one shared
 * list, which ApplyAllAnchors() walks so that each works out its position anew from the current
 * screen size.
 */
#include "platform/ui/Anchor.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <vector>

namespace hf {
namespace {
// Laid out every frame: a plain static, ready before any anchor exists, needs no guard.
std::vector<Anchor*> anchors;
}  // namespace

void Anchor::Apply() {
    // The origin is the screen's centre with y up: on a 1280 by 720 screen, TopRight with offset
    // {-20, -10} lands at {620, 350}.
    const Vec2 half = UiScreen::virtualSize() / 2.0f;
    Vec2 p{0};
    switch (side) {
        case AnchorSide::Center: break;
        case AnchorSide::Top: p = {0, half.y}; break;
        case AnchorSide::Bottom: p = {0, -half.y}; break;
        case AnchorSide::Left: p = {-half.x, 0}; break;
        case AnchorSide::Right: p = {half.x, 0}; break;
        case AnchorSide::TopLeft: p = {-half.x, half.y}; break;
        case AnchorSide::TopRight: p = {half.x, half.y}; break;
        case AnchorSide::BottomLeft: p = {-half.x, -half.y}; break;
        case AnchorSide::BottomRight: p = {half.x, -half.y}; break;
    }
    const Vec3 now = transform().localPosition();
    const Vec3 want{p.x + offset.x, p.y + offset.y, now.z};
    // Depth is kept, and an unchanged position is not written again.
    if (now != want) transform().SetLocalPosition(want);
}

void Anchor::OnEnable() {
    anchors.push_back(this);
    // Placed at once, without waiting for the next pass over the list.
    Apply();
}
void Anchor::OnDisable() { std::erase(anchors, this); }

void ApplyAllAnchors() {
    for (Anchor* a : anchors) a->Apply();
}

}  // namespace hf
