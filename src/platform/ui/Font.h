#pragma once
// Glyphs of DejaVu Sans (regular and bold) rasterised by FreeType at the exact pixel size a label is
// drawn at, so text is crisp at every window size. Each size has its own atlas pages; glyphs are
// added as they are first needed.
#include "platform/render/Texture.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace hf {

enum class FontStyle { Regular, Bold };

struct Glyph {
    int page = -1;  // -1: nothing to draw (a space)
    int width = 0, height = 0;
    int left = 0, top = 0;  // bitmap offset from the pen: right, and up from the baseline
    float advance = 0;      // pixels
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class GlyphCache {
public:
    GlyphCache(FontStyle style, int pixelSize);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const Glyph& Get(char32_t codePoint);
    float Kerning(char32_t left, char32_t right);
    int pixelSize() const { return pixelSize_; }
    int pageSize() const { return pageSize_; }  // pixels, square
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }  // negative
    float lineHeight() const { return lineHeight_; }
    const std::shared_ptr<Texture>& page(int i) const { return pages_[i]; }
    bool loaded() const { return face_ != nullptr; }

private:
    bool Place(int w, int h, int& x, int& y);

    FontStyle style_;
    int pixelSize_;
    int pageSize_;
    void* face_ = nullptr;  // FT_Face
    float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

class Fonts {
public:
    // The cache for this style and size (sizes are clamped to 4..256 pixels).
    static GlyphCache& Get(FontStyle style, int pixelSize);
    static const char* Path(FontStyle style);
    // Drops every cache (a test, or a change of screen size that makes many sizes stale).
    static void Clear();
};

}  // namespace hf
