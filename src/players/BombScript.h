#pragma once
// A bomb thrown between the two players of a versus game: it flies for 0.6 s, spinning and pulsing,
// and explodes on arrival. A bomb of the other player (2) empties the local player's energy bar as
// it explodes; one of the local player (1) flies from the player to the other side.
#include "platform/core/Behaviour.h"

namespace hf {

class GameScript;
class TweenSequence;

class BombScript : public BehaviourOf<BombScript> {
public:
    Ref<GameScript> gameScript;
    Ref<GameObject> bomb;        // the bomb model, a child of this thrower
    Ref<GameObject> explosion;   // the explosion effect
    Ref<GameObject> player1Pos;  // the local player's position
    // Where a bomb of the local player lands: the other player's position, when the scene gives one.
    // Without it the bomb lands where the last bomb of the other player came from.
    Ref<GameObject> player2Pos;

    void Start() override;
    void ThrowBomb(int player);
    void WaitForCompletion();

    int bombPlayer() const { return bombPlayer_; }
    bool flying() const;

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    Vec3 endPos_{0};
    int bombPlayer_ = 0;
    // The flight of the thrower, and the bomb's spin and pulse, each its own sequence of steps.
    Ref<TweenSequence> flight_, spin_, pulse_;
};

}  // namespace hf
