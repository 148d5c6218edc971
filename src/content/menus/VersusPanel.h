#pragma once
// The main menu's Versus panel: its three faces (the choices, hosting, joining) and the network
// lobby it meets the other game through.
#include "menus/MainMenuScript.h"
#include "menus/VersusPage.h"
#include "platform/core/GameObject.h"

namespace hf::content::menus {

// Builds the panel under `parent`, inactive, at the modes page's depth; its "Against the computer"
// and back buttons call `menu`.
VersusPage& BuildVersusPanel(GameObject& parent, MainMenuScript& menu, int depth);

}  // namespace hf::content::menus
