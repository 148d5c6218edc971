#pragma once
// The training match's overlay in the game scene: the instruction and message panels, the finger
// and power-bar hints with their clips, the close button's icon and the finished screen.
namespace hf {
class GameObject;
class GameScript;
}  // namespace hf

namespace hf::content {

// The swipe the finger shows for each step, in units of the virtual screen (720 high): the way of
// a throw at the hoop from the step's spot, with the game's swipe measure at its first balls.
struct HintSwipe {
    float fromX, fromY, toX, toY;
};
inline constexpr HintSwipe kStraightHint{250, -200, 250, 40};
inline constexpr HintSwipe kBankHint{110, -215, 426, 181};
// The power meter's value at the end of each hint's swipe (a half at the throw of power 1).
inline constexpr float kStraightHintPower = 0.5f, kBankHintPower = 0.78f;

// Builds it under `hud` (after the match's own display, whose power meter the bar hint lies over)
// and hands its parts to the match.
void BuildTutorialOverlay(GameScript& game, GameObject& hud);

}  // namespace hf::content
