#include "platform/anim/TrackBinding.h"

#include "platform/core/GameObject.h"

#include <cstring>

namespace hf {
namespace {

std::array<float, 4> Held(const Transform& t, TransformValue value) {
    switch (value) {
    case TransformValue::LocalPosition: {
        const Vec3 p = t.localPosition();
        return {p.x, p.y, p.z, 0};
    }
    case TransformValue::LocalEulerAngles: {
        const Quat q = t.localRotation();
        return {q.x, q.y, q.z, q.w};
    }
    case TransformValue::LocalScale: {
        const Vec3 s = t.localScale();
        return {s.x, s.y, s.z, 0};
    }
    case TransformValue::None:
        break;
    }
    return {};
}

// Bit for bit, so that -0 and 0 count as different values and a NaN as the same.
template <std::size_t N> bool SameBits(const std::array<float, N>& a, const std::array<float, N>& b) {
    return std::memcmp(a.data(), b.data(), sizeof(float) * N) == 0;
}

}  // namespace

void WriteProperty(GameObject& object, const AnimatedProperty& property, TransformValue transformValue,
                   const PropertyValue& value, TransformWriteMemo* memo) {
    if (transformValue == TransformValue::None) {
        property.set(object, value);
        return;
    }
    Transform& t = object.transform();
    const std::array<float, 3> given{value[0], value[1], value[2]};
    if (memo && memo->valid && SameBits(memo->given, given) && SameBits(memo->held, Held(t, transformValue))) return;
    const Vec3 v{value[0], value[1], value[2]};
    switch (transformValue) {
    case TransformValue::LocalPosition: t.SetLocalPosition(v); break;
    case TransformValue::LocalEulerAngles: t.SetLocalEulerAngles(v); break;
    case TransformValue::LocalScale: t.SetLocalScale(v); break;
    case TransformValue::None: break;
    }
    if (memo) *memo = {given, Held(t, transformValue), true};
}

}  // namespace hf
