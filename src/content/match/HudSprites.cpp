#include "content/match/HudSprites.h"

#include "platform/ui/Font.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace hf::content {
namespace {
constexpr int kCellW = 320, kCellH = 104;
// The caption's size, and the most it may shrink to so that a long translation ("ENERGIE 3")
// stays clear of the plate's rounded ends.
constexpr int kCaptionPixels = 54, kSmallestCaptionPixels = 36;
constexpr float kCaptionClearance = 28;  // pixels between the caption and each end of the cell

struct Badge {
    const char* name;
    const char* caption;  // null: the text of "Badge." and the name, in the player's language
    unsigned fill;        // 0xRRGGBB
};
constexpr Badge kBadges[] = {
    {"FireX2", nullptr, 0xE0651A},
    {"FireX3", nullptr, 0xE0351A},
    {"FireX10", nullptr, 0xC8102E},
    {"BoostX2", nullptr, 0xD8B000},
    {"BoostX3", nullptr, 0x21A34A},
    {"BoostX4", nullptr, 0x1E5BD8},
    {"BonusTime", nullptr, 0x1E9E5A},
    {"BonusBall", nullptr, 0x2A62D0},
    {"BonusX2", nullptr, 0xE0A020},
    {"BonusX4", nullptr, 0xE05A20},
    {"BonusX6", nullptr, 0xC01848},
    // The rank badges of the level-up banner, by energy level: numbers, so that every language reads them.
    {"level_1", "1", 0xC83020},
    {"level_2", "2", 0xD8B000},
    {"level_3", "3", 0x21A34A},
    {"level_4", "4", 0x1E5BD8},
};

// Source-over blending on colour that is not premultiplied. Dividing by the resulting alpha keeps
// the colour true on an empty pixel: white at a = 0.5 over nothing stays white with alpha 0.5.
// Pixels outside the texture are skipped, but nothing clips to a cell.
void Blend(Texture& t, int x, int y, float r, float g, float b, float a) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height || a <= 0) return;
    std::uint8_t* p = t.Pixel(x, y);
    const float da = p[3] / 255.0f, oa = a + da * (1 - a);
    auto mix = [&](std::uint8_t dst, float src) {
        return static_cast<std::uint8_t>(std::clamp((src * a + dst / 255.0f * da * (1 - a)) / std::max(oa, 1e-6f), 0.0f, 1.0f) * 255);
    };
    p[0] = mix(p[0], r), p[1] = mix(p[1], g), p[2] = mix(p[2], b);
    p[3] = static_cast<std::uint8_t>(oa * 255);
}

// A rounded, softly shaded plate with a light rim, and its caption in bold white with a shadow.
float CaptionWidth(const std::u32string& text, GlyphCache& font) {
    float width = 0;
    for (char32_t c : text) width += font.Get(c).advance;
    return width;
}

// The caption's font: its own size, or the size that fits, found from the width at its own size
// (widths grow about in proportion; a step down covers the rounding).
GlyphCache& CaptionFont(const std::u32string& text) {
    constexpr float room = kCellW - 2 * kCaptionClearance;
    const float width = CaptionWidth(text, Fonts::Get(FontStyle::Bold, kCaptionPixels));
    if (width <= room) return Fonts::Get(FontStyle::Bold, kCaptionPixels);
    int px = std::max(kSmallestCaptionPixels, static_cast<int>(std::floor(kCaptionPixels * room / width)));
    if (px > kSmallestCaptionPixels && CaptionWidth(text, Fonts::Get(FontStyle::Bold, px)) > room) --px;
    return Fonts::Get(FontStyle::Bold, px);
}

void PaintBadge(Texture& t, int ox, int oy, const Badge& badge, const std::u32string& text) {
    GlyphCache& font = CaptionFont(text);
    const float r = ((badge.fill >> 16) & 255) / 255.0f, g = ((badge.fill >> 8) & 255) / 255.0f, b = (badge.fill & 255) / 255.0f;
    const float radius = 26;
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x) {
            const float cx = std::clamp(x + 0.5f, radius + 4, kCellW - radius - 4),
                        cy = std::clamp(y + 0.5f, radius + 4, kCellH - radius - 4);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float inside = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (inside <= 0) continue;
            const float rim = std::clamp(d - (radius - 5), 0.0f, 1.0f);
            const float shade = 1.15f - 0.35f * y / kCellH;
            Blend(t, ox + x, oy + y, std::min(1.0f, r * shade + rim * 0.5f), std::min(1.0f, g * shade + rim * 0.5f),
                  std::min(1.0f, b * shade + rim * 0.5f), inside * 0.95f);
        }
    const float width = CaptionWidth(text, font);
    const float baseline = oy + kCellH / 2.0f + (font.ascender() + font.descender()) / 2;
    for (int pass = 0; pass < 2; ++pass) {
        float pen = ox + (kCellW - width) / 2;
        const int shadow = pass == 0 ? 3 : 0;
        for (char32_t c : text) {
            const Glyph& gl = font.Get(c);
            if (gl.page >= 0) {
                const Texture& page = *font.page(gl.page);
                const int sx = static_cast<int>(gl.u0 * page.width), sy = static_cast<int>(gl.v0 * page.height);
                for (int row = 0; row < gl.height; ++row)
                    for (int col = 0; col < gl.width; ++col) {
                        const float a = page.rgba[((static_cast<std::size_t>(sy + row) * page.width) + sx + col) * 4 + 3] / 255.0f;
                        const int px = static_cast<int>(pen) + gl.left + col + shadow;
                        const int py = static_cast<int>(baseline) - gl.top + row + shadow;
                        if (pass == 0)
                            Blend(t, px, py, 0, 0, 0, a * 0.45f);
                        else
                            Blend(t, px, py, 1, 1, 1, a);
                    }
            }
            pen += gl.advance;
        }
    }
}

constexpr int kColumns = 2;
Vec2 CellAt(int i) { return {static_cast<float>((i % kColumns) * kCellW), static_cast<float>((i / kColumns) * kCellH)}; }

// The cells are known at once; the picture is painted when it is first drawn (never, headless).
std::shared_ptr<SpriteAtlas> Paint(const std::string& language) {
    auto atlas = std::make_shared<SpriteAtlas>();
    const int rows = (static_cast<int>(std::size(kBadges)) + kColumns - 1) / kColumns;
    std::vector<std::u32string> captions;
    for (const Badge& badge : kBadges)
        captions.push_back(DecodeUtf8(badge.caption ? badge.caption : Localization::Get(std::string("Badge.") + badge.name)));
    atlas->texture = Texture::MakeLazy("HudSprites-" + language, kCellW * kColumns, kCellH * rows, [captions](Texture& t) {
        int i = 0;
        for (const Badge& badge : kBadges) {
            const Vec2 at = CellAt(i);
            PaintBadge(t, static_cast<int>(at.x), static_cast<int>(at.y), badge, captions[i]);
            ++i;
        }
    });
    int i = 0;
    for (const Badge& badge : kBadges) {
        const Vec2 at = CellAt(i++);
        atlas->cells[badge.name] = {static_cast<int>(at.x), static_cast<int>(at.y), kCellW, kCellH};
    }
    return atlas;
}
}  // namespace

std::shared_ptr<const SpriteAtlas> HudSprites() {
    // One atlas per language the run has shown: the captions are painted into the picture.
    static std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlases;
    auto& atlas = atlases[Localization::language()];
    if (!atlas) atlas = Paint(Localization::language());
    return atlas;
}


}  // namespace hf::content
