#pragma once
// Easing curves for tweens: each maps progress t in [0, 1] to an eased fraction (0 at 0, 1 at 1;
// Back and Elastic overshoot on the way). Written out here rather than taken from a tween library:
// the curves are a page of formulas, and our tweens step on the engine's own game and real clocks.
#include <optional>
#include <string_view>

namespace hf {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace hf
