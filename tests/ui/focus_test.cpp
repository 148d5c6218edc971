// The keys' way through a page: which page has them, where the arrows go, what Return and Back
// press, and that a press the UI used reaches nobody after it. Also what a resting pointer hovers.
#include "UiScene.h"
#include "support/InjectInput.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

class Presses : public BehaviourOf<Presses> {
public:
    std::vector<int> got;
    void Hit(int n) { got.push_back(n); }
    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable().Add("Hit", &Presses::Hit);
        return table;
    }
};

Button& AddButton(GameObject& parent, const char* name, Vec2 at, int argument, Presses& target, int depth = 0, Vec2 size = {80, 40}) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* b = o->AddComponent<Button>();
    b->size = size;
    b->depth = depth;
    b->target = &target;
    b->operation = "Hit";
    b->argument = argument;
    return *b;
}

// A page laid out as the main menu is: a wide button on top, two side by side below it, a narrower
// one at the bottom.
struct Page {
    test::UiScene scene;
    GameObject* root = GameObject::Create("Page");
    Presses* presses = root->AddComponent<Presses>();
    Button& top = AddButton(*root, "Top", {0, 100}, 1, *presses, 0, {360, 60});
    Button& left = AddButton(*root, "Left", {-95, 0}, 2, *presses, 0, {170, 50});
    Button& right = AddButton(*root, "Right", {95, 0}, 3, *presses, 0, {170, 50});
    Button& bottom = AddButton(*root, "Bottom", {0, -100}, 4, *presses, 0, {200, 50});
    FocusScope* scope = root->AddComponent<FocusScope>();

    // Presses the keys, each on a frame of its own, and returns what Return then presses.
    int PressAfter(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) test::PressKey(k), scene.Frames(2);
        presses->got.clear();
        test::PressKey(KeyCode::Return);
        scene.Frames(2);
        return presses->got.empty() ? 0 : presses->got.back();
    }
};

TEST(Focus, ArrowsMoveToTheNearestControlInTheirDirection) {
    using K = KeyCode;
    struct Case {
        std::vector<KeyCode> keys;  // after the first key, which only shows the focus
        int pressed;
    };
    const Case cases[] = {
        {{}, 1},         // the top-left control of reading order
        {{K::Down}, 2},  // two equally near in line: the one that came first
        {{K::Down, K::Right}, 3},
        {{K::Down, K::Right, K::Down}, 4},
        {{K::Down, K::Down}, 4},
        {{K::Up}, 1},             // nothing above: the focus stays
        {{K::Down, K::Left}, 2},  // nothing further left
        {{K::Down, K::Down, K::Up, K::Up}, 1},
        {{K::Down, K::Right, K::Right}, 3},  // nothing further right
    };
    for (const Case& c : cases) {
        Page p;
        p.scene.Frames(1);
        test::PressKey(KeyCode::Down);  // shows the focus where it starts
        p.scene.Frames(2);
        for (KeyCode k : c.keys) test::PressKey(k), p.scene.Frames(2);
        p.presses->got.clear();
        test::PressKey(KeyCode::Return);
        p.scene.Frames(2);
        ASSERT_EQ(p.presses->got.size(), 1u);
        EXPECT_EQ(p.presses->got[0], c.pressed) << "after " << c.keys.size() << " keys";
    }
}

TEST(Focus, PressKeysClickTheFocusAndAreTakenFromTheRestOfTheFrame) {
    for (KeyCode press : {KeyCode::Return, KeyCode::Space, KeyCode::GamepadA}) {
        Page p;
        p.scope->firstFocus = &p.bottom;
        p.scene.Frames(1);
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = press;
        Input::Inject(e);
        p.scene.Frames(1);
        EXPECT_EQ(p.presses->got, std::vector<int>{4}) << KeyName(press) << " presses the first focus at once";
        EXPECT_FALSE(Input::GetKeyDown(press)) << "what reads keys after the UI does not see the press";
        EXPECT_FALSE(Input::GetKey(press));
        e.type = InputEvent::Type::KeyUp;
        Input::Inject(e);
        p.scene.Frames(1);
        EXPECT_FALSE(Input::GetKeyUp(press)) << "nor its release";
        EXPECT_EQ(p.scene.ui.buttonClicks(), 1);
    }
}

TEST(Focus, ThePageDrawnHighestHasTheKeysAndTheOneBelowKeepsItsFocus) {
    Page p;
    p.scene.Frames(1);
    test::PressKey(KeyCode::Down), p.scene.Frames(2);
    test::PressKey(KeyCode::Down), p.scene.Frames(2);  // on Left
    // A dialog opens over the page, built inside it with its own scope.
    GameObject* dialog = GameObject::Create("Dialog", p.root);
    Button& yes = AddButton(*dialog, "Yes", {-60, -200}, 10, *p.presses, 50);
    AddButton(*dialog, "No", {60, -200}, 11, *p.presses, 50);
    dialog->AddComponent<FocusScope>()->firstFocus = &yes;
    EXPECT_EQ(p.PressAfter({KeyCode::Right}), 11) << "the dialog's buttons only";
    EXPECT_EQ(p.PressAfter({KeyCode::Up}), 11) << "the page's buttons above are not the dialog's";
    dialog->SetActive(false);
    p.scene.Frames(1);
    EXPECT_EQ(p.PressAfter({}), 2) << "back on the page where it was";
    // A page without any control that can take the focus leaves the keys to the game.
    for (Button* b : {&p.top, &p.left, &p.right, &p.bottom}) b->interactable = false;
    p.presses->got.clear();
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = KeyCode::Space;
    Input::Inject(e);
    p.scene.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(p.presses->got.empty());
}

// A switch is two buttons in one place, one shown at a time: pressing the shown face hides it and
// shows the other, and the focus stays on the switch rather than jumping back to the page's start.
TEST(Focus, AFocusedControlThatGoesLeavesTheFocusOnTheNearestInItsPlace) {
    Page p;
    Button& off = AddButton(*p.root, "BottomOff", {0, -100}, 5, *p.presses, 0, {200, 50});
    off.gameObject()->SetActive(false);
    p.presses->got.clear();
    p.scene.Frames(1);
    test::PressKey(KeyCode::Down), p.scene.Frames(2);
    test::PressKey(KeyCode::Down), p.scene.Frames(2);
    test::PressKey(KeyCode::Down), p.scene.Frames(2);  // on the switch's "on" face
    p.bottom.gameObject()->SetActive(false);
    off.gameObject()->SetActive(true);
    p.scene.Frames(1);
    EXPECT_EQ(p.PressAfter({}), 5) << "the other face, in the same place";
    EXPECT_EQ(p.PressAfter({KeyCode::Up}), 2) << "and the arrows go on from there";
}

// The gamepad's left stick moves the focus as the arrows do, across and up and down: once each time
// it is pushed past half way, however long it is held there.
TEST(Focus, TheStickMovesTheFocusOnceAPushInAllFourDirections) {
    const auto push = [](Page& p, InputEvent::Type axis, float value) {
        InputEvent e;
        e.type = axis;
        e.value = value;
        Input::Inject(e);
        p.scene.Frames(3);  // held over several frames: still one step
        e.value = 0;
        Input::Inject(e);
        p.scene.Frames(1);
    };
    using T = InputEvent::Type;
    struct Case {
        std::vector<std::pair<T, float>> pushes;  // after the first, which only shows the focus
        int pressed;
    };
    const Case cases[] = {
        {{{T::StickY, -1}}, 2},
        {{{T::StickY, -1}, {T::StickX, 1}}, 3},
        {{{T::StickY, -1}, {T::StickY, -0.8f}}, 4},
        {{{T::StickY, -1}, {T::StickY, 1}}, 1},
        {{{T::StickY, -0.3f}}, 1},  // not far enough to move
    };
    for (const Case& c : cases) {
        Page p;
        p.scene.Frames(1);
        push(p, T::StickY, -1);  // shows the focus where it starts
        for (const auto& [axis, value] : c.pushes) push(p, axis, value);
        EXPECT_EQ(p.PressAfter({}), c.pressed) << c.pushes.size() << " pushes";
    }
}

TEST(Focus, BackPressesThePagesBackButtonOrStopsWhereThePageSaysSo) {
    struct Case {
        bool backButton, usable, takesBack;
        bool pressed, passedOn;
    };
    const Case cases[] = {
        {false, false, false, false, true},  // the page has no meaning for Back: the game's own handlers see it
        {true, true, false, true, false},   {true, false, false, false, true},  // its back button cannot be pressed now
        {true, false, true, false, false},                                      // and the page takes Back anyway: ignored, not passed on
        {false, false, true, false, false},
    };
    for (const Case& c : cases) {
        Page p;
        if (c.backButton) p.scope->backButton = &p.bottom;
        p.bottom.interactable = c.usable;
        p.scope->takesBack = c.takesBack;
        p.scene.Frames(1);
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = KeyCode::Back;
        Input::Inject(e);
        p.scene.Frames(1);
        EXPECT_EQ(!p.presses->got.empty(), c.pressed) << c.backButton << c.usable << c.takesBack;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Back), c.passedOn) << c.backButton << c.usable << c.takesBack;
        e.type = InputEvent::Type::KeyUp;
        Input::Inject(e);
        p.scene.Frames(1);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Back), c.passedOn) << "the release goes the same way";
    }
}

TEST(Focus, TheFocusFrameShowsAfterAKeyAndHidesWhenThePointerMoves) {
    Page p;
    p.scene.Frames(1);
    EXPECT_EQ(p.scene.ui.focus().ShownFocus(), nullptr) << "a mouse player sees no frame";
    test::PressKey(KeyCode::Down), p.scene.Frames(2);
    EXPECT_EQ(p.scene.ui.focus().ShownFocus(), &p.top);
    EXPECT_EQ(p.top.state(), Button::State::Hover) << "the focused button looks as under the pointer";
    // The frame is drawn around the button: its gold shows just outside the button's edge.
    const RgbaImage img = p.scene.Draw();
    const Rect r = p.top.ScreenRect();
    const auto px = img.At(static_cast<int>(r.center().x), static_cast<int>(r.y + r.height + 5));
    EXPECT_GT(px[0], 200);
    EXPECT_GT(px[1], 150);
    EXPECT_LT(px[2], 120);
    Input::SetPointerPosition({10, 10});
    p.scene.Frames(1);
    EXPECT_EQ(p.scene.ui.focus().ShownFocus(), nullptr);
}

// What a resting pointer hovers follows what is under it now, whatever changed under it.
TEST(Hover, FollowsWhatIsUnderAStillPointer) {
    struct Case {
        const char* change;
        // Given the page (its Left button under the pointer), changes something and says which
        // button should show the hover afterwards (null: none).
        std::function<Button*(Page&)> apply;
    };
    const Case cases[] = {
        {"nothing", [](Page& p) { return &p.left; }},
        {"the button under the pointer moves away",
         [](Page& p) {
             p.left.transform().SetLocalPosition({-400, 0, 0});
             return nullptr;
         }},
        {"another button moves under the pointer",
         [](Page& p) {
             p.left.transform().SetLocalPosition({-400, 0, 0});
             p.bottom.transform().SetLocalPosition({-95, 0, 0});
             return &p.bottom;
         }},
        {"a page swapped for one with as many widgets",
         [](Page& p) {
             p.left.gameObject()->SetActive(false);
             GameObject* other = GameObject::Create("Other");
             Button& b = AddButton(*other, "OtherButton", {-95, 0}, 9, *p.presses);
             return &b;
         }},
    };
    for (const Case& c : cases) {
        Page p;
        Input::SetPointerPosition(p.left.ScreenRect().center());
        p.scene.Frames(2);
        ASSERT_EQ(p.left.state(), Button::State::Hover);
        Button* want = c.apply(p);
        p.scene.Frames(1);
        for (Button* b : Button::Live())
            EXPECT_EQ(b->state(), b == want ? Button::State::Hover : Button::State::Normal) << c.change << ": " << b->gameObject()->Name();
    }
}

}  // namespace
}  // namespace hf
