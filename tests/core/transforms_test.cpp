// World matrices of deep hierarchies, what a change marks, and the version readers rely on.
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace hf {
namespace {

Mat4 LocalMatrix(const Transform& t) {
    Mat4 m = glm::mat4_cast(t.localRotation());
    m[0] *= t.localScale().x;
    m[1] *= t.localScale().y;
    m[2] *= t.localScale().z;
    m[3] = Vec4(t.localPosition(), 1);
    return m;
}

void ExpectMatrixNear(const Mat4& a, const Mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
}

// A chain like an arm: rotated, offset and unevenly scaled at every level.
std::vector<GameObject*> Chain(int length) {
    std::vector<GameObject*> chain;
    for (int i = 0; i < length; ++i) {
        GameObject* o = GameObject::Create("bone" + std::to_string(i), chain.empty() ? nullptr : chain.back());
        o->transform().SetLocalPosition({0.1f * i, 0.3f, -0.2f * i});
        o->transform().SetLocalEulerAngles({7.0f * i, 20.0f + i, -11.0f * i});
        o->transform().SetLocalScale({1.0f + 0.1f * i, 1, 0.9f});
        chain.push_back(o);
    }
    return chain;
}

Mat4 ComposedWorld(const std::vector<GameObject*>& chain, std::size_t upTo) {
    Mat4 m(1);
    for (std::size_t i = 0; i <= upTo; ++i) m = m * LocalMatrix(chain[i]->transform());
    return m;
}

TEST(Transforms, DeepChainsComposeTheirLocalsAndFollowAChangeAnywhereAbove) {
    test::EngineFixture fx;
    auto chain = Chain(8);
    const Transform& leaf = chain.back()->transform();
    ExpectMatrixNear(leaf.localToWorld(), ComposedWorld(chain, 7));
    // A change in the middle reaches everything below it, and only that.
    const Mat4 aboveBefore = chain[2]->transform().localToWorld();
    chain[4]->transform().SetLocalEulerAngles({0, 90, 0});
    chain[4]->transform().SetLocalPosition({1, 2, 3});
    ExpectMatrixNear(leaf.localToWorld(), ComposedWorld(chain, 7));
    EXPECT_EQ(chain[2]->transform().localToWorld(), aboveBefore);
    // The world position, rotation and scale agree with the matrix at every level.
    chain[0]->transform().SetLocalEulerAngles({30, 0, 10});
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Transform& t = chain[i]->transform();
        const Mat4 m = ComposedWorld(chain, i);
        EXPECT_NEAR(glm::distance(t.position(), Vec3(m[3])), 0, 1e-4f) << i;
        // Uneven scales shear the matrix: the world rotation and scale are the chain's products.
        Quat rotation(1, 0, 0, 0);
        Vec3 scale(1);
        for (std::size_t j = 0; j <= i; ++j) {
            rotation = rotation * chain[j]->transform().localRotation();
            scale *= chain[j]->transform().localScale();
        }
        EXPECT_EQ(t.rotation(), rotation) << i;
        EXPECT_EQ(t.lossyScale(), scale) << i;
    }
}

// The world values as written plainly with glm, one float operation after another: the transform
// must give these to the bit, as poses and match reports are compared exactly.
Mat4 PlainWorld(const Mat4& parent, const Transform& t) {
    const Mat4 l = LocalMatrix(t);
    Mat4 out(1);
    for (int c = 0; c < 4; ++c)
        out[c] = Vec4(parent[0].x * l[c].x + parent[1].x * l[c].y + parent[2].x * l[c].z,
                      parent[0].y * l[c].x + parent[1].y * l[c].y + parent[2].y * l[c].z,
                      parent[0].z * l[c].x + parent[1].z * l[c].y + parent[2].z * l[c].z, l[c].w);
    out[3] += Vec4(Vec3(parent[3]), 0);
    return out;
}

TEST(Transforms, WorldValuesAreThePlainProductsToTheBit) {
    test::EngineFixture fx;
    Random random(7);
    auto any = [&] { return random.Range(-3.0f, 3.0f); };
    for (int round = 0; round < 50; ++round) {
        auto chain = Chain(5);
        for (GameObject* o : chain) {
            o->transform().SetLocalPosition({any(), any(), any()});
            o->transform().SetLocalRotation(Quat(any(), any(), any(), any()));
            o->transform().SetLocalScale({any(), any(), any()});
        }
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const Transform& parent = chain[i - 1]->transform();
            const Transform& t = chain[i]->transform();
            ASSERT_EQ(t.localToWorld(), PlainWorld(parent.localToWorld(), t)) << round << " " << i;
            ASSERT_EQ(t.rotation(), parent.rotation() * t.localRotation()) << round << " " << i;
            ASSERT_EQ(t.lossyScale(), parent.lossyScale() * t.localScale()) << round << " " << i;
        }
        const Quat wanted(any(), any(), any(), any());
        Transform& leaf = chain.back()->transform();
        leaf.SetRotation(wanted);
        ASSERT_EQ(leaf.localRotation(), glm::normalize(glm::conjugate(chain[3]->transform().rotation()) * wanted)) << round;
        // Placing in world space twice under a still parent, then once after the parent moved.
        const Transform& parent = chain[3]->transform();
        auto plainLocal = [&](Vec3 p) { return glm::inverse(glm::mat3(parent.localToWorld())) * (p - parent.position()); };
        for (int move = 0; move < 3; ++move) {
            if (move == 2) chain[1]->transform().SetLocalEulerAngles({any() * 30, any() * 30, any() * 30});
            const Vec3 p{any(), any(), any()};
            leaf.SetPosition(p);
            ASSERT_EQ(leaf.localPosition(), plainLocal(p)) << round << " " << move;
            ASSERT_EQ(leaf.InverseTransformPoint(p), glm::inverse(glm::mat3(leaf.localToWorld())) * (p - leaf.position()));
        }
        for (GameObject* o : chain) Destroy(o);
        fx.Frames(1);
    }
}

// Moves, turns and scalings at any level, in any order between reads: a transform keeps the parts
// of its world values that a change leaves alone (a moved parent does not turn its children), and
// whatever is read must still be the plain product to the bit.
TEST(Transforms, ChangesInAnyOrderBetweenReadsGiveThePlainProducts) {
    test::EngineFixture fx;
    Random random(11);
    auto any = [&] { return random.Range(-3.0f, 3.0f); };
    auto chain = Chain(6);
    for (int step = 0; step < 600; ++step) {
        const std::size_t level = static_cast<std::size_t>(random.Range(0, 6));
        Transform& t = chain[level]->transform();
        switch (random.Range(0, 6)) {
            case 0: t.SetLocalPosition({any(), any(), any()}); break;
            case 1: t.SetLocalRotation(Quat(any(), any(), any(), any())); break;
            case 2: t.SetLocalScale({any(), any(), any()}); break;
            case 3: t.SetPosition({any(), any(), any()}); break;  // through the parent's inverse
            case 4:  // off and back on, keeping the world pose: new local values, scale included
                if (level == 0) break;
                t.SetParent(nullptr);
                t.SetParent(&chain[level - 1]->transform());
                break;
            default: {
                const std::size_t i = static_cast<std::size_t>(random.Range(1, 6));
                const Transform& parent = chain[i - 1]->transform();
                const Transform& child = chain[i]->transform();
                ASSERT_EQ(child.localToWorld(), PlainWorld(parent.localToWorld(), child)) << step << " " << i;
                ASSERT_EQ(child.rotation(), parent.rotation() * child.localRotation()) << step << " " << i;
                ASSERT_EQ(child.lossyScale(), parent.lossyScale() * child.localScale()) << step << " " << i;
            }
        }
    }
}

// A line of dirty ancestors longer than the refresh keeps at hand is still made from the top down.
TEST(Transforms, AnyDepthOfChangedAncestorsIsRefreshedFromTheTop) {
    test::EngineFixture fx;
    auto chain = Chain(70);
    for (GameObject* o : chain) o->transform().SetLocalScale(Vec3(1));
    chain[0]->transform().SetLocalEulerAngles({5, 10, 15});
    (void)chain.back()->transform().position();  // the leaf first: every level above is dirty
    for (std::size_t i = 1; i < chain.size(); ++i)
        ASSERT_EQ(chain[i]->transform().localToWorld(), PlainWorld(chain[i - 1]->transform().localToWorld(), chain[i]->transform())) << i;
}

// Setting both at once stores what setting one after the other would, and marks the same below:
// a move, a turn, both, and (set again) neither.
TEST(Transforms, PositionAndRotationTogetherAreThePositionThenTheRotation) {
    test::EngineFixture fx;
    Random random(5);
    auto any = [&] { return random.Range(-3.0f, 3.0f); };
    auto together = Chain(4), apart = Chain(4);
    Transform& a = together[1]->transform();
    Transform& b = apart[1]->transform();
    const Transform& leafA = together[3]->transform();
    const Transform& leafB = apart[3]->transform();
    for (int round = 0; round < 40; ++round) {
        const Vec3 p = round % 2 ? Vec3{any(), any(), any()} : b.position();
        const Quat q = round % 4 >= 2 ? Quat(any(), any(), any(), any()) : b.rotation();
        for (int again = 0; again < 2; ++again) {
            const unsigned versionA = leafA.version(), versionB = leafB.version();
            a.SetPositionAndRotation(p, q);
            b.SetPosition(p);
            b.SetRotation(q);
            ASSERT_EQ(a.localPosition(), b.localPosition()) << round;
            ASSERT_EQ(a.localRotation(), b.localRotation()) << round;
            ASSERT_EQ(leafA.localToWorld(), leafB.localToWorld()) << round;
            ASSERT_EQ(leafA.version() != versionA, leafB.version() != versionB) << round << " " << again;
        }
        const Vec3 turn{any() * 20, any() * 20, 0};
        together[0]->transform().SetLocalEulerAngles(turn);
        apart[0]->transform().SetLocalEulerAngles(turn);
    }
}

TEST(Transforms, LeavingAScaledParentKeepsTheWorldMatrixWhenOnlyTheLocalScaleChanges) {
    test::EngineFixture fx;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale({2, 3, 4});
    GameObject* child = GameObject::Create("child", parent);
    child->transform().SetLocalPosition({1, 1, 1});
    const Mat4 before = child->transform().localToWorld();
    child->transform().SetParent(nullptr);
    EXPECT_EQ(child->transform().localScale(), Vec3(2, 3, 4));
    ExpectMatrixNear(child->transform().localToWorld(), before);
}

TEST(Transforms, TurningAChildKeepsItsPositionButAnyMoveAfterIsSeen) {
    test::EngineFixture fx;
    auto chain = Chain(3);
    Transform& mid = chain[1]->transform();
    const Transform& leaf = chain[2]->transform();
    const Vec3 before = mid.position();
    mid.SetLocalEulerAngles({0, 0, 45});
    mid.SetLocalScale({3, 1, 1});
    EXPECT_EQ(mid.position(), before) << "turning and scaling leave the world position";
    ExpectMatrixNear(leaf.localToWorld(), ComposedWorld(chain, 2));
    // Moves that follow a turn, of the transform itself or of anything above, are not missed.
    mid.SetLocalEulerAngles({0, 0, 90});
    mid.SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(glm::distance(mid.position(), Vec3(ComposedWorld(chain, 1)[3])), 0, 1e-4f);
    mid.SetLocalEulerAngles({0, 30, 0});
    chain[0]->transform().SetLocalPosition({0, 7, 0});
    EXPECT_NEAR(glm::distance(mid.position(), Vec3(ComposedWorld(chain, 1)[3])), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(leaf.position(), Vec3(ComposedWorld(chain, 2)[3])), 0, 1e-4f);
}

TEST(Transforms, ARootsWorldValuesAreItsLocalOnes) {
    test::EngineFixture fx;
    GameObject* root = GameObject::Create("root");
    Transform& t = root->transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({2, 3, 4});
    EXPECT_EQ(t.position(), t.localPosition());
    EXPECT_EQ(t.rotation(), t.localRotation());
    EXPECT_EQ(t.lossyScale(), t.localScale());
    ExpectMatrixNear(t.localToWorld(), LocalMatrix(t));
    // Setting world values on a root stores them as they are.
    t.SetRotation(QuatFromEuler({0, 45, 0}));
    EXPECT_EQ(t.localRotation(), glm::normalize(QuatFromEuler({0, 45, 0})));
}

TEST(Transforms, VersionMovesWithEveryChangeSeenFromBelowAndStaysOtherwise) {
    test::EngineFixture fx;
    auto chain = Chain(4);
    Transform& root = chain[0]->transform();
    const Transform& leaf = chain[3]->transform();
    unsigned v = leaf.version();
    EXPECT_EQ(leaf.version(), v) << "reading changes nothing";
    root.SetLocalPosition(root.localPosition());
    EXPECT_EQ(leaf.version(), v) << "setting the same value changes nothing";
    // Several changes between two reads count as one; reading the root's world rotation on the way
    // (which a root answers without refreshing) must not swallow the second change.
    root.SetLocalEulerAngles({0, 10, 0});
    (void)root.rotation();
    chain[1]->transform().SetLocalScale({2, 2, 2});
    const unsigned after = leaf.version();
    EXPECT_NE(after, v);
    root.SetLocalEulerAngles({0, 20, 0});
    (void)root.rotation();
    EXPECT_NE(leaf.version(), after);
    // Re-parenting moves the version too, as the world matrix may change.
    v = leaf.version();
    chain[3]->transform().SetParent(&root, false);
    EXPECT_NE(leaf.version(), v);
}

}  // namespace
}  // namespace hf
