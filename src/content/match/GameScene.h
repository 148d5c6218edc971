#pragma once
// The match scene "GameScene" (and the test arena "Arena0"): the arenas, the hoop, the shooter's rig,
// the camera rig, the ball template, the effects, the HUD and the panels, with every reference of the
// match controller wired.
namespace hf::content {

void RegisterMatchScenes();
// The track property the match's clips use (a mesh renderer switched on and off).
void RegisterMatchContent();

}  // namespace hf::content
