#pragma once

// The key of one sealed channel between two Ed25519 key pairs: the X25519
// agreement of the converted keys (crypto_box_beforenm), made once. Boxes
// sealed under it are byte for byte those of Cryptography::encrypt_to with
// the same nonce (nonce, MAC, ciphertext), so a connection that seals many
// frames for one peer pays the key agreement once instead of per frame.
// The key is wiped when it is replaced or destroyed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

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

    // Nonces drawn from the system's random source at once: one draw per
    // this many frames instead of a system call per frame.
    static constexpr std::size_t nonces_per_draw = 64;

private:
    // The next unused nonce of the pool, drawing a new pool when it is spent.
    void next_nonce(std::uint8_t* out) const;

    SymmetricKey m_key{};
    bool m_ready = false;
    // Random bytes not yet used as a nonce; each nonce is used once.
    mutable std::mutex m_nonce_mutex;
    mutable std::array<std::uint8_t, kNonceSize * nonces_per_draw> m_nonces{};
    mutable std::size_t m_nonces_used = kNonceSize * nonces_per_draw;
};

} // namespace Cryptography
