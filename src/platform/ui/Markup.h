#pragma once
// Label text: "[RRGGBB]" (or "[RRGGBBAA]") starts a colour, "[-]" goes back to the colour before it,
// and a line break is a newline character or the two characters "\n" as written in text data.
// Brackets that are not a colour tag are printed as they are.
#include "platform/ui/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace hf {

struct TextRun {
    std::string text;  // UTF-8
    Color color;
};

using TextLine = std::vector<TextRun>;

std::vector<TextLine> ParseMarkup(std::string_view text, Color base, bool colorTags = true);
// The text without its tags (what a player reads).
std::string StripMarkup(std::string_view text);

// UTF-8 to code points; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace hf
