#include "core_config.h"

#include <arpa/inet.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>

#include <boost/json.hpp>
#include <sodium.h>

#include "tarvel_vpn_core.h"

namespace tarvel::standin {

namespace json = boost::json;

namespace {

struct Refused {
    int code;
};

[[noreturn]] void refuse(int code) { throw Refused{code}; }

constexpr std::size_t kMaxEntries = 256;   // inbounds, outbounds, servers, users, rule sets
constexpr std::size_t kMaxRules = 4096;    // route and DNS rules
constexpr std::size_t kMaxText = 253;      // host and server names

const json::object& asObject(const json::value* value, int code) {
    if (value == nullptr || !value->is_object()) refuse(code);
    return value->get_object();
}

const json::array& asArray(const json::value* value, int code, std::size_t limit = kMaxEntries) {
    if (value == nullptr || !value->is_array()) refuse(code);
    if (value->get_array().size() > limit) refuse(TARVEL_CORE_TOO_LARGE);
    return value->get_array();
}

std::string asString(const json::value* value, int code, std::size_t limit = kMaxText) {
    if (value == nullptr || !value->is_string()) refuse(code);
    const json::string& text = value->get_string();
    if (text.size() > limit) refuse(code);
    return std::string(text);
}

void optionalBool(const json::object& object, std::string_view name, int code) {
    if (const json::value* value = object.if_contains(name); value != nullptr && !value->is_bool()) refuse(code);
}

void optionalString(const json::object& object, std::string_view name, int code) {
    if (const json::value* value = object.if_contains(name); value != nullptr) asString(value, code);
}

void requireTrue(const json::object& object, std::string_view name, int code) {
    const json::value* value = object.if_contains(name);
    if (value == nullptr || !value->is_bool() || !value->get_bool()) refuse(code);
}

std::uint16_t asPort(const json::value* value) {
    if (value == nullptr) refuse(TARVEL_CORE_BAD_PORT);
    std::int64_t port = 0;
    if (value->is_int64()) port = value->get_int64();
    else if (value->is_uint64() && value->get_uint64() <= 65535) port = static_cast<std::int64_t>(value->get_uint64());
    else refuse(TARVEL_CORE_BAD_PORT);
    if (port < 1 || port > 65535) refuse(TARVEL_CORE_BAD_PORT);
    return static_cast<std::uint16_t>(port);
}

bool isNumericAddress(const std::string& text) {
    unsigned char buffer[16];
    return ::inet_pton(AF_INET, text.c_str(), buffer) == 1 || ::inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

std::string asNumericAddress(const json::value* value) {
    std::string text = asString(value, TARVEL_CORE_BAD_ADDRESS);
    if (!isNumericAddress(text)) refuse(TARVEL_CORE_BAD_ADDRESS);
    return text;
}

// A host name or an address: letters, digits, dots, dashes, colons.
std::string asHost(const json::value* value, int code) {
    std::string text = asString(value, code);
    if (text.empty()) refuse(code);
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':' && c != '_') refuse(code);
    }
    return text;
}

std::optional<Cidr> parseCidr(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || slash + 1 >= text.size() || text.size() - slash > 4) return std::nullopt;
    const std::string address = text.substr(0, slash);
    int bits = 0;
    for (std::size_t i = slash + 1; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        bits = bits * 10 + (text[i] - '0');
    }
    Cidr cidr;
    cidr.bits = bits;
    if (::inet_pton(AF_INET, address.c_str(), cidr.bytes.data()) == 1) {
        if (bits > 32) return std::nullopt;
        return cidr;
    }
    cidr.v6 = true;
    if (::inet_pton(AF_INET6, address.c_str(), cidr.bytes.data()) == 1 && bits <= 128) return cidr;
    return std::nullopt;
}

std::vector<Cidr> cidrList(const json::value* value, int code) {
    std::vector<Cidr> list;
    for (const json::value& entry : asArray(value, code, kMaxRules)) {
        const std::optional<Cidr> cidr = parseCidr(asString(&entry, code, 64));
        if (!cidr) refuse(code);
        list.push_back(*cidr);
    }
    return list;
}

Key asKey(const json::value* value) {
    const std::string text = asString(value, TARVEL_CORE_BAD_KEY, 64);
    Key key{};
    std::size_t length = 0;
    if (text.size() != 43 ||
        ::sodium_base642bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length, nullptr,
                            sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
        length != key.size())
        refuse(TARVEL_CORE_BAD_KEY);
    return key;
}

ShortId asShortId(const json::value* value) {
    const std::string text = asString(value, TARVEL_CORE_BAD_SHORT_ID, 16);
    if (text.size() % 2 != 0) refuse(TARVEL_CORE_BAD_SHORT_ID);
    ShortId id(text.size() / 2);
    std::size_t length = 0;
    if (!text.empty() &&
        (::sodium_hex2bin(id.data(), id.size(), text.data(), text.size(), nullptr, &length, nullptr) != 0 ||
         length != id.size()))
        refuse(TARVEL_CORE_BAD_SHORT_ID);
    return id;
}

Uuid asUuid(const json::value* value) {
    const std::string text = asString(value, TARVEL_CORE_BAD_UUID, 36);
    if (text.size() != 36) refuse(TARVEL_CORE_BAD_UUID);
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash != (text[i] == '-')) refuse(TARVEL_CORE_BAD_UUID);
        if (!dash) {
            if (!std::isxdigit(static_cast<unsigned char>(text[i]))) refuse(TARVEL_CORE_BAD_UUID);
            digits += text[i];
        }
    }
    Uuid uuid{};
    ::sodium_hex2bin(uuid.data(), uuid.size(), digits.data(), digits.size(), nullptr, nullptr, nullptr);
    return uuid;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void checkMembers(const json::object& object, std::initializer_list<std::string_view> known, int code) {
    for (const auto& member : object) {
        if (std::find(known.begin(), known.end(), std::string_view(member.key())) == known.end()) refuse(code);
    }
}

// Tags defined by the document, and the references to check once all are read.
struct Tags {
    std::set<std::string> inbounds, outbounds, dnsServers, ruleSets;
    std::vector<std::pair<const std::set<std::string>*, std::string>> references;

    void define(std::set<std::string>& kind, const json::object& object, int code) {
        std::string tag = asString(object.if_contains("tag"), code);
        if (tag.empty() || !kind.insert(std::move(tag)).second) refuse(TARVEL_CORE_BAD_TAG);
    }
    void refer(const std::set<std::string>& kind, const json::value* value, int code) {
        if (value == nullptr) return;
        if (value->is_array()) {
            for (const json::value& entry : asArray(value, code)) references.emplace_back(&kind, asString(&entry, code));
        } else {
            references.emplace_back(&kind, asString(value, code));
        }
    }
    void check() const {
        for (const auto& [kind, tag] : references) {
            if (!kind->contains(tag)) refuse(TARVEL_CORE_BAD_TAG);
        }
    }
};

std::string sniName(const json::object& tls, int code) { return asHost(tls.if_contains("server_name"), code); }

Inbound readInbound(const json::object& object, Tags& tags) {
    Inbound inbound;
    const std::string type = asString(object.if_contains("type"), TARVEL_CORE_BAD_INBOUND);
    tags.define(tags.inbounds, object, TARVEL_CORE_BAD_INBOUND);
    inbound.tag = asString(object.if_contains("tag"), TARVEL_CORE_BAD_INBOUND);
    if (type == "tun") {
        inbound.kind = Inbound::Kind::Tun;
        const std::string name = asString(object.if_contains("interface_name"), TARVEL_CORE_BAD_TUN, 64);
        if (name.empty() || name.size() >= IFNAMSIZ || name.find('/') != std::string::npos ||
            name.find(':') != std::string::npos || name == "." || name == ".." ||
            std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
            refuse(TARVEL_CORE_BAD_TUN);
        inbound.interfaceName = name;
        for (const Cidr& cidr : cidrList(object.if_contains("address"), TARVEL_CORE_BAD_TUN)) {
            std::optional<Cidr>& slot = cidr.v6 ? inbound.address6 : inbound.address4;
            if (!slot) slot = cidr;
        }
        // The device needs an IPv4 address of its own and a peer beside it,
        // in a range of its own: a /0 would take the whole address space.
        if (!inbound.address4 || inbound.address4->bits < 1 || inbound.address4->bits > 30)
            refuse(TARVEL_CORE_BAD_TUN);
        if (const json::value* mtu = object.if_contains("mtu")) {
            if (!mtu->is_int64() || mtu->get_int64() < 576 || mtu->get_int64() > 65535) refuse(TARVEL_CORE_BAD_TUN);
            inbound.mtu = static_cast<int>(mtu->get_int64());
        }
        optionalBool(object, "auto_route", TARVEL_CORE_BAD_TUN);
        if (const json::value* route = object.if_contains("auto_route")) inbound.autoRoute = route->get_bool();
        optionalBool(object, "strict_route", TARVEL_CORE_BAD_TUN);
        optionalString(object, "stack", TARVEL_CORE_BAD_TUN);
        return inbound;
    }
    if (type != "mixed" && type != "vless") refuse(TARVEL_CORE_UNKNOWN_MEMBER);
    inbound.listen = asNumericAddress(object.if_contains("listen"));
    inbound.port = asPort(object.if_contains("listen_port"));
    if (type == "mixed") return inbound;

    inbound.kind = Inbound::Kind::Vless;
    if (const json::value* multiplex = object.if_contains("multiplex")) asObject(multiplex, TARVEL_CORE_BAD_INBOUND);
    const json::array& users = asArray(object.if_contains("users"), TARVEL_CORE_BAD_INBOUND);
    if (users.empty()) refuse(TARVEL_CORE_BAD_INBOUND);
    for (const json::value& user : users)
        inbound.users.push_back(asUuid(asObject(&user, TARVEL_CORE_BAD_INBOUND).if_contains("uuid")));
    const json::object& tls = asObject(object.if_contains("tls"), TARVEL_CORE_BAD_INBOUND);
    requireTrue(tls, "enabled", TARVEL_CORE_BAD_INBOUND);
    inbound.serverName = sniName(tls, TARVEL_CORE_BAD_INBOUND);
    const json::object& reality = asObject(tls.if_contains("reality"), TARVEL_CORE_BAD_INBOUND);
    requireTrue(reality, "enabled", TARVEL_CORE_BAD_INBOUND);
    // The handshake target is checked, never contacted: a refused hello is
    // closed, not passed on.
    const json::object& handshake = asObject(reality.if_contains("handshake"), TARVEL_CORE_BAD_INBOUND);
    asHost(handshake.if_contains("server"), TARVEL_CORE_BAD_INBOUND);
    asPort(handshake.if_contains("server_port"));
    inbound.privateKey = asKey(reality.if_contains("private_key"));
    for (const json::value& id : asArray(reality.if_contains("short_id"), TARVEL_CORE_BAD_SHORT_ID))
        inbound.shortIds.push_back(asShortId(&id));
    return inbound;
}

Outbound readOutbound(const json::object& object, Tags& tags) {
    Outbound outbound;
    const std::string type = asString(object.if_contains("type"), TARVEL_CORE_BAD_OUTBOUND);
    tags.define(tags.outbounds, object, TARVEL_CORE_BAD_OUTBOUND);
    outbound.tag = asString(object.if_contains("tag"), TARVEL_CORE_BAD_OUTBOUND);
    if (type == "direct") return outbound;
    if (type == "block") {
        outbound.kind = Outbound::Kind::Block;
        return outbound;
    }
    if (type != "vless") refuse(TARVEL_CORE_UNKNOWN_MEMBER);
    outbound.kind = Outbound::Kind::Vless;
    outbound.server = asNumericAddress(object.if_contains("server"));
    outbound.port = asPort(object.if_contains("server_port"));
    outbound.uuid = asUuid(object.if_contains("uuid"));
    optionalString(object, "domain_strategy", TARVEL_CORE_BAD_OUTBOUND);
    optionalString(object, "packet_encoding", TARVEL_CORE_BAD_OUTBOUND);
    if (const json::value* multiplex = object.if_contains("multiplex")) asObject(multiplex, TARVEL_CORE_BAD_OUTBOUND);
    const json::object& tls = asObject(object.if_contains("tls"), TARVEL_CORE_BAD_OUTBOUND);
    requireTrue(tls, "enabled", TARVEL_CORE_BAD_OUTBOUND);
    outbound.serverName = sniName(tls, TARVEL_CORE_BAD_OUTBOUND);
    if (const json::value* utls = tls.if_contains("utls")) asObject(utls, TARVEL_CORE_BAD_OUTBOUND);
    const json::object& reality = asObject(tls.if_contains("reality"), TARVEL_CORE_BAD_OUTBOUND);
    requireTrue(reality, "enabled", TARVEL_CORE_BAD_OUTBOUND);
    outbound.publicKey = asKey(reality.if_contains("public_key"));
    outbound.shortId = asShortId(reality.if_contains("short_id"));
    return outbound;
}

// A rule set must be a local binary file that reads whole as one: "SRS", a
// version of at least 1 and rules the stand-in can decode.
std::shared_ptr<LocalRuleSet> loadRuleSet(const std::string& path) {
    std::shared_ptr<LocalRuleSet> set = LocalRuleSet::open(path);
    if (!set) refuse(TARVEL_CORE_BAD_RULE_SET);
    return set;
}

// The rule sets a rule names, as far as they are defined (an undefined tag
// is refused once the whole document is read).
std::vector<std::shared_ptr<LocalRuleSet>> namedRuleSets(const json::object& rule, const CoreConfig& config,
                                                         int code) {
    std::vector<std::shared_ptr<LocalRuleSet>> sets;
    const json::value* value = rule.if_contains("rule_set");
    if (value == nullptr) return sets;
    std::vector<std::string> tags;
    if (value->is_array()) {
        for (const json::value& entry : asArray(value, code)) tags.push_back(asString(&entry, code));
    } else {
        tags.push_back(asString(value, code));
    }
    for (const std::string& tag : tags)
        if (const auto found = config.ruleSets.find(tag); found != config.ruleSets.end()) sets.push_back(found->second);
    return sets;
}

void readDns(const json::object& dns, Tags& tags, CoreConfig& config) {
    checkMembers(dns, {"servers", "rules", "final", "strategy", "independent_cache"}, TARVEL_CORE_BAD_DNS);
    for (const json::value& entry : asArray(dns.if_contains("servers"), TARVEL_CORE_BAD_DNS)) {
        const json::object& server = asObject(&entry, TARVEL_CORE_BAD_DNS);
        checkMembers(server, {"type", "tag", "server", "server_port", "domain_resolver", "detour"}, TARVEL_CORE_BAD_DNS);
        const std::string type = asString(server.if_contains("type"), TARVEL_CORE_BAD_DNS);
        if (type != "https" && type != "udp" && type != "tcp" && type != "tls") refuse(TARVEL_CORE_BAD_DNS);
        tags.define(tags.dnsServers, server, TARVEL_CORE_BAD_DNS);
        const std::string address = asHost(server.if_contains("server"), TARVEL_CORE_BAD_DNS);
        // Plain DNS needs an address; only DNS-over-HTTPS and TLS may name a host.
        if ((type == "udp" || type == "tcp") && !isNumericAddress(address)) refuse(TARVEL_CORE_BAD_DNS);
        DnsServer read;
        read.tag = asString(server.if_contains("tag"), TARVEL_CORE_BAD_DNS);
        read.type = type;
        read.server = address;
        if (const json::value* port = server.if_contains("server_port")) read.port = asPort(port);
        if (const json::value* detour = server.if_contains("detour")) read.detour = asString(detour, TARVEL_CORE_BAD_DNS);
        if (const json::value* resolver = server.if_contains("domain_resolver"))
            read.domainResolver = asString(resolver, TARVEL_CORE_BAD_DNS);
        tags.refer(tags.dnsServers, server.if_contains("domain_resolver"), TARVEL_CORE_BAD_DNS);
        tags.refer(tags.outbounds, server.if_contains("detour"), TARVEL_CORE_BAD_DNS);
        config.dnsServers.push_back(std::move(read));
    }
    if (const json::value* rules = dns.if_contains("rules")) {
        for (const json::value& entry : asArray(rules, TARVEL_CORE_BAD_DNS, kMaxRules)) {
            const json::object& rule = asObject(&entry, TARVEL_CORE_BAD_DNS);
            checkMembers(rule, {"domain_suffix", "server", "rule_set", "action"}, TARVEL_CORE_BAD_DNS);
            DnsRule read;
            if (const json::value* suffixes = rule.if_contains("domain_suffix"))
                for (const json::value& suffix : asArray(suffixes, TARVEL_CORE_BAD_DNS, kMaxRules * 16))
                    read.suffixes.push_back(lowered(asHost(&suffix, TARVEL_CORE_BAD_DNS)));
            tags.refer(tags.dnsServers, rule.if_contains("server"), TARVEL_CORE_BAD_DNS);
            tags.refer(tags.ruleSets, rule.if_contains("rule_set"), TARVEL_CORE_BAD_DNS);
            read.ruleSets = namedRuleSets(rule, config, TARVEL_CORE_BAD_DNS);
            if (const json::value* action = rule.if_contains("action")) {
                const std::string name = asString(action, TARVEL_CORE_BAD_DNS);
                if (name != "reject" && name != "route") refuse(TARVEL_CORE_UNKNOWN_MEMBER);
                read.reject = name == "reject";
            }
            config.dnsRules.push_back(std::move(read));
        }
    }
    tags.refer(tags.dnsServers, dns.if_contains("final"), TARVEL_CORE_BAD_DNS);
    if (const json::value* final = dns.if_contains("final")) config.dnsFinal = asString(final, TARVEL_CORE_BAD_DNS);
    optionalString(dns, "strategy", TARVEL_CORE_BAD_DNS);
    if (const json::value* strategy = dns.if_contains("strategy"))
        config.ipv4Only = strategy->get_string() == "ipv4_only";
    optionalBool(dns, "independent_cache", TARVEL_CORE_BAD_DNS);
}

void readRoute(const json::object& route, Tags& tags, CoreConfig& config) {
    checkMembers(route, {"auto_detect_interface", "default_domain_resolver", "final", "rules", "rule_set"},
                 TARVEL_CORE_BAD_ROUTE);
    optionalBool(route, "auto_detect_interface", TARVEL_CORE_BAD_ROUTE);
    if (const json::value* detect = route.if_contains("auto_detect_interface"))
        config.autoDetectInterface = detect->get_bool();
    tags.refer(tags.dnsServers, route.if_contains("default_domain_resolver"), TARVEL_CORE_BAD_ROUTE);
    if (const json::value* final = route.if_contains("final")) {
        config.finalOutbound = asString(final, TARVEL_CORE_BAD_ROUTE);
        tags.refer(tags.outbounds, final, TARVEL_CORE_BAD_ROUTE);
    }
    if (const json::value* sets = route.if_contains("rule_set")) {
        for (const json::value& entry : asArray(sets, TARVEL_CORE_BAD_RULE_SET)) {
            const json::object& set = asObject(&entry, TARVEL_CORE_BAD_RULE_SET);
            checkMembers(set, {"tag", "type", "format", "path"}, TARVEL_CORE_BAD_RULE_SET);
            tags.define(tags.ruleSets, set, TARVEL_CORE_BAD_RULE_SET);
            if (asString(set.if_contains("type"), TARVEL_CORE_BAD_RULE_SET) != "local" ||
                asString(set.if_contains("format"), TARVEL_CORE_BAD_RULE_SET) != "binary")
                refuse(TARVEL_CORE_BAD_RULE_SET);
            config.ruleSets[asString(set.if_contains("tag"), TARVEL_CORE_BAD_RULE_SET)] =
                loadRuleSet(asString(set.if_contains("path"), TARVEL_CORE_BAD_RULE_SET, 4096));
        }
    }
    if (const json::value* rules = route.if_contains("rules")) {
        for (const json::value& entry : asArray(rules, TARVEL_CORE_BAD_ROUTE, kMaxRules)) {
            const json::object& rule = asObject(&entry, TARVEL_CORE_BAD_ROUTE);
            checkMembers(rule,
                         {"action", "outbound", "protocol", "network", "port", "ip_cidr", "source_ip_cidr",
                          "domain_suffix", "rule_set", "inbound"},
                         TARVEL_CORE_UNKNOWN_MEMBER);
            std::string action = "route";
            if (const json::value* value = rule.if_contains("action")) action = asString(value, TARVEL_CORE_BAD_ROUTE);
            if (action != "route" && action != "sniff" && action != "hijack-dns" && action != "reject")
                refuse(TARVEL_CORE_UNKNOWN_MEMBER);
            if (action == "route" && rule.if_contains("outbound") == nullptr) refuse(TARVEL_CORE_BAD_ROUTE);
            tags.refer(tags.outbounds, rule.if_contains("outbound"), TARVEL_CORE_BAD_ROUTE);
            tags.refer(tags.ruleSets, rule.if_contains("rule_set"), TARVEL_CORE_BAD_ROUTE);
            tags.refer(tags.inbounds, rule.if_contains("inbound"), TARVEL_CORE_BAD_ROUTE);
            PacketRule packet;
            packet.action = action == "sniff"        ? PacketRule::Action::Sniff
                            : action == "hijack-dns" ? PacketRule::Action::HijackDns
                            : action == "reject"     ? PacketRule::Action::Reject
                                                     : PacketRule::Action::Route;
            if (const json::value* outbound = rule.if_contains("outbound"))
                packet.outbound = asString(outbound, TARVEL_CORE_BAD_ROUTE);
            if (const json::value* protocol = rule.if_contains("protocol"))
                packet.protocol = asString(protocol, TARVEL_CORE_BAD_ROUTE);
            if (const json::value* network = rule.if_contains("network")) {
                packet.network = asString(network, TARVEL_CORE_BAD_ROUTE);
                if (packet.network != "tcp" && packet.network != "udp") refuse(TARVEL_CORE_BAD_ROUTE);
            }
            if (const json::value* ports = rule.if_contains("port"))
                for (const json::value& port : asArray(ports, TARVEL_CORE_BAD_ROUTE)) packet.ports.push_back(asPort(&port));
            if (const json::value* cidrs = rule.if_contains("ip_cidr"))
                packet.ipCidr = cidrList(cidrs, TARVEL_CORE_BAD_ROUTE);
            if (const json::value* cidrs = rule.if_contains("source_ip_cidr"))
                packet.sourceIpCidr = cidrList(cidrs, TARVEL_CORE_BAD_ROUTE);
            if (const json::value* inbounds = rule.if_contains("inbound")) {
                if (inbounds->is_array())
                    for (const json::value& tag : asArray(inbounds, TARVEL_CORE_BAD_ROUTE))
                        packet.inbounds.push_back(asString(&tag, TARVEL_CORE_BAD_ROUTE));
                else
                    packet.inbounds.push_back(asString(inbounds, TARVEL_CORE_BAD_ROUTE));
            }
            packet.namesOnly = rule.contains("domain_suffix") || rule.contains("rule_set");
            packet.ruleSets = namedRuleSets(rule, config, TARVEL_CORE_BAD_ROUTE);
            DomainRule domains;
            if (const json::value* suffixes = rule.if_contains("domain_suffix"))
                for (const json::value& suffix : asArray(suffixes, TARVEL_CORE_BAD_ROUTE, kMaxRules * 16))
                    domains.suffixes.push_back(asHost(&suffix, TARVEL_CORE_BAD_ROUTE));
            if (action == "sniff") config.sniff = true;
            packet.suffixes = domains.suffixes;
            config.packetRules.push_back(std::move(packet));
            if (action == "route" && !domains.suffixes.empty()) {
                domains.outbound = asString(rule.if_contains("outbound"), TARVEL_CORE_BAD_ROUTE);
                config.rules.push_back(std::move(domains));
            }
        }
    }
}

void readApi(const json::value* experimental, CoreConfig& config) {
    const json::object& object = asObject(experimental, TARVEL_CORE_BAD_API);
    checkMembers(object, {"clash_api"}, TARVEL_CORE_BAD_API);
    const json::object& api = asObject(object.if_contains("clash_api"), TARVEL_CORE_BAD_API);
    const std::string controller = asString(api.if_contains("external_controller"), TARVEL_CORE_BAD_API, 64);
    constexpr std::string_view loopback = "127.0.0.1:";
    if (controller.rfind(loopback, 0) != 0) refuse(TARVEL_CORE_BAD_API);
    const std::string port = controller.substr(loopback.size());
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit))
        refuse(TARVEL_CORE_BAD_PORT);
    const json::value number(std::stoll(port));
    config.apiPort = asPort(&number);
    // The totals are only for the engine that started the instance.
    config.secret = asString(api.if_contains("secret"), TARVEL_CORE_BAD_SECRET, 128);
    if (config.secret.empty() || !std::all_of(config.secret.begin(), config.secret.end(), [](char c) {
            return c > ' ' && c < 127;
        }))
        refuse(TARVEL_CORE_BAD_SECRET);
}

} // namespace

namespace {

// `host` is `suffix` or a name under it.
bool underSuffix(std::string_view host, std::string_view suffix) {
    return host == suffix ||
           (host.size() > suffix.size() && host.ends_with(suffix) && host[host.size() - suffix.size() - 1] == '.');
}

bool underAnySuffix(std::string_view host, const std::vector<std::string>& suffixes) {
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [host](const std::string& suffix) { return underSuffix(host, suffix); });
}

// What a failed rule set means to a rule: a reject rule refuses, any
// other rule is not taken.
bool failedSetMatches(PacketRule::Action action) { return action == PacketRule::Action::Reject; }

// A names rule meets a connection (never a bare packet) by its name or,
// for its rule sets, its address or source.
bool namesMatch(const PacketRule& rule, const PacketFacts& facts) {
    if (!facts.connection) return false;
    if (!facts.name.empty() && underAnySuffix(facts.name, rule.suffixes)) return true;
    const std::span<const std::uint8_t> address =
        facts.hasDestination ? std::span<const std::uint8_t>(facts.destination) : std::span<const std::uint8_t>();
    return std::any_of(rule.ruleSets.begin(), rule.ruleSets.end(), [&](const auto& local) {
        const std::shared_ptr<const RuleSet> set = local->current();
        return set ? set->matches(facts.name, address, facts.source) : failedSetMatches(rule.action);
    });
}

} // namespace

bool CoreConfig::dnsRefused(std::string_view name) const {
    std::string host = lowered(std::string(name));
    while (!host.empty() && host.back() == '.') host.pop_back();
    for (const DnsRule& rule : dnsRules) {
        const bool any = rule.suffixes.empty() && rule.ruleSets.empty();
        if (any || underAnySuffix(host, rule.suffixes) ||
            std::any_of(rule.ruleSets.begin(), rule.ruleSets.end(), [&](const auto& local) {
                const std::shared_ptr<const RuleSet> set = local->current();
                return set ? set->matches(host, {}) : rule.reject;
            }))
            return rule.reject;
    }
    return false;
}

const Outbound* CoreConfig::domainRoute(std::string_view host) const {
    for (const DomainRule& rule : rules)
        if (underAnySuffix(host, rule.suffixes)) return outbound(rule.outbound);
    return nullptr;
}

const Outbound* CoreConfig::route(std::string_view host) const {
    if (const Outbound* chosen = domainRoute(host)) return chosen;
    if (!finalOutbound.empty()) return outbound(finalOutbound);
    return outbounds.empty() ? nullptr : &outbounds.front();
}

bool Cidr::contains(std::span<const std::uint8_t> address) const {
    if (address.size() != (v6 ? 16u : 4u)) return false;
    int left = bits;
    for (std::size_t i = 0; left > 0; ++i, left -= 8) {
        const auto mask = static_cast<std::uint8_t>(left >= 8 ? 0xff : 0xff << (8 - left));
        if ((address[i] & mask) != (bytes[i] & mask)) return false;
    }
    return true;
}

const Outbound* CoreConfig::outbound(std::string_view tag) const {
    for (const Outbound& candidate : outbounds)
        if (candidate.tag == tag) return &candidate;
    return nullptr;
}

const PacketRule* CoreConfig::packetRule(const PacketFacts& facts) const {
    const auto anyContains = [](const std::vector<Cidr>& list, std::span<const std::uint8_t> address) {
        return std::any_of(list.begin(), list.end(), [&](const Cidr& cidr) { return cidr.contains(address); });
    };
    for (const PacketRule& rule : packetRules) {
        if (rule.action == PacketRule::Action::Sniff) continue;
        if (rule.namesOnly && !namesMatch(rule, facts)) continue;
        if (!rule.network.empty() && (rule.network == "udp") != facts.udp) continue;
        // DNS is what goes to port 53 over UDP.
        if (rule.protocol == "dns" && (!facts.udp || facts.destinationPort != 53)) continue;
        if (!rule.protocol.empty() && rule.protocol != "dns") continue;
        if (!rule.ports.empty() &&
            std::find(rule.ports.begin(), rule.ports.end(), facts.destinationPort) == rule.ports.end())
            continue;
        if (!rule.ipCidr.empty() && (!facts.hasDestination || !anyContains(rule.ipCidr, facts.destination))) continue;
        if (!rule.sourceIpCidr.empty() && !anyContains(rule.sourceIpCidr, facts.source)) continue;
        if (!rule.inbounds.empty() &&
            std::find(rule.inbounds.begin(), rule.inbounds.end(), facts.inbound) == rule.inbounds.end())
            continue;
        return &rule;
    }
    return nullptr;
}

const PacketRule* CoreConfig::hopRule(std::string_view inbound, std::span<const std::uint8_t> source) const {
    for (const PacketRule& rule : packetRules) {
        if (rule.action != PacketRule::Action::Route && rule.action != PacketRule::Action::Reject) continue;
        if (std::find(rule.inbounds.begin(), rule.inbounds.end(), inbound) == rule.inbounds.end()) continue;
        if ((rule.namesOnly && (rule.ruleSets.empty() || !rule.suffixes.empty())) || !rule.network.empty() || !rule.protocol.empty() || !rule.ports.empty() ||
            !rule.ipCidr.empty())
            continue;
        if (!rule.sourceIpCidr.empty() &&
            std::none_of(rule.sourceIpCidr.begin(), rule.sourceIpCidr.end(),
                         [&](const Cidr& cidr) { return cidr.contains(source); }))
            continue;
        if (!rule.ruleSets.empty() && std::none_of(rule.ruleSets.begin(), rule.ruleSets.end(), [&](const auto& local) {
                const std::shared_ptr<const RuleSet> set = local->current();
                return set ? set->matches({}, {}, source) : failedSetMatches(rule.action);
            }))
            continue;
        return &rule;
    }
    return nullptr;
}

const DnsServer* CoreConfig::dnsServer(std::string_view tag) const {
    for (const DnsServer& server : dnsServers)
        if (server.tag == tag) return &server;
    return nullptr;
}

const DnsServer* CoreConfig::dnsServer() const {
    for (const DnsServer& server : dnsServers)
        if (server.tag == dnsFinal) return &server;
    return dnsServers.empty() ? nullptr : &dnsServers.front();
}

int validateConfig(std::string_view text, CoreConfig& out) {
    if (text.size() > kMaxDocumentSize) return TARVEL_CORE_TOO_LARGE;
    boost::system::error_code error;
    json::value document = json::parse(text, error);
    if (error || !document.is_object()) return TARVEL_CORE_NOT_JSON;
    try {
        const json::object& root = document.get_object();
        checkMembers(root, {"experimental", "log", "dns", "inbounds", "outbounds", "route"}, TARVEL_CORE_UNKNOWN_MEMBER);
        CoreConfig config;
        readApi(root.if_contains("experimental"), config);
        if (const json::value* log = root.if_contains("log")) {
            const json::object& object = asObject(log, TARVEL_CORE_UNKNOWN_MEMBER);
            optionalBool(object, "disabled", TARVEL_CORE_UNKNOWN_MEMBER);
            optionalString(object, "level", TARVEL_CORE_UNKNOWN_MEMBER);
        }
        Tags tags;
        for (const json::value& entry : asArray(root.if_contains("inbounds"), TARVEL_CORE_BAD_INBOUND))
            config.inbounds.push_back(readInbound(asObject(&entry, TARVEL_CORE_BAD_INBOUND), tags));
        const json::array& outbounds = asArray(root.if_contains("outbounds"), TARVEL_CORE_BAD_OUTBOUND);
        if (outbounds.empty()) refuse(TARVEL_CORE_BAD_OUTBOUND);
        for (const json::value& entry : outbounds)
            config.outbounds.push_back(readOutbound(asObject(&entry, TARVEL_CORE_BAD_OUTBOUND), tags));
        // Rule sets are defined in the route and used by the DNS rules too.
        if (const json::value* route = root.if_contains("route"))
            readRoute(asObject(route, TARVEL_CORE_BAD_ROUTE), tags, config);
        if (const json::value* dns = root.if_contains("dns")) readDns(asObject(dns, TARVEL_CORE_BAD_DNS), tags, config);
        tags.check();
        out = std::move(config);
        return 0;
    } catch (const Refused& refused) {
        return refused.code;
    }
}

} // namespace tarvel::standin
