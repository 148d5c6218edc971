/*
 * Paints the ball pictures from formulas and supplies the mesh and materials that show them.
 * StyleOf turns an index into a seam colour, a seam width and a surface function; PaintBallInto
 * calls that function for every texel, then adds grain and seams. RegisterBallTextures stores
 * factories under the path from BallTexturePath, and BallMaterial refers to a ball by that same
 * path, so registration has to come before the picture is loaded. PaintBall runs the same painter
 * directly.
 */
#include "content/art/Balls.h"

#include "content/CourtLayout.h"
#include "content/art/Paint.h"
#include "ball/BallLook.h"
#include "match/MatchRules.h"
#include "platform/core/Resources.h"

#include <cmath>
#include <functional>

namespace hf::content {
using namespace art;

namespace {
constexpr int kWidth = 256, kHeight = 128;

// The direction from the ball's centre for a texel, matching meshes::Sphere's uv.
Vec3 Direction(float u, float v) {
    // u turns about the y axis and v runs from y = -1 to y = 1. For example, u = 0.25, v = 0.5
    // gives (1, 0, 0). Seams and panels land in the wrong place if this stops matching the mesh.
    const float theta = u * 6.2831853f, phi = (v - 0.5f) * 3.14159265f;
    return {std::cos(phi) * std::sin(theta), std::sin(phi), std::cos(phi) * std::cos(theta)};
}

// 0 on a seam line, growing away from it (in units of the ball's radius).
float SeamDistance(Vec3 n) {
    // Two great circles, where x or y is 0, and two smaller rings at z = 0.72 and -0.72. For n =
    // (0.5, 0.5, 0.707) the nearest is a ring, about 0.013 away.
    const float great = std::min(std::abs(n.x), std::abs(n.y));
    const float curved = std::abs(std::abs(n.z) - 0.72f);
    return std::min(great, curved);
}

// A colour wheel: 0 is red, 1/3 green, 2/3 blue, and 1 is red again, so it closes without a jump
// where u wraps.
Vec4 Hue(float h) {
    const Vec3 k = glm::clamp(glm::abs(glm::mod(Vec3(h * 6) + Vec3(0, 4, 2), Vec3(6)) - Vec3(3)) - Vec3(1), Vec3(0), Vec3(1));
    return Vec4(k, 1);
}

struct Style {
    Vec4 seam;
    float seamWidth;
    std::function<Vec4(Vec3 n, float u, float v, std::uint32_t seed)> surface;
};

// Index 21 and every index outside 0..20 get the flame style of the default case. The surface
// functions outlive this call, so they capture colours by value.
Style StyleOf(int index) {
    auto plain = [](int hex) { return [c = Rgb(hex)](Vec3, float, float, std::uint32_t) { return c; }; };
    const Vec4 black = Rgb(0x141010), white = Rgb(0xF4F1EA);
    switch (index) {
        case 0: return {black, 0.035f, plain(0xD9692A)};
        case 1:
            return {Rgb(0x2A160C), 0.03f, [](Vec3, float u, float v, std::uint32_t s) {
                        // u covers a full turn and v half of one, so u is scaled twice as much to
                        // keep the grain even at the equator.
                        return Mix(Rgb(0x7C4526), Rgb(0x9C5E36), Fractal(u * 24, v * 12, s, 3, 24));
                    }};
        case 2: return {black, 0.035f, plain(0xC42628)};
        case 3: return {white, 0.035f, plain(0x1F52C4)};
        case 4: return {black, 0.035f, plain(0x2E9A48)};
        case 5: return {Rgb(0xF0C030), 0.04f, plain(0x6A34B4)};
        // The colours change where x or y is 0, which is under the seams.
        case 6: return {white, 0.03f, [](Vec3 n, float, float, std::uint32_t) { return n.x * n.y > 0 ? Rgb(0xD22A2A) : Rgb(0x1E48B8); }};
        case 7:
            return {Rgb(0x202020), 0.025f, [=](Vec3 n, float, float, std::uint32_t) {
                        // Bands follow height, not v, and mirror at the equator: white below 0.1,
                        // red to 0.2, white again to 0.3.
                        return std::fmod(std::abs(n.y) * 5.0f, 1.0f) < 0.5f ? white : Rgb(0xD42A2A);
                    }};
        case 8:
            return {black, 0.03f, [](Vec3, float u, float v, std::uint32_t) {
                        // Going once round adds 8, a whole number, so the slanted stripes join up
                        // at the wrap.
                        return std::fmod(u * 8 + v * 4, 1.0f) < 0.5f ? Rgb(0xF2C518) : Rgb(0x1A1A1A);
                    }};
        case 9:
            return {Rgb(0xC01818), 0.03f, [=](Vec3, float u, float v, std::uint32_t) {
                        // The column count must stay even, or two squares of one colour would meet
                        // at the wrap.
                        return (static_cast<int>(u * 12) + static_cast<int>(v * 6)) % 2 ? white : Rgb(0x151515);
                    }};
        case 10:
            return {white, 0.03f, [=](Vec3, float u, float v, std::uint32_t) {
                        // Ten columns of five cells, every odd column shifted by half a cell; cu
                        // and cv are offsets from the cell's middle.
                        const float cu = std::fmod(u * 10, 1.0f) - 0.5f,
                                    cv = std::fmod(v * 5 + (static_cast<int>(u * 10) % 2) * 0.5f, 1.0f) - 0.5f;
                        // Dots look round on the ball: stretch them across near the poles.
                        const float squash = std::max(0.2f, std::sin(v * 3.14159f));
                        return std::hypot(cu * squash * 2, cv) < 0.28f ? white : Rgb(0xE64B8C);
                    }};
        // Only the ground colour: the stars span many texels, so PaintBallInto draws them after
        // its loop.
        case 11: return {Rgb(0xD02828), 0.025f, [](Vec3, float, float, std::uint32_t) { return Rgb(0x14205A); }};
        case 12:
            return {Rgb(0x1C1A12), 0.03f, [](Vec3, float u, float v, std::uint32_t s) {
                        const float a = Fractal(u * 8, v * 4, s, 3, 8), b = Fractal(u * 8 + 7, v * 4, s + 9, 3, 8);
                        // The first test wins: a = 0.6 gives dark green whatever b is.
                        return a > 0.55f ? Rgb(0x3B4A22) : b > 0.5f ? Rgb(0x6B7440) : Rgb(0x8E8A5A);
                    }};
        case 13: return {white, 0.03f, [](Vec3, float u, float, std::uint32_t) { return Mix(Hue(u), Vec4(1), 0.1f); }};
        case 14:
            return {Rgb(0xFF8A1E), 0.03f, [](Vec3, float u, float v, std::uint32_t s) {
                        // Ridged noise: r peaks at 1 where the noise crosses 0.5, and the power
                        // thins that into glowing cracks. Noise of 0.45 gives r = 0.9 and a mix of
                        // 0.85; r = 0.7 gives only 0.19.
                        const float r = 1 - std::abs(Fractal(u * 12, v * 6, s, 4, 12) * 2 - 1);
                        return Mix(Rgb(0x1E1410), Rgb(0xFF6A10), std::pow(r, 6.0f) * 1.6f);
                    }};
        case 15:
            return {Rgb(0x101010), 0.025f, [=](Vec3 n, float, float, std::uint32_t) {
                        // The money ball: red, white and blue panels.
                        const int panel = (n.x > 0 ? 1 : 0) + (n.y > 0 ? 2 : 0);
                        // Panels 0 and 3 lie opposite each other, so red never shares a seam with
                        // red.
                        return panel == 0 || panel == 3 ? Rgb(0xD21F2A) : panel == 1 ? white : Rgb(0x1C3FAA);
                    }};
        case 16:
            return {Rgb(0x6A4A10), 0.03f,
                    [](Vec3 n, float, float, std::uint32_t) { return Mix(Rgb(0xB8862A), Rgb(0xFFD866), 0.5f + 0.5f * n.y); }};
        case 17:
            return {Rgb(0x2A2E34), 0.03f,
                    [](Vec3 n, float, float, std::uint32_t) { return Mix(Rgb(0x8A9098), Rgb(0xF0F4F8), 0.5f + 0.5f * n.y); }};
        case 18:
            return {Rgb(0xB890FF), 0.02f, [](Vec3, float u, float v, std::uint32_t s) {
                        const float cloud = Fractal(u * 6, v * 3, s, 4, 6);
                        Vec4 c = Mix(Rgb(0x120A2E), Rgb(0x5A2A8E), cloud * cloud * 1.8f);
                        // Scaling by the picture's size gives one hash per texel; these numbers
                        // must follow kWidth and kHeight if those change.
                        if (Hash01(static_cast<std::uint32_t>(u * 256), static_cast<std::uint32_t>(v * 128), s) > 0.985f) c = Vec4(1);
                        return c;
                    }};
        case 19:
            return {white, 0.03f, [](Vec3, float u, float v, std::uint32_t s) {
                        const float r = 1 - std::abs(Fractal(u * 10, v * 5, s, 4, 10) * 2 - 1);
                        return Mix(Rgb(0x8FD4F0), Vec4(1), std::pow(r, 8.0f));
                    }};
        case 20: return {Rgb(0x39FF6A), 0.045f, plain(0x101214)};
        default:
            return {Rgb(0x8A1208), 0.03f, [](Vec3 n, float u, float v, std::uint32_t s) {
                        const float flame = Fractal(u * 10, v * 4 - n.y, s, 4, 10);
                        // Yellow at the top to red at the bottom, with the noise making the border
                        // ragged.
                        return Mix(Rgb(0xFFD23A), Rgb(0xE02A10), 0.5f - n.y * 0.6f + (flame - 0.5f) * 0.8f);
                    }};
    }
}
}  // namespace

std::string BallTexturePath(int index) { return "Assets/Balls/ball_" + std::to_string(index); }

void PaintBallInto(Canvas& cv, int index) {
    const Style style = StyleOf(index);
    // Fixed per index, so a ball looks the same each time it is painted. The step of 97 leaves
    // room for the small offsets, 3 and 9, added to it.
    const std::uint32_t seed = 7001u + static_cast<std::uint32_t>(index) * 97u;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Sampling at texel centres keeps u and v strictly between 0 and 1, so the cell
            // numbers in StyleOf stay in range.
            const float u = (static_cast<float>(x) + 0.5f) / kWidth, v = (static_cast<float>(y) + 0.5f) / kHeight;
            const Vec3 n = Direction(u, v);
            Vec4 c = style.surface(n, u, v, seed);
            // The pebbled grip: fine bumps that darken a little.
            const float pebble = Noise(u * 160, v * 80, seed + 3, 160);
            // Done before the seams are mixed in, so the grain does not mark them.
            c = Vec4(Vec3(c) * (0.9f + 0.12f * pebble), 1);
            // Seams with a soft edge (about a texel at the equator).
            const float d = SeamDistance(n);
            const float edge = 0.012f;
            // Half strength at the seam's edge. For a width of 0.035, it is full up to d = 0.0115
            // and gone from 0.0235.
            const float k = std::clamp((style.seamWidth * 0.5f - d) / edge + 0.5f, 0.0f, 1.0f);
            c = Mix(c, style.seam, k);
            cv.Set(x, y, c);
        }
    if (index == 11) {  // stars between the seams
        for (int i = 0; i < 14; ++i) {
            // Two rows of seven, at heights 38.4 and 89.6, with odd i moved 6 texels further; the
            // outer columns stay 18 texels from the wrap.
            const float x = (static_cast<float>(i % 7) + 0.5f) / 7 * kWidth, y = (i < 7 ? 0.3f : 0.7f) * kHeight + (i % 2) * 6.0f;
            cv.Star(x, y, 9, Rgb(0xF8F4E8));
        }
    }
}

std::shared_ptr<Texture> PaintBall(int index) {
    Canvas cv(BallTexturePath(index), kWidth, kHeight);
    PaintBallInto(cv, index);
    return cv.Finish(true, true);
}

std::shared_ptr<Mesh> BallMesh() {
    // Built on the first call and then shared, so changing its vertices would change every ball
    // using it.
    static const std::shared_ptr<Mesh> mesh = meshes::Sphere(court::kBallRadius, 28, 16);
    return mesh;
}

namespace {
// The finish of the leather: the two money balls of All-Stars are polished, with a sharp bright
// highlight; the rest take the light as a grippy ball does.
constexpr float kPolishedSmoothness = 0.85f, kLeatherSmoothness = 0.35f;
float BallSmoothness(int index) {
    // The polish follows the match rules' indices, while the painted panels stay tied to index 15
    // in StyleOf.
    return index == kMatchRules.moneyBall1 || index == kMatchRules.moneyBall2 ? kPolishedSmoothness : kLeatherSmoothness;
}
}  // namespace

std::shared_ptr<Material> BallMaterial(int index) {
    // A new material per call, so one ball's can be altered without touching another's.
    auto m = Material::Make(Shading::Lit, "Ball");
    DressBall(*m, BallTexturePath(index));
    return m;
}

void RegisterBallTextures() {
    for (int i = 0; i < kBallCount; ++i) {
        // i is captured by value, since the factories run after the loop has ended.
        Resources::Register<Texture>(BallTexturePath(i), [i] {
            return LazyTexture(
                BallTexturePath(i), kWidth, kHeight, [i](Canvas& cv) { PaintBallInto(cv, i); }, true);
        });
        // The finish carries only smoothness, under a path derived from the picture's.
        Resources::Register<Material>(BallFinishPath(BallTexturePath(i)), [i] {
            auto finish = Material::Make(Shading::Lit, "BallFinish");
            finish->smoothness = BallSmoothness(i);
            return finish;
        });
    }
}

}  // namespace hf::content
