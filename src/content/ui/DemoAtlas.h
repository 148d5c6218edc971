#pragma once
// The demonstration scene's sprites, drawn by code: a rounded button face, a star, a dot.
#include "platform/ui/Image.h"

namespace hf::content {

std::shared_ptr<const SpriteAtlas> DemoAtlas();

}  // namespace hf::content
