// Clips sampled over time, wrap modes, Play / CrossFade / CrossFadeQueued, clip events, and players
// on game time or real time.
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace hf {
namespace {

// The keys sit on the path "Child", so a clip from here moves only a child of that name under the
// player's object. The two keys give a straight run: with 0 to 10 over 1 s, x is 1 after 0.1 s.
// Equal ends make a clip that holds one value.
std::shared_ptr<AnimationClip> Slide(const char* name, float x0, float x1, float seconds, WrapMode wrap = WrapMode::Once) {
    auto c = std::make_shared<AnimationClip>(name, wrap);
    c->Key("Child", "position", 0, {x0, 0, 0}).Key("Child", "position", seconds, {x1, 0, 0});
    return c;
}

// Members are initialised in the order written, and both the child and the player need root first.
// The child's name must match the path that Slide keys. There is no destructor, so a Rig going out
// of scope does not destroy its objects.
struct Rig {
    GameObject* root = GameObject::Create("Rig");
    GameObject* child = GameObject::Create("Child", root);
    Animation* anim = root->AddComponent<Animation>();
    float x() const { return child->transform().localPosition().x; }
};

TEST(Clip, TracksInterpolateBetweenKeys) {
    AnimationClip clip("c");
    // The keys are unevenly spaced and x and y move in different spans, so a time scaled by the
    // wrong span shows up. At 2 s the second span is half done: y is 10 + 20 * 0.5 = 20 while x
    // rests at 10.
    clip.Key("", "position", 0, {0, 10, 0}).Key("", "position", 1, {10, 10, 0}).Key("", "position", 3, {10, 30, 0});
    // A step track holds a key's value until the next key's time and takes the new value exactly
    // there, so active is already 0 at 2 s.
    clip.Key("", "active", 0, {1}, Interpolation::Step).Key("", "active", 2, {0}, Interpolation::Step);
    clip.Key("", "scale", 0, {0}, Interpolation::Smooth)
        .Key("", "scale", 1, {1}, Interpolation::Smooth)
        .Key("", "scale", 2, {0}, Interpolation::Smooth);
    // Tracks stand in the order in which their properties were first keyed.
    const AnimationTrack& pos = clip.tracks()[0];
    const AnimationTrack& active = clip.tracks()[1];
    const AnimationTrack& smooth = clip.tracks()[2];
    struct Case {
        float t, x, y, active, smooth;
    };
    const Case cases[] = {
        {-1, 0, 10, 1, 0},  // before the first key: the first value
        {0, 0, 10, 1, 0},       {0.25f, 2.5f, 10, 1, 0.15625f},
        {0.5f, 5, 10, 1, 0.5f},  // flat ends, so the middle is a half
        {1, 10, 10, 1, 1},      {2, 10, 20, 0, 0},
        {2.5f, 10, 25, 0, 0},   {9, 10, 30, 0, 0},  // after the last: the last value
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(pos.Evaluate(c.t)[0], c.x, 1e-5) << c.t;
        EXPECT_NEAR(pos.Evaluate(c.t)[1], c.y, 1e-5) << c.t;
        EXPECT_EQ(active.Evaluate(c.t)[0], c.active) << c.t;
        EXPECT_NEAR(smooth.Evaluate(c.t)[0], c.smooth, 1e-5) << c.t;
    }
    // The longest track sets the length: position ends at 3 s, the other two at 2 s.
    EXPECT_FLOAT_EQ(clip.length(), 3);
    // A smooth key between two others has the slope of its neighbours: the peak at 1 is a turn, not
    // a corner, and values just either side are level with each other.
    EXPECT_NEAR(smooth.Evaluate(0.99f)[0], smooth.Evaluate(1.01f)[0], 1e-4);
}

// Comparing bits tells -0 from 0, which == on floats treats as equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(Clip, AStretchGivesTheCurveOfItsKeysToTheBit) {
    // The curve written out one component at a time, against the clip's four at once; and at the
    // first key (given twice here) the key's own value, -0 and all.
    AnimationClip clip("c");
    const float times[] = {0, 0, 0.3f, 0.7f, 1.6f};
    for (int k = 0; k < 5; ++k) {
        const PropertyValue v{k == 0 ? -0.0f : k * 1.25f - 2, -k * 0.5f, k % 2 ? 3.5f : -7.0f, 0.1f * k};
        // Both tracks get the same times and values and differ only in interpolation, so the keys
        // of one can serve below as the reference for both.
        clip.Key("", "position", times[k], v, Interpolation::Linear);
        clip.Key("", "rotation", times[k], v, Interpolation::Smooth);
    }
    const auto& keys = clip.tracks()[1].keys();
    // The slope at a key is taken across its two neighbours, and is zero at the first and last
    // key. For the key at 0.3 s, x goes from -0.75 at 0 s to 1.75 at 0.7 s, a slope of 2.5 / 0.7.
    // The dt test avoids dividing by zero when the neighbours share a time.
    auto slope = [&](std::size_t k, int c) {
        if (k == 0 || k + 1 >= keys.size()) return 0.0f;
        const float dt = keys[k + 1].time - keys[k - 1].time;
        return dt > 0 ? (keys[k + 1].value[c] - keys[k - 1].value[c]) / dt : 0.0f;
    };
    for (float t : {0.0f, 1e-6f, 0.1f, 0.3f, 0.45f, 0.7f, 1.2f, 1.59f, 1.6f, 2.0f}) {
        // Finds the first key later than t. The <= steps past both keys at time 0, so a span used
        // below never has zero length; at 0.3 s exactly, the span starts at that key with u = 0.
        std::size_t next = 1;
        while (next < keys.size() && keys[next].time <= t) ++next;
        for (std::size_t track = 0; track < 2; ++track) {
            // Each sample starts from a fresh hint, so no result here relies on where an earlier
            // search ended.
            std::size_t hint = 1;
            const PropertyValue got = clip.tracks()[track].Evaluate(t, hint);
            for (int c = 0; c < 4; ++c) {
                float want;
                // At time 0 this takes the first of the two keys there, whose x is -0; the second
                // has -0.75.
                if (t <= keys.front().time)
                    want = keys.front().value[c];
                else if (t >= keys.back().time)
                    want = keys.back().value[c];
                else {
                    const Keyframe &a = keys[next - 1], &b = keys[next];
                    // The order of operations matters from here on: an algebraically equal form
                    // can round differently and fail the bit comparison.
                    const float span = b.time - a.time, u = (t - a.time) / span;
                    if (track == 0) {
                        want = a.value[c] + (b.value[c] - a.value[c]) * u;
                    } else {
                        const float u2 = u * u, u3 = u2 * u;
                        // Hermite weights for, in order, the start value, the start slope, the end
                        // value and the end slope.
                        const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
                        // Slopes are per second but u runs from 0 to 1 over the span, hence the
                        // factor span.
                        want = h00 * a.value[c] + h10 * (slope(next - 1, c) * span) + h01 * b.value[c] + h11 * (slope(next, c) * span);
                    }
                }
                EXPECT_EQ(Bits(got[c]), Bits(want)) << "track " << track << " at " << t << " [" << c << "]";
            }
        }
    }
}

TEST(Clip, WrapModes) {
    struct Case {
        WrapMode mode;
        float time, want;
    };
    // All cases use a clip of 2 s. Loop brings -0.5 round to 1.5. PingPong runs back after the
    // end, so 2.5 gives 2 - 0.5 = 1.5, and by 4.5 it is 0.5 into its next forward pass.
    const Case cases[] = {
        {WrapMode::Once, 2.5f, 2},        {WrapMode::Once, -1, 0},          {WrapMode::ClampForever, 7, 2},
        {WrapMode::Loop, 2.5f, 0.5f},     {WrapMode::Loop, 4, 0},           {WrapMode::Loop, -0.5f, 1.5f},
        {WrapMode::PingPong, 2.5f, 1.5f}, {WrapMode::PingPong, 4.5f, 0.5f}, {WrapMode::PingPong, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AnimationClip::WrapTime(c.mode, c.time, 2), c.want) << static_cast<int>(c.mode) << " " << c.time;
}

class PlayerTest : public ::testing::Test {
protected:
    test::EngineFixture fx;
    // Frames of 0.1 s make the arithmetic readable.
    void Step(int n = 1) { fx.Frames(n, 0.1); }
};

TEST_F(PlayerTest, DefaultClipPlaysOnItsOwnAndStopsAtTheEndPose) {
    Rig r;
    r.anim->AddClip(Slide("move", 0, 10, 1));
    Step();  // starts, and 0.1 s of the clip is applied in the same frame
    EXPECT_NEAR(r.x(), 1, 1e-4);
    EXPECT_TRUE(r.anim->IsPlaying("move"));
    EXPECT_NEAR(r.anim->State("move")->normalizedTime(), 0.1f, 1e-5);
    Step(4);
    EXPECT_NEAR(r.x(), 5, 1e-4);
    Step(10);
    EXPECT_NEAR(r.x(), 10, 1e-4) << "a clip played once ends on its last pose";
    EXPECT_FALSE(r.anim->isPlaying());
    // -3 lies outside the clip's range of 0 to 10, so a write by the player could not go
    // unnoticed.
    r.child->transform().SetLocalPosition({-3, 0, 0});
    Step();
    EXPECT_EQ(r.x(), -3) << "a stopped player leaves the object alone";
    EXPECT_TRUE(r.anim->Play("move"));
    Step();
    EXPECT_NEAR(r.x(), 1, 1e-4) << "playing again starts over";
}

TEST_F(PlayerTest, ARestingPlayerWakesForAStateEnabledThroughItsHandle) {
    Rig r;
    r.anim->AddClip(Slide("move", 0, 10, 1));
    AnimationState* kept = r.anim->State("move");  // handed out long before it is used
    Step(15);                                      // played to its end, then frames with nothing to do
    ASSERT_FALSE(r.anim->isPlaying());
    r.child->transform().SetLocalPosition({-3, 0, 0});
    Step(2);
    EXPECT_EQ(r.x(), -3);
    (*r.anim)["move"].enabled = true;
    // Only enabled was set, yet x is 1 and not 10: a clip that ran out starts again from its
    // beginning.
    Step();
    EXPECT_NEAR(r.x(), 1, 1e-4) << "the state was enabled where the player could see it";

    Step(15);
    ASSERT_FALSE(r.anim->isPlaying());
    r.child->transform().SetLocalPosition({-3, 0, 0});
    Step(2);
    kept->time = 0;
    kept->enabled = true;
    Step();
    EXPECT_NEAR(r.x(), 1, 1e-4) << "a state enabled through a pointer kept from an earlier frame plays";
}

TEST_F(PlayerTest, ARestingPlayerWakesForEachWayOfStartingAClip) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*start)(Animation&);
    };
    const Case cases[] = {
        {"Play", [](Animation& a) { a.Play("move"); }},
        {"CrossFade", [](Animation& a) { a.CrossFade("move", 0.1f); }},
        {"CrossFadeQueued", [](Animation& a) { a.CrossFadeQueued("move", 0.1f); }},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that each way of starting meets a player that has rested and
        // not one woken by the case before.
        Rig r;
        r.anim->AddClip(Slide("move", 0, 10, 1));
        Step(15);  // played to its end, then frames with nothing to do
        ASSERT_FALSE(r.anim->isPlaying()) << c.how;
        r.child->transform().SetLocalPosition({-3, 0, 0});
        Step(2);
        ASSERT_EQ(r.x(), -3) << c.how;
        c.start(*r.anim);
        Step();
        EXPECT_NEAR(r.x(), 1, 1e-4) << c.how << " from rest poses the clip in the next frame";
    }
}

TEST_F(PlayerTest, CrossFadeBlendsOverTheFadeTime) {
    Rig r;
    // Each clip holds a constant value, so x shows the blend directly: -10 is all left, 10 all
    // right and 0 an even mix.
    r.anim->AddClip(Slide("left", -10, -10, 5));
    r.anim->AddClip(Slide("right", 10, 10, 5));
    r.anim->Play("left");
    Step();
    EXPECT_NEAR(r.x(), -10, 1e-4);
    r.anim->CrossFade("right", 0.4f);
    Step(2);  // halfway through the fade: equal weights
    EXPECT_NEAR(r.x(), 0, 1e-3);
    Step(2);
    EXPECT_NEAR(r.x(), 10, 1e-3);
    Step();
    EXPECT_FALSE(r.anim->IsPlaying("left"));
    EXPECT_TRUE(r.anim->IsPlaying("right"));
}

TEST_F(PlayerTest, CrossFadeQueuedWaitsForTheCurrentClipToFinish) {
    Rig r;
    r.anim->AddClip(Slide("shoot", 0, 10, 1));
    // Idle holds 20, beyond anything shoot reaches, so even a small weight of it would disturb the
    // 5 expected halfway.
    r.anim->AddClip(Slide("idle", 20, 20, 2, WrapMode::Loop));
    r.anim->Play("shoot");
    r.anim->CrossFadeQueued("idle", 0.2f);
    Step(5);
    EXPECT_FALSE(r.anim->IsPlaying("idle")) << "queued, not started";
    EXPECT_NEAR(r.x(), 5, 1e-4) << "the current clip is untouched";
    Step(5);  // shoot reaches its end: idle begins fading in
    EXPECT_TRUE(r.anim->IsPlaying("idle"));
    Step(3);
    EXPECT_NEAR(r.x(), 20, 1e-3);
    EXPECT_FALSE(r.anim->IsPlaying("shoot"));

    // Nothing playing: a queued clip starts at once.
    r.anim->Stop();
    // No frame runs between this call and the check, so the clip must start inside the call
    // itself.
    r.anim->CrossFadeQueued("shoot", 0);
    EXPECT_TRUE(r.anim->IsPlaying("shoot"));
}

TEST_F(PlayerTest, QueuedAfterALoopStartsAtTheEndOfItsCycle) {
    Rig r;
    r.anim->AddClip(Slide("loop", 0, 10, 1, WrapMode::Loop));
    r.anim->AddClip(Slide("after", 50, 50, 1));
    r.anim->Play("loop");
    Step(3);
    r.anim->CrossFadeQueued("after", 0);
    // 0.9 s in all since Play. The wait runs to the end of the loop's cycle, not for a full second
    // from the queueing.
    Step(6);
    EXPECT_FALSE(r.anim->IsPlaying("after"));
    Step(1);  // 1.0 s: the loop's cycle ends
    EXPECT_TRUE(r.anim->IsPlaying("after"));
    // With a fade time of 0 the new clip has full weight in the very frame it starts.
    EXPECT_NEAR(r.x(), 50, 1e-4);
}

class Counter : public BehaviourOf<Counter> {
public:
    const OperationTable& Operations() const override {
        // Clip events name their operation by string, and this table ties those names to the
        // methods. It is static, so it is built on the first call and shared by all Counters.
        static const OperationTable t = OperationTable().Add("AnimEnd", &Counter::AnimEnd).Add("Mark", &Counter::Mark);
        return t;
    }
    int ends = 0, marks = 0, lastMark = 0;
    void AnimEnd() { ++ends; }
    void Mark(int v) { ++marks, lastMark = v; }
};

TEST_F(PlayerTest, EventsCallTheOperationOncePerPass) {
    Rig r;
    auto* counter = r.root->AddComponent<Counter>();
    auto once = Slide("banner", 0, 1, 1);
    // The event sits exactly at the clip's length, so it has to fire in the frame in which the
    // clip also stops.
    once->Event(1, "AnimEnd");
    auto loop = Slide("loop", 0, 1, 1, WrapMode::Loop);
    loop->Event(0.5f, "Mark", 7);
    r.anim->AddClip(once);
    r.anim->AddClip(loop);
    // Banner was added first and plays by itself. The half second after its end shows that the
    // event does not fire again.
    Step(15);
    EXPECT_EQ(counter->ends, 1);
    r.anim->Play("loop");
    Step(26);  // 2.6 s of a 1 s loop: marks at 0.5, 1.5 and 2.5
    EXPECT_EQ(counter->marks, 3);
    EXPECT_EQ(counter->lastMark, 7);
}

TEST_F(PlayerTest, RealTimePlayersMoveWhileTheGameIsPaused) {
    Rig game, real;
    game.anim->AddClip(Slide("move", 0, 10, 1));
    real.anim->AddClip(Slide("move", 0, 10, 1));
    real.anim->useRealTime = true;
    Step(2);
    // Positions are noted before the pause, so the checks measure only what happens during it.
    const float gameAt = game.x(), realAt = real.x();
    Time::SetTimeScale(0);
    Step(3);
    EXPECT_EQ(game.x(), gameAt) << "game time stands still";
    EXPECT_NEAR(real.x(), realAt + 3, 1e-4) << "real time goes on";
    // The scale is set through a static call and not on this test's objects, so it is put back. A
    // failed EXPECT does not leave the test, so this line is still reached.
    Time::SetTimeScale(1);
}

TEST_F(PlayerTest, SampleAppliesASetTimeAtOnce) {
    Rig r;
    r.anim->playAutomatically = false;
    r.anim->AddClip(Slide("move", 0, 10, 2));
    r.anim->Play("move");
    (*r.anim)["move"].speed = 0;
    (*r.anim)["move"].SetNormalizedTime(0.75f);
    // Sample poses the object without a frame: 0.75 of 2 s is 1.5 s, where x is 7.5. With speed 0
    // the time stays as set.
    r.anim->Sample();
    EXPECT_NEAR(r.x(), 7.5f, 1e-4);
    EXPECT_FLOAT_EQ(r.anim->GetClipLength("move"), 2);
}

TEST_F(PlayerTest, MissingClipsAreErrorsNotCrashes) {
    Rig r;
    r.anim->AddClip(Slide("move", 0, 10, 1));
    // The capture has to exist before the calls that log. Play, operator[] and CrossFadeQueued
    // each add one line, which makes the three counted below.
    Log::Capture capture;
    EXPECT_FALSE(r.anim->Play("nope"));
    // Even for an unknown name, operator[] returns a state that can be read, with its time at 0.
    EXPECT_EQ(r.anim->operator[]("nope").normalizedTime(), 0);
    r.anim->CrossFadeQueued("nope", 0.1f);
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("\"nope\""));
}

TEST_F(PlayerTest, ACopiedRigAnimatesItsOwnChild) {
    Rig r;
    r.anim->AddClip(Slide("move", 0, 10, 1));
    // The copy is made before the first frame, so both players start together and both children
    // should be at 5 after 0.5 s. A copy still bound to the original's child would leave its own
    // unmoved.
    GameObject* copy = Instantiate(*r.root);
    Step(5);
    EXPECT_NEAR(copy->FindChild("Child")->transform().localPosition().x, 5, 1e-4);
    EXPECT_NEAR(r.x(), 5, 1e-4);
}

}  // namespace
}  // namespace hf
