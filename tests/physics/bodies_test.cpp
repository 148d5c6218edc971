// Bodies: the kinematic switch, launches, constraints, copies, compounds, layers and meshes.
#include "PhysicsFixture.h"

#include "content/physics/CourtMaterials.h"
#include "platform/core/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/ShapeColliders.h"

#include <gtest/gtest.h>

#include <functional>

namespace hf {
namespace {

using test::Body;
using test::Events;

// Two ways a ball is let go: thrown from the hand, and released while touching the floor (the pair
// Bullet filed when the ball was kinematic must be looked at again).
TEST(Bodies, KinematicBallSwitchedToDynamicFallsAndLandsOnTheFloor) {
    struct Case {
        const char* what;
        Vec3 held;
        // Upward speed in m/s given at release. At 0 the ball gets no push at all, so it has to
        // start moving from the switch to dynamic alone.
        float launch;
    };
    for (const Case& c :
         {Case{"thrown from the hand", {1.0f, 2.5f, -1.0f}, 3.0f}, Case{"let go on the floor", {1.0f, 0.11f, -1.0f}, 0.0f}}) {
        test::PhysicsFixture p;
        p.Court();
        GameObject* ball = p.Ball({0, 2.0f, 0}, /*dynamic=*/false);
        // Ten steps of gravity would pull a dynamic ball down visibly, so an unchanged height
        // shows that the kinematic body ignores it.
        p.Steps(10);
        EXPECT_FLOAT_EQ(ball->transform().position().y, 2.0f) << "a kinematic ball hangs where it is put";
        ball->transform().SetPosition(c.held);  // carried in the hand
        p.Steps(5);
        // The switch has to come before the push, since the velocity is read back below without a
        // step in between.
        Body(ball).SetKinematic(false);
        Body(ball).AddForce({0, c.launch, 0}, ForceMode::VelocityChange);
        EXPECT_NEAR(Body(ball).velocity().y, c.launch, 1e-5f) << "a velocity change is immediate and ignores the mass";
        p.Steps(600);  // a ball of restitution 0.8 bounces for about seven seconds
        const Vec3 at = ball->transform().position();
        EXPECT_NEAR(at.y, court::kBallRadius, 0.01f) << c.what << ": it must rest on the floor, not fall through it";
        // Both cases let go at x = 1 with no sideways push, so a drift beyond 5 cm would mean that
        // the contacts shove the ball sideways.
        EXPECT_NEAR(at.x, 1.0f, 0.05f) << c.what;
        ASSERT_FALSE(Events(ball).lines.empty()) << c.what;
        EXPECT_EQ(Events(ball).lines.front(), "hit:Floor") << c.what;
    }
}

// Every mode brings a ball of the game's mass from rest to 2 m/s: forces over a second of steps,
// impulses at once.
TEST(Bodies, ForceModesScaleByMassAndTimeAsNamed) {
    struct Case {
        ForceMode mode;
        // The forces carry the mass as a factor, 2 * m, because the mode divides it out again;
        // acceleration and velocity change take the plain 2.
        float amount;
        bool everyStep;
    };
    const float m = content::kBallMass;
    for (const Case& c : {Case{ForceMode::Force, 2 * m, true}, Case{ForceMode::Acceleration, 2, true},
                          Case{ForceMode::Impulse, 2 * m, false}, Case{ForceMode::VelocityChange, 2, false}}) {
        test::PhysicsFixture p;
        GameObject* ball = p.Ball({0, 5, 0});
        Body(ball).SetUseGravity(false);
        for (int i = 0; i < 50; ++i) {
            // A push counts for one step, so the lasting modes are renewed before each: 50 pushes
            // of 2 m/s² over 0.02 s add 0.04 m/s apiece, 2 m/s in all. If a force stayed on after
            // its step, the sum would overshoot.
            if (c.everyStep || i == 0) Body(ball).AddForce({c.amount, 0, 0}, c.mode);
            p.Steps(1);
        }
        EXPECT_NEAR(Body(ball).velocity().x, 2.0f, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST(Bodies, BodiesFallUnderTheWorldsGravity) {
    // Gravity is shared by the whole process, so it is put back however the test ends. Declared
    // before the fixture, this object is destroyed after it, and gravity changes back only once
    // the test's world is gone.
    struct Restore {
        Vec3 g = Physics::gravity();
        ~Restore() { Physics::SetGravity(g); }
    } restore;
    EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
    test::PhysicsFixture p;
    GameObject* ball = p.Ball({0, 10, 0});
    // Set after the ball exists, so a body already made must take up the new value too.
    Physics::SetGravity({0, -4.9f, 0});
    // Half a second of steps drops the ball 0.637 m. The exact curve, g·t²/2, would give 0.6125 m,
    // and the tolerance of 1 mm tells the two apart.
    p.Steps(25);
    // Semi-implicit Euler: the drop after n steps of dt is g·dt²·n(n+1)/2.
    EXPECT_NEAR(10.0f - ball->transform().position().y, 4.9f * 0.02f * 0.02f * (25 * 26 / 2.0f), 1e-3f);
    // No gravity means no further acceleration, not a stop: the ball keeps the 4.9 * 0.5 = 2.45
    // m/s it has gained and covers 1.225 m in the next 25 steps.
    Physics::SetGravity({0, 0, 0});
    const float y = ball->transform().position().y;
    p.Steps(25);
    EXPECT_NEAR(ball->transform().position().y, y - 25 * 0.02f * 4.9f * 0.02f * 25, 1e-3f) << "it coasts on";
}

TEST(Bodies, PrimitiveShapesRestAtTheirSizeTimesTheirScale) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> add;
        Vec3 scale;
        // Height of the object's origin, not of its lowest point, once it lies on the floor at y =
        // 0. The tall box is 0.4 high and scaled by 2, so its origin rests at 0.4.
        float restHeight;
    };
    const Case cases[] = {
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(0.3f); }, Vec3(1), 0.3f},
        {"scaled sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(0.3f); }, Vec3(2), 0.6f},
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>(Vec3(1, 0.4f, 1)); }, Vec3(1), 0.2f},
        {"tall box", [](GameObject& o) { o.AddComponent<BoxCollider>(Vec3(1, 0.4f, 1)); }, Vec3(1, 2, 1), 0.4f},
        {"upright capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.2f, 1.0f, 1); }, Vec3(1), 0.5f},
        {"lying capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.2f, 1.0f, 0); }, Vec3(1), 0.2f},
        {"raised box",
         [](GameObject& o) {
             // The shape's centre sits 0.5 above the origin and its underside 0.2 below that
             // centre, so the origin ends up 0.3 under the floor when the box rests on it.
             o.AddComponent<BoxCollider>(Vec3(1, 0.4f, 1))->SetCenter({0, 0.5f, 0});
         },
         Vec3(1), -0.3f},
    };
    for (const Case& c : cases) {
        test::PhysicsFixture p;
        p.Court();
        GameObject* o = GameObject::Create("Shape");
        o->transform().SetLocalScale(c.scale);
        // Each shape starts 5 cm clear of the floor, so it has to fall and be stopped; starting in
        // contact would prove less.
        o->transform().SetPosition({0, c.restHeight + 0.05f, 0});
        c.add(*o);
        o->AddComponent<Rigidbody>();
        p.Steps(60);
        EXPECT_NEAR(o->transform().position().y, c.restHeight, 0.01f) << c.what;
    }
}

TEST(Bodies, ConstraintsHoldTheirAxes) {
    struct Case {
        std::uint32_t constraints;
        bool falls;
        bool spins;
    };
    for (const Case& c : {Case{kConstraintsNone, true, true}, Case{kFreezeRotation, true, false}, Case{kFreezePositionY, false, true},
                          Case{kFreezeAll, false, false}}) {
        test::PhysicsFixture p;
        GameObject* ball = p.Ball({0, 5, 0});
        // Set before the push, so that the impulse itself is filtered. Applied 0.1 above the
        // centre, it would otherwise give both a sideways speed and a turn about z.
        Body(ball).SetConstraints(c.constraints);
        // Off the centre: pushes and turns.
        Body(ball).AddForceAtPosition({0.5f, 0, 0}, {0, 5.1f, 0}, ForceMode::Impulse);
        p.Steps(10);
        // A free ball drops about 0.22 m in ten steps, to 4.78, well under the 4.9 limit; one held
        // in y stays at 5 even though it may slide along x.
        EXPECT_EQ(ball->transform().position().y < 4.9f, c.falls) << c.constraints;
        EXPECT_EQ(glm::length(Body(ball).angularVelocity()) > 0.1f, c.spins) << c.constraints;
    }
}

TEST(Bodies, ARigidbodyAddedOrRemovedLaterTakesOrLeavesItsColliders) {
    test::PhysicsFixture p;
    GameObject* o = GameObject::Create("Lump");
    o->transform().SetPosition({0, 5, 0});
    o->AddComponent<SphereCollider>(0.2f);
    p.Steps(5);
    // Compared exactly: a static object's transform must not be written with even a rounding
    // error.
    EXPECT_EQ(o->transform().position().y, 5.0f) << "a collider alone is static";
    o->AddComponent<Rigidbody>();
    p.Steps(20);
    EXPECT_LT(o->transform().position().y, 4.5f) << "with a rigidbody it falls";
    // The lump is falling at about 4 m/s here, so a body left behind in the world would show as
    // movement over the 20 steps below.
    Destroy(o->GetComponent<Rigidbody>());
    // One frame lets the removal take hold before the height is taken as the reference.
    p.Steps(1);
    const float y = o->transform().position().y;
    p.Steps(20);
    EXPECT_EQ(o->transform().position().y, y) << "without it, it is static again";
    RaycastHit hit;
    // Standing still is not enough: the collider must also be back in the world as a static one
    // that rays can find.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, o);
}

// The throw sets the spin while the rotation is still frozen from the hand, then frees it.
TEST(Bodies, SpinSetJustBeforeTheRotationIsFreedCarriesOver) {
    // The frozen run is the control: it shows that the turn comes from lifting the constraint and
    // not from setting the spin.
    for (const bool freed : {true, false}) {
        test::PhysicsFixture p;
        GameObject* ball = p.Ball({0, 5, 0}, /*dynamic=*/false);
        Body(ball).SetConstraints(kFreezeRotation);
        p.Steps(2);
        Body(ball).SetKinematic(false);
        // The length of this spin is about 54 rad/s, so three steps turn the ball roughly 3.2 rad.
        // The limits below, 0.5 rad and 40 rad/s, leave ample room for damping.
        Body(ball).SetAngularVelocity({-50, 0, -20});
        if (freed) Body(ball).SetConstraints(kConstraintsNone);
        // Taken after the constraint is lifted and before any step, so only turning done by the
        // simulation is measured.
        const Quat before = ball->transform().rotation();
        p.Steps(3);
        const float turned = glm::angle(glm::inverse(before) * ball->transform().rotation());
        EXPECT_EQ(turned > 0.5f, freed) << (freed ? "freed" : "still frozen") << ": turned " << turned;
        EXPECT_EQ(glm::length(Body(ball).angularVelocity()) > 40, freed);
    }
}

TEST(Bodies, CopiesHaveBodiesOfTheirOwn) {
    test::PhysicsFixture p;
    p.Court();
    GameObject* original = p.Ball({0, 1.0f, 0});
    // Without gravity the original drifts level at 1 m/s, which gives the copy a plain velocity to
    // be compared with.
    Body(original).SetUseGravity(false);
    Body(original).SetVelocity({1, 0, 0});
    p.Steps(5);
    GameObject* copy = Instantiate(*original, {0, 3.0f, 2.0f}, QuatIdentity());
    EXPECT_NEAR(Body(copy).velocity().x, 1.0f, 1e-5f) << "a copy carries on the motion";
    Body(copy).SetUseGravity(true);
    // The reference tells whether the copy is still alive after the original is destroyed, before
    // its transform is used.
    Ref<GameObject> copyRef = copy;
    Destroy(original);
    p.Steps(500);
    ASSERT_TRUE(copyRef);
    EXPECT_NEAR(copy->transform().position().y, court::kBallRadius, 0.01f);
    EXPECT_GT(copy->transform().position().x, 0.5f);
    // A body the original left behind would make this four.
    EXPECT_EQ(p.physics().stats().bodies, 3) << "floor, fence and the copy";
}

// A dumbbell: two spheres on children of one rigidbody fall and rest together; what hits a child
// reports that child.
TEST(Bodies, CollidersOnChildrenMakeOneCompoundBody) {
    test::PhysicsFixture p;
    p.Court();
    GameObject* bar = GameObject::Create("Bar");
    bar->transform().SetPosition({0, 1.0f, 0});
    for (const float x : {-0.5f, 0.5f}) {
        GameObject* end = GameObject::Create(x < 0 ? "Left" : "Right", bar);
        end->transform().SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>(0.1f);
    }
    // Added after the children have their colliders, so the new body has to gather those already
    // below it.
    bar->AddComponent<Rigidbody>();
    bar->AddComponent<test::EventLog>();
    p.Steps(150);
    EXPECT_NEAR(bar->transform().position().y, 0.1f, 0.01f);
    EXPECT_NEAR(bar->transform().position().x, 0.0f, 0.02f) << "a level fall stays level";
    // Floor, fence and one body for the bar; a body for each sphere would make four.
    EXPECT_EQ(p.physics().stats().bodies, 3);

    // Dropped straight above the right end, so it meets that sphere before anything else, and the
    // event must name the child and not "Bar".
    GameObject* ball = p.Ball({0.5f, 1.5f, 0});
    p.Steps(60);
    EXPECT_EQ(Events(ball).lines.front(), "hit:Right");
}

TEST(Bodies, OwnersBallsPassThroughOneAnotherOwnBallsCollide) {
    using namespace content;
    struct Case {
        std::string_view a, b;
        bool collide;
    };
    for (const Case& c :
         {Case{kBallLayer, kBallLayer, true}, Case{kBallLayer, kObsBallLayer, false}, Case{kBallLayer, kOppBallLayer, false},
          Case{kObsBallLayer, kOppBallLayer, false}, Case{kObsBallLayer, kObsBallLayer, true}, Case{kOppBallLayer, "Default", true}}) {
        test::PhysicsFixture p;
        GameObject* mover = p.Ball({0, 3, 0}, true, c.a);
        GameObject* still = p.Ball({1, 3, 0}, true, c.b);
        for (GameObject* o : {mover, still}) Body(o).SetUseGravity(false);
        // At 2 m/s for one second the mover would travel from x = 0 to x = 2, right through the
        // other ball at x = 1. With gravity off for both, they meet at the same height.
        Body(mover).SetVelocity({2, 0, 0});
        p.Steps(50);
        EXPECT_EQ(still->transform().position().x > 1.1f, c.collide) << c.a << " / " << c.b;
        // Exactly one: the struck ball moves off, and a second event would mean that one contact
        // is reported twice.
        EXPECT_EQ(Events(still).Count("hit:Ball"), c.collide ? 1 : 0) << c.a << " / " << c.b;
    }
}

// The rival's template ball changes layer when the rival sets up; its body must follow. So must
// bodies already in the world when the collision matrix changes between steps.
TEST(Bodies, ALayerOrTheMatrixChangedAtRunTimeTakesEffect) {
    enum class Change { Nothing, Layer, Matrix };
    // The run without a change is the control: these two layers pass through each other, so a hit
    // in the other runs is due to the change.
    for (const Change change : {Change::Nothing, Change::Layer, Change::Matrix}) {
        test::PhysicsFixture p;
        const int ball = Layers::NameToLayer(content::kBallLayer), obs = Layers::NameToLayer(content::kObsBallLayer);
        // The collision matrix outlives the fixture, so the pair is set to ignore each other again
        // for later runs and tests.
        struct Restore {
            int a, b;
            ~Restore() { Physics::IgnoreLayerCollision(a, b); }
        } restore{ball, obs};
        GameObject* mover = p.Ball({0, 3, 0}, true, content::kBallLayer);
        GameObject* still = p.Ball({1, 3, 0}, true, content::kObsBallLayer);
        for (GameObject* o : {mover, still}) Body(o).SetUseGravity(false);
        Body(mover).SetVelocity({2, 0, 0});
        // The mover is only at x = 0.2 when the change comes, so both bodies are already in the
        // world but have not met.
        p.Steps(5);
        if (change == Change::Layer) still->SetLayer(content::kBallLayer);
        if (change == Change::Matrix) Physics::IgnoreLayerCollision(ball, obs, false);
        p.Steps(45);
        EXPECT_EQ(Events(still).Count("hit:Ball"), change == Change::Nothing ? 0 : 1) << static_cast<int>(change);
    }
}

TEST(Bodies, StaticMeshCollidersHoldBallsAndBadMeshesAreRefused) {
    auto square = std::make_shared<TriangleMesh>();
    square->vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
    // Both triangles are wound so that their normals point up, towards the ball.
    square->indices = {0, 2, 1, 0, 3, 2};
    auto broken = std::make_shared<TriangleMesh>(*square);
    // The square has four vertices, numbered 0 to 3, so index 9 points outside the list.
    broken->indices = {0, 2, 9};
    for (const bool good : {true, false}) {
        test::PhysicsFixture p;
        // Starts before the collider is added, so a complaint made at that moment is caught as
        // well.
        Log::Capture log;
        GameObject* floor = GameObject::Create("MeshFloor");
        floor->AddComponent<MeshCollider>(good ? square : broken);
        // Off the diagonal the two triangles share, so the ball lands inside one of them. There is
        // no court here: the mesh is all that can hold it.
        GameObject* ball = p.Ball({0.3f, 1.0f, 0.2f});
        p.Steps(150);
        if (good) {
            EXPECT_NEAR(ball->transform().position().y, court::kBallRadius, 0.01f);
            EXPECT_TRUE(log.Lines().empty()) << log.Joined();
        } else {
            EXPECT_LT(ball->transform().position().y, -1.0f) << "a refused mesh collides with nothing";
            EXPECT_TRUE(log.Contains("MeshCollider")) << log.Joined();
        }
    }
}

TEST(Bodies, RaysHitSolidsPassTriggersAndFollowMovedColliders) {
    test::PhysicsFixture p;
    p.Court();
    GameObject* hoop = p.Hoop();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Floor") << "down the middle of the ring: through the basket and net volumes";
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    // The mask has every bit but bit 0 set, so the same ray as above finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 1e6f, ~1u)) << "the court is on layer 0, left out of the mask";
    ASSERT_TRUE(Physics::Raycast({0, 3.05f, -1}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "pota");
    // The ray comes from outside the ring and stops at the tube's outer face, one tube radius
    // beyond the ring's own radius.
    EXPECT_NEAR(hit.point.z, -court::kRimRadius - court::kRimTube, 2e-3f);

    hoop->transform().SetPosition({3, 0, 0});  // the whole hoop moves; its static colliders follow
    // Cast without a step after the move, so the query itself must see the new place.
    ASSERT_TRUE(Physics::Raycast({3, 3.05f, -1}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "pota");
    // A reach of 3 m ends the ray at z = 2, which keeps it from running on to things further away.
    EXPECT_FALSE(Physics::Raycast({0, 3.4f, -1}, {0, 0, 1}, hit, 3.0f)) << "nothing left where the board was";
}

TEST(Bodies, StaticCollidersChangedAfterIdleStepsAreRebuiltOrFollowed) {
    // Steps with nothing changed in between, then one change at a time: each must reach the world.
    test::PhysicsFixture p;
    GameObject* stand = GameObject::Create("Stand");
    GameObject* top = GameObject::Create("Top", stand);
    auto* box = top->AddComponent<BoxCollider>(Vec3(2, 0.2f, 2));
    top->transform().SetLocalPosition({0, 1, 0});
    // Height of the topmost surface under a point, or -1 when the ray meets nothing; no collider
    // here reaches that low, so the two cannot be confused.
    auto surface = [](Vec3 above) {
        RaycastHit hit;
        return Physics::Raycast(above, {0, -1, 0}, hit) ? hit.point.y : -1.0f;
    };
    p.Steps(10);
    EXPECT_NEAR(surface({0, 5, 0}), 1.1f, 1e-4f);
    // The box's centre stays at y = 1, so its top goes from 1 + 0.1 to 1 + 0.6. The height is read
    // with no step in between.
    box->SetSize({2, 1.2f, 2});
    EXPECT_NEAR(surface({0, 5, 0}), 1.6f, 1e-4f) << "resized";
    p.Steps(10);
    // Only the parent is written to; the box now spans x = 3 to 5, so a ray at x = 0 must miss it.
    stand->transform().SetPosition({4, 0, 0});
    EXPECT_NEAR(surface({4, 5, 0}), 1.6f, 1e-4f) << "moved with its parent";
    EXPECT_FLOAT_EQ(surface({0, 5, 0}), -1.0f) << "nothing left where it stood";
    p.Steps(10);
    // The parent stays at height 0, so the top is 2 + 0.6 = 2.6, still at x = 4.
    top->transform().SetLocalPosition({0, 2, 0});
    EXPECT_NEAR(surface({4, 5, 0}), 2.6f, 1e-4f) << "moved on its own";
}

}  // namespace
}  // namespace hf
