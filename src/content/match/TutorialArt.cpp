/*
 * Paints the tutorial's pictures (pointing hand, touch ring, arrow, swipe path) and the close and
 * pause icons from simple shapes on a canvas. Each function gives LazyTexture a name, a size and a
 * painter. Later shapes cover earlier ones, so outlines and plates come first.
 */
#include "content/match/TutorialArt.h"

#include "content/art/Paint.h"

#include <cmath>
#include <fmt/format.h>

namespace hf::content::tutorial {
namespace {
using art::Canvas;
using art::Rgb;

// A rounded square plate: the shape of the in-game buttons' icons.
void Plate(Canvas& cv, Vec4 fill, Vec4 rim) {
    // The corner radius is 22% of the width, 14.08 for a 64-pixel icon. Taking the inset off the
    // radius keeps the corner centres where they are, so the rim, drawn at inset 1 under the fill
    // at inset 4, is three pixels wide all round.
    const float s = static_cast<float>(cv.width()), r = s * 0.22f;
    auto rounded = [&](float inset, Vec4 c) {
        const float a = inset, b = s - inset, rr = r - inset;
        // Two crossing rectangles leave the four corners open, and the circles round them off.
        cv.Rect(a + rr, a, b - rr, b, c);
        cv.Rect(a, a + rr, b, b - rr, c);
        for (float x : {a + rr, b - rr})
            for (float y : {a + rr, b - rr}) cv.Circle(x, y, rr, c);
    };
    rounded(1, rim);
    rounded(4, fill);
}
}  // namespace

std::shared_ptr<Texture> FingerTexture() {
    return art::LazyTexture("TutorialFinger", 96, 144, [](Canvas& cv) {
        // Each part twice: a dark outline, then the glove over it.
        const Vec4 outline = Rgb(0x10161F, 0.95f), glove = Rgb(0xFFFFFF), shade = Rgb(0xD5DCE6);
        // `grow` is added whole to line widths but halved for radii, so a value of 6 gives three
        // pixels of outline around both. The wrist does not grow, so the glove's pass covers its
        // outline completely.
        auto hand = [&](float grow, Vec4 c, Vec4 palm) {
            cv.Line(48, 10, 48, 78, 22 + grow, c);  // the index finger
            cv.Circle(48, 10, 11 + grow / 2, c);
            cv.Line(66, 66, 68, 88, 20 + grow, c);  // the folded fingers
            cv.Line(80, 74, 80, 92, 18 + grow, c);
            cv.Line(28, 96, 18, 70, 18 + grow, c);    // the thumb
            cv.Circle(52, 104, 30 + grow / 2, palm);  // the palm
            cv.Rect(30, 104, 74, 140, palm);          // the wrist
        };
        hand(6, outline, outline);
        hand(0, glove, glove);
        cv.Rect(34, 118, 70, 138, shade);           // the cuff
        cv.Line(42, 22, 54, 22, 2, Rgb(0xB8C2CF));  // the nail
    });
}

std::shared_ptr<Texture> TouchRingTexture() {
    return art::LazyTexture("TutorialTouchRing", 96, 96, [](Canvas& cv) {
        cv.Ring(48, 48, 38, 8, Rgb(0x7FE8FF, 0.95f));
        cv.Circle(48, 48, 22, Rgb(0x7FE8FF, 0.35f));
    });
}

std::shared_ptr<Texture> ArrowLeftTexture() {
    return art::LazyTexture("TutorialArrowLeft", 64, 48, [](Canvas& cv) {
        // The wider dark pass must come first; at 15 against 12 it leaves a border of 1.5 pixels.
        for (int i = 0; i < 2; ++i) {
            const Vec4 c = i == 0 ? Rgb(0x10161F, 0.9f) : Rgb(0xFFD23F);
            const float g = i == 0 ? 3.0f : 0.0f;
            cv.Line(6, 24, 30, 6, 12 + g, c);
            cv.Line(6, 24, 30, 42, 12 + g, c);
            cv.Line(10, 24, 60, 24, 12 + g, c);
        }
    });
}

std::shared_ptr<Texture> CloseIconTexture() {
    return art::LazyTexture("TutorialCloseIcon", 64, 64, [](Canvas& cv) {
        Plate(cv, Rgb(0xC62828, 0.95f), Rgb(0xFFFFFF, 0.9f));
        cv.Line(20, 20, 44, 44, 7, Rgb(0xFFFFFF));
        cv.Line(44, 20, 20, 44, 7, Rgb(0xFFFFFF));
    });
}

std::shared_ptr<Texture> PauseIconTexture() {
    return art::LazyTexture("PauseIcon", 64, 64, [](Canvas& cv) {
        Plate(cv, Rgb(0x1A1F33, 0.9f), Rgb(0xFFFFFF, 0.55f));
        // The bars mirror each other about x = 32, each 7 wide with a gap of 8.
        cv.Rect(21, 18, 28, 46, Rgb(0xFFFFFF));
        cv.Rect(36, 18, 43, 46, Rgb(0xFFFFFF));
    });
}

// The name holds the size and both end points, so different paths do not share a texture. The two
// points must differ, because the direction is divided by their distance.
std::shared_ptr<Texture> SwipePathTexture(int width, int height, float fromX, float fromY, float toX, float toY) {
    const std::string name = fmt::format("TutorialPath-{}x{}-{}-{}-{}-{}", width, height, fromX, fromY, toX, toY);
    return art::LazyTexture(name, width, height, [=](Canvas& cv) {
        const float dx = toX - fromX, dy = toY - fromY, length = std::sqrt(dx * dx + dy * dy);
        const float ux = dx / length, uy = dy / length;
        const Vec4 dot = Rgb(0xFFFFFF, 0.75f);
        // Dots along the way, growing towards the head.
        for (float d = 10; d < length - 34; d += 22) {
            const float t = d / length;
            cv.Circle(fromX + ux * d, fromY + uy * d, 4 + 3 * t, dot);
        }
        // The arrowhead.
        const float hx = toX, hy = toY, bx = toX - ux * 30, by = toY - uy * 30;
        // The direction turned by a quarter and made 18 long. For a path straight along x, the
        // barbs start 30 behind the tip and 18 to either side.
        const float px = -uy * 18, py = ux * 18;
        for (int i = 0; i < 2; ++i) {
            const Vec4 c = i == 0 ? Rgb(0x10161F, 0.6f) : Rgb(0xFFFFFF, 0.9f);
            const float w = i == 0 ? 13.0f : 8.0f;
            cv.Line(bx + px, by + py, hx, hy, w, c);
            cv.Line(bx - px, by - py, hx, hy, w, c);
        }
    });
}

}  // namespace hf::content::tutorial
