/*
 * Turns bytes into Base64 text and back through two constant tables, one the inverse of the other.
 * Encode packs three bytes into a 24-bit number and cuts it into four 6-bit indices; DecodeInto
 * reverses that into a buffer the caller owns. Decode sizes a string for the largest possible
 * result, lets DecodeInto fill it and trims it to the returned count.
 */
#include "state/Base64.h"

#include <array>

namespace hf::base64 {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet map to -1, '=' included, so a padding sign in the wrong place fails
// the same lookup as a foreign character.
constexpr std::array<signed char, 256> MakeReverse() {
    std::array<signed char, 256> r{};
    for (auto& v : r) v = -1;
    for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return r;
}
constexpr auto kReverse = MakeReverse();
}  // namespace

std::string Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from sign-extending over its
    // neighbours in n.
    const auto at = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned n = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += kAlphabet[n >> 18], out += kAlphabet[(n >> 12) & 63], out += kAlphabet[(n >> 6) & 63], out += kAlphabet[n & 63];
    }
    // One byte left: "M" is 0x4D, so n is 0x4D0000, the indices are 19 and 16, and the text is
    // "TQ==".
    if (bytes.size() - i == 1) {
        const unsigned n = at(i) << 16;
        out += kAlphabet[n >> 18], out += kAlphabet[(n >> 12) & 63], out += "==";
    } else if (bytes.size() - i == 2) {
        const unsigned n = at(i) << 16 | at(i + 1) << 8;
        out += kAlphabet[n >> 18], out += kAlphabet[(n >> 12) & 63], out += kAlphabet[(n >> 6) & 63], out += '=';
    }
    return out;
}

std::optional<std::size_t> DecodeInto(std::string_view text, char* out) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::size_t written = 0;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t used = last ? 4 - padding : 4;
        unsigned n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int v = 0;
            if (k < used) {
                v = kReverse[static_cast<unsigned char>(text[i + k])];
                if (v < 0) return std::nullopt;
            }
            n = n << 6 | static_cast<unsigned>(v);
        }
        // Bytes go out before the unused bits are checked, so on nullopt the buffer may already be
        // partly written.
        out[written++] = static_cast<char>(n >> 16);
        if (used >= 3) out[written++] = static_cast<char>((n >> 8) & 0xFF);
        if (used == 4) out[written++] = static_cast<char>(n & 0xFF);
        // Bits that no byte uses must be zero, or two texts would decode to the same bytes.
        if ((used == 2 && (n & 0xFFFF) != 0) || (used == 3 && (n & 0xFF) != 0)) return std::nullopt;
    }
    return written;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out(text.size() / 4 * 3, '\0');
    const auto written = DecodeInto(text, out.data());
    if (!written) return std::nullopt;
    out.resize(*written);
    return out;
}

}  // namespace hf::base64
