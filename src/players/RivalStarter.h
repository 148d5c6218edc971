#pragma once
// Brings the rival onto the court: its copies are made before the match parks its template ball
// (this behaviour starts before the match controller), and its throwing begins with play, and
// again when an ended game goes on.
#include "platform/core/Behaviour.h"

namespace hf {

class GameScript;
class Obstacle;

class RivalStarter : public BehaviourOf<RivalStarter> {
public:
    Ref<Obstacle> rival;
    Ref<GameScript> game;

    void Start() override;
    void Update() override;
    void VisitRefs(RefVisitor& v) override;

private:
    bool playing_ = false;
    bool ended_ = false;  // the game had ended when last looked at
};

}  // namespace hf
