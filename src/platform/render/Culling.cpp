/*
 * Tests bounding spheres against a view's six frustum planes, whose normals point inwards; a
 * sphere is dropped once it lies wholly behind one of them.
 */
#include "platform/render/Culling.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace hf {

Frustum Frustum::Of(const Mat4& vp) {
    Frustum f;
    const glm::mat4 m = glm::transpose(vp);
    // A visible point has -w <= x <= w, so row 3 plus row 0, applied to it, must not be negative;
    // y and z work alike.
    const Vec4 rows[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (int i = 0; i < 6; ++i) {
        const float len = glm::length(Vec3(rows[i]));
        // Unit normals make the plane distance a world length, comparable with a radius.
        f.planes[i] = {Vec3(rows[i]) / len, rows[i].w / len};
    }
    return f;
}

bool Frustum::SphereVisible(Vec3 centre, float radius) const {
    for (const Plane& p : planes)
        if (glm::dot(p.normal, centre) + p.distance < -radius) return false;
    return true;
}

BoundingSphere WorldBounds(const MeshRenderer& r) {
    const Mesh& m = *r.mesh;
    if (m.boundsVersion != m.version) {
        Vec3 mn, mx;
        m.Bounds(mn, mx);
        m.boundsCentre = (mn + mx) * 0.5f;
        m.boundsRadius = glm::length(mx - mn) * 0.5f;
        m.boundsVersion = m.version;
    }
    const Vec3 s = r.transform().lossyScale();
    // The largest axis scale keeps the sphere around an unevenly scaled mesh: (1, 3, 2) triples
    // the radius.
    const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return {Vec3(r.transform().localToWorld() * Vec4(m.boundsCentre, 1)), m.boundsRadius * scale};
}

}  // namespace hf
