#pragma once
// Small builders for the match's widgets: each makes one object with one widget, placed in units of
// the virtual screen (720 high, origin at the centre).
#include "platform/core/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <string>

namespace hf::content::ui {

GameObject& Node(GameObject* parent, const std::string& name, Vec2 at = {0, 0});
Label& MakeLabel(GameObject* parent, const std::string& name, Vec2 at, const std::string& text, float size, Color color = {1, 1, 1, 1},
                 bool bold = false);
// The label (or the button's caption) shows the text of this key in the player's language, and
// follows a change of language.
Label& Keyed(Label& label, const std::string& key);
Button& Keyed(Button& button, const std::string& key);
Image& MakePanel(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color);
Button& MakeButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, Behaviour* target,
                   const std::string& operation, Color color = {0.13f, 0.45f, 0.85f, 0.95f});
// Keeps `o` where it stands on the 1280 x 720 screen the HUD is laid out on, measured from `side`
// of the screen: on a wider or narrower window it stays that far from its edge or corner, where a
// place measured from the centre would leave the screen on a 4:3 window.
Anchor& AnchorToEdge(GameObject& o, AnchorSide side);
// The same side seen in a mirror (left and right swapped), and an anchor moved to it.
AnchorSide Mirrored(AnchorSide side);
void MirrorAnchor(Anchor& anchor);

// A bar: a dark back, a foreground image whose fill shows the value, left to right (or bottom to top).
Slider& MakeBar(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color fill, bool vertical = false);

}  // namespace hf::content::ui
