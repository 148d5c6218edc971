#pragma once
// Draws the loaded scenes through the main camera, one pass after another (see DrawFrame): the sun's
// shadow map, the opaque surfaces front to back, the cutout ones (nets, fences), the sky, the
// transparent surfaces back to front, particles and trails, and the overlay (the UI) on top. The
// scene is drawn into a frame of its own, which the window presents: stretched to the window's
// size when the device profile draws it smaller. It exists only when there is a window: a headless
// run never creates one.
#include "platform/core/EngineSystem.h"
#include "platform/render/DeviceProfile.h"
#include "platform/render/Overlay.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class GlProgram;
class Material;
class MeshRenderer;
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

    // Overrides the scene scale of renderers made afterwards (0 goes back to the device profile's).
    static void SetSceneScale(float scale) { DeviceProfile::OverrideSceneScale(scale); }
    // The share of the window's width the scene was last drawn at (before any frame, the most the
    // device profile draws it at).
    float sceneScale() const;
    const DeviceProfile& profile() const;

    // Draws one frame into the frame buffer (called by the window between its clear and present).
    void DrawFrame();
    // The last drawn frame as the window presented it (the default frame buffer), RGBA rows, top
    // row first.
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
    struct Gpu;
    struct FrameView;  // one frame's camera, what it sees, its lights and the program in use

    // The frame's targets follow the window's size and the quality level's samples.
    void ResizeTargets(int width, int height, int samples);
    void AdvanceEffects(int quality);
    void CollectVisible(FrameView& view);
    void GatherLights(FrameView& view);
    void ShadowPass(FrameView& view, int quality);
    void OpaquePass(FrameView& view);
    void CutoutPass(FrameView& view);
    void SkyPass(FrameView& view);
    void BlendedPass(FrameView& view);
    void ParticleAndTrailPass(FrameView& view);
    void BuildOverlays();
    // The last overlay lists, in pixels with the origin at the bottom-left corner.
    void UiPass();
    // Stretches the last (smaller) scene over the window's back buffer and draws the last overlay
    // lists on it.
    void StretchPass();
    void Present();
    // The last frame's final picture on the window's back buffer, from what the passes left.
    void ComposeOnWindow();

    void UseSurfaceProgram(GlProgram& program, FrameView& view);
    // `shadows` picks the lit program: 0 none, 1 hard, 2 soft.
    void UseMaterial(const Material& m, FrameView& view, int shadows);
    void DrawSurface(MeshRenderer& r, FrameView& view);
    void DrawDynamic(const Material& m, FrameView& view);

    std::unique_ptr<Gpu> gpu_;
    Window& window_;
    Stats stats_;
};

}  // namespace hf
