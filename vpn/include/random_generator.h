#pragma once

// Random material of the tunnels, from libsodium: X25519 key pairs for
// REALITY inbounds, VLESS user ids and REALITY short ids. Keeps no state, so
// any thread may use one generator at any time.

#include <string>

namespace tarvel::vpn {

struct RealityKeyPair {
    bool valid = false;
    // 32 bytes each, 43 characters of unpadded base64url.
    std::string privateKey;
    std::string publicKey;
};

class RandomGenerator {
public:
    // Throws std::runtime_error when libsodium cannot be initialised.
    RandomGenerator();

    // Twice `bytes` lower-case hex digits; empty for a count <= 0.
    std::string randomHex(int bytes) const;
    RealityKeyPair generateRealityKeyPair() const;
    // A version 4 UUID, 36 lower-case characters.
    std::string uuidV4() const;

    // True when `publicKey` is the X25519 public key of `privateKey`, both
    // in the text form above.
    static bool keysMatch(const std::string& publicKey, const std::string& privateKey);
};

} // namespace tarvel::vpn
