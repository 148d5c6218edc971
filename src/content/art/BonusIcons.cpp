/*
 * Paints five round bonus badges and registers a template that hangs them on the backboard.
 * Building the template gives the root one child per bonus, with a quad they share, its own
 * transparent material and an Animation holding its clips. The name in the list is the thread
 * through it all: it names the child, the material and the texture, and it picks the picture when
 * the painter runs.
 */
#include "content/art/BonusIcons.h"

#include "content/CourtLayout.h"
#include "content/art/Paint.h"
#include "content/match/MatchClips.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

namespace hf::content {
using namespace art;
namespace {

// The ring is what still shows of a 60-pixel disc under the 52-pixel one, a band 8 pixels wide.
// This wipes the canvas, so it must come before any symbol.
void Badge(Canvas& cv, Vec4 ring, Vec4 fill) {
    // The clear corners still carry the fill's colour, so filtering at the badge's edge has no
    // black to mix in.
    cv.Fill(Vec4(Vec3(fill), 0));
    cv.Circle(64, 64, 60, ring);
    cv.Circle(64, 64, 52, fill);
}

// The "x N" of a points factor, drawn with strokes.
void Factor(Canvas& cv, int n, Vec4 c) {
    cv.Line(30, 50, 50, 78, 7, c);
    cv.Line(50, 50, 30, 78, 7, c);
    // The digit's box runs from 60 to 94 across and 36 to 92 down; a top stroke centred at y + t /
    // 2 = 40 covers 36 to 44.
    const float x = 60, y = 36, w = 34, h = 56, t = 8;
    if (n == 2) {
        cv.Line(x, y + t / 2, x + w, y + t / 2, t, c);
        cv.Line(x + w - t / 2, y, x + w - t / 2, y + h / 2, t, c);
        cv.Line(x + w, y + h / 2, x, y + h / 2, t, c);
        cv.Line(x + t / 2, y + h / 2, x + t / 2, y + h, t, c);
        cv.Line(x, y + h - t / 2, x + w, y + h - t / 2, t, c);
    } else if (n == 4) {
        cv.Line(x + t / 2, y, x + t / 2, y + h / 2 + t / 2, t, c);
        cv.Line(x, y + h / 2, x + w, y + h / 2, t, c);
        cv.Line(x + w - t / 2 - 4, y, x + w - t / 2 - 4, y + h, t, c);
    } else {
        cv.Line(x + w, y + t / 2, x + t / 2, y + t / 2, t, c);
        cv.Line(x + t / 2, y, x + t / 2, y + h, t, c);
        cv.Line(x, y + h - t / 2, x + w, y + h - t / 2, t, c);
        cv.Line(x + w - t / 2, y + h / 2, x + w - t / 2, y + h, t, c);
        cv.Line(x, y + h / 2, x + w, y + h / 2, t, c);
    }
}

std::shared_ptr<Texture> Icon(const std::string& name) {
    // The painter can run after this call has returned, so it holds its own copy of the name.
    return LazyTexture("Bonus" + name, 128, 128, [name](Canvas& cv) {
        const Vec4 white = Rgb(0xFFFFFF);
        if (name == "ExtraTime") {
            Badge(cv, Rgb(0xFFFFFF), Rgb(0x1E9E5A));
            cv.Ring(64, 66, 30, 7, white);
            cv.Line(64, 66, 64, 44, 6, white);
            cv.Line(64, 66, 80, 74, 6, white);
            cv.Rect(58, 26, 70, 32, white);
        } else if (name == "ExtraBall") {
            Badge(cv, Rgb(0xFFFFFF), Rgb(0x2A62D0));
            cv.Circle(64, 64, 32, Rgb(0xE07028));
            cv.Line(32, 64, 96, 64, 3, Rgb(0x201010));
            cv.Line(64, 32, 64, 96, 3, Rgb(0x201010));
            cv.Arc(64, 64, 44, 3, -0.7f, 0.7f, Rgb(0x201010));
            cv.Arc(64, 64, 44, 3, 3.14159f - 0.7f, 3.14159f + 0.7f, Rgb(0x201010));
            cv.Line(94, 30, 94, 50, 6, white);
            cv.Line(84, 40, 104, 40, 6, white);
        } else {
            // A name that matches nothing above ends up as a 6, so a new bonus needs its own case
            // here.
            const int n = name == "FactoryX2" ? 2 : name == "FactoryX4" ? 4 : 6;
            Badge(cv, Rgb(0xFFFFFF), n == 2 ? Rgb(0xE0A020) : n == 4 ? Rgb(0xE05A20) : Rgb(0xC01848));
            Factor(cv, n, white);
        }
    });
}
}  // namespace

void RegisterBonusIcons() {
    Resources::RegisterTemplate("Assets/BonusIcons", [](GameObject& root) {
        root.transform().SetLocalPosition(Vec3(0));
        auto quad = meshes::Quad({0.34f, 0.34f});
        // On the board's face above the square, a hair in front so it never flickers into it.
        const Vec3 spot{0, court::kRimCentre.y + 0.05f + court::kSquareHeight + 0.2f, court::kBoardFrontZ - 0.004f};
        // All the icons sit at the same spot; nothing in the placing keeps two of them from
        // overlapping.
        for (const char* name : {"ExtraTime", "ExtraBall", "FactoryX2", "FactoryX4", "FactoryX6"}) {
            GameObject* icon = GameObject::Create(name, &root);
            icon->transform().SetLocalPosition(spot);
            auto m = Material::Make(Shading::Transparent, std::string("Bonus") + name);
            m->SetMainTexture(Icon(name));
            auto* r = icon->AddComponent<MeshRenderer>(quad, m);
            r->castShadows = false;
            // The icon comes into view with its clips ("bonus_start" ...), which the match plays.
            clips::AddBonusIconClips(*icon->AddComponent<Animation>());
        }
    });
}

}  // namespace hf::content
