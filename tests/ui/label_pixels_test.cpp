// Labels drawn offscreen: colour-tagged runs come out in their colours, and text is rasterised at
// the pixel size it is shown at, so it is as sharp on a big window as on a small one.
#include "UiScene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

struct Ink {
    int count = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    int opaque = 0;  // pixels at full strength: a crisp stroke has them, a blurred one has not
};

// Pixels near a colour (on black).
Ink Find(const RgbaImage& img, int r, int g, int b) {
    Ink ink;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.At(x, y);
            const int m = std::max({p[0], p[1], p[2]});
            if (m < 60) continue;
            // Same hue: each channel in proportion to the wanted one.
            auto near = [&](int got, int want) { return std::abs(got * 255 - want * m) <= 40 * 255; };
            if (!near(p[0], r) || !near(p[1], g) || !near(p[2], b)) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            if (m >= 250) ++ink.opaque;
        }
    return ink;
}

Label* MakeLabel(const char* text, float size) {
    auto* l = GameObject::Create("Label")->AddComponent<Label>();
    l->SetText(text);
    l->fontSize = size;
    return l;
}

TEST(LabelPixels, TaggedRunsDrawInTheirColoursInOrder) {
    test::UiScene scene;
    MakeLabel("[FF0000]RED[-] [00FF00]GREEN[-]\n[0000FF]BLUE[-] plain", 48);
    const RgbaImage img = scene.Draw();
    const Ink red = Find(img, 255, 0, 0), green = Find(img, 0, 255, 0), blue = Find(img, 0, 0, 255), white = Find(img, 255, 255, 255);
    for (const Ink* ink : {&red, &green, &blue, &white}) ASSERT_GT(ink->count, 100);
    EXPECT_LT(red.maxX, green.minX) << "RED is printed left of GREEN";
    EXPECT_LT(blue.maxX, white.minX) << "BLUE is printed left of plain";
    EXPECT_GT(red.minY, blue.maxY) << "the first line is above the second";
    EXPECT_GT(green.minY, white.maxY);
    // Centred on the screen, as the label's pivot says.
    const int left = std::min(red.minX, blue.minX), right = std::max(green.maxX, white.maxX);
    EXPECT_NEAR((left + right) / 2.0, 640, 4);
}

// Every glyph quad covers exactly as many pixels as its texels, at whole-pixel positions: one texel
// to one pixel is what keeps text sharp.
void ExpectTexelsMatchPixels(const OverlayList& list) {
    int quads = 0;
    for (const auto& batch : list.batches) {
        ASSERT_TRUE(batch.texture);
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            const OverlayVertex& tl = list.vertices[list.indices[i]];
            const OverlayVertex& br = list.vertices[list.indices[i + 2]];
            const float pw = br.position.x - tl.position.x, ph = tl.position.y - br.position.y;
            EXPECT_FLOAT_EQ(pw, (br.uv.x - tl.uv.x) * static_cast<float>(batch.texture->width));
            EXPECT_FLOAT_EQ(ph, (br.uv.y - tl.uv.y) * static_cast<float>(batch.texture->height));
            EXPECT_EQ(tl.position.x, std::round(tl.position.x));
            EXPECT_EQ(tl.position.y, std::round(tl.position.y));
            ++quads;
        }
    }
    EXPECT_EQ(quads, 4);  // H, o, o, p
}

TEST(LabelPixels, TextIsRasterisedAtTheWindowsOwnSize) {
    Ink small, big;
    for (int scale : {1, 2}) {
        test::UiScene scene(nullptr, std::nullopt, 1280 * scale, 720 * scale);
        auto* label = MakeLabel("[FFFFFF]Hoop[-]", 40);
        label->transform().SetLocalPosition({13.3f, -7.7f, 0});  // between pixels on purpose
        (scale == 1 ? small : big) = Find(scene.Draw(), 255, 255, 255);
        OverlayList list;
        scene.ui.BuildOverlay(list, 1280 * scale, 720 * scale);
        ExpectTexelsMatchPixels(list);
    }
    ASSERT_GT(small.count, 50);
    const double hs = small.maxY - small.minY + 1, hb = big.maxY - big.minY + 1;
    const double ws = small.maxX - small.minX + 1, wb = big.maxX - big.minX + 1;
    EXPECT_NEAR(hb / hs, 2.0, 0.1);
    EXPECT_NEAR(wb / ws, 2.0, 0.1);
}

}  // namespace
}  // namespace hf
