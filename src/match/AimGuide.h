#pragma once
// The aim guide for beginners: while a swipe is being measured, dots along the path the ball would
// fly for the throw as it stands, from the hand to where it would first meet anything, drawn from
// the same launch and the same physics step as the throw itself. Off unless the player's
// "AimGuide" setting is on; a match played with it keeps its own best scores.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace hf {

class GameScript;

class AimGuide : public BehaviourOf<AimGuide> {
public:
    Ref<GameScript> game;
    std::vector<Ref<GameObject>> dots;      // placed along the path, evenly in time
    static constexpr int kStepsPerDot = 2;  // physics steps of 0.02 s between two dots

    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override;

private:
    void Hide();
};

}  // namespace hf
