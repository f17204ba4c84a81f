// The seed form of a profile: actors derived by index, its file and reading it back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sodium.h>

#include "chain/actor_index.h"
#include "chain/seed_profile.h"
#include "managers/ostrel_node.h"
#include "support/dag_folders.h"
#include "support/isolated.h"
#include "support/temp_dir.h"
#include "utils/encoding.h"
#include "utils/hash.h"

namespace {

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::TempDir;

// GoogleTest calls this SetUp once, before the first test, so libsodium is ready when keys are
// derived. sodium_init returns 0 on first success, 1 if already initialised and -1 on failure,
// hence the check for at least 0.
class Sodium : public testing::Environment {
public:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};
// Registered during static initialisation, so it is in place before the tests run. GoogleTest owns
// the object and deletes it; nothing here may do so.
[[maybe_unused]] testing::Environment* const sodium = testing::AddGlobalTestEnvironment(new Sodium);

// Bytes count up from first and wrap at 256, so test_seed(7) is 7, 8, 9 and so on. Two different
// starts differ in every byte.
Cryptography::Seed test_seed(std::uint8_t first) {
    Cryptography::Seed seed{};
    for (std::size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<std::uint8_t>(first + i);
    return seed;
}

// A file whose size cannot be read gives an empty string, the same as an empty file, so tests that
// care about existence check it separately.
std::string read_text(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return {};
    std::string content(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

// Replaces the whole content. The temporary stream is closed at the end of the statement, so the
// text can be read back at once; binary mode keeps bytes such as 0x00 and 0x80 unchanged.
void write_text(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The reference for the tests: it derives an actor straight from seed and index without going
// through SeedProfile, so a wrong index or type there shows up as a difference.
Actor<KeyPrivate> derived(const Cryptography::Seed& seed, int index) {
    Actor<KeyPrivate> actor;
    actor.generate_from_seed(seed, index, ActorType::User);
    return actor;
}

class SeedProfileTest : public testing::Test {
protected:
    // Runs after the members are constructed, so the relative path is resolved with in_folder
    // already in place.
    void SetUp() override { fs::create_directory("profiles"); }

    TempDir folder;
    // Must stay declared after folder: it is initialised from folder's path, and reverse
    // destruction lets the guard go before the directory it refers to.
    CurrentDirGuard in_folder{folder.path()};
    const std::string credentials = Utils::calculate_hash(std::string("alice") + "secret");
};

TEST_F(SeedProfileTest, ActorsAreDerivedByIndex) {
    SeedProfile profile(test_seed(1));
    // Construction only stores the seed; generate_actors is what fills the list, with indexes 0
    // and 1.
    EXPECT_TRUE(profile.actors().empty());
    profile.generate_actors();
    ASSERT_EQ(profile.actors().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto expected = derived(test_seed(1), i);
        EXPECT_EQ(profile.actors()[i].id_, expected.id_);
        EXPECT_EQ(profile.actors()[i].key_.secret_key_, expected.key_.secret_key_);
        EXPECT_EQ(profile.actors()[i].type_, ActorType::User);
    }
    EXPECT_NE(profile.actors()[0].id_, profile.actors()[1].id_);
    SeedProfile other(test_seed(2));
    other.generate_actors();
    EXPECT_NE(other.actors()[0].id_, profile.actors()[0].id_);
}

TEST_F(SeedProfileTest, SavedTwiceGivesTheSameFileAndReadsBack) {
    SeedProfile profile(test_seed(7));
    profile.generate_actors();
    ASSERT_TRUE(profile.save(credentials).has_value());
    const std::string path = "profiles/" + profile.actors()[0].id_.text() + ".profile";
    EXPECT_EQ(profile.path(), path);
    const std::string first = read_text(path);
    // The box is 48 bytes, and base64url turns every 3 bytes into 4 characters: 48 / 3 * 4 = 64,
    // with no padding needed.
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    ASSERT_TRUE(profile.save(credentials).has_value());
    EXPECT_EQ(read_text(path), first);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // The box opens with the file key and the nonce taken from it.
    const auto key = Cryptography::derive_key(credentials, Cryptography::Salt{});
    // The key is derived here without SeedProfile, so a change to the derivation or to the box
    // layout fails this test even if save and load still agree with each other.
    ASSERT_TRUE(key.has_value());
    const auto box = Utils::from_base64url(first);
    ASSERT_TRUE(box.has_value());
    ASSERT_EQ(box.value().size(), 48u);
    const auto plain = Cryptography::decrypt_symmetric(
        Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(box.value().data()), box.value().size()), key.value(), true);
    ASSERT_TRUE(plain.has_value());
    const auto seed = test_seed(7);
    EXPECT_EQ(Cryptography::Bytes(seed.begin(), seed.end()), plain.value());

    // load accepts either the credentials or the key already derived from them. Both must give the
    // same profile, with its two actors present without a call to generate_actors.
    for (const auto& loaded : {SeedProfile::load(profile.actors()[0].id_.text(), credentials),
                               SeedProfile::load(profile.actors()[0].id_.text(), key.value())}) {
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded.value().seed(), test_seed(7));
        EXPECT_EQ(loaded.value().path(), path);
        ASSERT_EQ(loaded.value().actors().size(), 2u);
        EXPECT_EQ(loaded.value().actors()[1].id_, profile.actors()[1].id_);
    }
}

TEST_F(SeedProfileTest, OtherCredentialsGiveAnotherFile) {
    SeedProfile profile(test_seed(3));
    profile.generate_actors();
    ASSERT_TRUE(profile.save(credentials).has_value());
    const std::string first = read_text(profile.path());
    ASSERT_TRUE(profile.save(Utils::calculate_hash(std::string("bob") + "secret")).has_value());
    // The name depends on the seed alone, so the second save replaced the first file and the
    // comparison is between two contents of one path.
    EXPECT_NE(read_text(profile.path()), first);
}

TEST_F(SeedProfileTest, SaveNamesTheFileByActorZeroEvenBeforeDerivation) {
    SeedProfile profile(test_seed(9));
    ASSERT_TRUE(profile.save(credentials).has_value());
    EXPECT_EQ(profile.path(), "profiles/" + derived(test_seed(9), 0).id_.text() + ".profile");
    EXPECT_TRUE(fs::exists(profile.path()));
}

TEST_F(SeedProfileTest, EmptyPasswordWritesNothing) {
    SeedProfile profile(test_seed(1));
    profile.generate_actors();
    const auto saved = profile.save("");
    ASSERT_FALSE(saved.has_value());
    // The refusal carries an error that tests false, and the empty directory shows that no partial
    // file was left either.
    EXPECT_FALSE(saved.error());
    EXPECT_TRUE(fs::is_empty("profiles"));
}

TEST_F(SeedProfileTest, ReadErrors) {
    SeedProfile profile(test_seed(5));
    profile.generate_actors();
    ASSERT_TRUE(profile.save(credentials).has_value());
    const std::string name = profile.actors()[0].id_.text();
    const std::string good = read_text(profile.path());

    // A well-formed id with no file behind it, so this is the plain missing-file case.
    EXPECT_EQ(SeedProfile::load(derived(test_seed(6), 0).id_.text(), credentials).error(),
              PrivateProfileReadError::OpenFailed);
    EXPECT_EQ(SeedProfile::load(name, Utils::calculate_hash("other")).error(), PrivateProfileReadError::DecryptFailed);
    // Unlike save, load reports an empty password as a failed decryption, the same as a wrong one.
    EXPECT_EQ(SeedProfile::load(name, std::string()).error(), PrivateProfileReadError::DecryptFailed);

    // The error depends on how far reading gets: text that is not base64url is OpenFailed, while
    // text that decodes but does not open as a box is DecryptFailed. A lone "Y" carries 6 bits,
    // less than a byte, so it fails to decode; 40 characters decode to 30 bytes and fail later, as
    // does empty text.
    struct Case {
        std::string content;
        PrivateProfileReadError error;
    };
    std::string flipped = good;
    // The replacement is always a different but valid character, so the length and decoding stay
    // good and only bytes 7 and 8 of the box can change. Authentication must catch that.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    const Case cases[] = {
        {good.substr(0, 63) + "*", PrivateProfileReadError::OpenFailed},
        {good.substr(0, 20) + " " + good.substr(21), PrivateProfileReadError::OpenFailed},
        {"Y", PrivateProfileReadError::OpenFailed},
        {flipped, PrivateProfileReadError::DecryptFailed},
        {good.substr(0, 40), PrivateProfileReadError::DecryptFailed},
        {good.substr(0, 20), PrivateProfileReadError::DecryptFailed},
        {"", PrivateProfileReadError::DecryptFailed},
        {std::string("\x00\xff\x10\x80", 4) + std::string(60, '\x01'), PrivateProfileReadError::OpenFailed},
    };
    for (const auto& c : cases) {
        write_text(profile.path(), c.content);
        EXPECT_EQ(SeedProfile::load(name, credentials).error(), c.error) << c.content;
    }
}

TEST_F(SeedProfileTest, OnlyAnIdNamesAFile) {
    // This file sits exactly where the name "../outside" would lead, so the error below comes from
    // refusing the name and not from a missing file.
    write_text("profiles/../outside.profile", "x");
    for (const char* name : {"../outside", "", "ABCDEF", "1234"})
        EXPECT_EQ(SeedProfile::load(name, credentials).error(), PrivateProfileReadError::OpenFailed) << name;
}

TEST_F(SeedProfileTest, ShortPlaintextFillsTheSeedWithZeros) {
    const auto key = Cryptography::derive_key(credentials, Cryptography::Salt{});
    ASSERT_TRUE(key.has_value());
    const Cryptography::Bytes half(16, 0xab);
    const auto box = Cryptography::encrypt_symmetric(half, key.value(), true);
    ASSERT_TRUE(box.has_value());
    // Any valid id serves as the name: this one belongs to test_seed(1), not to the seed in the
    // box, and load still succeeds.
    const std::string name = derived(test_seed(1), 0).id_.text();
    write_text("profiles/" + name + ".profile", Utils::to_base64url(std::string(box.value().begin(), box.value().end())));
    const auto loaded = SeedProfile::load(name, key.value());
    ASSERT_TRUE(loaded.has_value());
    Cryptography::Seed expected{};
    std::fill_n(expected.begin(), 16, 0xab);
    EXPECT_EQ(loaded.value().seed(), expected);
}

// With indexes 0 and 1 held and 2, 3 and 5 in the index, the search adds 2 and 3 and stops at 4,
// leaving 5 unseen. Once 4 is registered, the next call adds 4 and 5, making six actors. The index
// holds only public actors; a null node yields nothing.
TEST(SeedProfileNodeTest, FindMoreActorsStopsAtTheFirstUnknownIndex) {
    RUN_ISOLATED({
        TempDir folder;
        CurrentDirGuard in_folder(folder.path());
        OstrelNode node(false, true, 17593);
        node.process();
        ActorIndex& index = *node.actor_index();
        const auto seed = test_seed(11);
        for (int i : {2, 3, 5}) ASSERT_TRUE(index.add_actor(derived(seed, i).public_actor()).has_value());

        SeedProfile profile(seed);
        profile.generate_actors();
        const auto added = profile.find_more_actors(&node);
        ASSERT_EQ(added.size(), 2u);
        EXPECT_EQ(added[0].id_, derived(seed, 2).id_);
        EXPECT_EQ(added[1].id_, derived(seed, 3).id_);
        EXPECT_EQ(profile.actors().size(), 4u);
        EXPECT_TRUE(profile.find_more_actors(&node).empty());
        EXPECT_EQ(profile.actors().size(), 4u);

        // An actor already held is not added again; the search goes on past it.
        ASSERT_TRUE(index.add_actor(derived(seed, 4).public_actor()).has_value());
        const auto more = profile.find_more_actors(&node);
        ASSERT_EQ(more.size(), 2u);
        EXPECT_EQ(more[0].id_, derived(seed, 4).id_);
        EXPECT_EQ(more[1].id_, derived(seed, 5).id_);
        EXPECT_EQ(profile.actors().size(), 6u);
        EXPECT_TRUE(SeedProfile(seed).find_more_actors(nullptr).empty());
        test_support::wait_for_background_removals();
    });
}

} // namespace
