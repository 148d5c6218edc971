#pragma once
// The second shooter's board beside the player's: its score, its energy level with the bar of the
// level, and its fire. It shows while the player's board does and there is a second shooter.
#include "platform/core/Behaviour.h"

namespace hf {

class GameScript;
class Label;
class Slider;

class SecondBoard : public BehaviourOf<SecondBoard> {
public:
    Ref<GameScript> game;
    Ref<GameObject> board;
    Ref<Label> scoreLabel, levelLabel, fireLabel;
    Ref<Slider> levelBar;

    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override;
};

}  // namespace hf
