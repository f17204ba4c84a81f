#pragma once

// Text only the holder of one Ed25519 actor key can read: an anonymous
// libsodium box (crypto_box_seal) to the X25519 form of that key, carried as
// standard base64. Nobody on the way, not even the sender afterwards, can
// open it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class SealedBox {
public:
    using SignPublicKey = std::array<std::uint8_t, 32>;
    using SignSecretKey = std::array<std::uint8_t, 64>;

    // Sealed texts above this size are refused unread.
    static constexpr std::size_t kMaxSealedChars = 64 * 1024;

    // `plain` sealed to the holder of `recipient`; nothing for a key with no
    // X25519 form.
    static std::optional<std::string> seal(const std::string& plain, const SignPublicKey& recipient);
    // Opens a text sealed to the pair; nothing for text that is not one.
    static std::optional<std::string> open(const std::string& sealed, const SignPublicKey& ownPublic,
                                           const SignSecretKey& ownSecret);
};
