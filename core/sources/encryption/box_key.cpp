/*
 * Seals and opens boxes under one X25519 key that agree derives from Ed25519 keys and keeps. Until
 * agree succeeds, and again after clear, sealing and opening return false. A box is laid out as
 * nonce, tag and ciphertext, and callers supply the output memory.
 */
#include "encryption/box_key.h"

#include <algorithm>
#include <array>

#include <sodium.h>

namespace Cryptography {

static_assert(crypto_box_BEFORENMBYTES == kSymmetricKeySize);

BoxKey::~BoxKey() { clear(); }

void BoxKey::clear() {
    wipe(m_key);
    m_ready = false;
}

bool BoxKey::agree(const SecretKey& own_secret, const PublicKey& peer) {
    clear();
    std::array<std::uint8_t, crypto_box_SECRETKEYBYTES> curve_secret{};
    std::array<std::uint8_t, crypto_box_PUBLICKEYBYTES> curve_public{};
    const bool converted = crypto_sign_ed25519_sk_to_curve25519(curve_secret.data(), own_secret.data()) == 0 &&
                           crypto_sign_ed25519_pk_to_curve25519(curve_public.data(), peer.data()) == 0;
    m_ready = converted && crypto_box_beforenm(m_key.data(), curve_public.data(), curve_secret.data()) == 0;
    wipe(curve_secret);
    if (!m_ready) wipe(m_key);
    return m_ready;
}

bool BoxKey::seal_into(ByteView data, std::uint8_t* out) const {
    if (!m_ready) return false;
    next_nonce(out);
    return crypto_box_easy_afternm(out + kNonceSize, data.data(), data.size(), out, m_key.data()) == 0;
}

void BoxKey::next_nonce(std::uint8_t* out) const {
    const std::lock_guard lock(m_nonce_mutex);
    // The pool is refilled only when the count equals its size, so that size must be a multiple of
    // kNonceSize. The lock keeps two threads from taking the same nonce.
    if (m_nonces_used == m_nonces.size()) {
        randombytes_buf(m_nonces.data(), m_nonces.size());
        m_nonces_used = 0;
    }
    std::copy_n(m_nonces.begin() + static_cast<std::ptrdiff_t>(m_nonces_used), kNonceSize, out);
    m_nonces_used += kNonceSize;
}

bool BoxKey::open_into(ByteView box, std::uint8_t* out) const {
    if (!m_ready || box.size() < overhead) return false;
    if (crypto_box_open_easy_afternm(out, box.data() + kNonceSize, box.size() - kNonceSize, box.data(),
                                     m_key.data()) != 0) {
        // Leaves no partial plaintext in the caller's buffer; the size check above keeps this
        // subtraction from wrapping.
        wipe(out, box.size() - overhead);
        return false;
    }
    return true;
}

} // namespace Cryptography
