#include "platform/ui/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace hf {
namespace {

std::string FormatOne(double v, std::string_view pattern) {
    if (pattern.empty()) {
        if (v == std::floor(v) && std::fabs(v) < 1e15) return fmt::format("{}", static_cast<std::int64_t>(v));
        return fmt::format("{}", v);
    }
    const auto point = pattern.find('.');
    const std::string_view intPart = pattern.substr(0, point);
    const std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int minInt = 0;
    for (char c : intPart) minInt += c == '0' ? 1 : 0;
    int fixed = 0, optional = 0;
    for (char c : fracPart) (c == '0' ? fixed : optional) += (c == '0' || c == '#') ? 1 : 0;
    const int decimals = fixed + optional;
    const double scaled = std::round(std::fabs(v) * std::pow(10.0, decimals));  // halves away from zero
    std::string digits = fmt::format("{:.0f}", scaled);
    const auto Pad = [](const std::string& s, std::size_t width) {
        return fmt::format("{:0>{}}", s, width);
    };
    digits = Pad(digits, static_cast<std::size_t>(decimals) + 1);
    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string frac = digits.substr(digits.size() - decimals);
    while (static_cast<int>(frac.size()) > fixed && !frac.empty() && frac.back() == '0') frac.pop_back();
    if (whole == "0" && minInt == 0) whole.clear();
    whole = Pad(whole, static_cast<std::size_t>(minInt));
    const bool negative = v < 0 && scaled != 0;
    const std::string_view shownWhole = whole.empty() && frac.empty() ? std::string_view("0") : std::string_view(whole);
    return fmt::format("{}{}{}{}", negative ? "-" : "", shownWhole, frac.empty() ? "" : ".", frac);
}

}  // namespace

std::string FormatNumbers(std::string_view pattern, std::initializer_list<double> values) {
    const std::vector<double> args(values);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const auto close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const auto colon = inside.find(':');
        const std::string_view index = inside.substr(0, colon);
        std::size_t n = 0;
        bool ok = !index.empty();
        for (char c : index) ok = ok && c >= '0' && c <= '9', n = n * 10 + static_cast<std::size_t>(c - '0');
        if (!ok || n >= args.size()) {
            out += pattern.substr(i, close - i + 1);  // not ours: left as written
        } else {
            out += FormatOne(args[n], colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1));
        }
        i = close;
    }
    return out;
}

}  // namespace hf
