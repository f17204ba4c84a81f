/*
 * Builds, opens and checks the first message of a hop connection and derives the session keys of
 * both directions. The client calls hello() and then finish() on the same ClientHandshake, because
 * finish() reuses the ephemeral secret and static shared secret that hello() stored. The hop runs
 * openHello, checkHello and answerHello in that order, passing one OpenedHello along. Both ends
 * hash the same inputs in the same order, so a change to a label, a field or the order must be
 * made on both sides.
 */
#include "hello.h"

#include <algorithm>

#include <sodium.h>

namespace tarvel::standin {

namespace {

constexpr std::string_view kHelloLabel = "tarvel hop hello";
constexpr std::string_view kSessionLabel = "tarvel hop session";

// The header counts the tag bytes as a plain number in kHelloSize. If libsodium's tag had another
// size, encryption would not fill the buffer exactly.
static_assert(crypto_aead_chacha20poly1305_ietf_ABYTES == kHelloSealBytes);

// Zeroes a secret when it goes out of scope.
template <typename Bytes>
struct Wipe {
    // A reference, so the guarded object must be declared before its guard and outlive it.
    Bytes& bytes;
    ~Wipe() { ::sodium_memzero(bytes.data(), bytes.size()); }
};

// The parts are hashed without separators; the label is constant and the keys have a fixed size,
// so the joined input has one reading.
Key helloKey(const Key& shared, const Key& ephemeral, const Key& hopPublic) {
    Key key{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, key.size());
    crypto_generichash_update(&state, reinterpret_cast<const std::uint8_t*>(kHelloLabel.data()), kHelloLabel.size());
    crypto_generichash_update(&state, shared.data(), shared.size());
    crypto_generichash_update(&state, ephemeral.data(), ephemeral.size());
    crypto_generichash_update(&state, hopPublic.data(), hopPublic.size());
    crypto_generichash_final(&state, key.data(), key.size());
    return key;
}

// One 64-byte hash gives both keys: bytes 0 to 31 seal client to hop, bytes 32 to 63 hop to
// client. Swapping the halves on one side would make the first chunk fail to open.
SessionKeys sessionKeys(const Key& staticShared, const Key& ephemeralShared, const Key& clientEphemeral,
                        const Key& hopEphemeral, const Key& hopPublic) {
    std::array<std::uint8_t, 64> both{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, both.size());
    crypto_generichash_update(&state, reinterpret_cast<const std::uint8_t*>(kSessionLabel.data()),
                              kSessionLabel.size());
    for (const Key* part : {&staticShared, &ephemeralShared, &clientEphemeral, &hopEphemeral, &hopPublic})
        crypto_generichash_update(&state, part->data(), part->size());
    crypto_generichash_final(&state, both.data(), both.size());
    SessionKeys keys;
    std::copy_n(both.begin(), 32, keys.clientToHop.begin());
    std::copy_n(both.begin() + 32, 32, keys.hopToClient.begin());
    ::sodium_memzero(both.data(), both.size());
    return keys;
}

// The nonce can stay constant because hello() draws a new ephemeral secret on each call, which
// gives a new key. Sealing twice under one key would repeat the keystream.
constexpr std::uint8_t kZeroNonce[crypto_aead_chacha20poly1305_ietf_NPUBBYTES] = {};

} // namespace

bool encodeHelloFields(const HelloFields& fields, std::array<std::uint8_t, kHelloFieldsSize>& out) {
    // These limits mirror decodeHelloFields, so what is encoded here also decodes. The short id
    // may be empty; the two names and the port may not.
    if (fields.shortId.size() > 8 || fields.serverName.empty() || fields.serverName.size() > 253 ||
        fields.host.empty() || fields.host.size() > 253 || fields.port == 0)
        return false;
    out.fill(0);
    std::size_t at = 0;
    std::copy(fields.uuid.begin(), fields.uuid.end(), out.begin());
    at += 16;
    // Writes the length, then moves on by the whole room whatever the length, so offsets are
    // fixed: the short id's length is at 16, the server name's at 25, the host's at 279 and the
    // port at 533.
    const auto text = [&](const auto& bytes, std::size_t room) {
        out[at] = static_cast<std::uint8_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at + 1));
        at += 1 + room;
    };
    text(fields.shortId, 8);
    text(fields.serverName, 253);
    text(fields.host, 253);
    out[at++] = static_cast<std::uint8_t>(fields.port >> 8);
    out[at++] = static_cast<std::uint8_t>(fields.port & 0xff);
    const auto time = static_cast<std::uint64_t>(fields.time);
    // Starts with the top byte (shift 56) and ends with the lowest (shift 0), filling bytes 535 to
    // 542.
    for (int shift = 56; shift >= 0; shift -= 8) out[at++] = static_cast<std::uint8_t>(time >> shift);
    return true;
}

bool decodeHelloFields(std::span<const std::uint8_t> plain, HelloFields& out) {
    // With the size fixed at 543, the offsets below stay inside the span without further checks.
    // On a later failure `out` is left partly filled.
    if (plain.size() != kHelloFieldsSize) return false;
    std::size_t at = 0;
    std::copy_n(plain.begin(), 16, out.uuid.begin());
    at += 16;
    const auto text = [&](std::size_t minimum, std::size_t room, auto& into) {
        const std::size_t length = plain[at];
        // Checked before the slice: a length byte can say 255, which would run past the room into
        // the next field.
        if (length < minimum || length > room) return false;
        const auto begin = plain.begin() + static_cast<std::ptrdiff_t>(at + 1);
        into.assign(begin, begin + static_cast<std::ptrdiff_t>(length));
        // Unused room is zero, so one hello has one encoding.
        const bool clean = std::all_of(begin + static_cast<std::ptrdiff_t>(length),
                                       begin + static_cast<std::ptrdiff_t>(room), [](std::uint8_t b) { return b == 0; });
        at += 1 + room;
        return clean;
    };
    // The order matters, as each call moves `at` to the next field.
    if (!text(0, 8, out.shortId) || !text(1, 253, out.serverName) || !text(1, 253, out.host)) return false;
    out.port = static_cast<std::uint16_t>((plain[at] << 8) | plain[at + 1]);
    at += 2;
    if (out.port == 0) return false;
    std::uint64_t time = 0;
    for (int i = 0; i < 8; ++i) time = (time << 8) | plain[at++];
    out.time = static_cast<std::int64_t>(time);
    return true;
}

ClientHandshake::~ClientHandshake() {
    ::sodium_memzero(m_secret.data(), m_secret.size());
    ::sodium_memzero(m_staticShared.data(), m_staticShared.size());
}

std::vector<std::uint8_t> ClientHandshake::hello(const Outbound& hop, std::string_view host, std::uint16_t port,
                                                 std::int64_t unixTime) {
    HelloFields fields;
    fields.uuid = hop.uuid;
    fields.shortId = hop.shortId;
    fields.serverName = hop.serverName;
    fields.host.assign(host);
    fields.port = port;
    fields.time = unixTime;
    std::array<std::uint8_t, kHelloFieldsSize> plain{};
    const Wipe<decltype(plain)> wipePlain{plain};
    // Returns before a key is drawn, so the members are unchanged when a field does not fit.
    if (!encodeHelloFields(fields, plain)) return {};

    ::randombytes_buf(m_secret.data(), m_secret.size());
    ::crypto_scalarmult_base(m_public.data(), m_secret.data());
    m_hopPublic = hop.publicKey;
    // libsodium reports failure when the shared secret would be all zero, as a low-order public
    // key gives.
    if (::crypto_scalarmult(m_staticShared.data(), m_secret.data(), m_hopPublic.data()) != 0) return {};
    Key key = helloKey(m_staticShared, m_public, m_hopPublic);
    const Wipe<Key> wipeKey{key};

    // 32 bytes of public key in the clear, 543 of sealed fields and a 16-byte tag make 591.
    std::vector<std::uint8_t> bytes(kHelloSize);
    std::copy(m_public.begin(), m_public.end(), bytes.begin());
    unsigned long long sealed = 0;
    ::crypto_aead_chacha20poly1305_ietf_encrypt(bytes.data() + 32, &sealed, plain.data(), plain.size(),
                                                m_public.data(), m_public.size(), nullptr, kZeroNonce, key.data());
    return bytes;
}

// Needs an earlier hello() that returned bytes; `out` is written only on success.
bool ClientHandshake::finish(const Key& hopEphemeral, SessionKeys& out) const {
    Key ephemeralShared{};
    const Wipe<Key> wipe{ephemeralShared};
    if (::crypto_scalarmult(ephemeralShared.data(), m_secret.data(), hopEphemeral.data()) != 0) return false;
    out = sessionKeys(m_staticShared, ephemeralShared, m_public, hopEphemeral, m_hopPublic);
    return true;
}

std::string openHello(std::span<const std::uint8_t> bytes, const Key& hopPrivateKey, OpenedHello& out) {
    if (bytes.size() != kHelloSize) return "malformed hello";
    std::copy_n(bytes.begin(), 32, out.clientEphemeral.begin());
    if (::crypto_scalarmult(out.staticShared.data(), hopPrivateKey.data(), out.clientEphemeral.data()) != 0)
        return "bad key share";
    Key hopPublic{};
    ::crypto_scalarmult_base(hopPublic.data(), hopPrivateKey.data());
    // The public half is recomputed from the private key, so this key equals the client's only if
    // the client used the matching public key.
    Key key = helloKey(out.staticShared, out.clientEphemeral, hopPublic);
    const Wipe<Key> wipeKey{key};
    std::array<std::uint8_t, kHelloFieldsSize> plain{};
    const Wipe<decltype(plain)> wipePlain{plain};
    unsigned long long opened = 0;
    if (::crypto_aead_chacha20poly1305_ietf_decrypt(plain.data(), &opened, nullptr, bytes.data() + 32,
                                                    bytes.size() - 32, out.clientEphemeral.data(),
                                                    out.clientEphemeral.size(), kZeroNonce, key.data()) != 0)
        return "wrong key or changed hello";
    if (!decodeHelloFields(plain, out.fields)) return "malformed hello";
    return {};
}

std::string checkHello(const OpenedHello& hello, const Inbound& inbound, std::int64_t now) {
    const HelloFields& fields = hello.fields;
    if (std::find(inbound.users.begin(), inbound.users.end(), fields.uuid) == inbound.users.end())
        return "unknown user id";
    // An empty list admits just the empty short id, not every short id.
    const bool shortIdKnown = inbound.shortIds.empty()
                                  ? fields.shortId.empty()
                                  : std::find(inbound.shortIds.begin(), inbound.shortIds.end(), fields.shortId) !=
                                        inbound.shortIds.end();
    if (!shortIdKnown) return "unknown short id";
    if (fields.serverName != inbound.serverName) return "wrong server name";
    // Both ends are included: at now = 1000, times from 940 to 1060 pass.
    if (fields.time < now - kHelloClockSkew || fields.time > now + kHelloClockSkew) return "time out of range";
    return {};
}

// The hop's ephemeral secret lives only in this call and is wiped on return. ephemeralOut is
// written before the exchange can fail, so use it only when the result is true.
bool answerHello(const OpenedHello& hello, const Key& hopPrivateKey, Key& ephemeralOut, SessionKeys& keysOut) {
    Key secret{};
    const Wipe<Key> wipeSecret{secret};
    Key ephemeralShared{};
    const Wipe<Key> wipeShared{ephemeralShared};
    ::randombytes_buf(secret.data(), secret.size());
    ::crypto_scalarmult_base(ephemeralOut.data(), secret.data());
    if (::crypto_scalarmult(ephemeralShared.data(), secret.data(), hello.clientEphemeral.data()) != 0) return false;
    Key hopPublic{};
    ::crypto_scalarmult_base(hopPublic.data(), hopPrivateKey.data());
    keysOut = sessionKeys(hello.staticShared, ephemeralShared, hello.clientEphemeral, ephemeralOut, hopPublic);
    return true;
}

} // namespace tarvel::standin
