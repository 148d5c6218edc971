#pragma once
namespace hf::content {
// "Assets/BonusIcons": the backboard's bonus icons, one child per bonus ("ExtraTime", "ExtraBall",
// "FactoryX2", "FactoryX4", "FactoryX6"), each a glowing badge on the board above the square.
void RegisterBonusIcons();
}  // namespace hf::content
