// Painted pictures kept between runs: used only by the build that painted them, never when damaged,
// and a second start-up, reading every picture back, draws exactly what the first painted.
#include "content/art/PaintCache.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace hf {
namespace {

using namespace content::art;

// The bytes follow a fixed formula that wraps at 256, so two calls with one size give equal
// pictures: byte 1 is 7, byte 40 is 280 + 3 = 283, stored as 27. The i / 13 term keeps rows from
// repeating, so shifted or swapped bytes would show up in a comparison.
std::shared_ptr<Texture> Picture(int w, int h) {
    auto t = Texture::Make("Pattern", w, h);
    for (std::size_t i = 0; i < t->rgba.size(); ++i) t->rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    return t;
}

// The cache folder is one setting for the whole process, so it is turned off again for later
// tests. The destructor body runs before dir is destroyed, so keeping stops before the folder goes
// away.
struct CacheFolder {
    test::TempDir dir;
    CacheFolder() { SetPaintCacheFolder(dir.path() / "cache", "build-a"); }
    ~CacheFolder() { SetPaintCacheFolder({}); }
};

TEST(PaintCache, KeptPicturesComeBackOnlyWhole) {
    CacheFolder cache;
    const auto kept = Picture(8, 4);
    StorePainted("Hall Floor/../x", *kept);
    // The space, both slashes and both dots each become an underscore, so the name cannot climb
    // out of the folder.
    const auto file = cache.dir.path() / "cache" / "Hall_Floor____x.rgba";
    ASSERT_TRUE(std::filesystem::exists(file)) << "the name is kept inside the folder";

    // The pixels are emptied first, so whatever is there after a load came from the file, and a
    // refused load can be seen to leave nothing behind.
    auto into = [](int w, int h) {
        auto t = Texture::Make("Pattern", w, h);
        t->rgba.clear();
        return t;
    };
    auto back = into(8, 4);
    ASSERT_TRUE(LoadPainted("Hall Floor/../x", *back));
    EXPECT_EQ(back->rgba, kept->rgba);

    // 4x8 has as many pixels as 8x4, so the byte count alone cannot tell them apart; the sides
    // themselves must match.
    EXPECT_FALSE(LoadPainted("Hall Floor/../x", *into(4, 8))) << "another size";
    EXPECT_FALSE(LoadPainted("Other", *into(8, 4))) << "never kept";
    EXPECT_TRUE(KeepsPainted("Hall Floor/../x"));
    EXPECT_FALSE(KeepsPainted("Other"));

    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Damage {
        const char* what;
        std::string contents;
    };
    const Damage damages[] = {
        {"cut short", bytes.substr(0, bytes.size() - 1)},
        {"longer than it says", bytes + "x"},
        {"not a kept picture", "P6\n8 4\n255\n" + bytes},
        {"empty", ""},
    };
    for (const Damage& d : damages) {
        // The stream is a temporary that closes at the end of this statement, so the damaged bytes
        // are on disk before the load reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.contents;
        auto t = into(8, 4);
        EXPECT_FALSE(LoadPainted("Hall Floor/../x", *t)) << d.what;
        EXPECT_TRUE(t->rgba.empty()) << d.what;
    }

    // The last damage left the file empty. Storing it whole again means the refusals below come
    // from the build tag or the switched-off cache, not from damage.
    StorePainted("Hall Floor/../x", *kept);
    SetPaintCacheFolder(cache.dir.path() / "cache", "build-b");
    EXPECT_FALSE(LoadPainted("Hall Floor/../x", *into(8, 4))) << "painted by another build";
    EXPECT_FALSE(KeepsPainted("Hall Floor/../x")) << "painted by another build";
    SetPaintCacheFolder({});
    EXPECT_FALSE(LoadPainted("Hall Floor/../x", *into(8, 4))) << "keeping is off";
    EXPECT_FALSE(KeepsPainted("Hall Floor/../x")) << "keeping is off";
}

TEST(PaintCache, ASecondStartDrawsWhatTheFirstPainted) {
    test::TempDir dir;
    std::string shots[2];
    // Both runs share one data folder: the first finds it empty and paints, the second finds the
    // kept files.
    for (int i = 0; i < 2; ++i) {
        const auto file = dir.path() / ("arena" + std::to_string(i) + ".png");
        const auto run = test::RunGame(
            {"--scene", "ArenaPreview1", "--frames", "2", "--data-dir", dir.str(), "--screenshot", file.string()},
            {"SDL_VIDEODRIVER=offscreen"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_TRUE(std::filesystem::exists(dir.path() / "cache" / "HallFloor.rgba")) << "the floor is kept in the data folder";
        ASSERT_TRUE(std::filesystem::exists(dir.path() / "cache" / "Backboard.rgba")) << "and so are the smaller pictures";
        std::ifstream in(file, std::ios::binary);
        shots[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(shots[0].empty());
    EXPECT_EQ(shots[0], shots[1]) << "the kept floor must look exactly like the painted one";
}

}  // namespace
}  // namespace hf
