#pragma once
// The animation clips of the match scene: the shooter's poses and throw, the camera's intro and end
// shots and its shakes, the backboard's bonus icons, and the HUD's pop-ups. Made once and shared.
#include "platform/anim/AnimationClip.h"

#include <memory>
#include <string>

namespace hf {
class Animation;
}

namespace hf::content::clips {

// "ball_idle", "ball_allstars", "pose_idle", "pose_win", "pose_dribble" on the figure "Player", and
// the second shooters' "ball_shoot" and "multi_vs_2".
void AddShooterClips(Animation& player);
// "intro" and "game_end" on the main camera (the camera is free of its rig while they play).
void AddCameraClips(Animation& camera);
// "boom1" and "boom2" on the camera's shaking parent.
void AddShakeClips(Animation& cameraAnim);
// "bonus_start", "bonus_boing", "bonus_ready", "bonus_end", "bonus_lost" on a backboard icon.
void AddBonusIconClips(Animation& icon);
// A default clip that pops a widget up and fades it out (the score pop-up, the board icon, ...): the
// widget on the player's own object, or on its child `path`. A player cannot run on an inactive
// object, so a widget that starts hidden is a child that the clip shows.
void AddPopClip(Animation& widget, float holdSeconds, bool hideAtEnd, const std::string& path = {});
// A tournament star's landing: large, then its own size (its own object).
void AddStarClip(Animation& star);
// The checkpoint effect: grows from nothing, overshoots and settles (its own object).
void AddCheckpointClip(Animation& effect);
// A default clip that shows the child `path` and makes it pulse (the new best score).
void AddPulseClip(Animation& widget, const std::string& path);
// The lightning flash of a fire basket: shows the child `path` (the light) and scales it in and out.
void AddFlashClip(Animation& flash, const std::string& path);

// The track property that switches a mesh renderer on and off (registered with the match content).
void RegisterRendererProperty();

}  // namespace hf::content::clips
