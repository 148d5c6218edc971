#pragma once
// Small pieces of JSON text for the store's dumps, written by hand so that keys keep every 16-bit
// code (as \u escapes) and numbers never depend on the locale.
#include <string>
#include <string_view>

namespace hf::json_text {

// A quoted JSON string: printable ASCII as is, everything else as \uXXXX of its 16-bit code.
std::string Quote(std::u16string_view codes);
// A quoted JSON string of UTF-8 text: invalid bytes become U+FFFD, control characters are escaped.
std::string Quote(std::string_view utf8);
// The shortest text that reads back as the same number; null for infinities and NaN (JSON has none).
std::string Number(double value);
std::string Number(float value);

}  // namespace hf::json_text
