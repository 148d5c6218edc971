#pragma once
// The properties a clip track can drive, by name. Each has up to four float components, a setter and
// a getter on the target object. The transform's "position", "rotation" (local Euler degrees),
// "scale" and the "active" flag are built in; other modules add theirs (the UI its widget colour,
// alpha, slider value and fill; the renderer its material colours "_Color" and "_TintColor").
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace hf {

class GameObject;

using PropertyValue = std::array<float, 4>;
// A value's four components side by side, worked out together: each lane gets the operations, in
// the order, that one component would get on its own, so the results are the same to the bit.
using PropertyLanes = float __attribute__((vector_size(16)));
inline PropertyLanes ToLanes(const PropertyValue& v) {
    PropertyLanes l;
    std::memcpy(&l, v.data(), sizeof l);
    return l;
}
inline PropertyValue ToValue(const PropertyLanes& l) {
    PropertyValue v;
    std::memcpy(v.data(), &l, sizeof l);
    return v;
}

struct AnimatedProperty {
    std::string name;
    int components = 1;
    bool stepped = false;  // never interpolated (a flag): a key holds until the next one
    std::function<void(GameObject&, const PropertyValue&)> set;
    // False when the object has nothing to drive (a colour track on an object without a widget).
    std::function<bool(GameObject&, PropertyValue&)> get;
};

class AnimatedProperties {
public:
    static void Register(AnimatedProperty property);  // replaces one of the same name
    static const AnimatedProperty* Find(std::string_view name);
    // Changes on every Register: players that keep the properties their tracks found look again.
    static unsigned generation() { return generation_; }

private:
    static inline unsigned generation_ = 0;
};

}  // namespace hf
