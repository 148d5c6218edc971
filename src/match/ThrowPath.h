#pragma once
// Where a throw goes: the launch the match gives the ball for a power and a direction, and the path
// the physics then takes it along before it touches anything. The throw itself and the aim guide
// both use it, so that the guide draws the real flight.
#include "platform/core/Math.h"

#include <vector>

namespace hf {

struct Launch {
    Vec3 from;      // where the ball leaves the hand
    Vec3 velocity;  // the velocity change the throw gives it
};

// The launch from `from` that reaches `to` after `seconds` under gravity `g` (the match's aim rule).
Launch LaunchTowards(Vec3 from, Vec3 to, float seconds, float g);

// The ball's positions after each fixed step of `step` seconds, `count` of them, integrated as the
// physics does (velocity first, then position; no drag acts on a ball in flight).
std::vector<Vec3> FlightPath(const Launch& launch, Vec3 gravity, float step, int count);

}  // namespace hf
