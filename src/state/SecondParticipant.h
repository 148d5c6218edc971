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
    // The match replays a recording of one (--input): no link; the other side comes from the
    // recording's records, this side's role from its side record.
    static inline bool replaying = false;
    static constexpr const char* kSideRecordTag = "versus-side";
    static constexpr const char* kPeerRecordTag = "versus";
    // How long a host waits for a player to join before it gives up, in seconds of the wall clock;
    // 0 waits for ever. A window waits for ever by default (the player sees the wait and can leave
    // it); a headless run gives up after kHeadlessHostWaitSeconds, so that a script never hangs.
    static constexpr double kHeadlessHostWaitSeconds = 60;
    static constexpr double kLongestHostWaitSeconds = 24 * 60 * 60;
    static inline double hostWaitSeconds = 0;
};

}  // namespace hf
