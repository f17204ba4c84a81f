/*
 * Makes random hex strings, X25519 key pairs and version 4 UUIDs with libsodium, and checks
 * whether two key texts belong together. The constructor initialises the library, so an object
 * exists only if that worked. Keys travel as unpadded URL-safe base64, and the raw private key
 * bytes are wiped once used.
 */
#include "random_generator.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include <QDebug>
#include <sodium.h>

namespace tarvel::vpn {

namespace {

constexpr int kBase64Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

// The length from libsodium includes a terminating zero: 32 bytes need 44, and 43 characters
// remain after the pop.
std::string toBase64(const unsigned char* data, std::size_t size) {
    std::string text(sodium_base64_encoded_len(size, kBase64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), data, size, kBase64Variant);
    text.pop_back(); // the terminating zero
    return text;
}

// Exactly 32 bytes from 43 base64url characters, else false.
bool fromBase64(const std::string& text, std::array<unsigned char, 32>& out) {
    std::size_t length = 0;
    const char* end = nullptr;
    // 32 bytes are 256 bits, and at 6 bits a character that takes 43 characters without padding.
    if (text.size() != 43) return false;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                          kBase64Variant) != 0)
        return false;
    // With an end pointer given, decoding stops at a foreign character without an error, so the
    // end must be compared as well.
    return length == out.size() && end == text.data() + text.size();
}

} // namespace

RandomGenerator::RandomGenerator() {
    // Only -1 is a failure; a library that is already initialised returns 1.
    if (sodium_init() == -1) throw std::runtime_error("RandomGenerator: libsodium initialisation failed");
}

// Counts bytes, not characters: 8 gives 16 hex digits. Zero or less gives an empty string.
std::string RandomGenerator::randomHex(int bytes) const {
    if (bytes <= 0) return {};
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    randombytes_buf(raw.data(), raw.size());
    // One more for the zero that sodium_bin2hex writes; it is popped below.
    std::string hex(raw.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    hex.pop_back();
    sodium_memzero(raw.data(), raw.size());
    return hex;
}

RealityKeyPair RandomGenerator::generateRealityKeyPair() const {
    std::array<unsigned char, 32> secret{};
    std::array<unsigned char, 32> shared{};
    randombytes_buf(secret.data(), secret.size());
    // The X25519 clamping: the lowest three bits are cleared, the top bit is cleared and the next
    // one is set. A last byte of 0x00 becomes 0x40 and 0xFF becomes 0x7F. The exported private key
    // thus has its clamped form.
    secret[0] &= 0xF8;
    secret[31] = static_cast<unsigned char>((secret[31] & 0x7F) | 0x40);
    if (crypto_scalarmult_base(shared.data(), secret.data()) != 0) {
        qDebug() << "RandomGenerator::generateRealityKeyPair: crypto_scalarmult_base failed";
        sodium_memzero(secret.data(), secret.size());
        return {};
    }
    RealityKeyPair pair{true, toBase64(secret.data(), secret.size()), toBase64(shared.data(), shared.size())};
    sodium_memzero(secret.data(), secret.size());
    return pair;
}

std::string RandomGenerator::uuidV4() const {
    std::array<unsigned char, 16> b{};
    randombytes_buf(b.data(), b.size());
    // Sets version 4 in the high half of byte 6 and the variant in the top two bits of byte 8:
    // 0xAB becomes 0x4B, and 0xFF becomes 0xBF.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    // 32 digits, 4 dashes and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

bool RandomGenerator::keysMatch(const std::string& publicKey, const std::string& privateKey) {
    std::array<unsigned char, 32> secret{};
    std::array<unsigned char, 32> expected{};
    std::array<unsigned char, 32> derived{};
    // Derives the public key from the private one and compares in constant time. A text that does
    // not decode makes this false before anything is derived, and the wipe below runs either way.
    bool match = fromBase64(privateKey, secret) && fromBase64(publicKey, expected) &&
                 crypto_scalarmult_base(derived.data(), secret.data()) == 0 &&
                 sodium_memcmp(derived.data(), expected.data(), derived.size()) == 0;
    sodium_memzero(secret.data(), secret.size());
    return match;
}

} // namespace tarvel::vpn
