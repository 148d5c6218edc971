#pragma once
// Who joins the next match beside the player: nobody, the rival shooter that plays by itself, or a
// versus opponent driven by the computer. The menu and the command line choose it before the game
// scene loads; the scene reads it while it is built. A restart keeps it; every other play button
// clears it.
#include <string>

namespace hf {

enum class SecondParticipant { None, Rival, ComputerVersus, NetworkVersus };

struct NextMatch {
    NextMatch() = delete;
    static inline SecondParticipant second = SecondParticipant::None;
    // The computer opponent's skill, 0 (misses most) to 1 (scores most).
    static inline float computerSkill = 0.6f;
};

// Where a versus game over the network meets its peer: this side hosts on `port`, or joins `host`
// on `port`.
struct NetworkGame {
    NetworkGame() = delete;
    // The port a host listens on and a joiner connects to when none is named.
    static constexpr int kDefaultPort = 47123;
    static inline bool hosting = false;
    static inline std::string host;
    static inline int port = kDefaultPort;
};

}  // namespace hf
