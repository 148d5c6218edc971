#pragma once
// How a surface is drawn: a shading model, named colours and textures ("_Color", "_MainTex",
// "_TintColor", ...) and the main texture's offset and scale. Materials are shared between renderers
// through shared_ptr; a renderer's own material is a copy made on first use (MeshRenderer::material).
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hf {

enum class Shading {
    Lit,          // lights, shadows, fog; opaque
    LitCutout,    // lit, pixels under half alpha dropped (nets, fences), both sides
    Flat,         // sun and sky per vertex, no shadows: cheap, for backgrounds
    FlatCutout,   // flat, pixels under half alpha dropped, both sides
    Unlit,        // texture x _Color, opaque
    Transparent,  // texture x _Color, alpha blended, no depth writes
    Additive,     // texture x 2 x _TintColor, added (glows, fire, trails)
    Particle,     // texture x 2 x _TintColor, alpha blended (smoke)
};

class Material {
public:
    explicit Material(Shading shading = Shading::Lit, std::string name = {});
    static std::shared_ptr<Material> Make(Shading shading, std::string name = {});

    Shading shading = Shading::Lit;
    std::string name;
    float smoothness = 0.3f;  // specular sharpness and strength, 0..1
    float emission = 0;       // 0: lit; 1: drawn at full colour whatever the light
    bool doubleSided = false;
    int renderOrder = 0;  // among transparent materials: lower draws first

    // Names are looked up as they are given: a literal makes no string on the way.
    void SetColor(std::string_view property, Vec4 color) { ColorSlot(property) = color; }
    // Unset colours read as white, except "_TintColor", which reads as mid grey (x 2 = unchanged).
    Vec4 GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }
    // The stored colour itself, set to its unset value if there was none, for a caller that changes
    // it every frame (a fade): the reference stays good as long as the material.
    Vec4& ColorSlot(std::string_view property);
    Vec4 color() const { return GetColor("_Color"); }
    void SetColor(Vec4 c) { SetColor("_Color", c); }

    void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(const std::string& property) const;
    std::shared_ptr<const Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> t) { SetTexture("_MainTex", std::move(t)); }

    Vec2 mainTextureOffset{0};
    Vec2 mainTextureScale{1};

    bool blended() const { return shading == Shading::Transparent || shading == Shading::Additive || shading == Shading::Particle; }
    bool cutout() const { return shading == Shading::LitCutout || shading == Shading::FlatCutout; }

private:
    std::map<std::string, Vec4, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

}  // namespace hf
