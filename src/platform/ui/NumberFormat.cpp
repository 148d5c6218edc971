/*
 * Fills the numbered placeholders of a pattern with formatted values. FormatNumbers finds the
 * braces and reads the index; FormatOne scales a value to a whole number, writes its digits and
 * splits them at the decimal point. A patterned value is thus rounded once, before the split, and
 * a carry needs no special case: 9.96 with "0.0" becomes 100, then "10.0".
 */
#include "platform/ui/NumberFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace hf {
namespace {

// A label's number is formatted whenever its text changes (a running clock, a score counting up):
// whole numbers, which is nearly all of them, are written without going through fmt.
constexpr double kExactWhole = 9007199254740992.0;  // 2^53: every whole double below it is exact

std::string WholeDigits(double nonNegativeWhole) {
    // The negated comparison also sends NaN to fmt, along with infinity and large values; casting
    // NaN or infinity to an integer would be undefined.
    if (!(nonNegativeWhole < kExactWhole)) return fmt::format("{:.0f}", nonNegativeWhole);
    // Values below 2^53 have at most 16 digits, so they fit.
    char buffer[20];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(nonNegativeWhole)).ptr;
    return std::string(buffer, end);
}

void PadWithZeros(std::string& s, std::size_t width) {
    if (s.size() < width) s.insert(0, width - s.size(), '0');
}

std::string FormatOne(double v, std::string_view pattern) {
    if (pattern.empty()) {
        // A whole value without a pattern gets no point: 5.0 gives "5". NaN fails the first test
        // and infinity the second, so fmt writes both.
        if (v == std::floor(v) && std::fabs(v) < 1e15) return (v < 0 ? "-" : "") + WholeDigits(std::fabs(v));
        return fmt::format("{}", v);
    }
    const auto point = pattern.find('.');
    const std::string_view intPart = pattern.substr(0, point);
    const std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int minInt = 0;
    for (char c : intPart) minInt += c == '0' ? 1 : 0;
    int fixed = 0, optional = 0;
    // Any other character picks `optional` but adds 0 to it.
    for (char c : fracPart) (c == '0' ? fixed : optional) += (c == '0' || c == '#') ? 1 : 0;
    // Traced for 2.5 with "00.0#": one fixed and one optional decimal, scaled 250, split into "2"
    // and "50", trimmed to "5", padded to "02", giving "02.5".
    const int decimals = fixed + optional;
    const double scaled = std::round(std::fabs(v) * std::pow(10.0, decimals));  // halves away from zero
    std::string digits = WholeDigits(scaled);
    // Leaves at least one digit before the split: 0.05 with "0.00" has the digits "5", padded to
    // "005", which split into "0" and "05".
    PadWithZeros(digits, static_cast<std::size_t>(decimals) + 1);
    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string frac = digits.substr(digits.size() - decimals);
    while (static_cast<int>(frac.size()) > fixed && !frac.empty() && frac.back() == '0') frac.pop_back();
    // A pattern with no zero before the point drops a lone 0, so 0.5 with ".00" gives ".50". If no
    // decimals remain either, "0" is put back below.
    if (whole == "0" && minInt == 0) whole.clear();
    PadWithZeros(whole, static_cast<std::size_t>(minInt));
    // The sign follows the rounded value: -0.04 with "0.0" prints "0.0", not "-0.0".
    const bool negative = v < 0 && scaled != 0;
    std::string out;
    if (negative) out += '-';
    out += whole.empty() && frac.empty() ? std::string_view("0") : std::string_view(whole);
    if (!frac.empty()) out += '.', out += frac;
    return out;
}

}  // namespace

std::string FormatNumbers(std::string_view pattern, std::initializer_list<double> values) {
    const double* args = values.begin();
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const auto close = pattern.find('}', i);
        // An unclosed brace ends the search, and the rest of the pattern is copied as it stands.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const auto colon = inside.find(':');
        const std::string_view index = inside.substr(0, colon);
        std::size_t n = 0;
        bool ok = !index.empty();
        // One non-digit clears ok for good and leaves n meaningless, which is why ok is tested
        // before n.
        for (char c : index) ok = ok && c >= '0' && c <= '9', n = n * 10 + static_cast<std::size_t>(c - '0');
        if (!ok || n >= values.size()) {
            out += pattern.substr(i, close - i + 1);  // not ours: left as written
        } else {
            out += FormatOne(args[n], colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1));
        }
        // Stops on the closing brace; the loop's own step moves past it.
        i = close;
    }
    return out;
}

}  // namespace hf
