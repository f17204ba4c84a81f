/*
 * Tests the key classes and the actors built on them, from making keys to signing, sealing and
 * deriving ids. Keys come either from fresh randomness or from a seed with an index, and an
 * actor's id is the first 40 hex digits of the BLAKE3 hash of its public key. What one object
 * signs or seals is checked with the matching key and with a stranger's key, which must fail.
 * Refused input shows up as an error, whereas a signature that does not match is the value false.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sodium.h>

#include "chain/actor.h"
#include "chain/key_private.h"
#include "chain/key_public.h"
#include "support/temp_dir.h"
#include "test_helpers.h"

namespace fs = std::filesystem;
using namespace Cryptography;
using crypto_test::bytes_of;
using crypto_test::hex_of;
using crypto_test::random_array;
using crypto_test::random_bytes;
using crypto_test::read_bytes;
using crypto_test::run_command;
using crypto_test::write_bytes;
using test_support::TempDir;

namespace {

// A default KeyPrivate is empty and refuses to sign, so generate has to run before the key is
// used.
KeyPrivate new_key() {
    KeyPrivate key;
    key.generate();
    return key;
}

bool is_lower_hex_40(const std::string& text) {
    // Explicit ranges are stricter than isxdigit, which would also accept A to F.
    return text.size() == 40 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// BLAKE3 of the bytes by the b3sum tool, as an independent check of the id rule.
std::string b3sum_of(const PublicKey& key) {
    TempDir dir;
    const fs::path file = dir / "key.bin";
    write_bytes(file, Bytes(key.begin(), key.end()));
    // The tool prints the 32-byte digest as 64 hex digits and a line end, which substr cuts off.
    // If the tool fails, run_command throws, so that shows as an exception and not as a wrong id.
    return run_command(std::string(MIRELK_B3SUM) + " --no-names " + file.string()).substr(0, 64);
}

} // namespace

// ---- KeyPrivate ------------------------------------------------------------------

TEST(KeyPrivate, EmptyUnlessBothHalvesAreSet) {
    EXPECT_TRUE(KeyPrivate().empty());
    SecretKey secret{};
    // One non-zero byte is enough for a half to count as set. Here it is not the first byte, so a
    // look at the leading byte alone would not do.
    secret[5] = 1;
    EXPECT_TRUE(KeyPrivate(secret, PublicKey{}).empty());
    PublicKey public_key{};
    public_key[0] = 1;
    EXPECT_TRUE(KeyPrivate(SecretKey{}, public_key).empty());
    EXPECT_FALSE(KeyPrivate(secret, public_key).empty());
    EXPECT_FALSE(new_key().empty());
}

TEST(KeyPrivate, ConstructorCopiesBothHalves) {
    const KeyPrivate a = new_key();
    const KeyPrivate b(a.secret_key_, a.public_key_);
    EXPECT_EQ(b.secret_key_, a.secret_key_);
    EXPECT_EQ(b.public_key(), a.public_key());
}

TEST(KeyPrivate, GenerateFromSeedMatchesTheTools) {
    const Seed seed = random_array<32>();
    KeyPrivate key;
    key.generate_from_seed(seed, 3);
    const KeyPair pair = keypair_from_seed(seed, 3);
    // keypair_from_seed returns the secret in bytes 0 to 63 and the public key from 64 on. Both
    // calls must use the same index, here 3.
    EXPECT_TRUE(std::equal(key.secret_key_.begin(), key.secret_key_.end(), pair.begin()));
    EXPECT_TRUE(std::equal(key.public_key_.begin(), key.public_key_.end(), pair.begin() + 64));
}

TEST(KeyPrivate, SignaturesVerifyWithThePublicKey) {
    const KeyPrivate key = new_key();
    const KeyPublic public_key(key.public_key());
    const std::string text = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

    const Signature by_text = key.sign(text).value();
    const Signature by_bytes = key.sign(std::vector<std::uint8_t>(text.begin(), text.end())).value();
    EXPECT_EQ(by_text, by_bytes) << "Ed25519 signatures are deterministic";
    EXPECT_TRUE(public_key.verify(text, by_text).value());
    // A changed text or a foreign key is a completed check with the answer false; errors are kept
    // for input that is refused.
    EXPECT_FALSE(public_key.verify(text + "0", by_text).value());
    EXPECT_FALSE(KeyPublic(new_key().public_key()).verify(text, by_text).value());

    // Both overloads must refuse empty data, and an empty key is refused even when the data is
    // good.
    EXPECT_EQ(key.sign(std::string()).error(), CryptoError::EmptyData);
    EXPECT_EQ(key.sign(std::vector<std::uint8_t>()).error(), CryptoError::EmptyData);
    EXPECT_EQ(KeyPrivate().sign(text).error(), CryptoError::InvalidKey);
}

TEST(KeyPublic, VerifyPassesRefusalsOn) {
    const KeyPrivate key = new_key();
    const KeyPublic public_key(key.public_key());
    const Signature signature = key.sign("m").value();
    EXPECT_EQ(public_key.verify("", signature).error(), CryptoError::EmptyData);
    EXPECT_EQ(KeyPublic().verify("m", signature).error(), CryptoError::InvalidKey);
    // A zero-filled signature counts as absent, so the result is an error and not false.
    EXPECT_EQ(public_key.verify("m", Signature{}).error(), CryptoError::EmptySignature);
    // A message with a NUL byte is signed and checked whole.
    const std::string with_nul("a\0b", 3);
    const Signature nul_signature = key.sign(with_nul).value();
    EXPECT_TRUE(public_key.verify(with_nul, nul_signature).value());
    // Had signing stopped at the NUL byte, it would have covered just the letter a, and this check
    // would succeed.
    EXPECT_FALSE(public_key.verify("a", nul_signature).value());
}

TEST(KeyPrivate, BoxesForItselfAndForPeers) {
    const KeyPrivate a = new_key();
    const KeyPrivate b = new_key();
    const Bytes data = random_bytes(333);

    const Bytes own = a.encrypt(data).value();
    EXPECT_EQ(a.decrypt(own).value(), data);
    // encrypt behaves like encrypt_to with the key's own public half, so naming itself as the
    // sender opens the same box.
    EXPECT_EQ(a.decrypt_from(own, a.public_key()).value(), data);
    EXPECT_EQ(b.decrypt(own).error(), CryptoError::DecryptionFailed);

    const Bytes to_b = a.encrypt_to(data, b.public_key()).value();
    EXPECT_EQ(b.decrypt_from(to_b, a.public_key()).value(), data);
    // decrypt takes b itself for the sender, but this box was made with a's secret, so b has to
    // use decrypt_from.
    EXPECT_EQ(b.decrypt(to_b).error(), CryptoError::DecryptionFailed);
    EXPECT_EQ(a.encrypt(Bytes{}).error(), CryptoError::EmptyData);
}

TEST(KeyPrivate, FilesSealedForItself) {
    TempDir dir;
    const KeyPrivate a = new_key();
    const KeyPrivate b = new_key();
    const Bytes data = random_bytes(70000);
    write_bytes(dir / "in", data);

    ASSERT_TRUE(a.encrypt_file(dir / "in", dir / "sealed").value());
    // 70000 bytes make one full piece of 60008 and one of 9992, so the sealed file has 60048 +
    // 9992 + 40 = 70080 bytes. The method takes no chunk size, and this total shows which one it
    // uses.
    EXPECT_EQ(fs::file_size(dir / "sealed"), 60048u + (70000 - 60008) + 40);
    ASSERT_TRUE(a.decrypt_file(dir / "sealed", dir / "out").value());
    EXPECT_EQ(read_bytes(dir / "out"), data);
    EXPECT_EQ(b.decrypt_file(dir / "sealed", dir / "out").error(), FsError::IoError);

    ASSERT_TRUE(a.encrypt_file_to(dir / "in", dir / "to_b", b.public_key()).value());
    // The free function must be given kFileChunkSize, the size the class used for sealing.
    ASSERT_TRUE(decrypt_file_from(dir / "to_b", dir / "out", b.secret_key_, a.public_key(), kFileChunkSize).value());
    EXPECT_EQ(read_bytes(dir / "out"), data);
}

// ---- actors ------------------------------------------------------------------------

TEST(Actor, CreateMakesARandomActorWhoseIdIsTheKeyHash) {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::Service);
    EXPECT_EQ(actor.type_, ActorType::Service);
    EXPECT_FALSE(actor.key_.empty());
    const std::string id = actor.id_.toStdString();
    EXPECT_TRUE(is_lower_hex_40(id)) << id;
    // The separate tool keeps a mistake in the project's own hashing from hiding behind the
    // function that the next line compares.
    EXPECT_EQ(id, b3sum_of(actor.key_.public_key()).substr(0, 40));
    EXPECT_EQ(actor.id_, actor_id_from_public_key(actor.key_.public_key()));

    Actor<KeyPrivate> other;
    other.create(ActorType::Service);
    EXPECT_NE(other.id_, actor.id_);
}

TEST(Actor, SeedActorsAreTheSameEverywhereWhateverTheType) {
    const Seed seed = random_array<32>();
    Actor<KeyPrivate> user;
    user.generate_from_seed(seed, 1, ActorType::User);
    // The type is stored beside the key but takes no part in deriving it, so one seed and index
    // give the same id and keys for both types.
    Actor<KeyPrivate> service;
    service.generate_from_seed(seed, 1, ActorType::Service);
    EXPECT_EQ(user.id_, service.id_);
    EXPECT_EQ(user.key_.secret_key_, service.key_.secret_key_);
    EXPECT_EQ(user.key_.public_key(), service.key_.public_key());
    EXPECT_EQ(user.type_, ActorType::User);
    EXPECT_EQ(service.type_, ActorType::Service);
    EXPECT_EQ(user.id_.toStdString(), b3sum_of(user.key_.public_key()).substr(0, 40));

    // Indexes 0, 1, 2 ... are distinct actors, reproducible from the seed alone.
    std::set<ActorId> ids;
    // An index is derived twice, under different types, to show that it repeats. The set then
    // reaches five ids only if no two indexes collide.
    for (int index = 0; index < 5; ++index) {
        Actor<KeyPrivate> a;
        a.generate_from_seed(seed, index, ActorType::User);
        Actor<KeyPrivate> again;
        again.generate_from_seed(seed, index, ActorType::DAppMaster);
        EXPECT_EQ(a.id_, again.id_);
        ids.insert(a.id_);
    }
    EXPECT_EQ(ids.size(), 5u);
}

TEST(Actor, AssignmentCopiesIdKeyAndType) {
    Actor<KeyPrivate> source;
    source.create(ActorType::DAppMaster);
    Actor<KeyPrivate> target;
    // The target starts without a key, so what is compared below must come from this assignment.
    target = source;
    EXPECT_EQ(target.id_, source.id_);
    EXPECT_EQ(target.key_.secret_key_, source.key_.secret_key_);
    EXPECT_EQ(target.key_.public_key(), source.key_.public_key());
    EXPECT_EQ(target.type_, ActorType::DAppMaster);
    // The copy signs as the original does.
    const Signature signature = target.key_.sign("tx-hash").value();
    EXPECT_TRUE(KeyPublic(source.key_.public_key()).verify("tx-hash", signature).value());
}

TEST(Actor, PublicFormHoldsIdTypeAndPublicKey) {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    Actor<KeyPublic> public_actor;
    // The public form is filled field by field and gets just the public half, enough to verify but
    // not to sign.
    public_actor.id_ = actor.id_;
    public_actor.type_ = actor.type_;
    public_actor.key_ = KeyPublic(actor.key_.public_key());
    const Signature signature = actor.key_.sign("hello").value();
    EXPECT_TRUE(public_actor.key_.verify("hello", signature).value());
    // Whoever holds the public form can recompute the id from the key and so check that the two
    // belong together.
    EXPECT_EQ(actor_id_from_public_key(public_actor.key_.public_key()), public_actor.id_);
}
