#pragma once

// The key of one sealed channel between two Ed25519 key pairs: the X25519
// agreement of the converted keys (crypto_box_beforenm), made once. Boxes
// sealed under it are byte for byte those of Cryptography::encrypt_to with
// the same nonce (nonce, MAC, ciphertext), so a connection that seals many
// frames for one peer pays the key agreement once instead of per frame.
// The key is wiped when it is replaced or destroyed.

#include <cstddef>
#include <cstdint>

#include "encryption/encryption_tools.h"

namespace Cryptography {

class BoxKey {
public:
    // Box overhead: nonce and MAC.
    static constexpr std::size_t overhead = kNonceSize + kMacSize;

    BoxKey() = default;
    BoxKey(const BoxKey&) = delete;
    BoxKey& operator=(const BoxKey&) = delete;
    ~BoxKey();

    // Agrees the key of `own_secret` and `peer`; false (and no key) when
    // either does not convert to X25519.
    bool agree(const SecretKey& own_secret, const PublicKey& peer);
    void clear();
    bool ready() const { return m_ready; }

    // `out` holds data.size() + overhead bytes: a fresh random nonce, the MAC
    // and the ciphertext. False without a key.
    bool seal_into(ByteView data, std::uint8_t* out) const;
    // `out` holds box.size() - overhead bytes. False, with `out` wiped, when
    // there is no key, the box is shorter than the overhead or it does not open.
    bool open_into(ByteView box, std::uint8_t* out) const;

private:
    SymmetricKey m_key{};
    bool m_ready = false;
};

} // namespace Cryptography
