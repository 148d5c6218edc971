// Screenshots of real frames with SDL's offscreen driver (no X server), and the flags around them.
#include "content/Content.h"
#include "platform/core/Math.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cmath>
#include <filesystem>

namespace hf {
namespace {

// Pixels are packed three bytes each, row by row from the top, so y grows downwards, unlike the
// game's screen points.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Averages each channel over a rectangle whose x1 and y1 are left out: 584..610 by 226..244 is
    // 26 x 18 = 468 pixels. The rectangle must lie inside the picture and hold at least one pixel,
    // since neither is checked here.
    Vec3 Mean(int x0, int y0, int x1, int y1) const {
        Vec3 sum(0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
                sum += Vec3(p[0], p[1], p[2]);
            }
        return sum / static_cast<float>((x1 - x0) * (y1 - y0));
    }
};

// Asking for 3 channels makes stb convert whatever the file holds, so the stride of 3 in Mean
// holds even for a PNG with alpha; channels receives the file's own count and is not used. A file
// that cannot be read leaves rgb empty.
Picture Load(const std::string& path) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (data) {
        p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
        stbi_image_free(data);
    }
    return p;
}

// Unlike --headless, this still opens a window and draws frames, so there is something to capture.
const std::vector<std::string> kOffscreen = {"SDL_VIDEODRIVER=offscreen"};

TEST(Screenshot, EachArenaIsDrawnAndTheyDifferAtAGlance) {
    test::TempDir dir;
    std::vector<Picture> shots;
    for (int i = 1; i <= 3; ++i) {
        const std::string file = (dir.path() / ("arena" + std::to_string(i) + ".png")).string();
        const auto run = test::RunGame({"--scene", "ArenaPreview" + std::to_string(i), "--frames", "3", "--data-dir", dir.str(),
                                        "--screenshot", file, "--report", "-"},
                                       kOffscreen);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.Report()["warnings"], 0) << run.err;
        Picture p = Load(file);
        // The rectangles below are fixed pixels of a 1280x720 frame, so any other size must end
        // the test before Mean indexes the data.
        ASSERT_EQ(p.width, 1280) << file;
        ASSERT_EQ(p.height, 720);
        // The backboard is the brightest thing in the middle of the picture: the hoop is in view.
        const Vec3 board = p.Mean(584, 226, 610, 244);
        // The three channels are summed, so the bound means an average of 150 each: (160, 150,
        // 145) gives 455 and passes.
        EXPECT_GT(board.x + board.y + board.z, 3 * 150) << "arena " << i;
        // Not a flat fill: the lower half (court and figure) has real contrast.
        const Vec3 left = p.Mean(0, 560, 200, 720), middle = p.Mean(540, 600, 740, 720);
        // The distance is taken in colour space: a difference of 6 in every channel gives about
        // 10.4, just enough.
        EXPECT_GT(glm::length(left - middle), 10.0f) << "arena " << i;
        shots.push_back(std::move(p));
    }
    // Three arenas that look different: the whole pictures' colours differ clearly, pair by pair.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            // The asserts above return early, so all three shots are here; index a holds arena a +
            // 1.
            const Vec3 ca = shots[a].Mean(0, 0, 1280, 720), cb = shots[b].Mean(0, 0, 1280, 720);
            const Vec3 floorA = shots[a].Mean(0, 600, 300, 720), floorB = shots[b].Mean(0, 600, 300, 720);
            // The two distances are added so that either may carry the pair: 15 over the whole
            // picture and 30 on the floor strip make 45, which passes.
            EXPECT_GT(glm::length(ca - cb) + glm::length(floorA - floorB), 40.0f) << a + 1 << " vs " << b + 1;
        }
}

TEST(Screenshot, BadFlagsExitTwoWithOneLine) {
    test::TempDir dir;
    const std::string missingFolder = (dir.path() / "no" / "such" / "shot.png").string();
    // Most cases also ask for one frame, so a run that wrongly accepted the flag would end by
    // itself and fail on its exit code.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--screenshot", (dir.path() / "a.png").string()},
        {"--screenshot", missingFolder, "--frames", "1"},
        {"--screenshot", dir.str(), "--frames", "1"},
        {"--screenshot"},
        {"--window-size", "12", "--frames", "1"},
        {"--window-size", "1920x", "--frames", "1"},
        {"--window-size", "1920x1080x2", "--frames", "1"},
        {"--window-size", "0x0", "--frames", "1"},
    };
    for (const auto& args : cases) {
        const auto run = test::RunGame(args, kOffscreen);
        EXPECT_EQ(run.exitCode, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        // Exactly one newline is allowed, so an extra warning or a usage text after the message
        // fails too.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The refusal has to come before anything is written.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png"));
}

// The size differs from the 1280x720 that the arena shots get without the flag, so an ignored flag
// would be noticed.
TEST(Screenshot, TheWindowOpensAtTheSizeAsked) {
    test::TempDir dir;
    const std::string file = (dir.path() / "small.png").string();
    const auto run = test::RunGame(
        {"--scene", "ArenaPreview1", "--frames", "2", "--window-size", "640x360", "--data-dir", dir.str(), "--screenshot", file},
        kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Picture p = Load(file);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 360);
}

// The text is looked for in out, the channel apart from err, where the bad-flag messages go.
TEST(Screenshot, HelpNamesTheFlags) {
    const auto help = test::RunGame({"--help"});
    EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
    EXPECT_NE(help.out.find("--fullscreen"), std::string::npos);
    EXPECT_NE(help.out.find("--window-size"), std::string::npos);
}

}  // namespace
}  // namespace hf
