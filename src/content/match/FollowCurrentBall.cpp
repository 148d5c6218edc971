/*
 * Copies the current ball's world position on each late update; without a game or ball, nothing
 * moves.
 */
#include "content/match/FollowCurrentBall.h"

#include "match/GameScript.h"
#include "platform/core/GameObject.h"

namespace hf::content {

void FollowCurrentBall::LateUpdate() {
    if (!game) return;
    if (GameObject* ball = game->ball.Get()) transform().SetPosition(ball->transform().position());
}

}  // namespace hf::content
