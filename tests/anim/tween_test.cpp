// Easing curves, value tweens in sequence, and the UI's scale tween.
#include "platform/anim/Easing.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/ScaleTween.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// Checks easing values directly, then drives two kinds of tween by stepping an engine fixture
// frame by frame and comparing the object's transform with values worked out from elapsed time.
// Both tweens feed time through an Ease curve, so a wrong curve can show up in their tests too.
// Frame counts and step lengths belong together: changing one shifts the later expectations in
// that test.
TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // Relies on the Ease values running without gaps from 0 to InOutBounce as the last; a curve
    // added after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5) << i;
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5) << i;
        EXPECT_NEAR(Evaluate(e, -3), 0, 1e-5) << "clamped " << i;
        EXPECT_NEAR(Evaluate(e, 7), 1, 1e-5) << "clamped " << i;
    }
    struct Case {
        Ease e;
        float t, want;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},    {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutBounce, 1 / 2.75f, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.e, c.t), c.want, 1e-5) << static_cast<int>(c.e);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1) << "overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "pulls back first";
    EXPECT_EQ(EaseFromName("OutBounce"), Ease::OutBounce);
    EXPECT_EQ(EaseFromName("Bouncy"), std::nullopt);
}

TEST(Tween, StepsRunInSequenceFromWhereTheObjectIs) {
    test::EngineFixture fx;
    GameObject* bomb = GameObject::Create("Bomb");
    bomb->transform().SetPosition({1, 0, 0});
    int done = 0;
    TweenSequence::On(*bomb)
        .MoveTo({1, 4, 0}, 0.4f, Ease::Linear)
        .RotateTo({0, 350, 0}, 0.2f)
        .ScaleTo({2, 2, 2}, 0.2f, Ease::InQuad)
        .Then([&] { ++done; });
    fx.Frames(1, 0.1);  // starts this frame
    fx.Frames(1, 0.1);
    // The starting frame counts as well: two frames of 0.1 s out of 0.4 s put y at 4 * 0.5 = 2.
    EXPECT_NEAR(bomb->transform().position().y, 2, 1e-4) << "halfway up";
    fx.Frames(2, 0.1);
    EXPECT_NEAR(bomb->transform().position().y, 4, 1e-4);
    fx.Frames(1, 0.1);
    // 350 is reached the short way round: through 355, not 175.
    EXPECT_NEAR(DeltaAngle(bomb->transform().localEulerAngles().y, 355), 0, 0.01);
    fx.Frames(2, 0.1);
    // 0.7 s in: the turn ended at 0.6 s, so the scale step is half done and InQuad gives 0.25,
    // hence 1 + 0.25 * (2 - 1).
    EXPECT_NEAR(bomb->transform().localScale().x, 1.25f, 1e-4) << "eased in: a quarter of the way at half time";
    EXPECT_EQ(done, 0);
    fx.Frames(2, 0.1);
    EXPECT_NEAR(bomb->transform().localScale().x, 2, 1e-4);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bomb->GetComponent<TweenSequence>()->isPlaying());
}

TEST(ScaleTween, PopsOpenAndShrinksBackOnRealTimeWhenAsked) {
    test::EngineFixture fx;
    GameObject* window = GameObject::Create("window");
    auto* t = window->AddComponent<ScaleTween>();
    t->from = Vec3{0};
    t->to = Vec3{1};
    t->duration = 0.75f;
    t->ease = Ease::OutBounce;
    t->ignoreTimeScale = true;
    int finished = 0;
    t->onFinished = [&] { ++finished; };
    t->ResetToBeginning();
    EXPECT_EQ(window->transform().localScale(), Vec3{0});
    fx.Frames(1);  // Start
    Time::SetTimeScale(0);
    t->PlayForward();
    fx.Frames(45);  // 0.75 s of real time while the game is paused
    EXPECT_NEAR(window->transform().localScale().x, 1, 1e-5);
    EXPECT_EQ(finished, 1);
    t->duration = 0.25f;
    t->PlayReverse();
    // Eight frames are about 0.13 s of the new 0.25 s, so the window is still part open; sixteen
    // pass the end.
    fx.Frames(8);
    EXPECT_GT(window->transform().localScale().x, 0);
    fx.Frames(8);
    EXPECT_NEAR(window->transform().localScale().x, 0, 1e-5);
    // Reaching the start in reverse calls onFinished as well.
    EXPECT_EQ(finished, 2);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace hf
