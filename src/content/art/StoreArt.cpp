#include "content/art/StoreArt.h"

#include "content/art/Paint.h"
#include "platform/core/Resources.h"

#include <algorithm>
#include <cmath>

namespace hf::content {
using namespace art;
namespace {
// A rounded rectangle: a cross of two rects and four corner discs.
void RoundedRect(Canvas& cv, float x0, float y0, float x1, float y1, float r, Vec4 c) {
    cv.Rect(x0 + r, y0, x1 - r, y1, c);
    cv.Rect(x0, y0 + r, x1, y1 - r, c);
    for (float x : {x0 + r, x1 - r})
        for (float y : {y0 + r, y1 - r}) cv.Circle(x, y, r, c);
}

// A filled triangle with a soft edge, by its three corners.
void Triangle(Canvas& cv, Vec2 a, Vec2 b, Vec2 c, Vec4 colour) {
    const auto edge = [](Vec2 p, Vec2 q, Vec2 at) { return (q.x - p.x) * (at.y - p.y) - (q.y - p.y) * (at.x - p.x); };
    const float area = edge(a, b, c);
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            const Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float inside = 1e9f;
            for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
                const float length = std::hypot(q.x - p.x, q.y - p.y);
                inside = std::min(inside, edge(p, q, at) / length * (area > 0 ? 1.0f : -1.0f));
            }
            if (inside > -0.5f) cv.Blend(x, y, colour, std::clamp(inside + 0.5f, 0.0f, 1.0f));
        }
}

// A padlock: a steel shackle over a brass body with a keyhole, on a dark disc so it reads over
// any ball or picture.
std::shared_ptr<Texture> PaintLock() {
    Canvas cv("StoreLock", 128, 128);
    cv.Fill(Vec4(0, 0, 0, 0));
    cv.Circle(64, 64, 62, Rgb(0x0A0C14, 0.72f));
    cv.Arc(64, 54, 22, 9, 3.14159265f, 2 * 3.14159265f, Rgb(0xC8CCD4));
    cv.Rect(42 - 4.5f, 54, 42 + 4.5f, 64, Rgb(0xC8CCD4));
    cv.Rect(86 - 4.5f, 54, 86 + 4.5f, 64, Rgb(0xC8CCD4));
    RoundedRect(cv, 30, 60, 98, 108, 8, Rgb(0x8A6418));
    RoundedRect(cv, 33, 63, 95, 105, 6, Rgb(0xE8B030));
    cv.Circle(64, 80, 7, Rgb(0x3A2808));
    cv.Rect(61, 80, 67, 96, Rgb(0x3A2808));
    return cv.Finish(false, true);
}

// A video camera: a rounded body and its lens hood, in white.
std::shared_ptr<Texture> PaintVideo() {
    Canvas cv("StoreVideo", 64, 48);
    cv.Fill(Vec4(1, 1, 1, 0));
    RoundedRect(cv, 4, 10, 42, 38, 5, Rgb(0xFFFFFF));
    Triangle(cv, {40, 24}, {60, 10}, {60, 38}, Rgb(0xFFFFFF));
    Triangle(cv, {17, 16}, {17, 32}, {30, 24}, Rgb(0xD0302A));
    return cv.Finish(false, true);
}

// The three faces of the action button, stacked: each a rounded button with a lighter top half and
// a darker rim. Get is green (it earns something), select blue, selected a quiet gold-rimmed grey.
constexpr int kFaceWidth = 256, kFaceHeight = 80;
std::shared_ptr<Texture> PaintFaces() {
    Canvas cv("StoreButtonFaces", kFaceWidth, kFaceHeight * 3);
    cv.Fill(Vec4(0, 0, 0, 0));
    const struct {
        Vec4 rim, top, bottom;
    } faces[] = {{Rgb(0x0E5A2A), Rgb(0x4CD070), Rgb(0x1E9E48)},
                 {Rgb(0x0E2E6A), Rgb(0x5A9AF0), Rgb(0x2662C8)},
                 {Rgb(0xE8B030), Rgb(0x4A4E5C), Rgb(0x2C2F3A)}};
    for (int i = 0; i < 3; ++i) {
        const float y0 = static_cast<float>(i * kFaceHeight);
        RoundedRect(cv, 2, y0 + 2, kFaceWidth - 2, y0 + kFaceHeight - 2, 16, faces[i].rim);
        RoundedRect(cv, 6, y0 + 6, kFaceWidth - 6, y0 + kFaceHeight - 6, 12, faces[i].bottom);
        RoundedRect(cv, 8, y0 + 8, kFaceWidth - 8, y0 + kFaceHeight / 2.0f, 10, Mix(faces[i].top, faces[i].bottom, 0.25f));
    }
    return cv.Finish(false, true);
}

std::shared_ptr<SpriteAtlas> MakeButtonAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture = PaintFaces();
    const char* names[] = {kFaceGet, kFaceSelect, kFaceSelected};
    for (int i = 0; i < 3; ++i) atlas->cells[names[i]] = {0, i * kFaceHeight, kFaceWidth, kFaceHeight};
    return atlas;
}
}  // namespace

void RegisterStoreArt() {
    Resources::Register<Texture>(kStoreLockPath, [] { return PaintLock(); });
    Resources::Register<Texture>(kStoreVideoPath, [] { return PaintVideo(); });
    Resources::Register<SpriteAtlas>(kStoreFacesPath, [] { return MakeButtonAtlas(); });
}

}  // namespace hf::content
