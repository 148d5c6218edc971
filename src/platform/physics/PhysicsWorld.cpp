#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace hf {
namespace {
PhysicsWorld* current = nullptr;

const PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const PhysicsBody*>(object->getUserPointer()) : nullptr;
}

// Who can touch whom, on top of the layer matrix: something must move under physics, or a trigger
// must meet a kinematic body (a ball carried through a volume). Static and kinematic objects never
// collide with each other, and two triggers never meet.
bool KindsCanTouch(BodyKind a, BodyKind b) {
    if (a == BodyKind::Trigger && b == BodyKind::Trigger) return false;
    if (a == BodyKind::Dynamic || b == BodyKind::Dynamic) return true;
    if (a == BodyKind::Trigger) return b == BodyKind::Kinematic;
    if (b == BodyKind::Trigger) return a == BodyKind::Kinematic;
    return false;
}

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const PhysicsBody* a = BodyOf(p0);
        const PhysicsBody* b = BodyOf(p1);
        return !a || !b || KindsCanTouch(a->kind(), b->kind());
    }
};

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return CombineMaterialValue(a->getFriction(), PhysicMaterialCombine(a->getUserIndex() & 15), b->getFriction(),
                                PhysicMaterialCombine(b->getUserIndex() & 15));
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return CombineMaterialValue(a->getRestitution(), PhysicMaterialCombine((a->getUserIndex() >> 4) & 15), b->getRestitution(),
                                PhysicMaterialCombine((b->getUserIndex() >> 4) & 15));
}

// Bullet's world without predictive contacts. A swept body is still stopped where its sweep meets a
// collider, and the contact is solved at the next step like any other. Solved predictively, the
// contact would lose the gap still to close from the bounce (a 10 m/s ball off the board came back
// at about half its restitution) and would report the meeting a step early.
class SweptDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// The ray's nearest solid hit, and which compound child it was.
struct ClosestSolidRay final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int childIndex = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return ClosestRayResultCallback::needsCollision(proxy) && object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Bullet's pools are made (and cleared) up front and grow on the heap when full: a few hundred
// contact manifolds and algorithms are plenty for a game scene, and cost nothing at start-up.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    SweptDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    bool anyDirty = false;  // some body has its dirty flag up; outlives the bodies that raise it
    // Declared after the Bullet world: bodies leave it before it goes.
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // creation order
    std::vector<PhysicsBody*> withRigidbody;           // the bodies that can move, in the same order
    std::vector<Collider*> unbound;                    // awake, waiting for a body
    std::vector<Rigidbody*> newRigidbodies;
    std::uint64_t nextSequence = 1;
    ContactTracker contacts;
    std::vector<PhysicsEvent> events;
    std::vector<PhysicsEvent> dispatching;
    std::vector<Ref<Behaviour>> receivers;
    PhysicsStats stats;
    Vec3 gravity{0};
    unsigned matrixVersion = 0;

    PhysicsBody* CreateBody(GameObject& owner, Rigidbody* rb, bool trigger) {
        bodies.push_back(std::make_unique<PhysicsBody>(world, owner, rb, trigger, nextSequence++, anyDirty));
        if (rb) withRigidbody.push_back(bodies.back().get());
        return bodies.back().get();
    }

    void DeleteBody(PhysicsBody* body) {
        contacts.Forget(body);
        for (Collider* c : body->colliders()) c->body_ = nullptr;
        if (Rigidbody* rb = body->rigidbody(); rb && rb->body_ == body) {
            // Keep the motion, so that a body switched off and on again carries on.
            rb->velocity_ = rb->velocity();
            rb->angularVelocity_ = rb->angularVelocity();
            rb->body_ = nullptr;
        }
        if (body->rigidbody()) std::erase(withRigidbody, body);
        std::erase_if(bodies, [body](const auto& p) { return p.get() == body; });
    }

    static Rigidbody* LiveRigidbody(GameObject& o) {
        Rigidbody* rb = o.GetComponent<Rigidbody>();
        return rb && rb->isLive() ? rb : nullptr;
    }

    // The non-trigger colliders a new rigidbody takes over: its object's and its children's, down to
    // the next rigidbody.
    void ClaimColliders(GameObject& o, PhysicsBody& body, bool top) {
        if (!top && LiveRigidbody(o)) return;
        for (Collider* c : o.GetComponents<Collider>()) {
            if (!c->isLive() || c->isTrigger() || c->body_ == &body) continue;
            if (PhysicsBody* old = c->body_) {
                old->RemoveCollider(*c);
                if (old->colliders().empty() && !old->rigidbody()) DeleteBody(old);
            }
            if (std::find(unbound.begin(), unbound.end(), c) == unbound.end()) unbound.push_back(c);
        }
        for (Transform* child : o.transform().children()) ClaimColliders(child->gameObject(), body, false);
    }

    void Bind(Collider& c) {
        GameObject& o = *c.gameObject();
        if (c.isTrigger()) {
            CreateBody(o, nullptr, true)->AddCollider(c);
            return;
        }
        for (Transform* t = &o.transform(); t; t = t->parent())
            if (Rigidbody* rb = LiveRigidbody(t->gameObject()); rb && rb->body_) {
                rb->body_->AddCollider(c);
                return;
            }
        for (auto& b : bodies)
            if (!b->rigidbody() && !b->isTrigger() && &b->owner() == &o) {
                b->AddCollider(c);
                return;
            }
        CreateBody(o, nullptr, false)->AddCollider(c);
    }

    // Everything that changed since the last step, in the order it happened. Settings and members
    // change a few times a match; transforms every step.
    void Sync() {
        if (Physics::gravity() != gravity || Physics::matrixVersion() != matrixVersion || !newRigidbodies.empty() || !unbound.empty() ||
            anyDirty)
            ApplyChanges();
        FollowTransforms();
    }

    void ApplyChanges() {
        if (Physics::gravity() != gravity) {
            gravity = Physics::gravity();
            world.setGravity(ToBt(gravity));
            for (auto& b : bodies)
                if (b->rigidbody()) b->ApplyRigidbodySettings();
        }
        if (Physics::matrixVersion() != matrixVersion) {
            matrixVersion = Physics::matrixVersion();
            for (auto& b : bodies) b->ReAdd();
        }
        if (!newRigidbodies.empty()) {
            std::vector<Rigidbody*> added;
            added.swap(newRigidbodies);
            for (Rigidbody* rb : added) {
                if (!rb->isLive() || rb->body_) continue;
                rb->body_ = CreateBody(*rb->gameObject(), rb, false);
                ClaimColliders(*rb->gameObject(), *rb->body_, true);
            }
        }
        if (!unbound.empty()) {
            std::vector<Collider*> waiting;
            waiting.swap(unbound);
            for (Collider* c : waiting)
                if (c->isLive() && !c->body_) Bind(*c);
        }
        if (anyDirty) {
            anyDirty = false;
            for (std::size_t i = 0; i < bodies.size();) {
                PhysicsBody* b = bodies[i].get();
                if (b->dirty() && !b->Rebuild() && !b->rigidbody()) {
                    DeleteBody(b);
                    continue;
                }
                ++i;
            }
        }
    }

    void FollowTransforms() {
        for (auto& b : bodies) {
            if (!b->inWorld()) continue;
            if (b->owner().isDestroyed()) {
                // Going at the end of the frame: out of the world now, so that the steps left in
                // this frame neither collide with it nor report it.
                contacts.Forget(b.get());
                b->RemoveFromWorld();
                continue;
            }
            if (!b->SyncFromTransform()) b->Rebuild();
        }
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>()), engine_(engine) {
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
    // Static bodies are refreshed by hand when they move; the rest sleep or move under Bullet.
    impl_->world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = impl_->world.getSolverInfo();
    // Penetration is always corrected apart from the velocities (by default only beyond 4 cm), so
    // that pushing a ball out of the floor never adds to its bounce: small bounces die out.
    solver.m_splitImpulse = true;
    solver.m_splitImpulsePenetrationThreshold = 0;
    // Below this closing speed a contact does not bounce: a ball settles instead of trembling.
    solver.m_restitutionVelocityThreshold = 0.5f;
    impl_->gravity = Physics::gravity();
    impl_->world.setGravity(ToBt(impl_->gravity));
    impl_->matrixVersion = Physics::matrixVersion();
    current = this;
    engine.AddSystem(this);
    for (const auto& o : engine.objects()) {
        if (!o) continue;
        for (const auto& c : o->components()) {
            if (!c->isLive()) continue;
            if (auto* collider = dynamic_cast<Collider*>(c.get()))
                Register(*collider);
            else if (auto* rb = dynamic_cast<Rigidbody*>(c.get()))
                Register(*rb);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveSystem(this);
    while (!impl_->bodies.empty()) impl_->DeleteBody(impl_->bodies.back().get());
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

const PhysicsStats& PhysicsWorld::stats() const { return impl_->stats; }

void PhysicsWorld::Register(Collider& c) {
    if (!c.sequence_) c.sequence_ = impl_->nextSequence++;
    if (!c.body_ && std::find(impl_->unbound.begin(), impl_->unbound.end(), &c) == impl_->unbound.end()) impl_->unbound.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
    std::erase(impl_->unbound, &c);
    PhysicsBody* body = c.body_;
    if (!body) return;
    body->RemoveCollider(c);
    if (body->colliders().empty() && !body->rigidbody()) impl_->DeleteBody(body);
}

void PhysicsWorld::Register(Rigidbody& rb) {
    if (!rb.sequence_) rb.sequence_ = impl_->nextSequence++;
    if (!rb.body_ && std::find(impl_->newRigidbodies.begin(), impl_->newRigidbodies.end(), &rb) == impl_->newRigidbodies.end())
        impl_->newRigidbodies.push_back(&rb);
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    std::erase(impl_->newRigidbodies, &rb);
    PhysicsBody* body = rb.body_;
    if (!body) return;
    // Its colliders stay awake and become static (or join a rigidbody further up).
    std::vector<Collider*> orphans = body->colliders();
    impl_->DeleteBody(body);
    for (Collider* c : orphans) Register(*c);
}

void PhysicsWorld::MarkDirty(Collider& c) {
    if (c.body_) c.body_->MarkDirty();
}

void PhysicsWorld::Rebind(Collider& c) {
    Unregister(c);
    Register(c);
}

void PhysicsWorld::Sync() { impl_->Sync(); }

void PhysicsWorld::FixedStep(float dt) {
    Impl& m = *impl_;
    m.Sync();
    // Static bodies and triggers have no motion to hold or to write back.
    for (PhysicsBody* b : m.withRigidbody)
        if (b->inWorld()) {
            b->HoldFrozenAxes();
            b->preStepVelocity = FromBt(b->bullet()->getLinearVelocity());
        }
    // One step of exactly dt: no substeps, no interpolation, nothing from a clock.
    m.world.stepSimulation(dt, 0, dt);
    for (PhysicsBody* b : m.withRigidbody) b->WritePoseToTransform();
    // Most steps nothing is near anything: no pair can begin touching, and none was touching to end.
    if (m.dispatcher.getNumManifolds() > 0 || m.contacts.touchingCount() > 0) m.contacts.Update(m.dispatcher, m.events);
    ++m.stats.steps;
    m.stats.bodies = m.world.getNumCollisionObjects();
    m.stats.contacts = m.contacts.touchingCount();
}

namespace {
template <class Call> void DeliverTo(GameObject* receiver, std::vector<Ref<Behaviour>>& scratch, Call call) {
    if (!receiver || receiver->isDestroyed()) return;
    // Handlers may add, remove or destroy behaviours: work on handles taken before the first call.
    scratch.clear();
    for (const auto& c : receiver->components())
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && !c->isDestroyed()) scratch.emplace_back(b);
    for (const Ref<Behaviour>& ref : scratch) {
        Behaviour* b = ref.Get();
        if (!b || b->isDestroyed() || !b->isLive() || !b->started() || receiver->isDestroyed()) continue;
        call(*b);
    }
}

Collision MakeCollision(Collider& other, const PhysicsEvent& e, bool sideA) {
    Collision c;
    c.gameObject = other.gameObject();
    c.collider = &other;
    // The other body's velocity relative to this one, as it was just before they met.
    c.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    c.point = e.point;
    c.normal = sideA ? e.normalTowardA : -e.normalTowardA;
    return c;
}
}  // namespace

void PhysicsWorld::DispatchEvents() {
    Impl& m = *impl_;
    if (m.events.empty()) return;
    m.dispatching.clear();
    m.dispatching.swap(m.events);
    for (const PhysicsEvent& e : m.dispatching) {
        for (const bool sideA : {true, false}) {
            GameObject* receiver = (sideA ? e.receiverA : e.receiverB).Get();
            const Ref<Collider>& otherRef = sideA ? e.colliderB : e.colliderA;
            DeliverTo(receiver, m.receivers, [&](Behaviour& b) {
                Collider* other = otherRef.Get();
                if (!other) return;
                switch (e.type) {
                    case PhysicsEvent::Type::CollisionEnter: b.OnCollisionEnter(MakeCollision(*other, e, sideA)); break;
                    case PhysicsEvent::Type::CollisionExit: b.OnCollisionExit(MakeCollision(*other, e, sideA)); break;
                    case PhysicsEvent::Type::TriggerEnter: b.OnTriggerEnter(*other); break;
                    case PhysicsEvent::Type::TriggerExit: b.OnTriggerExit(*other); break;
                }
                ++m.stats.events;
            });
        }
    }
    m.dispatching.clear();
}

bool PhysicsWorld::RaycastClosest(Vec3 from, Vec3 to, std::uint32_t layerMask, RaycastHit& hit) {
    impl_->Sync();
    ClosestSolidRay ray(ToBt(from), ToBt(to));
    ray.m_collisionFilterGroup = -1;
    ray.m_collisionFilterMask = static_cast<int>(layerMask);
    impl_->world.rayTest(ToBt(from), ToBt(to), ray);
    if (!ray.hasHit()) return false;
    const auto* body = static_cast<const PhysicsBody*>(ray.m_collisionObject->getUserPointer());
    Collider* c = body ? body->ColliderAt(ray.childIndex) : nullptr;
    hit.point = FromBt(ray.m_hitPointWorld);
    hit.normal = FromBt(ray.m_hitNormalWorld);
    hit.collider = c;
    hit.gameObject = c ? c->gameObject() : nullptr;
    return true;
}

}  // namespace hf
