/*
 * Checks a signature over a string's raw bytes; the length comes from size(), so embedded zero
 * bytes count.
 */
#include "chain/key_public.h"

#include <cstdint>

Cryptography::Result<bool> KeyPublic::verify(const std::string& message,
                                             const Cryptography::Signature& signature) const {
    return Cryptography::verify(
        Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(message.data()), message.size()), public_key_,
        signature);
}
