#pragma once
// The tournament's level panel (title, level, target, score, three stars, the checkpoint effect
// and its buttons) and the extra ball / extra time offer, with their texts in each language.
#include "platform/core/GameObject.h"

namespace hf {
class GameScript;
}

namespace hf::content {
void BuildTournamentPanel(GameObject& hud, GameScript& game);
void BuildExtraOffer(GameObject& hud, GameScript& game);
void RegisterTournamentTexts();
}  // namespace hf::content
