#include "content/art/Icon.h"

#include "content/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace hf::content::art {
namespace {
// The icon's layout in units of its size, so that every size is the same picture.
constexpr float kCorner = 0.18f;  // rounding of the square
constexpr float kBallX = 0.5f, kBallY = 0.58f, kBallR = 0.30f;
constexpr float kSeam = 0.035f;  // seam width, in ball radii
constexpr std::uint32_t kFlameSeed = 7;

float RoundedSquare(float x, float y) {  // signed distance, x and y in 0..1
    const float qx = std::abs(x - 0.5f) - (0.5f - kCorner), qy = std::abs(y - 0.5f) - (0.5f - kCorner);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - kCorner;
}

// How much flame covers a point: tongues rising from the ball, ragged by noise.
float Flame(float x, float y) {
    const float dx = x - kBallX, rise = kBallY - y;  // up is positive
    if (rise < -0.1f) return 0;
    const float wobble = (Fractal(x * 9, y * 6, kFlameSeed, 3) - 0.5f) * 0.12f;
    const float width = (kBallR + 0.06f) * std::clamp(1.0f - (rise + 0.05f) / 0.62f, 0.0f, 1.0f);
    return std::clamp((width - std::abs(dx + wobble)) * 40, 0.0f, 1.0f);
}

// The ball's seams (as on the store's classic ball) on the sphere's point n.
bool OnSeam(Vec3 n) {
    const float great = std::min(std::abs(n.x), std::abs(n.y));
    const float curved = std::abs(std::abs(n.z) - 0.72f);
    return std::min(great, curved) < kSeam;
}

Vec4 BallColour(float x, float y, float& coverage) {
    const float bx = (x - kBallX) / kBallR, by = (kBallY - y) / kBallR;
    const float d = std::hypot(bx, by);
    coverage = std::clamp((1 - d) * kBallR * 200, 0.0f, 1.0f);
    if (d >= 1) return {};
    // Turned a little, so the seams curve as on a ball seen from the side.
    const Vec3 view{bx, by, std::sqrt(1 - d * d)};
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    const Vec3 n{view.x * c - view.z * s, view.y, view.x * s + view.z * c};
    const float light = std::clamp(glm::dot(view, glm::normalize(Vec3(-0.5f, 0.6f, 0.8f))), 0.0f, 1.0f);
    const Vec4 base = OnSeam(n) ? Rgb(0x161010) : Rgb(0xE0702C);
    return Mix(base * Vec4(0.35f, 0.35f, 0.35f, 1), base, 0.25f + 0.75f * light);
}
}  // namespace

std::vector<std::uint8_t> PaintIcon(int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    const float pixel = 1.0f / static_cast<float>(size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) * pixel, y = (static_cast<float>(py) + 0.5f) * pixel;
            const float inside = std::clamp(-RoundedSquare(x, y) / pixel + 0.5f, 0.0f, 1.0f);
            Vec4 c = Mix(Rgb(0x1A1F3A), Rgb(0x0B0E1C), y);
            const float flame = Flame(x, y);
            const float heat = std::clamp((kBallY - y) / 0.55f, 0.0f, 1.0f);
            c = Mix(c, Mix(Rgb(0xFFD23A), Rgb(0xE8381A), heat), flame);
            float ball = 0;
            const Vec4 b = BallColour(x, y, ball);
            c = Mix(c, b, ball);
            c.w = inside;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            out[0] = ToByte(c.x), out[1] = ToByte(c.y), out[2] = ToByte(c.z), out[3] = ToByte(c.w);
        }
    return rgba;
}

}  // namespace hf::content::art
