/*
 * Builds the message box, the alert box and the quit window out of the same pieces: a dimmed
 * backdrop, a framed panel, labels, buttons and a focus scope. Buttons reach their dialog's script
 * through an operation name given as a string. In each dialog the script's object stays active and
 * a child holding the visible parts starts switched off. CreateServicesIfMissing makes the first
 * two when they are absent, while the quit window is built under a parent the caller chooses.
 */
#include "content/menus/Dialogs.h"

#include "content/match/UiKit.h"
#include "menus/AlertBox.h"
#include "menus/MessageBox.h"
#include "menus/QuitScreen.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/ui/FocusScope.h"
#include "services/AdManager.h"

namespace hf::content::menus {
namespace {
using namespace ui;

// Dialogs draw over the menus and the match; the advert card goes over them all.
constexpr int kMessageDepth = 3000;
// The bases lie 500 apart and a dialog's own parts go no higher than 6 above its base, so an alert
// is drawn wholly over a message box, and that over the quit window.
constexpr int kAlertDepth = 3500;
constexpr int kQuitDepth = 2500;
constexpr Color kPanel{0.06f, 0.08f, 0.15f, 0.97f};
constexpr Color kEdge{1, 0.55f, 0.1f, 1};
constexpr Color kDim{0, 0, 0, 0.6f};

Image& Dim(GameObject* parent, int depth) {
    // Much larger than the 1280 x 720 layout, so that it still covers a very wide window: at 720
    // units high, 4000 units reach an aspect of about 5.5 to 1.
    Image& dim = MakePanel(parent, "Dim", {0, 0}, {4000, 2000}, kDim);
    dim.depth = depth;
    dim.raycastTarget = true;  // a modal dialog takes the taps meant for what is under it
    return dim;
}

void Frame(GameObject* parent, Vec2 size, int depth) {
    // The edge is 8 units larger than the back, which leaves a 4-unit border on each side. The
    // frame takes two depths: with the backdrop at the base, the callers pass base + 1, the back
    // lands on base + 2 and the contents begin at base + 3.
    MakePanel(parent, "Edge", {0, 0}, size + Vec2(8, 8), kEdge).depth = depth;
    MakePanel(parent, "Back", {0, 0}, size, kPanel).depth = depth + 1;
}

Button& DialogButton(GameObject* parent, const std::string& name, Vec2 at, const char* key, Behaviour* target, const std::string& operation,
                     Color color, int depth) {
    Button& b = MakeButton(parent, name, at, {170, 60}, "", target, operation, color);
    b.depth = depth;
    // MakeButton leaves the back at depth 1 and the caption at 2, far below a dialog's panel; both
    // are lifted here, or the button would be hidden behind the frame.
    b.gameObject()->GetComponent<Image>()->depth = depth;
    if (auto* text = b.gameObject()->FindChild("Text")) {
        auto* label = text->GetComponent<Label>();
        label->SetKey(key);
        label->depth = depth + 1;
    }
    return b;
}

std::shared_ptr<AnimationClip> PopupClip(const char* name, bool opening) {
    // The clips play on the window's holder, which stays active, and move the window itself.
    auto c = std::make_shared<AnimationClip>(name, WrapMode::Once);
    const char* w = "Window";
    if (opening) {
        // The window is switched on at the very start, so that the growth from 0.6 is seen; the
        // Step key flips the state at once.
        c->Key(w, "active", 0, {1, 0, 0, 0}, Interpolation::Step);
        c->Key(w, "scale", 0, {0.6f, 0.6f, 1, 0}).Key(w, "scale", 0.12f, {1.06f, 1.06f, 1, 0}).Key(w, "scale", 0.2f, {1, 1, 1, 0});
    } else {
        c->Key(w, "scale", 0, {1, 1, 1, 0}).Key(w, "scale", 0.15f, {0.6f, 0.6f, 1, 0});
        // Switched off only when the shrinking has ended at 0.15 s; any earlier and the rest of
        // the movement would not be seen.
        c->Key(w, "active", 0.15f, {0, 0, 0, 0}, Interpolation::Step);
    }
    return c;
}
// The dialogs pop up on real time: they also open over a paused match.
void AddPopIn(GameObject& o) {
    auto c = std::make_shared<AnimationClip>("popup_open", WrapMode::Once);
    // The empty path scales the object that holds the Animation. There is no "active" key here, so
    // the object has to be switched on by whoever plays the clip.
    c->Key("", "scale", 0, {0.7f, 0.7f, 1, 0}).Key("", "scale", 0.1f, {1.05f, 1.05f, 1, 0}).Key("", "scale", 0.16f, {1, 1, 1, 0});
    auto* anim = o.AddComponent<Animation>();
    anim->AddClip(c);
    anim->playAutomatically = false;
    anim->useRealTime = true;
}
}  // namespace

void CreateServicesIfMissing() {
    // Each service is checked by itself, so the call can be repeated and builds just what is
    // absent.
    if (!AdManager::Instance()) GameObject::Create("AdManager")->AddComponent<AdManager>();
    if (!MessageBox::instance()) BuildMessageBox();
    if (!AlertBox::instance()) BuildAlertBox();
}

// Unlike BuildAlertBox, this hands none of the parts to the script, so check how MessageBox
// reaches them before renaming or moving an object. The backdrop lies beside "Anchor" and not
// under it: the pop-in scales the panel while the dimming keeps its size.
void BuildMessageBox() {
    GameObject* root = GameObject::Create("MessageBox");
    auto* box = root->AddComponent<MessageBox>();
    GameObject& camera = Node(root, "Camera");
    Dim(&camera, kMessageDepth);
    GameObject& anchor = Node(&camera, "Anchor");
    AddPopIn(anchor);
    GameObject& kutu = Node(&Node(&anchor, "Panel"), "Kutu");
    Frame(&kutu, {560, 300}, kMessageDepth + 1);
    Label& text = MakeLabel(&kutu, "Text", {0, 40}, "", 30, {1, 1, 1, 1}, true);
    text.depth = kMessageDepth + 3;
    Button& ok = DialogButton(&kutu, "ButtonOk", {-100, -90}, "Menu.Ok", box, "BtnOk", {0.2f, 0.55f, 0.3f, 1}, kMessageDepth + 3);
    // The video tag over OK, clear of the keyboard's focus frame around the button.
    GameObject& watch = Node(ok.gameObject(), "WatchTexture", {0, 52});
    // The OK button's back is at + 3 and its caption at + 4, so the tag starts at + 5 to stay over
    // both.
    MakePanel(&watch, "Back", {0, 0}, {96, 26}, {0.85f, 0.2f, 0.2f, 1}).depth = kMessageDepth + 5;
    Label& watchText = MakeLabel(&watch, "Label", {0, 0}, "", 18, {1, 1, 1, 1}, true);
    watchText.SetKey("Menu.Video");
    watchText.depth = kMessageDepth + 6;
    Button& cancel = DialogButton(&kutu, "ButtonCancel", {100, -90}, "Menu.Cancel", box, "BtnCancel", {0.6f, 0.25f, 0.2f, 1},
                                  kMessageDepth + 3);
    // The Back key answers the box (MessageBox::Show says with which button), in the menu and in a
    // match alike, and never reaches the page below it.
    auto* scope = kutu.AddComponent<FocusScope>();
    scope->firstFocus = &ok;
    scope->backButton = &cancel;
    scope->takesBack = true;
    // Hides the contents alone; the root with the script stays active.
    camera.SetActive(false);
}

void BuildAlertBox() {
    GameObject* root = GameObject::Create("AlertBox");
    auto* alert = root->AddComponent<AlertBox>();
    GameObject& panel = Node(root, "Panel");
    AddPopIn(panel);
    // Here the backdrop is a child of the popping panel and scales with it. At the smallest scale,
    // 0.7, it is still 2800 x 1400 units and covers the layout screen.
    Dim(&panel, kAlertDepth);
    Frame(&panel, {600, 320}, kAlertDepth + 1);
    Label& title = MakeLabel(&panel, "Title", {0, 110}, "", 34, kEdge, true);
    Label& message = MakeLabel(&panel, "Message", {0, 20}, "", 28, {1, 1, 1, 1});
    title.depth = message.depth = kAlertDepth + 3;
    Button& ok = DialogButton(&panel, "OkButton", {0, -105}, "Menu.Ok", alert, "ButtonOk_OnClick", {0.2f, 0.45f, 0.85f, 1},
                              kAlertDepth + 3);
    panel.AddComponent<FocusScope>()->firstFocus = &ok;
    // The script works on these parts through its fields, so they are set before the panel is
    // hidden.
    alert->PanelParent = &panel;
    alert->OkButton = &ok;
    alert->titleLabelText = &title;
    alert->MainLabelText = &message;
    panel.SetActive(false);
}

QuitScreen& BuildQuitWindow(GameObject* parent) {
    GameObject& holder = Node(parent, "QuitScreen");
    auto* quit = holder.AddComponent<QuitScreen>();
    auto* anim = holder.AddComponent<Animation>();
    // Both clips move a child called "Window", the name given to the object below; they sit on the
    // holder because an object that is switched off could not play its own opening.
    anim->AddClip(PopupClip("popup_open", true));
    anim->AddClip(PopupClip("popup_close", false));
    anim->playAutomatically = false;
    GameObject& window = Node(&holder, "Window");
    Dim(&window, kQuitDepth);
    Frame(&window, {520, 260}, kQuitDepth + 1);
    Label& title = MakeLabel(&window, "Title", {0, 55}, "", 38, {1, 1, 1, 1}, true);
    title.SetKey("Menu.QuitTitle");
    title.depth = kQuitDepth + 3;
    DialogButton(&window, "QuitYes", {-100, -55}, "Menu.Yes", quit, "QuitYes", {0.6f, 0.25f, 0.2f, 1}, kQuitDepth + 3);
    Button& no = DialogButton(&window, "QuitNo", {100, -55}, "Menu.No", quit, "QuitNo", {0.2f, 0.55f, 0.3f, 1}, kQuitDepth + 3);
    // Staying is the safe default of a keyboard's Return.
    window.AddComponent<FocusScope>()->firstFocus = &no;
    // Starts hidden; the "popup_open" clip switches it on.
    window.SetActive(false);
    return *quit;
}

}  // namespace hf::content::menus
