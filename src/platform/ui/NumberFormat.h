#pragma once
// The number formats of the game's labels, in one place: "{0:00000}" (at least five digits),
// "{0:00}", "{0:00}:{1:00}", "{0:0.0}" (one decimal). A placeholder is {index} or {index:pattern};
// in a pattern, zeros before the point are the fewest integer digits and after it the decimals
// ('#' an optional one). Halves round away from zero. Text outside braces is copied.
#include <initializer_list>
#include <string>
#include <string_view>

namespace hf {

std::string FormatNumbers(std::string_view pattern, std::initializer_list<double> values);

template <class... T> std::string FormatNumber(std::string_view pattern, T... values) {
    return FormatNumbers(pattern, {static_cast<double>(values)...});
}

}  // namespace hf
