/*
 * Keeps the table of named properties that clip tracks drive. The table fills itself with the
 * transform's values and the active flag on first use, and Register adds to it or replaces an
 * entry. Find gives out pointers that callers may keep, since each entry has its own allocation
 * and none is removed; the generation count tells them when a fresh look-up is due.
 */
#include "platform/anim/AnimatedProperty.h"

#include "platform/core/GameObject.h"

#include <memory>
#include <vector>

namespace hf {
namespace {

// Held by pointer: a player keeps the properties its tracks found.
using Entry = std::unique_ptr<AnimatedProperty>;

std::vector<Entry> BuiltIn() {
    std::vector<Entry> v;
    // Wraps a Transform getter and setter as a three-component property. The fourth float is
    // written as 0 on reading and ignored on setting.
    auto vec3 = [&](std::string name, auto getter, auto setter) {
        v.push_back(std::make_unique<AnimatedProperty>(AnimatedProperty{std::move(name), 3, false,
                                                                        [setter](GameObject& o, const PropertyValue& p) {
                                                                            setter(o.transform(), Vec3{p[0], p[1], p[2]});
                                                                        },
                                                                        [getter](GameObject& o, PropertyValue& p) {
                                                                            const Vec3 x = getter(o.transform());
                                                                            p = {x.x, x.y, x.z, 0};
                                                                            return true;
                                                                        }}));
    };
    vec3(
        "position", [](Transform& t) { return t.localPosition(); }, [](Transform& t, Vec3 x) { t.SetLocalPosition(x); });
    vec3(
        "rotation", [](Transform& t) { return t.localEulerAngles(); }, [](Transform& t, Vec3 x) { t.SetLocalEulerAngles(x); });
    vec3(
        "scale", [](Transform& t) { return t.localScale(); }, [](Transform& t, Vec3 x) { t.SetLocalScale(x); });
    v.push_back(std::make_unique<AnimatedProperty>(AnimatedProperty{"active", 1, true,
                                                                    [](GameObject& o, const PropertyValue& p) {
                                                                        // The float is cut at 0.5, so 0.7 means on and 0.3
                                                                        // off; SetActive is called only when that differs
                                                                        // from the object's own flag.
                                                                        if (o.activeSelf() != (p[0] >= 0.5f)) o.SetActive(p[0] >= 0.5f);
                                                                    },
                                                                    [](GameObject& o, PropertyValue& p) {
                                                                        p = {o.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
                                                                        return true;
                                                                    }}));
    return v;
}

std::vector<Entry>& Registry() {
    static auto r = BuiltIn();
    return r;
}


}  // namespace

void AnimatedProperties::Register(AnimatedProperty property) {
    // Counted for new names too: a track whose look-up gave null before may now have a property to
    // drive.
    ++generation_;
    for (auto& e : Registry())
        if (e->name == property.name) {
            *e = std::move(property);  // in place: a pointer found before stays valid
            return;
        }
    Registry().push_back(std::make_unique<AnimatedProperty>(std::move(property)));
}

// A linear search, with null for an unknown name; names are unique because Register overwrites a
// match.
const AnimatedProperty* AnimatedProperties::Find(std::string_view name) {
    for (auto& e : Registry())
        if (e->name == name) return e.get();
    return nullptr;
}

}  // namespace hf
