// The match camera from every spot a mode places the shooter on, measured as a player sees it: the
// hoop in the upper middle of the picture, the board's face turned enough toward the camera to aim
// a bank shot, and the ball in the hands and at the release not hidden behind the shooter's figure.
#include "match/MatchFixture.h"
#include "match/ViewMeasures.h"
#include "content/CourtLayout.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "state/SecondParticipant.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hf::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
// The steepest angle (degrees off face-on) at which the board's face is still wide enough on the
// screen to pick a spot on it for a bank shot: at 65 degrees it shows at least 0.42 of its width.
constexpr float kMaxBoardAngle = 65;
// The share of the ball's disc that must stay uncovered: by the whole figure (seen from the side, the
// hands that hold it cover some of it), and by the body without the forearms and hands (a head or
// a shoulder in front of the ball is what hides it from a player).
constexpr float kMinBallShare = 0.5f;
constexpr float kMinBallShareBesideTheHands = 0.85f;

// A spot of a mode: how a test moves the match onto it.
struct SpotCase {
    std::string name;
    GameModes mode;
    std::function<void(GameScript&)> place;
};

// Puts the next ball at a chosen angle and distance, the way the versus game places its shooter.
void PlaceAt(GameScript& g, float angle, float distance) {
    g.ballAngle = angle;
    g.ballDistance = distance;
    const bool versus = Setting::multiMode;
    Setting::multiMode = true;
    g.ResetBall();
    Setting::multiMode = versus;
}

std::vector<SpotCase> Spots() {
    std::vector<SpotCase> spots;
    // The five racks of All-Stars: both corners, both wings, straight in front.
    for (int rack = 0; rack < 5; ++rack)
        spots.push_back({"All-Stars rack " + std::to_string(rack + 1), GameModes::AllStars, [rack](GameScript& g) {
                             g.statTotalShoot = rack * 5;
                             g.ResetBall();
                         }});
    // The edges of the random spots: the baseline on either side, near and far, and the longest
    // throw straight in front.
    struct Edge {
        float angle, distance;
    };
    for (Edge e : {Edge{90, 3}, Edge{90, 5}, Edge{270, 3}, Edge{270, 5}, Edge{100, 5}, Edge{260, 4}, Edge{135, 5}, Edge{225, 5},
                   Edge{180, 3}, Edge{180, 7}, Edge{200, 7}})
        spots.push_back(
            {"spot at " + std::to_string(static_cast<int>(e.angle)) + " degrees, " + std::to_string(static_cast<int>(e.distance)) + " m",
             GameModes::Arcade, [e](GameScript& g) { PlaceAt(g, e.angle, e.distance); }});
    // Random spots (Arcade, Time Attack and Tournament share them), drawn as after a throw.
    for (int i = 0; i < 16; ++i)
        spots.push_back({"random spot " + std::to_string(i), GameModes::Arcade, [i](GameScript& g) {
                             for (int k = 0; k <= i; ++k) {
                                 g.oldDistance = 0;
                                 g.ResetBall();
                             }
                         }});
    return spots;
}

const Camera& Cam() { return *Camera::main(); }
Vec3 OnScreen(Vec3 world) { return Cam().WorldToScreenPoint(world, kWidth, kHeight); }

// The shooter's figure as triangles in the world: all of it, and its body without the forearms and
// hands that hold the ball. The ball itself hangs in the figure's hierarchy and is left out.
struct Figure {
    std::vector<Vec3> whole, body;
};
Figure FigureNow(GameScript& g) {
    const GameObject* ball = g.ball.Get();
    return {WorldTriangles(*g.player, {ball}),
            WorldTriangles(*g.player, {ball, GameObject::Find("Base HumanLForearm"), GameObject::Find("Base HumanRForearm")})};
}

// What a player needs to aim from where the camera is now: the hoop and the whole board face on the
// picture, neither covered by the figure, and the face turned toward the camera.
void ExpectAimable(MatchFixture& m, const std::string& where) {
    const Figure figure = FigureNow(m.game());
    EXPECT_TRUE(OnPicture(Cam(), court::kRimCentre, kWidth, kHeight, 40)) << where << ": the hoop is on the picture";
    EXPECT_TRUE(SeenUncovered(Cam(), court::kRimCentre, figure.whole)) << where << ": the shooter covers the hoop";
    for (Vec3 corner : BoardFaceCorners())
        EXPECT_TRUE(OnPicture(Cam(), corner, kWidth, kHeight)) << where << ": a board corner is off the picture";
    EXPECT_LE(BoardFaceAngle(Cam()), kMaxBoardAngle) << where << ": the board is seen too nearly edge-on for a bank shot";
}

void ExpectBallSeen(MatchFixture& m, const std::string& where, float margin = 20) {
    GameObject* ball = m.game().ball.Get();
    ASSERT_NE(ball, nullptr);
    const Vec3 centre = ball->transform().position();
    const Figure figure = FigureNow(m.game());
    EXPECT_TRUE(OnPicture(Cam(), centre, kWidth, kHeight, margin)) << where << ": the ball is off the picture";
    EXPECT_GE(VisibleShareOfBall(Cam(), centre, court::kBallRadius, figure.whole), kMinBallShare)
        << where << ": the shooter hides the ball";
    EXPECT_GE(VisibleShareOfBall(Cam(), centre, court::kBallRadius, figure.body), kMinBallShareBesideTheHands)
        << where << ": the shooter's head or body hides the ball";
}

void ForEachSpotAndView(const std::function<void(MatchFixture&, const std::string&)>& check) {
    for (const char* view : {"out", "in"})
        for (const SpotCase& spot : Spots()) {
            MatchFixture m(spot.mode);
            m.StartPlay();
            m.game().ViewMode(view);
            spot.place(m.game());
            m.Frames(1);
            // A camera gliding back to its rest point (All-Stars after a throw) is waited for.
            const Transform& start = GameObject::Find("CamStart")->transform();
            for (int frame = 0; frame < 600 && glm::length(Cam().transform().position() - start.position()) > 0.005f; ++frame) m.Frames(1);
            check(m, spot.name + " (view \"" + view + "\")");
        }
}

TEST(MatchCamera, TheHoopSitsInTheUpperMiddleFromEverySpot) {
    ForEachSpotAndView([](MatchFixture&, const std::string& where) {
        const Vec3 rim = OnScreen(court::kRimCentre);
        EXPECT_GT(rim.z, 0) << where << ": the hoop is in front of the camera";
        // Screen points count from the bottom-left corner.
        EXPECT_GT(rim.x, 0.25f * kWidth) << where;
        EXPECT_LT(rim.x, 0.75f * kWidth) << where;
        EXPECT_GT(rim.y, 0.55f * kHeight) << where << ": the hoop is in the upper half";
        EXPECT_LT(rim.y, 0.8f * kHeight) << where << ": with room above for the ball's arc";
    });
}

TEST(MatchCamera, TheBoardAndTheBallInTheHandsAreInViewAtRest) {
    ForEachSpotAndView([](MatchFixture& m, const std::string& where) {
        ExpectAimable(m, where + ", at rest");
        ExpectBallSeen(m, where + ", at rest");
    });
}

// A real throw: the swipe, the shooter's motion with the camera following him, the release, and the
// first moments of flight while the ball rises past the figure.
TEST(MatchCamera, TheShooterLeavesTheBallInViewThroughTheThrow) {
    ForEachSpotAndView([](MatchFixture& m, const std::string& where) {
        Ref<GameObject> ball = m.game().ball;
        m.SwipeUp(1 / 3.0f);
        auto* body = ball ? ball->GetComponent<Rigidbody>() : nullptr;
        ASSERT_NE(body, nullptr);
        for (int frame = 0; frame < 60 && body->isKinematic(); ++frame) {
            ExpectBallSeen(m, where + ", frame " + std::to_string(frame) + " of the throw");
            m.Frames(1);
        }
        ASSERT_FALSE(body->isKinematic()) << where << ": the ball was never released";
        ExpectAimable(m, where + ", at the release");
        // The first moments of flight, while the ball rises past the figure. (Later, near the top of
        // a long arc, the ball may leave the top of the picture for a moment as the camera follows.)
        for (int flight = 0; flight < 10; ++flight) {
            ExpectBallSeen(m, where + ", frame " + std::to_string(flight) + " of the flight", 0);
            m.Frames(1);
        }
    });
}

// The rival and the versus opponent stand on copies of the player's rig, the camera's placing and
// all: the copies leave the camera to the player's spot, from a corner as from anywhere.
TEST(MatchCamera, ASecondShootersCopyOfTheRigLeavesTheCameraAlone) {
    for (SecondParticipant second : {SecondParticipant::Rival, SecondParticipant::ComputerVersus}) {
        const std::string where = second == SecondParticipant::Rival ? "with the rival" : "in the versus game";
        NextMatch::second = second;
        {
            MatchFixture m(second == SecondParticipant::Rival ? GameModes::Arcade : GameModes::TimeAttack);
            m.StartPlay();
            PlaceAt(m.game(), 270, 5);
            m.Frames(30);  // the second shooter throws and moves about meanwhile
            const Vec3 rest = m.game().cameraAnim->FindChild("CamStart")->transform().position();
            EXPECT_LT(glm::distance(Cam().transform().position(), rest), 0.01f) << where << ": the camera rests on the player's rest point";
            ExpectAimable(m, where + ", at rest in the corner");
            ExpectBallSeen(m, where + ", at rest in the corner");
        }
        NextMatch::second = SecondParticipant::None;
    }
}

}  // namespace
}  // namespace hf::test
