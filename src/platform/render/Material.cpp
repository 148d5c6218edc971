#include "platform/render/Material.h"

namespace hf {

Material::Material(Shading s, std::string n) : shading(s), name(std::move(n)) {}

std::shared_ptr<Material> Material::Make(Shading s, std::string n) { return std::make_shared<Material>(s, std::move(n)); }

Vec4 Material::GetColor(const std::string& property) const {
    if (auto it = colors_.find(property); it != colors_.end()) return it->second;
    return property == "_TintColor" ? Vec4(0.5f) : Vec4(1);
}

void Material::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) {
    if (texture) textures_[property] = std::move(texture);
    else textures_.erase(property);
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace hf
