#pragma once
// The board icons of the HUD as one sprite atlas: the fire multipliers "FireX2", "FireX3", "FireX10",
// the energy levels "BoostX2" to "BoostX4", and the collected bonuses "BonusTime", "BonusBall",
// "BonusX2", "BonusX4", "BonusX6". Each is a badge with its caption in the player's language,
// painted on first use.
#include "platform/ui/Image.h"

#include <memory>

namespace hf::content {

std::shared_ptr<const SpriteAtlas> HudSprites();

}  // namespace hf::content
