/*
 * Wraps libsodium for key pairs, signatures, public-key boxes, secret boxes, password keys and
 * seed phrases, and applies the boxes to whole files. Public-key boxes take Ed25519 keys and
 * convert them to X25519 for the key agreement. File operations go through checked_transform,
 * which checks the paths, and then transform_file, which reads fixed-size pieces and seals or
 * opens each on its own. Unless the nonce is taken from the key, a box starts with its random
 * nonce, followed by tag and ciphertext.
 */
#include "encryption/encryption_tools.h"
#include "encryption/sealed_file_size.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include <sodium.h>

#include "encryption/bip39.h"
#include "utils/fs_path.h"
#include "utils/logs_manager.h"

namespace fs = std::filesystem;

std::string_view fs_error_name(FsError error) {
    switch (error) {
    case FsError::ConversionFailed: return "ConversionFailed";
    case FsError::InvalidPath: return "InvalidPath";
    case FsError::ValidationError: return "ValidationError";
    case FsError::DirectoryTraversalError: return "DirectoryTraversalError";
    case FsError::IoError: return "IoError";
    case FsError::AccessDenied: return "AccessDenied";
    case FsError::SymlinkFound: return "SymlinkFound";
    case FsError::ParentNotFound: return "ParentNotFound";
    case FsError::ParentNotDirectory: return "ParentNotDirectory";
    }
    return {};
}

namespace Cryptography {

// libsodium reads and writes through bare pointers by its own constants, so an array that is too
// small would be overrun. These checks stop the build instead.
static_assert(kSecretKeySize == crypto_sign_SECRETKEYBYTES);
static_assert(kPublicKeySize == crypto_sign_PUBLICKEYBYTES);
static_assert(kSignatureSize == crypto_sign_BYTES);
static_assert(kSeedSize == crypto_sign_SEEDBYTES);
static_assert(kSymmetricKeySize == crypto_secretbox_KEYBYTES);
static_assert(kNonceSize == crypto_secretbox_NONCEBYTES && kNonceSize == crypto_box_NONCEBYTES);
static_assert(kMacSize == crypto_secretbox_MACBYTES && kMacSize == crypto_box_MACBYTES);
static_assert(kSaltSize == crypto_pwhash_SALTBYTES);
static_assert(crypto_box_SECRETKEYBYTES == 32 && crypto_box_PUBLICKEYBYTES == 32 && crypto_box_BEFORENMBYTES == 32);

namespace {

// Both limits enter the Argon2id result, so changing either yields other keys from the same
// password, and existing data would no longer open.
constexpr unsigned long long kPwhashOpsLimit = 2;
constexpr std::size_t kPwhashMemLimit = 67108864; // 64 MiB
static_assert(crypto_pwhash_ALG_ARGON2ID13 == 2);

// Used when the caller passes an all-zero salt. Every profile file and export
// was sealed under a key derived with it, and those files do not store their
// salt, so it must never change.
constexpr Salt kDefaultSalt = {'M', 'i', 'r', 'e', 'l', 'k', 'O', 's', 't', 'r', 'e', 'l', 'S', 'a', 'l', 't'};

template <std::size_t N>
bool is_zero(const std::array<std::uint8_t, N>& bytes) {
    return sodium_is_zero(bytes.data(), N) == 1;
}

// Wipes its array when it goes out of scope.
template <std::size_t N>
struct ScopedSecret {
    std::array<std::uint8_t, N> bytes{};
    ScopedSecret() = default;
    ScopedSecret(const ScopedSecret&) = delete;
    ScopedSecret& operator=(const ScopedSecret&) = delete;
    ~ScopedSecret() { wipe(bytes); }
    std::uint8_t* data() { return bytes.data(); }
};

// X25519 shared key of an Ed25519 secret key and a peer's Ed25519 public key.
bool box_shared_key(const SecretKey& own_secret, const PublicKey& peer, ScopedSecret<crypto_box_BEFORENMBYTES>& shared) {
    ScopedSecret<crypto_box_SECRETKEYBYTES> curve_secret;
    std::array<std::uint8_t, crypto_box_PUBLICKEYBYTES> curve_public{};
    if (crypto_sign_ed25519_sk_to_curve25519(curve_secret.data(), own_secret.data()) != 0) return false;
    if (crypto_sign_ed25519_pk_to_curve25519(curve_public.data(), peer.data()) != 0) return false;
    // The agreement is symmetric: A's secret with B's public key gives the same value as B's
    // secret with A's public key. This is why decrypt_from can open what encrypt_to sealed.
    return crypto_box_beforenm(shared.data(), curve_public.data(), curve_secret.data()) == 0;
}

// A box under a shared key computed once; equal to crypto_box_easy's output.
Result<Bytes> seal_box(ByteView data, const std::uint8_t* shared) {
    // Ten bytes of data make a box of 24 + 16 + 10 = 50 bytes. The nonce is stored in front
    // because opening needs it.
    Bytes box(kNonceSize + kMacSize + data.size());
    randombytes_buf(box.data(), kNonceSize);
    if (crypto_box_easy_afternm(box.data() + kNonceSize, data.data(), data.size(), box.data(), shared) != 0)
        return Utils::unexpected(CryptoError::EncryptionFailed);
    return box;
}

Result<Bytes> open_box(ByteView box, const std::uint8_t* shared) {
    // The caller must have checked that box holds at least nonce and tag, 40 bytes; a shorter one
    // would make this unsigned subtraction wrap. Exactly 40 bytes leave an empty plaintext.
    Bytes plain(box.size() - kNonceSize - kMacSize);
    if (crypto_box_open_easy_afternm(plain.data(), box.data() + kNonceSize, box.size() - kNonceSize, box.data(),
                                     shared) != 0) {
        wipe(plain);
        return Utils::unexpected(CryptoError::DecryptionFailed);
    }
    return plain;
}

} // namespace

// Unlike a plain memset, sodium_memzero is not dropped by the optimizer when the memory is not
// read again. The overloads below clear the contents but keep the length.
void wipe(void* data, std::size_t size) {
    if (data != nullptr && size > 0) sodium_memzero(data, size);
}

void wipe(Bytes& data) { wipe(data.data(), data.size()); }

void wipe(std::string& data) { wipe(data.data(), data.size()); }

Seed random_seed() {
    Seed seed;
    randombytes_buf(seed.data(), seed.size());
    return seed;
}

KeyPair generate_keypair() {
    KeyPair pair;
    // A KeyPair holds the secret key first and the public key after it, while libsodium takes the
    // public key as its first argument.
    crypto_sign_keypair(pair.data() + kSecretKeySize, pair.data());
    return pair;
}

// Derives many key pairs from one seed: BLAKE2b over the seed and the index gives the seed of the
// Ed25519 pair, so equal inputs give the same pair.
KeyPair keypair_from_seed(const Seed& seed, std::int32_t index) {
    ScopedSecret<kSeedSize + 4> input;
    std::copy(seed.begin(), seed.end(), input.bytes.begin());
    const auto value = static_cast<std::uint32_t>(index);
    // The index goes in big-endian: 1 becomes 00 00 00 01 and -1 becomes FF FF FF FF. Another byte
    // order would change the derived keys.
    input.bytes[kSeedSize + 0] = static_cast<std::uint8_t>(value >> 24);
    input.bytes[kSeedSize + 1] = static_cast<std::uint8_t>(value >> 16);
    input.bytes[kSeedSize + 2] = static_cast<std::uint8_t>(value >> 8);
    input.bytes[kSeedSize + 3] = static_cast<std::uint8_t>(value);

    ScopedSecret<crypto_sign_SEEDBYTES> derived;
    crypto_generichash(derived.data(), derived.bytes.size(), input.data(), input.bytes.size(), nullptr, 0);
    KeyPair pair;
    crypto_sign_seed_keypair(pair.data() + kSecretKeySize, pair.data(), derived.data());
    return pair;
}

Result<Signature> sign(ByteView data, const SecretKey& secret_key) {
    if (data.empty()) return Utils::unexpected(CryptoError::EmptyData);
    if (is_zero(secret_key)) return Utils::unexpected(CryptoError::InvalidKey);
    Signature signature;
    crypto_sign_detached(signature.data(), nullptr, data.data(), data.size(), secret_key.data());
    return signature;
}

// Has three outcomes: an error for input that cannot be checked, false for a signature that does
// not match, and true. Callers must look at the value as well as at the error.
Result<bool> verify(ByteView data, const PublicKey& public_key, const Signature& signature) {
    if (data.empty()) return Utils::unexpected(CryptoError::EmptyData);
    if (is_zero(public_key)) return Utils::unexpected(CryptoError::InvalidKey);
    if (is_zero(signature)) return Utils::unexpected(CryptoError::EmptySignature);
    return crypto_sign_verify_detached(signature.data(), data.data(), data.size(), public_key.data()) == 0;
}

Result<Bytes> encrypt_to(ByteView data, const SecretKey& own_secret, const PublicKey& recipient) {
    if (data.empty()) return Utils::unexpected(CryptoError::EmptyData);
    ScopedSecret<crypto_box_BEFORENMBYTES> shared;
    if (!box_shared_key(own_secret, recipient, shared)) return Utils::unexpected(CryptoError::KeyDerivationFailed);
    return seal_box(data, shared.data());
}

Result<Bytes> decrypt_from(ByteView box, const SecretKey& own_secret, const PublicKey& sender) {
    if (box.empty()) return Utils::unexpected(CryptoError::EmptyData);
    // open_box relies on this check for its size calculation.
    if (box.size() < kNonceSize + kMacSize) return Utils::unexpected(CryptoError::InvalidSize);
    ScopedSecret<crypto_box_BEFORENMBYTES> shared;
    if (!box_shared_key(own_secret, sender, shared)) return Utils::unexpected(CryptoError::KeyDerivationFailed);
    return open_box(box, shared.data());
}

// Agrees a key between one's own secret and own public key, so the same key pair opens the box
// again through decrypt.
Result<Bytes> encrypt(ByteView data, const SecretKey& own_secret, const PublicKey& own_public) {
    return encrypt_to(data, own_secret, own_public);
}

Result<Bytes> decrypt(ByteView box, const SecretKey& own_secret, const PublicKey& own_public) {
    return decrypt_from(box, own_secret, own_public);
}

// With nonce_from_key the nonce is the first 24 bytes of the key and is not stored, so ten bytes
// give a box of 26 bytes instead of 50. The box carries no sign of this, so decrypt_symmetric must
// get the same flag.
Result<Bytes> encrypt_symmetric(ByteView data, const SymmetricKey& key, bool nonce_from_key) {
    if (data.empty()) return Utils::unexpected(CryptoError::EmptyData);
    if (is_zero(key)) return Utils::unexpected(CryptoError::InvalidKey);
    const std::size_t prefix = nonce_from_key ? 0 : kNonceSize;
    Bytes box(prefix + kMacSize + data.size());
    std::array<std::uint8_t, kNonceSize> nonce;
    if (nonce_from_key)
        std::copy_n(key.begin(), kNonceSize, nonce.begin());
    else
        randombytes_buf(nonce.data(), nonce.size());
    std::copy(nonce.begin(), nonce.begin() + static_cast<std::ptrdiff_t>(prefix), box.begin());
    const int status = crypto_secretbox_easy(box.data() + prefix, data.data(), data.size(), nonce.data(), key.data());
    wipe(nonce);
    if (status != 0) return Utils::unexpected(CryptoError::EncryptionFailed);
    return box;
}

Result<Bytes> decrypt_symmetric(ByteView box, const SymmetricKey& key, bool nonce_from_key) {
    if (box.empty()) return Utils::unexpected(CryptoError::EmptyData);
    if (is_zero(key)) return Utils::unexpected(CryptoError::InvalidKey);
    const std::size_t prefix = nonce_from_key ? 0 : kNonceSize;
    // Keeps the plaintext size below from wrapping; the least size is 40 bytes with a stored nonce
    // and 16 without.
    if (box.size() < prefix + kMacSize) return Utils::unexpected(CryptoError::InvalidSize);
    std::array<std::uint8_t, kNonceSize> nonce;
    if (nonce_from_key)
        std::copy_n(key.begin(), kNonceSize, nonce.begin());
    else
        std::copy_n(box.begin(), kNonceSize, nonce.begin());
    Bytes plain(box.size() - prefix - kMacSize);
    const int status =
        crypto_secretbox_open_easy(plain.data(), box.data() + prefix, box.size() - prefix, nonce.data(), key.data());
    wipe(nonce);
    if (status != 0) {
        wipe(plain);
        return Utils::unexpected(CryptoError::DecryptionFailed);
    }
    return plain;
}

Result<SymmetricKey> derive_key(std::string_view password, const Salt& salt) {
    if (password.empty()) return Utils::unexpected(CryptoError::EmptyData);
    const Salt& used_salt = is_zero(salt) ? kDefaultSalt : salt;
    SymmetricKey key;
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), used_salt.data(), kPwhashOpsLimit,
                      kPwhashMemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        wipe(key);
        return Utils::unexpected(CryptoError::EncryptionFailed);
    }
    return key;
}

namespace {

template <typename Operation>
Result<Bytes> with_password_key(ByteView data, std::string_view password, Operation operation) {
    // Both inputs are checked before the costly derivation. An empty password gets InvalidKey,
    // which sets it apart from empty data.
    if (data.empty()) return Utils::unexpected(CryptoError::EmptyData);
    if (password.empty()) return Utils::unexpected(CryptoError::InvalidKey);
    // Salt{} selects kDefaultSalt, so a password leads to the same key each time and the box needs
    // no salt field.
    auto key = derive_key(password, Salt{});
    if (!key) return Utils::unexpected(CryptoError::KeyDerivationFailed);
    auto result = operation(data, *key);
    wipe(*key);
    return result;
}

} // namespace

Result<Bytes> encrypt_with_password(ByteView data, std::string_view password, bool nonce_from_key) {
    return with_password_key(data, password, [nonce_from_key](ByteView bytes, const SymmetricKey& key) {
        return encrypt_symmetric(bytes, key, nonce_from_key);
    });
}

// A wrong password still derives a key, so it shows up as DecryptionFailed from the tag check,
// just like altered data.
Result<Bytes> decrypt_with_password(ByteView box, std::string_view password, bool nonce_from_key) {
    return with_password_key(box, password, [nonce_from_key](ByteView bytes, const SymmetricKey& key) {
        return decrypt_symmetric(bytes, key, nonce_from_key);
    });
}

std::vector<std::string> seed_to_phrase(const Seed& seed) { return Bip39::to_words(seed); }

Result<Seed> phrase_to_seed(std::string_view phrase) {
    if (phrase.empty()) return Utils::unexpected(CryptoError::EmptyData);
    auto entropy = Bip39::to_entropy(phrase);
    if (!entropy) return Utils::unexpected(CryptoError::InvalidKey);
    // Starts zeroed because a shorter phrase fills only the front: twelve words give 16 bytes, and
    // the rest of the seed stays zero.
    Seed seed{};
    std::copy_n(entropy->begin(), std::min(entropy->size(), seed.size()), seed.begin());
    wipe(*entropy);
    return seed;
}

// Answers false when the input or the output's folder does not exist, and an error when something
// is there but cannot be used.
FileResult<bool> check_file_paths(const fs::path& input, const fs::path& output) {
    if (!Utils::path_exists(input)) return false;
    if (!Utils::is_regular_file(input)) return Utils::unexpected(FsError::IoError);
    if (!Utils::is_readable(input)) return Utils::unexpected(FsError::AccessDenied);
    const auto parent = Utils::parent_path(output);
    if (!parent) return Utils::unexpected(FsError::InvalidPath);
    if (!Utils::path_exists(*parent)) return false;
    const auto parent_is_folder = Utils::is_directory(*parent);
    if (!parent_is_folder || !*parent_is_folder) return Utils::unexpected(FsError::ParentNotDirectory);
    if (output == input) return Utils::unexpected(FsError::ValidationError);
    // The same file under another spelling or through a link: opening the
    // output would empty the input before it is read.
    std::error_code ec;
    if (fs::exists(output, ec) && fs::equivalent(input, output, ec)) return Utils::unexpected(FsError::ValidationError);
    return true;
}

namespace {

using PieceTransform = std::function<Result<Bytes>(ByteView)>;

// Goes up to the next multiple of 8, so 1000 and 1007 both give 1008, and 0 gives 8. Pieces carry
// no size of their own, so encryption and decryption must be given chunk sizes that round alike.
std::size_t plain_piece_size(std::size_t chunk_size) { return chunk_size / 8 * 8 + 8; }

FileResult<bool> transform_file(const fs::path& input, const fs::path& output, std::size_t piece_size,
                                bool decrypting, const PieceTransform& transform) {
    try {
        std::ifstream in(input, std::ios::binary);
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        if (!in.is_open() || !out.is_open()) return Utils::unexpected(FsError::IoError);

        Bytes piece(piece_size);
        // The buffer holds plaintext on one side or the other: wipe it on every exit.
        struct Wiper {
            Bytes& bytes;
            ~Wiper() { wipe(bytes); }
        } wiper{piece};

        // A 2500-byte file in pieces of 1008 is read as 1008, 1008 and 484 bytes. The short last
        // read sets eof but its bytes are still processed; after an exact multiple, one more read
        // returns nothing and ends the loop.
        while (in.good()) {
            in.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
            const auto count = static_cast<std::size_t>(in.gcount());
            if (count == 0) break;
            // open_box does not test the length itself, so a piece that is too short has to be
            // stopped here.
            if (decrypting && count < kNonceSize + kMacSize) return Utils::unexpected(FsError::IoError);
            auto result = transform(ByteView(piece.data(), count));
            if (!result) return Utils::unexpected(FsError::IoError);
            out.write(reinterpret_cast<const char*>(result->data()), static_cast<std::streamsize>(result->size()));
            const bool written = out.good();
            // Wiped before the write is judged, so both outcomes are covered; when decrypting,
            // this is plaintext.
            wipe(*result);
            if (!written) return Utils::unexpected(FsError::IoError);
        }
        // Leaving the loop without eof means a read error; without this test a cut-off result
        // would count as success.
        if (!in.eof()) return Utils::unexpected(FsError::IoError);

        out.flush();
        if (!out.good()) return Utils::unexpected(FsError::IoError);
        // The size is taken after the flush so that buffered bytes count. An empty input yields no
        // piece and ends as false, not as an error.
        const auto size = Utils::file_size(output);
        if (!size) return Utils::unexpected(FsError::IoError);
        return *size > 0;
    } catch (...) {
        return Utils::unexpected(FsError::IoError);
    }
}

FileResult<bool> checked_transform(const fs::path& input, const fs::path& output, std::size_t piece_size,
                                   bool decrypting, bool log_refusal, const PieceTransform& transform) {
    const auto check = check_file_paths(input, output);
    if (!check) {
        // Only public-key encryption asks for this log line; the other operations report the
        // refusal through the result alone.
        if (log_refusal) LOG_MESSAGE(LogLevel::None, "[FileEncryption] Invalid: {}", check.error());
        return Utils::unexpected(check.error());
    }
    return transform_file(input, output, piece_size, decrypting, transform);
}

// The public-key file operations convert the keys once for the whole file;
// every piece still gets its own random nonce.
FileResult<bool> box_file(const fs::path& input, const fs::path& output, const SecretKey& own_secret,
                          const PublicKey& peer, std::size_t chunk_size, bool decrypting) {
    ScopedSecret<crypto_box_BEFORENMBYTES> shared;
    bool have_key = false;
    // The key is agreed on the first piece, so refused paths are reported before any key work, and
    // later pieces reuse it. A failed agreement reaches the caller as IoError, because
    // transform_file replaces the code.
    const PieceTransform transform = [&](ByteView piece) -> Result<Bytes> {
        if (!have_key) {
            if (!box_shared_key(own_secret, peer, shared)) return Utils::unexpected(CryptoError::KeyDerivationFailed);
            have_key = true;
        }
        return decrypting ? open_box(piece, shared.data()) : seal_box(piece, shared.data());
    };
    const std::size_t plain = plain_piece_size(chunk_size);
    // A sealed piece is 40 bytes longer than the plain one, so decryption reads 1048 bytes where
    // encryption read 1008.
    return checked_transform(input, output, decrypting ? plain + kNonceSize + kMacSize : plain, decrypting,
                             !decrypting, transform);
}

} // namespace

// Finds the plain size from the sealed size alone by taking off 40 bytes per piece. With
// chunk_size 1000, 2620 bytes are two pieces of 1048 and one of 524, so the result is 2620 - 3 *
// 40 = 2500.
std::uint64_t plain_file_size(std::uint64_t sealed_size, std::size_t chunk_size) {
    const std::uint64_t overhead = kNonceSize + kMacSize;
    const std::uint64_t sealed_piece = plain_piece_size(chunk_size) + overhead;
    const std::uint64_t pieces = sealed_size / sealed_piece + (sealed_size % sealed_piece != 0 ? 1 : 0);
    // A last piece too short to hold its nonce and tag is no encryption.
    if (sealed_size % sealed_piece != 0 && sealed_size % sealed_piece <= overhead) return 0;
    return sealed_size - pieces * overhead;
}

FileResult<bool> encrypt_file_symmetric(const fs::path& input, const fs::path& output, const SymmetricKey& key,
                                        std::size_t chunk_size) {
    // Passing false to encrypt_symmetric gives every piece a random nonce of its own; one taken
    // from the key would repeat for each piece.
    return checked_transform(input, output, plain_piece_size(chunk_size), false, false,
                             [&key](ByteView piece) { return encrypt_symmetric(piece, key, false); });
}

FileResult<bool> decrypt_file_symmetric(const fs::path& input, const fs::path& output, const SymmetricKey& key,
                                        std::size_t chunk_size) {
    // The piece size must match what encryption wrote, nonce and tag included, or the cuts fall in
    // the wrong place and the tag check fails.
    return checked_transform(input, output, plain_piece_size(chunk_size) + kNonceSize + kMacSize, true, false,
                             [&key](ByteView piece) { return decrypt_symmetric(piece, key, false); });
}

FileResult<bool> encrypt_file_to(const fs::path& input, const fs::path& output, const SecretKey& own_secret,
                                 const PublicKey& recipient, std::size_t chunk_size) {
    return box_file(input, output, own_secret, recipient, chunk_size, false);
}

FileResult<bool> encrypt_file(const fs::path& input, const fs::path& output, const SecretKey& own_secret,
                              const PublicKey& own_public, std::size_t chunk_size) {
    return box_file(input, output, own_secret, own_public, chunk_size, false);
}

// Takes its keys as decrypt_from does: the reader's secret key and the sender's public key.
FileResult<bool> decrypt_file_from(const fs::path& input, const fs::path& output, const SecretKey& own_secret,
                                   const PublicKey& sender, std::size_t chunk_size) {
    return box_file(input, output, own_secret, sender, chunk_size, true);
}

FileResult<bool> decrypt_file(const fs::path& input, const fs::path& output, const SecretKey& own_secret,
                              const PublicKey& own_public, std::size_t chunk_size) {
    return box_file(input, output, own_secret, own_public, chunk_size, true);
}

} // namespace Cryptography
