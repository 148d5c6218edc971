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

}  // namespace hf
