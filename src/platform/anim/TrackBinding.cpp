#include "platform/anim/TrackBinding.h"

#include "platform/core/GameObject.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace hf {

void EulerSines::Half(Axis& axis, float degrees) {
    if (axis.known && std::bit_cast<std::uint32_t>(axis.degrees) == std::bit_cast<std::uint32_t>(degrees)) return;
    const float h = degrees * kDegToRad * 0.5f;
    axis = {degrees, std::sin(h), std::cos(h), true};
}

Quat EulerSines::Turn(Vec3 d) {
    // QuatFromEuler's product Ry * Rx * Rz on half angles, term for term, so that the result is the same.
    if (d == Vec3(0)) return Quat(1, 0, 0, 0);
    Half(axes_[0], d.x);
    Half(axes_[1], d.y);
    Half(axes_[2], d.z);
    const float sx = axes_[0].sine, cx = axes_[0].cosine, sy = axes_[1].sine, cy = axes_[1].cosine;
    const float sz = axes_[2].sine, cz = axes_[2].cosine;
    return Quat(cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz);
}

void WriteProperty(GameObject& object, const AnimatedProperty& property, TransformValue transformValue,
                   const PropertyValue& value, TransformWriteMemo* memo, EulerSines* sines) {
    if (transformValue == TransformValue::None) {
        property.set(object, value);
        return;
    }
    Transform& t = object.transform();
    if (memo && sines) {
        WriteTransformValue(t, transformValue, value, *memo, *sines);
        return;
    }
    const Vec3 v{value[0], value[1], value[2]};
    switch (transformValue) {
    case TransformValue::LocalPosition: t.SetLocalPosition(v); return;
    case TransformValue::LocalEulerAngles: t.SetLocalEulerAngles(v); return;
    case TransformValue::LocalScale: t.SetLocalScale(v); return;
    case TransformValue::None: return;
    }
}

}  // namespace hf
