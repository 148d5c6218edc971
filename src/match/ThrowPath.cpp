/*
 * Solves a throw for its starting velocity, and steps such a launch forward into points.
 */
#include "match/ThrowPath.h"

#include <cmath>

namespace hf {

Launch LaunchTowards(Vec3 from, Vec3 to, float seconds, float g) {
    const float T = seconds;
    // With g at -10, a rise of 1 in 1 second needs (1 + 5) / 1 = 6 upwards.
    return {from, {(to.x - from.x) / T, (std::abs(to.y - from.y) + (-g) * T * T / 2) / T, (to.z - from.z) / T}};
}

std::vector<Vec3> FlightPath(const Launch& launch, Vec3 gravity, float step, int count) {
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(count));
    Vec3 p = launch.from, v = launch.velocity;
    for (int i = 0; i < count; ++i) {
        v += gravity * step;
        p += v * step;
        points.push_back(p);
    }
    return points;
}

}  // namespace hf
