#include "state/JoinAddress.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace hf {
namespace {
// What a name may be: letters, digits and hyphens in dot-separated labels of 1 to 63 characters,
// 253 in all (the limits of a host name on the network).
constexpr std::size_t kLongestName = 253, kLongestLabel = 63;

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> Labels(std::string_view host) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const auto dot = host.find('.', start);
        out.push_back(host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return out;
        start = dot + 1;
    }
}

bool ValidHost(std::string_view host) {
    if (host.size() > kLongestName) return false;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    const auto labels = Labels(host);
    // Numbers only: an address, which has four of them, each up to 255 (a resolver would read
    // "10.1" as 10.0.0.1: nobody means that).
    if (std::all_of(labels.begin(), labels.end(), AllDigits))
        return labels.size() == 4 && std::all_of(labels.begin(), labels.end(),
                                                 [](std::string_view l) { return l.size() <= 3 && std::stoi(std::string(l)) <= 255; });
    return std::all_of(labels.begin(), labels.end(),
                       [](std::string_view l) { return !l.empty() && l.size() <= kLongestLabel && l.front() != '-' && l.back() != '-'; });
}
}  // namespace

JoinAddressFault ParseJoinAddress(std::string_view text, int defaultPort, JoinAddress& out) {
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return JoinAddressFault::Empty;
    text = text.substr(first, last - first + 1);
    std::string_view host = text;
    int port = defaultPort;
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        const std::string_view digits = text.substr(colon + 1);
        if (!AllDigits(digits) || digits.size() > 5) return host.empty() ? JoinAddressFault::NoHost : JoinAddressFault::BadPort;
        port = std::stoi(std::string(digits));
        if (port < 1 || port > 65535) return JoinAddressFault::PortRange;
    }
    if (host.empty()) return JoinAddressFault::NoHost;
    if (!ValidHost(host)) return JoinAddressFault::BadHost;
    out.host = std::string(host);
    out.port = port;
    return JoinAddressFault::None;
}

}  // namespace hf
