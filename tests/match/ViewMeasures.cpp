/*
 * Measures the view by geometry instead of by rendered pixels. WorldTriangles flattens a figure
 * into a list of points, three to a triangle, and the visibility functions send rays from the
 * camera's eye through that list. The list is a snapshot: once the figure moves, it has to be
 * gathered again. The remaining functions project points onto the picture or compute the board's
 * corners and viewing angle from the court's constants.
 */
#include "match/ViewMeasures.h"

#include "content/CourtLayout.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace hf::test {
namespace {

// Möller–Trumbore: the distance along the ray to the triangle, or a negative number for a miss.
float RayHitsTriangle(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 e1 = b - a, e2 = c - a;
    const Vec3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area. Taking the absolute value lets both faces of a triangle block the view.
    if (std::abs(det) < 1e-9f) return -1;
    const float inv = 1 / det;
    const Vec3 s = origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return -1;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    // Negative when the triangle lies behind the origin, so Blocked's test for t > 0 drops it
    // along with the misses.
    return glm::dot(e2, q) * inv;
}

bool Blocked(Vec3 eye, Vec3 point, float stopShort, const std::vector<Vec3>& triangles) {
    const Vec3 dir = glm::normalize(point - eye);
    // dir has unit length, so t and reach are both world distances. A point 5 away with stopShort
    // 0.1 is blocked only by triangles nearer than 4.9.
    const float reach = glm::length(point - eye) - stopShort;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float t = RayHitsTriangle(eye, dir, triangles[i], triangles[i + 1], triangles[i + 2]);
        if (t > 0 && t < reach) return true;
    }
    return false;
}

}  // namespace

std::vector<Vec3> WorldTriangles(const GameObject& root, const std::vector<const GameObject*>& skip) {
    std::vector<Vec3> out;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        const Transform& t = r->gameObject()->transform();
        // Matches a skipped object itself as well as its descendants; a null entry excludes
        // nothing.
        const auto under = [&t](const GameObject* s) { return s && (&t == &s->transform() || t.IsChildOf(s->transform())); };
        if (std::any_of(skip.begin(), skip.end(), under)) continue;
        if (!r->enabled() || !r->mesh) continue;
        const Mesh& m = *r->mesh;
        for (std::uint32_t index : m.indices) out.push_back(t.TransformPoint(m.positions[index]));
    }
    return out;
}

// Takes 25 samples: one at the centre and 12 on each of two rings, so each is worth 0.04 of the
// result. On the 0.8 ring the ray stops 0.6 radius short of the disc, since sqrt(1 - 0.64) = 0.6.
// The reference axis changes when the view is nearly vertical, because a cross product with a
// parallel vector has no direction.
float VisibleShareOfBall(const Camera& camera, Vec3 centre, float radius, const std::vector<Vec3>& triangles) {
    const Vec3 eye = camera.transform().position();
    const Vec3 toEye = glm::normalize(eye - centre);
    // Two directions across the disc the eye sees.
    const Vec3 across = glm::normalize(glm::cross(toEye, std::abs(toEye.y) < 0.9f ? Up() : Right()));
    const Vec3 upDisc = glm::cross(toEye, across);
    int samples = 0, seen = 0;
    for (float ring : {0.0f, 0.45f, 0.8f}) {
        const int around = ring == 0 ? 1 : 12;
        for (int k = 0; k < around; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(around);
            const Vec3 onDisc = centre + radius * ring * (std::cos(a) * across + std::sin(a) * upDisc);
            // The ray ends on the ball's near surface, in front of the disc by this much.
            const float inFront = radius * std::sqrt(1 - ring * ring);
            ++samples;
            if (!Blocked(eye, onDisc, inFront, triangles)) ++seen;
        }
    }
    return static_cast<float>(seen) / static_cast<float>(samples);
}

bool SeenUncovered(const Camera& camera, Vec3 point, const std::vector<Vec3>& triangles) {
    return !Blocked(camera.transform().position(), point, 0, triangles);
}

bool OnPicture(const Camera& camera, Vec3 world, int width, int height, float margin) {
    const Vec3 p = camera.WorldToScreenPoint(world, width, height);
    // The depth test comes first because a point behind the camera can still project to
    // coordinates inside the picture.
    return p.z > 0 && p.x >= margin && p.x <= width - margin && p.y >= margin && p.y <= height - margin;
}

std::vector<Vec3> BoardFaceCorners() {
    const float half = court::kBoardWidth / 2, z = court::kBoardFrontZ;
    const float bottom = court::kBoardBottomY, top = court::kBoardBottomY + court::kBoardHeight;
    return {{-half, bottom, z}, {half, bottom, z}, {half, top, z}, {-half, top, z}};
}

float BoardFaceAngle(const Camera& camera) {
    const Vec3 centre{0, court::kBoardBottomY + court::kBoardHeight / 2, court::kBoardFrontZ};
    const Vec3 facing{0, 0, -1};  // the hoop and the board face the court's front (-z)
    const Vec3 toEye = glm::normalize(camera.transform().position() - centre);
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    return std::acos(std::clamp(glm::dot(toEye, facing), -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace hf::test
