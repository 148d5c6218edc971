/*
 * Turns overlay batches into RGBA bytes by testing pixel centres against triangles.
 * RasterizeOverlay walks the batches and their indices in order, Triangle finds the covered pixels
 * and blends them, and Sample supplies the texel that tints the interpolated vertex colour. Each
 * blend reads what earlier triangles left in the image, so the drawing order is part of the
 * result. Geometry counts y upward while the bytes are stored top row first; At makes that turn.
 */
#include "platform/ui/debug/OverlayRasterizer.h"

#include <algorithm>
#include <cmath>

// Static: the renderer may bring its own copy of stb_image_write for screenshots.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace hf {

// The fill is packed with red in its lowest byte, as vertex colours are: 0xFF000000 gives the
// bytes 0, 0, 0, 255, opaque black.
RgbaImage::RgbaImage(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        for (int c = 0; c < 4; ++c) pixels[i + c] = static_cast<std::uint8_t>(fill >> (8 * c));
}

// With a height of 720, y 0 is stored row 719. The caller must keep x and y inside the image.
std::uint8_t* RgbaImage::At(int x, int yUp) { return pixels.data() + (static_cast<std::size_t>(height - 1 - yUp) * width + x) * 4; }
const std::uint8_t* RgbaImage::At(int x, int yUp) const {
    return pixels.data() + (static_cast<std::size_t>(height - 1 - yUp) * width + x) * 4;
}

namespace {

Vec4 Unpack(std::uint32_t c) {
    return {static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
            static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>(c >> 24) / 255.0f};
}

// A missing or empty texture gives white, which leaves the vertex colour as it is.
Vec4 Sample(const Texture* t, Vec2 uv) {
    if (!t || t->width == 0 || t->height == 0) return Vec4{1};
    // On a width of 4, u 0.6 becomes 2.4 and picks column 2; u 1 would be column 4, one past the
    // end, and is clamped to 3.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(t->width))), 0, t->width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(t->height))), 0, t->height - 1);
    const std::uint8_t* p = t->rgba.data() + (static_cast<std::size_t>(y) * t->width + x) * 4;
    return Vec4{p[0], p[1], p[2], p[3]} / 255.0f;
}

// Twice the signed area of a, b, p, positive when p lies left of the way from a to b: (0,0),
// (4,0), (0,3) gives 12.
float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// A pixel centre exactly on an edge belongs to one of the two triangles that share the edge, never
// both: a quad's diagonal is not blended twice.
bool Owns(Vec2 from, Vec2 to) {
    // This needs both triangles wound alike, so that they run along the shared edge in opposite
    // directions: (0,0) to (10,10) owns it, the way back does not.
    const float dx = to.x - from.x, dy = to.y - from.y;
    return dy > 0 || (dy == 0 && dx < 0);
}

void Triangle(const OverlayVertex& a, const OverlayVertex& b0, const OverlayVertex& c0, const Texture* tex, const OverlayBatch& batch,
              RgbaImage& img) {
    float area = Edge(a.position, b0.position, c0.position);
    // A triangle without area covers nothing, and the weights below would divide by zero.
    if (area == 0) return;
    const bool flip = area < 0;  // one winding from here on
    const OverlayVertex& b = flip ? c0 : b0;
    const OverlayVertex& c = flip ? b0 : c0;
    area = std::fabs(area);
    const bool ownBC = Owns(b.position, c.position), ownCA = Owns(c.position, a.position), ownAB = Owns(a.position, b.position);
    float minX = std::min({a.position.x, b.position.x, c.position.x}), maxX = std::max({a.position.x, b.position.x, c.position.x});
    float minY = std::min({a.position.y, b.position.y, c.position.y}), maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (batch.clip) {
        minX = std::max(minX, batch.clipRect.x), maxX = std::min(maxX, batch.clipRect.x + batch.clipRect.z);
        minY = std::max(minY, batch.clipRect.y), maxY = std::min(maxY, batch.clipRect.y + batch.clipRect.w);
    }
    // Clamped to the image, so At never gets a pixel outside it.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(img.width - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(img.height - 1, static_cast<int>(std::ceil(maxY)));
    const Vec4 ca = Unpack(a.color), cb = Unpack(b.color), cc = Unpack(c.color);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};  // pixel centres, as GL samples
            const float e0 = Edge(b.position, c.position, p), e1 = Edge(c.position, a.position, p), e2 = Edge(a.position, b.position, p);
            if (e0 < 0 || e1 < 0 || e2 < 0) continue;
            if ((e0 == 0 && !ownBC) || (e1 == 0 && !ownCA) || (e2 == 0 && !ownAB)) continue;
            // The edge values add up to the area, so the weights add up to 1. Each belongs to the
            // corner opposite its edge: at a, e1 and e2 are 0 and w0 is 1.
            const float w0 = e0 / area, w1 = e1 / area, w2 = e2 / area;
            const Vec2 uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
            const Vec4 src = (ca * w0 + cb * w1 + cc * w2) * Sample(tex, uv);
            std::uint8_t* d = img.At(x, y);
            for (int k = 0; k < 3; ++k) {
                // Colour is not premultiplied, so its alpha weights it here: white at alpha 0.5
                // over black gives 0.5, stored as 128.
                const float v = src[k] * src.w + static_cast<float>(d[k]) / 255.0f * (1 - src.w);
                d[k] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            }
            // Alpha is not weighted by itself: 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1,
            // so an opaque image stays opaque.
            const float alpha = src.w + static_cast<float>(d[3]) / 255.0f * (1 - src.w);
            d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
        }
}

}  // namespace

void RasterizeOverlay(const OverlayList& list, RgbaImage& img) {
    for (const auto& batch : list.batches) {
        const Texture* tex = batch.texture.get();
        if (tex) tex->EnsurePixels();  // a picture painted on demand, or freed once a GPU held it
        // Adding to i, rather than subtracting from the unsigned count, keeps an empty batch from
        // wrapping round. One or two leftover indices are not drawn.
        for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
            Triangle(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]], list.vertices[list.indices[i + 2]], tex, batch,
                     img);
    }
}

// False when the PNG cannot be written. The rows are already top first, as PNG wants them.
bool SavePng(const RgbaImage& image, const std::string& path) {
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

}  // namespace hf
