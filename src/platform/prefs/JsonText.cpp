/*
 * Builds JSON strings and numbers. Both Quote forms share AppendEscaped: UTF-16 goes through it
 * code by code, while UTF-8 is sanitized first and sends only its ASCII bytes there.
 */
#include "platform/prefs/JsonText.h"

#include "platform/prefs/Utf.h"

#include <fmt/format.h>

#include <cmath>

namespace hf::json_text {
namespace {
void AppendEscaped(std::string& out, char16_t c) {
    switch (c) {
        case u'"': out += "\\\""; return;
        case u'\\': out += "\\\\"; return;
        case u'\n': out += "\\n"; return;
        case u'\t': out += "\\t"; return;
        case u'\r': out += "\\r"; return;
        default: break;
    }
    if (c >= 0x20 && c < 0x7F)
        out += static_cast<char>(c);
    else
        out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
}
}  // namespace

std::string Quote(std::u16string_view codes) {
    std::string out = "\"";
    for (char16_t c : codes) AppendEscaped(out, c);
    return out + "\"";
}

std::string Quote(std::string_view utf8) {
    const std::string text = utf::Sanitize(utf8);
    std::string out = "\"";
    // Unsigned, or bytes from 0x80 up could turn negative and miss the test below.
    for (unsigned char c : text) {
        if (c >= 0x80)
            out += static_cast<char>(c);  // valid UTF-8 passes through
        else
            AppendEscaped(out, c);
    }
    return out + "\"";
}

std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    return fmt::format("{}", value);
}

// Kept apart from double: 0.1f prints as 0.1, but widened it would print 0.10000000149011612.
std::string Number(float value) {
    if (!std::isfinite(value)) return "null";
    return fmt::format("{}", value);
}

}  // namespace hf::json_text
