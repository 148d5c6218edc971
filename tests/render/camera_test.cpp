// The camera's view follows the game's convention: looking along +z, +x is on the right of the
// picture and +y up; screen points are pixels from the bottom-left corner.
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(Camera, ScreenPointsAndRaysAgree) {
    test::EngineFixture fx;
    GameObject* o = GameObject::Create("Main Camera");
    o->transform().SetPosition({1, 2, -10});
    auto* cam = o->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), cam);

    // Through the centre: straight along forward, from the near plane.
    const Ray centre = cam->ScreenPointToRay({640, 360, 0}, 1280, 720);
    EXPECT_NEAR(centre.direction.z, 1, 1e-4);
    EXPECT_NEAR(centre.origin.z, -10 + cam->nearClip, 1e-3);

    // Right of centre leans to +x, above leans to +y, bottom-left is the origin of the screen.
    struct Case {
        Vec3 screen;
        float signX, signY;
    };
    for (const Case& c : {Case{{1200, 360, 0}, 1, 0}, Case{{80, 360, 0}, -1, 0}, Case{{640, 700, 0}, 0, 1}, Case{{0, 0, 0}, -1, -1}}) {
        const Ray r = cam->ScreenPointToRay(c.screen, 1280, 720);
        if (c.signX != 0) {
            EXPECT_GT(r.direction.x * c.signX, 0.1f) << c.screen.x << "," << c.screen.y;
        }
        if (c.signY != 0) {
            EXPECT_GT(r.direction.y * c.signY, 0.1f) << c.screen.x << "," << c.screen.y;
        }
        // A point along the ray projects back onto the same pixel, at that distance in front.
        const Vec3 p = cam->WorldToScreenPoint(r.GetPoint(10), 1280, 720);
        EXPECT_NEAR(p.x, c.screen.x, 0.05f);
        EXPECT_NEAR(p.y, c.screen.y, 0.05f);
        EXPECT_GT(p.z, 5);
    }
}

TEST(Camera, MainIsTheFirstTakingPartCameraMarkedMain) {
    test::EngineFixture fx;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* a = GameObject::Create("Overlay Camera");
    a->AddComponent<Camera>()->isMain = false;
    GameObject* b = GameObject::Create("Main Camera");
    auto* cam = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    b->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    b->SetActive(true);
    Destroy(b);
    fx.Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace hf
