/*
 * Stores a material's colours and textures by property name and supplies defaults for colours that
 * were not set.
 */
#include "platform/render/Material.h"

namespace hf {

Material::Material(Shading s, std::string n) : shading(s), name(std::move(n)) {}

std::shared_ptr<Material> Material::Make(Shading s, std::string n) { return std::make_shared<Material>(s, std::move(n)); }

namespace {
// An unset _TintColor is 0.5 in all four components, alpha included; other colours start as opaque
// white.
Vec4 UnsetColor(std::string_view property) { return property == "_TintColor" ? Vec4(0.5f) : Vec4(1); }
}  // namespace

Vec4 Material::GetColor(std::string_view property) const {
    if (auto it = colors_.find(property); it != colors_.end()) return it->second;
    return UnsetColor(property);
}

// Unlike GetColor, this stores the default on first access, so the returned reference has an entry
// to write to.
Vec4& Material::ColorSlot(std::string_view property) {
    if (auto it = colors_.find(property); it != colors_.end()) return it->second;
    return colors_.emplace(std::string(property), UnsetColor(property)).first->second;
}

// Setting null erases the entry, after which GetTexture returns null as for a property never set.
void Material::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) {
    if (texture)
        textures_[property] = std::move(texture);
    else
        textures_.erase(property);
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace hf
