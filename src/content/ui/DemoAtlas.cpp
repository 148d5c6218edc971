/*
 * Draws a small sprite sheet in memory instead of loading one. Distance functions describe the
 * shapes, Cover turns a distance into soft-edged alpha, and Paint writes alpha and a grey shade
 * into one cell. DemoAtlas lays out the cells, paints them once and hands the same atlas to later
 * callers.
 */
#include "content/ui/DemoAtlas.h"

#include <algorithm>
#include <cmath>

namespace hf::content {
namespace {

// Coverage of a signed distance (negative inside), one pixel of soft edge.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Signed distance with the corner radius taken off at the end. At the centre of a 128 by 48 face
// with r = 14, qx is -50 and qy -10, giving -10 - 14 = -24: the nearest edge is 24 pixels away.
float RoundedRect(float x, float y, float w, float h, float r) {
    const float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Star(float x, float y, float cx, float cy, float outer, float inner) {
    // Distance to a five-pointed star, by the polygon's edges (exact enough for coverage).
    constexpr int kPoints = 10;
    float px[kPoints], py[kPoints];
    for (int i = 0; i < kPoints; ++i) {
        // Starts straight up, as y grows downwards, and turns 36 degrees a step, alternating tips
        // and notches.
        const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
        const float r = i % 2 == 0 ? outer : inner;
        px[i] = cx + r * std::cos(a);
        py[i] = cy + r * std::sin(a);
    }
    float best = 1e9f;
    bool inside = false;
    for (int i = 0, j = kPoints - 1; i < kPoints; j = i++) {
        const float ex = px[i] - px[j], ey = py[i] - py[j];
        // The clamp keeps the nearest point on the edge itself, so beyond an end the distance is
        // to the corner.
        const float t = std::clamp(((x - px[j]) * ex + (y - py[j]) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        best = std::min(best, std::hypot(x - px[j] - ex * t, y - py[j] - ey * t));
        // Even-odd test: each edge crossed to the right of the point flips the flag. The first
        // condition also rules out level edges, which would divide by zero.
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
    }
    return inside ? -best : best;
}

void Paint(Texture& t, const SpriteAtlas::Cell& c, auto coverage, auto shade) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Samples at pixel centres, which keeps the shapes symmetric in their cells.
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float a = coverage(fx, fy);
            const float s = shade(fx, fy);
            std::uint8_t* p = t.Pixel(c.x + x, c.y + y);
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(255 * s));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * a));
        }
}

}  // namespace

std::shared_ptr<const SpriteAtlas> DemoAtlas() {
    // A static local, so the painting runs on the first call alone.
    static const std::shared_ptr<const SpriteAtlas> atlas = [] {
        auto a = std::make_shared<SpriteAtlas>();
        a->texture = Texture::Make("ui-demo-atlas", 256, 128);
        // The button and star cells touch at x = 128; reduced levels would blend one into the
        // other.
        a->texture->mipmaps = false;
        a->cells["button"] = {0, 0, 128, 48};
        a->cells["star"] = {128, 0, 64, 64};
        a->cells["dot"] = {192, 0, 16, 16};
        Texture& t = *a->texture;
        const auto& b = a->cells["button"];
        // A face lit from above: lighter at the top, a darker rim.
        Paint(
            t, b, [&](float x, float y) { return Cover(RoundedRect(x, y, 128, 48, 14)); },
            [&](float x, float y) { return RoundedRect(x, y, 128, 48, 14) > -3 ? 0.7f : 1.0f - 0.25f * y / 48; });
        Paint(
            t, a->cells["star"], [](float x, float y) { return Cover(Star(x, y, 32, 33, 30, 12)); }, [](float, float) { return 1.0f; });
        // Radius 7 in a 16-pixel cell leaves a pixel around the dot for the soft edge.
        Paint(
            t, a->cells["dot"], [](float x, float y) { return Cover(std::hypot(x - 8, y - 8) - 7); }, [](float, float) { return 1.0f; });
        return std::shared_ptr<const SpriteAtlas>(a);
    }();
    return atlas;
}

}  // namespace hf::content
