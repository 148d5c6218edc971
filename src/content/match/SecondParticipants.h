#pragma once
// The second participant of a match, as the menu or the command line chose it (NextMatch): the
// rival shooter in Arcade and Time Attack, or the versus opponent with its computer driver. Its
// starter must begin before the match controller does, so the scene makes it first and wires it
// once the rest of the scene is there.
namespace hf {
class GameObject;
class GameScript;
}

namespace hf::content {

// Before the match controller is made: the participant's object with its starter, or nullptr when
// the match has none.
GameObject* BeginSecondParticipant();
// Once the scene is built: the participant itself, its board beside the player's, and the rest of
// what it needs.
void FinishSecondParticipant(GameObject* participant, GameScript& game);

}  // namespace hf::content
