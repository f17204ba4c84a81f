#pragma once

// The public half of an actor's key: checks signatures made with its key.

#include <string>

#include "encryption/encryption_tools.h"
#include "utils/ostrel_magic.h"

class KeyPublic {
public:
    KeyPublic() = default;
    explicit KeyPublic(const Cryptography::PublicKey& public_key) : public_key_(public_key) {}

    const Cryptography::PublicKey& public_key() const { return public_key_; }

    // True or false for a checked signature; an error for an empty message,
    // an all-zero key or an all-zero signature.
    Cryptography::Result<bool> verify(const std::string& message, const Cryptography::Signature& signature) const;

    // Reflected member (JSON key "public_key").
    Cryptography::PublicKey public_key_{};

    OSTREL_REFLECT(KeyPublic, public_key_)
};
