#pragma once
// The sound service's template: the object "SoundManager" with its main source, the five dedicated
// sources (children named after their roles, so PlaySound and SetPitch reach them by name) and their
// clips. The main menu and the test loader copy it when no "SoundManager" exists.
#include <string_view>

namespace hf {
class SoundManager;
}

namespace hf::content::sounds {

inline constexpr std::string_view kSoundManagerTemplate = "Assets/SoundManager";
inline constexpr std::string_view kSoundManagerName = "SoundManager";

void RegisterSoundManagerTemplate();

// What a scene that starts the game does on creation: when no object named "SoundManager" is there,
// copy the template and name the copy so (the copy keeps itself across loads). Returns the manager.
SoundManager* CreateSoundManagerIfMissing();

}  // namespace hf::content::sounds
