#include "platform/core/Engine.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace hf {
namespace {
Engine* current = nullptr;

// The handles of a list walked while callbacks may change it: on the stack when there are few.
class HandleList {
public:
    HandleList(const HandleList&) = delete;
    HandleList& operator=(const HandleList&) = delete;
    explicit HandleList(std::size_t count) {
        if (count > few_.size()) {
            many_.resize(count);
            ids_ = many_.data();
        }
    }
    ObjectId& operator[](std::size_t i) { return ids_[i]; }

private:
    std::array<ObjectId, 16> few_;
    std::vector<ObjectId> many_;
    ObjectId* ids_ = few_.data();
};
}

Engine::Engine(EngineConfig config) : config_(config), scenes_(std::make_unique<SceneManager>(*this)) {
    assert(!current && "one engine at a time");
    current = this;
    Time::gameTime_ = 0;
    Time::realTime_ = 0;
    Time::deltaTime_ = 0;
    Time::unscaledDeltaTime_ = 0;
    Time::fixedDeltaTime_ = config.fixedStep;
    Time::timeScale_ = 1;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
}

Engine::~Engine() {
    // Everything goes, kept objects and templates included; routines first, as they may hold
    // references into behaviours.
    routines_.Clear();
    scheduler_.Clear();
    for (auto& o : objects_)
        if (o && !o->transform().parent()) QueueDestroy(*o, 0);
    FlushDestroyQueue();
    objects_.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

template <class Call> void Engine::ForEachSystem(Call call) {
    for (EngineSystem* s : systems_) call(*s);
}

// ---------------------------------------------------------------------------------------------
// The frame, top to bottom.
void Engine::Frame(double unscaledSeconds) {
    // Held or not for the whole frame, as it was when the frame began: a card opened during the
    // frame holds from the next one, and one closed at its end lets the next one run.
    const bool held = worldHeld();
    AdvanceClocks(unscaledSeconds, held);
    ForEachSystem([](EngineSystem& s) { s.PollInput(); });  // 1. input
    if (!held) {
        if (dormantWoke_ || !pendingStart_.empty()) StartPendingBehaviours();
        RunFixedSteps();                                                    // 2. fixed steps and physics
        ForEachLiveBehaviour(updaters_, [](Behaviour& b) { b.Update(); });  // 3. frame update,
        scheduler_.RunDue(Time::gameTime_);                                 //    delayed calls,
        routines_.Resume(RoutineRunner::Phase::Frame, Time::gameTime_, Time::realTime_, Time::frameCount_);
        ForEachLiveBehaviour(lateUpdaters_, [](Behaviour& b) { b.LateUpdate(); });  //    late update
    }
    if (anyDestroyQueued()) FlushDestroyQueue();         // 4. destruction
    ForEachSystem([](EngineSystem& s) { s.Render(); });  // 5. render, UI, present
    if (!held) routines_.Resume(RoutineRunner::Phase::EndOfFrame, Time::gameTime_, Time::realTime_, Time::frameCount_);
    ForEachSystem([](EngineSystem& s) { s.AfterFrame(); });
    scenes_->ApplyPendingLoad();  // 6. scene load
}

void Engine::AdvanceClocks(double unscaledSeconds, bool held) {
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    Time::realTime_ += unscaledSeconds;
    const double scaled = held ? 0.0 : unscaledSeconds * Time::timeScale_;
    Time::deltaTime_ = static_cast<float>(scaled);
    Time::gameTime_ += scaled;
    fixedAccumulator_ += scaled;
}

void Engine::RunFixedSteps() {
    const double step = config_.fixedStep;
    int steps = 0;
    // A hair of slack so that 0.02 s of accumulated 1/60 s frames is one step, not almost one.
    while (fixedAccumulator_ >= step - 1e-9 && steps < config_.maxFixedStepsPerFrame) {
        Time::inFixedStep_ = true;
        ForEachLiveBehaviour(fixedUpdaters_, [](Behaviour& b) { b.FixedUpdate(); });
        ForEachSystem([step](EngineSystem& s) { s.FixedStep(static_cast<float>(step)); });
        ForEachSystem([](EngineSystem& s) { s.DispatchEvents(); });
        routines_.Resume(RoutineRunner::Phase::Fixed, Time::gameTime_, Time::realTime_, Time::frameCount_);
        Time::inFixedStep_ = false;
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (steps == config_.maxFixedStepsPerFrame && fixedAccumulator_ > step) fixedAccumulator_ = 0;
}

template <class Hook> void Engine::ForEachLiveBehaviour(const std::vector<Behaviour*>& list, Hook hook) {
    // Behaviours added during the loop are appended and have not started: they wait for next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (b && b->live_ && b->started_ && !b->destroyPending_) hook(*b);
    }
}

void Engine::StartPendingBehaviours() {
    // Behaviours waiting to be first enabled are kept apart, and looked at only once one has been:
    // most of them (hidden panels, effects switched off) wait for a long time.
    auto start = [this](ObjectId id) {
        auto* b = static_cast<Behaviour*>(Object::Find(id));
        if (!b || b->started_ || b->destroyPending_) return;
        if (!b->live_) {
            dormant_.push_back(id);
            return;
        }
        b->started_ = true;
        b->Start();
    };
    // Each list is swapped with a scratch one that keeps its capacity: those still waiting, and
    // behaviours added by Start, go to the emptied list without allocating.
    if (dormantWoke_) {
        dormantWoke_ = false;
        startScratch_.swap(dormant_);
        for (ObjectId id : startScratch_) start(id);
        startScratch_.clear();
    }
    if (pendingStart_.empty()) return;
    startScratch_.swap(pendingStart_);
    for (ObjectId id : startScratch_) start(id);
    startScratch_.clear();
}

void Engine::SendApplicationPause(bool paused) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->live_ && !b->destroyPending_) b->OnApplicationPause(paused);
}

// ---------------------------------------------------------------------------------------------
// Objects and components.
GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* o = owned.get();
    o->scene_ = scenes_->activeSceneHandle();
    o->slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        o->transform_.SetParent(&parent->transform_, false);  // also refreshes liveness
    } else if (batchDepth_ > 0) {
        batchObjects_.push_back(o->Id());
    }
    return o;
}

void Engine::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = &object;
    c->transform_ = &object.transform_;
    object.components_.push_back(std::move(component));
    if (auto* b = ComponentCast<Behaviour>(c)) {
        behaviours_.push_back(b);
        const unsigned hooks = b->frameHooks();
        if (hooks & kHookUpdate) updaters_.push_back(b);
        if (hooks & kHookLateUpdate) lateUpdaters_.push_back(b);
        if (hooks & kHookFixedUpdate) fixedUpdaters_.push_back(b);
        pendingStart_.push_back(b->Id());
    }
    if (object.destroyPending_) c->destroyPending_ = true;
    RefreshLiveness(object);
}

void Engine::SetLive(Component& c, bool live) {
    if (live == c.live_) return;
    if (live) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
            if (!c.WantsLive()) return;  // Awake switched it off again
        }
        c.live_ = true;
        if (!dormant_.empty()) dormantWoke_ = true;
        c.OnEnable();
    } else {
        c.live_ = false;
        c.OnDisable();
        // Routines stop with their object's deactivation (not with a behaviour's own disabling).
        if (auto* b = ComponentCast<Behaviour>(&c); b && !(c.owner_ && c.owner_->activeInHierarchy())) routines_.StopAll(*b);
    }
}

void Engine::RefreshLiveness(GameObject& object) {
    ++livenessChanges_;
    Settle(object);
}

void Engine::Settle(GameObject& object) {
    if (batchDepth_ > 0) {
        ++livenessChanges_;  // left unsettled for now
        batchObjects_.push_back(object.Id());
        return;
    }
    const std::uint64_t changesBefore = livenessChanges_;
    // Wake-ups can change the hierarchy, so the lists are walked by handle. Most calls change
    // nothing: those are answered without copying a list.
    const bool settled = std::all_of(object.components_.begin(), object.components_.end(),
                                     [](const auto& c) { return c->live_ == c->WantsLive(); });
    if (!settled) {
        const std::size_t count = object.components_.size();
        HandleList ids(count);
        for (std::size_t i = 0; i < count; ++i) ids[i] = object.components_[i]->Id();
        for (std::size_t i = 0; i < count; ++i)
            if (auto* c = static_cast<Component*>(Object::Find(ids[i])); c && c->owner_ == &object) SetLive(*c, c->WantsLive());
    }
    if (const std::size_t count = object.transform_.children().size(); count > 0) {
        const auto& kids = object.transform_.children();
        HandleList ids(count);
        for (std::size_t i = 0; i < count; ++i) ids[i] = kids[i]->gameObject().Id();
        for (std::size_t i = 0; i < count; ++i)
            if (auto* child = static_cast<GameObject*>(Object::Find(ids[i]))) Settle(*child);
    }
    if (livenessChanges_ == changesBefore) object.settledAt_ = changesBefore;
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<ObjectId> batch;
    batch.swap(batchObjects_);
    for (ObjectId id : batch)
        if (auto* o = static_cast<GameObject*>(Object::Find(id)); o && o->settledAt_ != livenessChanges_) Settle(*o);
}

void Engine::QueueDestroy(GameObject& object, double delaySeconds) {
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({object.Id(), Time::gameTime_ + delaySeconds});
        return;
    }
    if (object.destroyPending_) return;
    // Marked at once, so that no hook or event reaches it for the rest of the frame.
    struct Mark {
        static void Tree(GameObject& o) {
            o.destroyPending_ = true;
            for (auto& c : o.components_) c->destroyPending_ = true;
            for (Transform* t : o.transform_.children()) Tree(t->gameObject());
        }
    };
    Mark::Tree(object);
    ++livenessChanges_;
    destroyQueue_.push_back(object.Id());
}

void Engine::QueueDestroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    ++livenessChanges_;
    componentDestroyQueue_.push_back(component.Id());
}

void Engine::DestroyImmediate(GameObject& object) {
    QueueDestroy(object, 0);
    FlushDestroyQueue();
}

void Engine::FlushDestroyQueue() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->due <= Time::gameTime_) {
            if (auto* o = static_cast<GameObject*>(Object::Find(it->id))) QueueDestroy(*o, 0);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // OnDestroy may destroy more: loop until the queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<ObjectId> comps;
        comps.swap(componentDestroyQueue_);
        for (ObjectId id : comps) {
            auto* c = static_cast<Component*>(Object::Find(id));
            if (!c) continue;
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            if (auto* b = ComponentCast<Behaviour>(c)) Forget(*b);
            auto& list = c->owner_->components_;
            list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
        }
        std::vector<ObjectId> objs;
        objs.swap(destroyQueue_);
        for (ObjectId id : objs)
            if (auto* o = static_cast<GameObject*>(Object::Find(id))) DeleteObject(*o);
    }
    std::erase(behaviours_, nullptr);
    std::erase(updaters_, nullptr);
    std::erase(lateUpdaters_, nullptr);
    std::erase(fixedUpdaters_, nullptr);
    if (firstEmptiedSlot_ < objects_.size()) {
        const auto from = objects_.begin() + static_cast<std::ptrdiff_t>(firstEmptiedSlot_);
        objects_.erase(std::remove_if(from, objects_.end(), [](const std::unique_ptr<GameObject>& o) { return !o; }), objects_.end());
        for (std::size_t i = firstEmptiedSlot_; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    }
    firstEmptiedSlot_ = SIZE_MAX;
}

void Engine::DeleteObject(GameObject& object) {
    // Children first, so that each sees its parent still there in OnDestroy.
    while (!object.transform_.children().empty()) DeleteObject(object.transform_.children().back()->gameObject());
    for (auto& c : object.components_)
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    for (auto& c : object.components_)
        if (c->awoken_) c->OnDestroy();
    for (EngineSystem* s : systems_) s->OnObjectDestroyed(object);
    for (auto& c : object.components_)
        if (auto* b = ComponentCast<Behaviour>(c.get())) Forget(*b);
    if (Transform* parent = object.transform_.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform_));
        object.transform_.parent_ = nullptr;
        GameObject::HierarchyChanged();
    }
    firstEmptiedSlot_ = std::min(firstEmptiedSlot_, object.slot_);
    objects_[object.slot_].reset();  // deletes it; its slot is compacted at the end of the flush
}

void Engine::Forget(Behaviour& b) {
    // Emptied, not erased: a hook loop may be running over these lists.
    auto clear = [&b](std::vector<Behaviour*>& list) { std::replace(list.begin(), list.end(), &b, static_cast<Behaviour*>(nullptr)); };
    clear(behaviours_);
    const unsigned hooks = b.frameHooks();
    if (hooks & kHookUpdate) clear(updaters_);
    if (hooks & kHookLateUpdate) clear(lateUpdaters_);
    if (hooks & kHookFixedUpdate) clear(fixedUpdaters_);
}

void Engine::UnloadSceneObjects() {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->transform_.parent() && !o->persistent_ && !o->template_) roots.push_back(o.get());
    for (GameObject* r : roots) QueueDestroy(*r, 0);
    FlushDestroyQueue();
}

}  // namespace hf
