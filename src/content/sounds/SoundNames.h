#pragma once
// Every clip the game plays, by resource path: load one with Resources::Load<AudioClip>(path).
// Each is synthesised the first time it is loaded (GameSounds.cpp says how, and why it sounds so).
#include <array>
#include <string_view>

namespace hf::content::sounds {

inline constexpr std::string_view kFloorBounce = "Sounds/floor_bounce";  // the ball on the court
inline constexpr std::string_view kRimHit = "Sounds/rim";                // `potaSound`: the ball on the rim
inline constexpr std::string_view kBoardHit = "Sounds/board";            // the ball on the backboard
inline constexpr std::string_view kFenceHit = "Sounds/fence";            // `fenceSound`: the ball in the fence
inline constexpr std::string_view kSwish = "Sounds/swish";               // the net, on `basketChainSound`
inline constexpr std::string_view kShot = "Sounds/shot";                 // `shotSound`: the throw
inline constexpr std::string_view kCrowd = "Sounds/crowd";               // loop, on `ambiance`
inline constexpr std::string_view kCheer = "Sounds/cheer";               // the crowd on a basket
inline constexpr std::string_view kFireLoop = "Sounds/fire_loop";        // loop, on `fireSound`
inline constexpr std::string_view kFireStart = "Sounds/fire_start";      // the ball catches fire
inline constexpr std::string_view kStarsLoop = "Sounds/stars_loop";      // loop, on `stars`
inline constexpr std::string_view kBonusAppear = "Sounds/bonus_appear";  // a bonus lights up on the board
inline constexpr std::string_view kBonus = "Sounds/bonus";               // `bonusSound`: a bonus collected
inline constexpr std::string_view kClockTick = "Sounds/clock_tick";      // each of the clock's last seconds
inline constexpr std::string_view kHorn = "Sounds/horn";                 // game over
inline constexpr std::string_view kWhistle = "Sounds/whistle";           // play begins
inline constexpr std::string_view kClick = "Sounds/click";               // buttons
inline constexpr std::string_view kTada = "Sounds/tada";                 // `tadaSound`: the level-up banner
inline constexpr std::string_view kBeep = "Sounds/beep";                 // message box: information
inline constexpr std::string_view kAlert = "Sounds/alert";               // message box: question
inline constexpr std::string_view kWarning = "Sounds/warning";           // message box: warning

inline constexpr std::array kAll = {kFloorBounce, kRimHit,   kBoardHit,  kFenceHit,  kSwish,       kShot,  kCrowd,
                                    kCheer,       kFireLoop, kFireStart, kStarsLoop, kBonusAppear, kBonus, kClockTick,
                                    kHorn,        kWhistle,  kClick,     kTada,      kBeep,        kAlert, kWarning};

// The loops: they run seamlessly end to start.
inline constexpr std::array kLoops = {kCrowd, kFireLoop, kStarsLoop};

}  // namespace hf::content::sounds
