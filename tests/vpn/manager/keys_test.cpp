// Tunnel keys, user ids and short ids, checked against libsodium itself.

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sodium.h>

#include "manager_fixture.h"
#include "random_generator.h"

namespace {

using namespace manager_test;
using tarvel::vpn::RandomGenerator;

// With null for the ignored characters and the end pointer, libsodium rejects any stray character
// or leftover text. 32 bytes are 256 bits, which take 43 characters of 6 bits without padding. The
// checks here do not stop the caller, so a bad key is compared as whatever bytes were decoded.
std::array<unsigned char, 32> decode(const std::string& text) {
    std::array<unsigned char, 32> bytes{};
    std::size_t length = 0;
    EXPECT_EQ(sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                                sodium_base64_VARIANT_URLSAFE_NO_PADDING),
              0);
    EXPECT_EQ(length, 32u);
    return bytes;
}

// The URL-safe alphabet without padding: '+', '/' and '=' fail. An empty string passes, so callers
// check the length separately.
bool base64url(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Upper-case digits fail. As with base64url, the length is the caller's concern.
bool lowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Repeated because the keys are random: an unclamped key could have the right bits by chance in a
// single round.
TEST(RandomGeneratorTest, KeyPairsAreClampedX25519Pairs) {
    const RandomGenerator generator;
    for (int i = 0; i < 16; ++i) {
        const auto pair = generator.generateRealityKeyPair();
        ASSERT_TRUE(pair.valid);
        ASSERT_EQ(pair.privateKey.size(), 43u);
        ASSERT_EQ(pair.publicKey.size(), 43u);
        EXPECT_TRUE(base64url(pair.privateKey) && base64url(pair.publicKey)) << pair.publicKey;
        const auto secret = decode(pair.privateKey);
        // Clamping clears the low three bits of the first byte, clears the top bit of the last and
        // sets the one below it. crypto_scalarmult_base clamps its own copy, so a matching public
        // key alone would not prove that the stored key is clamped.
        EXPECT_EQ(secret[0] & 0x07, 0);
        EXPECT_EQ(secret[31] & 0x80, 0);
        EXPECT_EQ(secret[31] & 0x40, 0x40);
        std::array<unsigned char, 32> derived{};
        ASSERT_EQ(crypto_scalarmult_base(derived.data(), secret.data()), 0);
        EXPECT_EQ(derived, decode(pair.publicKey));
        EXPECT_TRUE(RandomGenerator::keysMatch(pair.publicKey, pair.privateKey));
    }
}

// Besides a foreign key, malformed input must give false: one character short, one too many, the
// right length in the wrong alphabet, and two empty strings, which are equal but not a pair.
TEST(RandomGeneratorTest, KeysMatchRefusesForeignAndMalformedKeys) {
    const RandomGenerator generator;
    const auto a = generator.generateRealityKeyPair();
    const auto b = generator.generateRealityKeyPair();
    EXPECT_FALSE(RandomGenerator::keysMatch(b.publicKey, a.privateKey));
    EXPECT_FALSE(RandomGenerator::keysMatch(a.publicKey, a.privateKey.substr(1)));
    EXPECT_FALSE(RandomGenerator::keysMatch(a.publicKey + "A", a.privateKey));
    EXPECT_FALSE(RandomGenerator::keysMatch(a.publicKey, std::string(43, '=')));
    EXPECT_FALSE(RandomGenerator::keysMatch("", ""));
}

// The argument counts bytes, so the text is twice as long: 6 gives 12 digits and 16 gives 32. Zero
// and negative counts give an empty string rather than an error.
TEST(RandomGeneratorTest, RandomHexCounts) {
    const RandomGenerator generator;
    EXPECT_EQ(generator.randomHex(0), "");
    EXPECT_EQ(generator.randomHex(-3), "");
    const std::string six = generator.randomHex(6);
    EXPECT_EQ(six.size(), 12u);
    EXPECT_TRUE(lowerHex(six)) << six;
    EXPECT_EQ(generator.randomHex(16).size(), 32u);
    EXPECT_NE(generator.randomHex(6), generator.randomHex(6));
}

// In the 8-4-4-4-12 layout, position 14 holds the version and position 19 the variant, whose top
// bits 10 allow only 8, 9, a or b.
TEST(RandomGeneratorTest, UuidsAreVersionFourRfcVariant) {
    const RandomGenerator generator;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string uuid = generator.uuidV4();
        ASSERT_EQ(uuid.size(), 36u);
        for (const std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(uuid[dash], '-') << uuid;
        EXPECT_EQ(uuid[14], '4') << uuid;
        EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
        std::string digits = uuid;
        // The dashes are removed first because lowerHex would reject them.
        digits.erase(std::remove(digits.begin(), digits.end(), '-'), digits.end());
        EXPECT_TRUE(lowerHex(digits)) << uuid;
        seen.insert(uuid);
    }
    // The set drops repeats, so 200 entries mean that no id came twice.
    EXPECT_EQ(seen.size(), 200u);
}

// Public and private halves go into one set: 16 entries show that no key repeats, neither across
// pairs nor between the two halves.
TEST_F(ManagerTest, PoolHoldsEightDistinctPairs) {
    const auto pairs = manager->realityKeyPairs();
    ASSERT_EQ(pairs.size(), 8u);
    std::set<std::string> keys;
    for (const auto& [publicKey, privateKey] : pairs) {
        EXPECT_TRUE(RandomGenerator::keysMatch(publicKey, privateKey));
        keys.insert(publicKey);
        keys.insert(privateKey);
    }
    EXPECT_EQ(keys.size(), 16u);
}

TEST_F(ManagerTest, PrivateKeysAreNeverLogged) {
    // The fixture's capture starts after its manager is built and so misses the construction
    // messages. It is dropped here so that a local one can take over before a second manager is
    // created.
    capture.reset();
    test_support::QtMessageCapture construction;
    VPNManagerSingBox other(share(record));
    EXPECT_EQ(construction.containing("Created PublicKey:").size(), 8u);
    EXPECT_EQ(construction.containing("VPN Public and Private keys created.").size(), 1u);
    for (const auto& [publicKey, privateKey] : other.realityKeyPairs()) {
        // Each public key is logged once, on its own line, while the private half must not appear
        // in any message.
        EXPECT_EQ(construction.containing(publicKey).size(), 1u);
        EXPECT_TRUE(construction.containing(privateKey).empty());
    }
}

// Hands out credentials for an inbound that is not running yet: a user id and short ids, with the
// outbound part left empty. Asking must neither start a chain nor touch the key pool.
TEST_F(ManagerTest, NewInboundAccessIsFreshEachTime) {
    const auto before = manager->realityKeyPairs();
    const auto a = manager->newInboundAccess();
    const auto b = manager->newInboundAccess();
    ASSERT_TRUE(a && b);
    for (const auto* access : {&*a, &*b}) {
        EXPECT_EQ(access->instanceId, 0);
        EXPECT_EQ(access->inboundUuid.size(), 36u);
        ASSERT_EQ(access->inboundShortIds.size(), 3u);
        for (const std::string& id : access->inboundShortIds) EXPECT_TRUE(id.size() == 12 && lowerHex(id)) << id;
        EXPECT_TRUE(access->outboundPublicKey.empty() && access->outboundShortIds.empty() &&
                    access->outboundAddress.empty() && access->outboundUuid.empty());
        EXPECT_EQ(access->outboundPort, 0);
    }
    EXPECT_NE(a->inboundUuid, b->inboundUuid);
    std::set<std::string> ids(a->inboundShortIds.begin(), a->inboundShortIds.end());
    ids.insert(b->inboundShortIds.begin(), b->inboundShortIds.end());
    // Three ids from each call; a smaller set would mean that the two calls share one.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(manager->realityKeyPairs(), before);
    EXPECT_TRUE(manager->activeChainIndexes().empty());
}

} // namespace
