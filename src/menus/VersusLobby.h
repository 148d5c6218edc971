#pragma once
// The network half of the menu's Versus panel, as the panel sees it: host a game and wait for a
// player, or join the game at an address, up to the moment the two games have met and the match can
// begin. The panel knows nothing of the network: the game's network side implements this
// (players/NetworkLobby), and the scene that builds the panel hands it one.
#include <string>
#include <vector>

namespace hf {

class VersusLobby {
public:
    enum class State {
        Idle,     // neither hosting nor joining
        Waiting,  // hosting: waiting for a player; joining: looking for the game and meeting it
        Met,      // the two games have met: the match may begin
        Failed,   // it did not work out; FailureKey says why
    };
    virtual ~VersusLobby() = default;

    // Hosts a game on `port`: Failed at once when the port cannot be listened on.
    virtual void Host(int port) = 0;
    // Joins the game at `host` (a name or an address) on `port`.
    virtual void Join(const std::string& host, int port) = 0;
    // How the meeting stands now; asked once a frame while it is not Idle.
    virtual State Poll() = 0;
    // Stops hosting or joining: the port is free again and nobody is waited for any more.
    virtual void Cancel() = 0;
    // The catalogue key of the line that tells the player why it failed.
    virtual const std::string& FailureKey() const = 0;
    // This machine's addresses that another machine could reach, for the host to name.
    virtual std::vector<std::string> Addresses() const = 0;
};

}  // namespace hf
