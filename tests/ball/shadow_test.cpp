// The fake shadow under a ball: where it lies for each lighting, level whatever the ball's spin, and
// put back when something else has moved it while the ball stood still.
#include "ball/Effects.h"
#include "platform/core/GameObject.h"
#include "state/Setting.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct ShadowCase {
    int arena;
    Vec3 ball;
    Vec3 shadow;  // where it lies for a ball there
};

TEST(BallShadow, LiesWhereTheArenasLightPutsItAndStaysLevel) {
    const int arenaBefore = Setting::currentArena;
    const ShadowCase cases[] = {
        {0, {1, 2, 3}, {1 + 2 - 0.1f, 0.01f, 3 - 2}},
        {1, {1, 2, 3}, {1 - 2, 0.01f, 3 + 2}},
        {0, {-4, 0.5f, 6}, {-4 + 0.5f - 0.1f, 0.01f, 6 - 0.5f}},
    };
    for (const auto& c : cases) {
        test::EngineFixture fx;
        Setting::currentArena = c.arena;
        GameObject* ball = GameObject::Create("Ball");
        ball->transform().SetLocalScale({0.24f, 0.24f, 0.24f});
        GameObject* shadow = GameObject::Create("Shadow", ball);
        shadow->AddComponent<BallShadow>();
        Transform& b = ball->transform();
        Transform& s = shadow->transform();

        b.SetPosition(c.ball);
        b.SetRotation(QuatFromEuler({30, 60, 90}));
        fx.Frames(1);
        ExpectNear(s.position(), c.shadow);
        EXPECT_NEAR(std::abs(glm::dot(s.rotation(), QuatIdentity())), 1, 1e-5f);

        // A ball that moves and spins takes the shadow along, level.
        b.SetPosition(c.ball + Vec3(1, 0, 0));
        b.SetRotation(QuatFromEuler({0, 10, 45}));
        fx.Frames(1);
        ExpectNear(s.position(), c.shadow + Vec3(1, 0, 0));
        EXPECT_NEAR(std::abs(glm::dot(s.rotation(), QuatIdentity())), 1, 1e-5f);

        // A still ball leaves it alone, unless something else moved it.
        const Vec3 placed = s.localPosition();
        fx.Frames(3);
        EXPECT_EQ(s.localPosition(), placed);
        s.SetPosition({9, 9, 9});
        s.SetRotation(QuatFromEuler({0, 90, 0}));
        fx.Frames(1);
        ExpectNear(s.position(), c.shadow + Vec3(1, 0, 0));
        EXPECT_NEAR(std::abs(glm::dot(s.rotation(), QuatIdentity())), 1, 1e-5f);
    }
    Setting::currentArena = arenaBefore;
}

}  // namespace
}  // namespace hf
