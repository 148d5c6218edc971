#pragma once
// The other side of a versus game on another machine of the local network. Once connected the two
// sides say hello (the protocol version, the match's mode and seed) and refuse a game of another
// version or mode; then each side's events travel to the other, where the driver plays them on the
// opponent figure. A packet that is not as it must be drops the peer with one log line; a peer that
// goes away is noticed by the link's time-out, and the driver ends the match with what it has. Each
// message taken in and the other side's end are kept in the run's recording (VersusRecord.h), so
// that the recording replays the match without the network.
#include "platform/net/NetLink.h"
#include "players/VersusPeer.h"
#include "players/VersusRecord.h"
#include "players/VersusWire.h"

#include <chrono>
#include <deque>
#include <memory>
#include <string>

namespace hf {

class NetworkOpponent final : public VersusPeer {
public:
    enum class Role { Host, Joiner };
    struct Settings {
        Role role = Role::Host;
        std::uint8_t mode = 0;
        std::uint32_t seed = 0;
        // A host gives up on a player who has not joined after this many seconds; 0 waits for ever.
        double hostWaitSeconds = 0;
        // The protocol this side speaks (another one only to try a refusal).
        std::uint16_t version = wire::kProtocolVersion;
        // "HOST:PORT" a joiner joins, for its log.
        std::string joinedAt;
    };
    NetworkOpponent(Settings settings, std::unique_ptr<net::Link> link);
    ~NetworkOpponent() override;

    bool Ready() override;
    void Begin(const GameInfo& game) override {}
    void Tell(const VersusEvent& event) override;
    void Poll(float now, std::vector<VersusEvent>& out) override;
    bool Lost() const override { return lost_; }
    std::string NeverMet() const override;
    const std::string& LostKey() const override { return lostKey_; }
    std::string SideName(bool mine) const override;
    void Close() override;

    // The seed the host named in its hello (the joiner's own until then).
    std::uint32_t seed() const { return seed_; }

private:
    void Pump(std::uint32_t waitMs);
    bool WaitedTooLong() const;
    void Take(const wire::Message& message);
    // The other side has gone: the log line said, the end kept in the recording, the link closed.
    void Drop(const std::string& logLine, std::string_view key);
    void Finish(const versusrecord::End& end);

    Role role_;
    std::unique_ptr<net::Link> link_;
    std::uint8_t mode_;
    std::uint32_t seed_;
    double hostWaitSeconds_;
    std::uint16_t version_;
    std::chrono::steady_clock::time_point waitingSince_ = std::chrono::steady_clock::now();
    std::string joinedAt_;
    bool everConnected_ = false;
    bool helloSent_ = false, helloReceived_ = false, lost_ = false, toldDone_ = false, heardDone_ = false;
    std::string lostKey_;
    std::deque<VersusEvent> received_;
    std::vector<std::vector<std::uint8_t>> packets_;
};

}  // namespace hf
