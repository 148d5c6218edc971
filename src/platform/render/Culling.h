#pragma once
// Which renderers a view can see: a bounding sphere of each mesh in the world, tested against the
// six planes of a view's frustum.
#include "platform/core/Math.h"

#include <array>

namespace hf {

class MeshRenderer;

struct Frustum {
    struct Plane {
        Vec3 normal;
        float distance;
    };
    std::array<Plane, 6> planes;
    // The frustum of a view-projection matrix.
    static Frustum Of(const Mat4& viewProj);
    bool SphereVisible(Vec3 centre, float radius) const;
};

struct BoundingSphere {
    Vec3 centre;
    float radius;
};

// The renderer's mesh bounds in the world (kept with the mesh, worked out again when it changes).
BoundingSphere WorldBounds(const MeshRenderer& r);

}  // namespace hf
