#pragma once

// IPv4 packets that leave an interface of the calling thread's network
// namespace, read from a packet socket opened before the traffic starts.

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "support/tcp_client.h"

namespace test_support {

class PacketCapture {
public:
    explicit PacketCapture(const std::string& interface)
        // Only sockets of every protocol see what goes out.
        : m_socket(::socket(AF_PACKET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, htons(ETH_P_ALL))) {
        sockaddr_ll at{};
        at.sll_family = AF_PACKET;
        at.sll_protocol = htons(ETH_P_ALL);
        at.sll_ifindex = static_cast<int>(::if_nametoindex(interface.c_str()));
        m_bound = m_socket.valid() && at.sll_ifindex != 0 &&
                  ::bind(m_socket.fd(), reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    }
    bool bound() const { return m_bound; }
    // Outgoing packets seen so far.
    int sent() {
        sentTo("0.0.0.0");
        int total = 0;
        for (const auto& entry : m_sent) total += entry.second;
        return total;
    }
    // Outgoing packets to `destination` seen so far.
    int sentTo(const std::string& destination) {
        in_addr wanted{};
        ::inet_pton(AF_INET, destination.c_str(), &wanted);
        char packet[65536];
        sockaddr_ll from{};
        socklen_t size = sizeof from;
        for (ssize_t got; (got = ::recvfrom(m_socket.fd(), packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from),
                                             &size)) > 0;
             size = sizeof from) {
            if (from.sll_pkttype != PACKET_OUTGOING || from.sll_protocol != htons(ETH_P_IP) || got < 20) continue;
            std::uint32_t to = 0;
            std::memcpy(&to, packet + 16, 4);
            ++m_sent[to];
        }
        const auto found = m_sent.find(wanted.s_addr);
        return found == m_sent.end() ? 0 : found->second;
    }

private:
    Socket m_socket;
    bool m_bound = false;
    std::map<std::uint32_t, int> m_sent; // by destination, as on the wire
};

} // namespace test_support
