#pragma once
// A text label: colour tags and line breaks (see Markup.h), DejaVu Sans regular or bold, aligned
// within its block. Its size is the printed text's. With a `key`, the text is the localised text of
// that key in the current language, and follows a change of language.
#include "platform/ui/Font.h"
#include "platform/ui/Widget.h"

#include <string>
#include <vector>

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

    float fontSize = 32;  // units: the height of the em
    FontStyle style = FontStyle::Regular;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1.0f;  // × the font's line height
    bool colorTags = true;
    // Units; a text wider than this (a long translation on a button) is drawn at the largest
    // smaller size that fits, rather than running out of its box. 0: no limit.
    float maxWidth = 0;

    Vec2 LayoutSize() const override;
    void Draw(OverlayBuilder& out) const override;

private:
    struct Measured {
        std::vector<float> lineWidths;
        float width = 0, height = 0, lineHeight = 0, ascender = 0;
    };
    int PixelSize() const;
    int FittedPixelSize(int nominal) const;
    // The parsed and measured text, kept until the text or the size it is drawn at changes: a HUD
    // redraws the same labels every frame.
    const Measured& Layout(GlyphCache& font) const;
    void Refresh() const;
    struct LayoutCache {
        std::string text;
        const GlyphCache* font = nullptr;
        int pixelSize = 0;
        FontStyle style = FontStyle::Regular;
        float lineSpacing = 0;
        bool colorTags = true;
        Color color;
        std::vector<std::vector<std::pair<std::u32string, std::uint32_t>>> lines;  // runs: code points, packed colour
        Measured measured;
    };
    mutable LayoutCache cache_;
    // The size a text was fitted at, kept while the text, its nominal size and the limit stay.
    struct FitCache {
        std::string text;
        int nominal = 0, pixelSize = 0;
        float maxWidth = 0;
        FontStyle style = FontStyle::Regular;
        bool colorTags = true;
    };
    mutable FitCache fit_;

    std::string text_;
    std::string key_;
    mutable unsigned language_ = 0;  // the language version the text was looked up in
};

}  // namespace hf
