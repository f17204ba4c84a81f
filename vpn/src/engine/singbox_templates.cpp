/*
 * Holds the sing-box configurations for three roles, client, relay and exit, as JSON texts, and
 * parses them into objects when a SingBoxTemplates is constructed. The values that differ between
 * set-ups stand in the texts as placeholders, which are also listed in one table. A finished
 * document can be searched for the table's values to find one that was left in. Text and table
 * must therefore change together: a placeholder altered in a text alone would no longer be found.
 */
#include "engine/singbox_templates.h"

#include <array>
#include <string>

#include <boost/json/error.hpp>
#include <boost/json/parse.hpp>
#include <boost/system/system_error.hpp>
#include <boost/throw_exception.hpp>
#include <boost/json/value.hpp>

namespace tarvel::vpn {

namespace {

// Reserved addresses and names that lead nowhere: the builders replace all
// of them, from the chain and from the endpoint settings.
constexpr std::array<SingBoxTemplates::Placeholder, 17> kPlaceholders{{
    {"placeholder server address", "240.0.0.1"},
    {"public resolver", "240.0.0.2"},
    {"first camouflage host", "camouflage-1.invalid"},
    {"second camouflage host", "camouflage-2.invalid"},
    {"DNS-over-HTTPS resolver", "doh.invalid"},
    {"client and exit user id", "a3f9c2d7-5e8b-4c10-b6d4-7e2f90a1c85d"},
    {"relay inbound user id", "11111111-1111-1111-1111-111111111111"},
    {"relay outbound user id", "22222222-2222-2222-2222-222222222222"},
    {"client public key", "Kd7Wp2Nx9Qr4Tz6Vb1Mc8Hs3Jy5Lf0Ge_Ua7Oi2Ek9w"},
    {"relay private key", "Tq0lJn0Pc4Fb7Jr2Ck3Np6Yd4Ox4Kj5Wa-Qb9On3Yen"},
    {"relay outbound public key", "Zs4Rn8Xq1Wv6Pt3Ky9Ld2Hm7Cb5Nf0Ja-Ge4Ui8Os1q"},
    {"first exit private key", "Ve1eAy6Kg_Fh6Il8Up8Hq4Sf7Vc2Ls3Xe1Kr-Kx8Dqw"},
    {"second exit private key", "Bq3Dl8Kp8Lr3Wc5Cv1Ci5Ni9Ea2Vv1Sn_Hg0Za7Zf0y"},
    {"client and relay short id", "7c5d2b9e0f13"},
    {"relay outbound short id", "5e9f07ab"},
    {"second exit short id", "e46a8c1f27b5"},
    {"third exit short id", "93f0d6a2c8e4"},
}};

} // namespace

const std::string_view SingBoxTemplates::kClientText = R"json(
{
  "experimental": {"clash_api": {"external_controller": "127.0.0.1:52900"}},
  "dns": {
    "servers": [
      {"type": "https", "tag": "dns-main", "server": "doh.invalid", "domain_resolver": "dns-resolver", "detour": "proxy"},
      {"type": "udp", "tag": "dns-resolver", "server": "240.0.0.2"}
    ],
    "independent_cache": true,
    "final": "dns-main",
    "strategy": "ipv4_only"
  },
  "inbounds": [
    {"listen": "127.0.0.1", "listen_port": 2080, "tag": "mixed-in", "type": "mixed"},
    {"auto_route": true, "address": ["172.19.0.1/28", "fdfe:dcba:9876::1/126"], "interface_name": "neko-tun",
     "mtu": 9000, "stack": "gvisor", "strict_route": false, "tag": "tun-in", "type": "tun"}
  ],
  "log": {"disabled": true, "level": "error"},
  "outbounds": [
    {
      "domain_strategy": "", "packet_encoding": "", "server": "240.0.0.1", "server_port": 443, "tag": "proxy",
      "tls": {
        "enabled": true,
        "reality": {"enabled": true, "public_key": "Kd7Wp2Nx9Qr4Tz6Vb1Mc8Hs3Jy5Lf0Ge_Ua7Oi2Ek9w", "short_id": "7c5d2b9e0f13"},
        "server_name": "camouflage-1.invalid",
        "utls": {"enabled": true, "fingerprint": "chrome"}
      },
      "multiplex": {"enabled": true, "protocol": "smux", "max_streams": 32},
      "type": "vless",
      "uuid": "a3f9c2d7-5e8b-4c10-b6d4-7e2f90a1c85d"
    },
    {"tag": "direct", "type": "direct"}
  ],
  "route": {
    "auto_detect_interface": true,
    "default_domain_resolver": "dns-resolver",
    "final": "proxy",
    "rules": [
      {"action": "sniff"},
      {"protocol": "dns", "action": "hijack-dns"},
      {"network": "udp", "action": "reject", "port": [135, 137, 138, 139, 5353]},
      {"ip_cidr": ["224.0.0.0/3", "ff00::/8"], "action": "reject"},
      {"action": "reject", "source_ip_cidr": ["224.0.0.0/3", "ff00::/8"]}
    ]
  }
}
)json";

// The relay has two separate sides: the inbound uses its private key, user id and short id towards
// whoever connects, and the outbound has its own user id, public key and short id towards the next
// server. With no route section, traffic goes to the only outbound. The inbound enables multiplex
// because the client's outbound uses it. In the inbound, server_name and the handshake server
// carry the same host and have to be replaced together.
const std::string_view SingBoxTemplates::kRelayText = R"json(
{
  "experimental": {"clash_api": {"external_controller": "127.0.0.1:52900"}},
  "log": {"disabled": true, "level": "error"},
  "inbounds": [
    {
      "type": "vless", "tag": "vless-in-1", "listen": "::", "listen_port": 443,
      "multiplex": {"enabled": true},
      "users": [{"uuid": "11111111-1111-1111-1111-111111111111"}],
      "tls": {
        "enabled": true,
        "server_name": "camouflage-1.invalid",
        "reality": {
          "enabled": true,
          "handshake": {"server": "camouflage-1.invalid", "server_port": 443},
          "private_key": "Tq0lJn0Pc4Fb7Jr2Ck3Np6Yd4Ox4Kj5Wa-Qb9On3Yen",
          "short_id": ["7c5d2b9e0f13"]
        }
      }
    }
  ],
  "outbounds": [
    {
      "type": "vless", "tag": "proxy-to-server2", "server": "240.0.0.1", "server_port": 443,
      "uuid": "22222222-2222-2222-2222-222222222222",
      "tls": {
        "enabled": true,
        "server_name": "camouflage-1.invalid",
        "utls": {"enabled": true, "fingerprint": "chrome"},
        "reality": {"enabled": true, "public_key": "Zs4Rn8Xq1Wv6Pt3Ky9Ld2Hm7Cb5Nf0Ja-Ge4Ui8Os1q", "short_id": "5e9f07ab"}
      }
    }
  ]
}
)json";

// Both inbounds accept the same user id and the same three short ids; they differ in port,
// camouflage host and private key. A client must therefore pair them correctly: port 443 goes with
// the first host and key, port 444 with the second. The handshake port stays 443 in both, as it
// belongs to the camouflage host and not to this listener.
const std::string_view SingBoxTemplates::kExitText = R"json(
{
  "experimental": {"clash_api": {"external_controller": "127.0.0.1:52900"}},
  "log": {"disabled": true, "level": "error"},
  "inbounds": [
    {
      "type": "vless", "tag": "vless-in-google", "listen": "::", "listen_port": 443,
      "multiplex": {"enabled": true},
      "users": [{"uuid": "a3f9c2d7-5e8b-4c10-b6d4-7e2f90a1c85d"}],
      "tls": {
        "enabled": true,
        "server_name": "camouflage-1.invalid",
        "reality": {
          "enabled": true,
          "handshake": {"server": "camouflage-1.invalid", "server_port": 443},
          "private_key": "Ve1eAy6Kg_Fh6Il8Up8Hq4Sf7Vc2Ls3Xe1Kr-Kx8Dqw",
          "short_id": ["7c5d2b9e0f13", "e46a8c1f27b5", "93f0d6a2c8e4"]
        }
      }
    },
    {
      "type": "vless", "tag": "vless-in-yandex", "listen": "::", "listen_port": 444,
      "multiplex": {"enabled": true},
      "users": [{"uuid": "a3f9c2d7-5e8b-4c10-b6d4-7e2f90a1c85d"}],
      "tls": {
        "enabled": true,
        "server_name": "camouflage-2.invalid",
        "reality": {
          "enabled": true,
          "handshake": {"server": "camouflage-2.invalid", "server_port": 443},
          "private_key": "Bq3Dl8Kp8Lr3Wc5Cv1Ci5Ni9Ea2Vv1Sn_Hg0Za7Zf0y",
          "short_id": ["7c5d2b9e0f13", "e46a8c1f27b5", "93f0d6a2c8e4"]
        }
      }
    }
  ],
  "outbounds": [{"type": "direct", "tag": "direct"}],
  "route": {"final": "direct", "rules": [{"action": "sniff"}]}
}
)json";

// A malformed text makes construction throw, so an existing object holds three parsed templates.
SingBoxTemplates::SingBoxTemplates()
    : m_client(parse(kClientText)), m_relay(parse(kRelayText)), m_exit(parse(kExitText)) {}

// Malformed JSON throws from the parser itself; the check below covers valid JSON of another kind,
// so "[]" parses and is then refused.
boost::json::object SingBoxTemplates::parse(std::string_view text) {
    boost::json::value document = boost::json::parse(text);
    // This library version's accessor throws std::invalid_argument; the
    // callers expect the JSON library's system error, with its location.
    if (!document.is_object()) {
        static constexpr boost::source_location location = BOOST_CURRENT_LOCATION;
        boost::throw_exception(boost::system::system_error(boost::json::error::not_object), location);
    }
    // The accessor yields a reference into the local document, so without the move the whole tree
    // would be copied.
    return std::move(document.get_object());
}

// The span points into a table with static storage and stays valid for the whole run of the
// program.
std::span<const SingBoxTemplates::Placeholder> SingBoxTemplates::placeholders() { return kPlaceholders; }

// Returns the first match in table order, not in document order, or null when none is left. The
// pointer refers to the static table, so the caller must not free it.
const SingBoxTemplates::Placeholder* SingBoxTemplates::findPlaceholder(std::string_view document) {
    // Every placeholder is a whole JSON string, so it is looked for quoted.
    for (const Placeholder& placeholder : kPlaceholders) {
        const std::string quoted = '"' + std::string(placeholder.value) + '"';
        if (document.find(quoted) != std::string_view::npos) return &placeholder;
    }
    return nullptr;
}

} // namespace tarvel::vpn
