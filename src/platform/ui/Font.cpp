#include "platform/ui/Font.h"

#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

namespace hf {
namespace {

constexpr int kLargestPage = 512;
constexpr int kPadding = 1;

// A page big enough for the printable ASCII glyphs of a size (about eight ems square), so that a
// small size gets a small page: every page is cleared, filled and uploaded whole, and a label's
// first frame waits for that.
int PageSizeFor(int pixelSize) {
    int side = 64;
    while (side < 8 * pixelSize && side < kLargestPage) side *= 2;
    return side;
}

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            Log::Error("FreeType does not start: labels draw no text");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

// One face per style, shared by every size (each cache sets its size before it asks for a glyph).
FT_Face Face(FontStyle style) {
    static FT_Face faces[2] = {nullptr, nullptr};
    static bool tried[2] = {false, false};
    const int i = style == FontStyle::Bold ? 1 : 0;
    if (!tried[i]) {
        tried[i] = true;
        FT_Library lib = Library();
        if (!lib || FT_New_Face(lib, Fonts::Path(style), 0, &faces[i]) != 0) {
            faces[i] = nullptr;
            Log::Error("cannot load the font \"{}\": labels draw no text", Fonts::Path(style));
        }
    }
    return faces[i];
}

// Sizes a label is drawn at: a window size and a few font sizes. A window dragged through many
// sizes would pile up atlases; past this many the unused ones go.
constexpr std::size_t kMaxCaches = 24;

std::map<std::pair<int, int>, std::unique_ptr<GlyphCache>>& Caches() {
    static std::map<std::pair<int, int>, std::unique_ptr<GlyphCache>> c;
    return c;
}

}  // namespace

const char* Fonts::Path(FontStyle style) {
    return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

GlyphCache& Fonts::Get(FontStyle style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto& caches = Caches();
    const std::pair<int, int> key{static_cast<int>(style), pixelSize};
    if (auto it = caches.find(key); it != caches.end()) return *it->second;
    if (caches.size() >= kMaxCaches) caches.clear();
    auto& slot = caches[key];
    slot = std::make_unique<GlyphCache>(style, pixelSize);
    return *slot;
}

void Fonts::Clear() { Caches().clear(); }

GlyphCache::GlyphCache(FontStyle style, int pixelSize) : style_(style), pixelSize_(pixelSize), pageSize_(PageSizeFor(pixelSize)) {
    FT_Face face = Face(style);
    if (!face) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    face_ = face;
    ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    descender_ = static_cast<float>(face->size->metrics.descender) / 64.0f;
    lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.0f;
}

GlyphCache::~GlyphCache() = default;

bool GlyphCache::Place(int w, int h, int& x, int& y) {
    if (w + 2 * kPadding > pageSize_ || h + 2 * kPadding > pageSize_) return false;
    if (pages_.empty() || penX_ + w + 2 * kPadding > pageSize_) {
        penX_ = 0;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (pages_.empty() || penY_ + h + 2 * kPadding > pageSize_) {
        auto page = Texture::Make(fmt::format("font-{}-{}-{}", style_ == FontStyle::Bold ? "bold" : "regular", pixelSize_, pages_.size()),
                                  pageSize_, pageSize_);
        // White everywhere; coverage lives in alpha, so a run's colour is the vertex colour.
        for (std::size_t i = 0; i < page->rgba.size(); i += 4) page->rgba[i] = page->rgba[i + 1] = page->rgba[i + 2] = 255;
        page->mipmaps = false;
        pages_.push_back(std::move(page));
        penX_ = penY_ = rowHeight_ = 0;
    }
    x = penX_ + kPadding;
    y = penY_ + kPadding;
    penX_ += w + 2 * kPadding;
    rowHeight_ = std::max(rowHeight_, h + 2 * kPadding);
    return true;
}

const Glyph& GlyphCache::Get(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    Glyph g;
    auto* face = static_cast<FT_Face>(face_);
    if (face) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize_));
    if (face && FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
        g.left = face->glyph->bitmap_left;
        g.top = face->glyph->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        int x = 0, y = 0;
        if (g.width > 0 && g.height > 0 && Place(g.width, g.height, x, y)) {
            g.page = static_cast<int>(pages_.size()) - 1;
            Texture& page = *pages_.back();
            for (int row = 0; row < g.height; ++row)
                for (int col = 0; col < g.width; ++col) page.Pixel(x + col, y + row)[3] = bm.buffer[row * bm.pitch + col];
            ++page.version;
            const float s = 1.0f / static_cast<float>(pageSize_);
            g.u0 = static_cast<float>(x) * s;
            g.v0 = static_cast<float>(y) * s;
            g.u1 = static_cast<float>(x + g.width) * s;
            g.v1 = static_cast<float>(y + g.height) * s;
        }
    }
    return glyphs_.emplace(cp, g).first->second;
}

float GlyphCache::Kerning(char32_t left, char32_t right) {
    auto* face = static_cast<FT_Face>(face_);
    if (!face || !FT_HAS_KERNING(face)) return 0;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize_));
    FT_Vector k{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &k);
    return static_cast<float>(k.x) / 64.0f;
}

}  // namespace hf
