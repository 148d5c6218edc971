#pragma once
// What the scenes that start the game do on creation (the main menu and the test loader): make the
// persistent sound service when none exists, reset the clock and the frame rate, apply the stored
// orientation, read the settings, and quiet the sound service at the stored effect volume.
#include "platform/core/GameObject.h"

namespace hf {

class SoundManager;

SoundManager* RunMenuStartup(const Ref<GameObject>& soundManagerTemplate);

}  // namespace hf
