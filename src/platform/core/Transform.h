#pragma once
// Position, rotation and scale of a game object, local to its parent, with the world values derived
// on demand and cached until something above changes.
#include "platform/core/Math.h"

#include <string_view>
#include <vector>

namespace hf {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    // Read very often (every ball, camera and effect each frame): the clean case stays inline.
    Vec3 position() const {
        if (!parent_) return localPosition_;
        if (!positionStale_) return Vec3(world_[3]);  // only this transform's turn or scale changed since
        return Vec3(localToWorld()[3]);
    }
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Forward(); }
    Vec3 up() const { return rotation() * Up(); }
    Vec3 right() const { return rotation() * Right(); }

    void LookAt(Vec3 worldPoint, Vec3 worldUp = Up());
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees)); }

    const Mat4& localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    // Hierarchy. Children keep their order of attachment.
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const { return children_[i]; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    // A descendant by name, or by a path "a/b/c" of names, one level each.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int siblingIndex() const;

    // Increments whenever the world matrix changes; renderers and physics compare it to skip work.
    unsigned version() const {
        if (dirty_) Refresh();  // read clean, so that the next change is seen as one
        return version_;
    }
    // Whether the world matrix is still the one version() gave as `seen`. Cheaper than comparing
    // version(), as it makes nothing: a transform changed since it was read is dirty, and one that
    // is clean has the version it was read with, or a later one.
    bool unchangedSince(unsigned seen) const { return !dirty_ && version_ == seen; }

private:
    friend class Engine;
    void MarkMoved();    // the local position changed, or something above moved without turning
    void MarkTurned();   // the local rotation or scale changed: the world position stays
    void MarkCarried();  // something above turned, or the parent changed: every world value is stale
    // The first change since the last read: a new version. Later ones fold into it until a read.
    void BecomeDirty() {
        if (!dirty_) {
            dirty_ = true;
            ++version_;
        }
    }
    void Refresh() const;            // the world values, if something changed since they were last made
    void RefreshFromParent() const;  // this level alone, its parent (if any) being fresh

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    // The local rotation and scale as a 3x3 matrix, kept between refreshes: most levels of a moving
    // chain have only been carried along by their parents.
    mutable Mat3 localLinear_{1};
    mutable bool localLinearStale_ = true;
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1};
    mutable Mat3 inverseLinear_{1};  // the inverse of the world matrix's 3x3 part
    mutable bool inverseStale_ = true;
    mutable bool dirty_ = true;          // some world value is stale
    mutable bool positionStale_ = true;  // the world position (world_[3]) is
    mutable bool linearStale_ = true;    // the world matrix's 3x3 part, the world rotation and scale are
    unsigned version_ = 0;
};

}  // namespace hf
