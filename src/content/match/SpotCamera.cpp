#include "content/match/SpotCamera.h"

#include "ball/CamFollow.h"
#include "content/CourtLayout.h"
#include "match/GameScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace hf::content {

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
    const auto& k = kSpotCamera;
    Transform& rig = g->container->transform();
    const Vec3 origin = rig.position();
    const Vec3 hoop = court::kRimCentre;
    const float distance = std::hypot(hoop.x - origin.x, hoop.z - origin.z);
    const float rimHeight = hoop.y - origin.y;

    // How far the spot lies off the hoop's front (0 straight in front, ±1 on the baseline), signed
    // so that the swing goes toward the court's front (-z) from either corner.
    const float toFront = glm::dot(rig.right(), Vec3(0, 0, -1));

    g->camTarget->transform().SetLocalPosition({0, rimHeight - k.lookBelowRimPerMetre * distance, distance});
    g->camLocation->transform().SetLocalPosition({0, k.followHeight, distance * k.followShare});

    Transform& camRig = g->camContainer->transform();
    const Vec3 view = camRig.localPosition();
    camRig.LookAt(g->camTarget->transform().position());
    // Over the right shoulder in front of the hoop, blending into the swing toward the front at
    // the corners (continuous, so that neighbouring spots keep neighbouring views).
    const float sideways = k.restRight * (1 - toFront * toFront) + k.cornerSwing * toFront;
    const Vec3 rest{sideways, k.restHeight, -k.restBack};
    camStart->transform().SetPosition(rig.TransformPoint(rest + view));

    // A camera at rest under the rig jumps to its new point; one gliding back or following goes
    // there by itself.
    if (Camera* main = Camera::main()) {
        GameObject* camera = main->gameObject();
        const CamFollow* follow = camera->GetComponent<CamFollow>();
        const bool atRest = follow && !follow->followingBall() && !follow->followingPlayer() && !follow->glidingToStart();
        if (atRest && g->cameraAnim && camera->transform().parent() == &g->cameraAnim->transform()) {
            camera->transform().SetLocalPosition(camStart->transform().localPosition());
            camera->transform().LookAt(g->camTarget->transform().position());
        }
    }
    placed_ = true;
    placedFor_ = g->mainContainer->transform().position();
    viewFor_ = view;
    targetFor_ = g->camTarget->transform().localPosition();
}

}  // namespace hf::content
