/*
 * Builds two HUD windows, the tournament's level panel and the offer of an extra ball or more
 * time, and registers the words they show in each language. Both are assembled from labels, images
 * and buttons, left inactive, and handed to the match through references stored in `game`. Buttons
 * carry the name of an operation on `game`; fixed texts carry a key of kRows, while texts that
 * depend on the state of play start empty. The star pictures are painted pixel by pixel in code,
 * lit and unlit from the same outline.
 */
#include "content/match/TournamentPanels.h"

#include "content/art/Paint.h"
#include "content/match/MatchClips.h"
#include "content/match/UiKit.h"
#include "content/texts/TextRows.h"
#include "match/GameScript.h"
#include "platform/anim/Animation.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScaleTween.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hf::content {
namespace {
using namespace ui;

// The panel's own words; the titles and lines the match writes are keyed by their English text
// (in the game's main catalogue).
const TextRow kRows[] = {
    {"Tour.Start", "START", "LOS", "EMPEZAR"},
    {"Tour.Reset", "RESET", "NEU", "REINICIAR"},
    {"Tour.Menu", "MENU", "MENÜ", "MENÚ"},
    {"Tour.CheckpointSaved", "[33FF00]CHECKPOINT SAVED![-]", "[33FF00]CHECKPOINT GESPEICHERT![-]",
     "[33FF00]¡PUNTO DE CONTROL GUARDADO![-]"},
    {"Extra.Watch", "WATCH VIDEO", "VIDEO ANSEHEN", "VER VÍDEO"},
    {"Extra.PlayOn", "Watch a video and play on", "Sieh ein Video und spiel weiter", "Mira un vídeo y sigue jugando"},
};


// The label is made with empty text because its words come from the key; captions that need no
// translation, such as "+10", go straight to MakeLabel.
Label& KeyedLabel(GameObject* parent, const std::string& name, Vec2 at, const std::string& key, float size, Color color, bool bold) {
    Label& label = MakeLabel(parent, name, at, "", size, color, bold);
    label.SetKey(key);
    return label;
}

// MakeButton gets an empty caption, and the key is then set on the label of the child named
// "Text". A button without that child is returned with no key; where the child exists, it must
// carry a Label.
Button& KeyedButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& key, Behaviour* target,
                    const std::string& operation, Color color) {
    Button& button = MakeButton(parent, name, at, size, "", target, operation, color);
    if (GameObject* text = button.gameObject()->FindChild("Text")) text->GetComponent<Label>()->SetKey(key);
    return button;
}

// A star of the panel: lit, a gold star cut into ten facets that catch the light from the top left,
// in a dark rim; unlit, a hollow slot (a faint fill inside a grey outline), so that a star still to
// earn reads at a glance as missing rather than as a dimmer star.
void PaintPanelStar(art::Canvas& cv, bool lit) {
    // For the 96-pixel picture c is 48 and the outline's radius 45; the body's radius is 41 when
    // lit and 38 when unlit, so the empty slot has the broader border. The star's centre sits two
    // pixels below the picture's, because a five-pointed star reaches further up from its centre
    // than down.
    const float c = static_cast<float>(cv.width()) / 2, r = c - 3, rim = lit ? 4.0f : 7.0f;
    const auto outline = art::StarCorners(c, c + 2, r);
    const auto body = art::StarCorners(c, c + 2, r - rim);
    const Vec2 light = glm::normalize(Vec2{-0.6f, -0.8f});  // towards the light: up and to the left
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float outer = art::StarDistance(outline, p), inner = art::StarDistance(body, p);
            // The distances are negative inside the star, so this turns them into coverage over a
            // one-pixel ramp: 1 from half a pixel inside, 0.5 on the edge, 0 from half a pixel
            // outside. That smooths the edges.
            const float inOutline = std::clamp(0.5f - outer, 0.0f, 1.0f), inBody = std::clamp(0.5f - inner, 0.0f, 1.0f);
            if (inOutline <= 0) continue;
            cv.Blend(x, y, lit ? Vec4{0.35f, 0.2f, 0.02f, 1} : Vec4{0.7f, 0.73f, 0.8f, 1}, inOutline);
            if (inBody <= 0) continue;
            if (!lit) {
                cv.Blend(x, y, {0.1f, 0.12f, 0.18f, 1}, inBody);
                continue;
            }
            // The facet is the half-point the pixel lies in: between a tip and its neighbouring notch.
            const float turn = std::atan2(p.y - (c + 2), p.x - c) + 1.5707963f;
            // Angles count from straight up, and two full turns are added so that fmod never sees
            // a negative value. A pixel directly right of the centre has a turn of a quarter
            // circle, 2.5 tenths, so facet 2, between corners 2 and 3. This relies on `body`
            // listing its corners in the same order, starting at the top.
            const int facet = static_cast<int>(std::floor(std::fmod(turn + 6.2831853f * 2, 6.2831853f) / (6.2831853f / 10))) % 10;
            const Vec2 edge = body[static_cast<std::size_t>((facet + 1) % 10)] - body[static_cast<std::size_t>(facet)];
            // With y pointing down and the corners running clockwise, this perpendicular points
            // out of the star; the reverse order would light the wrong side.
            const Vec2 outward = glm::normalize(Vec2{edge.y, -edge.x});
            // Runs from 0.48 for a facet turned away from the light to 1.08 for one facing it,
            // which is why the colour is clamped before blending.
            const float shade = 0.78f + 0.3f * glm::dot(outward, light);
            const Vec4 gold{1.0f * shade, 0.78f * shade, 0.16f * shade, 1};
            cv.Blend(x, y, glm::clamp(gold, Vec4(0), Vec4(1)), inBody);
        }
}

// Each state has its own texture name, so the two pictures cannot be taken for each other. `lit`
// is captured by value, so the painter does not depend on this call's variable.
std::shared_ptr<const Texture> StarTexture(bool lit) {
    return art::LazyTexture(lit ? "TourStarLit" : "TourStarEmpty", 96, 96, [lit](art::Canvas& cv) { PaintPanelStar(cv, lit); });
}

}  // namespace

// The "Tour." and "Extra." keys set on the labels and buttons below are those of kRows, so a key
// must be changed in both places.
void RegisterTournamentTexts() { MergeTextRows(kRows); }

void BuildTournamentPanel(GameObject& hud, GameScript& game) {
    GameObject& panel = Node(&hud, "TourMessage", {0, 10});
    MakePanel(&panel, "Back", {0, 0}, {620, 470}, {0.04f, 0.06f, 0.13f, 0.92f});
    const Color gold{1, 0.73f, 0, 1}, pale{0.85f, 0.88f, 0.95f, 1};
    MakeLabel(&panel, "Title", {0, 190}, "", 40, gold, true).depth = 1;
    game.starDisable = StarTexture(false);
    game.starEnable = StarTexture(true);
    // Pointers to the three separate fields of `game`, so that the loop can fill them in order
    // from left to right, at x = -100, 0 and 100.
    Ref<GameObject>* stars[] = {&game.tourStar1, &game.tourStar2, &game.tourStar3};
    for (int i = 0; i < 3; ++i) {
        Image& star = MakePanel(&panel, "Star" + std::to_string(i + 1), {-100.0f + 100.0f * static_cast<float>(i), 118}, {80, 80},
                                {1, 1, 1, 1});
        // Every star starts unlit; both textures are kept in `game`, so a star can be lit by
        // swapping its texture.
        star.texture = game.starDisable;
        star.depth = 2;
        clips::AddStarClip(*star.gameObject()->AddComponent<Animation>());
        *stars[i] = star.gameObject();
    }
    Label& saved = KeyedLabel(&panel, "CheckPoint", {0, 60}, "Tour.CheckpointSaved", 30, {1, 1, 1, 1}, true);
    saved.depth = 3;
    // Scaled to nothing rather than deactivated: an Animation cannot run on an inactive object,
    // and the checkpoint clip grows the text from zero.
    saved.gameObject()->transform().SetLocalScale({0, 0, 0});
    clips::AddCheckpointClip(*saved.gameObject()->AddComponent<Animation>());
    game.checkPointAnim = saved.gameObject();
    MakeLabel(&panel, "Level", {0, 12}, "", 36, {1, 1, 1, 1}, true).depth = 1;
    MakeLabel(&panel, "Target", {0, -36}, "", 30, pale).depth = 1;
    MakeLabel(&panel, "Score", {0, -80}, "", 30, pale).depth = 1;
    // The three buttons span x = -280 to -120, -105 to 105 and 120 to 280, leaving gaps of 15
    // inside the 620-wide back. A wider button needs its neighbours moved.
    Button& menu = KeyedButton(&panel, "BtnMenu", {-200, -170}, {160, 58}, "Tour.Menu", &game, "BtnMainMenu", {0.6f, 0.25f, 0.2f, 0.95f});
    Button& start = KeyedButton(&panel, "BtnStart", {0, -170}, {210, 70}, "Tour.Start", &game, "BtnNextLevel", {0.2f, 0.55f, 0.3f, 0.95f});
    Button& reset = KeyedButton(&panel, "BtnReset", {200, -170}, {160, 58}, "Tour.Reset", &game, "BtnReset", {0.45f, 0.3f, 0.12f, 0.95f});
    for (Button* b : {&menu, &start, &reset}) b->depth = 2;
    game.btnReset = reset.gameObject();
    auto* keys = panel.AddComponent<FocusScope>();
    // Start has the focus first, and the back action goes to the menu button.
    keys->firstFocus = &start;
    keys->backButton = &menu;
    panel.SetActive(false);
    game.tourMessageObj = &panel;
}

// Builds the offer for both kinds of extra. The outer object is what gets switched on and off,
// while the inner window carries the ScaleTween and all the visible parts, so they scale together.
void BuildExtraOffer(GameObject& hud, GameScript& game) {
    GameObject& offer = Node(&hud, "ExtraOffer");
    GameObject& window = Node(&offer, "window", {0, 30});
    window.AddComponent<ScaleTween>();
    MakePanel(&window, "Back", {0, 0}, {520, 330}, {0.05f, 0.08f, 0.16f, 0.95f});
    MakeLabel(&window, "title", {0, 120}, "", 46, {1, 0.73f, 0, 1}, true).depth = 1;
    KeyedLabel(&window, "line", {0, 70}, "Extra.PlayOn", 26, {0.85f, 0.88f, 0.95f, 1}, false).depth = 1;
    // The icons: a clock face, and a ball.
    Image& clock = MakePanel(&window, "time-icon", {-60, 5}, {72, 72}, {1, 1, 1, 1});
    clock.texture = art::LazyTexture("ExtraClock", 96, 96, [](art::Canvas& cv) {
        cv.Circle(48, 48, 44, {1, 1, 1, 1});
        cv.Ring(48, 48, 40, 6, {0.1f, 0.15f, 0.3f, 1});
        cv.Line(48, 48, 48, 20, 6, {0.1f, 0.15f, 0.3f, 1});
        cv.Line(48, 48, 68, 56, 5, {0.85f, 0.2f, 0.1f, 1});
    });
    clock.depth = 1;
    MakeLabel(&window, "time-label", {40, 5}, "+10", 48, {1, 1, 1, 1}, true).depth = 1;
    // The ball and its "+1" take exactly the places of the clock and its "+10", so only one pair
    // can be read at a time. Both pairs are left active here.
    Image& ball = MakePanel(&window, "ball-icon", {-60, 5}, {72, 72}, {1, 1, 1, 1});
    ball.texture = art::LazyTexture("ExtraBall", 96, 96, [](art::Canvas& cv) {
        cv.Circle(48, 48, 44, {0.92f, 0.45f, 0.1f, 1});
        cv.Line(4, 48, 92, 48, 4, {0.15f, 0.07f, 0.02f, 1});
        cv.Line(48, 4, 48, 92, 4, {0.15f, 0.07f, 0.02f, 1});
        cv.Arc(48, 48, 30, 4, -60, 60, {0.15f, 0.07f, 0.02f, 1});
        cv.Arc(48, 48, 30, 4, 120, 240, {0.15f, 0.07f, 0.02f, 1});
    });
    ball.depth = 1;
    MakeLabel(&window, "ball-label", {40, 5}, "+1", 48, {1, 1, 1, 1}, true).depth = 1;
    Image& barBack = MakePanel(&window, "bar-back", {0, -60}, {420, 18}, {0.02f, 0.03f, 0.06f, 1});
    barBack.depth = 1;
    // Three units smaller than its back on every side, which leaves a dark border; it empties or
    // fills from the left.
    Image& bar = MakePanel(&window, "bar", {0, -60}, {414, 12}, {1, 0.73f, 0, 1});
    bar.fillDirection = FillDirection::LeftToRight;
    bar.depth = 2;
    Button& watch = KeyedButton(&window, "Watch", {0, -120}, {280, 66}, "Extra.Watch", &game, "UseExtra", {0.2f, 0.55f, 0.3f, 0.95f});
    watch.depth = 2;
    offer.AddComponent<FocusScope>()->firstFocus = &watch;
    offer.SetActive(false);
    game.extraObj = &offer;
}

}  // namespace hf::content
