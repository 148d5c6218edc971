#pragma once
// Numbers as text in the invariant form (full stop, hyphen, no locale involved), so a save written
// on one machine reads the same on every other. The float form is the general format with at most
// 7 significant digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hf::number_text {

std::string FormatInt(std::int64_t value);
// 20 → "20", 12.5 → "12.5", 1/3 → "0.3333333", 0.00001 → "1E-05", 1e8 → "1E+08".
std::string FormatFloat(float value);

// Optional white space around, an optional sign, decimal digits; nullopt when the text is not
// such a number or it does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Also a decimal point, group separators (commas) among the integer digits, an exponent,
// "Infinity" and "NaN". A magnitude beyond the float range reads as an infinity.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace hf::number_text
