// The overlay pass draws on top of the scene in pixels with the origin at the bottom-left corner,
// through a real GL context (SDL's offscreen driver, no X server).
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "render/OffscreenWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace hf {
namespace {

// A red square at the bottom-left corner and a half-transparent white one clipped to a strip.
class Squares final : public OverlaySource {
public:
    void BuildOverlay(OverlayList& out, int, int) override {
        auto quad = [&](float x0, float y0, float x1, float y1, std::uint32_t colour) {
            const auto base = static_cast<std::uint32_t>(out.vertices.size());
            out.vertices.push_back({{x0, y0}, {0, 0}, colour});
            out.vertices.push_back({{x1, y0}, {1, 0}, colour});
            out.vertices.push_back({{x1, y1}, {1, 1}, colour});
            out.vertices.push_back({{x0, y1}, {0, 1}, colour});
            out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        };
        quad(0, 0, 100, 100, 0xFF0000FFu);
        out.batches.push_back({nullptr, 0, 6});
        quad(200, 0, 400, 200, 0x80FFFFFFu);
        OverlayBatch clipped{nullptr, 6, 6};
        clipped.clip = true;
        clipped.clipRect = {200, 0, 50, 200};  // only x 200..250 shows
        out.batches.push_back(clipped);
        ++frames;
    }
    int frames = 0;
};

// The scene at the window's size (as on a hardware GPU) and at half of it (as on a software one):
// the overlay is the same, crisp to the pixel, either way.
class Overlay : public ::testing::TestWithParam<float> {
protected:
    ~Overlay() override { Renderer::SetSceneScale(0); }
};

TEST_P(Overlay, DrawsOnTopInBottomLeftPixelsAndFollowsTheWindow) {
    std::string error;
    auto window = test::OpenOffscreenWindow(640, 360, error);
    ASSERT_NE(window, nullptr) << error;
    test::EngineFixture fx;
    Renderer::SetSceneScale(GetParam());
    Renderer renderer(*window);
    EXPECT_FLOAT_EQ(renderer.sceneScale(), GetParam());
    test::AttachedSystems attached(fx.engine(), {window.get(), &renderer});
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    Squares squares;
    Renderer::AddOverlay(&squares);
    Renderer::AddOverlay(&squares);  // added once only
    fx.Frames(2);
    EXPECT_EQ(squares.frames, 2);

    int w = 0, h = 0;
    const auto px = renderer.ReadFrame(w, h);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 360);
    auto at = [&](int x, int yFromBottom) {
        const unsigned char* p = &px[(static_cast<std::size_t>(h - 1 - yFromBottom) * w + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(50, 50), glm::ivec3(255, 0, 0)) << "red square at the bottom-left";
    EXPECT_EQ(at(99, 99), glm::ivec3(255, 0, 0)) << "its last pixel is whole";
    EXPECT_NE(at(100, 50), glm::ivec3(255, 0, 0)) << "and the next is not";
    EXPECT_LT(at(100, 50).x, at(99, 50).x - 60) << "a sharp edge, not a stretched one";
    EXPECT_NE(at(50, 300), glm::ivec3(255, 0, 0)) << "not at the top-left";
    const glm::ivec3 sky = at(300, 300);
    const glm::ivec3 blended = at(220, 100), outsideClip = at(300, 100);
    EXPECT_GT(blended.x, sky.x + 60) << "half-white over the scene";
    EXPECT_LT(blended.x, 250);
    EXPECT_LT(std::abs(outsideClip.x - at(300, 150).x), 20) << "clipped away";

    Renderer::RemoveOverlay(&squares);
    fx.Frames(1);
    EXPECT_EQ(squares.frames, 2);

    // Portrait turns the window round, and the frame follows it.
    window->SetPortrait(true);
    fx.Frames(1);
    renderer.ReadFrame(w, h);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
}

TEST(SceneScale, SoftwareGpusDrawTheSceneAtHalfSize) {
    const struct {
        const char* gpu;
        float scale;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0.5f},
        {"softpipe", 0.5f},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 1.0f},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 1.0f},
        {"", 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DeviceProfile::For(c.gpu).sceneScale, c.scale) << c.gpu;
    Renderer::SetSceneScale(0.75f);
    EXPECT_FLOAT_EQ(DeviceProfile::For("AMD Radeon RX 6600").sceneScale, 0.75f) << "a chosen scale wins";
    Renderer::SetSceneScale(0);
    EXPECT_FLOAT_EQ(DeviceProfile::For("llvmpipe").sceneScale, 0.5f);
    // The half-size scene never shows a big picture's top level: a software GPU is not given it.
    EXPECT_EQ(DeviceProfile::For("llvmpipe (LLVM 15.0.6, 256 bits)").sceneTextureLimit, 512);
    EXPECT_EQ(DeviceProfile::For("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)").sceneTextureLimit, 0);
    // A bigger window gets a smaller share on a software GPU: its scene keeps to the pixels of
    // half a 1280x720 window, whatever the window.
    const struct {
        const char* gpu;
        int width, height;
        float scale;
    } sizes[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 1280, 720, 0.5f},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 640, 360, 0.5f},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 1920, 1080, 1.0f / 3},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 720, 1280, 0.5f},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 3840, 2160, 1.0f},
    };
    for (const auto& c : sizes)
        EXPECT_NEAR(DeviceProfile::For(c.gpu).SceneScaleAt(c.width, c.height), c.scale, 1e-4f)
            << c.gpu << " " << c.width << "x" << c.height;
    Renderer::SetSceneScale(0.5f);
    EXPECT_FLOAT_EQ(DeviceProfile::For("llvmpipe").SceneScaleAt(1920, 1080), 0.5f) << "a chosen scale is kept at any size";
    // Drawn at full size after all, it gets its pictures whole.
    Renderer::SetSceneScale(1);
    EXPECT_EQ(DeviceProfile::For("llvmpipe (LLVM 15.0.6, 256 bits)").sceneTextureLimit, 0);
    Renderer::SetSceneScale(0);
}

// What each quality level buys: on hardware the full set, on a software GPU what it can afford.
TEST(QualityLevels, MultisamplingAndShadowsFollowTheQualityAndTheGpu) {
    const struct {
        int quality;
        const char* gpu;
        int samples, shadows;
    } cases[] = {
        {0, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 0, 0},
        {1, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 2, 1},
        {2, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 4, 2},
        {5, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, 2},
        {-1, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0, 0},
        {0, "llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0},
        {1, "llvmpipe (LLVM 15.0.6, 256 bits)", 0, 1},
        {2, "llvmpipe (LLVM 15.0.6, 256 bits)", 0, 1},
        {2, "softpipe", 0, 1},
    };
    for (const auto& c : cases) {
        const DeviceProfile profile = DeviceProfile::For(c.gpu);
        EXPECT_EQ(profile.Samples(c.quality), c.samples) << c.gpu << " at quality " << c.quality;
        EXPECT_EQ(profile.Shadows(c.quality), c.shadows) << c.gpu << " at quality " << c.quality;
    }
    EXPECT_EQ(DeviceProfile::For("AMD Radeon RX 6600", 2).Samples(2), 2) << "never more samples than the driver allows";
}

INSTANTIATE_TEST_SUITE_P(SceneScales, Overlay, ::testing::Values(1.0f, 0.5f), [](const ::testing::TestParamInfo<float>& i) {
    return i.param < 1 ? std::string("HalfSizeScene") : std::string("FullSizeScene");
});

}  // namespace
}  // namespace hf
