// The UiDemo scene drawn offscreen (the screenshot of the toolkit), and its buttons pressed by name
// through an input script, as a player's taps would.
#include "UiScene.h"
#include "content/ui/UiDemo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace hf {
namespace {

InputScript Script(const char* text) {
    InputScript s;
    std::string error;
    EXPECT_TRUE(ParseInputScript(text, s, error)) << error;
    return s;
}

content::UiDemoController& Controller() { return *GameObject::Find("Canvas")->GetComponent<content::UiDemoController>(); }

TEST(UiDemo, ScreenshotShowsEveryPart) {
    test::UiScene scene("UiDemo");
    scene.Frames(90);  // the badge's bounce is over, the clip is mid-cycle
    const RgbaImage img = scene.Draw();
    const char* path = std::getenv("HOOPFIRE_UI_SHOT");
    ASSERT_TRUE(SavePng(img, path && *path ? path : "ui-demo.png"));

    auto pixel = [&](Vec2 p) {
        const std::uint8_t* c = img.At(static_cast<int>(p.x), static_cast<int>(p.y));
        return std::array<int, 3>{c[0], c[1], c[2]};
    };
    // Slider at 0.6: the orange fill ends at 60% of the track, the grey track goes on.
    const Rect track = GameObject::Find("Volume/Slider")->GetComponent<Widget>()->ScreenRect();
    const auto filled = pixel({track.x + track.width * 0.3f, track.center().y});
    const auto empty = pixel({track.x + track.width * 0.9f, track.center().y});
    EXPECT_GT(filled[0], 200);
    EXPECT_LT(filled[2], 80);
    EXPECT_LT(empty[0], 100);
    // The buttons' faces are the blue of the scene.
    const auto face = pixel(GameObject::Find("PlayButton1")->GetComponent<Widget>()->ScreenRect().center() + Vec2{-70, 0});
    EXPECT_GT(face[2], 150);
    EXPECT_LT(face[0], 100);
    // Each greeting row has its text: its rect holds lit pixels, and the orange of its first tag.
    for (const char* row : {"en/Greeting", "de/Greeting", "es/Greeting"}) {
        const Rect r = GameObject::Find(row)->GetComponent<Widget>()->ScreenRect();
        int lit = 0, orange = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const auto p = pixel({static_cast<float>(x), static_cast<float>(y)});
                lit += p[0] + p[1] + p[2] > 300;
                orange += p[0] > 200 && p[1] > 130 && p[1] < 220 && p[2] < 60;
            }
        EXPECT_GT(lit, 300) << row;
        EXPECT_GT(orange, 30) << row;
    }
}

TEST(UiDemo, GreetingsComeFromEachLanguagesCatalogue) {
    test::UiScene scene("UiDemo");
    EXPECT_EQ(StripMarkup(GameObject::Find("en/Greeting")->GetComponent<Label>()->text()), "Hello, player! Ready to shoot?");
    EXPECT_EQ(StripMarkup(GameObject::Find("de/Greeting")->GetComponent<Label>()->text()), "Hallo, Spieler! Bereit zum Werfen?");
    EXPECT_EQ(StripMarkup(GameObject::Find("es/Greeting")->GetComponent<Label>()->text()), "¡Hola, jugador! ¿Listo para lanzar?");
}

TEST(UiDemo, TapsByNameRunTheBoundOperationWithItsArgument) {
    test::UiScene scene("UiDemo", Script(R"({"frame": 5, "tap": "PlayButton2"}
{"frame": 20, "tap": "PlayButton3"})"));
    std::vector<std::string> sounds;
    Button::SetClickSound([&](Button& b) { sounds.push_back(b.gameObject()->Name()); });
    scene.Frames(10);
    EXPECT_EQ(Controller().lastPressed, 2);
    EXPECT_EQ(StripMarkup(GameObject::Find("Pressed")->GetComponent<Label>()->text()), "Pressed: 02");
    scene.Frames(15);
    EXPECT_EQ(Controller().lastPressed, 3);
    EXPECT_EQ(scene.ui.buttonClicks(), 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"PlayButton2", "PlayButton3"}));
    Button::SetClickSound({});
}

TEST(UiDemo, TheClipDrivesWidgetColourFillAndAlpha) {
    test::UiScene scene("UiDemo");
    scene.Frames(36);  // the clip runs from the first frame: 36/60 s = 0.6 s, its middle keys
    EXPECT_NEAR(GameObject::Find("Pulse/Bar")->GetComponent<Image>()->fillAmount, 0.5f, 0.01f);
    EXPECT_NEAR(GameObject::Find("Pulse/Caption")->GetComponent<Label>()->alpha(), 1.0f, 0.01f);
    const Color star = GameObject::Find("Pulse/Star")->GetComponent<Sprite>()->color;
    EXPECT_NEAR(star.b, 0.2f, 0.01f);
    EXPECT_NEAR(GameObject::Find("Pulse/Star")->transform().localScale().x, 1.35f, 0.01f);
}

TEST(UiDemo, APressThatLeavesTheButtonOrLandsOnADisabledOneDoesNothing) {
    const Vec2 centre{640 - 220, 360 - 190};  // PlayButton2
    test::UiScene scene("UiDemo", Script(R"({"frame": 3, "touch": "down", "x": 420, "y": 170}
{"frame": 6, "touch": "move", "x": 420, "y": 400}
{"frame": 8, "touch": "up", "x": 420, "y": 400}
{"frame": 12, "touch": "down", "x": 420, "y": 170}
{"frame": 14, "touch": "up", "x": 420, "y": 170}
{"frame": 20, "tap": "PlayButton2"})"));
    auto* button = GameObject::Find("PlayButton2")->GetComponent<Button>();
    EXPECT_EQ(button->ScreenRect().center(), centre);
    scene.Frames(4);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    scene.Frames(6);  // dragged off and released elsewhere
    EXPECT_EQ(Controller().lastPressed, 0);
    EXPECT_EQ(button->state(), Button::State::Normal);
    scene.Frames(6);  // pressed and released on it
    EXPECT_EQ(Controller().lastPressed, 2);
    Controller().lastPressed = 0;
    button->interactable = false;
    scene.Frames(8);
    EXPECT_EQ(Controller().lastPressed, 0);
    EXPECT_EQ(button->state(), Button::State::Disabled);
}

TEST(UiDemo, AWidgetOnTopTakesTheTap) {
    // A panel over the first button: above it (higher depth, or the same depth and made later) it
    // swallows the tap; below it the button still takes it.
    struct Case {
        int depthOverButton;
        int pressed;
    } cases[] = {{50, 0}, {0, 0}, {-1, 1}};
    for (const Case& c : cases) {
        test::UiScene scene("UiDemo", Script(R"({"frame": 3, "tap": "PlayButton1"})"));
        const int buttonDepth = GameObject::Find("PlayButton1")->GetComponent<Button>()->depth;
        auto* cover = GameObject::Create("Cover", GameObject::Find("Canvas"))->AddComponent<Image>();
        cover->size = {1280, 720};
        cover->depth = buttonDepth + c.depthOverButton;
        cover->raycastTarget = true;
        scene.Frames(6);
        EXPECT_EQ(Controller().lastPressed, c.pressed) << "cover at " << c.depthOverButton << " over the button";
    }
}

TEST(UiDemo, SliderFollowsADrag) {
    test::UiScene scene("UiDemo", Script(R"({"frame": 2, "swipe": {"from": [400, 280], "to": [560, 280], "seconds": 0.2}})"));
    scene.Frames(30);
    // The track runs from x 260 to 660: the drag ends three quarters along it.
    EXPECT_FLOAT_EQ(GameObject::Find("Volume/Slider")->GetComponent<Slider>()->value(), 0.75f);
    EXPECT_EQ(GameObject::Find("Volume/Value")->GetComponent<Label>()->text(), "7.5");
}

}  // namespace
}  // namespace hf
