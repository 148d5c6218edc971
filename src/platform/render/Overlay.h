#pragma once
// What the renderer draws on top of the 3D scene: textured, coloured triangles in screen pixels
// (origin bottom-left, y up), in the order given, with alpha blending and no depth test. The UI
// toolkit (and the advert cards) fill an OverlayList each frame; the renderer draws the lists of its
// overlay sources in the order they were added, after the scene and before presenting.
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hf {

struct OverlayVertex {
    Vec2 position;  // pixels
    Vec2 uv;
    std::uint32_t color;  // 0xAABBGGRR (bytes R, G, B, A in memory)
};

struct OverlayBatch {
    std::shared_ptr<const Texture> texture;  // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clip = false;  // scissor to clipRect (pixels: x, y, width, height)
    Vec4 clipRect{0};
};

struct OverlayList {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayBatch> batches;
    void Clear() { vertices.clear(), indices.clear(), batches.clear(); }
};

class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    // Called once a frame, during the render phase, with the screen size in pixels.
    virtual void BuildOverlay(OverlayList& out, int screenWidth, int screenHeight) = 0;
};

}  // namespace hf
