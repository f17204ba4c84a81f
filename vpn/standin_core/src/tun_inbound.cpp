/*
 * Moves packets between a TUN device and the rest of the instance. After start has succeeded,
 * readLoop hands each read to handle, which checks the IPv4 packet and its rule, then passes TCP
 * to the stack or a DNS query to the handler given to start, or counts a drop. answer goes the
 * other way and builds the IPv4 and UDP headers itself. stop closes the reader and the device,
 * which ends the loop and makes answer do nothing.
 */
#include "tun_inbound.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "ip_stack.h"
#include "tun_device.h"
#include "tun_flow.h"

namespace tarvel::standin {

namespace asio = boost::asio;
using boost::system::error_code;

namespace {

constexpr std::uint8_t kTcp = 6;
constexpr std::uint8_t kUdp = 17;

// Sums big-endian 16-bit words, an odd last byte taken as a high half. To chain pieces through
// sum, each earlier piece must have an even length.
std::uint32_t checksumAdd(std::span<const std::uint8_t> bytes, std::uint32_t sum = 0) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) sum += static_cast<std::uint32_t>((bytes[i] << 8) | bytes[i + 1]);
    if (bytes.size() % 2 != 0) sum += static_cast<std::uint32_t>(bytes.back() << 8);
    return sum;
}

// Adds carries back in until none are left, then inverts: 0x1fffe becomes 0xffff, then 0. A header
// summed with its own correct checksum gives 0.
std::uint16_t checksumFold(std::uint32_t sum) {
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum & 0xffff);
}

std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

void putWord(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value & 0xff);
}

std::uint32_t toHost(const std::array<std::uint8_t, 16>& bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}

} // namespace

TunInbound::TunInbound(asio::io_context& io, const Inbound& inbound, const CoreConfig& config, DropCounts& drops)
    : m_io(io), m_inbound(inbound), m_config(config), m_drops(drops) {}

TunInbound::~TunInbound() { stop(); }

std::string TunInbound::start(FlowHandler flows, DnsHandler dns, std::function<bool()> admit) {
    std::string error;
    m_device = TunDevice::open(m_inbound, error);
    if (!m_device) return error;
    // The stream descriptor closes what it holds, so it gets a duplicate and the device keeps its
    // own for the stack and answer.
    const int reader = ::dup(m_device->fd());
    if (reader < 0) return "dup: " + std::string(std::strerror(errno));
    m_reader = std::make_unique<asio::posix::stream_descriptor>(m_io, reader);
    m_dns = std::move(dns);
    // The stack answers as the address beside the device's own, so its
    // segments reach the device's programs by the device's own range.
    const Cidr& range = *m_inbound.address4;
    const std::uint32_t own = toHost(range.bytes);
    const std::uint32_t netmask = 0xffffffffu << (32 - range.bits);
    // In a /30 range an own address ending in .1 gives .2; from .2 the next, .3, has all host bits
    // set, so .1 is taken.
    std::uint32_t peer = own + 1;
    if ((peer & ~netmask) == ~netmask) peer = own - 1; // not the broadcast address
    m_stack = std::make_unique<IpStack>(m_io, m_device->fd(), peer, netmask, m_inbound.mtu, std::move(flows),
                                        std::move(admit));
    if (!m_stack->added()) return "the TCP/IP stack did not take the device on";
    return {};
}

void TunInbound::stop() {
    if (m_stack) m_stack->stop();
    if (m_reader) {
        error_code ignored;
        // Cancels a pending read; readLoop then sees operation_aborted and returns without
        // touching the members.
        m_reader->close(ignored);
    }
    m_reader.reset();
    m_device.reset();
}

asio::awaitable<void> TunInbound::readLoop() {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(m_inbound.mtu) + 64);
    while (m_reader && m_reader->is_open()) {
        error_code error;
        const std::size_t got =
            co_await m_reader->async_read_some(asio::buffer(buffer), asio::redirect_error(asio::use_awaitable, error));
        if (error == asio::error::operation_aborted || error == asio::error::bad_descriptor) co_return;
        if (error) {
            // A device read fails only for good (the device was taken away):
            // reading again would fail at once, round and round.
            std::fprintf(stderr, "tarvel-vpn-core: inbound %s: reading the device: %s\n", m_inbound.tag.c_str(),
                         error.message().c_str());
            co_return;
        }
        handle(std::span(buffer.data(), got));
    }
}

void TunInbound::handle(std::span<const std::uint8_t> packet) {
    if (packet.empty()) return;
    const int version = packet[0] >> 4;
    if (version == 6) {
        ++m_drops.ipv6; // IPv4 only
        return;
    }
    // The low four bits count 32-bit words: 0x45 means 20 bytes. The check below also makes the
    // fixed fields, up to byte 19, readable.
    const std::size_t headerLength = static_cast<std::size_t>(packet[0] & 0x0f) * 4;
    if (version != 4 || headerLength < 20 || packet.size() < headerLength) {
        ++m_drops.other;
        return;
    }
    const std::size_t total = word(packet, 2);
    if (total < headerLength || total > packet.size() || checksumFold(checksumAdd(packet.first(headerLength))) != 0) {
        ++m_drops.other;
        return;
    }
    packet = packet.first(total);
    // The mask leaves out don't-fragment: 0x4000 passes, but 0x2000 or an offset such as 0x00b9
    // does not. Later fragments carry no ports for the rules.
    const bool fragment = (word(packet, 6) & 0x3fff) != 0; // more fragments, or an offset
    const std::uint8_t protocol = packet[9];
    PacketFacts facts;
    std::copy_n(packet.begin() + 12, 4, facts.source.begin());
    std::copy_n(packet.begin() + 16, 4, facts.destination.begin());
    facts.inbound = m_inbound.tag;
    facts.udp = protocol == kUdp;
    // The smallest header of each protocol, so that the port and length words read below exist.
    const std::size_t transport = protocol == kTcp ? 20 : 8;
    if (fragment || (protocol != kTcp && protocol != kUdp) || total < headerLength + transport) {
        ++m_drops.other;
        return;
    }
    facts.destinationPort = word(packet, headerLength + 2);
    const PacketRule* rule = m_config.packetRule(facts);
    if (rule != nullptr && rule->action == PacketRule::Action::Reject) {
        ++m_drops.rejected;
        return;
    }
    if (protocol == kTcp) {
        m_stack->input(packet, headerLength);
        return;
    }
    // This length includes the UDP header, so a value under 8 would wrap the subtraction below.
    // With 40 in a 60-byte packet and a 20-byte IP header, the message is 32 bytes.
    const std::size_t udpLength = word(packet, headerLength + 4);
    if (rule == nullptr || rule->action != PacketRule::Action::HijackDns || udpLength < 8 ||
        headerLength + udpLength > total) {
        ++m_drops.udp;
        return;
    }
    DnsQuery query;
    query.source = facts.source;
    query.destination = facts.destination;
    query.sourcePort = word(packet, headerLength);
    query.destinationPort = facts.destinationPort;
    const auto payload = packet.subspan(headerLength + 8, udpLength - 8);
    // Copied, because the packet lies in readLoop's buffer, which the next read overwrites.
    query.message.assign(payload.begin(), payload.end());
    m_dns(std::move(query));
}

// The two headers take 28 bytes, so an MTU of 1500 leaves room for a message of 1472; a longer one
// is not sent.
void TunInbound::answer(const DnsQuery& query, std::span<const std::uint8_t> message) {
    if (!m_device || message.size() + 28 > static_cast<std::size_t>(m_inbound.mtu)) return;
    // The vector starts zeroed, as both checksum fields must be while they are summed.
    std::vector<std::uint8_t> packet(28 + message.size());
    std::uint8_t* ip = packet.data();
    ip[0] = 0x45;
    putWord(ip + 2, static_cast<std::uint16_t>(packet.size()));
    putWord(ip + 6, 0x4000); // don't fragment
    ip[8] = 64;
    ip[9] = kUdp;
    std::copy(query.destination.begin(), query.destination.end(), ip + 12);
    std::copy(query.source.begin(), query.source.end(), ip + 16);
    putWord(ip + 10, checksumFold(checksumAdd(std::span(ip, 20))));
    std::uint8_t* udp = ip + 20;
    putWord(udp, query.destinationPort);
    putWord(udp + 2, query.sourcePort);
    putWord(udp + 4, static_cast<std::uint16_t>(8 + message.size()));
    std::copy(message.begin(), message.end(), udp + 8);
    // The pseudo-header: both addresses, the protocol and the UDP length.
    std::uint32_t sum = checksumAdd(std::span(ip + 12, 8));
    sum += kUdp + 8u + static_cast<std::uint32_t>(message.size());
    sum = checksumAdd(std::span(udp, 8 + message.size()), sum);
    std::uint16_t udpSum = checksumFold(sum);
    // In UDP over IPv4 a zero checksum means none was computed, so a computed 0 goes out as
    // 0xffff, its equal in one's complement.
    putWord(udp + 6, udpSum == 0 ? 0xffff : udpSum);
    const ssize_t written = ::write(m_device->fd(), packet.data(), packet.size());
    (void)written;
}

} // namespace tarvel::standin
