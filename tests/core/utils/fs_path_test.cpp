/*
 * Checks the Utils path helpers, from the rules for one file name up to queries on real files.
 * Tables of names and whole paths go through the validators, and code, byte position and nested
 * name error are compared. The conversion tests then expect those rules behind to_path,
 * append_path and validated_path_text, where a broken rule gives ValidationError and malformed
 * UTF-8 gives ConversionFailed. Tests that need the disk use a fixture that makes a fresh folder
 * the current directory, so relative paths resolve to known places. The current directory belongs
 * to the whole process, so these tests cannot share a process with other threads that rely on it.
 */
#include "utils/fs_path.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/logs_manager.h"

namespace fs = std::filesystem;
using Utils::ConversionError;
using Utils::NameError;
using Utils::NameErrorCode;
using Utils::PathError;
using Utils::PathErrorCode;

namespace {

// Gives a test a folder of its own and makes it the current directory until TearDown, so that
// relative inputs such as "dir/file" can be compared with m_dir / "dir" / "file".
class FsPathTempDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        // The process id together with a random number keeps test programs running at the same
        // time out of each other's folders.
        m_dir = fs::temp_directory_path() / ("mirelk_fs_path_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(device()));
        fs::create_directories(m_dir);
        // The temporary directory may itself be reached through a symbolic link. The helpers
        // return resolved paths, so the expected values built from m_dir must start from the
        // resolved form too.
        m_dir = fs::canonical(m_dir);
        // Must be read before the next line changes it, or TearDown would return into the folder
        // it is about to delete.
        m_previous = fs::current_path();
        fs::current_path(m_dir);
    }
    void TearDown() override {
        // Leave the folder before removing it; otherwise the process would stand in a deleted
        // directory and a later fs::current_path() would fail.
        fs::current_path(m_previous);
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing. Symbolic links are removed
        // themselves and not followed, so the self-referencing links of some tests do no harm
        // here.
        fs::remove_all(m_dir, ec);
    }
    // The stream is closed on return, so the full content is on file before the caller asks for
    // its size.
    static void write(const fs::path& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    fs::path m_dir;
    fs::path m_previous;
};

// One row of the name table. Code and position are compared just for rows with valid == false; in
// the others {} and 0 are fillers.
struct NameCase {
    // A std::string and not a C string, so that a row can carry a NUL byte by giving its length,
    // as in ("a\0b", 3).
    std::string name;
    bool valid;
    NameErrorCode code;
    // Zero-based byte offset: 3 for the '/' in "dir/file". For a name that is too long it is 255,
    // the first byte past the limit.
    std::uint64_t position;
};

TEST(FsPathNames, RulesWithCodesAndPositions) {
    // Several rows break two rules at once and so fix the order of the checks. 300 times '<' is
    // TooLong, not ForbiddenCharacter; "a:b\0" reports the NUL at 3 although ':' comes earlier at
    // 1; ".." is TrailingDotOrSpace, not DoubleDot. TrailingDotOrSpace gives the last byte in
    // these rows, 4 for the five bytes of " name" as well. Reserved names match without regard to
    // case and up to the first dot, so "com1.tar.gz" fails while "COM10" and "CONSOLE" pass.
    const std::vector<NameCase> cases = {
        {"", false, NameErrorCode::Empty, 0},
        {std::string(255, 'a'), true, {}, 0},
        {std::string(256, 'a'), false, NameErrorCode::TooLong, 255},
        {std::string(300, '<'), false, NameErrorCode::TooLong, 255},
        {std::string("a\0b", 3), false, NameErrorCode::NulCharacter, 1},
        {std::string("a:b\0", 4), false, NameErrorCode::NulCharacter, 3},
        {"a:b", false, NameErrorCode::ForbiddenCharacter, 1},
        {"<", false, NameErrorCode::ForbiddenCharacter, 0},
        {"a>", false, NameErrorCode::ForbiddenCharacter, 1},
        {"x\"y", false, NameErrorCode::ForbiddenCharacter, 1},
        {"dir/file", false, NameErrorCode::ForbiddenCharacter, 3},
        {"dir\\file", false, NameErrorCode::ForbiddenCharacter, 3},
        {"bad|name", false, NameErrorCode::ForbiddenCharacter, 3},
        {"what?", false, NameErrorCode::ForbiddenCharacter, 4},
        {"*.txt", false, NameErrorCode::ForbiddenCharacter, 0},
        {"a\tb", false, NameErrorCode::ControlCharacter, 1},
        {"ab\x1f", false, NameErrorCode::ControlCharacter, 2},
        // Forbidden characters win over control characters in either order.
        {"a\t:b", false, NameErrorCode::ForbiddenCharacter, 2},
        {"a:\tb", false, NameErrorCode::ForbiddenCharacter, 1},
        {"name.", false, NameErrorCode::TrailingDotOrSpace, 4},
        {"name ", false, NameErrorCode::TrailingDotOrSpace, 4},
        {" name", false, NameErrorCode::TrailingDotOrSpace, 4},
        {".", false, NameErrorCode::TrailingDotOrSpace, 0},
        {"..", false, NameErrorCode::TrailingDotOrSpace, 1},
        {".hidden", true, {}, 0},
        {"a..b", false, NameErrorCode::DoubleDot, 1},
        {"..a", false, NameErrorCode::DoubleDot, 0},
        {"a.b..c", false, NameErrorCode::DoubleDot, 3},
        {"aux.log", false, NameErrorCode::ReservedName, 0},
        {"lpt9", false, NameErrorCode::ReservedName, 0},
        {"con.txt", false, NameErrorCode::ReservedName, 0},
        {"Nul", false, NameErrorCode::ReservedName, 0},
        {"CON", false, NameErrorCode::ReservedName, 0},
        {"com1.tar.gz", false, NameErrorCode::ReservedName, 0},
        {"COM0", true, {}, 0},
        {"COM10", true, {}, 0},
        {"CONSOLE", true, {}, 0},
        {"lpt", true, {}, 0},
        {"\xc3\xa9.txt", true, {}, 0},
        {"\xe6\x97\xa5\xe6\x9c\xac", true, {}, 0},
        {"report 2024.pdf", true, {}, 0},
    };
    for (const auto& c : cases) {
        // The size is printed as well, because control and NUL bytes in a name are hard to see in
        // the output.
        SCOPED_TRACE(testing::Message() << "name '" << c.name << "' size " << c.name.size());
        const auto result = Utils::validate_file_name(c.name);
        // An assertion and not an expectation: if a bad name were accepted, the lines below would
        // read an error that does not exist. The first mismatch therefore also ends the loop.
        ASSERT_EQ(result.has_value(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(result.error().code, c.code);
            EXPECT_EQ(result.error().position, c.position);
        }
    }
}

// The reserved-name check applies no other rule, so the empty name passes here although
// validate_file_name rejects it.
TEST(FsPathNames, ReservedNameCheckAlone) {
    EXPECT_FALSE(Utils::check_reserved_name("prn"));
    EXPECT_EQ(Utils::check_reserved_name("Lpt5.x").error(), (NameError{NameErrorCode::ReservedName, 0}));
    EXPECT_TRUE(Utils::check_reserved_name("lpt5x"));
    EXPECT_TRUE(Utils::check_reserved_name(""));
    // The two bytes are the UTF-8 form of a superscript one, which does not count as the digit in
    // "COM1".
    EXPECT_TRUE(Utils::check_reserved_name("COM\xc2\xb9"));
}

// One row of the path table. The two positions have different origins: for "dir/bad|name" the
// outer one is 4, where the component starts, and the inner one is 3, counted from there, which
// puts the '|' at byte 7 of the path.
struct PathCase {
    std::string path;
    bool valid;
    PathErrorCode code;
    std::uint64_t position;
    // Set for InvalidComponent and empty for the other codes.
    std::optional<NameError> component;
};

TEST(FsPathValidation, RulesWithCodesAndPositions) {
    // One leading separator is skipped, then components are judged from left to right.
    // EmptyComponent points to where the missing component would start: 2 for "a//b", 2 for "a/",
    // which equals its size, and 1 for a lone backslash. "C:\" has a bad first component and an
    // empty second one, and the first is reported. "." and ".." get no special treatment; they
    // fail the name rule on trailing dots.
    const std::vector<PathCase> cases = {
        {"docs/a.txt", true, {}, 0, {}},
        {"\\docs\\a.txt", true, {}, 0, {}},
        {"/docs/a.txt", true, {}, 0, {}},
        {"a", true, {}, 0, {}},
        {"", false, PathErrorCode::Empty, 0, {}},
        // There are no drives here: "C:" is a name like any other, and ':'
        // is forbidden in names.
        {"C:\\docs\\a.txt", false, PathErrorCode::InvalidComponent, 0, NameError{NameErrorCode::ForbiddenCharacter, 1}},
        {"c:/docs", false, PathErrorCode::InvalidComponent, 0, NameError{NameErrorCode::ForbiddenCharacter, 1}},
        {"C:docs", false, PathErrorCode::InvalidComponent, 0, NameError{NameErrorCode::ForbiddenCharacter, 1}},
        {"C:", false, PathErrorCode::InvalidComponent, 0, NameError{NameErrorCode::ForbiddenCharacter, 1}},
        {"a//b", false, PathErrorCode::EmptyComponent, 2, {}},
        {"a\\/b", false, PathErrorCode::EmptyComponent, 2, {}},
        {"a/", false, PathErrorCode::EmptyComponent, 2, {}},
        {"C:\\", false, PathErrorCode::InvalidComponent, 0, NameError{NameErrorCode::ForbiddenCharacter, 1}},
        {"\\", false, PathErrorCode::EmptyComponent, 1, {}},
        {"\\\\server\\share", false, PathErrorCode::EmptyComponent, 1, {}},
        {"a/../b", false, PathErrorCode::InvalidComponent, 2, NameError{NameErrorCode::TrailingDotOrSpace, 1}},
        {"./a", false, PathErrorCode::InvalidComponent, 0, NameError{NameErrorCode::TrailingDotOrSpace, 0}},
        {"x/y/con", false, PathErrorCode::InvalidComponent, 4, NameError{NameErrorCode::ReservedName, 0}},
        {"a\\b:c", false, PathErrorCode::InvalidComponent, 2, NameError{NameErrorCode::ForbiddenCharacter, 1}},
        {"1:/a", false, PathErrorCode::InvalidComponent, 0, NameError{NameErrorCode::ForbiddenCharacter, 1}},
        {"dir/bad|name", false, PathErrorCode::InvalidComponent, 4, NameError{NameErrorCode::ForbiddenCharacter, 3}},
        {"dir/" + std::string(256, 'n'), false, PathErrorCode::InvalidComponent, 4,
         NameError{NameErrorCode::TooLong, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "path '" << c.path << "'");
        const auto result = Utils::validate_path(c.path);
        ASSERT_EQ(result.has_value(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(result.error().code, c.code);
            EXPECT_EQ(result.error().position, c.position);
            // Compares the optionals as a whole, so a name error attached to an EmptyComponent
            // result would fail too.
            EXPECT_EQ(result.error().component, c.component);
        }
    }
}

TEST(FsPathValidation, LengthLimit) {
    // 4096 bytes of valid components pass; one byte more is too long.
    std::string path(4096, 'd');
    // Separators at 9, 19, up to 4089 leave components of 9 bytes and a last one of 6. Without
    // them the 255-byte limit for names would reject the path before its total length mattered.
    for (std::size_t i = 9; i < path.size(); i += 10) path[i] = '/';
    EXPECT_TRUE(Utils::validate_path(path));
    // Extends the last component to 7 bytes, so the total length is the one rule that breaks.
    path += "f";
    const auto result = Utils::validate_path(path);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, PathErrorCode::TooLong);
    EXPECT_EQ(result.error().position, 4096u);
}

TEST_F(FsPathTempDir, ToPathUsesEitherSeparator) {
    // The folder has to exist, because the part of a path that exists is what gets resolved to an
    // absolute one.
    fs::create_directory(m_dir / "dir");
    const auto forward = Utils::to_path("dir/file");
    const auto backward = Utils::to_path("dir\\file");
    ASSERT_TRUE(forward);
    ASSERT_TRUE(backward);
    EXPECT_EQ(*forward, *backward);
    // The existing leading part resolves against the current directory.
    EXPECT_EQ(*forward, m_dir / "dir" / "file");
    // Nothing of this path exists, so it stays relative; just the backslash is turned into a
    // separator.
    EXPECT_EQ(Utils::to_path("missing\\x").value(), fs::path("missing/x"));
}

TEST_F(FsPathTempDir, ToPathResolvesSymbolicLinks) {
    fs::create_directory(m_dir / "real");
    fs::create_directory_symlink(m_dir / "real", m_dir / "link");
    // The link is replaced by its target even though inner.txt does not exist.
    EXPECT_EQ(Utils::to_path("link/inner.txt").value(), m_dir / "real" / "inner.txt");
}

TEST(FsPathConversion, ToPathErrors) {
    EXPECT_EQ(Utils::to_path("").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::to_path("a/../b").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::to_path("a//b").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::to_path("bad|name").error(), ConversionError::ValidationError);
    // Invalid UTF-8: a lone continuation byte, an overlong '/', a surrogate, a cut sequence.
    for (const std::string text : {"dir/\x80", "a\xc0\xaf", "\xed\xa0\x80x", "abc\xe6\x97"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Utils::to_path(text).error(), ConversionError::ConversionFailed);
    }
}

TEST_F(FsPathTempDir, ToPathLogsFailureToProcess) {
    // A symbolic link to itself cannot be resolved.
    fs::create_symlink("loop", m_dir / "loop");
    auto& logs = LogsManager::instance();
    // The logger is shared by the whole process, so its echo setting is saved here and put back
    // below.
    const bool echo = logs.console_echo();
    logs.set_console_echo(true);
    testing::internal::CaptureStdout();
    const auto result = Utils::to_path("loop/file");
    const std::string output = testing::internal::GetCapturedStdout();
    // Restored before the first ASSERT, which would return from the test on failure and leave the
    // echo switched on for later tests.
    logs.set_console_echo(echo);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ConversionError::ConversionFailed);
    EXPECT_NE(output.find("[Critical]"), std::string::npos) << output;
    EXPECT_NE(output.find("Failed to process path: "), std::string::npos) << output;
}

// Works on text alone: separators become '/', and nothing is looked up on disk or made absolute.
TEST(FsPathConversion, ValidatedPathText) {
    EXPECT_EQ(Utils::validated_path_text("a\\b/c").value(), "a/b/c");
    EXPECT_EQ(Utils::validated_path_text("\xc3\xa9t\xc3\xa9").value(), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(Utils::validated_path_text("").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::validated_path_text("a\\..\\b").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::validated_path_text("\xff").error(), ConversionError::ConversionFailed);
}

TEST(FsPathConversion, AppendPath) {
    fs::path path("base");
    ASSERT_TRUE(Utils::append_path(path, "x/y"));
    EXPECT_EQ(path, fs::path("base/x/y"));
    const std::vector<fs::path> parts(path.begin(), path.end());
    EXPECT_EQ(parts.size(), 3u);

    // On POSIX a backslash is an ordinary character, so without conversion "z\w.txt" would be
    // added as a single file name.
    ASSERT_TRUE(Utils::append_path(path, "z\\w.txt"));
    EXPECT_EQ(path, fs::path("base/x/y/z/w.txt"));

    // Append_path changes its argument in place. This copy shows that a failed call leaves it
    // untouched, checked here and again after the further failures below.
    const fs::path before = path;
    const auto bad = Utils::append_path(path, "bad|name");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), ConversionError::ValidationError);
    EXPECT_EQ(path, before);
    EXPECT_EQ(Utils::append_path(path, "..").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::append_path(path, "").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::append_path(path, "\xc3").error(), ConversionError::ConversionFailed);
    // A drive-like first component is a name with a forbidden ':'.
    EXPECT_EQ(Utils::append_path(path, "C:/evil").error(), ConversionError::ValidationError);
    EXPECT_EQ(Utils::append_path(path, "c:\\evil").error(), ConversionError::ValidationError);
    EXPECT_EQ(path, before);

    // Appending to an empty path must not put a separator in front, which would make the result
    // absolute.
    fs::path empty;
    ASSERT_TRUE(Utils::append_path(empty, "only"));
    EXPECT_EQ(empty, fs::path("only"));
}

TEST_F(FsPathTempDir, NormalizedPath) {
    fs::create_directory(m_dir / "d");
    EXPECT_EQ(Utils::normalized_path(fs::path("d\\f")).value(), m_dir / "d" / "f");
    // The rules apply to the path as given, so ".." is rejected and not folded away to "y".
    EXPECT_EQ(Utils::normalized_path(fs::path("x/../y")).error(), ConversionError::ValidationError);
    // A file name that is not UTF-8 is reported, not thrown.
    Utils::expected<fs::path, ConversionError> result;
    // The result is declared outside because the macro puts the statement in a block of its own.
    // The same kind of bad byte gives InvalidPath here, but ConversionFailed when it arrives as
    // text in to_path.
    ASSERT_NO_THROW(result = Utils::normalized_path(fs::path("bad\xff")));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ConversionError::InvalidPath);
}

// A plain conversion without the name rules: an empty path gives an empty string and no error.
TEST(FsPathConversion, PathToString) {
    EXPECT_EQ(Utils::path_to_string(fs::path("a/\xc3\xa9")).value(), "a/\xc3\xa9");
    EXPECT_EQ(Utils::path_to_string(fs::path()).value(), "");
    EXPECT_EQ(Utils::path_to_string(fs::path("a\xfe")).error(), ConversionError::ConversionFailed);
}

TEST(FsPathConversion, Utf16RoundTrip) {
    // Holds one character each of 1, 2, 3 and 4 UTF-8 bytes. The 10 bytes become 5 UTF-16 units,
    // as the last character needs a surrogate pair.
    const std::string text = "a\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80";
    const auto utf16 = Utils::utf8_to_utf16(text);
    ASSERT_TRUE(utf16);
    EXPECT_EQ(*utf16, u"a\u00e9\u65e5\U0001F600");
    EXPECT_EQ(Utils::utf16_to_utf8(*utf16).value(), text);
    EXPECT_EQ(Utils::utf8_to_utf16("").value(), u"");
    EXPECT_EQ(Utils::utf16_to_utf8(u"").value(), "");
}

TEST(FsPathConversion, Utf16StrictErrors) {
    // In order: a lone continuation byte, overlong forms of two and three bytes, an encoded
    // surrogate, a value above U+10FFFF, a five-byte form, a cut sequence, and a lead byte
    // followed by a plain '('.
    for (const std::string text : {"\x80", "\xc1\xbf", "\xe0\x80\xaf", "\xed\xb0\x80", "\xf4\x90\x80\x80",
                                   "\xf8\x88\x80\x80\x80", "\xe2\x82", "\xc3("}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Utils::utf8_to_utf16(text).error(), ConversionError::ConversionFailed);
    }
    const std::u16string lone_high(1, u'\xD800');
    const std::u16string lone_low = std::u16string(u"a") + u'\xDC00';
    // Both halves of a pair are present but in the wrong order, so merely counting surrogates
    // would not catch it.
    const std::u16string swapped = {u'\xDC00', u'\xD800'};
    const std::u16string high_then_letter = {u'\xD83D', u'x'};
    for (const auto& text : {lone_high, lone_low, swapped, high_then_letter}) {
        // Bad UTF-16 is InvalidPath, while bad UTF-8 in the other direction is ConversionFailed.
        EXPECT_EQ(Utils::utf16_to_utf8(text).error(), ConversionError::InvalidPath);
    }
}

TEST(FsPathConversion, ParentPathAndSeparator) {
    EXPECT_EQ(Utils::parent_path(fs::path("a/b/c.txt")).value(), fs::path("a/b"));
    // A bare file name has an empty parent, which is a value and not an error.
    EXPECT_EQ(Utils::parent_path(fs::path("c.txt")).value(), fs::path());
    EXPECT_EQ(Utils::path_separator(), "/");
}

TEST_F(FsPathTempDir, StatusQueries) {
    const fs::path file = m_dir / "file.bin";
    const fs::path empty = m_dir / "empty.bin";
    const fs::path dir = m_dir / "sub";
    const fs::path missing = m_dir / "missing";
    write(file, "12345");
    write(empty, "");
    fs::create_directory(dir);

    EXPECT_TRUE(Utils::path_exists(file));
    EXPECT_TRUE(Utils::path_exists(dir));
    EXPECT_FALSE(Utils::path_exists(missing));
    // The lookup fails because a parent is not a directory; this counts as "does not exist".
    EXPECT_FALSE(Utils::path_exists(file / "below_a_file"));

    EXPECT_TRUE(Utils::is_non_empty_file(file));
    EXPECT_FALSE(Utils::is_non_empty_file(empty));
    EXPECT_FALSE(Utils::is_non_empty_file(missing));
    EXPECT_FALSE(Utils::is_non_empty_file(dir));

    EXPECT_EQ(Utils::file_size(file).value(), 5u);
    EXPECT_EQ(Utils::file_size(empty).value(), 0u);
    EXPECT_EQ(Utils::file_size(missing).error(), ConversionError::IoError);
    // A folder has no file size, so it is an error just like a missing file.
    EXPECT_EQ(Utils::file_size(dir).error(), ConversionError::IoError);

    EXPECT_TRUE(Utils::is_directory(dir).value());
    EXPECT_FALSE(Utils::is_directory(file).value());
    // Missing paths answer false. An error is kept for paths whose status cannot be determined, as
    // with the link loop in the next test.
    EXPECT_FALSE(Utils::is_directory(missing).value());
    EXPECT_TRUE(Utils::is_regular_file(file).value());
    EXPECT_FALSE(Utils::is_regular_file(dir).value());
    EXPECT_FALSE(Utils::is_regular_file(missing).value());
}

// Path_exists returns a plain bool and can only say false here. The type queries report IoError
// and the permission queries AccessDenied, so callers can tell this from a missing path.
TEST_F(FsPathTempDir, StatusOfUnresolvablePathIsAnError) {
    fs::create_symlink("loop", m_dir / "loop");
    EXPECT_FALSE(Utils::path_exists(m_dir / "loop"));
    EXPECT_EQ(Utils::is_directory(m_dir / "loop").error(), ConversionError::IoError);
    EXPECT_EQ(Utils::is_regular_file(m_dir / "loop").error(), ConversionError::IoError);
    EXPECT_EQ(Utils::is_readable(m_dir / "loop").error(), ConversionError::AccessDenied);
    EXPECT_EQ(Utils::is_writable(m_dir / "loop").error(), ConversionError::AccessDenied);
}

TEST_F(FsPathTempDir, OwnerPermissionBits) {
    const fs::path file = m_dir / "perm.txt";
    write(file, "x");
    // Mode 0422: write is granted to group and others but not to the owner, so a query that looked
    // at any write bit would wrongly answer true. The second mode, 0244, does the same for
    // reading.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_write | fs::perms::others_write);
    EXPECT_TRUE(Utils::is_readable(file).value());
    EXPECT_FALSE(Utils::is_writable(file).value());
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(Utils::is_readable(file).value());
    EXPECT_TRUE(Utils::is_writable(file).value());
    // A missing path has no permission bits to report.
    EXPECT_FALSE(Utils::is_readable(m_dir / "missing").value());
    EXPECT_FALSE(Utils::is_writable(m_dir / "missing").value());
}

} // namespace
