#pragma once

// The hello that opens every connection between two hops of the stand-in
// core. The connecting side sends, in this order:
//   "TVC1", its ephemeral X25519 public key (32 bytes), the user id (16),
//   the short id (1 length byte, at most 8 bytes), the server name (1 length
//   byte, 1-253 bytes), the target host (1 length byte, 1-253 bytes), the
//   target port (2 bytes, big-endian),
//   and a 32-byte BLAKE2b MAC of all of it, keyed with
//   BLAKE2b(X25519(ephemeral, hop key) || ephemeral public || hop public).
// Only the holder of the hop's REALITY private key can check the MAC, so the
// hop checks user id, short id, server name and key in one. It answers one
// byte (kHelloConnected or kHelloTargetFailed); a refused hello gets no
// answer. Nothing after the hello is encrypted.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core_config.h"

namespace tarvel::standin {

inline constexpr std::size_t kHelloMaxSize = 4 + 32 + 16 + 1 + 8 + 1 + 253 + 1 + 253 + 2 + 32;
inline constexpr std::uint8_t kHelloConnected = 0;
inline constexpr std::uint8_t kHelloTargetFailed = 1;

struct Hello {
    Key ephemeral{};
    Uuid uuid{};
    ShortId shortId;
    std::string serverName;
    std::string host;
    std::uint16_t port = 0;
    std::array<std::uint8_t, 32> mac{};
    std::size_t size = 0; // bytes the hello took, MAC included
};

enum class HelloRead { Complete, NeedMore, Malformed };

// Reads a hello from the start of `data`.
HelloRead readHello(std::span<const std::uint8_t> data, Hello& out);

// A hello towards a hop whose REALITY public key is `hopPublicKey`.
std::vector<std::uint8_t> makeHello(const Outbound& hop, std::string_view host, std::uint16_t port);

// Why the inbound refuses a complete hello (whose bytes are `data`), or
// empty when it is accepted.
std::string checkHello(std::span<const std::uint8_t> data, const Hello& hello, const Inbound& inbound);

} // namespace tarvel::standin
