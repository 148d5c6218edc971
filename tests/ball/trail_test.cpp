// The swipe's trail: it fades out over its delay after the swipe and is cleared, and the next swipe
// starts it opaque again, on a material that had no colour of its own as on one that had.
#include "ball/Effects.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(Trail, FadesAfterTheSwipeAndComesBackOpaque) {
    for (const bool coloured : {true, false}) {
        SCOPED_TRACE(coloured ? "material with a colour" : "material without one");
        test::EngineFixture fx;
        GameObject* trail = GameObject::Create("Trail");
        auto* renderer = trail->AddComponent<TrailRenderer>();
        renderer->sharedMaterial = Material::Make(Shading::Additive, "trail");
        Material& m = *renderer->sharedMaterial;
        if (coloured) m.SetColor("_Color", {0.2f, 0.4f, 0.6f, 0.8f});
        const Vec4 rgb = coloured ? Vec4(0.2f, 0.4f, 0.6f, 0) : Vec4(1, 1, 1, 0);
        auto* controller = GameObject::Create("Swipe")->AddComponent<TrailController>();
        controller->_trailObject = trail;
        fx.Frames(1);

        controller->BeginDrawTrail();
        EXPECT_EQ(m.GetColor("_Color").w, 1);
        EXPECT_TRUE(trail->activeSelf());
        fx.Frames(3);
        controller->EndDrawTrail(true);
        EXPECT_TRUE(controller->fading());

        // A tenth of a second into the 0.3 s fade: two thirds left, in the colour it had.
        fx.Frames(6);
        const Vec4 mid = m.GetColor("_Color");
        EXPECT_EQ(Vec3(mid), Vec3(rgb));
        EXPECT_NEAR(mid.w, 2.0f / 3.0f, 0.06f);
        EXPECT_TRUE(trail->activeSelf());

        fx.Frames(60);
        EXPECT_FALSE(controller->fading());
        EXPECT_EQ(m.GetColor("_Color"), rgb) << "faded out";
        EXPECT_FALSE(trail->activeSelf()) << "cleared once faded";

        controller->BeginDrawTrail();
        EXPECT_EQ(m.GetColor("_Color"), rgb + Vec4(0, 0, 0, 1));
        EXPECT_TRUE(trail->activeSelf());
    }
}

}  // namespace
}  // namespace hf
