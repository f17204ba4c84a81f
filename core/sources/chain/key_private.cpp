/*
 * Holds a secret and public key pair and passes it to the Cryptography functions for signing,
 * encryption and file work. Keys arrive through the constructor or one of the generate methods,
 * which split a joined pair into the two members. The remaining methods are const and hand back
 * the Cryptography result unchanged, so callers handle failures.
 */
#include "chain/key_private.h"

#include <algorithm>

KeyPrivate::KeyPrivate(const Cryptography::SecretKey& secret, const Cryptography::PublicKey& public_key)
    : secret_key_(secret), public_key_(public_key) {}

// Each object clears its own copy of the secret, so a caller that passed one to the constructor
// must still wipe the original.
KeyPrivate::~KeyPrivate() { Cryptography::wipe(secret_key_); }

namespace {

// The pair is laid out secret first, public key straight after, and must be at least as long as
// both together. If the secret took 64 bytes, the public key would be read from offset 64.
void split_pair(Cryptography::KeyPair& pair, Cryptography::SecretKey& secret, Cryptography::PublicKey& public_key) {
    std::copy_n(pair.begin(), secret.size(), secret.begin());
    std::copy_n(pair.begin() + static_cast<std::ptrdiff_t>(secret.size()), public_key.size(), public_key.begin());
    // The joined buffer still contains the secret, so it is cleared once both halves are copied
    // out.
    Cryptography::wipe(pair);
}

} // namespace

void KeyPrivate::generate() {
    auto pair = Cryptography::generate_keypair();
    split_pair(pair, secret_key_, public_key_);
}

void KeyPrivate::generate_from_seed(const Cryptography::Seed& seed, std::int32_t index) {
    auto pair = Cryptography::keypair_from_seed(seed, index);
    split_pair(pair, secret_key_, public_key_);
}

// One all-zero half is enough to count as empty, since signing or self-encryption needs real bytes
// in both.
bool KeyPrivate::empty() const {
    const auto zero = [](std::uint8_t b) { return b == 0; };
    return std::all_of(secret_key_.begin(), secret_key_.end(), zero) ||
           std::all_of(public_key_.begin(), public_key_.end(), zero);
}

Cryptography::Result<Cryptography::Signature> KeyPrivate::sign(const std::string& text) const {
    return Cryptography::sign(
        Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), secret_key_);
}

Cryptography::Result<Cryptography::Signature> KeyPrivate::sign(const std::vector<std::uint8_t>& bytes) const {
    return Cryptography::sign(bytes, secret_key_);
}

Cryptography::Result<Cryptography::Bytes> KeyPrivate::encrypt_to(Cryptography::ByteView data,
                                                                 const Cryptography::PublicKey& recipient) const {
    return Cryptography::encrypt_to(data, secret_key_, recipient);
}

Cryptography::Result<Cryptography::Bytes> KeyPrivate::decrypt_from(Cryptography::ByteView box,
                                                                   const Cryptography::PublicKey& sender) const {
    return Cryptography::decrypt_from(box, secret_key_, sender);
}

Cryptography::Result<Cryptography::Bytes> KeyPrivate::encrypt(Cryptography::ByteView data) const {
    // Passing the object's own public key as the recipient makes data only this pair is meant to
    // reopen, through decrypt.
    return Cryptography::encrypt(data, secret_key_, public_key_);
}

Cryptography::Result<Cryptography::Bytes> KeyPrivate::decrypt(Cryptography::ByteView box) const {
    return Cryptography::decrypt(box, secret_key_, public_key_);
}

Cryptography::FileResult<bool> KeyPrivate::encrypt_file_to(const std::filesystem::path& input,
                                                           const std::filesystem::path& output,
                                                           const Cryptography::PublicKey& recipient) const {
    return Cryptography::encrypt_file_to(input, output, secret_key_, recipient, Cryptography::kFileChunkSize);
}

Cryptography::FileResult<bool> KeyPrivate::encrypt_file(const std::filesystem::path& input,
                                                        const std::filesystem::path& output) const {
    return Cryptography::encrypt_file(input, output, secret_key_, public_key_, Cryptography::kFileChunkSize);
}

Cryptography::FileResult<bool> KeyPrivate::decrypt_file(const std::filesystem::path& input,
                                                        const std::filesystem::path& output) const {
    // Uses the same chunk size constant as the encrypting methods; change them together.
    return Cryptography::decrypt_file(input, output, secret_key_, public_key_, Cryptography::kFileChunkSize);
}
