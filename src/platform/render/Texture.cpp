#include "platform/render/Texture.h"

namespace hf {

std::shared_ptr<Texture> Texture::Make(std::string name, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return t;
}

std::shared_ptr<Texture> Texture::MakeLazy(std::string name, int width, int height, Painter painter) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->painter_ = std::move(painter);
    return t;
}

void Texture::EnsurePixels() const {
    if (!painter_) return;
    Painter p = std::move(painter_);
    painter_ = nullptr;
    auto& self = const_cast<Texture&>(*this);
    self.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    p(self);
}

}  // namespace hf
