#pragma once
// Where things stand on the court, in metres. The hoop faces -z: the shooter's spots lie at angles 90
// to 270 about `kContainerTarget` (180 is straight in front, at -z), the backboard is behind the rim
// at +z. Art, colliders, cameras and the match all read these numbers from here.
#include "platform/core/Math.h"

namespace hf::court {

inline constexpr float kFloorY = 0.0f;

// The rim: a ring in the horizontal plane.
inline const Vec3 kRimCentre{0.0f, 3.05f, 0.0f};
inline constexpr float kRimRadius = 0.23f;  // centre of the tube
inline constexpr float kRimTube = 0.018f;   // tube radius

// The backboard: its front face is a plane z = kBoardFrontZ.
inline constexpr float kBoardFrontZ = 0.38f;
inline constexpr float kBoardThickness = 0.05f;
inline constexpr float kBoardWidth = 1.80f;
inline constexpr float kBoardHeight = 1.05f;
inline constexpr float kBoardBottomY = 2.90f;
inline constexpr float kSquareWidth = 0.59f;  // the painted square above the rim
inline constexpr float kSquareHeight = 0.45f;

// The basket trigger: a short cylinder just below the rim (entered from above, left downward).
inline constexpr float kTargetRadius = 0.20f;
inline constexpr float kTargetTopY = 3.03f;
inline constexpr float kTargetBottomY = 2.85f;

inline constexpr float kNetLength = 0.45f;
inline constexpr float kPostZ = 1.6f;  // the post stands behind the board

// The shooter's spots are measured from here along +z turned by the spot's angle.
inline const Vec3 kContainerTarget{0.0f, 1.9f, 0.0f};
inline constexpr float kBallRadius = 0.12f;
inline constexpr float kLostBelowY = 1.0f;  // a ball below this height is lost

// The playing area inside the fence.
inline constexpr float kCourtHalfWidth = 8.0f;  // x from -8 to 8
inline constexpr float kCourtFrontZ = -12.0f;   // z from -12 (behind the shooter) to +3
inline constexpr float kCourtBackZ = 3.0f;

}  // namespace hf::court
