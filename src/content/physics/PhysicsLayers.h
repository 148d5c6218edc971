#pragma once
// The game's physics layers and which of them collide. Declared once, at start-up.
#include <string_view>

namespace hf::content {

inline constexpr std::string_view kBallLayer = "Ball";        // the player's balls
inline constexpr std::string_view kObsBallLayer = "ObsBall";  // the rival shooter's balls
inline constexpr std::string_view kOppBallLayer = "OppBall";  // the versus opponent's balls

// Defines the layers and sets the collision matrix (see the .cpp for why each pair is as it is).
void DeclarePhysicsLayers();

}  // namespace hf::content
