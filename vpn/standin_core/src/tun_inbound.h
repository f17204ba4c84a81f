#pragma once

// A running TUN inbound: its device, the TCP/IP stack behind it and the
// loop that reads the device. Each packet meets the route's rules: TCP goes
// to the stack (and from there, connection by connection, out through the
// route's outbound), DNS queries to the instance's resolver, and the rest
// (IPv6, other UDP, what a rule rejects, fragments and other protocols) is
// dropped and counted.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>

#include "core_config.h"

namespace tarvel::standin {

class IpStack;
class TunDevice;
class TunFlow;

// Packets a TUN inbound dropped, by reason.
struct DropCounts {
    std::atomic<std::int64_t> ipv6{0};
    std::atomic<std::int64_t> udp{0};      // UDP other than DNS
    std::atomic<std::int64_t> rejected{0}; // by a reject rule
    std::atomic<std::int64_t> other{0};    // malformed, fragments, other protocols, DNS that got no answer
};

class TunInbound {
public:
    // A DNS query from the device: its addresses and ports as the program
    // sent it, and the message.
    struct DnsQuery {
        std::array<std::uint8_t, 4> source{};
        std::uint16_t sourcePort = 0;
        std::array<std::uint8_t, 4> destination{};
        std::uint16_t destinationPort = 0;
        std::vector<std::uint8_t> message;
    };
    using FlowHandler = std::function<void(std::shared_ptr<TunFlow>)>;
    using DnsHandler = std::function<void(DnsQuery)>;

    TunInbound(boost::asio::io_context& io, const Inbound& inbound, const CoreConfig& config, DropCounts& drops);
    ~TunInbound();
    TunInbound(const TunInbound&) = delete;
    TunInbound& operator=(const TunInbound&) = delete;

    // Makes the device and its routes and starts the stack; empty when all
    // is up, else what failed.
    std::string start(FlowHandler flows, DnsHandler dns, std::function<bool()> admit);
    // Reads the device until it is closed or a read fails.
    boost::asio::awaitable<void> readLoop();
    // Sends an answer back into the device, from where the query went.
    void answer(const DnsQuery& query, std::span<const std::uint8_t> message);
    // Takes the stack off the device and closes it; its routes go with it.
    void stop();

    const Inbound& inbound() const { return m_inbound; }

private:
    void handle(std::span<const std::uint8_t> packet);

    boost::asio::io_context& m_io;
    const Inbound& m_inbound;
    const CoreConfig& m_config;
    DropCounts& m_drops;
    DnsHandler m_dns;
    std::unique_ptr<TunDevice> m_device;
    std::unique_ptr<IpStack> m_stack;
    std::unique_ptr<boost::asio::posix::stream_descriptor> m_reader;
};

} // namespace tarvel::standin
