#pragma once
// Who joins the next match beside the player: nobody, the rival shooter that plays by itself, or a
// versus opponent driven by the computer. The menu and the command line choose it before the game
// scene loads; the scene reads it while it is built. A restart keeps it; every other play button
// clears it.
namespace hf {

enum class SecondParticipant { None, Rival, ComputerVersus };

struct NextMatch {
    NextMatch() = delete;
    static inline SecondParticipant second = SecondParticipant::None;
    // The computer opponent's skill, 0 (misses most) to 1 (scores most).
    static inline float computerSkill = 0.6f;
};

}  // namespace hf
