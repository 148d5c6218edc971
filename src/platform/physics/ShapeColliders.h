#pragma once
// The primitive colliders: sphere, box and capsule, sized in the object's own units (the object's
// scale applies on top).
#include "platform/physics/Collider.h"

namespace hf {

class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}
    float radius() const { return radius_; }
    void SetRadius(float r);
    btCollisionShape* CreateShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size) : size_(size) {}
    Vec3 size() const { return size_; }  // full edge lengths
    void SetSize(Vec3 s);
    btCollisionShape* CreateShape(Vec3 scale) const override;

private:
    Vec3 size_{1};
};

// A capsule along one of the object's axes: 0 x, 1 y, 2 z. `height` is the whole length, caps included.
class CapsuleCollider final : public ComponentOf<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1) : radius_(radius), height_(height), direction_(direction) {}
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetRadius(float r);
    void SetHeight(float h);
    void SetDirection(int axis);
    btCollisionShape* CreateShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace hf
