#pragma once
// The main camera's motion: a rest point behind the shooter, following the shooter while the throw
// routine runs, following the ball in flight, gliding back when the next ball is placed. It always
// turns toward its look-at point. Moves in the physics step.
#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"

#include <cstdint>

namespace hf {

class CamFollow : public BehaviourOf<CamFollow> {
public:
    Ref<GameObject> location, target, start, back, player;

    void FollowBall(bool state, bool smooth);
    void FollowPlayer();
    void FollowBlocker();

    bool followingBall() const { return followBall_; }
    bool followingPlayer() const { return followPlayer_; }
    bool glidingToStart() const { return goStart_; }

    void Start() override;
    void FixedUpdate() override;
    void VisitRefs(RefVisitor& v) override;
    const OperationTable& Operations() const override;

private:
    bool followBall_ = false, followPlayer_ = false, followBlocker_ = false, goStart_ = false;
    Vec3 targetPos_{0};
};

// Makes the spectators of a crowd strip twitch: the strip's texture jumps to a random offset every
// eleventh frame. Each strip works on its own copy of its material. The offsets come from the
// strip's own generator (seeded by the scene), never the game's: a crowd in the stands must not
// change how a match plays.
class CrowdScript : public BehaviourOf<CrowdScript> {
public:
    int fps = 10;
    std::uint64_t seed = 1;
    void Start() override;
    void Update() override;

private:
    void Jump();
    Random random_;
};

}  // namespace hf
