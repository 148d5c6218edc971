/*
 * Converts colours to packed words and from hexadecimal text, with byte 255 standing for 1.0 both
 * ways.
 */
#include "platform/ui/Color.h"

#include <cmath>

namespace hf {
namespace {
// Clamps before scaling, so no channel spills into its neighbour when packed; 0.5 gives 127.5 and
// rounds to 128.
std::uint32_t Byte(float v) {
    v = v < 0 ? 0 : v > 1 ? 1 : v;
    return static_cast<std::uint32_t>(std::lround(v * 255));
}
int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::uint32_t Color::Packed() const { return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24; }

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six digits leave alpha at 1, opaque.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = Digit(hex[i]), lo = Digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace hf
