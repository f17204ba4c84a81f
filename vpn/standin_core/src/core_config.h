#pragma once

// What an instance of the stand-in core runs, as read from a validated
// configuration document.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "local_rule_set.h"

namespace tarvel::standin {

using Key = std::array<std::uint8_t, 32>;
using Uuid = std::array<std::uint8_t, 16>;
using ShortId = std::vector<std::uint8_t>;

// An IPv4 or IPv6 range.
struct Cidr {
    std::array<std::uint8_t, 16> bytes{}; // IPv4 in the first four
    int bits = 0;
    bool v6 = false;

    bool contains(std::span<const std::uint8_t> address) const; // 4 or 16 bytes
};

struct Inbound {
    enum class Kind { Mixed, Vless, Tun };
    Kind kind = Kind::Mixed;
    std::string tag;
    std::string listen;
    std::uint16_t port = 0;
    // VLESS only.
    std::vector<Uuid> users;
    std::vector<ShortId> shortIds;
    Key privateKey{};
    std::string serverName;
    // TUN only: the device, its IPv4 range (the first in the document) and
    // IPv6 range (if any), and whether the machine's routes lead into it.
    std::string interfaceName;
    std::optional<Cidr> address4;
    std::optional<Cidr> address6;
    int mtu = 9000;
    bool autoRoute = false;
};

struct Outbound {
    enum class Kind { Direct, Vless, Block };
    Kind kind = Kind::Direct;
    std::string tag;
    // VLESS only.
    std::string server;
    std::uint16_t port = 0;
    Uuid uuid{};
    ShortId shortId;
    Key publicKey{};
    std::string serverName;
};

// A route rule that sends CONNECT host names ending in one of the suffixes
// to an outbound; the core applies no other matcher.
struct DomainRule {
    std::vector<std::string> suffixes;
    std::string outbound;
};

// A route rule as packets from a TUN inbound and connections meet it, in
// document order. A rule that names domains or rule sets never matches a
// bare packet, only a connection: by its name (sniffed from a TUN flow, or
// the one a mixed inbound was asked for) ending in one of the suffixes, or
// by its name, address or source being one that a rule set lists. A rule
// set that fails to read again fails closed: a reject rule naming it
// matches everything, a route rule nothing.
struct PacketRule {
    enum class Action { Route, Sniff, HijackDns, Reject };
    Action action = Action::Route;
    std::string outbound;
    std::string network;  // "tcp", "udp" or empty for both
    std::string protocol; // "dns" or empty
    std::vector<std::uint16_t> ports;
    std::vector<Cidr> ipCidr;
    std::vector<Cidr> sourceIpCidr;
    std::vector<std::string> inbounds;
    std::vector<std::string> suffixes;
    std::vector<std::shared_ptr<LocalRuleSet>> ruleSets;
    bool namesOnly = false;
};

// A DNS rule: a question whose name matches it is refused (an empty
// answer) when its action is reject, else answered by the final server.
// A rule without suffixes or rule sets matches every name.
struct DnsRule {
    std::vector<std::string> suffixes;
    std::vector<std::shared_ptr<LocalRuleSet>> ruleSets;
    bool reject = false;
};

// What a rule sees of a packet.
struct PacketFacts {
    bool udp = false;
    std::array<std::uint8_t, 4> source{};
    std::array<std::uint8_t, 4> destination{};
    std::uint16_t destinationPort = 0;
    std::string inbound;
    std::string name; // a connection's host name (sniffed, or asked for), or empty
    bool connection = false;    // a whole connection, not a bare packet
    bool hasDestination = true; // false: a connection to a name, its address unknown
};

struct DnsServer {
    std::string tag;
    std::string type; // https, udp, tcp, tls
    std::string server;
    std::uint16_t port = 0; // 0: the type's own
    std::string detour;     // outbound tag; empty: direct
    std::string domainResolver; // the server that finds `server` when it is a name
};

struct CoreConfig {
    std::uint16_t apiPort = 0;
    std::string secret;
    std::vector<Inbound> inbounds;
    std::vector<Outbound> outbounds;
    std::vector<DomainRule> rules;
    std::string finalOutbound; // empty: the first outbound
    std::vector<PacketRule> packetRules;
    std::vector<DnsRule> dnsRules;
    std::map<std::string, std::shared_ptr<LocalRuleSet>, std::less<>> ruleSets;
    std::vector<DnsServer> dnsServers;
    std::string dnsFinal; // empty: the first server
    bool ipv4Only = false;
    bool autoDetectInterface = false;
    bool sniff = false; // a "sniff" rule: read the host names of connections from a TUN device

    // The outbound a connection to `host` leaves through.
    const Outbound* route(std::string_view host) const;
    // The outbound of the first domain rule `host` matches; null for none.
    const Outbound* domainRoute(std::string_view host) const;
    // The first rule a packet of a TUN inbound matches (sniff rules only
    // mark, they do not decide), or null: the final outbound.
    const PacketRule* packetRule(const PacketFacts& facts) const;
    // The first route or reject rule naming `inbound` that a hop connection
    // from `source` (4 or 16 bytes) meets, deciding by inbound,
    // source_ip_cidr and the source ranges of its rule sets alone (a rule
    // with other matchers is passed over), or null: the hop's user ids are
    // taken from every address.
    const PacketRule* hopRule(std::string_view inbound, std::span<const std::uint8_t> source) const;
    // The first DNS rule a question for `name` matches says reject.
    bool dnsRefused(std::string_view name) const;
    const Outbound* outbound(std::string_view tag) const;
    const DnsServer* dnsServer() const;
    const DnsServer* dnsServer(std::string_view tag) const;
};

inline constexpr std::size_t kMaxDocumentSize = 16u << 20;

// Reads and checks a document; 0 and `out` filled, or a negative refusal
// code of tarvel_vpn_core.h.
int validateConfig(std::string_view text, CoreConfig& out);

} // namespace tarvel::standin
