/*
 * Moves the camera by four mode flags and, independently, shifts the texture of crowd strips. The
 * Follow methods choose the mode, and FollowBall with a false state also puts the target back and
 * either starts a glide or jumps to the start. FixedUpdate does the continuous motion, closing a
 * fraction of the remaining gap at each step. CrowdScript counts frames between its jumps.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "ball/CamFollow.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace hf {
namespace {
// At rate 5 and a step of 0.02 the factor is 0.1, a tenth of the gap per step; the cap at 1 keeps
// a long step from overshooting.
float Factor(float rate) { return std::clamp(rate * Time::fixedDeltaTime(), 0.0f, 1.0f); }
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

const OperationTable& CamFollow::Operations() const {
    static const OperationTable table =
        OperationTable().Add("FollowPlayer", &CamFollow::FollowPlayer).Add("FollowBlocker", &CamFollow::FollowBlocker);
    return table;
}

void CamFollow::VisitRefs(RefVisitor& v) {
    v(location);
    v(target);
    v(start);
    v(back);
    v(player);
}

void CamFollow::Start() {
    // Kept so that FollowBall can put the target back when the ball is no longer followed.
    if (target) targetPos_ = target->transform().position();
}

void CamFollow::FollowBall(bool state, bool smooth) {
    goStart_ = false;
    followBall_ = state;
    followPlayer_ = false;
    followBlocker_ = false;
    if (state) return;
    if (target) target->transform().SetPosition(targetPos_);
    if (smooth)
        goStart_ = true;
    else if (start)
        transform().SetLocalPosition(start->transform().localPosition());
}

void CamFollow::FollowPlayer() {
    followPlayer_ = true;
    followBlocker_ = false;
    goStart_ = false;
}

void CamFollow::FollowBlocker() {
    followBall_ = false;
    followPlayer_ = false;
    followBlocker_ = true;
    goStart_ = false;
}

void CamFollow::FixedUpdate() {
    Transform& t = transform();
    // Each move starts from the position the one before it left, so their order matters if two
    // flags are set.
    if (goStart_ && start) t.SetPosition(LerpUnclamped(t.position(), start->transform().position(), Factor(5)));
    if (followBall_ && location) t.SetPosition(LerpUnclamped(t.position(), location->transform().position(), Factor(1.1f)));
    if (followPlayer_ && start && player) {
        const Vec3 s = start->transform().position();
        t.SetPosition(LerpUnclamped(t.position(), {s.x, player->transform().position().y + 1.5f, s.z}, Factor(10)));
    }
    if (followBlocker_ && back) t.SetPosition(LerpUnclamped(t.position(), back->transform().position(), Factor(1.1f)));

    // Called after the moves, so it aims from the camera's new position.
    auto facingTarget = [&] { return LookRotation(target->transform().position() - t.position(), Up()); };
    if ((followBall_ || followPlayer_) && target)
        t.SetRotation(Slerp(t.rotation(), facingTarget(), Factor(20)));
    else if (followBlocker_ && back)
        t.SetRotation(Slerp(t.rotation(), back->transform().rotation(), Factor(1.1f)));
    else if (goStart_ && target)
        t.SetRotation(Slerp(t.rotation(), facingTarget(), Factor(10)));
}

void CrowdScript::Start() {
    random_.Seed(seed);
    if (auto* r = gameObject()->GetComponent<MeshRenderer>()) {
        Material& m = r->material();
        m.mainTextureOffset = {random_.Range(0.0f, 10.0f), 0};
        m.mainTextureScale = {3 * transform().localScale().x, 0.99f};
    }
}

void CrowdScript::Update() {
    // fps is a countdown, not a rate: from 10, ten frames count down and the next one jumps.
    if (fps > 0) {
        --fps;
        return;
    }
    Jump();
    fps = 10;
}

void CrowdScript::Jump() {
    if (auto* r = gameObject()->GetComponent<MeshRenderer>()) r->material().mainTextureOffset = {random_.Range(0.0f, 10.0f), 0};
}

}  // namespace hf
