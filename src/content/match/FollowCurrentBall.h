#pragma once
// Keeps an effect (the fire of the fire modes) on the ball in play: the match's ball is the object
// named "Ball".
#include "platform/core/Behaviour.h"

namespace hf::content {

class FollowCurrentBall : public BehaviourOf<FollowCurrentBall> {
public:
    void LateUpdate() override;

private:
    Ref<GameObject> ball_;
};

}  // namespace hf::content
