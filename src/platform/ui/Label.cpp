#include "platform/ui/Label.h"

#include "platform/core/Transform.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"

#include <cmath>

namespace hf {

void Label::Refresh() const {
    if (key_.empty() || language_ == Localization::version()) return;
    language_ = Localization::version();
    const_cast<Label*>(this)->text_ = Localization::Get(key_);
}

const std::string& Label::text() const {
    Refresh();
    return text_;
}

void Label::SetText(std::string text) {
    key_.clear();
    text_ = std::move(text);
}

void Label::SetKey(std::string key) {
    key_ = std::move(key);
    language_ = 0;
    Refresh();
}

int Label::PixelSize() const { return static_cast<int>(std::lround(fontSize * pixelScale().y)); }

const Label::Measured& Label::Layout(GlyphCache& font) const {
    const std::string& t = text();
    LayoutCache& c = cache_;
    if (c.font == &font && c.pixelSize == font.pixelSize() && c.style == style && c.text == t && c.lineSpacing == lineSpacing && c.colorTags == colorTags && c.color == color) return c.measured;
    c.text = t;
    c.font = &font;
    c.pixelSize = font.pixelSize();
    c.style = style;
    c.lineSpacing = lineSpacing;
    c.colorTags = colorTags;
    c.color = color;
    c.lines.clear();
    Measured m;
    for (const auto& line : ParseMarkup(t, color, colorTags)) {
        auto& runs = c.lines.emplace_back();
        float w = 0;
        char32_t prev = 0;
        for (const auto& run : line) {
            runs.emplace_back(DecodeUtf8(run.text), run.color.Packed());
            for (char32_t ch : runs.back().first) {
                if (prev) w += font.Kerning(prev, ch);
                w += font.Get(ch).advance;
                prev = ch;
            }
        }
        m.lineWidths.push_back(w);
        m.width = std::max(m.width, w);
    }
    m.lineHeight = std::round(font.lineHeight() * lineSpacing);
    m.ascender = std::round(font.ascender());
    m.height = m.lineHeight * static_cast<float>(c.lines.size());
    c.measured = std::move(m);
    return c.measured;
}

Vec2 Label::LayoutSize() const {
    const int px = PixelSize();
    if (px <= 0) return {0, 0};
    GlyphCache& font = Fonts::Get(style, px);
    const Measured& m = Layout(font);
    // Back to units: the printed block at this label's scale.
    const Vec2 s = pixelScale();
    return {s.x > 0 ? m.width / s.x : 0, s.y > 0 ? m.height / s.y : 0};
}

void Label::Draw(OverlayBuilder& out) const {
    const int px = PixelSize();
    if (px < 4 || color.a <= 0) return;
    GlyphCache& font = Fonts::Get(style, px);
    if (!font.loaded()) return;
    const Measured& m = Layout(font);
    const Rect r = ScreenRect();
    // Whole pixels: a glyph drawn between pixels would be blurred by the texture filter.
    const float left = std::round(r.x);
    float baseline = std::round(r.y + r.height) - m.ascender;
    const auto& lines = cache_.lines;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float lineWidth = m.lineWidths[l];
        float pen = left + (align == TextAlign::Left ? 0 : align == TextAlign::Center ? std::round((m.width - lineWidth) / 2) : m.width - lineWidth);
        char32_t prev = 0;
        for (const auto& [codePoints, packed] : lines[l]) {
            for (char32_t c : codePoints) {
                if (prev) pen += font.Kerning(prev, c);
                const Glyph& g = font.Get(c);
                if (g.page >= 0) {
                    const float x = std::round(pen) + static_cast<float>(g.left);
                    const float top = baseline + static_cast<float>(g.top);
                    out.Quad({x, top - static_cast<float>(g.height), static_cast<float>(g.width), static_cast<float>(g.height)},
                             {g.u0, g.v0, g.u1, g.v1}, packed, font.page(g.page));
                }
                pen += g.advance;
                prev = c;
            }
        }
        baseline -= m.lineHeight;
    }
}

}  // namespace hf
