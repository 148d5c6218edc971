#pragma once
// Turns the camera's rest, look-at and follow points with the shooter's spot. The rig faces the hoop
// from every spot, but fixed offsets in the rig's frame looked at a point a few metres ahead of the
// shooter, not at the hoop, and sat right behind the head: from the corners the hoop drifted
// off-centre and the head hid the ball's path. Whenever the spot (or the near/far view) changes, the
// points are placed again from the hoop's distance and the spot's side, and a camera at rest is put
// on its new rest point and turned toward the hoop.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace hf {
class GameScript;
}

namespace hf::content {

// The camera's placement, in metres in the rig's frame (x to the shooter's right, z toward the hoop,
// y up from the rig's origin, which is at court::kContainerTarget's height).
struct SpotCameraTuning {
    float restBack = 1.7f;     // behind the shooter's head
    float restHeight = 0.75f;  // above the rig: over the head, so the ball's launch stays in view
    float restRight = 0.55f;   // beside the head, over the throwing shoulder, straight in front
    // From a corner the board is seen edge-on: the rest point swings toward the front of the court,
    // this far sideways when the shooter stands on the baseline (either corner alike).
    float cornerSwing = 1.2f;
    // The camera looks below the rim, by this many metres per metre of the hoop's distance (the
    // same angle from near and far spots), so that the hoop sits in the upper middle of the picture
    // with the ball's rising path below it and room above for the arc.
    float lookBelowRimPerMetre = 0.1f;
    // The ball-flight follow point: this share of the way from the shooter to the hoop, so that the
    // camera closes in on the flight without the arc's top leaving the picture.
    float followShare = 0.4f;
    float followHeight = 0.55f;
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
