// The tutorial videos' private copies: a resource video becomes a file of
// the user's private folder holding its exact bytes, reused while it does,
// written anew when it has been changed, never through a symlink planted
// at its name; any other source is given back untouched.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/client/tutorial_video_files.h"
#include "support/temp_dir.h"

namespace {

// A file that can't be opened gives an empty array, the same as a file with no bytes, so a
// comparison of two results means something only when one side is known not to be empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// XDG_RUNTIME_DIR of the case's own for its life.
class OwnRuntimeFolder {
public:
    // An unset variable and an empty one are both kept as an empty string. The folder is narrowed
    // to mode 0700 before the variable names it. Each case makes this object ahead of its
    // TutorialVideoFiles, so the lookup finds the case's own folder.
    OwnRuntimeFolder() : m_previous(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "") {
        std::filesystem::permissions(m_dir.path(), std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", m_dir.path().c_str(), 1);
    }
    // Runs before m_dir is destroyed, so the variable has stopped naming the folder by the time
    // that member goes. An empty saved value ends as unset, whichever of the two it was before.
    ~OwnRuntimeFolder() {
        if (m_previous.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", m_previous.c_str(), 1);
    }
    // Only builds the expected path and touches nothing on disk: "vpn" gives
    // mirelk/tutorial_vpn.mp4 under the case's folder.
    std::filesystem::path copyOf(const char* key) const {
        return m_dir.path() / "mirelk" / (std::string("tutorial_") + key + ".mp4");
    }

private:
    test_support::TempDir m_dir;
    std::string m_previous;
};

} // namespace

TEST(TutorialVideoFiles, AResourceVideoPlaysFromAPrivateCopyOfItsBytes) {
    const OwnRuntimeFolder runtime;
    const TutorialVideoFiles files;
    for (const char* key : {"vpn", "storage", "wallet", "mining"}) {
        SCOPED_TRACE(key);
        const QUrl url = files.playable(QStringLiteral("qrc:/video/UI/Video/%1.mp4").arg(key));
        ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
        EXPECT_EQ(url.toLocalFile().toStdString(), runtime.copyOf(key).string());
        // The same resource under its QFile spelling: ":/" here, "qrc:/" in the URL handed to
        // playable().
        const QByteArray resource = fileBytes(QStringLiteral(":/video/UI/Video/%1.mp4").arg(key));
        ASSERT_FALSE(resource.isEmpty());
        EXPECT_EQ(fileBytes(url.toLocalFile()), resource);
        struct stat info {};
        ASSERT_EQ(::stat(url.toLocalFile().toLocal8Bit().constData(), &info), 0);
        // The mask drops the file type bits, leaving the permissions: read and write for the
        // owner, nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    struct stat folder {};
    ASSERT_EQ(::stat((runtime.copyOf("vpn").parent_path()).c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST(TutorialVideoFiles, AChangedCopyIsWrittenAnewAndAPlantedLinkNotFollowed) {
    const OwnRuntimeFolder runtime;
    const TutorialVideoFiles files;
    const QString source = QStringLiteral("qrc:/video/UI/Video/wallet.mp4");
    const QByteArray resource = fileBytes(QStringLiteral(":/video/UI/Video/wallet.mp4"));
    const QString path = files.playable(source).toLocalFile();
    ASSERT_FALSE(path.isEmpty());
    // Changed in place (same size, other bytes): replaced.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Eight bytes from offset 100 are overwritten without truncating, so a check of the size
        // alone would still take the file for a good copy. The enclosing block closes the file,
        // which flushes the write before the bytes are read again.
        file.seek(100);
        file.write("XXXXXXXX");
    }
    // Proves the damage took effect; without it the checks below would also pass on an untouched
    // copy.
    ASSERT_NE(fileBytes(path), resource);
    EXPECT_EQ(files.playable(source).toLocalFile(), path);
    EXPECT_EQ(fileBytes(path), resource);
    // Cut short: replaced.
    ASSERT_TRUE(QFile::resize(path, 1000));
    EXPECT_EQ(files.playable(source).toLocalFile(), path);
    EXPECT_EQ(fileBytes(path), resource);
    // A symlink at the name: removed, its target left alone.
    const test_support::TempDir elsewhere;
    const std::filesystem::path target = elsewhere.path() / "target";
    { QFile file(QString::fromStdString(target.string())); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); file.write("mine"); }
    // The name has to be free first, as create_symlink fails on an existing path.
    std::filesystem::remove(path.toStdString());
    std::filesystem::create_symlink(target, path.toStdString());
    EXPECT_EQ(files.playable(source).toLocalFile(), path);
    // is_symlink looks at the name itself and does not follow it, so this tells a regular file
    // from a link to one.
    EXPECT_FALSE(std::filesystem::is_symlink(path.toStdString()));
    EXPECT_EQ(fileBytes(path), resource);
    EXPECT_EQ(fileBytes(QString::fromStdString(target.string())), QByteArray("mine"));
}

TEST(TutorialVideoFiles, OtherSourcesAreGivenBackAsTheyAre) {
    const OwnRuntimeFolder runtime;
    const TutorialVideoFiles files;
    for (const char* source : {"", "qrc:/video/UI/Video/none.mp4", "qrc:/video/UI/Video/../Video/vpn.mp4",
                               "qrc:/video/UI/Video/vpn.mp4.mp4", "qrc:/video/UI/Video/vpn_preview.webp",
                               "qrc:/UI/Main.qml", "file:///etc/passwd", "https://example.test/vpn.mp4",
                               "qrc:/video/UI/Video/v-p-n.mp4", "QRC:/video/UI/Video/vpn.mp4"}) {
        SCOPED_TRACE(source);
        // Both sides go through the same QUrl conversion, so any normalising, such as that of the
        // upper-case scheme, can't make them differ.
        EXPECT_EQ(files.playable(QString::fromLatin1(source)), QUrl(QString::fromLatin1(source)));
    }
    // A well-formed name with no resource behind it must not leave an empty copy in the folder.
    EXPECT_FALSE(std::filesystem::exists(runtime.copyOf("none")));
}

TEST(TutorialVideoFiles, AFolderThatIsNotTheUsersOwnLeavesTheResource) {
    const OwnRuntimeFolder runtime;
    const test_support::TempDir elsewhere;
    // The private folder's name taken by a symlink: refused.
    std::filesystem::create_symlink(elsewhere.path(), runtime.copyOf("vpn").parent_path());
    const TutorialVideoFiles files;
    const QString source = QStringLiteral("qrc:/video/UI/Video/vpn.mp4");
    EXPECT_EQ(files.playable(source), QUrl(source));
    // Had the link been followed, tutorial_vpn.mp4 would have appeared in this folder.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}
