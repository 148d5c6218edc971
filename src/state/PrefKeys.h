#pragma once
// Every preference key the game uses, once, with its type, its default and what it means. All of
// the game's persistent state is under these keys (through UserPrefs, scrambled and encoded).
#include "platform/prefs/PrefStore.h"
#include "state/GameModes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hf {

struct PrefKey {
    //                                                                 type   default  meaning
    static constexpr std::string_view Run = "Run";                  // int   0      application runs; +1 once per run
    static constexpr std::string_view Difficulty = "Difficulty";    // int   0      copied to Setting::currentDifficulty
    static constexpr std::string_view Quality = "Quality";          // int   1      engine quality level
    static constexpr std::string_view Orientation = "Orientation";  // int   0      1 forces portrait menus, landscape game
    static constexpr std::string_view SoundEffect = "SoundEffect";  // float 0.75   effect volume; 0.75 on, 0 off
    static constexpr std::string_view Trail = "Trail";              // int   1      1 enables the swipe trail
    static constexpr std::string_view ViewMode = "ViewMode";        // text  -      camera view, "in" (near) or "out" (far)
    static constexpr std::string_view Arena = "Arena";              // int   0      index of the selected arena
    static constexpr std::string_view Ball = "Ball";                // int   0      index of the selected ball
    static constexpr std::string_view Tutorial = "Tutorial";        // int   0      0 = the tutorial is still to be played
    static constexpr std::string_view TutorialStartTimeStamp = "TutorialStartTimeStamp";        // text  ms since 1970 UTC, decimal
    static constexpr std::string_view TutorialEndTimeStamp = "TutorialEndTimeStamp";            // text  the same form
    static constexpr std::string_view TutorialLastCompletedStep = "TutorialLastCompletedStep";  // int  last step passed
    static constexpr std::string_view CleanBasket = "Clean_Basket";                             // int   0      all-time clean baskets
    static constexpr std::string_view ScoredBasket = "Scored_Basket";                           // int   0      all-time scored baskets
    static constexpr std::string_view TournamentLevel = "TournamentLevel";    // int   0  level of the last checkpoint; 0 none
    static constexpr std::string_view TournamentScore = "TournamentScore";    // int   0  score at that checkpoint
    static constexpr std::string_view TournamentEnergy = "TournamentEnergy";  // int   0  energy level at that checkpoint
    static constexpr std::string_view TournamentELevel = "TournamentELevel";  // float 0  level-bar fill at that checkpoint
    static constexpr std::string_view TournamentCount = "TournamentCount";    // int   0  tournaments continued from a checkpoint

    // The settings page's keys (PlayerSettings reads them, with their ranges; a value out of range
    // reads as the default with one warning).
    static constexpr std::string_view AmbianceVolume = "AmbianceVolume";  // float 1      crowd loop level, 0 to 1
    static constexpr std::string_view Fullscreen = "Fullscreen";          // int   0      1 opens the window full screen
    static constexpr std::string_view WindowWidth = "WindowWidth";        // int   1280   windowed size, 640 to 7680
    static constexpr std::string_view WindowHeight = "WindowHeight";      // int   720    windowed size, 360 to 4320
    static constexpr std::string_view WindowX = "WindowX";                // int   -      last windowed position; absent: centred
    static constexpr std::string_view WindowY = "WindowY";                // int   -      the same
    static constexpr std::string_view Language = "Language";              // text  ""     "en", "de", "es"; "" the system's
    static constexpr std::string_view LeftHanded = "LeftHanded";          // int   0      1 mirrors the in-game buttons and boards
    static constexpr std::string_view ColourBlind = "ColourBlind";        // int   0      1 swaps the trail and fire colours
    static constexpr std::string_view AimGuide = "AimGuide";              // int   0      1 draws the measured swipe's path
    static constexpr std::string_view Adverts = "Adverts";                // int   1      0 shows no demonstration advert card
    // The menu's Versus panel.
    static constexpr std::string_view LastJoinAddress = "LastJoinAddress";  // text "" the last address a game was joined at

    // Per-item store keys: prefix, the id in decimal, suffix ("Ball7_Lock"). All int.
    static constexpr std::string_view ArenaPrefix = "Arena";
    static constexpr std::string_view BallPrefix = "Ball";
    static constexpr std::string_view LockSuffix = "_Lock";  // 1 = locked; default 0 for item 0, 1 for the others
    static constexpr std::string_view OpenSuffix = "_Open";  // 1 = unlocked by an advert; default -1
    static constexpr std::string_view AvlSuffix = "_Avl";    // 1 = ball granted outright; never read
    static std::string Item(std::string_view prefix, std::int32_t id, std::string_view suffix);

    // Per-mode keys: the mode's name and a suffix ("Arcade_HighScore"). Both int.
    static constexpr std::string_view HighScoreSuffix = "_HighScore";                  // default 0: best score of the mode
    static constexpr std::string_view PlayedSuffix = "_Played";                        // 1 once a match ended above 0
    static constexpr std::string_view AimGuideHighScoreSuffix = "_AimGuideHighScore";  // default 0: best with the aim guide on
    static std::string HighScore(GameModes mode);
    // The best score a match keeps: its own with the aim guide on, so that guided scores stand apart.
    static std::string HighScore(GameModes mode, bool aimGuide);
    static std::string Played(GameModes mode);

    // "TutorialStep" + step + "CompleteDuration" (int): seconds a tutorial step took.
    static constexpr std::string_view TutorialStepPrefix = "TutorialStep";
    static constexpr std::string_view TutorialStepSuffix = "CompleteDuration";
    static std::string TutorialStepDuration(std::int32_t step);

    // The type a key is read and written with; nullopt for a key that is not in this table.
    static std::optional<PrefType> TypeOf(std::string_view key);
};

}  // namespace hf
