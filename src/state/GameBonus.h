#pragma once
// The bonus a bonus ball carries; the icons on the backboard are named after the values.
#include <string_view>

namespace hf {

enum class GameBonus { None = 0, ExtraTime = 1, ExtraBall = 2, FactoryX2 = 3, FactoryX4 = 4, FactoryX6 = 5 };

constexpr std::string_view BonusName(GameBonus bonus) {
    switch (bonus) {
        case GameBonus::None: return "None";
        case GameBonus::ExtraTime: return "ExtraTime";
        case GameBonus::ExtraBall: return "ExtraBall";
        case GameBonus::FactoryX2: return "FactoryX2";
        case GameBonus::FactoryX4: return "FactoryX4";
        case GameBonus::FactoryX6: return "FactoryX6";
    }
    return "None";
}

}  // namespace hf
