/*
 * Turns label text into lines of coloured runs, and UTF-8 into code points. ParseMarkup makes one
 * pass, keeping a stack of colours whose top paints the text being emitted. StripMarkup runs the
 * same parser and joins the runs, so both agree on what counts as a tag.
 */
#include "platform/ui/Markup.h"

namespace hf {

std::vector<TextLine> ParseMarkup(std::string_view text, Color base, bool colorTags) {
    std::vector<TextLine> lines(1);
    std::vector<Color> stack{base};
    auto emit = [&](std::string_view s) {
        if (s.empty()) return;
        TextLine& line = lines.back();
        // Literal pieces split at a bracket or backslash rejoin here while the colour is
        // unchanged.
        if (!line.empty() && line.back().color == stack.back())
            line.back().text += s;
        else
            line.push_back({std::string(s), stack.back()});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n')) {
            lines.emplace_back();
            i += c == '\n' ? 1 : 2;
            continue;
        }
        if (c == '[' && colorTags) {
            const auto close = text.find(']', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag == "-") {
                    // The base colour is never popped, so stack.back() stays valid after surplus
                    // "[-]" tags.
                    if (stack.size() > 1) stack.pop_back();
                    i = close + 1;
                    continue;
                }
                if (auto color = Color::FromHex(tag)) {
                    // The label's own alpha still applies to a tagged run.
                    Color tagged = *color;
                    // Scales by base, not the enclosing tag, so nesting doesn't compound: base 0.5
                    // and tag 0.5 give 0.25.
                    tagged.a *= base.a;
                    stack.push_back(tagged);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Starting past i guarantees progress when text[i] is itself a literal '[' or backslash.
        std::size_t j = i + 1;
        while (j < text.size() && text[j] != '\n' && text[j] != '[' && text[j] != '\\') ++j;
        emit(text.substr(i, j - i));
        i = j;
    }
    return lines;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    const auto lines = ParseMarkup(text, Color{});
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l) out += '\n';
        for (const auto& run : lines[l]) out += run.text;
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        // The mask keeps the lead byte's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t cp = ok ? (extra == 0 ? b : b & (0x3F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c >> 6) == 2;
            cp = cp << 6 | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding resumes inside the broken sequence: E2 82 41
            // gives U+FFFD twice, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace hf
