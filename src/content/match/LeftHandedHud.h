#pragma once
// The match's display for a left-handed player: the boards across the top change sides, and the
// pause and view buttons move to the left corner, out from under the throwing hand. The power meter
// stays at the left edge (the tutorial says "Check the power bar at the left."), so the view
// button sits beside the pause button there instead of under it, clear of the meter's top.
#include "platform/core/GameObject.h"

namespace hf::content {

// The HUD objects that change sides, by name under the "GuiBoard" object.
inline constexpr const char* kMirroredHud[] = {"PlayerBoard", "SingleBoard", "MultiBoard", "PauseBtn"};

void MirrorForLeftHand(GameObject& guiBoard);

}  // namespace hf::content
