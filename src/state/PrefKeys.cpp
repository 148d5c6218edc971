/*
 * Builds the composed preference keys and works out, from a key alone, the type its value is
 * stored as. TypeOf tries the fixed names first, then the numbered item and tutorial keys, then
 * the keys of each mode, so its patterns have to stay in step with the builders here. A new fixed
 * key or a new mode needs its entry in TypeOf too, or the answer for it is nullopt.
 */
#include "state/PrefKeys.h"

#include <array>

namespace hf {
namespace {
bool AllDigits(std::string_view s) {
    // An empty text would otherwise pass the loop untested and count as a number.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Whether `key` is prefix + decimal number + suffix.
bool IsNumbered(std::string_view key, std::string_view prefix, std::string_view suffix) {
    // The size test leaves room for at least one digit and keeps the length given to substr from
    // wrapping below zero. "Ball7_Lock" has 10 characters against 4 + 5, so the "7" between is
    // checked; "Ball_Lock" has 9 and is refused.
    return key.size() > prefix.size() + suffix.size() && key.starts_with(prefix) && key.ends_with(suffix) &&
           AllDigits(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
}
}  // namespace

std::string PrefKey::Item(std::string_view prefix, std::int32_t id, std::string_view suffix) {
    // A negative id gives a key such as "Ball-1_Lock", which TypeOf does not recognise, because
    // AllDigits takes no sign.
    return std::string(prefix) + std::to_string(id) + std::string(suffix);
}

std::string PrefKey::HighScore(GameModes mode) { return std::string(ModeName(mode)) + std::string(HighScoreSuffix); }
std::string PrefKey::HighScore(GameModes mode, bool aimGuide) {
    // The two scores of a mode differ in the suffix alone: "Arcade_AimGuideHighScore" beside
    // "Arcade_HighScore".
    return aimGuide ? std::string(ModeName(mode)) + std::string(AimGuideHighScoreSuffix) : HighScore(mode);
}
std::string PrefKey::Played(GameModes mode) { return std::string(ModeName(mode)) + std::string(PlayedSuffix); }

std::string PrefKey::TutorialStepDuration(std::int32_t step) {
    return std::string(TutorialStepPrefix) + std::to_string(step) + std::string(TutorialStepSuffix);
}

std::optional<PrefType> PrefKey::TypeOf(std::string_view key) {
    static constexpr std::array kFloats{SoundEffect, TournamentELevel, AmbianceVolume};
    static constexpr std::array kTexts{ViewMode, TutorialStartTimeStamp, TutorialEndTimeStamp, Language, LastJoinAddress};
    static constexpr std::array kInts{Run,
                                      Difficulty,
                                      Quality,
                                      Orientation,
                                      Trail,
                                      Arena,
                                      Ball,
                                      Tutorial,
                                      TutorialLastCompletedStep,
                                      CleanBasket,
                                      ScoredBasket,
                                      TournamentLevel,
                                      TournamentScore,
                                      TournamentEnergy,
                                      TournamentCount,
                                      Fullscreen,
                                      WindowWidth,
                                      WindowHeight,
                                      WindowX,
                                      WindowY,
                                      LeftHanded,
                                      ColourBlind,
                                      AimGuide,
                                      Adverts};
    for (auto k : kFloats)
        if (key == k) return PrefType::Float;
    for (auto k : kTexts)
        if (key == k) return PrefType::Text;
    for (auto k : kInts)
        if (key == k) return PrefType::Int;
    for (auto prefix : {ArenaPrefix, BallPrefix})
        for (auto suffix : {LockSuffix, OpenSuffix, AvlSuffix})
            if (IsNumbered(key, prefix, suffix)) return PrefType::Int;
    if (IsNumbered(key, TutorialStepPrefix, TutorialStepSuffix)) return PrefType::Int;
    // These names are put together at run time, up to three for each mode, so they are tried after
    // the cheaper comparisons.
    for (auto mode : {GameModes::Arcade, GameModes::Tournament, GameModes::TimeAttack, GameModes::AllStars})
        if (key == HighScore(mode) || key == Played(mode) || key == HighScore(mode, true)) return PrefType::Int;
    return std::nullopt;
}

}  // namespace hf
