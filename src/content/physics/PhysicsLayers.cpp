#include "content/physics/PhysicsLayers.h"

#include "platform/core/Layers.h"
#include "platform/physics/Physics.h"

namespace hf::content {

void DeclarePhysicsLayers() {
    const int ball = Layers::Define(kBallLayer);
    const int obs = Layers::Define(kObsBallLayer);
    const int opp = Layers::Define(kOppBallLayer);

    // The collision matrix. Everything collides with "Default" (floor, board, rim, fence, net, post):
    // every ball must bounce off the court and its hoop whoever threw it.
    //
    // A ball collides with the balls of its own owner: a throw that meets the previous one still
    // rolling under the hoop should knock it, as it would on a real court.
    //
    // Balls of different owners pass through one another. The rival and the opponent shoot at the
    // same hoop on their own rhythm, so their balls and the player's often share the ring. Each ball
    // judges its own basket: any contact it records makes its basket unclean and a knock could turn
    // a basket into a miss, so a collision would let one participant spoil the other's score in a way
    // no scoring rule accounts for.
    Physics::IgnoreLayerCollision(ball, obs);
    Physics::IgnoreLayerCollision(ball, opp);
    Physics::IgnoreLayerCollision(obs, opp);
    Physics::IgnoreLayerCollision(ball, ball, false);
    Physics::IgnoreLayerCollision(obs, obs, false);
    Physics::IgnoreLayerCollision(opp, opp, false);
}

}  // namespace hf::content
