#pragma once

// An actor's Ed25519 key pair with the operations that need its secret key.
// Every operation forwards to the cryptography tools with this key's bytes.
// The secret key is wiped when the key is destroyed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "encryption/encryption_tools.h"
#include "utils/ostrel_magic.h"

class KeyPrivate {
public:
    KeyPrivate() = default;
    KeyPrivate(const Cryptography::SecretKey& secret, const Cryptography::PublicKey& public_key);
    KeyPrivate(const KeyPrivate&) = default;
    KeyPrivate& operator=(const KeyPrivate&) = default;
    ~KeyPrivate();

    // Fill both members with a new random pair, or the pair of a seed and index.
    void generate();
    void generate_from_seed(const Cryptography::Seed& seed, std::int32_t index);

    const Cryptography::PublicKey& public_key() const { return public_key_; }
    // True when either half is all zero bytes.
    bool empty() const;

    Cryptography::Result<Cryptography::Signature> sign(const std::string& text) const;
    Cryptography::Result<Cryptography::Signature> sign(const std::vector<std::uint8_t>& bytes) const;

    Cryptography::Result<Cryptography::Bytes> encrypt_to(Cryptography::ByteView data,
                                                         const Cryptography::PublicKey& recipient) const;
    Cryptography::Result<Cryptography::Bytes> decrypt_from(Cryptography::ByteView box,
                                                           const Cryptography::PublicKey& sender) const;
    // Boxes only this key pair opens.
    Cryptography::Result<Cryptography::Bytes> encrypt(Cryptography::ByteView data) const;
    Cryptography::Result<Cryptography::Bytes> decrypt(Cryptography::ByteView box) const;

    Cryptography::FileResult<bool> encrypt_file_to(const std::filesystem::path& input,
                                                   const std::filesystem::path& output,
                                                   const Cryptography::PublicKey& recipient) const;
    Cryptography::FileResult<bool> encrypt_file(const std::filesystem::path& input,
                                                const std::filesystem::path& output) const;
    Cryptography::FileResult<bool> decrypt_file(const std::filesystem::path& input,
                                                const std::filesystem::path& output) const;

    // Reflected members (JSON keys "secret_key" and "public_key").
    Cryptography::SecretKey secret_key_{};
    Cryptography::PublicKey public_key_{};

    OSTREL_REFLECT(KeyPrivate, secret_key_, public_key_)
    // The secret key never reaches a log line.
    OSTREL_HIDDEN_MEMBERS(KeyPrivate, secret_key_)
};
