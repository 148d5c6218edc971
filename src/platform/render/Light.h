#pragma once
// A light of the scene. A directional light shines along its object's forward (+z); a point light
// from its object's position, fading to nothing at `range`. The first enabled directional light with
// shadows casts the frame's shadow map.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderRegistry.h"

namespace hf {

enum class LightType { Directional, Point };

class Light final : public ComponentOf<Light> {
public:
    Light() = default;
    Light(LightType type, Vec3 color, float intensity, float range = 10) : type(type), color(color), intensity(intensity), range(range) {}

    LightType type = LightType::Directional;
    Vec3 color{1};
    float intensity = 1;
    float range = 10;      // point lights
    bool shadows = false;  // directional lights

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool enabled_ = true;
    RegisteredFlag registered_;
};

// What lights every surface a little, whatever the lights: a sky colour from above, a ground colour
// from below, and fog that fades distant things into `fogColor`.
struct Environment {
    Vec3 skyAmbient{0.35f, 0.38f, 0.45f};
    Vec3 groundAmbient{0.18f, 0.16f, 0.14f};
    Vec3 fogColor{0.1f, 0.11f, 0.14f};
    float fogStart = 40, fogEnd = 120;
    Vec3 skyTop{0.08f, 0.1f, 0.16f};  // the background, top and horizon
    Vec3 skyHorizon{0.2f, 0.22f, 0.28f};
    static Environment& Current();  // set by whoever builds the scene
};

}  // namespace hf
