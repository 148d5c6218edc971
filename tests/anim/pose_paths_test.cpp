// A player writes a pose the short way where it can (one state alone, or states whose tracks line
// up) and the general way, gathering and blending writes, where it must. Both ways must give the
// same pose to the bit: these play the same clips down each way and compare, on small rigs and on
// the real match scene with the automatic player.
#include "platform/core/Math.h"  // before AutoPlayer.h, which uses Vec2 without it

#include "content/Content.h"
#include "match/AutoPlayer.h"
#include "match/GameScript.h"
#include "platform/anim/Animation.h"
#include "platform/app/Options.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hf {
namespace {

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Every transform's local values and every active flag, bit for bit.
std::uint64_t PoseHash(const Engine& engine) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) { h = (h ^ Bits(f)) * 1099511628211ull; };
    for (const auto& o : engine.objects()) {
        if (!o) continue;
        const Transform& t = o->transform();
        const Vec3 p = t.localPosition(), s = t.localScale();
        const Quat q = t.localRotation();
        for (float f : {p.x, p.y, p.z, s.x, s.y, s.z, q.x, q.y, q.z, q.w}) mix(f);
        h = (h ^ (o->activeSelf() ? 1u : 2u)) * 1099511628211ull;
    }
    return h;
}

// A property that drives nothing: a clip with a track of it on a path that leads nowhere poses
// exactly as without, but its player has to take the general way.
void RegisterNothing() {
    AnimatedProperties::Register({"test_nothing", 1, false, [](GameObject&, const PropertyValue&) {},
                                  [](GameObject&, PropertyValue&) { return false; }});
}

std::shared_ptr<AnimationClip> TheGeneralWay(const AnimationClip& clip) {
    auto copy = std::make_shared<AnimationClip>(clip);
    copy->Key("no such child", "test_nothing", 0, {0});
    return copy;
}

// Every player in the engine gets its clips back as copies that must take the general way, with
// the state of each clip as it was.
void SendEveryPlayerTheGeneralWay(const Engine& engine) {
    for (const auto& o : engine.objects()) {
        if (!o) continue;
        for (Animation* anim : o->GetComponents<Animation>()) {
            const std::vector<AnimationState> before = anim->states();
            for (const AnimationState& s : before) {
                anim->AddClip(TheGeneralWay(s.clip()), s.name());
                AnimationState& now = *anim->State(s.name());
                now.time = s.time, now.speed = s.speed, now.weight = s.weight, now.enabled = s.enabled, now.wrapMode = s.wrapMode;
            }
        }
    }
}

TEST(EulerSines, TurnIsQuatFromEulerBitForBit) {
    // In this order, so that the sines kept from one angle to the next are used: one axis moving,
    // axes coming back to an earlier angle, zeros of both signs, and angles far round.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec3 angles[] = {{-40, 0, -20}, {-41.5f, 0, -20}, {-41.5f, 0, -20}, {-43, 0, -20}, {0, 0, 0},
                           {-0.0f, -0.0f, -0.0f}, {-0.0f, 0, 0}, {0, -0.0f, 5}, {-85, 0, 0}, {-85.00001f, 0, 0},
                           {12, 3, 0}, {2, 3, 0}, {720, -540, 1e-30f}, {-172, 0, -6}, {nan, 0, 10}, {10, 0, 10}};
    EulerSines sines;
    for (const Vec3& d : angles) {
        const Quat want = QuatFromEuler(d), got = sines.Turn(d);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Bits(got[c]), Bits(want[c])) << d.x << " " << d.y << " " << d.z << " [" << c << "]";
    }
}

TEST(Clip, AStretchGivesTheCurveOfItsKeysToTheBit) {
    // The curve written out one component at a time, against the clip's four at once; and at the
    // first key (given twice here) the key's own value, -0 and all.
    AnimationClip clip("c");
    const float times[] = {0, 0, 0.3f, 0.7f, 1.6f};
    for (int k = 0; k < 5; ++k) {
        const PropertyValue v{k == 0 ? -0.0f : k * 1.25f - 2, -k * 0.5f, k % 2 ? 3.5f : -7.0f, 0.1f * k};
        clip.Key("", "position", times[k], v, Interpolation::Linear);
        clip.Key("", "rotation", times[k], v, Interpolation::Smooth);
    }
    const auto& keys = clip.tracks()[1].keys();
    auto slope = [&](std::size_t k, int c) {
        if (k == 0 || k + 1 >= keys.size()) return 0.0f;
        const float dt = keys[k + 1].time - keys[k - 1].time;
        return dt > 0 ? (keys[k + 1].value[c] - keys[k - 1].value[c]) / dt : 0.0f;
    };
    for (float t : {0.0f, 1e-6f, 0.1f, 0.3f, 0.45f, 0.7f, 1.2f, 1.59f, 1.6f, 2.0f}) {
        std::size_t next = 1;
        while (next < keys.size() && keys[next].time <= t) ++next;
        for (std::size_t track = 0; track < 2; ++track) {
            std::size_t hint = 1;
            const PropertyValue got = clip.tracks()[track].Evaluate(t, hint);
            for (int c = 0; c < 4; ++c) {
                float want;
                if (t <= keys.front().time) want = keys.front().value[c];
                else if (t >= keys.back().time) want = keys.back().value[c];
                else {
                    const Keyframe &a = keys[next - 1], &b = keys[next];
                    const float span = b.time - a.time, u = (t - a.time) / span;
                    if (track == 0) {
                        want = a.value[c] + (b.value[c] - a.value[c]) * u;
                    } else {
                        const float u2 = u * u, u3 = u2 * u;
                        const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
                        want = h00 * a.value[c] + h10 * (slope(next - 1, c) * span) + h01 * b.value[c] + h11 * (slope(next, c) * span);
                    }
                }
                EXPECT_EQ(Bits(got[c]), Bits(want)) << "track " << track << " at " << t << " [" << c << "]";
            }
        }
    }
}

class PosePathsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterNothing(); }
    test::EngineFixture fx;
};

struct Figure {
    GameObject* root;
    GameObject* arm;
    GameObject* hand;
    Animation* anim;
    explicit Figure(const char* name)
        : root(GameObject::Create(name)), arm(GameObject::Create("Arm", root)), hand(GameObject::Create("Hand", arm)),
          anim(root->AddComponent<Animation>()) {}
    std::uint64_t Pose() const {
        std::uint64_t h = 0;
        for (const GameObject* o : {arm, hand}) {
            const Transform& t = o->transform();
            const Vec3 p = t.localPosition(), s = t.localScale();
            const Quat q = t.localRotation();
            for (float f : {p.x, p.y, p.z, s.x, s.y, s.z, q.x, q.y, q.z, q.w}) h = (h ^ Bits(f)) * 1099511628211ull;
        }
        return h;
    }
};

// Two clips of one figure with the same tracks: arm position, arm and hand rotation, hand scale.
// Keys with -0, values past the usual, every interpolation.
std::shared_ptr<AnimationClip> Swing(const char* name, float sign, WrapMode wrap) {
    auto c = std::make_shared<AnimationClip>(name, wrap);
    c->Key("Arm", "position", 0, {-0.0f, 1, 0}).Key("Arm", "position", 0.5f, {0.3f * sign, 1.2f, -0.0f}).Key("Arm", "position", 1, {0, 1, 0});
    c->Key("Arm", "rotation", 0, {-40, 0, -20}, Interpolation::Smooth)
        .Key("Arm", "rotation", 0.4f, {-150 * sign, 0, -20}, Interpolation::Smooth)
        .Key("Arm", "rotation", 1, {-40, 0, -20}, Interpolation::Smooth);
    c->Key("Arm/Hand", "rotation", 0, {-85, 0, 0}, Interpolation::Smooth).Key("Arm/Hand", "rotation", 1, {-85, 0, 0}, Interpolation::Smooth);
    c->Key("Arm/Hand", "scale", 0, {1, 1, 1}, Interpolation::Step).Key("Arm/Hand", "scale", 0.6f, {1.5f, 1, -0.0f}, Interpolation::Step);
    return c;
}

// The same figure keyed pose by pose, every track at the same times (so that one place among the
// keys serves them all), with two keys at one time (a jump) and every interpolation.
std::shared_ptr<AnimationClip> Poses(const char* name, float sign, WrapMode wrap) {
    auto c = std::make_shared<AnimationClip>(name, wrap);
    const float times[] = {0, 0.3f, 0.3f, 0.7f, 1};
    for (int k = 0; k < 5; ++k) {
        const float s = k % 2 ? sign : -0.0f;
        c->Key("Arm", "position", times[k], {0.3f * s, 1 + 0.1f * k, -0.0f});
        c->Key("Arm", "rotation", times[k], {-40 - 30 * k * sign, 0, k == 4 ? -0.0f : -20}, Interpolation::Smooth);
        c->Key("Arm/Hand", "rotation", times[k], {-85, 0, 0}, Interpolation::Smooth);
        c->Key("Arm/Hand", "scale", times[k], {1 + 0.25f * k, 1, -0.0f}, Interpolation::Step);
    }
    return c;
}

TEST_F(PosePathsTest, EveryWayOfPlayingGivesTheGeneralPoseToTheBit) {
    using MakeClip = std::shared_ptr<AnimationClip> (*)(const char*, float, WrapMode);
    for (const MakeClip make : {MakeClip{Swing}, MakeClip{Poses}}) {
        Figure quick("Quick"), general("General");
        for (const auto& clip : {make("idle", 1, WrapMode::Loop), make("shot", -1, WrapMode::Once), make("pose", 0.5f, WrapMode::PingPong)}) {
            quick.anim->AddClip(clip);
            general.anim->AddClip(TheGeneralWay(*clip));
        }
        // One clip alone, a fade in from nothing (alone at a weight below 1), cross-fades of two and
        // of three clips at once, a queued one, and a stop with the last pose held.
        struct Step {
            const char* what;
            void (*act)(Animation&);
            int frames;
        };
        const Step steps[] = {
            {"play idle", [](Animation& a) { a.Play("idle"); }, 40},
            {"stop", [](Animation& a) { a.Stop(); }, 2},
            {"fade in from nothing", [](Animation& a) { a.CrossFade("shot", 0.5f); }, 20},
            {"cross-fade to idle", [](Animation& a) { a.CrossFade("idle", 0.4f); }, 10},
            {"and on to pose: three at once", [](Animation& a) { a.CrossFade("pose", 0.4f); }, 30},
            {"queued shot", [](Animation& a) { a.CrossFadeQueued("shot", 0.2f); }, 150},
            {"paused", [](Animation& a) { a["shot"].speed = 0; }, 3},
        };
        for (const Step& s : steps) {
            s.act(*quick.anim);
            s.act(*general.anim);
            for (int f = 0; f < s.frames; ++f) {
                fx.Frames(1);
                ASSERT_EQ(quick.Pose(), general.Pose()) << s.what << ", frame " << f;
            }
        }
        EXPECT_NE(quick.arm->transform().localPosition(), Vec3(0)) << "the clips moved the figure";
        Destroy(quick.root);
        Destroy(general.root);
        fx.Frames(1);
    }
}

TEST_F(PosePathsTest, AHeadlessMatchPosesEveryTransformAsTheGeneralWayDoes) {
    // The real match scene with the automatic player, twice with the same seed: as built, and with
    // every player sent the general way. Frame by frame, every transform the same.
    content::RegisterAll();
    RegisterNothing();
    auto play = [](bool general, int frames) {
        Prefs::Use(PrefStore::InMemory());
        UserPrefs::SetInt(PrefKey::Tutorial, 1);
        Random::Game().Seed(3);
        Input::Reset();
        std::vector<std::uint64_t> poses;
        Engine engine;
        Options options;
        options.headless = true;
        content::InstallSystems(engine, options);
        AutoPlayer player(0.8f, 3);
        engine.AddSystem(&player);
        Setting::Init();
        Setting::currentMode = GameModes::TimeAttack;
        EXPECT_TRUE(engine.scenes().LoadNow("GameScene"));
        if (general) SendEveryPlayerTheGeneralWay(engine);
        int throws = 0;
        for (int f = 0; f < frames; ++f) {
            engine.Frame(1.0 / 60.0);
            poses.push_back(PoseHash(engine));
        }
        for (const auto& o : engine.objects())
            if (auto* g = o ? o->GetComponent<GameScript>() : nullptr) throws = g->statTotalShoot;
        engine.RemoveSystem(&player);
        content::UninstallSystems(engine);
        return std::pair{poses, throws};
    };
    const auto [quick, quickThrows] = play(false, 1800);
    const auto [general, generalThrows] = play(true, 1800);
    EXPECT_GT(quickThrows, 5) << "the figure threw, with its cross-fades";
    EXPECT_EQ(quickThrows, generalThrows);
    ASSERT_EQ(quick.size(), general.size());
    for (std::size_t f = 0; f < quick.size(); ++f) ASSERT_EQ(quick[f], general[f]) << "frame " << f;
}

}  // namespace
}  // namespace hf
