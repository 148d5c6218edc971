// Hook order and frame order of behaviours, destruction, handles, and activation.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hf {
namespace {

std::vector<std::string> journal;

class Recorder : public BehaviourOf<Recorder> {
public:
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

class Spawner : public BehaviourOf<Spawner> {
public:
    int spawnAtFrame = 1;
    void Update() override {
        if (Time::frameCount() == spawnAtFrame) {
            GameObject::Create("spawned")->AddComponent<Recorder>("s");
        }
    }
};

class HooksTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    test::EngineFixture fx;
};

TEST_F(HooksTest, LifecycleRunsInOrderAndUpdatesWaitForStart) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    fx.Frames(1);  // 1/60 s: no fixed step yet
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    journal.clear();
    fx.Frames(1);  // 2/60 s: the first 0.02 s step comes before Update
    EXPECT_EQ(journal, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    journal.clear();
    Destroy(r->gameObject());
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    fx.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(HooksTest, BehaviourCreatedInUpdateStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    fx.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    journal.clear();
    fx.Frames(1);
    EXPECT_EQ(journal.front(), "s.Start");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "s.Update"), journal.end());
}

TEST_F(HooksTest, HandleToDestroyedObjectReadsAbsent) {
    GameObject* o = GameObject::Create("gone");
    auto* r = o->AddComponent<Recorder>();
    Ref<GameObject> ref = o;
    Ref<Recorder> cref = r;
    Destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    fx.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    // A new object reusing the slot is not mistaken for the old one.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_FALSE(ref);
    EXPECT_NE(ref.Get(), fresh);
}

TEST_F(HooksTest, InactiveObjectsGetNoHooksAndWakeWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>();
    fx.Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("child"), child);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(GameObject::Find("parent/child"), child);
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "r.OnDisable");
}

// In its Update, switches others off, on and away: the rest of the same loop sees it at once.
class Switcher : public BehaviourOf<Switcher> {
public:
    Ref<Recorder> disable, destroy, enable;
    void Update() override {
        if (Time::frameCount() != 3) return;
        disable->SetEnabled(false);
        Destroy(destroy->gameObject());
        enable->SetEnabled(true);
    }
};

TEST_F(HooksTest, ChangesMadeDuringAHookLoopReachTheRestOfThatLoop) {
    auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    auto* off = GameObject::Create("off")->AddComponent<Recorder>("off");
    auto* gone = GameObject::Create("gone")->AddComponent<Recorder>("gone");
    auto* on = GameObject::Create("on")->AddComponent<Recorder>("on");
    switcher->disable = off;
    switcher->destroy = gone;
    switcher->enable = on;
    fx.Frames(1);  // all start
    on->SetEnabled(false);
    fx.Frames(1);
    journal.clear();
    fx.Frames(1);  // the third frame: the switch happens in the switcher's Update
    auto called = [](const std::string& e) { return std::find(journal.begin(), journal.end(), e) != journal.end(); };
    EXPECT_FALSE(called("off.Update"));
    EXPECT_FALSE(called("gone.Update"));
    EXPECT_FALSE(called("gone.LateUpdate"));
    EXPECT_TRUE(called("on.Update")) << "enabled ahead of its turn, it takes part in the same loop";
    EXPECT_TRUE(called("on.LateUpdate"));
    EXPECT_TRUE(called("gone.OnDestroy"));
    journal.clear();
    fx.Frames(1);
    EXPECT_FALSE(called("off.Update"));
    EXPECT_TRUE(called("on.Update"));
}

// Once armed, destroys its target as it comes alive.
class DestroyOnEnable : public BehaviourOf<DestroyOnEnable> {
public:
    Ref<GameObject> target;
    bool armed = false;
    void OnEnable() override {
        if (armed) Destroy(target.Get());
    }
    void VisitRefs(RefVisitor& v) override { v(target); }
};

TEST_F(HooksTest, ACopyWakesOnceParentsFirstAndItsOwnWakeUpReachesTheRest) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Recorder>("p");
    GameObject* a = GameObject::Create("a", root);
    a->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("b", root);
    b->AddComponent<Recorder>("b");
    auto* destroyer = b->AddComponent<DestroyOnEnable>();
    destroyer->target = a;
    destroyer->armed = true;
    journal.clear();
    // The copy names its objects many times while it is built (each parent, each component); each
    // component still wakes once. The copy of b destroys the copy of a as it wakes: a is switched
    // off within the same wake-up, not left taking part until the end of the frame.
    GameObject* copy = Instantiate(*root);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.OnDisable"}));
    EXPECT_TRUE(copy->FindChild("a")->isDestroyed());
    EXPECT_FALSE(a->isDestroyed());
    journal.clear();
    fx.Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 1) << "the original's a only";
}

TEST_F(HooksTest, TimeScaleZeroFreezesGameTimeAndFixedSteps) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Time::SetTimeScale(0);
    fx.Frames(30);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-6);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 30);
    Time::SetTimeScale(1);
    journal.clear();
    fx.Frames(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 50);
}

TEST_F(HooksTest, FixedStepsCatchUpOnlyToTheCap) {
    GameObject::Create("a")->AddComponent<Recorder>();
    fx.Frames(1);
    journal.clear();
    fx.Frames(1, 1.0);  // one frame of a whole second: 50 steps are owed, 8 are taken
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 8);
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

// The engine calls only the hooks a class overrides: a subclass's own hook must still be found,
// as must one that is not public.
class OnlyStarts : public BehaviourOf<OnlyStarts> {
public:
    void Start() override { journal.push_back("base.Start"); }
};
class LateSubclass : public ComponentOf<LateSubclass, OnlyStarts> {
public:
    void LateUpdate() override { journal.push_back("sub.LateUpdate"); }
};
class PrivateHooks : public BehaviourOf<PrivateHooks> {
    void Update() override { journal.push_back("private.Update"); }
};

TEST_F(HooksTest, HooksAreFoundWhereverAClassDeclaresThem) {
    EXPECT_EQ(FrameHooksOf<OnlyStarts>(), 0u);
    EXPECT_EQ(FrameHooksOf<LateSubclass>(), unsigned{kHookLateUpdate});
    GameObject* o = GameObject::Create("a");
    o->AddComponent<LateSubclass>();
    o->AddComponent<PrivateHooks>();
    fx.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"base.Start", "private.Update", "sub.LateUpdate"}));
    journal.clear();
    GameObject* copy = Instantiate(*o);
    fx.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"base.Start", "private.Update", "private.Update", "sub.LateUpdate", "sub.LateUpdate"}));
    (void)copy;
}

}  // namespace
}  // namespace hf
