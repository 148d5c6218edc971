#pragma once
// One reliable, ordered connection to one other machine over UDP (ENet underneath): a host that
// waits for one peer, or a client that connects to a host. It carries bytes and nothing else: what
// they mean is for the caller. A peer that stops answering is noticed by the link's own time-out.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace hf::net {

// Limits that hold for every link: a packet larger than this is refused by the transport itself,
// and a silent peer counts as gone after the time-out.
struct LinkLimits {
    std::size_t maxPacketBytes = 1024;
    std::uint32_t timeoutMinMs = 1500, timeoutMaxMs = 3000;
    // How long closing waits for the last packets to be acknowledged.
    std::uint32_t closeFlushMs = 1000;
};
inline constexpr LinkLimits kLinkLimits;

class Link {
public:
    enum class Status { Waiting, Connected, Lost };

    // Waits for one peer on `port` of every interface; null and `error` set when it cannot bind.
    static std::unique_ptr<Link> Listen(std::uint16_t port, std::string& error);
    // Connects to `host` (a name or an address) on `port`; null and `error` set for an unknown host.
    static std::unique_ptr<Link> Connect(const std::string& host, std::uint16_t port, std::string& error);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Sends and receives what is due, waiting up to `waitMs` for something to arrive; the packets
    // received are appended to `received` in order.
    void Service(std::uint32_t waitMs, std::vector<std::vector<std::uint8_t>>& received);
    // Queues a packet for the peer (reliable, in order); nothing when not connected.
    void Send(const std::vector<std::uint8_t>& bytes);
    // Ends the connection: what was sent is delivered first, for up to the flush time.
    void Close();
    Status status() const { return status_; }
    // "ADDRESS:PORT" of the peer, once connected.
    const std::string& peerName() const { return peerName_; }

private:
    Link() = default;
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    Status status_ = Status::Waiting;
    std::string peerName_;
};

// The IPv4 address of `name` (a computer's name, or an address already), or nothing (and `error`
// set) when no such computer is known. It may wait on the network's name service for seconds: call it
// away from the frame loop.
std::optional<std::string> ResolveHost(const std::string& name, std::string& error);

// The addresses of this machine's network interfaces that another machine could reach (not the
// loopback), for a host to name to the player who joins.
std::vector<std::string> LocalAddresses();

}  // namespace hf::net
