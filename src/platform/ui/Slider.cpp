/*
 * Clamps and snaps a value, mirrors it in the foreground's fill and reports changes, for drags and
 * direct calls alike.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace hf {

void Slider::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // Five stops leave four gaps: 0.3 × 4 = 1.2 rounds to 1, giving 0.25.
        v = std::round(v * steps) / steps;
    }
    const bool changed = v != value_;
    value_ = v;
    if (Image* f = foreground.Get()) f->fillAmount = v;
    if (changed && onChange) onChange(v);
}

void Slider::DragTo(Vec2 point) {
    const Rect r = ScreenRect();
    if (r.width > 0) SetValue((point.x - r.x) / r.width);
}

void Slider::OnEnable() {
    ComponentOf<Slider, Widget>::OnEnable();
    // Shows a value that was set before the foreground was assigned.
    if (Image* f = foreground.Get()) f->fillAmount = value_;
}

}  // namespace hf
