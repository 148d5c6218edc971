#pragma once
#include <string_view>

namespace hf::content {
// Registers every scene with its name and build index.
void RegisterScenes();

// The arena a run started in `scene` (a name or a build index; empty: build index 0) shows in its
// first moments, or -1 when that is not known before the scene is built (a match plays the arena
// the player chose).
int ArenaShownAtStart(std::string_view scene);
}
