// Pictures in memory: the mipmap chain made on the CPU, painting on demand from any thread, and
// pixels freed once uploaded and painted again when asked for.
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace hf {
namespace {

TEST(Texture, MipLevelsHalveDownToOneTexelAndAverageTheirBlocks) {
    struct Case {
        int w, h;
        std::vector<std::pair<int, int>> levels;
    };
    const Case cases[] = {
        {4, 4, {{2, 2}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 8, {{1, 4}, {1, 2}, {1, 1}}},
        {1, 1, {}},
    };
    for (const Case& c : cases) {
        auto t = Texture::Make("t", c.w, c.h);
        t->MakeMipLevels();
        ASSERT_EQ(t->mipLevels.size(), c.levels.size()) << c.w << "x" << c.h;
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(t->mipLevels[i].size(), static_cast<std::size_t>(c.levels[i].first * c.levels[i].second * 4))
                << c.w << "x" << c.h << " level " << i + 1;
        EXPECT_EQ(t->mipsVersion, t->version);
    }

    // A 4x2 picture: a black and white checkerboard on the left, a plain block on the right.
    auto t = Texture::Make("t", 4, 2);
    const std::uint8_t left[2][2] = {{0, 255}, {255, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 4; ++c) t->Pixel(x, y)[c] = x < 2 ? left[y][x] : static_cast<std::uint8_t>(40 + c);
    t->MakeMipLevels();
    ASSERT_EQ(t->mipLevels.size(), 2u);
    const auto& half = t->mipLevels[0];  // 2x1
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(half[c], 128) << "the checkerboard's mean, rounded";
        EXPECT_EQ(half[4 + c], 40 + c) << "a plain block stays as it is";
        EXPECT_EQ(t->mipLevels[1][c], (128 + 40 + c + 1) / 2) << "the last level is the mean of the one before";
    }
}

TEST(Texture, APictureIsPaintedOnceWhoeverAsksAndAgainAfterItIsReleased) {
    std::atomic<int> paints{0};
    auto t = Texture::MakeLazy("lazy", 8, 8, [&](Texture& out) {
        ++paints;
        for (std::size_t i = 0; i < out.rgba.size(); ++i) out.rgba[i] = static_cast<std::uint8_t>(i * 3);
    });
    EXPECT_FALSE(t->painted());
    EXPECT_TRUE(t->rgba.empty());

    std::vector<std::thread> askers;
    for (int i = 0; i < 6; ++i) askers.emplace_back(i % 2 ? Texture::PaintTask(t) : std::function<void()>([&] { t->EnsurePixels(); }));
    for (auto& a : askers) a.join();
    EXPECT_EQ(paints, 1);
    ASSERT_TRUE(t->painted());
    const std::vector<std::uint8_t> first = t->rgba;
    ASSERT_EQ(first.size(), 8u * 8 * 4);
    EXPECT_EQ(t->mipLevels.size(), 3u) << "the levels are made with the pixels";

    // A task made before the release finds its job done and leaves the freed picture alone.
    auto stale = Texture::PaintTask(t);
    t->ReleasePixels();
    EXPECT_FALSE(t->painted());
    EXPECT_TRUE(t->rgba.empty());
    EXPECT_TRUE(t->mipLevels.empty());
    stale();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(t->rgba.empty());

    t->EnsurePixels();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(t->rgba, first) << "painted again exactly";

    // A picture made in place cannot be painted again, so its pixels stay.
    auto plain = Texture::Make("plain", 2, 2);
    plain->rgba[0] = 9;
    plain->ReleasePixels();
    ASSERT_EQ(plain->rgba.size(), 16u);
    EXPECT_EQ(plain->rgba[0], 9);
}

}  // namespace
}  // namespace hf
