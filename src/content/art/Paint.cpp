/*
 * Paints pictures on a grid of float colours and turns them into byte textures. Each shape is a
 * signed distance in pixels; one shared loop turns it into edge coverage, and Blend lays the
 * colour over what is already there. LazyTexture runs a painter only when the pixels are wanted
 * and the disk cache has none, then stores the result. Live textures are shared through a locked
 * map of weak pointers, while the noise keeps its last cells per thread, so painters can run on
 * several threads at once.
 */
#include "content/art/Paint.h"

#include "content/art/PaintCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace hf::content::art {

Vec4 Rgb(int hex, float alpha) { return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha}; }

Vec4 Mix(Vec4 a, Vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// The three offsets shift one ramp per channel round a wheel of six sectors. For h = 1/3, h * 6 is
// 2, the shifted values wrap to (2, 0, 4), and the folding leaves (0, 1, 0), pure green.
Vec4 Hue01(float h) {
    const Vec3 k = glm::clamp(glm::abs(glm::mod(Vec3(h * 6) + Vec3(0, 4, 2), Vec3(6)) - Vec3(3)) - Vec3(1), Vec3(0), Vec3(1));
    return Vec4(k, 1);
}

float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
    // 24 bits are kept because a float holds integers of that size exactly; both 0 and 1 can come
    // out.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

namespace {
// The corner values of the cell a noise sample last fell in, one slot per seed's low bits: texels
// side by side fall in the same cells, octave after octave, and need not hash them again.
struct NoiseCell {
    std::uint32_t seed = 0;
    // Period -1 makes a fresh slot miss: a first sample with seed 0, period 0 and cell (0, 0)
    // would otherwise match and read zero corners.
    int period = -1, ix = 0, iy = 0;
    float a = 0, b = 0, c = 0, d = 0;
};
// One set per thread, so sampling needs no lock. Fractal's seeds step by 131, which is 3 modulo 8,
// so up to eight octaves land in different slots.
thread_local NoiseCell noiseCells[8];

// std::floor without its library call (the build targets plain x86-64), for the noise's range.
inline float Floor(float v) {
    // The cast cuts towards zero, so -1.25 becomes -1 and must drop to -2. The value has to fit in
    // an int.
    const float t = static_cast<float>(static_cast<int>(v));
    return t > v ? t - 1 : t;
}
}  // namespace

float Noise(float x, float y, std::uint32_t seed, int period) {
    const float fx = Floor(x), fy = Floor(y);
    const float tx = x - fx, ty = y - fy;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    NoiseCell& n = noiseCells[seed & 7];
    // The whole seed is compared, as seeds 5 and 13 share a slot.
    if (n.period != period || n.seed != seed || n.ix != ix || n.iy != iy) {
        auto cell = [&](int i, int j) {
            // % keeps the sign in C++, hence the second step: with period 4, cell -1 becomes 3.
            // Only x wraps.
            if (period > 0) i = ((i % period) + period) % period;
            return Hash01(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), seed);
        };
        n = {seed, period, ix, iy, cell(ix, iy), cell(ix + 1, iy), cell(ix, iy + 1), cell(ix + 1, iy + 1)};
    }
    // The easing has zero slope at both ends of a cell, so no creases show along the grid lines.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = n.a, b = n.b, c = n.c, d = n.d;
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Dividing by the summed weights (0.875 for three octaves) keeps the result in [0, 1], so at least
// one octave is needed. The period doubles along with x, which keeps the tile the same width in
// every octave.
float Fractal(float x, float y, std::uint32_t seed, int octaves, int period) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + static_cast<std::uint32_t>(o) * 131u, period) * amp;
        norm += amp;
        x *= 2, y *= 2, amp *= 0.5f;
        if (period > 0) period *= 2;
    }
    return sum / norm;
}

Canvas::Canvas(std::string name, int width, int height)
    : name_(std::move(name)), w_(width), h_(height), px_(static_cast<std::size_t>(width) * height, Vec4(0)) {}

Vec4 Canvas::Get(int x, int y) const {
    x = std::clamp(x, 0, w_ - 1), y = std::clamp(y, 0, h_ - 1);
    return px_[static_cast<std::size_t>(y) * w_ + x];
}

void Canvas::Set(int x, int y, Vec4 c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

void Canvas::Blend(int x, int y, Vec4 c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
    Vec4& d = px_[static_cast<std::size_t>(y) * w_ + x];
    const float a = std::clamp(c.w * coverage, 0.0f, 1.0f);
    // Colours are stored without their alpha multiplied in, so the mix is divided by the new
    // alpha: white at half coverage over an empty pixel stays white with alpha 0.5 instead of
    // turning grey.
    const float outA = a + d.w * (1 - a);
    const Vec3 rgb = outA > 0 ? (Vec3(c) * a + Vec3(d) * d.w * (1 - a)) / outA : Vec3(c);
    d = Vec4(rgb, outA);
}

void Canvas::Fill(Vec4 c) { std::fill(px_.begin(), px_.end(), c); }

namespace {
template <class F> void Shape(Canvas& cv, float x0, float y0, float x1, float y1, Vec4 c, F signedDistance) {
    // The box is a pixel wider than the shape to hold its soft edge, and is cut to the canvas.
    const int ax = std::max(0, static_cast<int>(std::floor(x0)) - 1), ay = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int bx = std::min(cv.width() - 1, static_cast<int>(std::ceil(x1)) + 1),
              by = std::min(cv.height() - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = ay; y <= by; ++y)
        for (int x = ax; x <= bx; ++x) {
            const float d = signedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Distances are taken at pixel centres: 0.5 inside covers fully, on the outline half,
            // 0.5 outside not at all.
            cv.Blend(x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}
}  // namespace

void Canvas::Rect(float x0, float y0, float x1, float y1, Vec4 c) {
    Shape(*this, x0, y0, x1, y1, c, [&](float x, float y) { return std::max({x0 - x, x - x1, y0 - y, y - y1}); });
}

void Canvas::Circle(float cx, float cy, float r, Vec4 c) {
    Shape(*this, cx - r, cy - r, cx + r, cy + r, c, [&](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
}

void Canvas::Ring(float cx, float cy, float r, float width, Vec4 c) {
    const float R = r + width / 2;
    Shape(*this, cx - R, cy - R, cx + R, cy + R, c, [&](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; });
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Vec4 c) {
    const float hw = width / 2;
    const Vec2 a{x0, y0}, b{x1, y1}, ab = b - a;
    // The floor lets a line of no length draw a round dot instead of dividing by zero.
    const float len2 = std::max(1e-6f, glm::dot(ab, ab));
    Shape(*this, std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw, std::max(y0, y1) + hw, c, [&](float x, float y) {
        const Vec2 p{x, y};
        const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - hw;
    });
}

// Angles are lifted by whole turns until they reach a0, so an arc from 3 to 4 may cross the jump
// at pi: -2.5 becomes 3.78 and is inside. Turns are only added, so a0 must not be below -pi.
void Canvas::Arc(float cx, float cy, float r, float width, float a0, float a1, Vec4 c) {
    const float R = r + width / 2;
    Shape(*this, cx - R, cy - R, cx + R, cy + R, c, [&](float x, float y) {
        float a = std::atan2(y - cy, x - cx);
        while (a < a0) a += 6.2831853f;
        if (a > a1) return 1e9f;
        return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2;
    });
}

std::array<Vec2, 10> StarCorners(float cx, float cy, float r, float inner) {
    // Alternating tips and notches, the first tip straight up (y grows downwards).
    std::array<Vec2, 10> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
        const float radius = i % 2 == 0 ? r : r * inner;
        corners[i] = {cx + radius * std::cos(a), cy + radius * std::sin(a)};
    }
    return corners;
}

float StarDistance(const std::array<Vec2, 10>& corners, Vec2 p) {
    // The distance to the nearest edge, negative inside: straight edges and sharp points, where a
    // radius eased between tip and notch would bulge the edges into petals.
    float nearest = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[j], b = corners[i], ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - (a + ab * t)));
        // Each edge crossed on the way towards +x flips the side. The first test also skips level
        // edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

void Canvas::Star(float cx, float cy, float r, Vec4 c, float inner) {
    const auto corners = StarCorners(cx, cy, r, inner);
    Shape(*this, cx - r, cy - r, cx + r, cy + r, c, [&](float x, float y) { return StarDistance(corners, {x, y}); });
}

void Canvas::CopyTo(Texture& t) const {
    t.rgba.resize(px_.size() * 4);
    for (std::size_t i = 0; i < px_.size(); ++i)
        for (int k = 0; k < 4; ++k) t.rgba[i * 4 + k] = ToByte(px_[i][k]);
}

std::shared_ptr<Texture> Canvas::Finish(bool repeat, bool mipmaps) {
    auto t = Texture::Make(name_, w_, h_);
    CopyTo(*t);
    t->repeat = repeat;
    t->mipmaps = mipmaps;
    return t;
}

std::shared_ptr<Texture> OneTexturePerKey(const std::string& key, const std::function<std::shared_ptr<Texture>()>& make) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<Texture>> live;
    // The lock is held while `make` runs, so two threads cannot both make the same picture; `make`
    // must not call this function again, or it would deadlock.
    std::lock_guard lock(mutex);
    auto& kept = live[key];
    if (auto t = kept.lock()) return t;
    auto t = make();
    kept = t;
    return t;
}

std::shared_ptr<Texture> LazyTexture(std::string name, int width, int height, std::function<void(Canvas&)> paint, bool repeat,
                                     bool mipmaps) {
    // A picture's name says what is painted, so two scene parts asking for the same name (the
    // banners round a hall, a window pattern that two buildings share) get one texture: painted
    // once, held by the GPU once.
    const std::string key = fmt::format("{}/{}x{}/{:d}{:d}", name, width, height, repeat, mipmaps);
    return OneTexturePerKey(key, [&] {
        // The painter may run long after this call and on a worker thread, so it captures by
        // value; the outer function runs before the call returns and can use references.
        auto t = Texture::MakeLazy(name, width, height, [name, paint = std::move(paint)](Texture& out) {
            if (LoadPainted(name, out)) return;
            Canvas cv(name, out.width, out.height);
            paint(cv);
            cv.CopyTo(out);
            StorePainted(name, out);
        });
        t->repeat = repeat;
        t->mipmaps = mipmaps;
        return t;
    });
}

}  // namespace hf::content::art
