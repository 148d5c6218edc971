#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cstring>

namespace hf {

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty already (a clean one has clean ancestors), and their
    // versions moved when they became dirty: nobody has read them since, or they would be clean.
    positionStale_ = true;
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::MarkTurned() {
    // The world position is the parent's matrix applied to the local position: turning or scaling
    // this transform leaves it as it was, while everything below moves.
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->MarkDirty();
}

// Setting what is already there changes nothing: the subtree stays clean.
void Transform::SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    q = glm::normalize(q);
    if (q == localRotation_) return;
    localRotation_ = q;
    MarkTurned();
}

void Transform::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkTurned();
}

namespace {
// Four floats the compiler keeps in one SIMD register where the target has one. Each lane does
// exactly the scalar operations, in the same order, so the results are the same to the bit.
using Lanes = float __attribute__((vector_size(16)));

Lanes Load(const Vec4& v) {
    Lanes l;
    std::memcpy(&l, &v, sizeof l);
    return l;
}
void Store(Vec4& v, Lanes l) { std::memcpy(&v, &l, sizeof l); }

// glm's quaternion product p * q, its four sums side by side (lanes x, y, z, w as stored). A
// subtraction is the addition of a negated product, which rounds the same.
static_assert(sizeof(Quat) == sizeof(Lanes), "a quaternion is stored as x, y, z, w");
Quat Product(const Quat& p, const Quat& q) {
    Lanes a, b;
    std::memcpy(&a, &p, sizeof a);
    std::memcpy(&b, &q, sizeof b);
    const Lanes lastNegated{1, 1, 1, -1};
    const Lanes t1 = a[3] * b;
    const Lanes t2 = Lanes{a[0], a[1], a[2], a[0]} * Lanes{b[3], b[3], b[3], b[0]} * lastNegated;
    const Lanes t3 = Lanes{a[1], a[2], a[0], a[1]} * Lanes{b[2], b[0], b[1], b[1]} * lastNegated;
    const Lanes t4 = Lanes{a[2], a[0], a[1], a[2]} * Lanes{b[1], b[2], b[0], b[2]};
    const Lanes r = t1 + t2 + t3 - t4;
    Quat out;
    std::memcpy(&out, &r, sizeof out);
    return out;
}

}  // namespace

void Transform::Refresh() const {
    if (!dirty_) return;
    // The local matrix's columns: the rotation's, each scaled by its axis, and the translation.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    const Lanes local[3] = {Lanes{r[0].x, r[0].y, r[0].z, 0} * localScale_.x, Lanes{r[1].x, r[1].y, r[1].z, 0} * localScale_.y,
                            Lanes{r[2].x, r[2].y, r[2].z, 0} * localScale_.z};
    if (parent_) {
        // Both matrices are affine (last row 0 0 0 1): only the upper three rows are multiplied.
        const Mat4& pm = parent_->localToWorld();
        const Lanes p0 = Load(pm[0]), p1 = Load(pm[1]), p2 = Load(pm[2]), p3 = Load(pm[3]);
        auto column = [&](const Lanes& l) {
            Lanes out = p0 * l[0] + p1 * l[1] + p2 * l[2];
            out[3] = l[3];
            return out;
        };
        Store(world_[0], column(local[0]));
        Store(world_[1], column(local[1]));
        Store(world_[2], column(local[2]));
        Lanes t = p0 * localPosition_.x + p1 * localPosition_.y + p2 * localPosition_.z + p3;
        t[3] = 1;
        Store(world_[3], t);
        worldRotation_ = Product(parent_->worldRotation_, localRotation_);
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        Store(world_[0], local[0]);
        Store(world_[1], local[1]);
        Store(world_[2], local[2]);
        world_[3] = Vec4(localPosition_, 1);
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
    positionStale_ = false;
    inverseStale_ = true;
}

// A world matrix is rotation, scale and translation: its inverse needs only the 3x3 part inverted.
const glm::mat3& Transform::InverseLinear() const {
    Refresh();
    if (inverseStale_) {
        inverseLinear_ = glm::inverse(glm::mat3(world_));
        inverseStale_ = false;
    }
    return inverseLinear_;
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

void Transform::SetPosition(Vec3 p) {
    if (!parent_) return SetLocalPosition(p);
    const glm::mat3& inverse = parent_->InverseLinear();
    SetLocalPosition(inverse * (p - Vec3(parent_->world_[3])));
}

void Transform::SetRotation(Quat q) {
    // World rotations are unit quaternions: the conjugate is the inverse.
    SetLocalRotation(parent_ ? Product(glm::conjugate(parent_->rotation()), q) : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) { SetRotation(LookRotation(worldPoint - position(), worldUp)); }

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return InverseLinear() * (world - Vec3(world_[3])); }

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
        MarkDirty();
        SetRotation(worldRot);
        SetPosition(worldPos);
    } else {
        MarkDirty();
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
            if (c->gameObject().Name() == name) { next = c; break; }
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
