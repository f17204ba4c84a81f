/*
 * Checks PrivateTempFolder on real folders: what it creates is open to its owner alone, and places
 * it cannot vouch for are refused. ensure comes first in the tests that write, since it makes the
 * folder or narrows its mode, and createFile then puts a fresh file there. Modes are read back
 * from the file system with lstat. The last test changes XDG_RUNTIME_DIR and the current folder,
 * on which the default place depends.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include <gtest/gtest.h>

#include "SRC/shell/private_temp_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// lstat describes a symlink itself and not its target, so a link in place of the folder could not
// pass with its target's mode. The mask keeps the set-id and sticky bits too, so 0700 means that
// none of them is set.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

} // namespace

TEST(PrivateTempFolder, CreatedPrivateAndFilesToo) {
    const test_support::TempDir dir;
    const PrivateTempFolder folder(q(dir / "private"));
    ASSERT_TRUE(folder.ensure());
    EXPECT_EQ(modeOf(dir / "private"), 0700U);

    auto file = folder.createFile(QStringLiteral("card.png"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->write("data"), 4);
    // Releases the file before its mode is read and before the name is created a second time.
    file.reset();
    EXPECT_EQ(modeOf(dir / "private" / "card.png"), 0600U);

    // A second creation replaces the file with a fresh, empty one.
    ASSERT_TRUE(folder.createFile(QStringLiteral("card.png")));
    EXPECT_EQ(fs::file_size(dir / "private" / "card.png"), 0U);
}

TEST(PrivateTempFolder, WiderModeOfOurOwnFolderIsNarrowed) {
    const test_support::TempDir dir;
    fs::create_directory(dir / "wide");
    // Set explicitly, because the umask would narrow the mode that create_directory gives.
    fs::permissions(dir / "wide", fs::perms::all);
    EXPECT_TRUE(PrivateTempFolder(q(dir / "wide")).ensure());
    EXPECT_EQ(modeOf(dir / "wide"), 0700U);
}

TEST(PrivateTempFolder, SymlinkOrForeignFolderIsRefused) {
    const test_support::TempDir dir;
    fs::create_directory(dir / "elsewhere");
    fs::create_directory_symlink(dir / "elsewhere", dir / "link");
    const PrivateTempFolder linked(q(dir / "link"));
    EXPECT_FALSE(linked.ensure());
    // A refused folder yields an empty path, so a caller cannot write through the link by building
    // the file name itself.
    EXPECT_TRUE(linked.filePath(QStringLiteral("card.png")).isEmpty());
    EXPECT_FALSE(linked.createFile(QStringLiteral("card.png")));
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));

    std::ofstream(dir / "plain") << "x";
    EXPECT_FALSE(PrivateTempFolder(q(dir / "plain")).ensure());

    fs::create_directory(dir / "foreign");
    // Only root may give a folder away. The symlink and plain-file checks above have already run
    // when the test is skipped here.
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root to make";
    ASSERT_EQ(::chown((dir / "foreign").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(PrivateTempFolder(q(dir / "foreign")).ensure());
}

TEST(PrivateTempFolder, PlantedSymlinkIsReplacedNotFollowed) {
    const test_support::TempDir dir;
    const PrivateTempFolder folder(q(dir / "private"));
    ASSERT_TRUE(folder.ensure());
    std::ofstream(dir / "victim") << "keep";
    fs::create_symlink(dir / "victim", dir / "private" / "card.png");
    auto file = folder.createFile(QStringLiteral("card.png"));
    ASSERT_TRUE(file);
    file->write("new");
    // Closed before the victim is read, so "new" would be seen there had the write followed the
    // link.
    file.reset();
    EXPECT_FALSE(fs::is_symlink(dir / "private" / "card.png"));
    std::ifstream victim(dir / "victim");
    std::string text;
    victim >> text;
    EXPECT_EQ(text, "keep");
}

TEST(PrivateTempFolder, NamesAndDefaultPlace) {
    for (const char* bad : {"", ".", "..", "a/b", "../x", "a\\b", "a\x01b"}) EXPECT_FALSE(PrivateTempFolder::isPlainName(QLatin1String(bad))) << bad;
    EXPECT_TRUE(PrivateTempFolder::isPlainName(QStringLiteral("tarvel-address.png")));
    // A relative folder is refused, as its place would shift with the current folder.
    EXPECT_TRUE(PrivateTempFolder(QStringLiteral("relative/folder")).filePath(QStringLiteral("x")).isEmpty());

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(PrivateTempFolder::forThisProcess().path(), QDir(QString::fromLocal8Bit(runtime)).filePath("mirelk"));

    // Without a runtime folder: the data folder's tmp/private, and tmp is private too.
    const test_support::TempDir data;
    // The fallback is built from the current folder, so the guard moves the test into a folder of
    // its own; declared after data, it is undone first.
    const test_support::CurrentDirGuard inData(data.path());
    qunsetenv("XDG_RUNTIME_DIR");
    const PrivateTempFolder fallback = PrivateTempFolder::forThisProcess();
    // Put back as soon as the folder object exists; its path is expected to be settled by then and
    // not to follow the variable again.
    qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(fallback.path(), QDir::current().filePath("tmp/private"));
    // ensure has two levels to create here, and both must come out as 0700, not just the inner
    // one.
    ASSERT_TRUE(fallback.ensure());
    EXPECT_EQ(modeOf(data.path() / "tmp"), 0700U);
    EXPECT_EQ(modeOf(data.path() / "tmp" / "private"), 0700U);
}
