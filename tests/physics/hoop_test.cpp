// The hoop's and the arena's colliders stand where the court layout says, on bare roots and on roots
// whose parts the art has already made.
#include "PhysicsFixture.h"

#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

struct Ray {
    Vec3 from, direction;
    const char* expectedName;  // nullptr: nothing solid on the way
    Vec3 expectedPoint;
};

void ExpectRays(const std::vector<Ray>& rays, const char* what) {
    for (const Ray& r : rays) {
        RaycastHit hit;
        const bool any = Physics::Raycast(r.from, r.direction, hit, 30.0f);
        if (!r.expectedName) {
            EXPECT_FALSE(any) << what << ": hit " << (any && hit.gameObject ? hit.gameObject->Name() : "");
            continue;
        }
        ASSERT_TRUE(any) << what << ": " << r.expectedName;
        EXPECT_EQ(hit.gameObject->Name(), r.expectedName) << what;
        EXPECT_NEAR(glm::length(hit.point - r.expectedPoint), 0, 3e-3f) << what << ": " << r.expectedName;
    }
}

TEST(Hoop, CollidersStandWhereTheCourtSaysOnBareAndOnArtRoots) {
    using namespace court;
    const Vec3 at{2, 0, -3};
    const std::vector<Ray> rays = {
        {at + Vec3(0.5f, 3.4f, -2), {0, 0, 1}, "pano", at + Vec3(0.5f, 3.4f, kBoardFrontZ)},
        {at + Vec3(1, kRimCentre.y, 0), {-1, 0, 0}, "pota", at + Vec3(kRimRadius + kRimTube, kRimCentre.y, 0)},
        {at + Vec3(0, 10, 0), {0, -1, 0}, nullptr, {}},  // down the ring: only the basket and net volumes
    };
    for (const bool withArt : {false, true}) {
        test::PhysicsFixture p;
        GameObject* hoop = GameObject::Create("Hoop");
        hoop->transform().SetPosition(at);
        if (withArt) {
            // The art's board: a unit cube scaled to size, and a net with nothing on it yet.
            GameObject* pano = GameObject::Create("pano", hoop);
            pano->transform().SetLocalPosition({0, kBoardBottomY + 0.5f * kBoardHeight, kBoardFrontZ + 0.5f * kBoardThickness});
            pano->transform().SetLocalScale({kBoardWidth, kBoardHeight, kBoardThickness});
            GameObject::Create("Net", hoop);
        }
        content::AddHoopColliders(*hoop);
        ExpectRays(rays, withArt ? "art" : "bare");
        int panos = 0;
        for (Transform* c : hoop->transform().children()) panos += c->gameObject().Name() == "pano";
        EXPECT_EQ(panos, 1) << "an existing part is used, not doubled";
        GameObject* target = hoop->FindChild("BasketTarget");
        ASSERT_TRUE(target);
        EXPECT_NEAR(target->transform().position().y, 0.5f * (kTargetTopY + kTargetBottomY), 1e-5f);
    }
}

TEST(Hoop, TheArenaHasAFloorAndAFenceAllRound) {
    using namespace court;
    test::PhysicsFixture p;
    content::AddArenaColliders(*GameObject::Create("Arena"));
    const float midZ = 0.5f * (kCourtBackZ + kCourtFrontZ);
    const Vec3 centre{0, 1, midZ};
    ExpectRays({{centre, {0, -1, 0}, "Floor", {0, kFloorY, midZ}},
                {centre, {1, 0, 0}, "tel_orguler", {kCourtHalfWidth, 1, midZ}},
                {centre, {-1, 0, 0}, "tel_orguler", {-kCourtHalfWidth, 1, midZ}},
                {centre, {0, 0, 1}, "tel_orguler", {0, 1, kCourtBackZ}},
                {centre, {0, 0, -1}, "tel_orguler", {0, 1, kCourtFrontZ}}},
               "arena");
}

}  // namespace
}  // namespace hf
