/*
 * Checks sealing of files on disk piece by piece, with a shared key and with key pairs. The
 * fixture gives a test its own folder, three paths and a random key; a typical test writes
 * plaintext to the first path, seals it into the second, opens that into the third and compares
 * bytes or sizes. The expected sizes rest on one rule: a piece gains 40 bytes when stored, and the
 * last piece may be shorter. Results carry either an FsError or a bool, so a refusal can be told
 * from a call that worked but returned false.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "encryption/encryption_tools.h"
#include "encryption/sealed_file_size.h"
#include "support/temp_dir.h"
#include "test_helpers.h"

namespace fs = std::filesystem;
using namespace Cryptography;
using crypto_test::console_output_of;
using crypto_test::random_array;
using crypto_test::random_bytes;
using crypto_test::read_bytes;
using crypto_test::write_bytes;
using test_support::TempDir;

namespace {

constexpr std::size_t C = kFileChunkSize;
constexpr std::size_t kPiece = 60008;         // C rounded down to a multiple of 8, plus 8
// 60008 + 24 + 16 = 60048. The 40 extra bytes are what the size checks below add for a piece,
// whatever its length.
constexpr std::size_t kStoredPiece = 60048;   // piece + nonce + MAC

struct Pair {
    SecretKey secret;
    PublicKey public_key;
};

Pair new_pair() {
    const KeyPair pair = generate_keypair();
    Pair p;
    // The combined pair holds 64 secret bytes and then 32 public ones, so the public half starts
    // at offset 64.
    std::copy_n(pair.begin(), 64, p.secret.begin());
    std::copy_n(pair.begin() + 64, 32, p.public_key.begin());
    return p;
}

class FileCrypto : public testing::Test {
protected:
    // Declared first because members are initialised in order and the three paths below are built
    // from it.
    TempDir dir;
    fs::path in = dir / "plain.bin";
    fs::path sealed = dir / "sealed.bin";
    fs::path out = dir / "opened.bin";
    SymmetricKey key = random_array<32>();
};

} // namespace

TEST(FsErrorText, PrintsEnumNameAndValueName) {
    EXPECT_EQ(fmt::format("{}", FsError::IoError), "FsError::IoError");
    EXPECT_EQ(fmt::format("{}", FsError::ParentNotDirectory), "FsError::ParentNotDirectory");
    // A value without an enumerator, such as 42 here, still prints the type name, with nothing
    // after the colons.
    EXPECT_EQ(fmt::format("{}", static_cast<FsError>(42)), "FsError::");
}

TEST_F(FileCrypto, PieceSizesFollowTheChunkRule) {
    struct Case {
        std::size_t plain_size;
        std::size_t sealed_size;
    };
    // A piece of n bytes is stored as n + 40. Exactly kPiece bytes give one stored piece with no
    // empty one after it, while one byte more opens a second: 60048 + 1 + 40. The last case has
    // three full pieces and one of 5 bytes, stored as 45.
    for (const Case& c : {Case{1, 41}, Case{kPiece - 1, kPiece + 39}, Case{kPiece, kStoredPiece},
                          Case{kPiece + 1, kStoredPiece + 41}, Case{3 * kPiece + 5, 3 * kStoredPiece + 45}}) {
        const Bytes data = random_bytes(c.plain_size);
        write_bytes(in, data);
        ASSERT_TRUE(encrypt_file_symmetric(in, sealed, key, C).value()) << c.plain_size;
        EXPECT_EQ(fs::file_size(sealed), c.sealed_size) << c.plain_size;
        ASSERT_TRUE(decrypt_file_symmetric(sealed, out, key, C).value()) << c.plain_size;
        EXPECT_EQ(read_bytes(out), data) << c.plain_size;
    }
}

// plain_file_size works from the sealed length alone. For the last size, 3 * 60048 + 45 = 180189
// bytes hold four pieces, and 180189 - 4 * 40 = 180029 = 3 * 60008 + 5. Both kinds of sealing are
// tried because one function can serve them only while they share a layout.
TEST_F(FileCrypto, TheFilesOwnSizeIsReadBackFromTheSealedSize) {
    const Pair pair = new_pair();
    for (const std::size_t size : {std::size_t{1}, kPiece - 1, kPiece, kPiece + 1, 3 * kPiece + 5}) {
        write_bytes(in, random_bytes(size));
        ASSERT_TRUE(encrypt_file(in, sealed, pair.secret, pair.public_key, C).value()) << size;
        EXPECT_EQ(plain_file_size(fs::file_size(sealed), C), size) << size;
        ASSERT_TRUE(encrypt_file_symmetric(in, sealed, key, C).value()) << size;
        EXPECT_EQ(plain_file_size(fs::file_size(sealed), C), size) << size;
    }
    // Sizes no encryption gives: nothing, or a last piece without room for
    // its nonce and tag.
    for (const std::uint64_t sealed_size : {std::uint64_t{0}, std::uint64_t{40}, std::uint64_t{kStoredPiece + 40}})
        EXPECT_EQ(plain_file_size(sealed_size, C), 0u) << sealed_size;
}

TEST_F(FileCrypto, OtherChunkSizesRoundDownToEightPlusEight) {
    const Bytes data = random_bytes(100);
    write_bytes(in, data);
    // C = 13 gives pieces of 16 bytes: 6 full pieces and one of 4.
    ASSERT_TRUE(encrypt_file_symmetric(in, sealed, key, 13).value());
    EXPECT_EQ(fs::file_size(sealed), 6 * (16 + 40) + (4 + 40));
    // Opening needs the same 13. The pieces account for all 380 bytes of the sealed file, so the
    // chunk size is not recorded in it.
    ASSERT_TRUE(decrypt_file_symmetric(sealed, out, key, 13).value());
    EXPECT_EQ(read_bytes(out), data);
}

TEST_F(FileCrypto, EveryPieceHasItsOwnNonce) {
    // Two identical plaintext pieces must not give identical stored chunks.
    Bytes data(2 * kPiece, 0x5a);
    write_bytes(in, data);
    ASSERT_TRUE(encrypt_file_symmetric(in, sealed, key, C).value());
    const Bytes stored = read_bytes(sealed);
    ASSERT_EQ(stored.size(), 2 * kStoredPiece);
    // The nonce is the first 24 bytes of a stored chunk, so this compares the nonces of the two
    // chunks.
    EXPECT_FALSE(std::equal(stored.begin(), stored.begin() + 24, stored.begin() + kStoredPiece));
    // Each chunk is an ordinary box with the nonce in front.
    Bytes first(stored.begin(), stored.begin() + kStoredPiece);
    // The in-memory function opens a chunk cut from the file, so the two formats have to change
    // together.
    EXPECT_EQ(decrypt_symmetric(first, key, false).value(), Bytes(kPiece, 0x5a));
}

TEST_F(FileCrypto, EmptyInputGivesEmptyOutputAndFalse) {
    write_bytes(in, {});
    write_bytes(sealed, random_bytes(10)); // an existing output is emptied
    // Empty input is not an error: the result holds a value, and that value is false. Callers must
    // look at both.
    const auto result = encrypt_file_symmetric(in, sealed, key, C);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_EQ(fs::file_size(sealed), 0u);
}

TEST_F(FileCrypto, DamagedFilesFailWithIoError) {
    const Bytes data = random_bytes(kPiece + 100);
    write_bytes(in, data);
    ASSERT_TRUE(encrypt_file_symmetric(in, sealed, key, C).value());
    const Bytes stored = read_bytes(sealed);

    // Last piece shorter than nonce and MAC.
    Bytes short_tail(stored.begin(), stored.begin() + kStoredPiece + 20);
    write_bytes(sealed, short_tail);
    EXPECT_EQ(decrypt_file_symmetric(sealed, out, key, C).error(), FsError::IoError);
    // The pieces before the failure have been written.
    EXPECT_EQ(fs::file_size(out), kPiece);

    Bytes tampered = stored;
    // Byte 50 of the second chunk lies past its 24-byte nonce, inside the authenticated box, so
    // one flipped bit there must make the MAC check fail.
    tampered[kStoredPiece + 50] ^= 1;
    write_bytes(sealed, tampered);
    EXPECT_EQ(decrypt_file_symmetric(sealed, out, key, C).error(), FsError::IoError);

    // The intact file goes back first, so that the failures below come from the key and not from
    // the damage above.
    write_bytes(sealed, stored);
    SymmetricKey wrong = key;
    wrong[0] ^= 1;
    EXPECT_EQ(decrypt_file_symmetric(sealed, out, wrong, C).error(), FsError::IoError);
    EXPECT_EQ(decrypt_file_symmetric(sealed, out, SymmetricKey{}, C).error(), FsError::IoError);
}

TEST_F(FileCrypto, PublicKeyFilesOpenForTheRecipient) {
    const Pair a = new_pair();
    const Pair b = new_pair();
    const Bytes data = random_bytes(2 * kPiece + 3);
    write_bytes(in, data);

    // Sealing takes the sender's secret and the recipient's public key; opening takes the
    // recipient's secret and the sender's public key.
    ASSERT_TRUE(encrypt_file_to(in, sealed, a.secret, b.public_key, C).value());
    // Two full pieces and one of 3 bytes, stored as 43.
    EXPECT_EQ(fs::file_size(sealed), 2 * kStoredPiece + 43);
    ASSERT_TRUE(decrypt_file_from(sealed, out, b.secret, a.public_key, C).value());
    EXPECT_EQ(read_bytes(out), data);
    // The secret is the right one but the named sender is not. The box key depends on both sides,
    // so opening fails.
    EXPECT_EQ(decrypt_file_from(sealed, out, b.secret, b.public_key, C).error(), FsError::IoError);

    // These forms are given one person's own pair for both directions, and another pair cannot
    // open the result.
    ASSERT_TRUE(encrypt_file(in, sealed, a.secret, a.public_key, C).value());
    ASSERT_TRUE(decrypt_file(sealed, out, a.secret, a.public_key, C).value());
    EXPECT_EQ(read_bytes(out), data);
    EXPECT_EQ(decrypt_file(sealed, out, b.secret, b.public_key, C).error(), FsError::IoError);

    // The first chunk is an ordinary public-key box.
    const Bytes stored = read_bytes(sealed);
    // The file was last sealed with a's own pair, so that pair must open the piece in memory too.
    Bytes first(stored.begin(), stored.begin() + kStoredPiece);
    const Bytes expected(data.begin(), data.begin() + kPiece);
    EXPECT_EQ(decrypt(first, a.secret, a.public_key).value(), expected);
}

// check_file_paths reports a missing input or output folder as the value false, not as an error. A
// caller that looks for an error alone goes on, and the file operation itself then fails with
// IoError.
TEST_F(FileCrypto, MissingInputOrFolderPassesTheCheckThenFails) {
    const fs::path missing = dir / "missing.bin";
    EXPECT_FALSE(check_file_paths(missing, out).value());
    EXPECT_EQ(encrypt_file_symmetric(missing, out, key, C).error(), FsError::IoError);

    write_bytes(in, random_bytes(10));
    const fs::path nowhere = dir / "no-such-folder" / "out.bin";
    EXPECT_FALSE(check_file_paths(in, nowhere).value());
    EXPECT_EQ(encrypt_file_symmetric(in, nowhere, key, C).error(), FsError::IoError);
    EXPECT_TRUE(check_file_paths(in, out).value());
}

TEST_F(FileCrypto, PathCheckRefusals) {
    write_bytes(in, random_bytes(10));
    const Bytes original = read_bytes(in);

    EXPECT_EQ(check_file_paths(in, in).error(), FsError::ValidationError);
    EXPECT_EQ(encrypt_file_symmetric(in, in, key, C).error(), FsError::ValidationError);
    // The same file under another spelling or through a link is refused too,
    // rather than emptied before it is read.
    const fs::path spelled = dir.path() / "." / "plain.bin";
    // The extra dot makes this path differ from the input when compared as text, though both name
    // one file.
    EXPECT_EQ(encrypt_file_symmetric(in, spelled, key, C).error(), FsError::ValidationError);
    const fs::path link = dir / "link.bin";
    fs::create_symlink(in, link);
    EXPECT_EQ(encrypt_file_symmetric(in, link, key, C).error(), FsError::ValidationError);
    // Unchanged content after three refused calls shows that the check comes before the output is
    // opened and emptied.
    EXPECT_EQ(read_bytes(in), original);

    // The output's parent is a file.
    EXPECT_EQ(check_file_paths(in, in / "out.bin").error(), FsError::ParentNotDirectory);
    // A parent that exists but is a file is an error of its own, unlike a missing folder, which
    // gives false.
    EXPECT_EQ(encrypt_file_symmetric(in, in / "out.bin", key, C).error(), FsError::ParentNotDirectory);

    // A folder as input passes the check but cannot be read.
    EXPECT_TRUE(check_file_paths(dir.path(), out).value());
    EXPECT_EQ(encrypt_file_symmetric(dir.path(), out, key, C).error(), FsError::IoError);
}

TEST_F(FileCrypto, UnreadableInputFailsWithIoError) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    write_bytes(in, random_bytes(10));
    fs::permissions(in, fs::perms::none);
    // An EXPECT rather than an ASSERT, so that a failure here still lets the next line restore the
    // mode.
    EXPECT_EQ(encrypt_file_symmetric(in, out, key, C).error(), FsError::IoError);
    fs::permissions(in, fs::perms::owner_all);
}

TEST_F(FileCrypto, OnlyPublicKeyEncryptionLogsARefusal) {
    write_bytes(in, random_bytes(10));
    const Pair a = new_pair();
    // Input and output are the same path, so the refusal by the path check is what gets logged.
    const std::string logged = console_output_of([&] { (void)encrypt_file_to(in, in, a.secret, a.public_key, C); });
    EXPECT_NE(logged.find("[FileEncryption] Invalid: FsError::ValidationError"), std::string::npos) << logged;
    EXPECT_NE(console_output_of([&] { (void)encrypt_file(in, in, a.secret, a.public_key, C); }).find("Invalid"),
              std::string::npos);
    // Opening with a key pair and both shared-key calls meet the same refusal silently. One
    // capture spans the three calls, so a line from any of them breaks the comparison with the
    // empty string.
    EXPECT_EQ(console_output_of([&] {
                  (void)decrypt_file(in, in, a.secret, a.public_key, C);
                  (void)encrypt_file_symmetric(in, in, key, C);
                  (void)decrypt_file_symmetric(in, in, key, C);
              }),
              "");
}
