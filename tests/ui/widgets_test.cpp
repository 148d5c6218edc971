// Image fills, pixel-perfect sprites, depth order and anchors, checked on drawn pixels.
#include "UiScene.h"
#include "content/ui/DemoAtlas.h"
#include "platform/core/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// The lit columns and rows of an image drawn on black.
Rect Lit(const RgbaImage& img) {
    // The bounds start inside out, so the first lit pixel sets all four and an image with no lit
    // pixel leaves x1 at -1. Only the red channel is tested, which means pure blue or green shapes
    // count as dark here.
    int x0 = img.width, x1 = -1, y0 = img.height, y1 = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y)[0] > 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    // Both ends are inclusive, hence the + 1: lit columns 540 to 589 give a width of 50.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

// Positions are relative to the middle of the screen, so {0, 0} centres the block. Callers set up
// their UiScene first.
Image* Block(const char* name, Vec2 at, Vec2 size, Color color, int depth = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* i = o->AddComponent<Image>();
    i->size = size;
    i->color = color;
    i->depth = depth;
    return i;
}

TEST(Widgets, FillAmountCutsTheImageFromItsFarSide) {
    struct Case {
        FillDirection direction;
        Rect want;  // pixels of a 200 x 100 image centred on the screen, filled to a quarter
    };
    // The full image covers x 540 to 740 and y 310 to 410 around (640, 360). Rows count upwards
    // from the bottom, so BottomToTop keeps y at 310, while TopToBottom starts at 410 - 25 = 385.
    const Case cases[] = {
        {FillDirection::LeftToRight, {540, 310, 50, 100}},
        {FillDirection::RightToLeft, {690, 310, 50, 100}},
        {FillDirection::BottomToTop, {540, 310, 200, 25}},
        {FillDirection::TopToBottom, {540, 385, 200, 25}},
    };
    for (const auto& c : cases) {
        test::UiScene scene;
        Image* bar = Block("bar", {0, 0}, {200, 100}, {1, 1, 1, 1});
        bar->fillDirection = c.direction;
        bar->fillAmount = 0.25f;
        const Rect got = Lit(scene.Draw());
        EXPECT_EQ(got.x, c.want.x) << static_cast<int>(c.direction);
        EXPECT_EQ(got.y, c.want.y) << static_cast<int>(c.direction);
        EXPECT_EQ(got.width, c.want.width) << static_cast<int>(c.direction);
        EXPECT_EQ(got.height, c.want.height) << static_cast<int>(c.direction);
        // The same bar is drawn again at zero, where Lit finds no pixel and returns its empty
        // rect.
        bar->fillAmount = 0;
        EXPECT_EQ(Lit(scene.Draw()).width, 0) << "empty draws nothing";
    }
}

TEST(Widgets, PixelPerfectSpritesTakeTheirCellsSizeAtAnyWindowSize) {
    // At scale 2 the window is 2560 x 1440. A sprite that merely grew with the window would
    // measure 128 there instead of 64.
    for (int scale : {1, 2}) {
        test::UiScene scene(nullptr, std::nullopt, 1280 * scale, 720 * scale);
        auto* star = GameObject::Create("star")->AddComponent<Sprite>();
        star->atlas = content::DemoAtlas();
        star->SetSprite("star");
        star->MakePixelPerfect();
        const Rect r = star->ScreenRect();
        EXPECT_FLOAT_EQ(r.width, 64) << "the cell is 64 pixels wide";
        EXPECT_FLOAT_EQ(r.height, 64);
    }
    test::UiScene scene;
    // The capture has to exist before SetSprite, whose message about the unknown name it must
    // catch.
    Log::Capture capture;
    auto* missing = GameObject::Create("x")->AddComponent<Sprite>();
    missing->atlas = content::DemoAtlas();
    missing->SetSprite("BoostX9");
    EXPECT_TRUE(capture.Contains("BoostX9"));
    EXPECT_EQ(Lit(scene.Draw()).width, 0);
}

TEST(Widgets, HigherDepthDrawsOnTopWhateverTheOrderOfCreation) {
    test::UiScene scene;
    // The front block is created first, so painting in creation order would cover it with the blue
    // one.
    Block("front", {0, 0}, {100, 100}, {1, 0, 0, 1}, 5);
    Block("back", {0, 0}, {300, 300}, {0, 0, 1, 1}, 1);
    const RgbaImage img = scene.Draw();
    EXPECT_EQ(img.At(640, 360)[0], 255);
    EXPECT_EQ(img.At(640, 360)[2], 0);
    // Blue spans x 490 to 790 and red only 590 to 690, so column 520 shows the back block alone.
    EXPECT_EQ(img.At(520, 360)[2], 255);
    // Half-transparent on top blends over what is under it.
    Block("glass", {0, 0}, {50, 50}, {0, 1, 0, 0.5f}, 9);
    const RgbaImage blended = scene.Draw();
    const std::uint8_t* p = blended.At(640, 360);
    // Half of 255 is 127.5, and the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_NEAR(p[1], 128, 1);
}

TEST(Widgets, AnchorsHoldTheirCornerWhenTheWindowIsWider) {
    // Only the width changes, both wider and narrower than 1280, so the expected centre moves from
    // x 1220 to 1860 and 900 while y stays at 680.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 720}, std::pair{960, 720}}) {
        test::UiScene scene(nullptr, std::nullopt, w, h);
        GameObject* corner = GameObject::Create("corner");
        auto* anchor = corner->AddComponent<Anchor>();
        anchor->side = AnchorSide::TopRight;
        anchor->offset = {-60, -40};
        auto* box = corner->AddComponent<Image>();
        box->size = {40, 20};
        // A frame has to run before the rect is read, since nothing else here gives the anchor a
        // chance to place the box.
        scene.Frames(1);
        const Rect r = box->ScreenRect();
        EXPECT_FLOAT_EQ(r.center().x, static_cast<float>(w) - 60) << w;
        EXPECT_FLOAT_EQ(r.center().y, static_cast<float>(h) - 40) << w;
    }
}

// A widget class of the game's own, which the UI does not know by name.
class Badge : public ComponentOf<Badge, Label> {};

TEST(Widgets, ClipsFadeEveryWidgetOfTheirObjectAndTintTheFirst) {
    test::UiScene scene;
    auto clip = std::make_shared<AnimationClip>("fade");
    // Equal keys at both ends keep the curve flat, so the result doesn't depend on how far one
    // frame advances the clip. The empty path addresses the object that holds the Animation, and
    // "Tinted" its child.
    clip->Key("", "alpha", 0, {0.25f}).Key("", "alpha", 1, {0.25f});
    clip->Key("Tinted", "color", 0, {0.5f, 0.5f, 0.5f, 1}).Key("Tinted", "color", 1, {0.5f, 0.5f, 0.5f, 1});
    GameObject* root = GameObject::Create("Fading");
    root->AddComponent<Animation>()->AddClip(clip);  // a behaviour ahead of the widgets
    auto* button = root->AddComponent<Button>();
    auto* sprite = root->AddComponent<Sprite>();
    auto* badge = root->AddComponent<Badge>();
    GameObject* tinted = GameObject::Create("Tinted", root);
    // This Animation has no clip. It makes the child's first component something other than a
    // widget, so the colour has to go to the first widget, not the first component.
    tinted->AddComponent<Animation>();
    auto* first = tinted->AddComponent<Image>();
    auto* second = tinted->AddComponent<Badge>();
    scene.Frames(1);
    // The list type is spelled out because the three pointers have different types, from which a
    // plain braced list could not be deduced.
    for (const Widget* w : std::initializer_list<const Widget*>{button, sprite, badge}) EXPECT_FLOAT_EQ(w->alpha(), 0.25f);
    EXPECT_EQ(first->color.r, 0.5f) << "a colour goes to the first widget";
    EXPECT_EQ(second->color.r, 1) << "and to no other";
}

}  // namespace
}  // namespace hf
