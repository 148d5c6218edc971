/*
 * Writes one animated value to an object: through the property's own setter, or for a built-in
 * transform value straight to the transform.
 */
#include "platform/anim/TrackBinding.h"

#include "platform/core/GameObject.h"


namespace hf {

void WriteProperty(GameObject& object, const AnimatedProperty& property, TransformValue transformValue,
                   const PropertyValue& value, TransformWriteMemo* memo, EulerSines* sines) {
    if (transformValue == TransformValue::None) {
        property.set(object, value);
        return;
    }
    Transform& t = object.transform();
    // The write that can be skipped needs both; with either one null, the value goes through the
    // plain setters below and no memo is touched.
    if (memo && sines) {
        WriteTransformValue(t, transformValue, ToLanes(value), *memo, *sines);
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
