#pragma once
// The game's procedural art, registered once at start-up and made on first use.
namespace hf {
class GameObject;
}

namespace hf::content {

// Ball pictures, court pictures and the bonus icons.
void RegisterArt();

// A whole stage to look at: an arena (0..3), the hoop, the shooter on a spot in front of it with a
// ball in hand, and a camera behind the shooter looking at the hoop.
void BuildPreviewStage(int arenaIndex, int ballIndex);
// The same stage with a ball on fire flying to the rim over and over, trailing a ribbon.
void BuildEffectsStage(int arenaIndex);

}  // namespace hf::content
