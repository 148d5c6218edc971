// Swipes through the input layer into the real match: which of them throw, and with what power.
#include "match/MatchFixture.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

enum class Ending { Lift, HoldStill, PullBack };

struct SwipeCase {
    const char* what;
    float fraction;  // of the screen height, up (negative: down)
    Ending ending;
    bool throws;
    float powerLo, powerHi;
    friend void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.what; }
};

class SwipeTable : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTable, ReleaseAndPower) {
    const SwipeCase c = GetParam();
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    const Vec2 from{640, 150};
    m.Touch(InputEvent::Type::TouchDown, from);
    for (int i = 1; i <= 8; ++i) m.Touch(InputEvent::Type::TouchMove, from + Vec2{0, c.fraction * 720 * i / 8});
    Vec2 at = from + Vec2{0, c.fraction * 720};
    if (c.ending == Ending::HoldStill) {
        for (int i = 0; i < 3; ++i) m.Touch(InputEvent::Type::TouchMove, at += Vec2{1, 0});  // moving, but by 1 px
    } else if (c.ending == Ending::PullBack) {
        m.Touch(InputEvent::Type::TouchMove, at = from + Vec2{0, 0.3f * 720});
    }
    m.Touch(InputEvent::Type::TouchUp, at);
    m.Seconds(0.7f);  // the launch comes half a second after the release

    GameScript& g = m.game();
    ASSERT_EQ(g.throws().size(), c.throws ? 1u : 0u) << c.what;
    EXPECT_EQ(g.statTotalShoot, c.throws ? 1 : 0);
    if (c.throws) {
        EXPECT_GE(g.throws()[0].power, c.powerLo) << c.what;
        EXPECT_LE(g.throws()[0].power, c.powerHi) << c.what;
        EXPECT_TRUE(g.isFlicked);
    }
}

// With the first ball's curve (k = 2.2): a third of the screen gives pi^2/10; a pull-back releases
// with the power of that frame, well below the peak of about 1.39.
INSTANTIATE_TEST_SUITE_P(Match, SwipeTable,
                         ::testing::Values(SwipeCase{"too weak", 0.05f, Ending::Lift, false, 0, 0},
                                           SwipeCase{"downward", -0.3f, Ending::Lift, false, 0, 0},
                                           SwipeCase{"lifted after a third of the screen", 1 / 3.0f, Ending::Lift, true, 0.98f, 0.995f},
                                           SwipeCase{"held still", 0.25f, Ending::HoldStill, true, 0.6f, 0.9f},
                                           SwipeCase{"pulled back", 0.5f, Ending::PullBack, true, 0.85f, 0.95f}),
                         [](const auto& param) { return std::to_string(param.index); });

TEST(Swipe, AThrowedBallIsFollowedByTheNextAfterItsTime) {
    MatchFixture m(GameModes::Arcade);
    m.StartPlay();
    Ref<GameObject> first = m.game().ball;
    m.SwipeUp(1 / 3.0f);
    m.Seconds(1.0f);
    EXPECT_EQ(m.game().ball, first) << "no new ball while the throw is on its way";
    m.Seconds(2.0f);  // 2.5 s after the release in Arcade
    EXPECT_NE(m.game().ball, first);
    EXPECT_FALSE(m.game().isFlicked);
}

// Beside the edge of the least power that throws: a swipe a little short of it keeps the ball, one
// a little past it spends it.
INSTANTIATE_TEST_SUITE_P(LeastPower, SwipeTable,
                         ::testing::Values(SwipeCase{"just short of the least power", 0.075f, Ending::Lift, false, 0, 0},
                                           SwipeCase{"just past the least power", 0.085f, Ending::Lift, true, 0.3f, 0.33f}),
                         [](const auto& param) { return std::to_string(param.index); });

// A sideways drift turns the aim only past the dead zone: a direction of 0.15 throws straight, one
// of 0.25 aims aside by a third of it over two.
TEST(Swipe, OnlyADriftPastTheDeadZoneAimsAside) {
    struct Case {
        float drift;
        float directionLo, directionHi;
        bool aside;
    };
    for (const Case& c : {Case{0.035f, 0.1f, 0.19f, false}, Case{0.06f, 0.21f, 0.3f, true}}) {
        MatchFixture m(GameModes::Arcade);
        m.StartPlay();
        GameScript& g = m.game();
        const float restX = g.ballTarget->transform().localPosition().x;
        m.SwipeUp(1 / 3.0f, 8, c.drift);
        m.Seconds(0.7f);
        ASSERT_EQ(g.throws().size(), 1u);
        const float direction = g.throws()[0].direction;
        ASSERT_GE(direction, c.directionLo) << "drift " << c.drift;
        ASSERT_LE(direction, c.directionHi) << "drift " << c.drift;
        const float moved = g.ballTarget->transform().localPosition().x - restX;
        EXPECT_NEAR(moved, c.aside ? direction / 1.5f : 0.0f, 1e-4f) << "direction " << direction;
    }
}

// The ball flies to its aim in T = 0.8 + 0.4 (d - 2) / 6 seconds from a distance d: its sideways
// and forward speed at the launch cover the way to the aim point in exactly that time.
TEST(Swipe, TheFlightTimeFollowsTheDistance) {
    for (GameModes mode : {GameModes::Arcade, GameModes::AllStars}) {
        MatchFixture m(mode);
        m.StartPlay();
        GameScript& g = m.game();
        m.SwipeUp(1 / 3.0f);
        Ref<GameObject> ball = g.ball;
        auto* body = ball ? ball->GetComponent<Rigidbody>() : nullptr;
        ASSERT_NE(body, nullptr);
        for (int i = 0; i < 60 && body->isKinematic(); ++i) m.Frames(1);  // the launch, before its first step
        ASSERT_FALSE(body->isKinematic());
        const Vec3 from = ball->transform().position(), to = g.ballTarget->transform().position();
        const Vec3 v = body->velocity();
        const float flight = glm::length(Vec2{to.x - from.x, to.z - from.z}) / glm::length(Vec2{v.x, v.z});
        EXPECT_NEAR(flight, 0.8f + 0.4f * (g.ballDistance - 2) / 6, 1e-3f) << ModeName(mode) << " at " << g.ballDistance;
    }
}

}  // namespace
}  // namespace hf::test
