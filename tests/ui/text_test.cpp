// Label markup, the number formats and UTF-8: the rules every label's text goes through.
#include "platform/ui/Markup.h"
#include "platform/ui/NumberFormat.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(Markup, ColourTagsNestAndPopBackToTheColourBefore) {
    const Color base{1, 1, 1, 0.5f};
    // The colours act as a stack: red, then green on top, then two pops back to base. The third
    // [-] finds nothing to pop, and because the colour does not change there, "e" and "f" come out
    // as one run.
    const auto lines = ParseMarkup("a[FF0000]b[00FF00]c[-]d[-]e[-]f[ff000080]g", base);
    ASSERT_EQ(lines.size(), 1u);
    const Color red{1, 0, 0, 0.5f}, green{0, 1, 0, 0.5f};
    struct Want {
        std::string text;
        Color color;
    };
    // The label's alpha carries into tagged runs; an extra [-] never pops the label's own colour.
    const std::vector<Want> want = {{"a", base}, {"b", red},   {"c", green},
                                    {"d", red},  {"ef", base}, {"g", {1, 0, 0, 128.0f / 255.0f * 0.5f}}};
    // The tag's own alpha multiplies the label's: 80 hex is 128, so the last run has 128/255 *
    // 0.5, about 0.25. The sizes must match before the loop indexes both lists.
    ASSERT_EQ(lines[0].size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(lines[0][i].text, want[i].text) << i;
        EXPECT_EQ(lines[0][i].color, want[i].color) << i;
    }
}

TEST(Markup, LineBreaksAndTextThatOnlyLooksLikeATag) {
    struct Case {
        const char* text;
        std::string stripped;
        std::size_t lines;
    };
    // Anything that is not a whole tag stays as written, such as five digits or letters beyond F.
    // A backslash followed by n breaks the line, but a backslash before another letter is kept,
    // and an empty text still has one line.
    const Case cases[] = {
        {"[00D0FF]TRAINING MODE[-]\nTap to continue", "TRAINING MODE\nTap to continue", 2},
        {"one\\ntwo", "one\ntwo", 2},  // "\n" as written in text data
        {"[b]bold?[/b] [12345] [GGGGGG]", "[b]bold?[/b] [12345] [GGGGGG]", 1},
        {"Success Rate : [FFBB00]%66.7[-]", "Success Rate : %66.7", 1},
        {"open [ bracket", "open [ bracket", 1},
        {"back\\slash", "back\\slash", 1},
        {"", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripMarkup(c.text), c.stripped) << c.text;
        EXPECT_EQ(ParseMarkup(c.text, Color{}).size(), c.lines) << c.text;
    }
}

TEST(NumberFormat, TheGamesFormats) {
    struct Case {
        const char* pattern;
        std::vector<double> values;
        const char* want;
    };
    // The zeros set a minimum of digits and the sign is not counted among them, so -3 gives "-03".
    // 0.25 is exact in binary, which makes it a true tie; rounding to even would give 0.2. The
    // value 1e17 must be written out in full, past the range of a 32-bit integer and without an
    // exponent.
    const Case cases[] = {
        {"{0:00000}", {0}, "00000"},
        {"{0:00000}", {1234}, "01234"},
        {"{0:00000}", {1234567}, "1234567"},  // more digits than zeros: all of them
        {"{0:00}", {5}, "05"},
        {"{0:00}", {-3}, "-03"},
        {"{0:00}:{1:00}", {1, 5}, "01:05"},
        {"{0:00}:{1:00}", {0, 59}, "00:59"},
        {"{0:0.0}", {66.666}, "66.7"},
        {"{0:0.0}", {0}, "0.0"},
        {"{0:0.0}", {0.25}, "0.3"},   // halves away from zero
        {"{0:0.0}", {-0.04}, "0.0"},  // no "-0.0"
        {"{0:0.0}", {100}, "100.0"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"[33FF00]{0:00}[-] / {1}", {7, 12}, "[33FF00]07[-] / 12"},
        {"{2:00}", {1}, "{2:00}"},  // no such value: left as written
        {"{0} {1}", {-7, 2.5}, "-7 2.5"},
        {"{0:00}", {1e17}, "100000000000000000"},
    };
    for (const auto& c : cases) {
        std::string got;
        // The number of values picks the overload. Each case without exactly one value has two, so
        // values[1] exists in the other branch.
        if (c.values.size() == 1)
            got = FormatNumber(c.pattern, c.values[0]);
        else
            got = FormatNumber(c.pattern, c.values[0], c.values[1]);
        EXPECT_EQ(got, c.want) << c.pattern;
    }
}

TEST(Utf8, DecodesTheCataloguesLettersAndSurvivesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("Bälle ¿Sí? €"), std::u32string(U"Bälle ¿Sí? €"));
    EXPECT_EQ(DecodeUtf8("a\xC3"), std::u32string(U"a\uFFFD"));  // cut short
    // The literal is split because a hex escape takes every hex digit after it, and "b" would be
    // read as part of the number.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              std::u32string(U"\uFFFDb"));                                    // not a lead byte
    // E2 announces three bytes, but 28 is no continuation byte. Only E2 is replaced, decoding
    // resumes at 28, which is "(", and the lone A1 gets a replacement of its own.
    EXPECT_EQ(DecodeUtf8("\xE2\x28\xA1"), std::u32string(U"\uFFFD(\uFFFD"));  // bad continuation
}

}  // namespace
}  // namespace hf
