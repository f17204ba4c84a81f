/*
 * Checks key pairs, signatures, boxes, password-derived keys and wiping, largely by doing the same
 * work directly with libsodium, so that byte layouts and derivations are pinned down and not just
 * round trips. Most inputs are random on each run, and the expected values are rebuilt from them.
 * The functions hand back either a value or a CryptoError. Refusal tests often put several faults
 * into one call, which fixes the order in which they are looked for. Two helpers cut a KeyPair
 * into the secret and public keys that the other functions take.
 */
#include "encryption/encryption_tools.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "test_helpers.h"

using namespace Cryptography;
using crypto_test::bytes_of;
using crypto_test::from_hex;
using crypto_test::hex_of;
using crypto_test::random_array;
using crypto_test::random_bytes;

namespace {

// The secret key lies at the front of the pair, bytes 0 to 63.
SecretKey secret_of(const KeyPair& pair) {
    SecretKey secret;
    std::copy_n(pair.begin(), secret.size(), secret.begin());
    return secret;
}

// The public key follows the secret one, bytes 64 to 95.
PublicKey public_of(const KeyPair& pair) {
    PublicKey key;
    std::copy_n(pair.begin() + kSecretKeySize, key.size(), key.begin());
    return key;
}

} // namespace

// ---- key pairs ---------------------------------------------------------------

TEST(CryptoKeys, GeneratedPairsAreConsistentAndFresh) {
    const KeyPair a = generate_keypair();
    const KeyPair b = generate_keypair();
    EXPECT_NE(a, b);
    // The secret key's second half is the public key, and libsodium agrees.
    PublicKey derived;
    const SecretKey secret = secret_of(a);
    // libsodium reads the public key out of the secret key, which gives a second opinion on the
    // pair's layout.
    crypto_sign_ed25519_sk_to_pk(derived.data(), secret.data());
    EXPECT_EQ(derived, public_of(a));
    EXPECT_TRUE(std::equal(a.begin() + 32, a.begin() + 64, a.begin() + 64));
}

TEST(CryptoKeys, SeedPairIsBlake2bOfSeedAndBigEndianIndex) {
    const Seed seed = random_array<32>();
    struct Case {
        std::int32_t index;
        std::array<std::uint8_t, 4> bytes;
    };
    // 258 is 1 * 256 + 2, so its bytes 0, 0, 1, 2 show the order with the most significant first.
    // The negative indexes go in as their two's complement bits: -1 is four 0xff bytes, and
    // INT32_MIN has only the top bit set.
    for (const Case& c : {Case{0, {0, 0, 0, 0}}, Case{1, {0, 0, 0, 1}}, Case{258, {0, 0, 1, 2}},
                          Case{-1, {0xff, 0xff, 0xff, 0xff}}, Case{INT32_MIN, {0x80, 0, 0, 0}}}) {
        // 32 bytes of seed followed by 4 bytes of index.
        std::array<std::uint8_t, 36> input;
        std::copy(seed.begin(), seed.end(), input.begin());
        std::copy(c.bytes.begin(), c.bytes.end(), input.begin() + 32);
        std::array<std::uint8_t, 32> hashed;
        // A null key of length 0 selects unkeyed BLAKE2b. The 32-byte result is then used as the
        // Ed25519 seed.
        crypto_generichash(hashed.data(), hashed.size(), input.data(), input.size(), nullptr, 0);
        PublicKey expected_public;
        SecretKey expected_secret;
        crypto_sign_seed_keypair(expected_public.data(), expected_secret.data(), hashed.data());

        const KeyPair pair = keypair_from_seed(seed, c.index);
        EXPECT_EQ(secret_of(pair), expected_secret) << c.index;
        EXPECT_EQ(public_of(pair), expected_public) << c.index;
        EXPECT_EQ(keypair_from_seed(seed, c.index), pair) << "deterministic";
    }
    EXPECT_NE(keypair_from_seed(seed, 0), keypair_from_seed(seed, 1));
    Seed other = seed;
    // Changing one bit of the last seed byte shows that the seed is used up to its end.
    other[31] ^= 1;
    EXPECT_NE(keypair_from_seed(other, 0), keypair_from_seed(seed, 0));
}

// Two 32-byte draws match by chance once in 2^256, so a failure means a repeating source.
TEST(CryptoKeys, RandomSeedsDiffer) { EXPECT_NE(random_seed(), random_seed()); }

// ---- signatures --------------------------------------------------------------

TEST(CryptoSign, MatchesTheEd25519TestVector) {
    // RFC 8032, section 7.1, test 2.
    const auto seed = from_hex<32>("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");
    PublicKey pk;
    SecretKey sk;
    crypto_sign_seed_keypair(pk.data(), sk.data(), seed.data());
    // Settles the key first, so that a mismatch further down points at sign().
    ASSERT_EQ(hex_of(pk), "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    // Braces make this one byte of value 0x72, where parentheses would make 114 zero bytes.
    const Bytes message{0x72};
    const auto signature = sign(message, sk);
    ASSERT_TRUE(signature.has_value());
    EXPECT_EQ(hex_of(*signature),
              "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
              "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    const auto verdict = verify(message, pk, *signature);
    // Two answers in one: has_value() tells that the check could be made, and the bool inside is
    // its verdict.
    ASSERT_TRUE(verdict.has_value());
    EXPECT_TRUE(*verdict);
}

TEST(CryptoSign, VerifyTellsGoodFromBadSignatures) {
    const KeyPair pair = generate_keypair();
    const Bytes data = bytes_of("transfer 12.5 KELT");
    const Signature signature = sign(data, secret_of(pair)).value();

    EXPECT_TRUE(verify(data, public_of(pair), signature).value());
    // A signature that does not fit is a normal outcome, false inside a value. Errors are kept for
    // input that is refused before the check.
    EXPECT_FALSE(verify(bytes_of("transfer 12.6 KELT"), public_of(pair), signature).value());
    Signature flipped = signature;
    flipped[10] ^= 0x01;
    EXPECT_FALSE(verify(data, public_of(pair), flipped).value());
    EXPECT_FALSE(verify(data, public_of(generate_keypair()), signature).value());
    // A key that is not a curve point is a failed check, not a crash.
    PublicKey garbage;
    garbage.fill(0xff);
    EXPECT_FALSE(verify(data, garbage, signature).value());
}

TEST(CryptoSign, RefusalsComeInTheDocumentedOrder) {
    const KeyPair pair = generate_keypair();
    const Bytes data = bytes_of("x");
    const Signature signature = sign(data, secret_of(pair)).value();
    const PublicKey zero_key{};
    const Signature zero_signature{};

    // sign() looks at the data first and the key second, so empty data wins even when the key is
    // bad as well.
    EXPECT_EQ(sign(Bytes{}, secret_of(pair)).error(), CryptoError::EmptyData);
    EXPECT_EQ(sign(Bytes{}, SecretKey{}).error(), CryptoError::EmptyData);
    EXPECT_EQ(sign(data, SecretKey{}).error(), CryptoError::InvalidKey);

    // verify() goes through data, key and signature in that order. Each line here mends one fault
    // of the line before, and the next one comes to light.
    EXPECT_EQ(verify(Bytes{}, zero_key, zero_signature).error(), CryptoError::EmptyData);
    EXPECT_EQ(verify(data, zero_key, zero_signature).error(), CryptoError::InvalidKey);
    EXPECT_EQ(verify(data, public_of(pair), zero_signature).error(), CryptoError::EmptySignature);
    EXPECT_TRUE(verify(data, public_of(pair), signature).has_value());
}

// ---- public-key boxes ----------------------------------------------------------

TEST(CryptoBox, BoxFromAOpensOnlyForB) {
    const KeyPair a = generate_keypair();
    const KeyPair b = generate_keypair();
    const KeyPair c = generate_keypair();
    const Bytes data = random_bytes(1000);

    const auto box = encrypt_to(data, secret_of(a), public_of(b));
    ASSERT_TRUE(box.has_value());
    // The 40 extra bytes are a 24-byte nonce and a 16-byte tag, so 1000 bytes become 1040.
    EXPECT_EQ(box->size(), data.size() + 40);

    // The reader gives its own secret key and the sender's public key, the mirror image of what
    // the sender gave.
    EXPECT_EQ(decrypt_from(*box, secret_of(b), public_of(a)).value(), data);
    EXPECT_EQ(decrypt_from(*box, secret_of(a), public_of(b)).value(), data) << "the shared key is symmetric";
    EXPECT_EQ(decrypt_from(*box, secret_of(c), public_of(a)).error(), CryptoError::DecryptionFailed);
    EXPECT_EQ(decrypt_from(*box, secret_of(b), public_of(c)).error(), CryptoError::DecryptionFailed);

    Bytes tampered = *box;
    // Byte 520 of 1040 lies in the encrypted data, well past nonce and tag.
    tampered[tampered.size() / 2] ^= 0x80;
    EXPECT_EQ(decrypt_from(tampered, secret_of(b), public_of(a)).error(), CryptoError::DecryptionFailed);
}

TEST(CryptoBox, LayoutIsNonceThenLibsodiumBox) {
    const KeyPair a = generate_keypair();
    const KeyPair b = generate_keypair();
    const Bytes data = bytes_of("hello peer");
    const Bytes box = encrypt_to(data, secret_of(a), public_of(b)).value();

    std::array<std::uint8_t, 32> b_curve_secret;
    std::array<std::uint8_t, 32> a_curve_public;
    const SecretKey b_secret = secret_of(b);
    const PublicKey a_public = public_of(a);
    // Boxes work on X25519 keys, so the Ed25519 keys have to be converted before libsodium can
    // open one. Both conversions return 0 on success.
    ASSERT_EQ(crypto_sign_ed25519_sk_to_curve25519(b_curve_secret.data(), b_secret.data()), 0);
    ASSERT_EQ(crypto_sign_ed25519_pk_to_curve25519(a_curve_public.data(), a_public.data()), 0);
    // Must have its full size beforehand, as libsodium writes through the bare pointer.
    Bytes plain(data.size());
    // The nonce is read from the front and the rest is tag and encrypted data: 10 bytes of text
    // make a box of 50, of which 26 are passed here and 10 come out.
    ASSERT_EQ(crypto_box_open_easy(plain.data(), box.data() + 24, box.size() - 24, box.data(), a_curve_public.data(),
                                   b_curve_secret.data()),
              0);
    EXPECT_EQ(plain, data);

    // Two boxes of the same data differ: every box draws its own nonce.
    EXPECT_NE(encrypt_to(data, secret_of(a), public_of(b)).value(), box);
}

TEST(CryptoBox, SealedForSelfOpensWithOwnKeys) {
    const KeyPair a = generate_keypair();
    const Bytes data = random_bytes(77);
    const Bytes box = encrypt(data, secret_of(a), public_of(a)).value();
    EXPECT_EQ(decrypt(box, secret_of(a), public_of(a)).value(), data);
    // A box for oneself has the same format as one for a peer whose public key happens to be one's
    // own.
    EXPECT_EQ(decrypt_from(box, secret_of(a), public_of(a)).value(), data);
    const KeyPair other = generate_keypair();
    EXPECT_EQ(decrypt(box, secret_of(other), public_of(other)).error(), CryptoError::DecryptionFailed);
}

TEST(CryptoBox, MalformedInputIsRefused) {
    const KeyPair a = generate_keypair();
    const KeyPair b = generate_keypair();
    // The identity point has small order: it cannot be converted to X25519.
    PublicKey small_order{};
    // With the other bytes zero this encodes the point whose y is 1.
    small_order[0] = 1;

    EXPECT_EQ(encrypt_to(Bytes{}, secret_of(a), public_of(b)).error(), CryptoError::EmptyData);
    EXPECT_EQ(encrypt_to(bytes_of("x"), secret_of(a), small_order).error(), CryptoError::KeyDerivationFailed);
    EXPECT_EQ(decrypt_from(Bytes{}, secret_of(a), public_of(b)).error(), CryptoError::EmptyData);
    // 39 is one byte short of nonce and tag. At 40 the size passes, so the lines below reach the
    // key conversion and then the tag check.
    EXPECT_EQ(decrypt_from(random_bytes(39), secret_of(a), public_of(b)).error(), CryptoError::InvalidSize);
    EXPECT_EQ(decrypt_from(random_bytes(40), secret_of(a), small_order).error(), CryptoError::KeyDerivationFailed);
    EXPECT_EQ(decrypt_from(random_bytes(40), secret_of(a), public_of(b)).error(), CryptoError::DecryptionFailed);
    EXPECT_EQ(decrypt_from(random_bytes(500), secret_of(a), public_of(b)).error(), CryptoError::DecryptionFailed);
}

// ---- secret boxes --------------------------------------------------------------

TEST(CryptoSymmetric, NonceFromKeyIsDeterministicAndNotStored) {
    const SymmetricKey key = random_array<32>();
    const Bytes data = random_bytes(32);
    const Bytes box = encrypt_symmetric(data, key, true).value();
    // Only the 16-byte tag is added, 32 to 48 bytes, because the reader can take the nonce from
    // the key again.
    EXPECT_EQ(box.size(), data.size() + 16);
    EXPECT_EQ(encrypt_symmetric(data, key, true).value(), box);

    Bytes expected(data.size() + 16);
    // The key is passed twice, first in the place of the nonce, of which libsodium reads 24 bytes.
    ASSERT_EQ(crypto_secretbox_easy(expected.data(), data.data(), data.size(), key.data(), key.data()), 0);
    EXPECT_EQ(box, expected) << "the nonce is the key's first 24 bytes";
    EXPECT_EQ(decrypt_symmetric(box, key, true).value(), data);
}

TEST(CryptoSymmetric, RandomNonceIsPutInFront) {
    const SymmetricKey key = random_array<32>();
    const Bytes data = random_bytes(100);
    const Bytes box = encrypt_symmetric(data, key, false).value();
    // With a random nonce the box has to carry it: 24 bytes of nonce and 16 of tag on top of the
    // data.
    EXPECT_EQ(box.size(), data.size() + 40);
    EXPECT_NE(encrypt_symmetric(data, key, false).value(), box);

    Bytes plain(data.size());
    ASSERT_EQ(crypto_secretbox_open_easy(plain.data(), box.data() + 24, box.size() - 24, box.data(), key.data()), 0);
    EXPECT_EQ(plain, data);
    EXPECT_EQ(decrypt_symmetric(box, key, false).value(), data);
}

TEST(CryptoSymmetric, SizeLimitsDependOnTheFlag) {
    const SymmetricKey key = random_array<32>();
    // The smallest box is 40 bytes with a stored nonce and 16 without. One byte less is a size
    // error, while random bytes of just that size get as far as the tag check and fail there.
    EXPECT_EQ(decrypt_symmetric(random_bytes(39), key, false).error(), CryptoError::InvalidSize);
    EXPECT_EQ(decrypt_symmetric(random_bytes(40), key, false).error(), CryptoError::DecryptionFailed);
    EXPECT_EQ(decrypt_symmetric(random_bytes(15), key, true).error(), CryptoError::InvalidSize);
    EXPECT_EQ(decrypt_symmetric(random_bytes(16), key, true).error(), CryptoError::DecryptionFailed);

    // An authentic box of nothing is accepted at the minimum size.
    Bytes empty_box(16);
    // Gives libsodium a valid address to go with the length of 0.
    const std::uint8_t none = 0;
    ASSERT_EQ(crypto_secretbox_easy(empty_box.data(), &none, 0, key.data(), key.data()), 0);
    const auto opened = decrypt_symmetric(empty_box, key, true);
    // Opening may yield no bytes, although encrypt_symmetric refuses to seal empty data. Callers
    // must therefore not take an empty result for a failure.
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->empty());
}

TEST(CryptoSymmetric, MalformedInputIsRefused) {
    const SymmetricKey key = random_array<32>();
    const SymmetricKey zero{};
    for (const bool flag : {true, false}) {
        EXPECT_EQ(encrypt_symmetric(Bytes{}, key, flag).error(), CryptoError::EmptyData);
        EXPECT_EQ(encrypt_symmetric(bytes_of("x"), zero, flag).error(), CryptoError::InvalidKey);
        EXPECT_EQ(decrypt_symmetric(Bytes{}, key, flag).error(), CryptoError::EmptyData);
        // 64 bytes are enough for either layout, so the size cannot be the reason for the refusal.
        EXPECT_EQ(decrypt_symmetric(random_bytes(64), zero, flag).error(), CryptoError::InvalidKey);

        const Bytes box = encrypt_symmetric(bytes_of("secret"), key, flag).value();
        SymmetricKey other = key;
        // Byte 31 lies outside the 24 bytes that serve as nonce, so with the flag set the nonce
        // stays the same and the failure comes from the key alone.
        other[31] ^= 1;
        EXPECT_EQ(decrypt_symmetric(box, other, flag).error(), CryptoError::DecryptionFailed);
        Bytes tampered = box;
        // For this 6-byte text the middle falls in different parts: byte 11 of 22 is in the tag
        // when the flag is set, and byte 23 of 46 is the last one of the stored nonce when it is
        // not.
        tampered[tampered.size() / 2] ^= 4;
        EXPECT_EQ(decrypt_symmetric(tampered, key, flag).error(), CryptoError::DecryptionFailed);
    }
}

// ---- password-derived keys ------------------------------------------------------

TEST(CryptoPassword, DeriveKeyIsArgon2idWithTheDocumentedLimits) {
    const std::string password = "credentials-hash";
    const Salt salt = random_array<16>();
    SymmetricKey expected;
    // Two passes over 67108864 bytes, which is 64 MiB. Changing either limit gives other keys, and
    // boxes made under the old ones would no longer open.
    ASSERT_EQ(crypto_pwhash(expected.data(), expected.size(), password.data(), password.size(), salt.data(), 2,
                            67108864, crypto_pwhash_ALG_ARGON2ID13),
              0);
    EXPECT_EQ(derive_key(password, salt).value(), expected);
}

TEST(CryptoPassword, ZeroSaltMeansTheDefaultSalt) {
    const Salt default_salt = {'M', 'i', 'r', 'e', 'l', 'k', 'O', 's', 't', 'r', 'e', 'l', 'S', 'a', 'l', 't'};
    // A value-initialised salt is replaced before hashing, so it gives the same key as the default
    // salt spelled out.
    const SymmetricKey with_zero = derive_key("pw", Salt{}).value();
    EXPECT_EQ(with_zero, derive_key("pw", default_salt).value());
    Salt other = default_salt;
    other[0] = 'X';
    EXPECT_NE(with_zero, derive_key("pw", other).value());
    EXPECT_NE(with_zero, derive_key("pw2", Salt{}).value());
}

TEST(CryptoPassword, EmptyPasswordIsRefused) {
    // An empty password is EmptyData for derive_key, whose data it is, but InvalidKey for the box
    // functions, which keep EmptyData for their own input.
    EXPECT_EQ(derive_key("", Salt{}).error(), CryptoError::EmptyData);
    EXPECT_EQ(encrypt_with_password(bytes_of("x"), "", false).error(), CryptoError::InvalidKey);
    EXPECT_EQ(decrypt_with_password(random_bytes(48), "", true).error(), CryptoError::InvalidKey);
    // With both missing, the data is reported first.
    EXPECT_EQ(encrypt_with_password(Bytes{}, "", false).error(), CryptoError::EmptyData);
    EXPECT_EQ(decrypt_with_password(Bytes{}, "pw", false).error(), CryptoError::EmptyData);
}

TEST(CryptoPassword, BoxesOpenWithTheSamePasswordOnly) {
    const Bytes seed = random_bytes(32);
    // The stored seed of a seed profile: 48 bytes, the same on every call.
    const Bytes stored = encrypt_with_password(seed, "login+password", true).value();
    // 32 bytes of seed and a 16-byte tag, with no nonce stored.
    EXPECT_EQ(stored.size(), 48u);
    EXPECT_EQ(encrypt_with_password(seed, "login+password", true).value(), stored);
    EXPECT_EQ(decrypt_with_password(stored, "login+password", true).value(), seed);
    EXPECT_EQ(decrypt_with_password(stored, "login+passwore", true).error(), CryptoError::DecryptionFailed);

    const Bytes profile = encrypt_with_password(seed, "login+password", false).value();
    // 24 bytes more than the form above, for the stored nonce: 32 + 24 + 16.
    EXPECT_EQ(profile.size(), 72u);
    EXPECT_EQ(decrypt_with_password(profile, "login+password", false).value(), seed);
    // A box does not say which way it was made. Read with the wrong flag, its nonce is taken for
    // the tag, so the caller has to remember the flag.
    EXPECT_EQ(decrypt_with_password(profile, "login+password", true).error(), CryptoError::DecryptionFailed);

    // The password functions use exactly the derived key with the default salt.
    const SymmetricKey key = derive_key("login+password", Salt{}).value();
    EXPECT_EQ(decrypt_symmetric(stored, key, true).value(), seed);
}

// ---- wiping ----------------------------------------------------------------------

TEST(CryptoWipe, OverwritesEveryByte) {
    std::array<std::uint8_t, 64> secret = random_array<64>();
    // Makes sure that there is something to wipe, so the check cannot pass on bytes that were zero
    // from the start.
    secret[0] = 1;
    wipe(secret);
    EXPECT_TRUE(std::all_of(secret.begin(), secret.end(), [](std::uint8_t b) { return b == 0; }));
    Bytes bytes = random_bytes(10);
    bytes[0] = 1;
    wipe(bytes);
    EXPECT_EQ(bytes, Bytes(10, 0));
    std::string text = "mnemonic words";
    wipe(text);
    // The text keeps its 14 characters, now zeros: wipe() overwrites and does not shorten.
    EXPECT_EQ(text, std::string(14, '\0'));
    Bytes empty;
    wipe(empty); // no bytes, no fault
}
