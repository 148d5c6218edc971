#pragma once
// A page that can be used without a pointer. Put one on the root object of a menu page, a panel or
// a dialog: every live, interactable button (and interactive slider) below it can then take the
// keyboard's and the gamepad's focus. The arrows, the gamepad's pad or its stick move the focus to
// the nearest control in that direction, Return, Space or A presses the focused button, and Back
// presses `backButton` when the page names one. Left and Right move a focused slider.
//
// Of all live scopes that hold a control, the one whose controls are drawn highest (the dialog over
// the page it opened from) has the focus; between equals, the one that came alive last. A page
// without a scope is not reached by the keys at all (the match's HUD, where Space throws).
#include "platform/core/Component.h"
#include "platform/ui/Widget.h"

#include <vector>

namespace hf {

class Button;

class FocusScope : public ComponentOf<FocusScope> {
public:
    void VisitRefs(RefVisitor& v) override { v(firstFocus), v(backButton), v(focused); }

    Ref<Widget> firstFocus;  // focused when the page first takes the keys (default: the top-left control)
    Ref<Button> backButton;  // what the Back key presses on this page (none: Back goes on to the game)
    // The Back key stops here even when the page has no back button to press now: for a card that
    // cannot be closed yet, a Back press is ignored rather than handed to the page below.
    bool takesBack = false;

    // Which control has the focus on this page; kept while a dialog above it has the keys, so that
    // the page's focus is where the player left it when the dialog closes.
    Ref<Widget> focused;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<FocusScope*>& Live() { return live_; }
    std::uint64_t order() const { return order_; }

private:
    static inline std::vector<FocusScope*> live_;
    std::uint64_t order_ = 0;
};

}  // namespace hf
