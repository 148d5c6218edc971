#pragma once
// Keeps an effect (the fire of the fire modes) on the ball of whoever burns: the match's ball (the one
// in the hands, then in flight until the next is placed), or the second shooter's.
#include "platform/core/Behaviour.h"

namespace hf {
class GameScript;
}

namespace hf::content {

class FollowCurrentBall : public BehaviourOf<FollowCurrentBall> {
public:
    Ref<GameScript> game;
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override { v(game); }
};

}  // namespace hf::content
