#pragma once
// Standard Base64 (RFC 4648: "A"-"Z", "a"-"z", "0"-"9", "+", "/", "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

namespace hf::base64 {

std::string Encode(std::string_view bytes);
// Only the canonical form is accepted (what Encode writes): a length that is a multiple of four,
// padding only at the end, unused bits zero, nothing outside the alphabet. nullopt otherwise.
std::optional<std::string> Decode(std::string_view text);
// The same into `out`, which must hold text.size() / 4 * 3 bytes: the count written, or nullopt.
std::optional<std::size_t> DecodeInto(std::string_view text, char* out);

}  // namespace hf::base64
