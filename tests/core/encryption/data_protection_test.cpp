/*
 * Tests sealing of texts under a key kept in a file. protect() creates the key file when there is
 * none and afterwards keeps using it, while unprotect() only reads it. The tests therefore often
 * call protect() first, so that a later refusal has the intended cause and not a missing key.
 * Beyond the round trip they fix the file modes, the sealed size and the error given for each kind
 * of refusal.
 */
#include "encryption/data_protection.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::TempDir;

namespace {

// The mask drops the file type bits. status starts zeroed, so a failed stat is recorded and yields
// 0 and not stray memory.
mode_t mode_of(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 0777;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace

TEST(DataProtection, RoundTripsAndMakesAPrivateKeyFile) {
    TempDir dir;
    // Neither folder exists yet, so protect() has to make both of them.
    const fs::path key = dir / "config" / "MirelkVpn" / "data-protection.key";
    KeyFileDataProtection protection(key);

    const std::string secret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    auto sealed = protection.protect(secret);
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(DataProtection::looks_protected(*sealed));
    EXPECT_EQ(sealed->find(secret), std::string::npos);
    // The sealed form is a fixed 44 bytes longer than the text, here 108 for 64 characters. The
    // first 4 are the marker "MDP1".
    EXPECT_EQ(sealed->size(), 4u + 24u + 16u + secret.size());

    ASSERT_TRUE(fs::exists(key));
    EXPECT_EQ(fs::file_size(key), 32u);
    EXPECT_EQ(mode_of(key), 0600u);
    EXPECT_EQ(mode_of(key.parent_path()), 0700u);

    auto plain = protection.unprotect(*sealed);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, secret);

    // A second object on the same key file opens it too; the key is kept.
    const std::string key_bytes = read_all(key);
    KeyFileDataProtection again(key);
    auto plain_again = again.unprotect(*sealed);
    ASSERT_TRUE(plain_again);
    EXPECT_EQ(*plain_again, secret);
    EXPECT_TRUE(again.protect("x"));
    // Sealing through a second object must reuse the key, as a new one would make everything
    // sealed before unreadable.
    EXPECT_EQ(read_all(key), key_bytes);
}

TEST(DataProtection, SealsWithAFreshNonceEachTime) {
    TempDir dir;
    KeyFileDataProtection protection(dir / "k");
    auto a = protection.protect("same text");
    auto b = protection.protect("same text");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
}

TEST(DataProtection, AnotherUsersKeyDoesNotOpenIt) {
    TempDir dir;
    KeyFileDataProtection mine(dir / "mine");
    KeyFileDataProtection theirs(dir / "theirs");
    auto sealed = mine.protect("secret");
    ASSERT_TRUE(sealed);
    // Gives the second protection a key of its own, so that the error is Damaged and not
    // KeyUnavailable.
    ASSERT_TRUE(theirs.protect("make the key"));
    auto opened = theirs.unprotect(*sealed);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), DataProtectionError::Damaged);
}

TEST(DataProtection, RefusesBadInput) {
    TempDir dir;
    KeyFileDataProtection protection(dir / "k");
    auto sealed = protection.protect("secret");
    ASSERT_TRUE(sealed);

    struct Case {
        std::string name;
        std::string data;
        DataProtectionError error;
    };
    std::string flipped = *sealed;
    // XOR with 1 always changes the byte and keeps the length, so no size check can catch this
    // case.
    flipped.back() = static_cast<char>(flipped.back() ^ 1);
    // The marker decides the error: data without it is NotProtected, and data that has it but is
    // cut or altered is Damaged.
    const Case cases[] = {
        {"plain text", "0123456789abcdef", DataProtectionError::NotProtected},
        {"empty", "", DataProtectionError::NotProtected},
        {"magic only", "MDP1", DataProtectionError::Damaged},
        {"truncated", sealed->substr(0, sealed->size() - 1), DataProtectionError::Damaged},
        {"flipped bit", flipped, DataProtectionError::Damaged},
    };
    for (const Case& c : cases) {
        auto result = protection.unprotect(c.data);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error(), c.error) << c.name;
    }
    // Empty text is refused on the way in, although the key is already there.
    auto empty = protection.protect("");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error(), DataProtectionError::SealFailed);
}

TEST(DataProtection, RefusesAKeyFileOthersCanRead) {
    TempDir dir;
    const fs::path key = dir / "k";
    KeyFileDataProtection protection(key);
    auto sealed = protection.protect("secret");
    ASSERT_TRUE(sealed);
    // The key itself stays intact. Read permission for group and others is enough to refuse it,
    // for opening as well as for sealing.
    ASSERT_EQ(::chmod(key.c_str(), 0644), 0);
    auto opened = protection.unprotect(*sealed);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), DataProtectionError::KeyUnavailable);
    auto resealed = protection.protect("secret");
    ASSERT_FALSE(resealed);
    EXPECT_EQ(resealed.error(), DataProtectionError::KeyUnavailable);
}

TEST(DataProtection, RefusesADamagedOrLinkedKeyFile) {
    TempDir dir;
    const fs::path short_key = dir / "short";
    {
        // The unnamed stream closes at the end of the statement, so the 9 bytes are in the file
        // before it is used.
        std::ofstream(short_key, std::ios::binary) << "too short";
    }
    // With the mode in order, only the length, 9 bytes and not 32, is left as the reason for
    // refusal.
    ASSERT_EQ(::chmod(short_key.c_str(), 0600), 0);
    KeyFileDataProtection damaged(short_key);
    auto result = damaged.protect("secret");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), DataProtectionError::KeyUnavailable);
    // A damaged key file is left as it is and not replaced by a new key.
    EXPECT_EQ(read_all(short_key), "too short");

    KeyFileDataProtection real(dir / "real");
    // The link's target is a good key file, so the refusal below can only be due to the link.
    ASSERT_TRUE(real.protect("make the key"));
    fs::create_symlink(dir / "real", dir / "link");
    KeyFileDataProtection linked(dir / "link");
    auto through_link = linked.protect("secret");
    ASSERT_FALSE(through_link);
    EXPECT_EQ(through_link.error(), DataProtectionError::KeyUnavailable);
}

TEST(DataProtection, UnprotectNeverMakesAKey) {
    TempDir dir;
    KeyFileDataProtection protection(dir / "k");
    // 64 bytes behind a proper marker, more than the fixed 44, so the missing key is what stops
    // it.
    auto result = protection.unprotect(std::string("MDP1") + std::string(60, 'x'));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), DataProtectionError::KeyUnavailable);
    EXPECT_FALSE(fs::exists(dir / "k"));
}

TEST(DataProtection, DefaultKeyFileFollowsTheUsersConfigFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, since the pointer from getenv may no longer be valid after setenv.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/some/config", 1);
    EXPECT_EQ(DataProtection::default_key_file(), fs::path("/some/config/MirelkVpn/data-protection.key"));
    // A variable that was unset is removed again and not set to empty, so later tests in this
    // process find the environment as it was.
    if (saved) {
        ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}
