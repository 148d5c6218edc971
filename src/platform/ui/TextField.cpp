#include "platform/ui/TextField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Markup.h"
#include "platform/prefs/Utf.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
// The one field being edited; cleared when it stops or leaves the screen.
TextField* editingField = nullptr;

// How the caret looks: a bar this many units wide, on for half of each blink.
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1.0f;
// The mark under the character a gamepad's Up and Down would change.
constexpr float kUnderlineHeight = 2;
// The stick moves the caret when pushed as far as it must go to move the page's focus.
constexpr float kStickStep = FocusLook::kStickStep;

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) utf::AppendUtf8(out, c);
    return out;
}

bool Printable(char32_t c) {
    // Not the control characters, nor the replacement character a broken sequence decodes to.
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFFFD && c <= 0x10FFFF;
}

const std::u32string& PrintableAscii() {
    static const std::u32string set = [] {
        std::u32string s;
        for (char32_t c = 0x20; c < 0x7F; ++c) s += c;
        return s;
    }();
    return set;
}
}  // namespace

TextField* TextField::Editing() { return editingField; }

bool TextField::Allows(char32_t c) const {
    if (!Printable(c)) return false;
    return allowed.empty() || allowed.find(c) != std::u32string::npos;
}

void TextField::Changed() { utf8_ = EncodeUtf8(chars_); }

void TextField::SetText(std::string_view utf8) {
    chars_.clear();
    for (char32_t c : DecodeUtf8(utf8))
        if (Allows(c) && chars_.size() < maxLength) chars_ += c;
    caret_ = chars_.size();
    Changed();
}

void TextField::SetCaret(std::size_t position) { caret_ = std::min(position, chars_.size()); }

void TextField::BeginEditing() {
    if (!interactable || !isLive() || isDestroyed()) return;
    if (editingField && editingField != this) editingField->EndEditing();
    if (editingField != this) {
        editingSince_ = Time::realtimeSinceStartup();
        lastStick_ = Input::stickX();  // a stick already pushed moves nothing until pushed again
    }
    editingField = this;
    Input::WantTextInput(true);
}

void TextField::EndEditing() {
    if (editingField != this) return;
    editingField = nullptr;
    Input::WantTextInput(false);
}

void TextField::OnDisable() {
    EndEditing();
    Widget::OnDisable();
}

void TextField::Insert(std::u32string_view typed) {
    bool any = false;
    for (char32_t c : typed) {
        if (!Allows(c) || chars_.size() >= maxLength) continue;
        chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(caret_), c);
        ++caret_;
        any = true;
    }
    if (any) Changed();
}

void TextField::Step(int direction) {
    const std::u32string& set = allowed.empty() ? PrintableAscii() : allowed;
    if (set.empty()) return;
    if (caret_ == chars_.size()) {
        // The empty slot past the end: a step there adds a character.
        if (chars_.size() >= maxLength) return;
        chars_ += direction > 0 ? set.front() : set.back();
        return Changed();
    }
    const bool last = caret_ + 1 == chars_.size();
    const auto at = set.find(chars_[caret_]);
    if (at == std::u32string::npos) {
        chars_[caret_] = direction > 0 ? set.front() : set.back();
    } else if ((direction > 0 && at + 1 == set.size()) || (direction < 0 && at == 0)) {
        // Past either end: the last character becomes the empty slot again; any other wraps round.
        if (last)
            chars_.pop_back();
        else
            chars_[caret_] = direction > 0 ? set.front() : set.back();
    } else {
        chars_[caret_] = set[direction > 0 ? at + 1 : at - 1];
    }
    Changed();
}

int TextField::TakeInput() {
    if (!editing()) return 0;
    if (!interactable || !isLive() || isDestroyed()) {
        EndEditing();
        return 0;
    }
    int calls = 0;
    // Each editing key is taken from the rest of the frame: an arrow moves the caret, not the page's focus.
    auto pressed = [](KeyCode k) {
        if (!Input::GetKeyDown(k)) return false;
        Input::ConsumeKey(k);
        return true;
    };
    // Typed text first: it came before any key read in the same frame as often as after, and a
    // Backspace then removes what was just typed, as a player who typed and corrected would expect.
    if (const std::string& typed = Input::typedText(); !typed.empty()) {
        Insert(DecodeUtf8(typed));
        Input::ConsumeText();
    }
    if (pressed(KeyCode::Backspace) && caret_ > 0) {
        chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(caret_ - 1));
        --caret_;
        Changed();
    }
    // The stick moves the caret as the pad does, once each time it is pushed past the step.
    const float stick = Input::stickX();
    const bool stickLeft = stick <= -kStickStep && lastStick_ > -kStickStep;
    const bool stickRight = stick >= kStickStep && lastStick_ < kStickStep;
    lastStick_ = stick;
    if ((pressed(KeyCode::Left) || stickLeft) && caret_ > 0) --caret_;
    if ((pressed(KeyCode::Right) || stickRight) && caret_ < chars_.size()) ++caret_;
    if (pressed(KeyCode::Up)) Step(1);
    if (pressed(KeyCode::Down)) Step(-1);
    pressed(KeyCode::Space);  // typed as text when the field allows a space; never a button press
    const bool returnKey = pressed(KeyCode::Return);
    const bool gamepadA = pressed(KeyCode::GamepadA);
    const bool submit = returnKey || gamepadA;
    if (pressed(KeyCode::Back)) {
        EndEditing();
        return calls;
    }
    if (submit && Submit()) ++calls;
    return calls;
}

bool TextField::Submit() {
    if (!interactable) return false;
    Behaviour* b = target.Get();
    if (!b) {
        if (!operation.empty())
            Log::Warning("text field \"{}\": the behaviour for \"{}\" is gone", gameObject() ? gameObject()->Name() : "?", operation);
        return false;
    }
    return b->CallOperation(operation);
}

std::vector<float> TextField::GapOffsets() const {
    std::vector<float> gaps{0};
    const int px = static_cast<int>(std::lround(fontSize * pixelScale().y));
    if (px < 4) return std::vector<float>(chars_.size() + 1, 0);
    GlyphCache& font = Fonts::Get(FontStyle::Regular, px);
    float pen = 0;
    char32_t prev = 0;
    for (char32_t c : chars_) {
        if (prev) pen += font.Kerning(prev, c);
        pen += font.Get(c).advance;
        gaps.push_back(pen);
        prev = c;
    }
    return gaps;
}

float TextField::Scroll(const std::vector<float>& gaps, float room) const {
    const float end = gaps.back();
    if (end <= room) return 0;
    // Keep the caret in view, and as much text before it as fits.
    return std::max(0.0f, gaps[caret_] - room);
}

void TextField::PlaceCaretAt(Vec2 pixel) {
    const Rect r = ScreenRect();
    const float pad = padding * pixelScale().x;
    const auto gaps = GapOffsets();
    const float x = pixel.x - (r.x + pad) + Scroll(gaps, r.width - 2 * pad);
    std::size_t best = 0;
    for (std::size_t i = 1; i < gaps.size(); ++i)
        if (std::fabs(gaps[i] - x) < std::fabs(gaps[best] - x)) best = i;
    caret_ = best;
}

void TextField::Draw(OverlayBuilder& out) const {
    const Rect r = ScreenRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Vec4 whole{0, 0, 1, 1};
    Color back = editing() ? editingColor : color;
    back.a *= color.a;
    out.Quad(r, whole, back.Packed(), nullptr);
    // A frame, so that the field reads as a place to type rather than as a panel.
    Color frame = editing() ? caretColor : borderColor;
    frame.a *= color.a;
    const float bx = std::max(1.0f, std::round(borderWidth * pixelScale().x)),
                by = std::max(1.0f, std::round(borderWidth * pixelScale().y));
    out.Quad({r.x, r.y, r.width, by}, whole, frame.Packed(), nullptr);
    out.Quad({r.x, r.y + r.height - by, r.width, by}, whole, frame.Packed(), nullptr);
    out.Quad({r.x, r.y + by, bx, r.height - 2 * by}, whole, frame.Packed(), nullptr);
    out.Quad({r.x + r.width - bx, r.y + by, bx, r.height - 2 * by}, whole, frame.Packed(), nullptr);

    const Vec2 scale = pixelScale();
    const int px = static_cast<int>(std::lround(fontSize * scale.y));
    if (px < 4) return;
    GlyphCache& font = Fonts::Get(FontStyle::Regular, px);
    if (!font.loaded()) return;
    const float pad = padding * scale.x;
    const float room = r.width - 2 * pad;
    const auto gaps = GapOffsets();
    const float scroll = Scroll(gaps, room);
    const float left = std::round(r.x + pad);
    // The line's box centred in the field: its top, and the baseline below it.
    const float top = std::round(r.y + (r.height + font.lineHeight()) / 2);
    const float baseline = top - std::round(font.ascender());
    Color ink = textColor;
    ink.a *= color.a;
    const std::uint32_t packed = ink.Packed();
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        const float x0 = gaps[i] - scroll, x1 = gaps[i + 1] - scroll;
        if (x0 < -0.5f || x1 > room + 0.5f) continue;  // scrolled out of the field
        const Glyph& g = font.Get(chars_[i]);
        if (g.page < 0) continue;
        const float gx = left + std::round(x0) + static_cast<float>(g.left);
        const float gy = baseline + static_cast<float>(g.top) - static_cast<float>(g.height);
        out.Quad({gx, gy, static_cast<float>(g.width), static_cast<float>(g.height)}, {g.u0, g.v0, g.u1, g.v1}, packed, font.page(g.page));
    }
    if (!editing()) return;
    const float since = Time::realtimeSinceStartup() - editingSince_;
    const bool caretOn = std::fmod(since, kBlinkSeconds) < kBlinkSeconds / 2;
    Color mark = caretColor;
    mark.a *= color.a;
    const float caretX = left + std::round(gaps[caret_] - scroll);
    const float lineHeight = std::round(font.lineHeight());
    if (caretOn) out.Quad({caretX, top - lineHeight, std::max(1.0f, kCaretWidth * scale.x), lineHeight}, whole, mark.Packed(), nullptr);
    // The character Up and Down would change (or the empty slot past the end), underlined.
    const float slotWidth = caret_ < chars_.size() ? gaps[caret_ + 1] - gaps[caret_] : font.Get(U'0').advance;
    out.Quad({caretX, top - lineHeight - kUnderlineHeight * scale.y, slotWidth, std::max(1.0f, kUnderlineHeight * scale.y)}, whole,
             mark.Packed(), nullptr);
}

}  // namespace hf
