#pragma once
// A one-line text field: its text, a caret, a maximum length and the characters it allows.
//
// It is edited while it has the typing focus: from a tap on it, a press of the focus keys (Return,
// Space, A) while the page's focus is on it, or BeginEditing. While it is edited, typed text goes in
// at the caret (characters it does not allow, and any beyond the maximum, are left out), Backspace
// deletes before the caret, Left and Right (or the stick) move it, and Up and Down step the character under the
// caret through the allowed characters, as arcade name entry does for a gamepad. Past the last
// character is an empty slot: stepping there adds a character, and stepping the last character past
// either end of the allowed characters takes it away again, so a gamepad can shorten the text too.
// Return or A submits (the bound operation is called, as a button's is); Back only stops the editing,
// and the page does not see that press. A tap elsewhere stops it too.
//
// One field is edited at a time, and the window's text input (an input method, an on-screen
// keyboard) is on only while one is.
#include "platform/core/Behaviour.h"
#include "platform/ui/Widget.h"

#include <string>
#include <string_view>

namespace hf {

class TextField : public ComponentOf<TextField, Widget> {
public:
    TextField() {
        size = {300, 50};
        raycastTarget = true;
        color = {0.07f, 0.08f, 0.13f, 0.95f};
    }
    void VisitRefs(RefVisitor& v) override { v(target); }

    std::size_t maxLength = 32;  // characters
    // The characters it takes, in the order Up steps through them; empty: every printable character
    // (stepping then goes through printable ASCII).
    std::u32string allowed;
    Ref<Behaviour> target;  // what Return or A calls: `operation` on `target`
    std::string operation;
    bool interactable = true;
    float fontSize = 28;  // units
    Color textColor{1, 1, 1, 1};
    Color caretColor{1, 0.82f, 0.2f, 1};
    Color editingColor{0.13f, 0.16f, 0.28f, 1};  // the background while it is edited
    Color borderColor{0.45f, 0.5f, 0.65f, 1};    // its frame (the caret's colour while it is edited)
    float borderWidth = 2;                       // units
    float padding = 12;                          // units between the edges and the text

    // The text, UTF-8.
    const std::string& text() const { return utf8_; }
    // Replaces the text, keeping only what the field allows, up to its maximum; the caret goes to the end.
    void SetText(std::string_view utf8);
    // Between characters: 0 before the first, the length after the last.
    std::size_t caret() const { return caret_; }
    void SetCaret(std::size_t position);
    std::size_t length() const { return chars_.size(); }

    bool editing() const { return Editing() == this; }
    void BeginEditing();
    void EndEditing();
    // The field being edited, if any.
    static TextField* Editing();

    // Takes this frame's editing keys and typed text (the UI calls it before the page's focus moves).
    // The number of operations it called (a submit).
    int TakeInput();
    // A tap at this screen pixel: the caret goes to the nearest gap between characters.
    void PlaceCaretAt(Vec2 pixel);
    // Calls the bound operation; false when there is none to call.
    bool Submit();

    void Draw(OverlayBuilder& out) const override;
    TextField* AsTextField() override { return this; }
    void OnDisable() override;

private:
    bool Allows(char32_t c) const;
    void Insert(std::u32string_view typed);
    void Step(int direction);
    void Changed();
    // Where each gap between characters lies, in pixels from the text's start, at the drawn size.
    std::vector<float> GapOffsets() const;
    // How far the text is scrolled left so that the caret stays inside the field.
    float Scroll(const std::vector<float>& gaps, float room) const;

    std::u32string chars_;
    std::string utf8_;
    std::size_t caret_ = 0;
    float editingSince_ = 0;  // real time: the caret blinks from here
    float lastStick_ = 0;     // the stick's position the frame before
};

}  // namespace hf
