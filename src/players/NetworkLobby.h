#pragma once
// The menu's way to meet a game on another machine before a network match: hosting waits on a port
// for a player, joining looks the address up (away from the frame loop: a name service may take
// seconds) and meets the host there. Both sides say their hello through the same NetworkOpponent the
// match then plays with, so a game of another version is refused on the panel, before any match
// begins. Once the two have met, the opponent waits for the match scene, which takes it.
//
// A run's recording keeps the side this game played, from its first hosting or joining, and every
// failure of the lobby's own (a name nobody knows, no network, nobody answering) at its frame; the
// other side's messages are kept by the opponent. A replay of such a recording meets the recorded
// other side instead of the network, at the same frames.
#include "menus/VersusLobby.h"
#include "players/NetworkOpponent.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace hf {

// How long the meeting may take, by the wall clock.
struct LobbyTimes {
    // A joiner gives up on a host that has not answered its hello by then (the link's own time-out
    // usually notices an address where nobody listens sooner).
    double joinSeconds = 10;
};
inline constexpr LobbyTimes kLobbyTimes;

class NetworkLobby final : public VersusLobby {
public:
    ~NetworkLobby() override;
    void Host(int port) override;
    void Join(const std::string& host, int port) override;
    State Poll() override;
    void Cancel() override;
    const std::string& FailureKey() const override { return failureKey_; }
    std::vector<std::string> Addresses() const override;

    // The other side of the last meeting, for the match scene that follows it; null when none waits.
    static std::shared_ptr<VersusPeer> TakeMetPeer();

private:
    // A name being looked up on another thread: the lobby may be cancelled (and gone) before it ends.
    struct Lookup {
        std::mutex mutex;
        bool done = false;
        std::optional<std::string> address;
    };
    // Hosting or joining begins: the side kept in the recording, a replay's recorded side made.
    bool Begin(bool hosting);
    void Fail(std::string key);
    // A failure of the lobby's own: kept in the recording, so that a replay fails there too.
    void FailAndKeep(const char* key);
    void Meet(std::unique_ptr<net::Link> link, NetworkOpponent::Role role);

    State state_ = State::Idle;
    bool hosting_ = false;
    int port_ = 0;
    std::string failureKey_;
    std::shared_ptr<Lookup> lookup_;
    std::shared_ptr<VersusPeer> peer_;
    std::chrono::steady_clock::time_point joinedAt_;
};

}  // namespace hf
