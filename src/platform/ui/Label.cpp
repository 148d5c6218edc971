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

Label::Measured Label::Measure(GlyphCache& font) const {
    Measured m;
    const auto lines = ParseMarkup(text(), color, colorTags);
    for (const auto& line : lines) {
        float w = 0;
        char32_t prev = 0;
        for (const auto& run : line)
            for (char32_t c : DecodeUtf8(run.text)) {
                if (prev) w += font.Kerning(prev, c);
                w += font.Get(c).advance;
                prev = c;
            }
        m.lineWidths.push_back(w);
        m.width = std::max(m.width, w);
    }
    m.lineHeight = std::round(font.lineHeight() * lineSpacing);
    m.ascender = std::round(font.ascender());
    m.height = m.lineHeight * static_cast<float>(lines.size());
    return m;
}

Vec2 Label::LayoutSize() const {
    const int px = PixelSize();
    if (px <= 0) return {0, 0};
    GlyphCache& font = Fonts::Get(style, px);
    const Measured m = Measure(font);
    // Back to units: the printed block at this label's scale.
    const Vec2 s = pixelScale();
    return {s.x > 0 ? m.width / s.x : 0, s.y > 0 ? m.height / s.y : 0};
}

void Label::Draw(OverlayBuilder& out) const {
    const int px = PixelSize();
    if (px < 4 || color.a <= 0) return;
    GlyphCache& font = Fonts::Get(style, px);
    if (!font.loaded()) return;
    const Measured m = Measure(font);
    const Rect r = ScreenRect();
    // Whole pixels: a glyph drawn between pixels would be blurred by the texture filter.
    const float left = std::round(r.x);
    float baseline = std::round(r.y + r.height) - m.ascender;
    const auto lines = ParseMarkup(text(), color, colorTags);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float lineWidth = m.lineWidths[l];
        float pen = left + (align == TextAlign::Left ? 0 : align == TextAlign::Center ? std::round((m.width - lineWidth) / 2) : m.width - lineWidth);
        char32_t prev = 0;
        for (const auto& run : lines[l]) {
            const std::uint32_t packed = run.color.Packed();
            for (char32_t c : DecodeUtf8(run.text)) {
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
