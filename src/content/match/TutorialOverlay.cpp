#include "content/match/TutorialOverlay.h"

#include "content/match/FitPanelToLabel.h"
#include "content/match/TutorialArt.h"
#include "content/match/UiKit.h"
#include "match/GameScript.h"
#include "match/TutorialFinishedCall.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/ui/FocusScope.h"

#include <algorithm>
#include <string>

namespace hf::content {
namespace {
using namespace ui;
using Clip = std::shared_ptr<AnimationClip>;

PropertyValue V(float x, float y = 0, float z = 0, float w = 0) { return {x, y, z, w}; }

// One cycle of a hint, in seconds: the finger lands, swipes, holds, fades, and rests a moment.
struct HintTiming {
    float landed = 0.15f;
    float swipeStart = 0.35f;
    float swipeEnd = 0.75f;
    float fadeStart = 1.15f;
    float fadeEnd = 1.35f;
    float cycle = 1.6f;
};
constexpr HintTiming kHint;

// The instruction, message and finished-screen texts' sizes, in units (720 high): read at a glance
// on a phone-sized window and on a large one alike.
constexpr float kInfoFont = 46, kMessageFont = 36, kTitleFont = 52, kBodyFont = 30;
constexpr float kFinishedWidth = 920, kFinishedMargin = 30;  // the finished screen's panel, in units
constexpr int kDepth = 20;                                   // over the match's own display
constexpr float kArrowX = 58;                                // the power mark's arrow, right of the bar, pointing at it

// The finger's clip of one step: it presses at the start of the swipe, slides to its end and lifts;
// only the step's own way is shown under it.
Clip FingerClip(const std::string& name, const HintSwipe& s, const char* shownPath, const char* hiddenPath) {
    auto c = std::make_shared<AnimationClip>(name, WrapMode::Loop);
    const HintTiming& t = kHint;
    c->Key("Hand", "position", 0, V(s.fromX, s.fromY)).Key("Hand", "position", t.swipeStart, V(s.fromX, s.fromY));
    c->Key("Hand", "position", t.swipeEnd, V(s.toX, s.toY), Interpolation::Smooth).Key("Hand", "position", t.cycle, V(s.toX, s.toY));
    c->Key("Hand", "alpha", 0, V(0)).Key("Hand", "alpha", t.landed, V(1)).Key("Hand", "alpha", t.fadeStart, V(1));
    c->Key("Hand", "alpha", t.fadeEnd, V(0)).Key("Hand", "alpha", t.cycle, V(0));
    c->Key("Touch", "position", 0, V(s.fromX, s.fromY), Interpolation::Step);
    c->Key("Touch", "scale", 0, V(0.4f, 0.4f, 1))
        .Key("Touch", "scale", t.swipeStart, V(1.1f, 1.1f, 1))
        .Key("Touch", "scale", t.cycle, V(1.1f, 1.1f, 1));
    c->Key("Touch", "alpha", 0, V(0)).Key("Touch", "alpha", t.landed, V(0.9f)).Key("Touch", "alpha", t.swipeEnd, V(0));
    c->Key("Touch", "alpha", t.cycle, V(0));
    c->Key(shownPath, "active", 0, V(1), Interpolation::Step);
    c->Key(hiddenPath, "active", 0, V(0), Interpolation::Step);
    return c;
}

// The power bar's clip of one step: a ghost fill rises with the finger's swipe to the power the
// shot wants, where a mark and an arrow stand.
Clip BarClip(const std::string& name, float power, float barHeight) {
    auto c = std::make_shared<AnimationClip>(name, WrapMode::Loop);
    const HintTiming& t = kHint;
    const float markY = -barHeight / 2 + barHeight * power;
    c->Key("Ghost", "fill", 0, V(0)).Key("Ghost", "fill", t.swipeStart, V(0));
    c->Key("Ghost", "fill", t.swipeEnd, V(power), Interpolation::Smooth).Key("Ghost", "fill", t.cycle, V(power));
    c->Key("Ghost", "alpha", 0, V(0.7f)).Key("Ghost", "alpha", t.fadeStart, V(0.7f)).Key("Ghost", "alpha", t.fadeEnd, V(0));
    c->Key("Ghost", "alpha", t.cycle, V(0));
    for (const char* mark : {"Mark", "Arrow"}) {
        const float x = std::string(mark) == "Arrow" ? kArrowX : 0.0f;
        c->Key(mark, "position", 0, V(x, markY), Interpolation::Step);
    }
    c->Key("Arrow", "scale", 0, V(1, 1, 1)).Key("Arrow", "scale", t.swipeEnd, V(1, 1, 1));
    c->Key("Arrow", "scale", t.swipeEnd + 0.15f, V(1.3f, 1.3f, 1)).Key("Arrow", "scale", t.swipeEnd + 0.3f, V(1, 1, 1));
    c->Key("Arrow", "scale", t.cycle, V(1, 1, 1));
    return c;
}

// The dotted way of one swipe, laid over the screen where the finger travels.
void AddPath(GameObject& finger, const char* name, const HintSwipe& s) {
    constexpr float kMargin = 28;
    const float minX = std::min(s.fromX, s.toX) - kMargin, maxX = std::max(s.fromX, s.toX) + kMargin;
    const float minY = std::min(s.fromY, s.toY) - kMargin, maxY = std::max(s.fromY, s.toY) + kMargin;
    const int w = static_cast<int>(maxX - minX), h = static_cast<int>(maxY - minY);
    Image& path = MakePanel(&finger, name, {(minX + maxX) / 2, (minY + maxY) / 2}, {static_cast<float>(w), static_cast<float>(h)},
                            {1, 1, 1, 1});
    path.texture = tutorial::SwipePathTexture(w, h, s.fromX - minX, maxY - s.fromY, s.toX - minX, maxY - s.toY);
    path.depth = kDepth + 1;
    path.gameObject()->SetActive(false);
}

void BuildHints(GameScript& game, GameObject& root) {
    // The finger, over the lower half where a swipe begins.
    GameObject& finger = Node(&root, "TutorialFinger");
    AddPath(finger, "Path1", kStraightHint);
    AddPath(finger, "Path2", kBankHint);
    Image& touch = MakePanel(&finger, "Touch", {kStraightHint.fromX, kStraightHint.fromY}, {96, 96}, {1, 1, 1, 0});
    touch.texture = tutorial::TouchRingTexture();
    touch.depth = kDepth + 2;
    Image& hand = MakePanel(&finger, "Hand", {kStraightHint.fromX, kStraightHint.fromY}, {96, 144}, {1, 1, 1, 0});
    hand.texture = tutorial::FingerTexture();
    hand.pivot = {0.5f, 1};  // the fingertip is where the touch is
    hand.depth = kDepth + 3;
    auto* fingerAnim = finger.AddComponent<Animation>();
    fingerAnim->AddClip(FingerClip("tutorial1", kStraightHint, "Path1", "Path2"));
    fingerAnim->AddClip(FingerClip("tutorial2", kBankHint, "Path2", "Path1"));
    fingerAnim->playAutomatically = false;
    game.tutorialFinger = &finger;

    // The power bar's hint, over the match's own meter at the left edge.
    GameObject* meter = game.gamePowerObj.Get();
    const Vec3 at = meter ? meter->transform().localPosition() : Vec3(-600, -40, 0);
    const Vec2 barSize = game.userMeterSlider ? game.userMeterSlider->size : Vec2(26, 300);
    const float inner = barSize.y - 6;
    GameObject& bar = Node(&root, "TutorialBar", {at.x, at.y});
    // It stays over the meter on any window: held to the same edge, as far from it.
    if (const Anchor* edge = meter ? meter->GetComponent<Anchor>() : nullptr) {
        auto* follow = bar.AddComponent<Anchor>();
        follow->side = edge->side;
        follow->offset = edge->offset;
        follow->Apply();
    }
    Image& ghost = MakePanel(&bar, "Ghost", {0, 0}, {barSize.x - 6, inner}, {0.45f, 0.95f, 1, 0.7f});
    ghost.fillDirection = FillDirection::BottomToTop;
    ghost.fillAmount = 0;
    ghost.depth = kDepth;
    MakePanel(&bar, "Mark", {0, 0}, {barSize.x + 18, 5}, {1, 0.82f, 0.25f, 1}).depth = kDepth + 1;
    Image& arrow = MakePanel(&bar, "Arrow", {kArrowX, 0}, {64, 48}, {1, 1, 1, 1});
    arrow.texture = tutorial::ArrowLeftTexture();
    arrow.depth = kDepth + 1;
    auto* barAnim = bar.AddComponent<Animation>();
    barAnim->AddClip(BarClip("tutorial_bar1", kStraightHintPower, inner));
    barAnim->AddClip(BarClip("tutorial_bar2", kBankHintPower, inner));
    barAnim->playAutomatically = false;
    game.tutorialBar = &bar;
}

void BuildPanels(GameScript& game, GameObject& root) {
    auto panel = [&](const char* name, Vec2 at, float font, float alpha) -> Label& {
        GameObject& o = Node(&root, name, at);
        Image& back = MakePanel(&o, "Back", {0, 0}, {0, 0}, {0.02f, 0.05f, 0.12f, alpha});
        back.depth = kDepth;
        Label& line = MakeLabel(&o, "Label", {0, 0}, "", font, {1, 1, 1, 1}, true);
        line.depth = kDepth + 1;
        line.lineSpacing = 1.15f;
        auto* fit = o.AddComponent<FitPanelToLabel>();
        fit->back = &back;
        fit->label = &line;
        return line;
    };
    // The line of instruction, across the top where the score boards stand in a match.
    Label& infoLine = panel("TutorialInfo", {0, 282}, kInfoFont, 0.8f);
    game.tutorialInfoObj = &infoLine.gameObject()->transform().parent()->gameObject();
    game.tutorialInfo = &infoLine;
    // Success or failure, below the hoop, so that the ball's way to it stays in sight.
    Label& messageLine = panel("TutorialMessage", {0, -200}, kMessageFont, 0.88f);
    game.tutorialMessageObj = &messageLine.gameObject()->transform().parent()->gameObject();
    game.tutorialMessage = &messageLine;
}

// The finished screen: what the training taught, and the way on to the menu.
void BuildFinishedScreen(GameScript& game, GameObject& hud) {
    GameObject& screen = Node(&hud, "TutorialFinished");
    MakePanel(&screen, "Dim", {0, 0}, {4000, 2000}, {0, 0, 0, 0.55f}).depth = kDepth + 10;
    // Narrower than a 4:3 window (960 units), and its lines drawn smaller where a translation would
    // run past its edges ("¡ENTRENAMIENTO COMPLETADO!").
    MakePanel(&screen, "Back", {0, 10}, {kFinishedWidth, 460}, {0.05f, 0.07f, 0.14f, 0.96f}).depth = kDepth + 11;
    auto keyed = [&](const char* name, Vec2 at, const char* key, float size, Color color, bool bold) {
        Label& l = MakeLabel(&screen, name, at, "", size, color, bold);
        l.SetKey(key);
        l.depth = kDepth + 12;
        l.lineSpacing = 1.2f;
        l.maxWidth = kFinishedWidth - 2 * kFinishedMargin;
        return &l;
    };
    keyed("Title", {0, 165}, "Tutorial.FinishedTitle", kTitleFont, {0, 0.82f, 1, 1}, true);
    keyed("Text", {0, 30}, "Tutorial.FinishedText", kBodyFont, {1, 1, 1, 1}, false);
    auto* call = screen.AddComponent<TutorialFinishedCall>();
    Button& go = MakeButton(&screen, "Continue", {0, -150}, {340, 76}, "", call, "BtnContinue", {0.13f, 0.62f, 0.3f, 0.97f});
    go.depth = kDepth + 12;
    if (auto* text = go.gameObject()->GetComponentInChildren<Label>()) {
        text->SetKey("Tutorial.Continue");
        text->fontSize = 34;
        text->depth = kDepth + 14;
    }
    if (auto* back = go.gameObject()->GetComponent<Image>()) back->depth = kDepth + 13;
    // Return, Space or the gamepad's A press it; Back leaves through the match's own handler, as
    // the close button does.
    screen.AddComponent<FocusScope>()->firstFocus = &go;
    screen.SetActive(false);
    game.helpObject = &screen;
}

}  // namespace

void BuildTutorialOverlay(GameScript& game, GameObject& hud) {
    GameObject& root = Node(&hud, "TutorialObj");
    BuildPanels(game, root);
    BuildHints(game, root);
    root.SetActive(false);
    game.tutorialObj = &root;
    game.tutorailCloseButtonIcon = tutorial::CloseIconTexture();
    BuildFinishedScreen(game, hud);
}

}  // namespace hf::content
