#include "content/match/SpotCamera.h"

#include "ball/CamFollow.h"
#include "content/CourtLayout.h"
#include "match/GameScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace hf::content {
namespace {

// Degrees between the board face's facing direction (the court's front, -z) and the line from the
// face's centre to `eye`: 0 face-on, 90 edge-on.
float AngleOffBoardFace(Vec3 eye) {
    const Vec3 centre{0, court::kBoardBottomY + court::kBoardHeight / 2, court::kBoardFrontZ};
    const Vec3 toEye = glm::normalize(eye - centre);
    return std::acos(std::clamp(-toEye.z, -1.0f, 1.0f)) * kRadToDeg;
}

Vec3 TurnedAbout(Vec3 point, Vec3 pivot, float degrees) { return pivot + QuatAngleAxis(degrees, Up()) * (point - pivot); }

// The heading of a horizontal direction, in the sense QuatAngleAxis turns about the vertical.
float Heading(Vec3 d) { return std::atan2(d.x, d.z) * kRadToDeg; }
Vec3 AlongHeading(float degrees) { return {std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)}; }
float Horizontal(Vec3 d) { return std::hypot(d.x, d.z); }

// The rest point swung round `pivot` (the ball) over the right shoulder; where the board's face is
// then seen at more than `boardAngleOverRight`, swung toward the court's front instead (over the
// shoulder on that side) by the least angle that shows it at `boardAngle`, backing away as it swings. The angle shrinks
// steadily as the point swings toward the front, so halving the interval finds it.
Vec3 SwungToSeeTheBoard(Vec3 rest, Vec3 pivot, Vec3 shooterRight, const SpotCameraTuning& k) {
    const float toRight = glm::dot(TurnedAbout(rest, pivot, 1) - rest, shooterRight) > 0 ? 1.0f : -1.0f;
    const auto swung = [&](float side, float least, float extra) {
        const Vec3 p = TurnedAbout(rest, pivot, side * (least + extra));
        Vec3 away = p - pivot;
        away.y = 0;
        return p + glm::normalize(away) * (k.backPerDegree * extra);
    };
    const Vec3 overRight = swung(toRight, k.leastSwingRight, 0);
    if (AngleOffBoardFace(overRight) <= k.boardAngleOverRight) return overRight;
    const bool frontIsRight = swung(toRight, k.leastSwingRight, 1).z < overRight.z;
    const float side = frontIsRight ? toRight : -toRight;
    const float least = frontIsRight ? k.leastSwingRight : k.leastSwingLeft;
    if (AngleOffBoardFace(swung(side, least, 0)) <= k.boardAngle) return swung(side, least, 0);
    float lo = 0, hi = 90;
    for (int i = 0; i < 24; ++i) {
        const float mid = (lo + hi) / 2;
        (AngleOffBoardFace(swung(side, least, mid)) > k.boardAngle ? lo : hi) = mid;
    }
    return swung(side, least, hi);
}

// Degrees above the horizontal of the line from `from` to `to`.
float Elevation(Vec3 from, Vec3 to) { return std::atan2(to.y - from.y, Horizontal(to - from)) * kRadToDeg; }

}  // namespace

void SpotCamera::LateUpdate() {
    GameScript* g = game.Get();
    if (!g || !g->mainContainer || !g->camContainer) return;
    const Vec3 spot = g->mainContainer->transform().position();
    const Vec3 view = g->camContainer->transform().localPosition();
    // The follow behaviour puts the look-at point back where it was when the match began whenever
    // it returns to rest: that, too, needs the points placed again.
    const Vec3 target = g->camTarget ? g->camTarget->transform().localPosition() : Vec3(0);
    if (placed_ && spot == placedFor_ && view == viewFor_ && target == targetFor_) return;
    Place();
}

void SpotCamera::Place() {
    GameScript* g = game.Get();
    if (!g || !g->mainContainer || !g->container || !g->camContainer || !g->camTarget || !g->camLocation || !camStart) return;
    // The rival and the versus opponent stand on copies of the player's rig, this behaviour with
    // them: only the one on the match's own rig places the camera.
    if (gameObject() != g->container.Get()) return;
    const auto& k = kSpotCamera;
    Transform& rig = g->container->transform();
    const Vec3 hoop = court::kRimCentre;
    Transform& camRig = g->camContainer->transform();
    const Vec3 view = camRig.localPosition();

    // Behind and above the shooter, the near/far view's offset on top; swung round past the head,
    // toward the front where the board would be seen too nearly edge-on; kept inside the stands.
    const Vec3 ball = rig.TransformPoint(k.ballInHands);
    Vec3 rest = SwungToSeeTheBoard(rig.TransformPoint(Vec3{0, k.restHeight, -k.restBack} + view), ball, rig.right(), k);
    rest.x = std::clamp(rest.x, -k.courtHalfWidth, k.courtHalfWidth);

    // Look toward the hoop; where the ball would then lie too far to the side or too low, turn
    // toward it by the difference, so that both stay in the picture.
    const float toHoop = Heading(hoop - rest);
    const float ballOff = DeltaAngle(toHoop, Heading(ball - rest));
    const float turn = std::abs(ballOff) > k.ballOffCentre ? ballOff - std::copysign(k.ballOffCentre, ballOff) : 0.0f;
    const float pitch = std::min(Elevation(rest, hoop) - k.rimAboveCentre, Elevation(rest, ball) + k.ballBelowCentre);
    const float reach = Horizontal(hoop - rest);
    Vec3 look = rest + AlongHeading(toHoop + turn) * reach;
    look.y = rest.y + std::tan(pitch * kDegToRad) * reach;

    Transform& camTarget = g->camTarget->transform();
    camTarget.SetPosition(look);
    // The ball-flight follow point stays two metres short of the look-at point along the rig, at
    // its own height, as the ball placement sets it.
    Transform& camLocation = g->camLocation->transform();
    camLocation.SetLocalPosition({0, camLocation.localPosition().y, camTarget.localPosition().z - 2});

    camRig.LookAt(look);
    camStart->transform().SetPosition(rest);

    // A camera at rest under the rig jumps to its new point; one gliding back or following goes
    // there by itself.
    if (Camera* main = Camera::main()) {
        GameObject* camera = main->gameObject();
        const CamFollow* follow = camera->GetComponent<CamFollow>();
        const bool atRest = follow && !follow->followingBall() && !follow->followingPlayer() && !follow->glidingToStart();
        if (atRest && g->cameraAnim && camera->transform().parent() == &g->cameraAnim->transform()) {
            camera->transform().SetLocalPosition(camStart->transform().localPosition());
            camera->transform().LookAt(look);
        }
    }
    placed_ = true;
    placedFor_ = g->mainContainer->transform().position();
    viewFor_ = view;
    targetFor_ = camTarget.localPosition();
}

}  // namespace hf::content
