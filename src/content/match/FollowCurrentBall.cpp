#include "content/match/FollowCurrentBall.h"

#include "platform/core/GameObject.h"

namespace hf::content {

void FollowCurrentBall::LateUpdate() {
    // Looked up again only when the ball it followed is gone.
    if (!ball_ || ball_->isDestroyed()) ball_ = GameObject::Find("Ball");
    if (ball_) transform().SetPosition(ball_->transform().position());
}

}  // namespace hf::content
