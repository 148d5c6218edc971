#pragma once
// The game's sounds, synthesised. RegisterSounds() registers a resource per name of SoundNames.h;
// MakeSound() makes one straight away (the export and the measurements use it).
#include "content/sounds/Synth.h"

#include <string_view>

namespace hf::content::sounds {

void RegisterSounds();
// The samples of the sound at `path`; empty for a name the game does not have.
synth::Buffer MakeSound(std::string_view path);

}  // namespace hf::content::sounds
