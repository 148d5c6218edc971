#include "platform/ui/Label.h"

#include "platform/core/Transform.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"

#include <algorithm>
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
    // With a key still set, the next Refresh could replace this plain text with the localised one.
    key_.clear();
    text_ = std::move(text);
}

void Label::SetKey(std::string key) {
    key_ = std::move(key);
    // The version counter starts at 1, so 0 forces a look-up even when the language has not
    // changed. An empty key leaves the present text in place.
    language_ = 0;
    Refresh();
}

// Glyphs come at the size the label has on this window; the transform's own scale (a pop-up tween)
// stretches them rather than asking for a new size every frame.
int Label::PixelSize() const {
    const int nominal = static_cast<int>(std::lround(fontSize * UiScreen::pixelsPerUnit()));
    return maxWidth > 0 && nominal > 0 ? FittedPixelSize(nominal) : nominal;
}

namespace {
// The widest line of a text at one size, measured as Layout measures it.
float WidestLine(GlyphCache& font, const std::string& text, bool colorTags) {
    float widest = 0;
    for (const auto& line : ParseMarkup(text, Color{}, colorTags)) {
        float w = 0;
        char32_t prev = 0;
        for (const auto& run : line)
            for (char32_t ch : DecodeUtf8(run.text)) {
                if (prev) w += font.Kerning(prev, ch);
                w += font.Get(ch).advance;
                prev = ch;
            }
        widest = std::max(widest, w);
    }
    return widest;
}
// Below this a fitted text would no longer be read: it stays at this size, too wide.
constexpr int kSmallestFittedPixels = 8;
}  // namespace

int Label::FittedPixelSize(int nominal) const {
    const std::string& t = text();
    FitCache& f = fit_;
    if (f.nominal == nominal && f.maxWidth == maxWidth && f.style == style && f.colorTags == colorTags && f.text == t) return f.pixelSize;
    const float limit = maxWidth * UiScreen::pixelsPerUnit();
    int px = nominal;
    // Widths grow about in proportion to the size, hinting and kerning aside: jump near the size
    // that fits, then step down to it.
    for (float w = WidestLine(Fonts::Get(style, px), t, colorTags); w > limit && px > kSmallestFittedPixels;
         w = WidestLine(Fonts::Get(style, px), t, colorTags))
        px = std::max(kSmallestFittedPixels, std::min(px - 1, static_cast<int>(std::floor(px * limit / w))));
    f = {t, nominal, px, maxWidth, style, colorTags};
    return px;
}

const Label::Measured& Label::Layout(GlyphCache& font) const {
    const std::string& t = text();
    LayoutCache& c = cache_;
    if (c.font == &font && c.pixelSize == font.pixelSize() && c.style == style && c.text == t && c.lineSpacing == lineSpacing &&
        c.colorTags == colorTags && c.color == color)
        return c.measured;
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
    const float p = UiScreen::pixelsPerUnit();
    // Glyph pixels back to units: at 2 pixels per unit, a block 300 pixels wide is 150 units.
    return {m.width / p, m.height / p};
}

void Label::Draw(OverlayBuilder& out) const {
    const int px = PixelSize();
    if (px < 4 || color.a <= 0) return;
    GlyphCache& font = Fonts::Get(style, px);
    if (!font.loaded()) return;
    const Measured& m = Layout(font);
    const Rect r = ScreenRect();
    if (r.width <= 0 && m.width > 0) return;  // scaled to nothing
    // Near 1 when the label is shown at the size its glyphs were requested for; otherwise the
    // factor by which each quad is stretched.
    const Vec2 s = pixelScale() / UiScreen::pixelsPerUnit();
    // At its own size, whole pixels: a glyph drawn between pixels would be blurred by the filter.
    const bool exact = std::fabs(s.x - 1) < 1e-3f && std::fabs(s.y - 1) < 1e-3f;
    auto snap = [exact](float v) { return exact ? std::round(v) : v; };
    const float left = snap(r.x);
    const float top = snap(r.y + r.height);
    float baseline = m.ascender;  // below the top, in glyph pixels
    const auto& lines = cache_.lines;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float lineWidth = m.lineWidths[l];
        // Lines are aligned within the widest one: in a block 100 wide, a line of 61 starts at 0,
        // at 20 (19.5 rounded) or at 39.
        float pen = align == TextAlign::Left ? 0 : align == TextAlign::Center ? std::round((m.width - lineWidth) / 2) : m.width - lineWidth;
        char32_t prev = 0;
        for (const auto& [codePoints, packed] : lines[l]) {
            for (char32_t c : codePoints) {
                if (prev) pen += font.Kerning(prev, c);
                const Glyph& g = font.Get(c);
                // A glyph with a negative page draws nothing but still advances the pen.
                if (g.page >= 0) {
                    const float gx = std::round(pen) + static_cast<float>(g.left);
                    const float gy = baseline - static_cast<float>(g.top);  // glyph top, down from the block's top
                    // A quad is placed by its bottom edge, hence the glyph's height is added
                    // before going down from the top.
                    out.Quad({left + gx * s.x, top - (gy + static_cast<float>(g.height)) * s.y, static_cast<float>(g.width) * s.x,
                              static_cast<float>(g.height) * s.y},
                             {g.u0, g.v0, g.u1, g.v1}, packed, font.page(g.page));
                }
                pen += g.advance;
                prev = c;
            }
        }
        baseline += m.lineHeight;
    }
}

}  // namespace hf
