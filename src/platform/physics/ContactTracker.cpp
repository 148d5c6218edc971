#include "platform/physics/ContactTracker.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

namespace hf {
namespace {
// Points within a millimetre count as touching. Predictive contacts of a swept body are farther
// apart but, once the solver has pushed on them, the bodies met within the step: they count too,
// or a fast bounce off the board would go unreported.
constexpr float kTouchDistance = 0.001f;
}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher, std::vector<PhysicsEvent>& out) {
    current_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* touching = nullptr;
        for (int k = 0; k < m->getNumContacts() && !touching; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() <= kTouchDistance || p.getAppliedImpulse() > 0) touching = &p;
        }
        if (!touching) continue;
        auto* a = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
        if (!a || !b || a == b) continue;
        int indexA = touching->m_index0, indexB = touching->m_index1;
        Vec3 normalTowardA = FromBt(touching->m_normalWorldOnB);
        if (b->sequence() < a->sequence()) {
            std::swap(a, b);
            std::swap(indexA, indexB);
            normalTowardA = -normalTowardA;
        }
        Pair pair{a->sequence(),
                  b->sequence(),
                  a,
                  b,
                  a->ColliderAt(indexA),
                  b->ColliderAt(indexB),
                  FromBt(touching->getPositionWorldOnB()),
                  normalTowardA,
                  i};
        current_.push_back(pair);
    }
    // A compound touching at several children has a manifold per child: one pair, the first found.
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.FoundBefore(y); });
    current_.erase(std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.SameKey(y); }),
                   current_.end());

    merged_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < touching_.size()) {
        if (j == touching_.size() || (i < current_.size() && current_[i] < touching_[j])) {
            out.push_back(MakeEvent(current_[i], true));
            merged_.push_back(current_[i++]);
        } else if (i == current_.size() || touching_[j] < current_[i]) {
            out.push_back(MakeEvent(touching_[j++], false));
        } else {
            // Still touching: keep the colliders of the first contact, take the latest point.
            Pair kept = touching_[j++];
            kept.point = current_[i].point;
            kept.normalTowardLo = current_[i++].normalTowardLo;
            merged_.push_back(kept);
        }
    }
    touching_.swap(merged_);
}

PhysicsEvent ContactTracker::MakeEvent(const Pair& p, bool enter) {
    const bool trigger = p.lo->isTrigger() || p.hi->isTrigger();
    PhysicsEvent e;
    e.type = trigger ? (enter ? PhysicsEvent::Type::TriggerEnter : PhysicsEvent::Type::TriggerExit)
                     : (enter ? PhysicsEvent::Type::CollisionEnter : PhysicsEvent::Type::CollisionExit);
    e.receiverA = &p.lo->owner();
    e.receiverB = &p.hi->owner();
    e.colliderA = p.colliderLo;
    e.colliderB = p.colliderHi;
    e.velocityA = p.lo->preStepVelocity;
    e.velocityB = p.hi->preStepVelocity;
    e.point = p.point;
    e.normalTowardA = p.normalTowardLo;
    return e;
}

void ContactTracker::Forget(const PhysicsBody* body) {
    std::erase_if(touching_, [body](const Pair& p) { return p.lo == body || p.hi == body; });
}

}  // namespace hf
