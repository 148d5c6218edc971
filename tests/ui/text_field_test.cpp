// The text field's editing as a player does it: typing (through the same input events the window
// and a script make), the filter and the maximum, the caret, Backspace, a gamepad's stepping, Return
// and A submitting, Back leaving the field without leaving the page, and the window's text input on
// only while a field is edited.
#include "UiScene.h"
#include "support/InjectInput.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

#include <variant>

namespace hf {
namespace {

class Calls : public BehaviourOf<Calls> {
public:
    int submits = 0, backs = 0;
    void Submit() { ++submits; }
    void Back() { ++backs; }
    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable().Add("Submit", &Calls::Submit).Add("Back", &Calls::Back);
        return table;
    }
};

// A page with one field and a back button, as a form on a menu page has them.
struct Form {
    test::UiScene scene;
    GameObject* root = GameObject::Create("Form");
    Calls* calls = root->AddComponent<Calls>();
    TextField* field = nullptr;
    Button* back = nullptr;

    explicit Form(const char* allowed, std::size_t maxLength) {
        GameObject* f = GameObject::Create("Field", root);
        f->transform().SetLocalPosition({0, 100, 0});
        field = f->AddComponent<TextField>();
        field->allowed = U"";
        for (const char* c = allowed; *c; ++c) field->allowed += static_cast<char32_t>(*c);
        field->maxLength = maxLength;
        field->target = calls;
        field->operation = "Submit";
        GameObject* b = GameObject::Create("Back", root);
        b->transform().SetLocalPosition({0, -100, 0});
        back = b->AddComponent<Button>();
        back->size = {120, 40};
        back->target = calls;
        back->operation = "Back";
        auto* scope = root->AddComponent<FocusScope>();
        scope->firstFocus = field;
        scope->backButton = back;
        scene.Frames(1);
    }
};

// Text typed, a key pressed, or the stick pushed to a position.
using Step = std::variant<std::string, KeyCode, float>;

TEST(TextField, EditsAsTheKeysAndTheGamepadSay) {
    using K = KeyCode;
    struct Case {
        const char* name;
        const char* allowed;
        std::size_t maxLength;
        const char* start;
        std::vector<Step> steps;
        const char* text;
        std::size_t caret;
        int submits;
    };
    const char* digits = "0123456789.";
    const Case cases[] = {
        {"typing keeps only what the filter allows", digits, 20, "", {std::string("12a.3 4:")}, "12.34", 5, 0},
        {"typing stops at the maximum", digits, 5, "", {std::string("1234"), std::string("567")}, "12345", 5, 0},
        {"typing goes in at the caret", digits, 20, "14", {K::Left, std::string("23")}, "1234", 3, 0},
        {"Backspace deletes before the caret", digits, 20, "1234", {K::Left, K::Left, K::Backspace}, "134", 1, 0},
        {"Backspace at the start does nothing", digits, 20, "12", {K::Left, K::Left, K::Left, K::Backspace}, "12", 0, 0},
        {"Right stops at the end", digits, 20, "12", {K::Right, K::Right, std::string("3")}, "123", 3, 0},
        {"the stick moves the caret once a push", digits, 20, "1234", {-1.0f, -0.9f, 0.0f, -1.0f, 0.0f, 0.6f}, "1234", 3, 0},
        {"any printable character without a filter", "", 20, "", {std::string("host-ñ\x7f\t")}, "host-ñ", 6, 0},
        // The gamepad: Up and Down step the character under the caret through the allowed ones.
        {"Up past the end adds the first allowed", "0123", 20, "12", {K::Up}, "120", 2, 0},
        {"Down past the end adds the last allowed", "0123", 20, "12", {K::Down}, "123", 2, 0},
        {"stepping the last past an end takes it away", "0123", 20, "12", {K::Left, K::Up, K::Up}, "1", 1, 0},
        {"stepping inside the text wraps round", "0123", 20, "32", {K::Left, K::Left, K::Up, K::Down, K::Down}, "22", 0, 0},
        {"an empty field steps through every character and back", "0123", 20, "", {K::Up, K::Up, K::Up, K::Up, K::Up}, "", 0, 0},
        {"stepping adds nothing beyond the maximum", "0123", 2, "12", {K::Up}, "12", 2, 0},
        {"Return submits", digits, 20, "1", {K::Return}, "1", 1, 1},
        {"A submits and the field stays edited", digits, 20, "1", {K::GamepadA, std::string("2"), K::GamepadA}, "12", 2, 2},
        {"Space is no press on a field", "0123 ", 20, "1", {K::Space, std::string(" ")}, "1 ", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form form(c.allowed, c.maxLength);
        form.field->SetText(c.start);
        form.field->BeginEditing();
        for (const Step& s : c.steps) {
            if (const auto* text = std::get_if<std::string>(&s))
                test::TypeText(*text);
            else if (const auto* key = std::get_if<KeyCode>(&s))
                test::PressKey(*key);
            else
                test::PushStick(std::get<float>(s));
            form.scene.Frames(2);
        }
        EXPECT_EQ(form.field->text(), c.text);
        EXPECT_EQ(form.field->caret(), c.caret);
        EXPECT_EQ(form.calls->submits, c.submits);
        EXPECT_EQ(form.calls->backs, 0) << "a key the field used reached the page";
        EXPECT_TRUE(form.field->editing());
    }
}

TEST(TextField, BackLeavesTheFieldThenThePage) {
    Form form("0123456789", 20);
    EXPECT_FALSE(Input::textInputWanted());
    // The page's focus starts on the field: a press begins the editing, and only then does typing count.
    test::TypeText("9");
    form.scene.Frames(2);
    EXPECT_EQ(form.field->text(), "");
    test::PressKey(KeyCode::GamepadA);
    form.scene.Frames(2);
    ASSERT_TRUE(form.field->editing());
    EXPECT_TRUE(Input::textInputWanted());
    EXPECT_EQ(form.calls->submits, 0) << "the press that began the editing also submitted";
    test::TypeText("42");
    form.scene.Frames(2);
    test::PressKey(KeyCode::Back);
    form.scene.Frames(2);
    EXPECT_FALSE(form.field->editing());
    EXPECT_FALSE(Input::textInputWanted());
    EXPECT_EQ(form.calls->backs, 0);
    EXPECT_EQ(form.field->text(), "42");
    // Not edited, the arrows move the page's focus again and Back is the page's.
    test::TypeText("7");
    form.scene.Frames(2);
    EXPECT_EQ(form.field->text(), "42");
    test::PressKey(KeyCode::Back);
    form.scene.Frames(2);
    EXPECT_EQ(form.calls->backs, 1);
}

TEST(TextField, ATapEditsItAndATapElsewhereOrHidingItStops) {
    Form form("0123456789", 20);
    form.field->SetText("1234");
    const Rect r = form.field->ScreenRect();
    // A tap at the field's left edge puts the caret before the first character.
    test::InjectTouch(InputEvent::Type::TouchDown, {r.x + 2, r.center().y});
    form.scene.Frames(1);
    test::InjectTouch(InputEvent::Type::TouchUp, {r.x + 2, r.center().y});
    form.scene.Frames(2);
    ASSERT_TRUE(form.field->editing());
    EXPECT_EQ(form.field->caret(), 0u);
    test::TypeText("0");
    form.scene.Frames(2);
    EXPECT_EQ(form.field->text(), "01234");
    test::InjectTouch(InputEvent::Type::TouchDown, {5, 5});
    form.scene.Frames(1);
    test::InjectTouch(InputEvent::Type::TouchUp, {5, 5});
    form.scene.Frames(2);
    EXPECT_FALSE(form.field->editing());

    form.field->BeginEditing();
    EXPECT_TRUE(Input::textInputWanted());
    form.field->gameObject()->SetActive(false);
    EXPECT_EQ(TextField::Editing(), nullptr);
    EXPECT_FALSE(Input::textInputWanted());
}

}  // namespace
}  // namespace hf
