#include "content/match/FollowCurrentBall.h"

#include "match/GameScript.h"
#include "platform/core/GameObject.h"
#include "state/Setting.h"

namespace hf::content {

void FollowCurrentBall::LateUpdate() {
    if (!game) return;
    // The fire is shared: while the second shooter burns and the player does not, it is on the
    // second shooter's ball.
    GameObject* ball = game->ball.Get();
    if (const SecondShooter* other = game->OtherShooter(); other && other->fireMode > 0 && Setting::fireMode == 0)
        if (GameObject* theirs = other->CurrentBall()) ball = theirs;
    if (ball) transform().SetPosition(ball->transform().position());
}

}  // namespace hf::content
