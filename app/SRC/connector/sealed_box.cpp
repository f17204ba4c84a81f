/*
 * Turns text into a base64 sealed box and back. Both directions first convert the Ed25519 keys to
 * X25519, the form crypto_box works on; sealing needs just the recipient's public key, while
 * opening needs both halves of the pair. A failing step returns an empty optional, so no partly
 * opened text gets out.
 */
#include "SRC/connector/sealed_box.h"

#include <vector>

#include <sodium.h>

namespace {

// Wipes the converted secret however the function ends.
struct WipedKey {
    std::array<unsigned char, crypto_box_SECRETKEYBYTES> bytes{};
    // sodium_memzero is not optimised away, as a plain memset of memory about to go out of use may
    // be.
    ~WipedKey() { sodium_memzero(bytes.data(), bytes.size()); }
};

} // namespace

std::optional<std::string> SealedBox::seal(const std::string& plain, const SignPublicKey& recipient) {
    if (sodium_init() < 0) return std::nullopt;
    std::array<unsigned char, crypto_box_PUBLICKEYBYTES> box{};
    if (crypto_sign_ed25519_pk_to_curve25519(box.data(), recipient.data()) != 0) return std::nullopt;
    std::vector<unsigned char> sealed(plain.size() + crypto_box_SEALBYTES);
    if (crypto_box_seal(sealed.data(), reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                        box.data()) != 0)
        return std::nullopt;
    // The encoded length counts the terminating zero: 5 plain bytes give 53 sealed bytes, so 73
    // here and 72 characters after pop_back.
    std::string text(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back(); // the terminating zero
    return text;
}

std::optional<std::string> SealedBox::open(const std::string& sealed, const SignPublicKey& ownPublic,
                                           const SignSecretKey& ownSecret) {
    if (sealed.empty() || sealed.size() > kMaxSealedChars || sodium_init() < 0) return std::nullopt;
    std::vector<unsigned char> bytes(sealed.size());
    std::size_t length = 0;
    // With no ignore list and no end pointer, a stray or trailing character makes decoding fail. A
    // length below crypto_box_SEALBYTES would make the size of plain wrap around.
    if (sodium_base642bin(bytes.data(), bytes.size(), sealed.data(), sealed.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length < crypto_box_SEALBYTES)
        return std::nullopt;
    std::array<unsigned char, crypto_box_PUBLICKEYBYTES> boxPublic{};
    WipedKey boxSecret;
    if (crypto_sign_ed25519_pk_to_curve25519(boxPublic.data(), ownPublic.data()) != 0 ||
        crypto_sign_ed25519_sk_to_curve25519(boxSecret.bytes.data(), ownSecret.data()) != 0)
        return std::nullopt;
    std::string plain(length - crypto_box_SEALBYTES, '\0');
    if (crypto_box_seal_open(reinterpret_cast<unsigned char*>(plain.data()), bytes.data(), length, boxPublic.data(),
                             boxSecret.bytes.data()) != 0)
        return std::nullopt;
    return plain;
}
