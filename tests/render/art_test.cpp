// The art carries the names the game looks up, and the balls can be told apart.
#include "content/Content.h"
#include "content/art/Arena.h"
#include "content/art/Balls.h"
#include "content/art/Hoop.h"
#include "content/art/Paint.h"
#include "content/art/Shooter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(Art, PreviewSceneHasTheHoopShooterAndHandPath) {
    content::RegisterAll();
    test::EngineFixture fx;
    ASSERT_TRUE(fx.engine().scenes().LoadNow("ArenaPreview1"));
    GameObject* hoop = GameObject::Find("Hoop");
    ASSERT_NE(hoop, nullptr);
    for (const char* part : {"pano", "pota", "BasketTarget", "Net", "Post"}) EXPECT_NE(hoop->FindChild(part), nullptr) << part;
    EXPECT_NE(hoop->FindChild("pano")->GetComponent<MeshRenderer>(), nullptr);

    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->FindChild("Player3"), nullptr);
    std::string path;
    // The path grows by one bone per turn and is looked up from the player each time, so a failure
    // names the first link that is missing. After the loop it holds the whole chain, which the
    // ball's path below is built on.
    for (const char* bone : content::kHandPath) {
        path += (path.empty() ? "" : "/") + std::string(bone);
        ASSERT_NE(player->FindChild(path), nullptr) << path;
    }
    GameObject* ballStart = player->FindChild(path + "/BallDummy/BallStart");
    ASSERT_NE(ballStart, nullptr);
    // The default pose holds the ball in front of the chest: ahead of the figure, at chest height.
    const Vec3 hand = player->transform().InverseTransformPoint(ballStart->transform().position());
    // The point is in the player's own space, so these limits hold wherever the scene places or
    // turns the figure: x is sideways, y is height and z is ahead.
    EXPECT_NEAR(hand.x, 0, 0.05f);
    EXPECT_GT(hand.y, 1.2f);
    EXPECT_LT(hand.y, 1.7f);
    EXPECT_GT(hand.z, 0.25f);
    fx.Frames(3);
}

TEST(Art, ArenasHaveFloorCrowdLightsAndTheStreetAFence) {
    content::RegisterAll();
    test::EngineFixture fx;
    GameObject* root = GameObject::Create("Stadiums");
    for (int i = 0; i < content::kArenaCount; ++i) {
        GameObject& arena = content::BuildArena(i, *root);
        EXPECT_NE(arena.FindChild("Floor"), nullptr) << i;
        EXPECT_NE(arena.FindChild("Floor")->GetComponent<MeshRenderer>(), nullptr) << i;
        EXPECT_FALSE(arena.GetComponentsInChildren<Light>(true).empty()) << i;
        int crowd = 0, fence = 0;
        // Every arena hangs under the same root, but the search starts at this arena, so the
        // street court's fence cannot count for another one.
        for (MeshRenderer* r : arena.GetComponentsInChildren<MeshRenderer>(true)) {
            crowd += r->gameObject()->Name() == "Crowd";
            fence += r->gameObject()->Name() == "tel_orguler";
        }
        EXPECT_GT(crowd, 0) << i;
        // Comparing the two truths checks both directions: arena 1 must have at least one fence
        // piece, and the others must have none.
        EXPECT_EQ(fence > 0, i == 1) << "only the street court has a fence; arena " << i;
    }
}

TEST(Art, BallsAreDistinctAndResourcesExist) {
    content::RegisterAll();
    test::EngineFixture fx;
    std::vector<Vec3> means;
    for (int i = 0; i < content::kBallCount; ++i) {
        auto t = Resources::Load<Texture>(content::BallTexturePath(i));
        ASSERT_NE(t, nullptr) << i;
        t->EnsurePixels();
        // Four bytes per pixel; the cast makes the whole product a size_t.
        ASSERT_EQ(t->rgba.size(), static_cast<std::size_t>(t->width) * t->height * 4);
        Vec3 mean(0);
        for (std::size_t p = 0; p < t->rgba.size(); p += 4) mean += Vec3(t->rgba[p], t->rgba[p + 1], t->rgba[p + 2]);
        mean /= static_cast<float>(t->rgba.size() / 4);
        means.push_back(mean);
    }
    // Told apart at a glance: every pair differs in average colour or in its pattern.
    for (int a = 0; a < content::kBallCount; ++a)
        for (int b = a + 1; b < content::kBallCount; ++b) {
            auto ta = Resources::Load<Texture>(content::BallTexturePath(a)), tb = Resources::Load<Texture>(content::BallTexturePath(b));
            double diff = 0;
            // Bytes are compared place by place, so two balls with the same average colour still
            // differ when their patterns lie differently. Alpha counts in the average too: with
            // equal alpha, a gap of 20 in each of red, green and blue gives 60 / 4 = 15 and
            // passes, while 16 gives exactly 12 and fails.
            for (std::size_t p = 0; p < ta->rgba.size(); ++p) diff += std::abs(ta->rgba[p] - tb->rgba[p]);
            diff /= static_cast<double>(ta->rgba.size());
            EXPECT_GT(diff, 12.0) << "balls " << a << " and " << b << " look alike";
        }
    for (int i = 1; i <= 3; ++i) {
        auto court = Resources::Load<Texture>("Assets/Courts/Court" + std::to_string(i));
        ASSERT_NE(court, nullptr) << i;
        EXPECT_GT(court->width, 0);
    }
    GameObject* icons = Resources::LoadTemplate("Assets/BonusIcons");
    ASSERT_NE(icons, nullptr);
    for (const char* name : {"ExtraTime", "ExtraBall", "FactoryX2", "FactoryX4", "FactoryX6"}) {
        GameObject* icon = icons->FindChild(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_NE(icon->GetComponent<MeshRenderer>(), nullptr) << name;
    }
}


// A painted star has five sharp points and straight edges: just outside the middle of each edge
// there is nothing, just inside it is solid (an edge bowed out like a petal covers both).
TEST(Art, StarsHaveFivePointsAndStraightEdges) {
    content::art::Canvas cv("star", 100, 100);
    cv.Star(50, 50, 40, {1, 1, 1, 1});
    const auto corners = content::art::StarCorners(50, 50, 40);
    auto alpha = [&](Vec2 p) { return cv.Get(static_cast<int>(p.x), static_cast<int>(p.y)).w; };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Neighbouring corners make one edge; the remainder joins the last corner back to the
        // first.
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], mid = (a + b) / 2.0f;
        // This points from the centre through the middle of the edge, not square to the edge, so
        // both probes lie a little less than three pixels from the line.
        const Vec2 outward = glm::normalize(mid - Vec2{50, 50});
        EXPECT_LT(alpha(mid + outward * 3.0f), 0.05f) << "outside edge " << i;
        EXPECT_GT(alpha(mid - outward * 3.0f), 0.95f) << "inside edge " << i;
    }
    int points = 0;
    bool was = alpha({50 + 30 * std::cos(0.0f), 50 + 30 * std::sin(0.0f)}) > 0.5f;
    // An arm is counted where the circle passes from empty to solid. Step 720 comes back to the
    // starting angle, so an arm lying across the start is counted once, on re-entry. Each step
    // moves about a quarter of a pixel (30 * 6.28 / 720), too little to jump over an arm.
    for (int step = 1; step <= 720; ++step) {
        const float a = static_cast<float>(step) / 720 * 6.2831853f;
        const bool now = alpha({50 + 30 * std::cos(a), 50 + 30 * std::sin(a)}) > 0.5f;
        points += now && !was;
        was = now;
    }
    EXPECT_EQ(points, 5) << "points crossed on a circle between the notches and the tips";
    // Rows count downwards: the tip is at y = 50 - 40 = 10, and this pixel is just beneath it.
    EXPECT_GT(alpha({50, 12}), 0.5f) << "the top point stands straight up";
}

}  // namespace
}  // namespace hf
