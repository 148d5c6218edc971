#pragma once
// The surfaces of the court. Every material combines by Average, so a contact's bounce is the mean of
// the ball's and the surface's: a ball (0.8) keeps 0.8 of its speed off the floor (0.8), about 0.68
// off the rim (0.55), 0.72 off the board (0.65) and 0.55 off the fence (0.3).
#include "platform/physics/PhysicMaterial.h"

namespace hf::content {

inline constexpr float kBallMass = 0.62f;  // kg, a size-7 ball

inline PhysicMaterial BallMaterial() { return {.bounciness = 0.8f, .friction = 0.6f, .rollingFriction = 0.02f}; }
inline PhysicMaterial FloorMaterial() { return {.bounciness = 0.8f, .friction = 0.6f}; }
inline PhysicMaterial RimMaterial() { return {.bounciness = 0.55f, .friction = 0.5f}; }
inline PhysicMaterial BoardMaterial() { return {.bounciness = 0.65f, .friction = 0.4f}; }
inline PhysicMaterial FenceMaterial() { return {.bounciness = 0.3f, .friction = 0.8f}; }
inline PhysicMaterial PostMaterial() { return {.bounciness = 0.5f, .friction = 0.5f}; }

}  // namespace hf::content
