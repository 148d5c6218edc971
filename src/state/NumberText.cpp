/*
 * Turns integers and floats into text and back in one fixed notation, whatever locale the process
 * runs in. Floats are written with at most 7 significant digits, so a value may not survive the
 * round trip: 16777216 is written as 1.677722E+07 and reads back as 16777220. The parsers trim the
 * ends, must consume all that remains, and answer nullopt for malformed text.
 */
#include "state/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace hf::number_text {
namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Refuses a lone sign, blank text and any inner character that is not a digit.
template <class Int> std::optional<Int> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulated as a negative number, which reaches the most negative value without overflowing.
    Int value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const Int digit = c - '0';
        // Tests before multiplying, so the step below cannot overflow. For 32 bits and a value of
        // -214748364, digit 8 gives a limit of -214748364 and passes, reaching -2147483648; digit
        // 9 gives -214748363 and is refused.
        if (value < (std::numeric_limits<Int>::min() + digit) / 10) return std::nullopt;
        value = static_cast<Int>(value * 10 - digit);
    }
    if (!negative) {
        // The most negative value has no positive counterpart: "2147483648" gets this far as a
        // 32-bit number and is refused here.
        if (value == std::numeric_limits<Int>::min()) return std::nullopt;
        value = static_cast<Int>(-value);
    }
    return value;
}

locale_t CLocale() {
    // Created once and kept for the rest of the run.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
}  // namespace

std::string FormatInt(std::int64_t value) {
    // The longest result, the lowest 64-bit value, takes 20 characters. to_chars writes no
    // terminator, so the length comes from r.ptr.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::string sign = std::signbit(value) ? "-" : "";
    // Handled before the integer path, which would lose the sign of -0.
    if (value == 0) return sign + "0";
    // A whole number of at most 7 digits is its own 7-digit rounding (the clock's seconds).
    if (std::fabs(value) < 1e7f && std::trunc(value) == value) return FormatInt(static_cast<std::int64_t>(value));

    // Round to 7 significant digits: "d.dddddde±x".
    char buf[32];
    // Precision 6 gives one digit before the point and six after. 1234.5 becomes "1.234500e+03",
    // leaving digits "12345" after the zeros are stripped and exponent 3, which prints as
    // "1234.5".
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)), std::chars_format::scientific, 6);
    const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t ePos = sci.find('e');
    std::string digits = std::string(1, sci[0]) + std::string(sci.substr(2, ePos - 2));
    int exponent = 0;
    const std::string_view expText = sci.substr(ePos + 1);
    // from_chars accepts a minus but not a plus, so the plus is stepped over.
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = sign;
    // Plain notation covers exponents -4 to 6: 0.0001 stays "0.0001", while 0.00001 becomes
    // "1E-05" and 12345678 becomes "1.234568E+07". The exponent has at least two digits.
    if (exponent >= 7 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const std::string e = FormatInt(std::abs(exponent));
        out += (e.size() < 2 ? "0" : "") + e;
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        // Rounding can remove the whole fraction: 2000000.25 leaves only the digit "2", padded
        // with six zeros to "2000000".
        if (digits.size() <= whole)
            out += digits + std::string(whole - digits.size(), '0');
        else
            out += digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        // For 0.05 the exponent is -2, so one zero goes between the point and the 5.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

// From here on a non-empty `normal` means a minus sign was read; a plus is dropped. Unlike the
// integer parsers this one accepts commas.
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    std::string normal;  // the number rebuilt without group separators, for the C-locale converter
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') normal += '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoringCase(text, "Infinity"))
        return normal.empty() ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    if (EqualsIgnoringCase(text, "NaN") && normal.empty()) return std::numeric_limits<float>::quiet_NaN();
    // At most 7 plain digits: a whole number that a float holds exactly, as the converter would give it.
    if (!text.empty() && text.size() <= 7 && std::all_of(text.begin(), text.end(), IsDigit)) {
        // Seven digits stay below 2^24, up to which a float holds each whole number exactly. "-0"
        // still yields negative zero.
        std::int32_t whole = 0;
        for (char c : text) whole = whole * 10 + (c - '0');
        const auto value = static_cast<float>(whole);
        return normal.empty() ? value : -value;
    }

    std::size_t i = 0;
    int mantissaDigits = 0;
    // Commas are skipped without checking their places: "1,234.5" and "12,34.5" both give 1234.5,
    // but ",5" stops at once and is refused.
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            normal += text[i], ++mantissaDigits;
        else if (text[i] == ',' && mantissaDigits > 0)
            continue;  // a group separator, after a digit
        else
            break;
    }
    if (i < text.size() && text[i] == '.') {
        normal += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) normal += text[i], ++mantissaDigits;
    }
    // ".5" and "5." both pass, a lone "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        int expDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) normal += text[i], ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    // Leftover characters refuse the text, such as a comma after the point in "1.2,3".
    if (i != text.size()) return std::nullopt;
    // The text has been checked by now, so no end pointer is needed. A number too large for a
    // float, such as "1e50", comes back as infinity, not nullopt.
    return strtof_l(normal.c_str(), nullptr, CLocale());
}

}  // namespace hf::number_text
