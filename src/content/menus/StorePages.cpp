#include "content/menus/StorePages.h"

#include "ball/Effects.h"
#include "content/CourtLayout.h"
#include "content/art/Balls.h"
#include "content/art/StoreArt.h"
#include "content/match/FitPanelToLabel.h"
#include "content/match/UiKit.h"
#include "content/menus/StoreCaptions.h"
#include "menus/BallsPage.h"
#include "menus/MainMenuScript.h"
#include "menus/StadiumPage.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace hf::content::menus {
namespace {
using namespace ui;

// The pages draw over the menu's arena and under every dialog; nothing but small items covers the
// middle of the ball page, where the display ball turns in the arena's light.
constexpr int kPageDepth = 110;
constexpr Color kArrow{0.1f, 0.12f, 0.2f, 0.85f};
constexpr Color kQuiet{0.12f, 0.14f, 0.22f, 0.92f};
constexpr Color kCaption{1, 0.82f, 0.35f, 1};
constexpr Color kPlate{0.03f, 0.04f, 0.09f, 0.72f};

// Where the pieces of a page sit, in units of the virtual screen (720 high, centre origin). The
// menu's title band covers everything above y = 165.
constexpr float kItemY = 0;            // the display ball, the court picture
constexpr float kArrowX = 240;         // previous and next of the ball page, either side of the ball
constexpr float kPictureArrowX = 330;  // the same beside the court picture
constexpr Vec2 kPictureSize{480, 270};
constexpr float kButtonY = -228;  // the action button, and under it BACK
constexpr Vec2 kButtonSize{320, 76};
constexpr float kBackY = -308;
// The display ball's size on screen, in units across: big enough to see its pattern turn.
constexpr float kDisplayBallUnits = 230;
constexpr float kDisplayTilt = 20;  // degrees its spin axis leans toward the player

Label& PageLabel(GameObject* parent, const std::string& name, Vec2 at, float size, Color color, bool bold = true) {
    Label& l = MakeLabel(parent, name, at, "", size, color, bold);
    l.depth = kPageDepth + 3;
    return l;
}

// A line over the arena (the white backboard stands behind the ball's number, the shooter behind
// its perk): on a dark plate that follows its text, so that it reads over anything.
Label& PlatedLabel(GameObject& panel, const std::string& name, Vec2 at, float size, Color color, bool bold) {
    GameObject& o = Node(&panel, name + "Plate", at);
    Image& plate = MakePanel(&o, "Back", {0, 0}, {0, 0}, kPlate);
    plate.depth = kPageDepth + 2;
    Label& label = PageLabel(&o, name, {0, 0}, size, color, bold);
    auto* fit = o.AddComponent<FitPanelToLabel>();
    fit->back = &plate;
    fit->label = &label;
    fit->padding = {28, 10};
    fit->least = {0, 0};
    return label;
}

Button& PageButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, Behaviour* target,
                   const std::string& operation, Color color) {
    Button& b = MakeButton(parent, name, at, size, text, target, operation, color);
    b.depth = kPageDepth + 1;
    b.gameObject()->GetComponent<Image>()->depth = kPageDepth + 1;
    b.gameObject()->FindChild("Text")->GetComponent<Label>()->depth = kPageDepth + 2;
    return b;
}

// The arrows: the triangles of the font, on a dark square.
void Arrows(GameObject* panel, const char* prefix, float x, Behaviour* page, const char* previous, const char* next) {
    PageButton(panel, std::string(prefix) + "Prev", {-x, kItemY}, {84, 84}, "\u25C0", page, previous, kArrow);
    PageButton(panel, std::string(prefix) + "Next", {x, kItemY}, {84, 84}, "\u25B6", page, next, kArrow);
}

// The action button: its face is a cell of the button atlas, its first child the get marker (a
// video camera: the item is had for a video), then its caption.
GameObject& ActionButton(GameObject* panel, const std::string& name, Behaviour* page, const std::string& operation) {
    GameObject& o = Node(panel, name, {0, kButtonY});
    auto* face = o.AddComponent<Sprite>();
    face->atlas = Resources::Load<SpriteAtlas>(kStoreFacesPath);
    face->size = kButtonSize;
    face->depth = kPageDepth + 1;
    auto* button = o.AddComponent<Button>();
    button->target = page;
    button->operation = operation;
    button->tintTarget = face;
    button->depth = kPageDepth + 1;
    // The caption stands in the middle (SELECTED has no marker beside it), never wider than the
    // room the marker leaves it, in any language.
    const float markerX = -kButtonSize.x / 2 + 36;
    constexpr Vec2 kMarkerSize{44, 33};
    auto* marker = Node(&o, "GetMarker", {markerX, 0}).AddComponent<Image>();
    marker->texture = Resources::Load<Texture>(kStoreVideoPath);
    marker->size = kMarkerSize;
    marker->depth = kPageDepth + 2;
    constexpr float kCaptionGap = 8;
    PageLabel(&o, "Text", {0, 0}, 30, {1, 1, 1, 1}).maxWidth = 2 * (-(markerX + kMarkerSize.x / 2) - kCaptionGap);
    return o;
}

Button& BackButton(GameObject& panel, MainMenuScript& menu) {
    Button& back = PageButton(&panel, "BtnBack", {0, kBackY}, {200, 50}, "", &menu, "OnBackButtonClicked", kQuiet);
    back.gameObject()->FindChild("Text")->GetComponent<Label>()->SetKey("Menu.Back");
    return back;
}

// Without a pointer: the focus starts on the action button, the arrows reach the item's arrows and
// the back button, and the Back key presses BACK.
void Keys(GameObject& panel, GameObject& action, Button& back) {
    auto* keys = panel.AddComponent<FocusScope>();
    keys->firstFocus = action.GetComponent<Button>();
    keys->backButton = &back;
}

void Faces(StoreButtonFace& get, StoreButtonFace& select, StoreButtonFace& selected) {
    get = {kFaceGet, "Store.Get"};
    select = {kFaceSelect, "Store.Select"};
    selected = {kFaceSelected, "Store.Selected"};
}

GameObject& Lock(GameObject* parent, Vec2 at, float size) {
    GameObject& lock = Node(parent, "Lock", at);
    auto* icon = lock.AddComponent<Image>();
    icon->texture = Resources::Load<Texture>(kStoreLockPath);
    icon->size = {size, size};
    icon->depth = kPageDepth + 2;
    return lock;
}

// The display ball hangs in front of the menu's camera, where the middle of the page is, at the
// distance that gives it the size above; it turns about an axis leaning toward the player.
GameObject& DisplayBall() {
    GameObject* ball = GameObject::Create("StoreBall");
    ball->AddComponent<MeshRenderer>(BallMesh(), BallMaterial(0))->castShadows = false;
    auto* effects = ball->AddComponent<Effects>();
    effects->inStore = true;
    ball->AddComponent<RotateBall>();
    GameObject* camObject = GameObject::Find("Main Camera");
    Camera* camera = camObject ? camObject->GetComponent<Camera>() : nullptr;
    if (camera) {
        const float halfHeight = std::tan(camera->fieldOfView * 0.5f * kDegToRad);
        const float distance = 2 * court::kBallRadius * UiScreen::kVirtualHeight / (kDisplayBallUnits * 2 * halfHeight);
        const Quat view = camObject->transform().rotation();
        const Vec3 offset{0, kItemY / (UiScreen::kVirtualHeight / 2) * halfHeight * distance, distance};
        ball->transform().SetPosition(camObject->transform().position() + view * offset);
        const Vec3 toPlayer = -(view * Forward());
        const Vec3 axis = glm::normalize(Up() + toPlayer * std::tan(kDisplayTilt * kDegToRad));
        ball->transform().SetRotation(LookRotation(axis, view * Forward()));
    }
    ball->SetActive(false);
    return *ball;
}
}  // namespace

void BuildBallsPage(GameObject& panel, MainMenuScript& menu) {
    auto* page = panel.AddComponent<BallsPage>();
    page->ball = &DisplayBall();
    Arrows(&panel, "Ball", kArrowX, page, "BallPrev", "BallNext");
    page->ballLock = &Lock(&panel, {0, kItemY}, 120);
    page->buttonObject = &ActionButton(&panel, "BallButton", page, "BallIsSelected");
    Faces(page->getButtonSprite, page->selectButtonSprite, page->selectedButtonSprite);
    auto* captions = panel.AddComponent<BallPageCaptions>();
    captions->counter = &PlatedLabel(panel, "Counter", {0, kItemY + 140}, 26, {1, 1, 1, 1}, true);
    captions->perk = &PlatedLabel(panel, "Perk", {0, kItemY - 148}, 24, kCaption, false);
    Keys(panel, *page->buttonObject, BackButton(panel, menu));
}

void BuildStadiumPage(GameObject& panel, MainMenuScript& menu) {
    auto* page = panel.AddComponent<StadiumPage>();
    // The picture in a light frame, large enough to judge the court by.
    MakePanel(&panel, "Frame", {0, kItemY}, kPictureSize + Vec2(12, 12), {0.92f, 0.93f, 0.96f, 1}).depth = kPageDepth;
    Image& picture = MakePanel(&panel, "Picture", {0, kItemY}, kPictureSize, {1, 1, 1, 1});
    picture.depth = kPageDepth + 1;
    page->stadiumImage = picture.gameObject();
    Arrows(&panel, "Arena", kPictureArrowX, page, "ArenaPrev", "ArenaNext");
    // A locked court is veiled and padlocked.
    GameObject& lock = Lock(&panel, {0, kItemY}, 130);
    MakePanel(&lock, "Veil", {0, 0}, kPictureSize, {0.02f, 0.03f, 0.08f, 0.6f}).depth = kPageDepth + 1;
    page->stadiumLock = &lock;
    page->buttonObject = &ActionButton(&panel, "ArenaButton", page, "StadiumBuyOrSelect");
    Faces(page->getButtonSprite, page->selectButtonSprite, page->selectedButtonSprite);
    auto* captions = panel.AddComponent<ArenaPageCaptions>();
    captions->name = &PageLabel(&panel, "Name", {0, kItemY - kPictureSize.y / 2 - 34}, 28, kCaption);
    Keys(panel, *page->buttonObject, BackButton(panel, menu));
}

}  // namespace hf::content::menus
