#pragma once
// The animation clips of the match scene: the shooter's poses and throw, the camera's intro and end
// shots and its shakes, the backboard's bonus icons, and the HUD's pop-ups. Made once and shared.
#include "platform/anim/AnimationClip.h"

#include <memory>

namespace hf {
class Animation;
}

namespace hf::content::clips {

// "ball_idle", "ball_allstars", "pose_idle", "pose_win", "pose_dribble" on the figure "Player".
void AddShooterClips(Animation& player);
// "intro" and "game_end" on the main camera (the camera is free of its rig while they play).
void AddCameraClips(Animation& camera);
// "boom1" and "boom2" on the camera's shaking parent.
void AddShakeClips(Animation& cameraAnim);
// "bonus_start", "bonus_boing", "bonus_ready", "bonus_end", "bonus_lost" on a backboard icon.
void AddBonusIconClips(Animation& icon);
// A default clip that pops a widget up and fades it out (the score pop-up, the board icon, ...).
void AddPopClip(Animation& widget, float holdSeconds, bool hideAtEnd);
// A default clip that makes a widget pulse (the new best score).
void AddPulseClip(Animation& widget);
// The lightning flash of a fire basket (scales the flash object in and out).
void AddFlashClip(Animation& flash);

// The track property that switches a mesh renderer on and off (registered with the match content).
void RegisterRendererProperty();

}  // namespace hf::content::clips
