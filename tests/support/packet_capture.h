#pragma once

// IPv4 packets that leave an interface of the calling thread's network
// namespace, read from a packet socket opened before the traffic starts,
// each kept with the kernel's time of sending, its addresses and ports, so
// that a case can say which packet went out and when.

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "support/tcp_client.h"

namespace test_support {

class PacketCapture {
public:
    using Clock = std::chrono::system_clock;

    struct Packet {
        Clock::time_point at; // when the kernel sent it, else when read
        bool stamped = false;  // the kernel's time
        int interfaceIndex = 0;
        std::uint8_t protocol = 0;
        std::uint32_t source = 0, destination = 0;       // as on the wire
        std::uint16_t sourcePort = 0, destinationPort = 0; // TCP and UDP
        std::uint8_t tcpFlags = 0;
        std::size_t length = 0;
    };
    // Something the case did, to place the packets against.
    struct Event {
        std::string what;
        Clock::time_point at = Clock::now();
    };

    explicit PacketCapture(const std::string& interface)
        : m_interface(interface), m_index(static_cast<int>(::if_nametoindex(interface.c_str()))),
          // No protocol until bound: a socket opened with one takes the
          // packets of every interface until bind() narrows it, and would
          // count what left by another (the chain's device) as this one's.
          m_socket(::socket(AF_PACKET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        sockaddr_ll at{};
        at.sll_family = AF_PACKET;
        at.sll_protocol = htons(ETH_P_ALL);
        at.sll_ifindex = m_index;
        m_bound = m_socket.valid() && m_index != 0 &&
                  ::setsockopt(m_socket.fd(), SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) == 0 &&
                  ::bind(m_socket.fd(), reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
        m_opened = Clock::now();
    }
    bool bound() const { return m_bound; }

    // Outgoing packets seen so far.
    int sent() {
        read();
        return static_cast<int>(m_sent.size());
    }
    // Outgoing packets to `destination` seen so far.
    int sentTo(const std::string& destination) { return static_cast<int>(sentPacketsTo(destination).size()); }
    std::vector<Packet> sentPacketsTo(const std::string& destination) {
        read();
        in_addr wanted{};
        ::inet_pton(AF_INET, destination.c_str(), &wanted);
        std::vector<Packet> found;
        for (const Packet& packet : m_sent)
            if (packet.destination == wanted.s_addr) found.push_back(packet);
        return found;
    }

    // The packets sent to `destination`, one a line, each placed against
    // the capture's opening and every event; empty when there were none.
    std::string describeSentTo(const std::string& destination, const std::vector<Event>& events) {
        std::string text;
        for (const Packet& packet : sentPacketsTo(destination)) {
            text += describe(packet) + (packet.stamped ? ", sent " : ", not stamped by the kernel, read ") +
                    offset(packet.at, m_opened) + " the capture opened";
            for (const Event& event : events) text += ", " + offset(packet.at, event.at) + " " + event.what;
            text += "\n";
        }
        return text;
    }

    std::string describe(const Packet& packet) const {
        std::string text = packet.protocol == IPPROTO_TCP   ? "TCP"
                           : packet.protocol == IPPROTO_UDP ? "UDP"
                           : packet.protocol == IPPROTO_ICMP ? "ICMP"
                                                             : "IP protocol " + std::to_string(packet.protocol);
        const bool ports = packet.protocol == IPPROTO_TCP || packet.protocol == IPPROTO_UDP;
        text += " " + address(packet.source) + (ports ? ":" + std::to_string(packet.sourcePort) : "");
        text += " > " + address(packet.destination) + (ports ? ":" + std::to_string(packet.destinationPort) : "");
        if (packet.protocol == IPPROTO_TCP) {
            static constexpr const char* kFlags[] = {"FIN", "SYN", "RST", "PSH", "ACK", "URG"};
            std::string flags;
            for (int bit = 0; bit < 6; ++bit)
                if (packet.tcpFlags & (1 << bit)) flags += std::string(flags.empty() ? "" : ",") + kFlags[bit];
            text += " [" + flags + "]";
        }
        text += ", " + std::to_string(packet.length) + " bytes on " +
                (packet.interfaceIndex == m_index ? m_interface
                                                  : "interface " + std::to_string(packet.interfaceIndex));
        return text;
    }

private:
    static std::string address(std::uint32_t wire) {
        char text[INET_ADDRSTRLEN] = {};
        in_addr value{};
        value.s_addr = wire;
        ::inet_ntop(AF_INET, &value, text, sizeof text);
        return text;
    }
    static std::string offset(Clock::time_point at, Clock::time_point event) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(at - event).count();
        const long long ms = (us < 0 ? -us : us) / 1000;
        const long long rest = (us < 0 ? -us : us) % 1000;
        char text[64];
        std::snprintf(text, sizeof text, "%lld.%03lld ms %s", ms, rest, us < 0 ? "before" : "after");
        return text;
    }

    void read() {
        const Clock::time_point reading = Clock::now();
        char packet[65536];
        char control[CMSG_SPACE(sizeof(timespec))];
        for (;;) {
            sockaddr_ll from{};
            iovec data{packet, sizeof packet};
            msghdr message{};
            message.msg_name = &from;
            message.msg_namelen = sizeof from;
            message.msg_iov = &data;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t got = ::recvmsg(m_socket.fd(), &message, 0);
            if (got <= 0) return;
            if (from.sll_ifindex != m_index || from.sll_pkttype != PACKET_OUTGOING ||
                from.sll_protocol != htons(ETH_P_IP) || got < 20)
                continue;
            Packet seen;
            seen.at = reading;
            for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part))
                if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_TIMESTAMPNS) {
                    timespec stamp{};
                    std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
                    const Clock::time_point at(std::chrono::duration_cast<Clock::duration>(
                        std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
                    // A packet the kernel did not stamp on its way out gets
                    // the time of this read.
                    seen.stamped = at < reading;
                    if (seen.stamped) seen.at = at;
                }
            const auto* bytes = reinterpret_cast<const unsigned char*>(packet);
            seen.interfaceIndex = from.sll_ifindex;
            seen.length = static_cast<std::size_t>(got);
            seen.protocol = bytes[9];
            std::memcpy(&seen.source, bytes + 12, 4);
            std::memcpy(&seen.destination, bytes + 16, 4);
            const std::size_t header = static_cast<std::size_t>(bytes[0] & 0x0f) * 4;
            if ((seen.protocol == IPPROTO_TCP || seen.protocol == IPPROTO_UDP) &&
                static_cast<std::size_t>(got) >= header + 4) {
                seen.sourcePort = static_cast<std::uint16_t>(bytes[header] << 8 | bytes[header + 1]);
                seen.destinationPort = static_cast<std::uint16_t>(bytes[header + 2] << 8 | bytes[header + 3]);
            }
            if (seen.protocol == IPPROTO_TCP && static_cast<std::size_t>(got) >= header + 14)
                seen.tcpFlags = bytes[header + 13];
            m_sent.push_back(seen);
        }
    }

    std::string m_interface;
    int m_index = 0;
    Socket m_socket;
    bool m_bound = false;
    Clock::time_point m_opened;
    std::vector<Packet> m_sent; // in the order sent
};

} // namespace test_support
