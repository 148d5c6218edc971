#pragma once
// A text label: colour tags and line breaks (see Markup.h), DejaVu Sans regular or bold, aligned
// within its block. Its size is the printed text's. With a `key`, the text is the localised text of
// that key in the current language, and follows a change of language.
#include "platform/ui/Font.h"
#include "platform/ui/Widget.h"

#include <string>

namespace hf {

enum class TextAlign { Left, Center, Right };

class Label : public ComponentOf<Label, Widget> {
public:
    Label() { size = {0, 0}; }

    const std::string& text() const;
    void SetText(std::string text);
    // Localised: the text of `key` from now on (an empty key goes back to plain text).
    void SetKey(std::string key);
    const std::string& key() const { return key_; }

    float fontSize = 32;   // units: the height of the em
    FontStyle style = FontStyle::Regular;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1.0f;  // × the font's line height
    bool colorTags = true;

    Vec2 LayoutSize() const override;
    void Draw(OverlayBuilder& out) const override;

private:
    struct Measured {
        std::vector<float> lineWidths;
        float width = 0, height = 0, lineHeight = 0, ascender = 0;
    };
    int PixelSize() const;
    Measured Measure(GlyphCache& font) const;
    void Refresh() const;

    std::string text_;
    std::string key_;
    mutable unsigned language_ = 0;  // the language version the text was looked up in
};

}  // namespace hf
