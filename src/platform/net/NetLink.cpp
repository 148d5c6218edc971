/*
 * Runs one ENet host with a single peer slot as a link, and answers IPv4 address questions through
 * the system's resolver and interface list. Listen and Connect only set the socket up: the
 * handshake, incoming packets, queued sends and time-outs advance while Service runs, so the owner
 * has to keep calling it. The status goes from Waiting to Connected or Lost and never back, so a
 * lost link has to be replaced by a new one. Close drives the host itself for a short while to
 * flush what is queued.
 */
#include "platform/net/NetLink.h"

#include <enet/enet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <netdb.h>

#include <cstdlib>
#include <mutex>

namespace hf::net {
namespace {
void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() == 0) std::atexit(enet_deinitialize);
    });
}

std::string NameOf(const ENetAddress& address) {
    char text[64] = {};
    if (enet_address_get_host_ip(&address, text, sizeof text) != 0) return "?";
    return std::string(text) + ":" + std::to_string(address.port);
}

void ApplyLimits(ENetHost* host) { host->maximumPacketSize = kLinkLimits.maxPacketBytes; }
// Zero keeps ENet's default retry limit. Unacknowledged reliable data, ENet's own pings included,
// drops the peer after 3000 ms at the latest, or from 1500 ms on once the retries have backed off
// far enough.
void ApplyLimits(ENetPeer* peer) { enet_peer_timeout(peer, 0, kLinkLimits.timeoutMinMs, kLinkLimits.timeoutMaxMs); }
}  // namespace

std::unique_ptr<Link> Link::Listen(std::uint16_t port, std::string& error) {
    InitialiseOnce();
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    std::unique_ptr<Link> link(new Link);
    // One peer slot, one channel, and no bandwidth limit in either direction.
    link->host_ = enet_host_create(&address, 1, 1, 0, 0);
    if (!link->host_) {
        error = "cannot listen on port " + std::to_string(port) + " (is it in use?)";
        return nullptr;
    }
    ApplyLimits(link->host_);
    return link;
}

std::unique_ptr<Link> Link::Connect(const std::string& host, std::uint16_t port, std::string& error) {
    InitialiseOnce();
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        error = "unknown host \"" + host + "\"";
        return nullptr;
    }
    address.port = port;
    std::unique_ptr<Link> link(new Link);
    link->host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!link->host_) {
        error = "cannot open a network socket";
        return nullptr;
    }
    ApplyLimits(link->host_);
    // This only starts the handshake: the link is returned as Waiting, and Service later reports
    // the outcome.
    link->peer_ = enet_host_connect(link->host_, &address, 1, 0);
    if (!link->peer_) {
        error = "cannot connect to " + host;
        return nullptr;
    }
    // Set before the handshake, so that an attempt nobody answers also times out and ends as Lost.
    ApplyLimits(link->peer_);
    return link;
}

Link::~Link() {
    // Has to come before the host is destroyed, because the peer lives in the host's memory and
    // the flush needs its socket.
    Close();
    if (host_) enet_host_destroy(host_);
}

void Link::Service(std::uint32_t waitMs, std::vector<std::vector<std::uint8_t>>& received) {
    if (!host_) return;
    ENetEvent event;
    // The first call may wait; the rest only take what has already arrived.
    for (int r = enet_host_service(host_, &event, waitMs); r > 0; r = enet_host_service(host_, &event, 0)) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // A host takes one peer; a second one that gets through is turned away.
                if (status_ != Status::Waiting) {
                    if (event.peer != peer_) enet_peer_reset(event.peer);
                    break;
                }
                peer_ = event.peer;
                // A listening link first learns of its peer here, so this is where its time-outs
                // are set.
                ApplyLimits(peer_);
                peerName_ = NameOf(peer_->address);
                status_ = Status::Connected;
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (event.peer == peer_ && status_ == Status::Connected)
                    received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
                // ENet hands over ownership of a received packet, so it is freed even when its
                // bytes were not taken.
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer == peer_) {
                    status_ = Status::Lost;
                    // ENet reuses the slot after a disconnect, so the pointer must not be kept.
                    peer_ = nullptr;
                }
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
}

void Link::Send(const std::vector<std::uint8_t>& bytes) {
    if (status_ != Status::Connected || !peer_) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet only if the send succeeds; a refused one, such as 1025 bytes against
    // the 1024 limit, is freed here.
    if (packet && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
}

void Link::Close() {
    if (!host_ || !peer_) return;
    if (status_ == Status::Connected) {
        // Disconnects only after the queued packets have gone out, which takes further servicing
        // of the host.
        enet_peer_disconnect_later(peer_, 0);
        ENetEvent event;
        // At most 100 turns of up to 10 ms each make up the 1000 ms. Packets arriving meanwhile
        // are discarded.
        for (std::uint32_t waited = 0; waited < kLinkLimits.closeFlushMs; waited += 10) {
            const int r = enet_host_service(host_, &event, 10);
            if (r > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (r > 0 && event.type == ENET_EVENT_TYPE_DISCONNECT) break;
        }
    }
    if (peer_) enet_peer_reset(peer_);
    peer_ = nullptr;
    status_ = Status::Lost;
}

std::optional<std::string> ResolveHost(const std::string& name, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;  // the link speaks IPv4
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int r = getaddrinfo(name.c_str(), nullptr, &hints, &found); r != 0 || !found) {
        error = "unknown host \"" + name + "\" (" + gai_strerror(r) + ")";
        return std::nullopt;
    }
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool ok = inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr;
    // The address is already copied into the text buffer; the list it came from ends here.
    freeaddrinfo(found);
    if (!ok) {
        error = "unknown host \"" + name + "\"";
        return std::nullopt;
    }
    return std::string(text);
}

std::vector<std::string> LocalAddresses() {
    std::vector<std::string> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface may have no address at all, so the null check comes before the family is
        // read.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if ((ntohl(in->sin_addr.s_addr) >> 24) == 127) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) out.emplace_back(text);
    }
    freeifaddrs(list);
    return out;
}

}  // namespace hf::net
