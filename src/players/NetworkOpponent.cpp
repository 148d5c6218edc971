#include "players/NetworkOpponent.h"

#include "platform/core/Log.h"
#include "platform/input/GameRecords.h"
#include "state/SecondParticipant.h"

#include <fmt/format.h>

namespace hf {
namespace {
// While the two sides are still meeting, each frame waits this long for the other: a headless run
// would otherwise spin through frames with nothing to do.
constexpr std::uint32_t kMeetingWaitMs = 10;
using versusrecord::End;
}  // namespace

NetworkOpponent::NetworkOpponent(Settings settings, std::unique_ptr<net::Link> link)
    : role_(settings.role),
      link_(std::move(link)),
      mode_(settings.mode),
      seed_(settings.seed),
      hostWaitSeconds_(settings.hostWaitSeconds),
      version_(settings.version),
      joinedAt_(settings.joinedAt) {}

NetworkOpponent::~NetworkOpponent() { Close(); }

void NetworkOpponent::Close() {
    if (link_) link_->Close();
}

std::string NetworkOpponent::SideName(bool mine) const {
    const bool host = (role_ == Role::Host) == mine;
    return host ? "host" : "joiner";
}

std::string NetworkOpponent::NeverMet() const { return lost_ ? versusrecord::NeverMetReason(lostKey_) : std::string(); }

bool NetworkOpponent::Ready() {
    if (!lost_ && !helloReceived_) Pump(kMeetingWaitMs);
    return helloReceived_ && !lost_;
}

void NetworkOpponent::Tell(const VersusEvent& event) {
    if (event.kind == VersusEvent::Kind::Done) toldDone_ = true;
    if (!lost_ && link_) link_->Send(wire::Encode(event));
}

void NetworkOpponent::Poll(float now, std::vector<VersusEvent>& out) {
    // Once this side's play is over it only waits for the other's end: each frame waits a little for
    // it, so that a headless run does not race through its frames before a gone peer is noticed.
    Pump(toldDone_ && !heardDone_ ? kMeetingWaitMs : 0);
    for (; !received_.empty(); received_.pop_front()) out.push_back(received_.front());
}

void NetworkOpponent::Pump(std::uint32_t waitMs) {
    if (lost_) return;
    // A match played again after the first has no link left: there is nobody to play.
    if (!link_) return Finish({std::string(versusrecord::kPeerLost), End::Level::None, ""});
    packets_.clear();
    link_->Service(waitMs, packets_);
    if (link_->status() == net::Link::Status::Connected) everConnected_ = true;
    if (!helloSent_ && link_->status() == net::Link::Status::Connected) {
        Log::Info("versus: connected to {}", link_->peerName());
        link_->Send(wire::Encode(wire::Hello{version_, mode_, seed_}));
        helloSent_ = true;
    }
    for (const auto& packet : packets_) {
        std::string why;
        const auto message = wire::Decode(packet.data(), packet.size(), why);
        if (!message) return Drop("versus: dropping the peer: a bad packet (" + why + ")", versusrecord::kPeerLost);
        // Kept as taken, at this frame: a replay of the recording hands it to the driver here too.
        GameRecords::Keep(NetworkGame::kPeerRecordTag, versusrecord::FormatMessage(*message));
        Take(*message);
        if (lost_) return;
    }
    if (WaitedTooLong())
        return Drop(fmt::format("versus: nobody joined within {} s; the hosted game ends", hostWaitSeconds_), versusrecord::kNobodyJoined);
    if (link_->status() != net::Link::Status::Lost) return;
    // A peer that has said its play is over and then closes has simply finished first.
    if (heardDone_) return Finish({std::string(versusrecord::kPeerLost), End::Level::None, ""});
    // A joiner whose link went before it ever connected found no game there to join.
    if (role_ == Role::Joiner && !everConnected_)
        return Drop("versus: no game to join answered at " + joinedAt_, versusrecord::kNoGameToJoin);
    Drop("versus: the other player has left", versusrecord::kPeerLost);
}

bool NetworkOpponent::WaitedTooLong() const {
    if (role_ != Role::Host || hostWaitSeconds_ <= 0 || link_->status() != net::Link::Status::Waiting) return false;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - waitingSince_).count() > hostWaitSeconds_;
}

void NetworkOpponent::Take(const wire::Message& message) {
    if (const auto* hello = std::get_if<wire::Hello>(&message)) {
        if (helloReceived_) return Drop("versus: dropping the peer: a second hello", versusrecord::kPeerLost);
        if (hello->version != version_) {
            link_->Send(wire::Encode(wire::Refusal{version_}));
            return Drop("versus: refused the other game: it speaks protocol version " + std::to_string(hello->version) +
                            ", this one speaks " + std::to_string(version_),
                        versusrecord::kRefused);
        }
        if (hello->mode != mode_) return Drop("versus: refused the other game: it plays another mode", versusrecord::kRefused);
        if (role_ == Role::Joiner) seed_ = hello->seed;
        helloReceived_ = true;
        return;
    }
    if (const auto* refusal = std::get_if<wire::Refusal>(&message))
        return Drop("versus: the other game refused this one: it speaks protocol version " + std::to_string(refusal->version) +
                        ", this one speaks " + std::to_string(version_),
                    versusrecord::kRefused);
    if (!helloReceived_) return Drop("versus: dropping the peer: an event before its hello", versusrecord::kPeerLost);
    const auto& event = std::get<VersusEvent>(message);
    if (event.kind == VersusEvent::Kind::Done) heardDone_ = true;
    received_.push_back(event);
}

void NetworkOpponent::Drop(const std::string& logLine, std::string_view key) {
    // A refusal is said once on each side, and a hosted game nobody came to could not be played; a
    // peer that has simply gone is not an error of this game.
    const bool error = key == versusrecord::kRefused || !versusrecord::NeverMetReason(key).empty();
    Finish({std::string(key), error ? End::Level::Error : End::Level::Warning, logLine});
}

void NetworkOpponent::Finish(const versusrecord::End& end) {
    if (end.level == End::Level::Error) Log::Error("{}", end.logLine);
    if (end.level == End::Level::Warning) Log::Warning("{}", end.logLine);
    GameRecords::Keep(NetworkGame::kPeerRecordTag, versusrecord::FormatEnd(end));
    lost_ = true;
    lostKey_ = end.key;
    if (link_) link_->Close();
}

}  // namespace hf
