/*
 * Turns a collider's size and the object's scale into a new Bullet shape, which the caller of
 * CreateShape owns. Setters store the value and call ShapeChanged. Scales count by absolute value,
 * so a mirrored object gets the same shape.
 */
#include "platform/physics/ShapeColliders.h"

#include "platform/physics/BulletConvert.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }
}  // namespace

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape(Vec3 scale) const {
    // A sphere cannot stretch, so the largest axis scale counts: radius 0.5 at scale (1, 2, 1)
    // gives 1.
    return new btSphereShape(std::max(1e-4f, radius_ * MaxAbs(MaxAbs(scale.x, scale.y), scale.z)));
}

void BoxCollider::SetSize(Vec3 s) {
    size_ = s;
    ShapeChanged();
}

btCollisionShape* BoxCollider::CreateShape(Vec3 scale) const {
    // A board 0.02 thick has a half extent of 0.01 here and a margin of 0.002 below.
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(1e-4f));
    auto* box = new btBoxShape(ToBt(half));
    // Bullet's default margin (4 cm) lives inside the box; a thin board needs a thinner one.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape(Vec3 scale) const {
    const Vec3 s = glm::abs(scale);
    // The constructor stores any direction, so it is clamped here too.
    const int axis = std::clamp(direction_, 0, 2);
    const float along = s[axis];
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // Radius 0.5 and height 2 at scale 1 leave a straight part of 1; a height shorter than the two
    // caps leaves 0, a sphere.
    const float r = std::max(1e-4f, radius_ * across);
    // Bullet measures the straight part between the two cap centres.
    const float straight = std::max(0.0f, height_ * along - 2 * r);
    if (axis == 0) return new btCapsuleShapeX(r, straight);
    if (axis == 2) return new btCapsuleShapeZ(r, straight);
    return new btCapsuleShape(r, straight);
}

}  // namespace hf
