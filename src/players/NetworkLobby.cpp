/*
 * Brings two games together and reports progress through a state that Poll advances. Host opens
 * its link at once, while Join starts a name lookup and Poll connects when that is done; both then
 * go through Meet, which makes the peer. While the state is Waiting there is a lookup or a peer to
 * watch, and Poll relies on that. A peer that becomes ready moves to metPeer, where it stays until
 * TakeMetPeer collects it. In a replay Begin supplies a recorded peer and no link is opened.
 */
#include "players/NetworkLobby.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/input/GameRecords.h"
#include "players/RecordedOpponent.h"
#include "players/VersusRecord.h"
#include "state/GameModes.h"
#include "state/SecondParticipant.h"

#include <thread>

namespace hf {
namespace {
std::shared_ptr<VersusPeer> metPeer;
// The side goes into a run's recording once, ahead of anything the other side says.
bool sideKept = false;
// The recording's tag for the lobby's own failures ("failed KEY").
constexpr const char* kLobbyRecordTag = "versus-lobby";
constexpr std::string_view kFailedWord = "failed ";

// The lines the panel shows for each way a meeting fails.
constexpr const char* kPortInUse = "VersusPanel.PortInUse";
constexpr const char* kUnknownHost = "VersusPanel.UnknownHost";
constexpr const char* kNoAnswer = "VersusPanel.NoAnswer";
constexpr const char* kNoNetwork = "VersusPanel.NoNetwork";
}  // namespace

// Moving out empties the slot, so a second call gets null until another meeting succeeds.
std::shared_ptr<VersusPeer> NetworkLobby::TakeMetPeer() { return std::move(metPeer); }

NetworkLobby::~NetworkLobby() { Cancel(); }

std::vector<std::string> NetworkLobby::Addresses() const { return net::LocalAddresses(); }

// True means a replay's peer is in place and the caller must stop before it touches the network.
bool NetworkLobby::Begin(bool hosting) {
    Cancel();
    hosting_ = hosting;
    if (!sideKept) GameRecords::Keep(NetworkGame::kSideRecordTag, hosting ? "host" : "joiner");
    sideKept = true;
    if (!NetworkGame::replaying) return false;
    peer_ = std::make_shared<RecordedOpponent>(hosting);
    state_ = State::Waiting;
    return true;
}

void NetworkLobby::FailAndKeep(const char* key) {
    GameRecords::Keep(kLobbyRecordTag, std::string(kFailedWord) + key);
    Fail(key);
}

void NetworkLobby::Fail(std::string key) {
    // Cancel comes first because it sets the state to Idle and clears the failure key, which would
    // wipe out the failure written below.
    Cancel();
    state_ = State::Failed;
    failureKey_ = std::move(key);
}

void NetworkLobby::Meet(std::unique_ptr<net::Link> link, NetworkOpponent::Role role) {
    NetworkOpponent::Settings settings;
    settings.role = role;
    settings.mode = static_cast<std::uint8_t>(GameModes::TimeAttack);
    const auto& options = Application::options();
    settings.seed = static_cast<std::uint32_t>(options.seed ? *options.seed : 0);
    // A window waits for as long as the player lets it (Back ends the wait); a headless run, with
    // nobody to press Back, as long as a host started by --host does.
    settings.hostWaitSeconds = Application::isHeadless() ? NetworkGame::kHeadlessHostWaitSeconds : 0;
    peer_ = std::make_shared<NetworkOpponent>(settings, std::move(link));
    state_ = State::Waiting;
}

void NetworkLobby::Host(int port) {
    port_ = port;
    if (Begin(true)) return;
    std::string error;
    auto link = net::Link::Listen(static_cast<std::uint16_t>(port), error);
    if (!link) {
        Log::Info("versus: {}", error);
        return FailAndKeep(kPortInUse);
    }
    Log::Info("versus: waiting for a player on port {}", port);
    Meet(std::move(link), NetworkOpponent::Role::Host);
}

void NetworkLobby::Join(const std::string& host, int port) {
    port_ = port;
    if (Begin(false)) return;
    state_ = State::Waiting;
    joinedAt_ = std::chrono::steady_clock::now();
    auto lookup = std::make_shared<Lookup>();
    lookup_ = lookup;
    // The thread holds its own share of the Lookup and a copy of the host name, never the lobby
    // itself. After a Cancel it finishes into a Lookup that nobody polls.
    std::thread([lookup, host] {
        std::string error;
        auto address = net::ResolveHost(host, error);
        if (!address) Log::Info("versus: {}", error);
        std::lock_guard lock(lookup->mutex);
        lookup->address = std::move(address);
        lookup->done = true;
    }).detach();
}

VersusLobby::State NetworkLobby::Poll() {
    if (state_ != State::Waiting) return state_;
    // A replay neither listens nor connects, so a recorded port or network failure reaches the
    // panel from here.
    if (NetworkGame::replaying)
        for (const std::string& data : GameRecords::TakeDue(kLobbyRecordTag)) {
            GameRecords::Keep(kLobbyRecordTag, data);  // a replay recorded again keeps it too
            // "failed VersusPanel.NoAnswer" loses its first 7 characters, the space included, and
            // leaves the key.
            const std::string key = data.starts_with(kFailedWord) ? data.substr(kFailedWord.size()) : "";
            const bool known = key == kPortInUse || key == kUnknownHost || key == kNoAnswer || key == kNoNetwork;
            if (!known) Log::Warning("versus: a lobby record that does not read: \"{}\"", data);
            Fail(known ? key : std::string(kNoAnswer));
            return state_;
        }
    if (lookup_) {
        std::optional<std::string> address;
        {
            // The inner block ends the lock before lookup_ is reset: the lobby may hold the last
            // share, and a mutex must not be destroyed while locked.
            std::lock_guard lock(lookup_->mutex);
            if (!lookup_->done) return state_;
            address = lookup_->address;
        }
        lookup_.reset();
        if (!address) {
            FailAndKeep(kUnknownHost);
            return state_;
        }
        std::string error;
        auto link = net::Link::Connect(*address, static_cast<std::uint16_t>(port_), error);
        if (!link) {
            Log::Info("versus: {}", error);
            FailAndKeep(kNoNetwork);
            return state_;
        }
        Meet(std::move(link), NetworkOpponent::Role::Joiner);
    }
    if (peer_->Ready()) {
        // This leaves peer_ null, so a later Cancel, the destructor's included, does not close the
        // peer the match is going to use.
        metPeer = std::move(peer_);
        state_ = State::Met;
        return state_;
    }
    if (peer_->Lost()) {
        // Copied before Fail, whose Cancel lets go of the peer.
        const std::string key = peer_->LostKey();
        // A joiner that lost its host before their hellos met found nobody there to play with.
        const bool saysWhy = hosting_ || key == versusrecord::kRefused || key == versusrecord::kNobodyJoined;
        Fail(saysWhy ? key : std::string(kNoAnswer));
        return state_;
    }
    // Only a live joiner is timed: Join alone sets joinedAt_, after Begin has turned replays away.
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - joinedAt_;
    if (!hosting_ && !NetworkGame::replaying && waited.count() > kLobbyTimes.joinSeconds) FailAndKeep(kNoAnswer);
    return state_;
}

void NetworkLobby::Cancel() {
    lookup_.reset();
    if (peer_) peer_->Close();
    peer_.reset();
    state_ = State::Idle;
    failureKey_.clear();
}

}  // namespace hf
