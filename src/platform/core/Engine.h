#pragma once
// The engine: the objects of the loaded scenes, the behaviours and their hooks, the scheduler, the
// timed routines, scene loading and the subsystems, driven one frame at a time by Frame(). There is
// one engine at a time; the game reaches it through the static helpers (GameObject::Find, Time, ...).
#include "platform/core/EngineSystem.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scheduler.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace hf {

class Behaviour;
class Component;
class GameObject;
class SceneManager;

struct EngineConfig {
    float fixedStep = 0.02f;
    int maxFixedStepsPerFrame = 8;  // catch-up cap: a long frame drops time rather than spiralling
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // One whole frame that lasted `unscaledSeconds` of real time.
    void Frame(double unscaledSeconds);

    void AddSystem(EngineSystem* system);  // not owned; must outlive the engine's frames
    void RemoveSystem(EngineSystem* system);

    // A full-screen card (an advert) holds the world under it: while held, no game time passes and
    // no behaviour hook, delayed call, routine or fixed step runs, and behaviours made meanwhile
    // start only once it is let go. Input, the systems, the destroy queue, rendering and scene loads
    // go on, so the card itself runs. It is not a pause: the time scale and the game's own pause
    // are left as they are. Holds nest: the world runs again when every hold is let go.
    void HoldWorld() { ++holds_; }
    void ReleaseWorld() {
        if (holds_ > 0) --holds_;
    }
    bool worldHeld() const { return holds_ > 0; }

    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    SceneManager& scenes() { return *scenes_; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    void QueueDestroy(GameObject& object, double delaySeconds);
    void QueueDestroy(Component& component);
    void DestroyImmediate(GameObject& object);
    // While building a scene or a copy, components wake only once the whole of it exists.
    void BeginBatch();
    void EndBatch();
    // Brings the components of an object (and its children) in line with whether they should take part.
    void RefreshLiveness(GameObject& object);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);

    void SendApplicationPause(bool paused);
    // Destroys every object that is not kept across loads (and runs the destroy queue at once).
    void UnloadSceneObjects();

    std::size_t behaviourCount() const { return behaviours_.size(); }

private:
    void AdvanceClocks(double unscaledSeconds, bool held);
    void StartPendingBehaviours();
    void RunFixedSteps();
    template <class Hook> static void ForEachLiveBehaviour(const std::vector<Behaviour*>& list, Hook hook);
    template <class Call> void ForEachSystem(Call call);  // in the order they were added
    void Forget(Behaviour& b);
    // Most frames destroy nothing: asked inline before the flush is called.
    bool anyDestroyQueued() const { return !destroyQueue_.empty() || !componentDestroyQueue_.empty() || !delayedDestroys_.empty(); }
    void FlushDestroyQueue();
    void DeleteObject(GameObject& object);
    void SetLive(Component& c, bool live);
    // RefreshLiveness without noting a change: the walk itself, and the batch's own calls.
    void Settle(GameObject& object);

    EngineConfig config_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The lowest slot emptied since the last compaction: the objects before it keep their places.
    // Most destroyed objects (balls, effects) are recent, near the end.
    std::size_t firstEmptiedSlot_ = SIZE_MAX;
    std::vector<Behaviour*> behaviours_;  // creation order; emptied slots compacted on flush
    // The behaviours that override each frame hook, in the same order.
    std::vector<Behaviour*> updaters_, lateUpdaters_, fixedUpdaters_;
    std::vector<ObjectId> pendingStart_;
    std::vector<ObjectId> dormant_;  // not started, waiting to be first enabled
    bool dormantWoke_ = false;       // something was enabled since the dormant ones were last looked at
    std::vector<ObjectId> startScratch_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> componentDestroyQueue_;
    struct DelayedDestroy {
        ObjectId id;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<ObjectId> batchObjects_;
    int batchDepth_ = 0;
    // Counts what can leave a component's live flag behind what it should be: a change of an active
    // or enabled flag, of a parent, a new component, a destroy mark. An object settled with none of
    // these since needs no second walk, and a batch names most objects several times (once per
    // component added, once for its parent), each of those covering the object's whole subtree.
    std::uint64_t livenessChanges_ = 1;
    double fixedAccumulator_ = 0;
    int holds_ = 0;
    Scheduler scheduler_;
    RoutineRunner routines_;
    std::unique_ptr<SceneManager> scenes_;
};

}  // namespace hf
