#include "platform/anim/AnimatedProperty.h"

#include "platform/core/GameObject.h"

#include <memory>
#include <vector>

namespace hf {
namespace {

std::vector<std::unique_ptr<AnimatedProperty>> BuiltIn() {
    std::vector<std::unique_ptr<AnimatedProperty>> v;
    auto vec3 = [&](std::string name, auto getter, auto setter) {
        v.push_back(std::make_unique<AnimatedProperty>(AnimatedProperty{
            std::move(name), 3, false,
            [setter](GameObject& o, const PropertyValue& p) { setter(o.transform(), Vec3{p[0], p[1], p[2]}); },
            [getter](GameObject& o, PropertyValue& p) {
                const Vec3 x = getter(o.transform());
                p = {x.x, x.y, x.z, 0};
                return true;
            }}));
    };
    vec3("position", [](Transform& t) { return t.localPosition(); }, [](Transform& t, Vec3 x) { t.SetLocalPosition(x); });
    vec3("rotation", [](Transform& t) { return t.localEulerAngles(); }, [](Transform& t, Vec3 x) { t.SetLocalEulerAngles(x); });
    vec3("scale", [](Transform& t) { return t.localScale(); }, [](Transform& t, Vec3 x) { t.SetLocalScale(x); });
    v.push_back(std::make_unique<AnimatedProperty>(AnimatedProperty{
        "active", 1, true,
        [](GameObject& o, const PropertyValue& p) {
            if (o.activeSelf() != (p[0] >= 0.5f)) o.SetActive(p[0] >= 0.5f);
        },
        [](GameObject& o, PropertyValue& p) {
            p = {o.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
            return true;
        }}));
    return v;
}

std::vector<std::unique_ptr<AnimatedProperty>>& Registry() {
    static auto r = BuiltIn();
    return r;
}

}  // namespace

void AnimatedProperties::Register(AnimatedProperty property) {
    for (auto& p : Registry())
        if (p->name == property.name) {
            *p = std::move(property);
            return;
        }
    Registry().push_back(std::make_unique<AnimatedProperty>(std::move(property)));
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view name) {
    for (auto& p : Registry())
        if (p->name == name) return p.get();
    return nullptr;
}

}  // namespace hf
