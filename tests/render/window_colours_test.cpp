// What the window presents under a real X server (Xvfb, the software GPU), taken from outside the
// game as a player's screen shows it: the scene's own colours, tile by tile, and the very picture
// the renderer's read-back (--screenshot) gives. A red scene shown blue, in the whole window or in
// some 64-pixel tiles of it, fails here, where a read-back alone could never see it.
#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "render/OffscreenWindow.h"
#include "support/TestSupport.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace hf {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// RGB rows, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    glm::ivec3 At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

Picture FromRgba(const std::vector<unsigned char>& rgba, int width, int height) {
    Picture p{width, height, {}};
    for (std::size_t i = 0; i < rgba.size(); i += 4) p.rgb.insert(p.rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return p;
}

// A real X window under a display of the test's own; null (with the reason) if none opens.
struct XWindow {
    std::unique_ptr<test::VirtualDisplay> display;
    std::unique_ptr<Window> window;
    std::string error;
    XWindow() {
        if (!test::HaveVirtualDisplayTools() || access("/usr/bin/import", X_OK) != 0) {
            error = "no Xvfb, xdotool or ImageMagick";
            return;
        }
        display = std::make_unique<test::VirtualDisplay>("1600x900x24");
        if (display->display().empty()) {
            error = "Xvfb did not start";
            return;
        }
        setenv("DISPLAY", display->display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        Window::Settings settings;
        settings.width = kWidth, settings.height = kHeight, settings.vsync = false;
        window = Window::Open(settings, error);
    }
    // The window's pixels as the X server holds them, by ImageMagick's import from outside; null
    // with the reason when there is no picture yet.
    std::optional<Picture> Capture(const test::TempDir& dir, std::string& why) const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(window->nativeWindow()), &info) || info.subsystem != SDL_SYSWM_X11) {
            why = "the window is not an X11 window";
            return std::nullopt;
        }
        const std::string file = (dir.path() / "window.png").string();
        const std::string command = "DISPLAY=" + display->display() + " timeout 30 import -window " + std::to_string(info.info.x11.window) +
                                    " " + file + " >/dev/null 2>&1";
        if (const int status = std::system(command.c_str()); status != 0) {
            why = "import failed with status " + std::to_string(status);
            return std::nullopt;
        }
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
        if (!data) {
            why = "import wrote no picture";
            return std::nullopt;
        }
        p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
        stbi_image_free(data);
        return p;
    }
};

// Draws frames until the X server shows one (a window is mapped a moment before its first picture
// lands, and a loaded machine may take long), and returns that picture.
std::optional<Picture> PresentedFrame(test::EngineFixture& fx, const XWindow& x, const test::TempDir& dir, std::string& why) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < giveUp) {
        fx.Frames(2);
        auto p = x.Capture(dir, why);
        if (!p) continue;
        if (p->width != kWidth || p->height != kHeight)
            why = "the window is " + std::to_string(p->width) + "x" + std::to_string(p->height);
        else if (std::none_of(p->rgb.begin(), p->rgb.end(), [](unsigned char c) { return c > 0; }))
            why = "the window is black";
        else
            return p;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

// A green square of the overlay over the bottom-left corner.
class GreenSquare final : public OverlaySource {
public:
    void BuildOverlay(OverlayList& out, int, int) override {
        out.vertices.push_back({{100, 100}, {0, 0}, 0xFF00FF00u});
        out.vertices.push_back({{400, 100}, {1, 0}, 0xFF00FF00u});
        out.vertices.push_back({{400, 300}, {1, 1}, 0xFF00FF00u});
        out.vertices.push_back({{100, 300}, {0, 1}, 0xFF00FF00u});
        out.indices.insert(out.indices.end(), {0, 1, 2, 0, 2, 3});
        out.batches.push_back({nullptr, 0, 6});
    }
};

void AddWall(const char* name, Vec4 colour, float x) {
    auto material = Material::Make(Shading::Unlit, name);
    material->SetColor(colour);
    material->doubleSided = true;
    GameObject* wall = GameObject::Create(name);
    wall->AddComponent<MeshRenderer>(meshes::Quad({5, 6}), material);
    wall->transform().SetPosition({x, 0, 4});
}

// The left half of the scene red, the right half blue, and the overlay's green square: every
// 64-pixel tile of the window shows the colour the scene has there.
TEST(WindowColours, EveryTileOfTheWindowShowsTheScenesColours) {
    XWindow x;
    if (!x.error.empty() && !x.window) GTEST_SKIP() << x.error;
    ASSERT_NE(x.window, nullptr) << x.error;
    test::TempDir dir;
    test::EngineFixture fx;
    Renderer renderer(*x.window);
    test::AttachedSystems attached(fx.engine(), {x.window.get(), &renderer});
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    AddWall("Red", {1, 0, 0, 1}, -2.5f);
    AddWall("Blue", {0, 0, 1, 1}, 2.5f);
    GreenSquare square;
    Renderer::AddOverlay(&square);
    std::string why;
    const auto shown = PresentedFrame(fx, x, dir, why);
    Renderer::RemoveOverlay(&square);
    ASSERT_TRUE(shown) << "the window never showed a frame: " << why;

    int tiles = 0;
    for (int ty = 0; ty < kHeight / 64 + 1; ++ty)
        for (int tx = 0; tx < kWidth / 64; ++tx) {
            const int px = tx * 64 + 32, py = std::min(ty * 64 + 32, kHeight - 1);
            const int fromBottom = kHeight - 1 - py;
            glm::ivec3 expected;
            if (px >= 100 && px < 400 && fromBottom >= 100 && fromBottom < 300)
                expected = {0, 255, 0};
            else if (px < kWidth / 2 - 8)
                expected = {255, 0, 0};
            else if (px > kWidth / 2 + 8)
                expected = {0, 0, 255};
            else
                continue;
            const glm::ivec3 got = shown->At(px, py);
            EXPECT_LE(std::max({std::abs(got.x - expected.x), std::abs(got.y - expected.y), std::abs(got.z - expected.z)}), 2)
                << "tile at (" << px << ", " << py << ") shows " << got.x << "," << got.y << "," << got.z << " for " << expected.x << ","
                << expected.y << "," << expected.z;
            ++tiles;
        }
    EXPECT_GT(tiles, 200);
}

// A whole arena with the shooter: the renderer's read-back, which --screenshot writes, is the
// picture the window shows, to the pixel.
TEST(WindowColours, TheReadBackIsWhatTheWindowShows) {
    XWindow x;
    if (!x.error.empty() && !x.window) GTEST_SKIP() << x.error;
    ASSERT_NE(x.window, nullptr) << x.error;
    content::RegisterAll();
    test::TempDir dir;
    test::EngineFixture fx;
    Renderer renderer(*x.window);
    test::AttachedSystems attached(fx.engine(), {x.window.get(), &renderer});
    ASSERT_TRUE(fx.engine().scenes().LoadNow("ArenaPreview1"));
    std::string why;
    const auto shown = PresentedFrame(fx, x, dir, why);
    ASSERT_TRUE(shown) << "the window never showed a frame: " << why;
    int w = 0, h = 0;
    const Picture read = FromRgba(renderer.ReadFrame(w, h), w, h);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < read.rgb.size(); ++i) differing += read.rgb[i] != shown->rgb[i];
    EXPECT_EQ(differing, 0u);
    // The shooter's red shirt, either side of the number on its back, is red in the window.
    for (const glm::ivec2 at : {glm::ivec2(560, 600), glm::ivec2(600, 600)}) {
        const glm::ivec3 shirt = shown->At(at.x, at.y);
        EXPECT_GT(shirt.x, shirt.z + 60) << shirt.x << "," << shirt.y << "," << shirt.z;
    }
}

}  // namespace
}  // namespace hf
