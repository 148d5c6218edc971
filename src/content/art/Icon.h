#pragma once
// The program's icon, painted by the game's own art code: a ball on fire on a dark rounded square.
// The build paints it at the sizes the desktop asks for (48, 128, 256) and installs them.
#include <cstdint>
#include <vector>

namespace hf::content::art {

// `size` x `size` RGBA pixels, top row first.
std::vector<std::uint8_t> PaintIcon(int size);

}  // namespace hf::content::art
