#pragma once
// What the renderer does differently for the GPU it runs on, decided once when it starts. A software
// rasteriser (Mesa's llvmpipe and its kin) pays for every pixel, sample and texture read on the
// processor, so it gets a smaller scene, no multisampling, hard shadows from a small map and smaller
// pictures; a hardware GPU gets what the quality level asks for. The passes read these fields and
// never ask which GPU they run on.
#include <string>
#include <string_view>

namespace hf {

struct DeviceProfile {
    std::string gpuName;
    bool software = false;
    // The share of the window's width and height that the 3D scene is drawn at, at most; below 1
    // the scene is stretched to the window with a linear filter, and the overlay stays at full size.
    float sceneScale = 1;
    // The most pixels the scene is drawn with (0: no limit): a software rasteriser's frame grows
    // with the scene's pixels, so a bigger window gets a smaller share (see SceneScaleAt).
    int scenePixelBudget = 0;
    // The largest side a mipmapped scene texture is uploaded at (0: as painted). A scene drawn
    // smaller only ever shows a big picture's smaller levels.
    int sceneTextureLimit = 0;
    int maxSamples = 4;  // what the driver allows
    // The opaque surfaces are flushed to the GPU in two parts: a software GPU rasterises only when
    // flushed, while this thread waits, so the first half is filled on its threads while this one
    // prepares the rest of the frame.
    bool flushOpaqueInParts = false;
    // glibc keeps the shader compiler's big freed blocks in the heap unless its mmap threshold is
    // pinned (see Renderer's constructor).
    bool pinMmapThreshold = false;

    static DeviceProfile For(std::string_view gpuName, int maxSamples = 4);
    static bool IsSoftwareGpu(std::string_view gpuName);
    // Overrides the scene scale of profiles made afterwards (0 goes back to choosing by the GPU).
    static void OverrideSceneScale(float scale);

    // The share of a window of this size the scene is drawn at: `sceneScale`, or less where the
    // budget asks for it.
    float SceneScaleAt(int width, int height) const;
    // Multisampling for a quality level: none at 0, 2x at 1, 4x above (within what the driver
    // allows); none on a software rasteriser, which shades and stores every sample as a pixel.
    int Samples(int quality) const;
    // The sun's shadows for a quality level: 0 none (quality 0), 1 hard (one filtered read), 2 soft
    // (four); a software rasteriser stops at hard.
    int Shadows(int quality) const;
    // The side of the sun's shadow map in texels.
    int ShadowMapSize(int quality) const;
};

}  // namespace hf
