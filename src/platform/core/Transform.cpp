#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cstring>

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
Lanes Splat(float f) { return Lanes{f, f, f, f}; }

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

// glm's mat3_cast with its nine products and nine sums side by side: the rotation matrix's columns,
// each with a fourth lane of zero. Every lane does the scalar code's operations in its order.
void RotationColumns(const Quat& q, Lanes columns[3]) {
    Lanes v;
    std::memcpy(&v, &q, sizeof v);
    const float w = v[3];
    v[3] = 0;  // the fourth lanes below come out as +0 from it
    const Lanes squares = v * v;                                                                      // xx yy zz
    const Lanes mixed = __builtin_shufflevector(v, v, 0, 0, 1, 3) * __builtin_shufflevector(v, v, 1, 2, 2, 3);  // xy xz yz
    const Lanes turned = w * __builtin_shufflevector(v, v, 2, 1, 0, 3);                              // wz wy wx
    const Lanes sums = 2 * (mixed + turned), differences = 2 * (mixed - turned);
    const Lanes diagonal =
        1 - 2 * (__builtin_shufflevector(squares, squares, 1, 0, 0, 3) + __builtin_shufflevector(squares, squares, 2, 2, 1, 3));
    // The columns (1 - 2(yy + zz), 2(xy + wz), 2(xz - wy)), (2(xy - wz), 1 - 2(xx + zz), 2(yz + wx)) and
    // (2(xz + wy), 2(yz - wx), 1 - 2(xx + yy)); the zeros are the sums' and differences' fourth lanes.
    columns[0] = __builtin_shufflevector(__builtin_shufflevector(diagonal, sums, 0, 4, 1, 5), differences, 0, 1, 5, 7);
    columns[1] = __builtin_shufflevector(__builtin_shufflevector(differences, diagonal, 0, 4, 1, 5), sums, 0, 3, 6, 7);
    columns[2] = __builtin_shufflevector(__builtin_shufflevector(sums, differences, 1, 1, 6, 6),
                                         __builtin_shufflevector(diagonal, sums, 2, 2, 7, 7), 0, 2, 4, 6);
}

// glm's inverse of a 3x3 matrix (here the upper left of m), its cofactors three at a time: each
// column is a difference of two products, its sign flipped where glm negates it, over the
// determinant that glm sums from the first column's cofactors.
void InverseColumns(const Mat4& m, Vec4 inverse[3]) {
    const Lanes c0 = Load(m[0]), c1 = Load(m[1]), c2 = Load(m[2]);
    const Lanes p = __builtin_shufflevector(c1, c0, 1, 5, 5, 5);  // m11 m01 m01 (m[column][row])
    const Lanes q = __builtin_shufflevector(c1, c0, 0, 4, 4, 4);  // m10 m00 m00
    const Lanes r = __builtin_shufflevector(c2, c1, 2, 2, 6, 6);  // m22 m22 m12
    const Lanes s = __builtin_shufflevector(c2, c1, 1, 1, 5, 5);  // m21 m21 m11
    const Lanes t = __builtin_shufflevector(c2, c1, 0, 0, 4, 4);  // m20 m20 m10
    const Lanes w = __builtin_shufflevector(c1, c0, 2, 6, 6, 6);  // m12 m02 m02
    const Lanes d0 = p * r - s * w, d1 = q * r - t * w, d2 = q * s - t * p;
    const float oneOverDeterminant = 1.0f / (c0[0] * d0[0] - c1[0] * d0[1] + c2[0] * d0[2]);
    const Lanes alternate{1, -1, 1, 1};
    Store(inverse[0], d0 * alternate * oneOverDeterminant);
    Store(inverse[1], d1 * -alternate * oneOverDeterminant);
    Store(inverse[2], d2 * alternate * oneOverDeterminant);
}

}  // namespace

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
        Lanes c[3];
        RotationColumns(localRotation_, c);
        // Scaling by one would give back the same bits: most transforms are not scaled.
        if (localScale_ != Vec3(1)) {
            c[0] *= localScale_.x;
            c[1] *= localScale_.y;
            c[2] *= localScale_.z;
        }
        for (int i = 0; i < 3; ++i) Store(localLinear_[i], c[i]);
        localLinearStale_ = false;
    }
    if (!parent_) {
        if (linearStale_) {
            world_[0] = localLinear_[0];
            world_[1] = localLinear_[1];
            world_[2] = localLinear_[2];
            worldRotation_ = localRotation_;
            worldScale_ = localScale_;
        }
        world_[3] = Vec4(localPosition_, 1);
    } else {
        // Both matrices are affine (last row 0 0 0 1): only the upper three rows are multiplied.
        const Mat4& pm = parent_->world_;
        const Lanes p0 = Load(pm[0]), p1 = Load(pm[1]), p2 = Load(pm[2]), p3 = Load(pm[3]);
        if (linearStale_) {
            auto column = [&](const Vec4& l) {
                Lanes out = p0 * Splat(l.x) + p1 * Splat(l.y) + p2 * Splat(l.z);
                out[3] = l.w;
                return out;
            };
            Store(world_[0], column(localLinear_[0]));
            Store(world_[1], column(localLinear_[1]));
            Store(world_[2], column(localLinear_[2]));
            worldRotation_ = Product(parent_->worldRotation_, localRotation_);
            worldScale_ = parent_->worldScale_ * localScale_;
        }
        Lanes t = p0 * Splat(localPosition_.x) + p1 * Splat(localPosition_.y) + p2 * Splat(localPosition_.z) + p3;
        t[3] = 1;
        Store(world_[3], t);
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
    SetLocalRotation(parent_ ? Product(glm::conjugate(parent_->rotation()), q) : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    // The values SetPosition and SetRotation would store, marked in one walk below: a move and then
    // a turn would walk the children twice (a ball in flight carries a dozen effects).
    const Vec3 position = parent_ ? parent_->InverseTransformPoint(p) : p;
    const Quat rotation = glm::normalize(parent_ ? Product(glm::conjugate(parent_->rotation()), q) : q);
    const bool moved = position != localPosition_, turned = rotation != localRotation_;
    if (moved) localPosition_ = position;
    if (turned) {
        localRotation_ = rotation;
        localLinearStale_ = true;
    }
    if (moved && turned) MarkCarried();
    else if (moved) MarkMoved();
    else if (turned) MarkTurned();
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) { SetRotation(LookRotation(worldPoint - position(), worldUp)); }

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }

// A world matrix is rotation, scale and translation: its inverse needs only the 3x3 part inverted,
// made when first asked for after the 3x3 part changed. Children placed in world space (a camera on
// its rig, a shadow under a ball, effects on a still parent) reuse it. The product is glm's.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Refresh();
    if (inverseStale_) {
        InverseColumns(world_, inverseLinear_);
        inverseStale_ = false;
    }
    const Vec3 d = world - Vec3(world_[3]);
    const Lanes r =
        Load(inverseLinear_[0]) * Splat(d.x) + Load(inverseLinear_[1]) * Splat(d.y) + Load(inverseLinear_[2]) * Splat(d.z);
    return {r[0], r[1], r[2]};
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
