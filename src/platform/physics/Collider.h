#pragma once
// The shape of an object as physics sees it. A collider follows its object's transform. Colliders on
// an object with a Rigidbody, or on its children (up to the next Rigidbody down), make one compound
// body that moves as a whole; colliders elsewhere are static, one body per object. A trigger collider
// is a volume of its own that reports bodies entering and leaving it and stops nothing; its events go
// to the trigger's object and to the owner of the body that entered. A collider finds its body when it
// wakes (or is enabled); moved under another Rigidbody later, it joins it when it is next enabled.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicMaterial.h"

#include <cstdint>
#include <memory>

class btCollisionShape;

namespace hf {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider() = default;
    // A copy shares no Bullet state: it is bound to a body of its own when it wakes.
    Collider(const Collider& other)
        : Component(other), isTrigger_(other.isTrigger_), enabled_(other.enabled_), center_(other.center_), material_(other.material_) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // Offset of the shape from the object's origin, in the object's own axes.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);

    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& m);

    // The Rigidbody this collider moves with, or nullptr for a static collider or a trigger.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // A new Bullet shape for this collider at the given world scale, in the collider's own frame
    // (the center is applied by the body). The caller owns it.
    virtual btCollisionShape* CreateShape(Vec3 scale) const = 0;
    // Data the shapes made by CreateShape point into; the body keeps it while it uses them.
    virtual std::shared_ptr<const void> SharedShapeData() const { return nullptr; }

protected:
    bool WantsLive() const override;
    // Subclasses call this when their size changes: the body is rebuilt before the next step.
    void ShapeChanged();

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    bool enabled_ = true;
    Vec3 center_{0};
    PhysicMaterial material_;
    PhysicsBody* body_ = nullptr;  // never copied
    std::uint64_t sequence_ = 0;   // registration order: keeps event order stable
};

}  // namespace hf
