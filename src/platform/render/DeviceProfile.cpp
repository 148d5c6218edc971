#include "platform/render/DeviceProfile.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
float sceneScaleOverride = 0;
}  // namespace

bool DeviceProfile::IsSoftwareGpu(std::string_view gpuName) {
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "SWR", "Software Rasterizer"})
        if (gpuName.find(software) != std::string_view::npos) return true;
    return false;
}

void DeviceProfile::OverrideSceneScale(float scale) { sceneScaleOverride = std::clamp(scale, 0.0f, 1.0f); }

DeviceProfile DeviceProfile::For(std::string_view gpuName, int maxSamples) {
    DeviceProfile p;
    p.gpuName = gpuName;
    p.software = IsSoftwareGpu(gpuName);
    p.maxSamples = maxSamples;
    p.sceneScale = sceneScaleOverride > 0 ? sceneScaleOverride : p.software ? 0.5f : 1.0f;
    // From 512 texels down: a quarter of the memory of a 1024 floor, and the half-size scene
    // never shows more. Only for a scene drawn smaller than the window.
    p.sceneTextureLimit = p.software && p.sceneScale < 1 ? 512 : 0;
    // Half of 1280x720 on each side: the window size the software frame's cost was tuned at.
    // A full-HD window then draws its scene at a third of each side, not at half, and its frame
    // costs about what a 720p one does instead of more than twice as much.
    if (p.software && sceneScaleOverride <= 0) p.scenePixelBudget = 640 * 360;
    p.flushOpaqueInParts = p.software;
    p.pinMmapThreshold = p.software;
    return p;
}

float DeviceProfile::SceneScaleAt(int width, int height) const {
    const double pixels = static_cast<double>(std::max(1, width)) * std::max(1, height) * sceneScale * sceneScale;
    if (scenePixelBudget <= 0 || pixels <= scenePixelBudget) return sceneScale;
    return static_cast<float>(sceneScale * std::sqrt(scenePixelBudget / pixels));
}

int DeviceProfile::Samples(int quality) const {
    // 4x costs a software rasteriser more than the rest of the frame together; its half-size scene
    // is softened by the filtered stretch to the window instead.
    if (quality <= 0 || software) return 0;
    return std::min(maxSamples, quality == 1 ? 2 : 4);
}

int DeviceProfile::Shadows(int quality) const {
    if (quality <= 0) return 0;
    // Four filtered reads a pixel cost a software rasteriser a fifth of its frame; one filtered read
    // of its coarser map already gives the half-size scene a soft edge.
    return quality >= 2 && !software ? 2 : 1;
}

int DeviceProfile::ShadowMapSize(int quality) const {
    // A scene drawn at half size needs only a quarter of the texels for the same sharpness on
    // screen; on a software rasteriser a map of 1024 texels square also costs a quarter of the
    // frame in its drawing and reading, where one of 512 costs next to nothing.
    if (sceneScale < 1) return 512;
    return quality >= 2 ? 2048 : 1024;
}

}  // namespace hf
