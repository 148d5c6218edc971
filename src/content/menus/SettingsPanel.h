#pragma once
// The settings page's widgets, the same on the main menu and over the pause panel.
#include "platform/core/GameObject.h"

namespace hf {
class SettingsPage;
}

namespace hf::content::menus {

// Builds the page under `parent` (an inactive "SettingsPanel" the caller shows) at this depth.
SettingsPage& BuildSettingsPanel(GameObject& parent, int depth);

}  // namespace hf::content::menus
