#pragma once

// What an instance of the stand-in core runs, as read from a validated
// configuration document.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::standin {

using Key = std::array<std::uint8_t, 32>;
using Uuid = std::array<std::uint8_t, 16>;
using ShortId = std::vector<std::uint8_t>;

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

struct CoreConfig {
    std::uint16_t apiPort = 0;
    std::string secret;
    std::vector<Inbound> inbounds;
    std::vector<Outbound> outbounds;
    std::vector<DomainRule> rules;
    std::string finalOutbound; // empty: the first outbound

    // The outbound a connection to `host` leaves through.
    const Outbound* route(std::string_view host) const;
};

inline constexpr std::size_t kMaxDocumentSize = 16u << 20;

// Reads and checks a document; 0 and `out` filled, or a negative refusal
// code of tarvel_vpn_core.h.
int validateConfig(std::string_view text, CoreConfig& out);

} // namespace tarvel::standin
