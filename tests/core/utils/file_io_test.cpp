/*
 * Runs the file helpers against real files and checks three things: the returned value or error,
 * the bytes on disk, and what was logged. Each test gets a temporary folder of its own and
 * prepares or inspects files with plain streams, so the helpers are not used to verify themselves.
 * Error codes are compared as numbers, and a number has meaning only together with the function
 * that returned it: 4 is empty content from write_file but a failed seek from write_file_at.
 * Messages are collected by running the call inside logged().
 */
#include "utils/file_io.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/logs_manager.h"

namespace fs = std::filesystem;
using Utils::ContentError;

namespace {

// Gives each test a fresh folder and the helpers to fill it, read it back and capture log output.
class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id together with a random number keeps test processes that run at the same
        // time out of each other's folders.
        std::random_device device;
        m_dir = fs::temp_directory_path() /
                ("mirelk_file_io_" + std::to_string(::getpid()) + "_" + std::to_string(device()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // With an error code argument remove_all reports failure through it instead of throwing,
        // so a failed cleanup does not turn into a test failure.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Binary mode keeps the bytes as given, and the stream closes on return, so the content is in
    // the file before the next step opens it.
    static void write_raw(const fs::path& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }
    static std::string read_raw(const fs::path& path) {
        // The size is asked for first and the string is filled in one read. file_size throws for a
        // missing file, so the caller must know that the file exists.
        std::string content(static_cast<std::size_t>(fs::file_size(path)), '\0');
        std::ifstream in(path, std::ios::binary);
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        return content;
    }
    static std::string pattern(std::size_t size) {
        std::string text(size, '\0');
        // The step of 7 shares no factor with 256, so the bytes start 3, 10, 17 and take every
        // value once before the sequence repeats after 256 positions. Zero bytes and line ends are
        // therefore included.
        for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + 3);
        return text;
    }
    // What the logger prints while `action` runs, with every level echoed.
    static std::string logged(const std::function<void()>& action) {
        auto& logs = LogsManager::instance();
        // The logger is a shared instance, so its echo setting is remembered here and put back
        // below for the tests that follow.
        const bool echo = logs.console_echo();
        logs.set_console_echo(true);
        // GoogleTest allows one stdout capture at a time, so calls to logged() must not be nested.
        testing::internal::CaptureStdout();
        action();
        std::string output = testing::internal::GetCapturedStdout();
        logs.set_console_echo(echo);
        return output;
    }

    fs::path m_dir;
};

// A read-only view of more than 4 GiB without touching any memory.
class HugeView {
public:
    // MAP_NORESERVE together with a private anonymous mapping asks for address space without
    // setting memory or swap aside; pages would be supplied only when touched.
    explicit HugeView(std::size_t size) : m_size(size) {
        m_data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    }
    ~HugeView() {
        // A failed mapping has nothing to release, and MAP_FAILED is not an address that may be
        // passed to munmap.
        if (m_data != MAP_FAILED) ::munmap(m_data, m_size);
    }
    // The object owns its mapping; a copy would unmap the same range a second time.
    HugeView(const HugeView&) = delete;
    HugeView& operator=(const HugeView&) = delete;
    bool ok() const { return m_data != MAP_FAILED; }
    // Valid only after ok() returned true and for as long as this object lives.
    std::string_view view() const { return {static_cast<const char*>(m_data), m_size}; }

private:
    void* m_data;
    // Kept because munmap needs the length as well as the address.
    std::size_t m_size;
};

TEST_F(FileIoTest, ReadWholeFile) {
    const fs::path file = m_dir / "data.bin";
    const std::string content = pattern(200000);
    write_raw(file, content);
    const auto result = Utils::read_file(file);
    ASSERT_TRUE(result);
    EXPECT_EQ(std::string(result->begin(), result->end()), content);
}

TEST_F(FileIoTest, ReadEmptyFileGivesTwoAndLogs) {
    const fs::path file = m_dir / "empty.bin";
    write_raw(file, "");
    // Declared outside the lambda because logged() returns the printed text; the result has to
    // come out through the captured reference.
    Utils::expected<std::vector<std::uint8_t>, ContentError> result;
    const std::string output = logged([&] { result = Utils::read_file(file); });
    ASSERT_FALSE(result);
    // For read_file, 2 means that the file exists but holds nothing, which is kept apart from 0
    // for a file whose size cannot be read.
    EXPECT_EQ(static_cast<int>(result.error()), 2);
    EXPECT_NE(output.find("File is empty: " + file.string()), std::string::npos) << output;
}

TEST_F(FileIoTest, ReadMissingFileGivesZeroSilently) {
    Utils::expected<std::vector<std::uint8_t>, ContentError> result;
    const std::string output = logged([&] { result = Utils::read_file(m_dir / "missing.bin"); });
    ASSERT_FALSE(result);
    EXPECT_EQ(static_cast<int>(result.error()), 0);
    // A missing file is left to the caller to report, so nothing may be printed even with the echo
    // on.
    EXPECT_EQ(output, "");
    // A folder has no file size either.
    EXPECT_EQ(static_cast<int>(Utils::read_file(m_dir).error()), 0);
}

TEST_F(FileIoTest, ReadRefusesMoreThanFourGiB) {
    const fs::path file = m_dir / "sparse.bin";
    // resize_file works on an existing file, so an empty one is created first.
    write_raw(file, "");
    fs::resize_file(file, Utils::kMaxWholeFileSize + 1); // sparse: no disk space used
    Utils::expected<std::vector<std::uint8_t>, ContentError> result;
    const std::string output = logged([&] { result = Utils::read_file(file); });
    ASSERT_FALSE(result);
    EXPECT_EQ(static_cast<int>(result.error()), 1);
    // The number is the limit plus one, so the limit itself is exactly 4294967296 bytes.
    EXPECT_NE(output.find("File too large: 4294967297 bytes"), std::string::npos) << output;
}

TEST_F(FileIoTest, ReadWindow) {
    const fs::path file = m_dir / "fifty.bin";
    const std::string content = pattern(50);
    write_raw(file, content);

    struct Case {
        std::uint64_t offset;
        std::uint64_t count;
        bool ok;
        std::string expected;
    };
    // A window that runs past the end is shortened: offset 10 with count 100 gives the last 40 of
    // the 50 bytes. A window that starts at the end or beyond, or has a count of zero, is an error
    // and not an empty result. With both values at UINT64_MAX their sum would overflow, so this
    // must not upset the range check.
    const std::vector<Case> cases = {
        {10, 100, true, content.substr(10)},
        {0, 50, true, content},
        {0, 1, true, content.substr(0, 1)},
        {49, 1, true, content.substr(49)},
        {49, 1000, true, content.substr(49)},
        {5, 10, true, content.substr(5, 10)},
        {50, 1, false, {}},
        {51, 1, false, {}},
        {UINT64_MAX, UINT64_MAX, false, {}},
        {0, 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " count " << c.count);
        const auto result = Utils::read_file_part(file, c.offset, c.count);
        // Stops here on a mismatch, because the lines below read the value or the error according
        // to what the case expects.
        ASSERT_EQ(result.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(result.value(), c.expected);
        } else {
            EXPECT_EQ(static_cast<int>(result.error()), 0);
        }
    }
    EXPECT_EQ(static_cast<int>(Utils::read_file_part(m_dir / "missing", 0, 10).error()), 0);
    EXPECT_EQ(static_cast<int>(Utils::read_file_part(m_dir, 0, 10).error()), 0);
}

TEST_F(FileIoTest, ReadWindowFarInsideLargeFile) {
    const fs::path file = m_dir / "sparse.bin";
    write_raw(file, "");
    // The suffix is needed because 3 << 30 does not fit in a 32-bit int. The offsets used here lie
    // above 2 GiB, so a signed 32-bit position anywhere on the way would fail.
    fs::resize_file(file, 3ULL << 30);
    // Four bytes at four before the end leave the file size unchanged.
    ASSERT_TRUE(Utils::write_file_at(file, "tail", (3ULL << 30) - 4));
    // The window starts two bytes before "tail", so it shows two zeros from the hole and is then
    // cut at the end of the file, although 100 bytes were asked for.
    EXPECT_EQ(Utils::read_file_part(file, (3ULL << 30) - 6, 100).value(), std::string("\0\0tail", 6));
}

TEST_F(FileIoTest, WriteWholeFileReplacesContent) {
    const fs::path file = m_dir / "out.bin";
    ASSERT_TRUE(Utils::write_file(file, pattern(1000)));
    EXPECT_EQ(read_raw(file), pattern(1000));
    // The second content is shorter than the first, so leftover bytes would show if the file were
    // not truncated.
    ASSERT_TRUE(Utils::write_file(file, std::string("short")));
    EXPECT_EQ(read_raw(file), "short");
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(Utils::write_file(file, binary));
    EXPECT_EQ(read_raw(file), binary);
}

TEST_F(FileIoTest, WriteEmptyContentGivesFourAndCreatesNoFile) {
    const fs::path file = m_dir / "never.bin";
    Utils::expected<void, ContentError> result;
    const std::string output = logged([&] { result = Utils::write_file(file, ""); });
    ASSERT_FALSE(result);
    EXPECT_EQ(static_cast<int>(result.error()), 4);
    // Empty content has to be refused before the file is opened for writing, or an empty file
    // would be left behind.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(output.find("Content is empty for file: " + file.string()), std::string::npos) << output;
}

TEST_F(FileIoTest, WriteRefusesMoreThanFourGiB) {
    const HugeView huge(Utils::kMaxWholeFileSize + 1);
    // Address space may be limited on the machine that runs the test, which says nothing about
    // write_file, so the test is skipped instead of failed.
    if (!huge.ok()) GTEST_SKIP() << "cannot reserve address space for a 4 GiB view";
    const fs::path file = m_dir / "huge.bin";
    Utils::expected<void, ContentError> result;
    // The refusal has to come from the length alone; reading the view would bring in pages for
    // more than 4 GiB.
    const std::string output = logged([&] { result = Utils::write_file(file, huge.view()); });
    ASSERT_FALSE(result);
    EXPECT_EQ(static_cast<int>(result.error()), 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(output.find("Content too large: 4294967297 bytes"), std::string::npos) << output;
}

TEST_F(FileIoTest, WriteOpenFailureGivesFive) {
    // The first target lacks its parent folder and the second is itself a folder. Both fail at
    // opening and give the same code, so write_file does not create missing folders.
    for (const fs::path& target : {m_dir / "no_such_dir" / "f.bin", m_dir}) {
        SCOPED_TRACE(target.string());
        Utils::expected<void, ContentError> result;
        const std::string output = logged([&] { result = Utils::write_file(target, "x"); });
        ASSERT_FALSE(result);
        EXPECT_EQ(static_cast<int>(result.error()), 5);
        EXPECT_NE(output.find("Failed to open file for writing: " + target.string()), std::string::npos) << output;
    }
}

TEST_F(FileIoTest, WriteAtOnMissingFilePadsWithZeros) {
    const fs::path file = m_dir / "new.bin";
    // The offset lies past the end of a file that does not exist yet, so the file is created and
    // bytes 0 to 7 are filled with zeros, 12 bytes in total.
    ASSERT_TRUE(Utils::write_file_at(file, "DATA", 8));
    EXPECT_EQ(read_raw(file), std::string(8, '\0') + "DATA");
}

TEST_F(FileIoTest, WriteAtInsideFileOverwritesInPlace) {
    const fs::path file = m_dir / "hundred.bin";
    const std::string original = pattern(100);
    write_raw(file, original);
    ASSERT_TRUE(Utils::write_file_at(file, "0123456789", 10));
    std::string expected = original;
    std::copy_n("0123456789", 10, expected.begin() + 10);
    EXPECT_EQ(read_raw(file), expected);
    // Bytes 10 to 19 were replaced and nothing was cut off; unlike write_file, writing at a
    // position must keep the rest of the file.
    EXPECT_EQ(fs::file_size(file), 100u);

    // Data running past the end extends the file without padding.
    ASSERT_TRUE(Utils::write_file_at(file, "END!", 98));
    // Four bytes at offset 98 of a 100-byte file replace the last two and add two more. The
    // expected text is cut to 98 before appending to mirror that, giving 102.
    expected.resize(98);
    expected.append("END!");
    EXPECT_EQ(read_raw(file), expected);

    // At the exact end it appends; past it, zeros fill the gap.
    ASSERT_TRUE(Utils::write_file_at(file, "+", 102));
    // After the "+" the file has 103 bytes, so writing at 105 leaves positions 103 and 104 to be
    // filled with zeros.
    ASSERT_TRUE(Utils::write_file_at(file, "#", 105));
    expected += std::string("+\0\0#", 4);
    EXPECT_EQ(read_raw(file), expected);
}

TEST_F(FileIoTest, WriteAtFragmentsInAnyOrder) {
    const fs::path file = m_dir / "fragments.bin";
    const std::string whole = pattern(300000);
    constexpr std::size_t kFragment = 65536;
    // The last fragment arrives first. It creates the file with 262144 zeros in front, and the
    // later ones overwrite that padding in place. substr shortens the last fragment to 37856
    // bytes, so the total is exactly 300000.
    for (std::size_t index : {4u, 1u, 3u, 0u, 2u}) {
        const std::size_t offset = index * kFragment;
        ASSERT_TRUE(Utils::write_file_at(file, std::string_view(whole).substr(offset, kFragment), offset));
    }
    EXPECT_EQ(read_raw(file), whole);
}

TEST_F(FileIoTest, WriteAtErrors) {
    Utils::expected<void, ContentError> result;
    // The byte 0xff cannot occur in valid UTF-8, so the path has no usable string form and the
    // call fails with 0 before a file is created.
    std::string output = logged([&] { result = Utils::write_file_at(m_dir / "bad\xff", "x", 0); });
    ASSERT_FALSE(result);
    EXPECT_EQ(static_cast<int>(result.error()), 0);
    EXPECT_NE(output.find("Failed to get string representation of file path"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(m_dir / "bad\xff"));

    const fs::path no_dir = m_dir / "no_such_dir" / "f.bin";
    output = logged([&] { result = Utils::write_file_at(no_dir, "x", 0); });
    ASSERT_FALSE(result);
    // For write_file_at, 1 means that the file could be neither opened nor created. A missing
    // parent folder and a target that is a folder both end here.
    EXPECT_EQ(static_cast<int>(result.error()), 1);
    EXPECT_NE(output.find("Failed to create file: " + no_dir.string()), std::string::npos) << output;

    output = logged([&] { result = Utils::write_file_at(m_dir, "x", 0); });
    ASSERT_FALSE(result);
    EXPECT_EQ(static_cast<int>(result.error()), 1);

    // A position no file offset can hold is a failed seek, not a huge padding.
    const fs::path file = m_dir / "small.bin";
    write_raw(file, "abc");
    // File offsets are signed 64-bit numbers, so this position is beyond the largest one. The call
    // must fail at the seek and leave the three bytes as they were.
    output = logged([&] { result = Utils::write_file_at(file, "x", UINT64_MAX - 1); });
    ASSERT_FALSE(result);
    EXPECT_EQ(static_cast<int>(result.error()), 4);
    EXPECT_NE(output.find("Failed to seek to target position"), std::string::npos) << output;
    EXPECT_EQ(read_raw(file), "abc");
}

TEST_F(FileIoTest, WriteAtKeepsContentOfFileThatCannotBeOpenedForReading) {
    // A write-only file: opening it for reading and writing fails, and the
    // fallback that creates missing files must not truncate it. Root reads
    // every file, so the writer runs as an unprivileged user then.
    constexpr uid_t kNobody = 65534;
    const fs::path file = m_dir / "write_only.bin";
    write_raw(file, "keep me");
    fs::permissions(file, fs::perms::owner_write);
    if (::geteuid() == 0) {
        // The unprivileged user has to be able to enter this folder, and by owning the file it
        // falls under the owner bits, which grant writing but not reading.
        fs::permissions(m_dir, fs::perms::all);
        ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    }
    // Forked without re-running the test, so the child sees this folder.
    const std::string style = testing::FLAGS_gtest_death_test_style;
    // The style is a global GoogleTest flag, so the old value is saved above and restored after
    // the check.
    testing::FLAGS_gtest_death_test_style = "fast";
    // The child reports through its exit code: 0 when the write was refused with error 1, 1 when
    // it succeeded, 2 for another error and 3 when dropping privileges failed. The group is
    // changed before the user, because after setuid the process may no longer change its group.
    // _Exit ends the child at once, so it does not run the fixture's cleanup on the folder it
    // shares with the parent.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(3);
            const auto result = Utils::write_file_at(file, "K", 0);
            std::_Exit(result ? 1 : static_cast<int>(result.error()) == 1 ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
    testing::FLAGS_gtest_death_test_style = style;
    EXPECT_EQ(read_raw(file), "keep me");
}

TEST_F(FileIoTest, LastWriteTimeInMilliseconds) {
    const fs::path file = m_dir / "dated.bin";
    write_raw(file, "x");
    // The 123 milliseconds make the test fail if the time is cut to whole seconds on the way.
    const auto when = std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours{7} +
                      std::chrono::milliseconds{123};
    // last_write_time expects the clock of the file system, whose epoch may differ from that of
    // the system clock, hence the conversion.
    fs::last_write_time(file, std::chrono::file_clock::from_sys(when));
    // Despite its name the function returns the last write time, in milliseconds since the Unix
    // epoch; the value set above is what comes back.
    const auto ms = Utils::read_file_creation_time_ms(file);
    ASSERT_TRUE(ms);
    EXPECT_EQ(*ms, std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count());
}

TEST_F(FileIoTest, LastWriteTimeOfMissingFileIsEmpty) {
    // This message goes to the error stream and not through the captured logger output, so
    // logged() would not see it.
    testing::internal::CaptureStderr();
    const auto ms = Utils::read_file_creation_time_ms(m_dir / "missing");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ms);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // system's wording after it open.
    EXPECT_EQ(err.rfind("Error read_file_creation_time_ms: ", 0), 0u) << err;
    EXPECT_EQ(err.back(), '\n');
}

} // namespace
