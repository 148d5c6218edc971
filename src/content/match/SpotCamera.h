#pragma once
// Places the camera's rest and look-at points for the shooter's spot. The rig faces the hoop from
// every spot, but a camera straight behind the shooter sees the backboard edge-on from the corners,
// where a bank shot needs its face, and looks past the head at the ball in the hands only from a few
// angles. Whenever the spot (or the near/far view) changes, the rest point is set behind and above
// the shooter's throwing shoulder and, where the board would be seen too nearly edge-on from there,
// swung round the ball toward the court's front until its face shows; the look-at point keeps the
// hoop near the middle of the picture, turned toward the shooter just enough that the ball in his
// hands stays in it. A camera at rest is put on its new rest point and turned toward the look-at point.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace hf {
class GameScript;
}

namespace hf::content {

// The camera's placement, in metres and degrees. Rig-frame offsets have x to the shooter's right, z
// toward the hoop and y up from the rig's origin (at court::kContainerTarget's height); the near/far
// view's offset of the camera rig comes on top of the rest point.
struct SpotCameraTuning {
    float restBack = 1.7f;    // behind the shooter's head
    float restHeight = 0.6f;  // above the rig: over the shoulders, looking down past the head
    // Straight behind, the head and shoulders stand between the camera and the ball in the hands:
    // the rest point is always swung round the ball, over the right shoulder by at least this many
    // degrees. The throw lifts the ball past the right of the head, so where the board needs the
    // camera on the left, it swings further round there before the lift shows beside the head.
    float leastSwingRight = 30;
    float leastSwingLeft = 55;
    // Where the hands hold the ball at rest, in the rig's frame: the point the camera swings round,
    // so that the ball keeps its height below the camera.
    Vec3 ballInHands{0, -0.4f, 0.27f};
    // The most the line from the board's face to the camera may lean away from face-on over the
    // right shoulder; past it the rest point swings toward the court's front instead, over the
    // shoulder on that side, until the face is seen at `boardAngle`. At 60 degrees the face shows
    // half its width, at 55 degrees 0.57 of it.
    float boardAngleOverRight = 60;
    float boardAngle = 55;
    // Swung further, the camera also backs away from the ball by this many metres per degree, so
    // that from the corners the ball and the hoop, far apart in bearing, both fit the picture.
    float backPerDegree = 0.05f;
    // How far the camera may stray sideways from the court's middle, inside the stands.
    float courtHalfWidth = 7.6f;
    // The picture's centre: the rim this many degrees above it (upper middle, with room above for
    // the arc), lowered if need be so that the ball in the hands lies at most `ballBelowCentre`
    // degrees below it (the camera sees 25 degrees either way up and down).
    float rimAboveCentre = 4;
    float ballBelowCentre = 18;
    // The most the ball in the hands may lie to the side of the picture's centre line, in degrees;
    // past it the camera turns from the hoop toward the ball by the difference.
    float ballOffCentre = 18;
};
inline constexpr SpotCameraTuning kSpotCamera{};

class SpotCamera : public BehaviourOf<SpotCamera> {
public:
    Ref<GameScript> game;
    Ref<GameObject> camStart;
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override {
        v(game);
        v(camStart);
    }

    // Places the points for the rig where it stands now (called by LateUpdate when the spot moved).
    void Place();

private:
    bool placed_ = false;
    Vec3 placedFor_{0}, viewFor_{0}, targetFor_{0};
};

}  // namespace hf::content
