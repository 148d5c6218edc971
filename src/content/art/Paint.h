#pragma once
// Small painting tools for the procedural textures: colours, value noise, shapes with soft edges.
// Every generator takes its own seed, so an asset looks the same on every run and machine.
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hf::content::art {

Vec4 Rgb(int hex, float alpha = 1);  // 0xRRGGBB
Vec4 Mix(Vec4 a, Vec4 b, float t);
Vec4 Hue01(float hue);  // a saturated colour round the wheel

// Smooth value noise in [0, 1], tiling every `period` cells in x when period > 0.
float Noise(float x, float y, std::uint32_t seed, int period = 0);
float Fractal(float x, float y, std::uint32_t seed, int octaves = 4, int period = 0);
// A channel in [0, 1] as a byte, rounded to nearest (as std::lround would, without its call).
inline std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f); }

// A colour as 0xRRGGBBAA (its channels as bytes), to name a picture painted in it.
inline std::uint32_t PackRgba(Vec4 c) {
    return std::uint32_t{ToByte(c.x)} << 24 | std::uint32_t{ToByte(c.y)} << 16 | std::uint32_t{ToByte(c.z)} << 8 | ToByte(c.w);
}

float Hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t seed = 0);

inline constexpr float kClassicStarNotch = 0.382f;

// The ten corners of a star (tips and notches, the first tip up) and the signed distance of a
// point to its outline, negative inside: for painting a star's parts apart.
std::array<Vec2, 10> StarCorners(float cx, float cy, float r, float inner = kClassicStarNotch);
float StarDistance(const std::array<Vec2, 10>& corners, Vec2 p);

class Canvas {
public:
    Canvas(std::string name, int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    Vec4 Get(int x, int y) const;
    void Set(int x, int y, Vec4 c);
    void Blend(int x, int y, Vec4 c, float coverage);  // alpha blended, coverage in [0, 1]
    void Fill(Vec4 c);
    // Shapes in pixel coordinates (y down), with a one-pixel soft edge.
    void Rect(float x0, float y0, float x1, float y1, Vec4 c);
    void Circle(float cx, float cy, float r, Vec4 c);
    void Ring(float cx, float cy, float r, float width, Vec4 c);
    void Line(float x0, float y0, float x1, float y1, float width, Vec4 c);
    // Arc of a ring between two angles (radians, 0 along +x, growing towards +y).
    void Arc(float cx, float cy, float r, float width, float a0, float a1, Vec4 c);
    // A five-pointed star with its top point up: tips at radius r, the notches between them at
    // r × inner (0.38 draws the classic star whose edges line up tip to tip).
    void Star(float cx, float cy, float r, Vec4 c, float inner = kClassicStarNotch);

    std::shared_ptr<Texture> Finish(bool repeat = false, bool mipmaps = true);
    void CopyTo(Texture& t) const;  // same size

private:
    std::string name_;
    int w_, h_;
    std::vector<Vec4> px_;
};

// The texture made under `key` while anything still holds it, else the one `make` makes now: one
// picture per key however many parts of a scene ask for it.
std::shared_ptr<Texture> OneTexturePerKey(const std::string& key, const std::function<std::shared_ptr<Texture>()>& make);

// A texture painted on first use by `paint` on a canvas of its size. What is painted is kept
// between runs under the texture's name (see PaintCache.h): give each distinct picture its own.
// Asking again for a name (with the same size and sampling) gives the texture already made.
std::shared_ptr<Texture> LazyTexture(std::string name, int width, int height, std::function<void(Canvas&)> paint, bool repeat = false,
                                     bool mipmaps = true);

}  // namespace hf::content::art
