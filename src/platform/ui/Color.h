#pragma once
// Colours of the UI: floats from 0 to 1, packed for the overlay as bytes R, G, B, A.
#include <cstdint>
#include <optional>
#include <string_view>

namespace hf {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    std::uint32_t Packed() const;  // 0xAABBGGRR
    // "RRGGBB" or "RRGGBBAA", hexadecimal digits of either case; nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
};

}  // namespace hf
