/*
 * Checks the BLAKE3 helpers for text, whole files and files hashed in parts. File digests are
 * compared with the external b3sum program, and text digests with known values and with the file
 * results, so a fault shared by both helpers still shows. The remaining tests fix which
 * FileHashError belongs to which failure, from a missing file to one that exists but cannot be
 * opened. Files live in a folder that the fixture creates and removes around a test.
 */
#include "utils/hash.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Utils::FileHashError;
using Utils::HashAlgorithm;
namespace fs = std::filesystem;

namespace {

// Expected for empty text and for an empty file alike.
constexpr const char* kEmptyDigest = "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262";

class HashFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        m_dir = fs::temp_directory_path() / ("mirelk_hash_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(device()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        // A failed cleanup is ignored and does not throw out of the teardown.
        fs::remove_all(m_dir, ec);
    }

    // Returns the full path so that a call can be passed straight to a hash function; the stream
    // is closed by then. An existing file of that name is overwritten.
    fs::path write(const std::string& name, const std::string& content) const {
        const fs::path path = m_dir / name;
        std::ofstream out(path, std::ios::binary);
        out << content;
        return path;
    }

    // The reference digest from the b3sum program.
    static std::string b3sum(const fs::path& path) {
        // MIRELK_B3SUM must be defined by the build as a string. The quotes protect spaces in the
        // path, but a path containing a single quote would break the command.
        const std::string command = std::string(MIRELK_B3SUM) + " --no-names '" + path.string() + "'";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return {};
        std::string output;
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
        // The exit status is known once the pipe is closed. A failed run gives an empty string,
        // which the caller detects by the missing 64 digits.
        if (::pclose(pipe) != 0) return {};
        while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
        return output;
    }

    // The same seed gives the same bytes on every run, so a failing size can be reproduced.
    static std::string random_bytes(std::size_t size, unsigned seed) {
        std::mt19937 generator(seed);
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(generator());
        return bytes;
    }

    fs::path m_dir;
};

TEST(HashText, KnownDigests) {
    EXPECT_EQ(Utils::calculate_hash(""), kEmptyDigest);
    EXPECT_EQ(Utils::calculate_hash("abc", HashAlgorithm::Blake3),
              "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
    EXPECT_EQ(Utils::calculate_hash("abc"), Utils::calculate_hash("abc"));
    EXPECT_NE(Utils::calculate_hash("abc"), Utils::calculate_hash("abd"));
    // The explicit length of 8 keeps the leading NUL; otherwise the string would be empty.
    const std::string digest = Utils::calculate_hash(std::string("\0binary\xff", 8));
    ASSERT_EQ(digest.size(), 64u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(HashTextDeathTest, UnknownAlgorithmIsFatal) {
    // The statement runs in a child process, since the call aborts, and the message is matched
    // against the child's stderr. The number 1 must not belong to a real algorithm.
    EXPECT_EXIT(
        {
            ::dup2(STDERR_FILENO, STDOUT_FILENO); // the logger prints fatal lines on stdout
            (void)Utils::calculate_hash("x", static_cast<HashAlgorithm>(1));
        },
        testing::KilledBySignal(SIGABRT), "Unknown hash algorithm");
}

TEST_F(HashFileTest, MatchesB3sumAcrossBlockBoundaries) {
    // Covers both sides of the 1024-byte BLAKE3 chunk and of the 65536-byte read, then exactly two
    // reads, and 3145735 bytes for a long file with a short rest.
    const std::vector<std::size_t> sizes = {0, 1, 1023, 1024, 1025, 65535, 65536, 65537, 131072, 3 * 1048576 + 7};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string content = random_bytes(size, static_cast<unsigned>(size) + 1);
        const fs::path file = write("f_" + std::to_string(size), content);
        const std::string expected = b3sum(file);
        // Stops here if the tool gave nothing, so that its absence is not mistaken for a wrong
        // digest.
        ASSERT_EQ(expected.size(), 64u) << "b3sum did not run";
        const auto digest = Utils::calculate_file_hash(file);
        ASSERT_TRUE(digest);
        EXPECT_EQ(*digest, expected);
        EXPECT_EQ(Utils::calculate_hash(content), expected);
    }
}

TEST_F(HashFileTest, FileHashEqualsTextHash) {
    const std::string text = "login-textpassword-text";
    EXPECT_EQ(Utils::calculate_file_hash(write("t.txt", text)).value(), Utils::calculate_hash(text));
    EXPECT_EQ(Utils::calculate_file_hash(write("empty", "")).value(), kEmptyDigest);
}

TEST_F(HashFileTest, PartHashesCoverEachPartAcrossReadBoundaries) {
    std::string text(3 * 65536 + 17, '\0');
    // The bytes vary with their position, so a part read from the wrong offset should give another
    // digest.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>((i * 2654435761u) >> 24);
    const auto file = write("parts.bin", text);
    // Parts smaller than, equal to and larger than one read, one not dividing it.
    for (const std::uint64_t part : {std::uint64_t{1000}, std::uint64_t{65536}, std::uint64_t{100000}}) {
        std::string expected;
        // The parts string is the hex digests joined without separators. With 1000-byte parts the
        // 196625 bytes give 197 digests, the last over 625 bytes, where substr stops at the end of
        // the text.
        for (std::uint64_t offset = 0; offset < text.size(); offset += part)
            expected += Utils::calculate_hash(text.substr(offset, part));
        const auto hashes = Utils::calculate_file_hashes(file, part);
        ASSERT_TRUE(hashes.has_value()) << part;
        EXPECT_EQ(hashes->whole, Utils::calculate_hash(text)) << part;
        EXPECT_EQ(hashes->parts, expected) << part;
    }
    // A part size of 0 asks for no part digests, so parts stays empty.
    EXPECT_TRUE(Utils::calculate_file_hashes(file, 0)->parts.empty());
    EXPECT_TRUE(Utils::calculate_file_hashes(write("none", ""), 1000)->parts.empty());
    // 2000 bytes in parts of 1000 give two digests, with no third one for an empty rest.
    EXPECT_EQ(Utils::calculate_file_hashes(write("exact", std::string(2000, 'x')), 1000)->parts,
              Utils::calculate_hash(std::string(1000, 'x')) + Utils::calculate_hash(std::string(1000, 'x')));
}

TEST_F(HashFileTest, MissingFileIsAnError) {
    EXPECT_EQ(Utils::calculate_file_hash(m_dir / "missing").error(), FileHashError::FileNotFound);
    // The link itself exists, but its missing target decides the result.
    fs::create_symlink(m_dir / "missing", m_dir / "dangling");
    EXPECT_EQ(Utils::calculate_file_hash(m_dir / "dangling").error(), FileHashError::FileNotFound);
}

TEST_F(HashFileTest, FileWithoutOwnerReadIsNotReadable) {
    const fs::path file = write("secret", "content");
    // Reading is allowed to group and others but not to the owner, and the owner bit decides.
    // NotReadable is therefore expected even for root, who could open the file.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const auto result = Utils::calculate_file_hash(file);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), FileHashError::NotReadable);
}

TEST_F(HashFileTest, FileTheCallerMayNotOpenIsReadFailed) {
    // The owner may read, the caller is someone else: the permission query
    // passes and the open fails. Root opens every file, so the caller then
    // runs as an unprivileged user.
    constexpr uid_t kNobody = 65534;
    const fs::path file = write("owned", "content");
    fs::permissions(file, fs::perms::owner_read);
    // The other user must be able to pass through the folder, or the file could not even be looked
    // up.
    if (::geteuid() == 0) fs::permissions(m_dir, fs::perms::all);
    const std::string style = testing::FLAGS_gtest_death_test_style;
    testing::FLAGS_gtest_death_test_style = "fast"; // keep this folder in the child
    // The child reports through its exit code: 0 for ReadFailed, 1 if hashing succeeded, 2 for
    // another error and 3 if the user could not be changed. The group is changed first, because
    // after giving up root the process may no longer do so.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(3);
            const auto result = Utils::calculate_file_hash(file);
            std::_Exit(result ? 1 : result.error() == FileHashError::ReadFailed ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
    // The flag is global to the test program, so later death tests need the earlier style back.
    testing::FLAGS_gtest_death_test_style = style;
}

// The folder exists and its owner may read it, so neither FileNotFound nor NotReadable applies.
TEST_F(HashFileTest, FolderCannotBeRead) {
    const auto result = Utils::calculate_file_hash(m_dir);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), FileHashError::ReadFailed);
}

} // namespace
