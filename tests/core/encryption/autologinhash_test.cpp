/*
 * Exercises the two readers of `.auth_hash` in the working directory: which contents count as a
 * hash, and how a plain file becomes a sealed one. AutologinHash is given a protection but no
 * path, so each test runs with a temporary directory as its working directory and a key file
 * placed below it. exists() answers without changing the file, while load() also keeps the text
 * and seals a complete plain hash in place.
 */
#include "utils/autologinhash.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "encryption/data_protection.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::TempDir;

namespace {

const std::string kHash = "3f7a0c1e9b2d4f6a8c0e1f3a5b7d9f1a2c4e6f8a0b1c3d5e7f9a1b2c3d4e5f60";

// The explicit size carries zero bytes through to the file, and trunc drops a longer content left
// by an earlier table row.
void write_file(const std::string& content) {
    std::ofstream out(".auth_hash", std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string read_file() {
    std::ifstream in(".auth_hash", std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class AutologinHashTest : public testing::Test {
protected:
    TempDir dir;
    // Must stay below dir: members are built in order, and this one takes dir's path.
    CurrentDirGuard cwd{dir.path()};
    KeyFileDataProtection protection{dir / "key" / "data-protection.key"};
};

} // namespace

TEST_F(AutologinHashTest, NoFileIsFalseAndLeavesTheText) {
    AutologinHash hash;
    EXPECT_FALSE(AutologinHash::exists(protection));
    EXPECT_FALSE(hash.load(protection));
    EXPECT_TRUE(hash.hash().empty());
    // Looking for a hash that is not there must not create a key as a side effect.
    EXPECT_FALSE(fs::exists(dir / "key" / "data-protection.key"));
}

TEST_F(AutologinHashTest, PlainFileIsReadByTheFirst64Bytes) {
    struct Case {
        std::string name;
        std::string content;
        bool found;
        std::string text;
    };
    std::string with_zero = kHash;
    with_zero[9] = '\0';
    // All 64 characters must be there, and what follows them is ignored. A refused plain file
    // still leaves its text in hash(): index 9 is the tenth byte, so a zero there leaves 9
    // characters.
    const Case cases[] = {
        {"hash and line break", kHash + "\n", true, kHash},
        {"hash and more text", kHash + "trailing", true, kHash},
        {"63 characters", kHash.substr(0, 63), false, kHash.substr(0, 63)},
        {"zero as tenth byte", with_zero, false, kHash.substr(0, 9)},
        {"empty file", "", false, ""},
    };
    for (const Case& c : cases) {
        write_file(c.content);
        // Asked before load(), which may replace the plain file by a sealed one.
        EXPECT_EQ(AutologinHash::exists(protection), c.found) << c.name;
        AutologinHash hash;
        EXPECT_EQ(hash.load(protection), c.found) << c.name;
        EXPECT_EQ(hash.hash(), c.text) << c.name;
    }
}

TEST_F(AutologinHashTest, LoadSealsAPlainFile) {
    write_file(kHash + "\n");
    AutologinHash hash;
    ASSERT_TRUE(hash.load(protection));
    EXPECT_EQ(hash.hash(), kHash);

    const std::string content = read_file();
    EXPECT_TRUE(DataProtection::looks_protected(content));
    EXPECT_EQ(content.find(kHash), std::string::npos);
    struct stat status {};
    ASSERT_EQ(::stat(".auth_hash", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(".auth_hash.tmp"));

    // The sealed file reads back the same for both readers.
    EXPECT_TRUE(AutologinHash::exists(protection));
    AutologinHash again;
    ASSERT_TRUE(again.load(protection));
    EXPECT_EQ(again.hash(), kHash);
    // An unchanged file shows that loading a sealed hash does not seal it again.
    EXPECT_EQ(read_file(), content);
}

TEST_F(AutologinHashTest, ExistsChangesNothing) {
    write_file(kHash);
    EXPECT_TRUE(AutologinHash::exists(protection));
    EXPECT_EQ(read_file(), kHash);
}

TEST_F(AutologinHashTest, ShortPlainFileIsNotSealed) {
    write_file(kHash.substr(0, 10));
    AutologinHash hash;
    EXPECT_FALSE(hash.load(protection));
    EXPECT_EQ(read_file(), kHash.substr(0, 10));
}

TEST_F(AutologinHashTest, SealedFileOfAnotherUserDoesNotOpen) {
    KeyFileDataProtection other(dir / "other-key");
    auto sealed = other.protect(kHash);
    ASSERT_TRUE(sealed);
    write_file(*sealed);
    // Without a key of its own, this protection would refuse for the missing key and not for the
    // wrong one.
    ASSERT_TRUE(protection.protect("make this user's key"));

    EXPECT_FALSE(AutologinHash::exists(protection));
    AutologinHash hash;
    EXPECT_FALSE(hash.load(protection));
    EXPECT_TRUE(hash.hash().empty());
    EXPECT_EQ(read_file(), *sealed);
}

TEST_F(AutologinHashTest, UnreadableFileIsFalse) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    write_file(kHash);
    ASSERT_EQ(::chmod(".auth_hash", 0), 0);
    EXPECT_FALSE(AutologinHash::exists(protection));
    AutologinHash hash;
    EXPECT_FALSE(hash.load(protection));
}
