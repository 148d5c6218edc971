#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace hf {

// What a change makes stale: the world position, or also the world matrix's 3x3 part with the world
// rotation and scale. Each kind of staleness, once set, is set on every descendant as well (a fresh
// transform has fresh ancestors), so marking stops where it finds the kind it brings. A transform
// becomes dirty, and its version moves, only from clean: nobody has read it since, or it would be.

void Transform::MarkMoved() {
    // Moving carries everything below along without turning it: below, too, only positions change.
    if (positionStale_) return;
    positionStale_ = true;
    BecomeDirty();
    for (Transform* c : children_) c->MarkMoved();
}

void Transform::MarkTurned() {
    // The world position is the parent's matrix applied to the local position: turning or scaling
    // this transform leaves it as it was, while everything below moves and turns.
    if (linearStale_) return;
    linearStale_ = true;
    BecomeDirty();
    for (Transform* c : children_) c->MarkCarried();
}

void Transform::MarkCarried() {
    positionStale_ = true;
    if (linearStale_) return;
    linearStale_ = true;
    BecomeDirty();
    for (Transform* c : children_) c->MarkCarried();
}

// Setting what is already there changes nothing: the subtree stays clean.
void Transform::SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat q) {
    q = glm::normalize(q);
    if (q == localRotation_) return;
    localRotation_ = q;
    localLinearStale_ = true;
    MarkTurned();
}

void Transform::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    localLinearStale_ = true;
    MarkTurned();
}

void Transform::Refresh() const {
    if (!dirty_) return;
    if (!parent_ || !parent_->dirty_) return RefreshFromParent();  // the usual case: one level
    // A clean transform has clean ancestors, so the dirty ones from here up are one unbroken line:
    // each is made from its parent's fresh values, from the top down.
    constexpr int kLongestLine = 32;
    const Transform* line[kLongestLine];
    int count = 0;
    for (const Transform* t = this; t && t->dirty_; t = t->parent_) {
        if (count == kLongestLine) {  // deeper than any rig: the part above first
            t->Refresh();
            break;
        }
        line[count++] = t;
    }
    while (count > 0) line[--count]->RefreshFromParent();
}

void Transform::RefreshFromParent() const {
    if (localLinearStale_) {
        localLinear_ = glm::mat3_cast(localRotation_);
        localLinear_[0] *= localScale_.x;
        localLinear_[1] *= localScale_.y;
        localLinear_[2] *= localScale_.z;
        localLinearStale_ = false;
    }
    if (!parent_) {
        if (linearStale_) {
            world_ = Mat4(localLinear_);
            worldRotation_ = localRotation_;
            worldScale_ = localScale_;
        }
        world_[3] = Vec4(localPosition_, 1);
    } else {
        // Both matrices are affine (last row 0 0 0 1): only their 3x3 parts and the translation
        // are multiplied.
        const Mat4& pm = parent_->world_;
        const Mat3 parentLinear(pm);
        if (linearStale_) {
            const Mat3 linear = parentLinear * localLinear_;
            for (int c = 0; c < 3; ++c) world_[c] = Vec4(linear[c], 0);
            worldRotation_ = parent_->worldRotation_ * localRotation_;
            worldScale_ = parent_->worldScale_ * localScale_;
        }
        world_[3] = Vec4(parentLinear * localPosition_ + Vec3(pm[3]), 1);
    }
    if (linearStale_) inverseStale_ = true;
    dirty_ = false;
    positionStale_ = false;
    linearStale_ = false;
}

const Mat4& Transform::localToWorld() const {
    Refresh();
    return world_;
}

// A root's world values are its local ones: reading them needs no refresh.
Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    Refresh();
    return worldRotation_;
}
Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Refresh();
    return worldScale_;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quat q) {
    // World rotations are unit quaternions: the conjugate is the inverse.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    // The values SetPosition and SetRotation would store, marked in one walk below: a move and then
    // a turn would walk the children twice (a ball in flight carries a dozen effects).
    const Vec3 position = parent_ ? parent_->InverseTransformPoint(p) : p;
    const Quat rotation = glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * q : q);
    const bool moved = position != localPosition_, turned = rotation != localRotation_;
    if (moved) localPosition_ = position;
    if (turned) {
        localRotation_ = rotation;
        localLinearStale_ = true;
    }
    if (moved && turned)
        MarkCarried();
    else if (moved)
        MarkMoved();
    else if (turned)
        MarkTurned();
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) { SetRotation(LookRotation(worldPoint - position(), worldUp)); }

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }

// A world matrix is rotation, scale and translation: its inverse needs only the 3x3 part inverted,
// made when first asked for after the 3x3 part changed. Children placed in world space (a camera on
// its rig, a shadow under a ball, effects on a still parent) reuse it.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Refresh();
    if (inverseStale_) {
        inverseLinear_ = glm::inverse(Mat3(world_));
        inverseStale_ = false;
    }
    return inverseLinear_ * (world - Vec3(world_[3]));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            const Vec3 ps = parent_->lossyScale();
            localScale_ = Vec3(ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0, ps.z ? worldScale.z / ps.z : 0);
        } else {
            localScale_ = worldScale;
        }
        localLinearStale_ = true;
        MarkCarried();
        SetRotation(worldRot);
        SetPosition(worldPos);
    } else {
        MarkCarried();
    }
    owner_->OnParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace hf
