#pragma once
// The kinds of match. The value names also form preference keys ("Arcade" + "_HighScore") and
// localisation keys.
#include <string_view>

namespace hf {

enum class GameModes { None = 0, Arcade = 1, Tournament = 2, TimeAttack = 3, AllStars = 4 };

constexpr std::string_view ModeName(GameModes mode) {
    switch (mode) {
        case GameModes::None: return "None";
        case GameModes::Arcade: return "Arcade";
        case GameModes::Tournament: return "Tournament";
        case GameModes::TimeAttack: return "TimeAttack";
        case GameModes::AllStars: return "AllStars";
    }
    return "None";
}

}  // namespace hf
