// A player keeps what its tracks found from one frame to the next (targets, properties, where the
// keys were): these check that what it keeps never makes it write something other than what a
// fresh look-up would.
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace hf {
namespace {

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(Clip, EvaluatingFromTheLastKeyFoundGivesTheValueOfASearch) {
    AnimationClip clip("c");
    const Interpolation kinds[] = {Interpolation::Linear, Interpolation::Smooth, Interpolation::Step};
    const char* names[] = {"position", "rotation", "scale"};
    for (int i = 0; i < 3; ++i) {
        // Uneven stretches, two keys at the same time (a jump), values on every component.
        const float times[] = {0, 0.1f, 0.35f, 0.35f, 0.9f, 1.4f, 2};
        for (int k = 0; k < 7; ++k) clip.Key("", names[i], times[k], {k * 1.5f - i, -k * 0.25f, k % 2 ? 3.0f : -2.0f, 0.5f * k}, kinds[i]);
    }
    // Forward by frames, backward, jumps both ways, and times outside the keys.
    std::vector<float> times;
    for (float t = -0.2f; t < 2.3f; t += 1 / 60.0f) times.push_back(t);
    for (float t = 2.3f; t > -0.2f; t -= 0.07f) times.push_back(t);
    for (float t : {0.35f, 1.9f, 0.01f, 0.35f, 0.36f, 0.349f, 2.0f, 0.0f, 1.4f, 0.6f}) times.push_back(t);
    for (const AnimationTrack& track : clip.tracks()) {
        std::size_t hint = 1;
        for (float t : times) {
            const PropertyValue want = track.Evaluate(t), got = track.Evaluate(t, hint);
            for (int c = 0; c < 4; ++c) ASSERT_EQ(Bits(got[c]), Bits(want[c])) << track.property << " at " << t << " [" << c << "]";
        }
    }
}

struct Rig {
    GameObject* root = GameObject::Create("Rig");
    GameObject* child = GameObject::Create("Child", root);
    Animation* anim = root->AddComponent<Animation>();
};

class BoundTracksTest : public ::testing::Test {
protected:
    test::EngineFixture fx;
    void Step(int n = 1) { fx.Frames(n, 0.1); }
};

TEST_F(BoundTracksTest, AHeldPoseIsWrittenAgainOnceTheGameHasMovedTheObject) {
    // A clip held past its end writes nothing while the pose stands, but everything it drives is
    // put back when something else changes it: each transform value, and the value as given
    // (a rotation set as the same angles the other way round is a different quaternion).
    Rig r;
    auto clip = std::make_shared<AnimationClip>("hold", WrapMode::ClampForever);
    clip->Key("Child", "position", 0, {0, 0, 0}).Key("Child", "position", 0.2f, {1, 2, 3});
    clip->Key("Child", "rotation", 0, {0, 0, 0}).Key("Child", "rotation", 0.2f, {30, 40, 0});
    clip->Key("Child", "scale", 0, {1, 1, 1}).Key("Child", "scale", 0.2f, {2, 2, 2});
    r.anim->AddClip(clip);
    Step(5);
    Transform& t = r.child->transform();
    const Vec3 pose = t.localPosition(), scale = t.localScale();
    const Quat turn = t.localRotation();
    EXPECT_EQ(pose, Vec3(1, 2, 3));
    struct Case {
        const char* what;
        void (*disturb)(Transform&);
    };
    const Case cases[] = {
        {"position",
         [](Transform& x) {
             x.SetLocalPosition({-5, 0, 0});
         }},
        {"rotation",
         [](Transform& x) {
             x.SetLocalEulerAngles({0, 90, 0});
         }},
        {"scale",
         [](Transform& x) {
             x.SetLocalScale({0.5f, 0.5f, 0.5f});
         }},
        {"all three",
         [](Transform& x) {
             x.SetLocalPosition({0, 0, 0});
             x.SetLocalRotation(Quat(1, 0, 0, 0));
             x.SetLocalScale({1, 1, 1});
         }},
        {"rotation, negated quaternion", [](Transform& x) { x.SetLocalRotation(-x.localRotation()); }},
    };
    for (const auto& c : cases) {
        c.disturb(t);
        Step();
        EXPECT_EQ(t.localPosition(), pose) << c.what;
        EXPECT_EQ(t.localRotation(), turn) << c.what;
        EXPECT_EQ(t.localScale(), scale) << c.what;
    }
    // A paused clip holds its pose the same way.
    (*r.anim)["hold"].speed = 0;
    (*r.anim)["hold"].time = 0.1f;
    Step();
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5);
    t.SetLocalPosition({9, 9, 9});
    Step();
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5);
}

TEST_F(BoundTracksTest, TracksFindTheirTargetsAgainWhenTheyGoAwayOrArrive) {
    Rig r;
    auto clip = std::make_shared<AnimationClip>("move", WrapMode::Loop);
    clip->Key("Child", "position", 0, {0, 0, 0}).Key("Child", "position", 1, {10, 0, 0});
    clip->Key("Later", "position", 0, {0, 5, 0}).Key("Later", "position", 1, {0, 5, 0});
    r.anim->AddClip(clip);
    Step(2);
    EXPECT_NEAR(r.child->transform().localPosition().x, 2, 1e-4);

    // The child is replaced by another of the same name: once the old one is gone (at the end of the
    // frame), the track drives the new one.
    Destroy(r.child);
    GameObject* replacement = GameObject::Create("Child", r.root);
    Step(2);
    EXPECT_NEAR(replacement->transform().localPosition().x, 4, 1e-4);

    // A path that led nowhere is looked up again, and drives the object once it is there.
    GameObject* later = GameObject::Create("Later", r.root);
    Step();
    EXPECT_EQ(later->transform().localPosition(), Vec3(0, 5, 0));

    // A clip added again under the same name, now with a different set of tracks, replaces it.
    auto other = std::make_shared<AnimationClip>("move", WrapMode::Loop);
    other->Key("Later", "scale", 0, {3, 3, 3}).Key("Later", "scale", 1, {3, 3, 3});
    r.anim->AddClip(other);
    r.anim->Play("move");
    later->transform().SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(later->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(later->transform().localPosition(), Vec3(0, 0, 0)) << "the old clip's tracks are gone";
}

TEST_F(BoundTracksTest, TwoTracksThatComeToDriveOneObjectAreBlendedLikeTwoClips) {
    // Tracks on "A" and "B". A keeps its object while that lives, even renamed "B"; once the first
    // B is gone, the track on "B" finds the renamed one too: both drive one position, which is then
    // their average, as it would be for two clips at equal weight.
    Rig r;
    GameObject* a = GameObject::Create("A", r.root);
    GameObject* b = GameObject::Create("B", r.root);
    auto clip = std::make_shared<AnimationClip>("two", WrapMode::Loop);
    clip->Key("A", "position", 0, {2, 0, 0}).Key("A", "position", 1, {2, 0, 0});
    clip->Key("B", "position", 0, {6, 0, 0}).Key("B", "position", 1, {6, 0, 0});
    r.anim->AddClip(clip);
    Step();
    EXPECT_EQ(a->transform().localPosition().x, 2);
    EXPECT_EQ(b->transform().localPosition().x, 6);
    a->SetName("B");
    Destroy(b);
    Step(2);
    EXPECT_EQ(a->transform().localPosition().x, 4);
}

TEST_F(BoundTracksTest, APropertyRegisteredWhileAClipPlaysIsDrivenFromThen) {
    Rig r;
    static float seen = -1;
    auto clip = std::make_shared<AnimationClip>("glow", WrapMode::Loop);
    clip->Key("Child", "test_glow", 0, {0}).Key("Child", "test_glow", 1, {10});
    r.anim->AddClip(clip);
    Step(2);
    EXPECT_EQ(seen, -1) << "no such property yet: the track does nothing";
    AnimatedProperties::Register({"test_glow", 1, false, [](GameObject&, const PropertyValue& v) { seen = v[0]; },
                                  [](GameObject&, PropertyValue& v) {
                                      v = {seen, 0, 0, 0};
                                      return true;
                                  }});
    Step();
    EXPECT_NEAR(seen, 3, 1e-4);
    AnimatedProperties::Register({"test_glow", 1, false, [](GameObject&, const PropertyValue& v) { seen = -v[0]; },
                                  [](GameObject&, PropertyValue& v) {
                                      v = {-seen, 0, 0, 0};
                                      return true;
                                  }});
    Step();
    EXPECT_NEAR(seen, -4, 1e-4) << "a property registered again over one that is bound is used from then on";
}

TEST_F(BoundTracksTest, ASetterThatChangesThePlayerWhileItWritesLeavesTheRestOfTheFrameWhole) {
    // A custom property's setter adds a clip (so the player binds its tracks again) and samples the
    // player from inside the write: the writes after it in the same frame still land.
    Rig r;
    static Animation* player = nullptr;
    static int nested = 0;
    player = r.anim;
    nested = 0;
    AnimatedProperties::Register({"test_reenter", 1, true,
                                  [](GameObject&, const PropertyValue&) {
                                      if (nested++ > 0) return;
                                      player->AddClip(std::make_shared<AnimationClip>("extra"));
                                      player->Sample();
                                  },
                                  [](GameObject&, PropertyValue& v) {
                                      v = {};
                                      return true;
                                  }});
    auto clip = std::make_shared<AnimationClip>("move", WrapMode::Loop);
    clip->Key("", "test_reenter", 0, {1}, Interpolation::Step);
    clip->Key("Child", "position", 0, {0, 0, 0}).Key("Child", "position", 1, {10, 0, 0});
    clip->Key("Child", "rotation", 0, {0, 0, 0}).Key("Child", "rotation", 1, {0, 90, 0});
    r.anim->AddClip(clip);
    Step(5);
    EXPECT_EQ(nested, 6) << "the first write sampled again, once, then each frame wrote once";
    EXPECT_NEAR(r.child->transform().localPosition().x, 5, 1e-4);
    EXPECT_NEAR(r.child->transform().localEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(r.anim->clipCount(), 2u);
}

}  // namespace
}  // namespace hf
