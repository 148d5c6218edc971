/*
 * Builds a demonstration scene entirely in code and keeps it moving. BuildUiDemo creates the
 * canvas with its controller first, then the widgets, and stores in the controller references to
 * those that change later. From then on Update rewrites the score, clock and slider texts each
 * frame, while button presses reach the controller by operation name. The star, bar and caption
 * are moved by a looping clip, and the badge by a tween that Start sets going.
 */
#include "content/ui/UiDemo.h"

#include "content/ui/DemoAtlas.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/NumberFormat.h"

namespace hf::content {
namespace {

constexpr Color kPanel{0.08f, 0.10f, 0.16f, 1};
constexpr Color kAccent{1.0f, 0.62f, 0.1f, 1};
constexpr Color kButton{0.2f, 0.45f, 0.95f, 1};

GameObject* Child(GameObject* parent, const char* name, Vec2 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

Label* AddLabel(GameObject* o, std::string text, float size, FontStyle style = FontStyle::Regular, Vec2 pivot = {0.5f, 0.5f}) {
    auto* l = o->AddComponent<Label>();
    l->SetText(std::move(text));
    l->fontSize = size;
    l->style = style;
    l->pivot = pivot;
    // Alignment follows the pivot: x = 0 gives left, 1 right and anything else centre.
    // Left-pivoted labels therefore keep their left edge as the text changes length.
    l->align = pivot.x == 0 ? TextAlign::Left : pivot.x == 1 ? TextAlign::Right : TextAlign::Center;
    // Above the images and sprites of this scene, whose depths run from -10 to 6.
    l->depth = 10;
    return l;
}

Image* AddImage(GameObject* o, Vec2 size, Color color, int depth) {
    auto* i = o->AddComponent<Image>();
    i->size = size;
    i->color = color;
    i->depth = depth;
    return i;
}

// The tracks find their objects by name, so "Star", "Bar" and "Caption" must match the children
// that BuildUiDemo puts under "Pulse". Scale, colour and alpha end at 1.2 s on the values they
// began with, so the loop shows no jump; the bar's fill runs from 0 to 1 and snaps back.
std::shared_ptr<AnimationClip> PulseClip() {
    auto clip = std::make_shared<AnimationClip>("pulse", WrapMode::Loop);
    const PropertyValue white{1, 1, 1, 1}, gold{1, 0.8f, 0.2f, 1};
    clip->Key("Star", "scale", 0, {1, 1, 1}, Interpolation::Smooth)
        .Key("Star", "scale", 0.6f, {1.35f, 1.35f, 1}, Interpolation::Smooth)
        .Key("Star", "scale", 1.2f, {1, 1, 1}, Interpolation::Smooth)
        .Key("Star", "color", 0, white)
        .Key("Star", "color", 0.6f, gold)
        .Key("Star", "color", 1.2f, white)
        .Key("Bar", "fill", 0, {0})
        .Key("Bar", "fill", 1.2f, {1})
        .Key("Caption", "alpha", 0, {0.35f})
        .Key("Caption", "alpha", 0.6f, {1})
        .Key("Caption", "alpha", 1.2f, {0.35f});
    return clip;
}

}  // namespace

const OperationTable& UiDemoController::Operations() const {
    // Built once and shared by all controllers. The name must equal the string that BuildUiDemo
    // gives each button's operation, as the compiler cannot check one against the other.
    static const OperationTable table = OperationTable().Add("OnPlayButtonClicked", &UiDemoController::OnPlayButtonClicked);
    return table;
}

// Serves the three buttons, told apart by their argument, and is also called with 0 while the
// scene is built, to fill the label before any press. Button 2 shows "02" behind the localized
// prefix.
void UiDemoController::OnPlayButtonClicked(int buttonIndex) {
    lastPressed = buttonIndex;
    if (Label* l = pressedLabel.Get())
        l->SetText(Localization::Get("UiDemo.Pressed") + "[33FF00]" + FormatNumber("{0:00}", buttonIndex) + "[-]");
}

void UiDemoController::Start() {
    // The tween was reset to its zero scale during the build, so the badge grows from nothing.
    if (ScaleTween* t = badge.Get()) t->PlayForward();
}

void UiDemoController::Update() {
    const float t = Time::time();
    // A made-up score that rises by 137 a second: after 10 s it reads 01370.
    if (Label* l = scoreLabel.Get()) l->SetText("[FFBB00]" + FormatNumber("{0:00000}", static_cast<int>(t * 137)) + "[-]");
    if (Label* l = clockLabel.Get()) {
        // Counts down from 60 whole seconds and stops at 0. At t = 15.4 the cast gives 15, so 45
        // is left and the clock shows 00:45.
        const int left = std::max(0, 60 - static_cast<int>(t));
        // Zero has to be tested first, because it is also below 10. From 9 to 1 the second tint
        // applies; at 10 the clock still has its normal colour.
        const char* tint = left <= 0 ? "[CC0000]" : left < 10 ? "[DD0000]" : "[FFBB00]";
        l->SetText(tint + FormatNumber("{0:00}:{1:00}", left / 60, left % 60) + "[-]");
    }
    // Read each frame instead of on a change, so dragging shows at once. The starting value 0.6
    // reads 6.0.
    if (Label* l = sliderLabel.Get(); l && slider) l->SetText(FormatNumber("{0:0.0}", slider->value() * 10));
}

// Creates the objects in an order that matters in places: the controller exists before any widget
// is stored in it, and the pressed label is stored before the handler is called. The texts must be
// registered by then, since some are looked up here and kept as plain strings.
void BuildUiDemo() {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* controller = canvas->AddComponent<UiDemoController>();
    AddImage(Child(canvas, "Background", {0, 0}), {4000, 720}, kPanel, -10);

    GameObject* title = Child(canvas, "Title", {0, 0});
    title->AddComponent<Anchor>()->side = AnchorSide::Top;
    title->GetComponent<Anchor>()->offset = {0, -56};
    AddLabel(title, "", 48, FontStyle::Bold)->SetKey("UiDemo.Title");

    // The same greeting in every language, each from its own catalogue.
    const char* languages[] = {"en", "de", "es"};
    for (int i = 0; i < 3; ++i) {
        // Rows stand 60 units apart, at y = 215, 155 and 95.
        const float y = 215.0f - 60.0f * static_cast<float>(i);
        GameObject* row = Child(canvas, languages[i], {-560, y});
        AddLabel(row, fmt::format("[7FB2FF]{}[-]", languages[i]), 28, FontStyle::Bold, {0, 0.5f});
        // Looks the text up by language code, so each row keeps its own language whichever one is
        // current. The play buttons below use Get instead.
        AddLabel(Child(row, "Greeting", {70, 0}), std::string(Localization::Find(languages[i], "UiDemo.Greeting")), 32, FontStyle::Regular,
                 {0, 0.5f});
    }

    GameObject* numbers = Child(canvas, "Numbers", {-560, 20});
    controller->scoreLabel = AddLabel(Child(numbers, "Score", {0, 0}), "", 40, FontStyle::Bold, {0, 0.5f});
    controller->clockLabel = AddLabel(Child(numbers, "Clock", {230, 0}), "", 40, FontStyle::Bold, {0, 0.5f});
    AddLabel(Child(numbers, "Lines", {420, 0}), "[FF0000]UNSUCCESSFUL![-]\nTwo lines, [00D0FF]two colours[-]", 24, FontStyle::Regular,
             {0, 0.5f});

    GameObject* volume = Child(canvas, "Volume", {-560, -80});
    AddLabel(volume, "", 30, FontStyle::Regular, {0, 0.5f})->SetKey("UiDemo.Volume");
    GameObject* sliderObj = Child(volume, "Slider", {380, 0});
    // Track, slider and foreground share the size 400 by 26; change them together, or the filled
    // part no longer fits its track. The foreground's depth of 2 puts it over the track's 1.
    AddImage(sliderObj, {400, 26}, {0.25f, 0.28f, 0.36f, 1}, 1);
    auto* slider = sliderObj->AddComponent<Slider>();
    slider->size = {400, 26};
    slider->interactive = true;
    GameObject* fill = Child(sliderObj, "Foreground", {0, 0});
    slider->foreground = AddImage(fill, {400, 26}, kAccent, 2);
    slider->SetValue(0.6f);
    controller->slider = slider;
    controller->sliderLabel = AddLabel(Child(volume, "Value", {620, 0}), "", 30, FontStyle::Bold, {0, 0.5f});

    // Counts from 1 because i is also the number on the face and the argument of the press. The
    // buttons stand at x = -460, -220 and 20.
    for (int i = 1; i <= 3; ++i) {
        GameObject* b = Child(canvas, fmt::format("PlayButton{}", i).c_str(), {-460.0f + 240.0f * static_cast<float>(i - 1), -190});
        auto* face = b->AddComponent<Sprite>();
        face->atlas = DemoAtlas();
        face->SetSprite("button");
        face->size = {200, 72};
        face->color = kButton;
        face->depth = 5;
        auto* button = b->AddComponent<Button>();
        // Target, operation and argument together describe the call: pressing the second button
        // runs OnPlayButtonClicked(2) on this controller.
        button->target = controller;
        button->operation = "OnPlayButtonClicked";
        button->argument = i;
        AddLabel(Child(b, "Label", {0, 2}), Localization::Get("UiDemo.Play") + fmt::format(" {}", i), 30, FontStyle::Bold);
    }
    controller->pressedLabel = AddLabel(Child(canvas, "Pressed", {-560, -280}), "", 30, FontStyle::Regular, {0, 0.5f});
    // Must come after the line above, as the handler skips a label that is not set.
    controller->OnPlayButtonClicked(0);

    // Driven by a looping clip: the star's scale and colour, the bar's fill, the caption's alpha.
    GameObject* pulse = Child(canvas, "Pulse", {440, -120});
    // The child names here and below are those used in PulseClip; renaming one leaves its tracks
    // without an object.
    auto* star = Child(pulse, "Star", {0, 40})->AddComponent<Sprite>();
    star->atlas = DemoAtlas();
    star->SetSprite("star");
    star->MakePixelPerfect();
    star->depth = 6;
    GameObject* bar = Child(pulse, "Bar", {0, -60});
    AddImage(bar, {220, 18}, {0.2f, 0.9f, 0.4f, 1}, 6);
    AddLabel(Child(pulse, "Caption", {0, -100}), "[FFFFFF]clip-driven[-]", 24);
    auto* anim = pulse->AddComponent<Animation>();
    anim->AddClip(PulseClip());

    // Scaled in with a bounce when the scene starts.
    GameObject* badge = Child(canvas, "Badge", {0, 0});
    badge->AddComponent<Anchor>()->side = AnchorSide::TopRight;
    badge->GetComponent<Anchor>()->offset = {-120, -60};
    AddLabel(badge, "[FFBB00]NEW![-]", 40, FontStyle::Bold);
    auto* tween = badge->AddComponent<ScaleTween>();
    tween->from = {0, 0, 1};
    tween->to = {1, 1, 1};
    tween->duration = 0.75f;
    tween->ease = Ease::OutBounce;
    // Comes after from and to are set, and leaves the tween waiting at its start for the
    // controller's Start.
    tween->ResetToBeginning();
    controller->badge = tween;
}

// Hands over the builder function itself; nothing is created at this point.
void RegisterUiDemoScene() { SceneManager::Register("UiDemo", -1, BuildUiDemo); }

}  // namespace hf::content
