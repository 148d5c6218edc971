#pragma once
// Draws the loaded scenes through the main camera: a shadow map from the sun, the opaque meshes lit
// by the directional and point lights, the sky, the transparent meshes back to front, particles and
// trails, then the overlay sources (the UI) on top, all into a multisampled frame that the window
// presents. It exists only when there is a window: a headless run never creates one.
#include "platform/core/EngineSystem.h"
#include "platform/render/Overlay.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class Window;

class Renderer final : public EngineSystem {
public:
    explicit Renderer(Window& window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();

    // Sources of the overlay, drawn in the order they were added; they may be added before any
    // renderer exists (and cost nothing without one).
    static void AddOverlay(OverlaySource* source);
    static void RemoveOverlay(OverlaySource* source);

    // The share of the window's width and height that the 3D scene is drawn at for a GPU of this
    // name: a software rasteriser pays for every pixel, so it draws the scene at half size (scaled
    // up with a linear filter; the overlay stays at full size). Hardware draws at full size.
    static float SceneScaleFor(std::string_view gpuName);
    // Multisampling for a quality level on a GPU of this name: none at 0, 2x at 1, 4x above, and
    // none on a software rasteriser, which pays for every sample as for a pixel.
    static int SamplesFor(int quality, std::string_view gpuName);
    // The sun's shadows for a quality level on a GPU of this name: 0 none (quality 0), 1 hard (one
    // filtered read), 2 soft (four); a software rasteriser stops at hard.
    static int ShadowsFor(int quality, std::string_view gpuName);
    // The largest side a mipmapped scene texture is uploaded at (0: as painted). A software GPU
    // draws the scene at half size, where a bigger picture only ever shows its smaller levels: it
    // gets them from 512 texels down, a quarter of the memory of a 1024 floor.
    static int SceneTextureLimitFor(std::string_view gpuName);
    static bool IsSoftwareGpu(std::string_view gpuName);
    // Overrides the choice for renderers made afterwards (0 goes back to choosing by the GPU).
    static void SetSceneScale(float scale);
    float sceneScale() const;

    // Draws one frame into the frame buffer (called by the window between its clear and present).
    void DrawFrame();
    // The last drawn frame as RGBA rows, top row first.
    std::vector<unsigned char> ReadFrame(int& width, int& height);
    bool WritePng(const std::string& path, std::string& error);

    struct Stats {
        int drawCalls = 0;
        int shadowCasters = 0;
        int culled = 0;
        int particles = 0;
    };
    const Stats& lastFrame() const { return stats_; }

private:
    // Stretches the last (smaller) scene over `target`, a frame buffer at the window's size, and
    // draws the last overlay lists on it.
    void ComposeScaled(unsigned target);
    void DrawOverlays();

    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
    Window& window_;
    Stats stats_;
};

}  // namespace hf
