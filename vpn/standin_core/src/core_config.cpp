#include "core_config.h"

#include <arpa/inet.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <fstream>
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

bool isCidr(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || slash + 1 >= text.size() || text.size() - slash > 4) return false;
    const std::string address = text.substr(0, slash);
    int bits = 0;
    for (std::size_t i = slash + 1; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        bits = bits * 10 + (text[i] - '0');
    }
    unsigned char buffer[16];
    if (::inet_pton(AF_INET, address.c_str(), buffer) == 1) return bits <= 32;
    if (::inet_pton(AF_INET6, address.c_str(), buffer) == 1) return bits <= 128;
    return false;
}

void cidrList(const json::value* value, int code) {
    for (const json::value& entry : asArray(value, code, kMaxRules)) {
        if (!isCidr(asString(&entry, code, 64))) refuse(code);
    }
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
        if (name.empty() || name.size() >= IFNAMSIZ || name.find('/') != std::string::npos) refuse(TARVEL_CORE_BAD_TUN);
        cidrList(object.if_contains("address"), TARVEL_CORE_BAD_TUN);
        if (const json::value* mtu = object.if_contains("mtu");
            mtu != nullptr && (!mtu->is_int64() || mtu->get_int64() < 576 || mtu->get_int64() > 65535))
            refuse(TARVEL_CORE_BAD_TUN);
        optionalBool(object, "auto_route", TARVEL_CORE_BAD_TUN);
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

void readDns(const json::object& dns, Tags& tags) {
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
        if (const json::value* port = server.if_contains("server_port")) asPort(port);
        tags.refer(tags.dnsServers, server.if_contains("domain_resolver"), TARVEL_CORE_BAD_DNS);
        tags.refer(tags.outbounds, server.if_contains("detour"), TARVEL_CORE_BAD_DNS);
    }
    if (const json::value* rules = dns.if_contains("rules")) {
        for (const json::value& entry : asArray(rules, TARVEL_CORE_BAD_DNS, kMaxRules)) {
            const json::object& rule = asObject(&entry, TARVEL_CORE_BAD_DNS);
            checkMembers(rule, {"domain_suffix", "server", "rule_set", "action"}, TARVEL_CORE_BAD_DNS);
            if (const json::value* suffixes = rule.if_contains("domain_suffix"))
                for (const json::value& suffix : asArray(suffixes, TARVEL_CORE_BAD_DNS, kMaxRules * 16))
                    asHost(&suffix, TARVEL_CORE_BAD_DNS);
            tags.refer(tags.dnsServers, rule.if_contains("server"), TARVEL_CORE_BAD_DNS);
            tags.refer(tags.ruleSets, rule.if_contains("rule_set"), TARVEL_CORE_BAD_DNS);
            if (const json::value* action = rule.if_contains("action")) {
                const std::string name = asString(action, TARVEL_CORE_BAD_DNS);
                if (name != "reject" && name != "route") refuse(TARVEL_CORE_UNKNOWN_MEMBER);
            }
        }
    }
    tags.refer(tags.dnsServers, dns.if_contains("final"), TARVEL_CORE_BAD_DNS);
    optionalString(dns, "strategy", TARVEL_CORE_BAD_DNS);
    optionalBool(dns, "independent_cache", TARVEL_CORE_BAD_DNS);
}

// A rule set must be a local binary file: "SRS" and a version of at least 1.
void checkRuleSetFile(const std::string& path) {
    if (path.empty() || path.front() != '/') refuse(TARVEL_CORE_BAD_RULE_SET);
    std::ifstream file(path, std::ios::binary);
    char head[4] = {};
    if (!file.read(head, sizeof head) || head[0] != 'S' || head[1] != 'R' || head[2] != 'S' || head[3] < 1)
        refuse(TARVEL_CORE_BAD_RULE_SET);
}

void readRoute(const json::object& route, Tags& tags, CoreConfig& config) {
    checkMembers(route, {"auto_detect_interface", "default_domain_resolver", "final", "rules", "rule_set"},
                 TARVEL_CORE_BAD_ROUTE);
    optionalBool(route, "auto_detect_interface", TARVEL_CORE_BAD_ROUTE);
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
            checkRuleSetFile(asString(set.if_contains("path"), TARVEL_CORE_BAD_RULE_SET, 4096));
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
            optionalString(rule, "protocol", TARVEL_CORE_BAD_ROUTE);
            optionalString(rule, "network", TARVEL_CORE_BAD_ROUTE);
            if (const json::value* ports = rule.if_contains("port"))
                for (const json::value& port : asArray(ports, TARVEL_CORE_BAD_ROUTE)) asPort(&port);
            if (const json::value* cidrs = rule.if_contains("ip_cidr")) cidrList(cidrs, TARVEL_CORE_BAD_ROUTE);
            if (const json::value* cidrs = rule.if_contains("source_ip_cidr")) cidrList(cidrs, TARVEL_CORE_BAD_ROUTE);
            DomainRule domains;
            if (const json::value* suffixes = rule.if_contains("domain_suffix"))
                for (const json::value& suffix : asArray(suffixes, TARVEL_CORE_BAD_ROUTE, kMaxRules * 16))
                    domains.suffixes.push_back(asHost(&suffix, TARVEL_CORE_BAD_ROUTE));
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

const Outbound* CoreConfig::route(std::string_view host) const {
    const auto find = [this](std::string_view tag) -> const Outbound* {
        for (const Outbound& outbound : outbounds)
            if (outbound.tag == tag) return &outbound;
        return nullptr;
    };
    for (const DomainRule& rule : rules) {
        for (const std::string& suffix : rule.suffixes) {
            const bool match = host == suffix || (host.size() > suffix.size() && host.ends_with(suffix) &&
                                                  host[host.size() - suffix.size() - 1] == '.');
            if (match) return find(rule.outbound);
        }
    }
    if (!finalOutbound.empty()) return find(finalOutbound);
    return outbounds.empty() ? nullptr : &outbounds.front();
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
        if (const json::value* dns = root.if_contains("dns")) readDns(asObject(dns, TARVEL_CORE_BAD_DNS), tags);
        tags.check();
        out = std::move(config);
        return 0;
    } catch (const Refused& refused) {
        return refused.code;
    }
}

} // namespace tarvel::standin
