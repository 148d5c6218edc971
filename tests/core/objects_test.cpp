// Transforms, Instantiate with its reference remapping, scenes and persistence, random ranges.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// Instantiate can copy this class's handles correctly because VisitRefs hands over all three. The
// Instantiate test points them at an object inside the copied tree, an object outside it and a
// component inside it, so one copy covers the three cases. A handle field added here must be
// passed to the visitor too, or a copy has no way to remap it.
class Holder : public BehaviourOf<Holder> {
public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Holder> peer;
    void VisitRefs(RefVisitor& v) override {
        v(inside);
        v(outside);
        v(peer);
    }
};

// Compares component by component with an absolute tolerance. Rotating by 90 degrees leaves tiny
// residues where the exact answer is 0, so exact equality would fail on correct transforms.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The parent moves after the child has been given its local position, so the child's world values
// must follow later changes. A yaw of 90 degrees turns +z into +x: the local offset (0, 0, 2)
// becomes (2, 0, 0), and adding the parent's (1, 0, 0) gives (3, 0, 0).
TEST(Transforms, WorldValuesFollowTheParent) {
    test::EngineFixture fx;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->transform().SetLocalPosition({0, 0, 2});
    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(child->transform().position(), {3, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetParent(nullptr);  // world position stays
    ExpectNear(child->transform().position(), {3, 0, 0});
    // With no parent left, local and world rotation are the same thing, so the yaw once inherited
    // must now be stored in the child itself.
    ExpectNear(child->transform().localEulerAngles(), {0, 90, 0});
}

TEST(Transforms, EulerAnglesRoundTripAndLookAt) {
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{350, 45, 0}, Vec3{0, 270, 15}, Vec3{80, 181, 359}}) {
        // Different angle triples can describe one rotation, so the rotations are compared and not
        // the angles. A quaternion and its negative also turn alike, hence the absolute value of
        // the dot product: 1 means the same rotation.
        const Vec3 back = EulerFromQuat(QuatFromEuler(e));
        const Quat a = QuatFromEuler(e), b = QuatFromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{-75, 200, 45}, Vec3{0, 0, 90}}) {
        // In a quaternion product the rightmost factor acts first, so this spells out the order z,
        // x, y that QuatFromEuler has to match.
        const Quat composed = QuatAngleAxis(e.y, Up()) * QuatAngleAxis(e.x, Right()) * QuatAngleAxis(e.z, Forward());
        EXPECT_NEAR(std::abs(glm::dot(QuatFromEuler(e), composed)), 1.0f, 1e-5f) << "z, then x, then y";
    }
    test::EngineFixture fx;
    GameObject* o = GameObject::Create("o");
    o->transform().LookAt({0, 0, -5});
    ExpectNear(o->transform().forward(), {0, 0, -1});
    ExpectNear(QuatFromEuler({90, 0, 0}) * Forward(), {0, -1, 0});  // a positive pitch looks down
}

TEST(Handles, StayExactWhileTheTableGrowsAndSlotsAreReused) {
    test::EngineFixture fx;
    // Enough objects to grow the id table several times over while older handles are held.
    std::vector<GameObject*> made;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 5000; ++i) {
        made.push_back(GameObject::Create("o" + std::to_string(i)));
        refs.emplace_back(made.back());
    }
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(refs[i].Get(), made[i]) << i;
    // The even-numbered half, 2500 objects, goes and the odd half stays, so freed and live slots
    // alternate. The frame after the loop is needed because destruction waits for its end; before
    // that the handles would still resolve.
    for (int i = 0; i < 5000; i += 2) Destroy(made[i]);
    fx.Frames(1);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(refs[i].Get(), i % 2 ? made[i] : nullptr) << i;
    // New objects take the freed slots; the old handles to those slots stay absent.
    std::vector<Ref<GameObject>> fresh;
    // As many new objects as were destroyed, so the freed slots can be taken again. A handle that
    // knew only its slot would now resolve to a stranger.
    for (int i = 0; i < 2500; ++i) fresh.emplace_back(GameObject::Create("n" + std::to_string(i)));
    for (int i = 0; i < 5000; i += 2) ASSERT_FALSE(refs[i]) << i;
    for (const auto& f : fresh) ASSERT_TRUE(f);
    EXPECT_FALSE(Ref<GameObject>()) << "a default handle is absent";
}

TEST(Instantiate, CopiesTheHierarchyAndRemapsInternalReferences) {
    test::EngineFixture fx;
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* arm = GameObject::Create("arm", root);
    GameObject* hand = GameObject::Create("hand", arm);
    // An inactive object in the tree shows that the copy keeps the active flag, and that FindChild
    // reaches inactive children where GameObject::Find does not.
    hand->SetActive(false);
    auto* h = root->AddComponent<Holder>();
    auto* h2 = arm->AddComponent<Holder>();
    h->inside = hand;
    h->outside = outside;
    h->peer = h2;

    GameObject* copy = Instantiate(*root, {5, 0, 0}, QuatIdentity());
    ASSERT_NE(copy, root);
    // The path starts below the object it is asked of, so the root's own name is not part of it.
    GameObject* copyHand = copy->FindChild("arm/hand");
    ASSERT_NE(copyHand, nullptr);
    EXPECT_FALSE(copyHand->activeSelf());
    auto* ch = copy->GetComponent<Holder>();
    // Handles into the copied tree, to an object or to a component, must lead to the counterpart
    // in the copy. A handle leading out of the tree keeps its target, as the next check shows.
    EXPECT_EQ(ch->inside.Get(), copyHand);
    EXPECT_EQ(ch->outside.Get(), outside);
    EXPECT_EQ(ch->peer.Get(), copy->FindChild("arm")->GetComponent<Holder>());
    EXPECT_EQ(h->inside.Get(), hand) << "the original is untouched";
    ExpectNear(copy->transform().position(), {5, 0, 0});
}

TEST(Scenes, LoadsReplaceTheSceneAndKeepPersistentObjects) {
    SceneManager::Register("TestA", 90, [] { GameObject::Create("inA"); });
    SceneManager::Register("TestB", 91, [] { GameObject::Create("inB"); });
    test::EngineFixture fx;
    // LoadNow has taken effect when it returns, so inA can be looked up without running a frame.
    // LoadScene, used further down, only asks for the change.
    ASSERT_TRUE(fx.engine().scenes().LoadNow("TestA"));
    GameObject* keeper = GameObject::Create("keeper");
    keeper->DontDestroyOnLoad();
    Ref<GameObject> inA = GameObject::Find("inA");
    ASSERT_TRUE(inA);

    fx.engine().scenes().LoadScene("TestB");
    EXPECT_TRUE(inA) << "a load waits for the end of the frame";
    fx.Frames(1);
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(fx.engine().scenes().activeSceneName(), "TestB");

    // Loads by the number given at registration, 90 being TestA. The first frame leaves both the
    // operation and the active scene as they were; the second completes the load.
    auto op = fx.engine().scenes().LoadSceneAsync(90);
    fx.Frames(1);
    EXPECT_FALSE(op->isDone) << "an asynchronous load completes on a later frame";
    EXPECT_EQ(fx.engine().scenes().activeSceneName(), "TestB");
    fx.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(fx.engine().scenes().activeSceneName(), "TestA");
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
}

TEST(RandomRanges, FloatRangesIncludeBothEndsIntegerRangesExcludeTheTop) {
    Random r(7);
    // The two bounds start at the opposite ends, so the first sample already replaces at least one
    // of them and the checks below rest on drawn values.
    float lo = 1, hi = 0;
    bool sawTop = false;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.Range(0.0f, 1.0f);
        lo = std::min(lo, v), hi = std::max(hi, v);
        const int k = r.Range(0, 3);
        EXPECT_TRUE(k >= 0 && k < 3);
        sawTop |= (k == 2);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_TRUE(sawTop);
    // An integer range with equal ends holds no value once the top is excluded; it yields its
    // lower end.
    EXPECT_EQ(r.Range(5, 5), 5);
    // Two generators with the same seed must agree draw by draw, so a generator's sequence depends
    // on its seed and on nothing shared between instances.
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
}

}  // namespace
}  // namespace hf
