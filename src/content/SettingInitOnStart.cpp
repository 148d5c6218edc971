/*
 * Hands the scene's start over to the settings' own initialisation.
 */
#include "content/SettingInitOnStart.h"

#include "state/Setting.h"

namespace hf::content {

void SettingInitOnStart::Start() { Setting::Init(); }

}  // namespace hf::content
