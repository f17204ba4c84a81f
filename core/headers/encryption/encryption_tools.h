#pragma once

// Every cryptographic operation of the node, as stateless functions over
// libsodium. Keys are Ed25519 key pairs; public-key boxes convert them to
// X25519; symmetric boxes are XSalsa20-Poly1305 secret boxes.
//
// libsodium must have been initialised (sodium_init) before the first call.
// Secrets handed back to the caller (key pairs, derived keys, plaintexts,
// seeds) are the caller's to wipe; every temporary copy made here is wiped
// before it is released.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "utils/expected.h"

// Error of the file operations.
enum class FsError : std::uint32_t {
    ConversionFailed = 0,
    InvalidPath = 1,
    ValidationError = 2,
    DirectoryTraversalError = 3,
    IoError = 4,
    AccessDenied = 5,
    SymlinkFound = 6,
    ParentNotFound = 7,
    ParentNotDirectory = 8,
};

// "IoError" and so on; the empty text for a value outside the enum.
std::string_view fs_error_name(FsError error);

template <>
struct fmt::formatter<FsError> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(FsError error, FormatContext& ctx) const {
        return fmt::format_to(ctx.out(), "FsError::{}", fs_error_name(error));
    }
};

namespace Cryptography {

enum class CryptoError : std::uint32_t {
    EmptyData = 0,
    InvalidKey = 1,
    EmptySignature = 2,
    EncryptionFailed = 3,
    DecryptionFailed = 4,
    InvalidSize = 5,
    KeyDerivationFailed = 7,
};

inline constexpr std::size_t kSecretKeySize = 64;
inline constexpr std::size_t kPublicKeySize = 32;
inline constexpr std::size_t kKeyPairSize = kSecretKeySize + kPublicKeySize;
inline constexpr std::size_t kSignatureSize = 64;
inline constexpr std::size_t kSeedSize = 32;
inline constexpr std::size_t kSymmetricKeySize = 32;
inline constexpr std::size_t kSaltSize = 16;
inline constexpr std::size_t kNonceSize = 24;
inline constexpr std::size_t kMacSize = 16;
// The chunk size every caller passes to the file operations.
inline constexpr std::size_t kFileChunkSize = 60000;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using SecretKey = std::array<std::uint8_t, kSecretKeySize>;
using PublicKey = std::array<std::uint8_t, kPublicKeySize>;
// Secret key (seed half, then public key) followed by the public key again.
using KeyPair = std::array<std::uint8_t, kKeyPairSize>;
using Signature = std::array<std::uint8_t, kSignatureSize>;
using Seed = std::array<std::uint8_t, kSeedSize>;
using SymmetricKey = std::array<std::uint8_t, kSymmetricKeySize>;
using Salt = std::array<std::uint8_t, kSaltSize>;

template <typename T>
using Result = Utils::expected<T, CryptoError>;
template <typename T>
using FileResult = Utils::expected<T, FsError>;

// Seeds and key pairs.
Seed random_seed();
KeyPair generate_keypair();
// Deterministic: BLAKE2b of the seed and the big-endian index seeds the pair.
KeyPair keypair_from_seed(const Seed& seed, std::int32_t index);

// Detached Ed25519 signatures. A wrong signature is the value false.
Result<Signature> sign(ByteView data, const SecretKey& secret_key);
Result<bool> verify(ByteView data, const PublicKey& public_key, const Signature& signature);

// Public-key boxes: nonce (24), MAC (16), ciphertext.
Result<Bytes> encrypt_to(ByteView data, const SecretKey& own_secret, const PublicKey& recipient);
Result<Bytes> decrypt_from(ByteView box, const SecretKey& own_secret, const PublicKey& sender);
// Sealed for the key pair itself: only its holder opens it.
Result<Bytes> encrypt(ByteView data, const SecretKey& own_secret, const PublicKey& own_public);
Result<Bytes> decrypt(ByteView box, const SecretKey& own_secret, const PublicKey& own_public);

// Secret boxes. With nonce_from_key the nonce is the key's first 24 bytes and
// is not stored (MAC and ciphertext only, deterministic); otherwise a random
// nonce is put in front. The deterministic form exists only for the stored
// seed of a seed profile and its export, whose 48-byte layout depends on it.
Result<Bytes> encrypt_symmetric(ByteView data, const SymmetricKey& key, bool nonce_from_key);
Result<Bytes> decrypt_symmetric(ByteView box, const SymmetricKey& key, bool nonce_from_key);

// Argon2id (v1.3, 2 passes, 64 MiB). An all-zero salt selects the built-in
// default salt, which profile files and exports depend on.
Result<SymmetricKey> derive_key(std::string_view password, const Salt& salt);
Result<Bytes> encrypt_with_password(ByteView data, std::string_view password, bool nonce_from_key);
Result<Bytes> decrypt_with_password(ByteView box, std::string_view password, bool nonce_from_key);

// BIP39 with the English word list: 24 words for a 32-byte seed. An invalid
// phrase is InvalidKey; shorter phrases fill the seed's start.
std::vector<std::string> seed_to_phrase(const Seed& seed);
Result<Seed> phrase_to_seed(std::string_view phrase);

// Checks before file work; false is not a refusal (see the file operations).
FileResult<bool> check_file_paths(const std::filesystem::path& input, const std::filesystem::path& output);

// Whole files in pieces of (chunk_size / 8 * 8 + 8) bytes, each stored as its
// own box with a fresh nonce in front. The value is whether the written
// output is non-empty; a failure part-way leaves the partial output.
FileResult<bool> encrypt_file_symmetric(const std::filesystem::path& input, const std::filesystem::path& output,
                                        const SymmetricKey& key, std::size_t chunk_size);
FileResult<bool> decrypt_file_symmetric(const std::filesystem::path& input, const std::filesystem::path& output,
                                        const SymmetricKey& key, std::size_t chunk_size);
FileResult<bool> encrypt_file_to(const std::filesystem::path& input, const std::filesystem::path& output,
                                 const SecretKey& own_secret, const PublicKey& recipient, std::size_t chunk_size);
FileResult<bool> encrypt_file(const std::filesystem::path& input, const std::filesystem::path& output,
                              const SecretKey& own_secret, const PublicKey& own_public, std::size_t chunk_size);
FileResult<bool> decrypt_file_from(const std::filesystem::path& input, const std::filesystem::path& output,
                                   const SecretKey& own_secret, const PublicKey& sender, std::size_t chunk_size);
FileResult<bool> decrypt_file(const std::filesystem::path& input, const std::filesystem::path& output,
                              const SecretKey& own_secret, const PublicKey& own_public, std::size_t chunk_size);

// Overwrites memory so that the compiler cannot drop the write.
void wipe(void* data, std::size_t size);
template <typename T, std::size_t N>
void wipe(std::array<T, N>& data) {
    wipe(data.data(), sizeof(T) * N);
}
void wipe(Bytes& data);
void wipe(std::string& data);

} // namespace Cryptography
