// Glyph atlas pages: a size's page is only as big as its glyphs need, yet every printable glyph
// still lands whole on a page, where its texture coordinates find exactly its bitmap.
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace hf {
namespace {

TEST(GlyphPages, EveryPrintableGlyphFitsItsPageAtEverySize) {
    struct Case {
        FontStyle style;
        int pixelSize;
        int maxPages;  // the printable ASCII set should need no more
    };
    const Case cases[] = {{FontStyle::Regular, 4, 1},  {FontStyle::Regular, 13, 1}, {FontStyle::Bold, 23, 1},
                          {FontStyle::Regular, 26, 1}, {FontStyle::Bold, 110, 3},   {FontStyle::Bold, 256, 16}};
    Fonts::Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.pixelSize);
        GlyphCache& cache = Fonts::Get(c.style, c.pixelSize);
        ASSERT_TRUE(cache.loaded());
        std::set<int> pages;
        for (char32_t cp = 33; cp < 127; ++cp) {
            const Glyph& g = cache.Get(cp);
            ASSERT_GT(g.width, 0) << "glyph " << static_cast<int>(cp);
            ASSERT_GE(g.page, 0) << "glyph " << static_cast<int>(cp) << " found no room";
            pages.insert(g.page);
            const Texture& page = *cache.page(g.page);
            ASSERT_EQ(page.width, cache.pageSize());
            // The coordinates span the bitmap's texels, inside the page.
            EXPECT_NEAR((g.u1 - g.u0) * page.width, g.width, 1e-3);
            EXPECT_NEAR((g.v1 - g.v0) * page.height, g.height, 1e-3);
            EXPECT_LE(g.u1, 1.0f);
            EXPECT_LE(g.v1, 1.0f);
            // The glyph's coverage is where its coordinates say.
            const int x = static_cast<int>(std::lround(g.u0 * page.width)), y = static_cast<int>(std::lround(g.v0 * page.height));
            int ink = 0;
            for (int row = 0; row < g.height; ++row)
                for (int col = 0; col < g.width; ++col)
                    ink += page.rgba[(static_cast<std::size_t>(y + row) * page.width + x + col) * 4 + 3];
            EXPECT_GT(ink, 0) << "glyph " << static_cast<int>(cp);
        }
        EXPECT_LE(static_cast<int>(pages.size()), c.maxPages);
    }
    // Small text does not pay for a big page.
    EXPECT_LT(Fonts::Get(FontStyle::Regular, 13).pageSize(), Fonts::Get(FontStyle::Bold, 110).pageSize());
    Fonts::Clear();
}

}  // namespace
}  // namespace hf
