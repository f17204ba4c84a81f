#pragma once

// The handshake that opens every connection between two hops of the
// stand-in core. The hop's REALITY key pair is its static key: the client
// holds the public half, the hop the private half.
//
// The client sends its hello, kHelloSize bytes:
//   a fresh ephemeral X25519 public key E (32 bytes), then the hello fields
//   sealed with ChaCha20-Poly1305 (IETF, zero nonce, E as associated data)
//   under BLAKE2b-256("tarvel hop hello" || X25519(e, hop) || E || hop public).
// The fields (kHelloFieldsSize bytes, unused room zero):
//   user id (16), short id (1 length byte, 8 bytes of room), server name
//   (1 length byte, 253 of room), target host (1 length byte, 253 of room),
//   target port (2, big-endian), the client's Unix time in seconds (8,
//   big-endian).
// The hop answers with an ephemeral key of its own; the two directions'
// keys are BLAKE2b-512("tarvel hop session" || X25519(e, hop) ||
// X25519(e, hop ephemeral) || E || hop ephemeral || hop public), split in
// two halves (client to hop, hop to client). Only the holder of the hop's
// private key can read the hello or answer under these keys, and the second
// exchange keeps a recorded session unreadable even once that key is known.
// Everything after the hop's ephemeral travels in the chunks of hop_stream.h.
// Nothing on the wire is fixed: a stranger sees random bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core_config.h"

namespace tarvel::standin {

inline constexpr std::size_t kHelloFieldsSize = 16 + 1 + 8 + 1 + 253 + 1 + 253 + 2 + 8;
inline constexpr std::size_t kHelloSealBytes = 16;
inline constexpr std::size_t kHelloSize = 32 + kHelloFieldsSize + kHelloSealBytes;
// How far the client's clock may be from the hop's, each way.
inline constexpr std::int64_t kHelloClockSkew = 60;
// The first message of the hop's stream: one of these bytes.
inline constexpr std::uint8_t kHelloConnected = 0;
inline constexpr std::uint8_t kHelloTargetFailed = 1;

struct HelloFields {
    Uuid uuid{};
    ShortId shortId;
    std::string serverName;
    std::string host;
    std::uint16_t port = 0;
    std::int64_t time = 0; // the client's Unix time, seconds
};

// The keys of one hop connection, one per direction.
struct SessionKeys {
    Key clientToHop{};
    Key hopToClient{};
};

// The fields as they are sealed; false when one does not fit.
bool encodeHelloFields(const HelloFields& fields, std::array<std::uint8_t, kHelloFieldsSize>& out);
// False when the lengths or the port are out of range or unused room is
// not zero.
bool decodeHelloFields(std::span<const std::uint8_t> plain, HelloFields& out);

// The client's half of a handshake.
class ClientHandshake {
public:
    ClientHandshake() = default;
    ~ClientHandshake();
    ClientHandshake(const ClientHandshake&) = delete;
    ClientHandshake& operator=(const ClientHandshake&) = delete;

    // The hello towards `hop`; empty when a field does not fit or the hop's
    // key is unusable.
    std::vector<std::uint8_t> hello(const Outbound& hop, std::string_view host, std::uint16_t port,
                                    std::int64_t unixTime);
    // The session keys once the hop's ephemeral key has arrived; false for
    // a key that gives no shared secret.
    bool finish(const Key& hopEphemeral, SessionKeys& out) const;

private:
    Key m_secret{};
    Key m_public{};
    Key m_hopPublic{};
    Key m_staticShared{};
};

// A hello as the hop opened it.
struct OpenedHello {
    HelloFields fields;
    Key clientEphemeral{};
    Key staticShared{};
};

// Opens a hello of exactly kHelloSize bytes with the hop's private key;
// empty, or why it cannot be read.
std::string openHello(std::span<const std::uint8_t> bytes, const Key& hopPrivateKey, OpenedHello& out);

// Why the inbound refuses an opened hello at Unix time `now`, or empty.
std::string checkHello(const OpenedHello& hello, const Inbound& inbound, std::int64_t now);

// The hop's answer: its ephemeral public key, and the session keys.
bool answerHello(const OpenedHello& hello, const Key& hopPrivateKey, Key& ephemeralOut, SessionKeys& keysOut);

} // namespace tarvel::standin
