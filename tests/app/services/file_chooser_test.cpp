// Where the window's choosers open, and what a name typed into them means.

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SRC/platform/file_chooser.h"
#include "support/temp_dir.h"

namespace {

// HOME and the XDG configuration pointed at a fresh folder for one case; the
// working folder elsewhere, as the data folder is in the program.
class ChooserHome : public ::testing::Test {
protected:
    // The old values are saved before the variables are changed; the other way round, TearDown
    // would put the test's own paths back.
    void SetUp() override {
        save("HOME");
        save("XDG_CONFIG_HOME");
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            // A variable that was not set before is removed again, since leaving it empty would be
            // a different state for later tests.
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    void save(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        // The value is copied because a later setenv may invalidate the pointer from getenv.
        // nullopt marks a variable that was not set, as opposed to one set to empty text.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    QUrl homeUrl() const { return QUrl::fromLocalFile(QString::fromStdString(home.path().string())); }

    test_support::TempDir home;
    test_support::TempDir data;
    // Needs data to exist already, so it must stay declared after it. On the way out the guard
    // goes first and the folder after it.
    test_support::CurrentDirGuard inData{data.path()};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    FileChooser chooser;
};

TEST_F(ChooserHome, PicturesFolderWhenItExistsElseHome) {
    EXPECT_EQ(chooser.startFolder(QStandardPaths::PicturesLocation), homeUrl())
        << "no Pictures folder: the home folder, not the working folder";
    // The folder appears between two calls on the same chooser, so an answer remembered from the
    // first call would fail the next check.
    std::filesystem::create_directories(home / "Pictures");
    EXPECT_EQ(chooser.startFolder(QStandardPaths::PicturesLocation),
              QUrl::fromLocalFile(QString::fromStdString((home / "Pictures").string())));
    EXPECT_EQ(chooser.startFolder(QStandardPaths::HomeLocation), homeUrl());
}

TEST_F(ChooserHome, AFileWhereTheFolderShouldBeCountsAsNone) {
    std::filesystem::create_directories(home.path());
    // An ordinary file takes the folder's name, so checking merely that the path exists would not
    // be enough.
    std::FILE* file = std::fopen((home / "Pictures").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_EQ(chooser.startFolder(QStandardPaths::PicturesLocation), homeUrl());
}

TEST_F(ChooserHome, UnknownLocationsOpenHome) {
    // The location arrives as a plain int and may lie outside Qt's enumeration, below it or far
    // above it.
    for (int location : {-1, 99, 1 << 20}) EXPECT_EQ(chooser.startFolder(location), homeUrl()) << location;
}

// One row of the table below: the URL the chooser reported, the folder it was showing, and the URL
// that should come out.
struct TypedCase {
    const char* name;
    QUrl selected;
    QUrl folder;
    // A path below HOME when it starts with "~".
    QString expected;
};

TEST_F(ChooserHome, TypedNames) {
    const QString homePath = QString::fromStdString(home.path().string());
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/srv/shown"));
    // The double slash right after the shown folder marks a typed full path:
    // "/srv/shown//tmp/a.png" less "/srv/shown/" leaves "/tmp/a.png". Without a folder to compare
    // with, or outside it, a double slash is left as it stands. "~" means home only as a whole
    // path part, so "~x" is an ordinary name.
    const TypedCase cases[] = {
        // What Qt's chooser gives for a typed full path: the folder, a slash,
        // the path, and no scheme.
        {"full path", QUrl(QStringLiteral("/srv/shown//home/u/card.png")), folder, QStringLiteral("file:///home/u/card.png")},
        {"full path, folder with a slash", QUrl(QStringLiteral("/srv/shown//tmp/a.png")),
         QUrl(QStringLiteral("file:///srv/shown/")), QStringLiteral("file:///tmp/a.png")},
        {"full path with dots", QUrl(QStringLiteral("/srv/shown//tmp/x/../a.png")), folder, QStringLiteral("file:///tmp/a.png")},
        {"home path", QUrl(QStringLiteral("/srv/shown/~/Pictures/a.png")), folder, QStringLiteral("~/Pictures/a.png")},
        {"plain name, no scheme", QUrl(QStringLiteral("/srv/shown/card.png")), folder, QStringLiteral("file:///srv/shown/card.png")},
        {"plain name, file URL", QUrl(QStringLiteral("file:///srv/shown/card.png")), folder,
         QStringLiteral("file:///srv/shown/card.png")},
        {"a name under a subfolder", QUrl(QStringLiteral("/srv/shown/sub/card.png")), folder,
         QStringLiteral("file:///srv/shown/sub/card.png")},
        {"a folder named like the home sign", QUrl(QStringLiteral("/srv/shown/~x/a.png")), folder,
         QStringLiteral("file:///srv/shown/~x/a.png")},
        {"outside the folder", QUrl(QStringLiteral("file:///other//a.png")), folder, QStringLiteral("file:///other//a.png")},
        {"no folder", QUrl(QStringLiteral("/srv/shown//a.png")), QUrl(), QStringLiteral("file:///srv/shown//a.png")},
        {"not a local file", QUrl(QStringLiteral("https://example.invalid/a.png")), folder,
         QStringLiteral("https://example.invalid/a.png")},
        {"empty", QUrl(), folder, QString()},
    };
    for (const TypedCase& c : cases) {
        QString expected = c.expected;
        // The home folder is known only at run time, so the table has "~" in its place:
        // "~/Pictures/a.png" loses the sign and gets the home path in front.
        if (expected.startsWith(u'~')) expected = QUrl::fromLocalFile(homePath + expected.mid(1)).toString();
        EXPECT_EQ(chooser.typedFile(c.selected, c.folder).toString(), expected) << c.name;
    }
}

// What the program's chooser makes of its name field: the path typed,
// checked for what it names, the way up and the saved name's suffix.
TEST_F(ChooserHome, TypedPathsTheWayUpAndSuffixes) {
    const QString homePath = QString::fromStdString(home.path().string());
    const QUrl shown = QUrl::fromLocalFile(QStringLiteral("/srv/shown"));
    // Here the text comes straight from a name field. Relative names are joined to the shown
    // folder and dots are resolved, so "sub/../card.png" becomes card.png in that folder. Empty
    // text, no folder or a folder that is not local gives an empty URL.
    const struct {
        const char* typed;
        QUrl folder;
        QString expected;
    } typed[] = {
        {"card.png", shown, QStringLiteral("file:///srv/shown/card.png")},
        {"sub/../card.png", shown, QStringLiteral("file:///srv/shown/card.png")},
        {"/tmp/x/../a.png", shown, QStringLiteral("file:///tmp/a.png")},
        {"~/Pictures/a.png", shown, QUrl::fromLocalFile(homePath + QStringLiteral("/Pictures/a.png")).toString()},
        {"~", shown, QUrl::fromLocalFile(homePath).toString()},
        {"~x/a.png", shown, QStringLiteral("file:///srv/shown/~x/a.png")},
        {"a.png", QUrl(QStringLiteral("https://example.invalid/")), QString()},
        {"a.png", QUrl(), QString()},
        {"", shown, QString()},
    };
    for (const auto& c : typed)
        EXPECT_EQ(chooser.typedPath(QString::fromUtf8(c.typed), c.folder).toString(), c.expected) << c.typed;

    EXPECT_EQ(chooser.parentFolder(shown), QUrl::fromLocalFile(QStringLiteral("/srv")));
    // A trailing slash does not count as a level: the parent of "/srv/" is "/", not "/srv".
    EXPECT_EQ(chooser.parentFolder(QUrl::fromLocalFile(QStringLiteral("/srv/"))), QUrl::fromLocalFile(QStringLiteral("/")));
    // The root has no parent. The empty URL tells the caller that the way up ends here.
    EXPECT_EQ(chooser.parentFolder(QUrl::fromLocalFile(QStringLiteral("/"))), QUrl());
    EXPECT_EQ(chooser.parentFolder(QUrl(QStringLiteral("https://example.invalid/a/b"))), QUrl());

    std::filesystem::create_directories(home / "sub");
    std::FILE* file = std::fopen((home / "note.txt").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const QUrl folderUrl = QUrl::fromLocalFile(homePath + QStringLiteral("/sub"));
    const QUrl fileUrl = QUrl::fromLocalFile(homePath + QStringLiteral("/note.txt"));
    const QUrl missing = QUrl::fromLocalFile(homePath + QStringLiteral("/missing"));
    // The two checks exclude each other, and both are false for a path that does not exist, so
    // neither may be read as the opposite of the other.
    EXPECT_TRUE(chooser.isFolder(folderUrl));
    EXPECT_FALSE(chooser.isFile(folderUrl));
    EXPECT_TRUE(chooser.isFile(fileUrl));
    EXPECT_FALSE(chooser.isFolder(fileUrl));
    EXPECT_FALSE(chooser.isFile(missing));
    EXPECT_FALSE(chooser.isFolder(missing));
    EXPECT_FALSE(chooser.isFolder(QUrl()));
    // The shown text is decoded: %20 becomes a space, and the two bytes %C3%A9 become one letter.
    EXPECT_EQ(chooser.shownPath(QUrl(QStringLiteral("file:///srv/My%20Docs%20%C3%A9"))), QStringLiteral("/srv/My Docs \u00e9"));

    const QUrl card = QUrl::fromLocalFile(QStringLiteral("/srv/shown/card"));
    EXPECT_EQ(chooser.withSuffix(card, QStringLiteral("png")), QUrl::fromLocalFile(QStringLiteral("/srv/shown/card.png")));
    const QUrl named = QUrl::fromLocalFile(QStringLiteral("/srv/sh.own/card.jpeg"));
    // A name with a suffix of its own keeps it, even when it differs from the one asked for.
    EXPECT_EQ(chooser.withSuffix(named, QStringLiteral("png")), named);
    // Only the last part of the path is searched for a suffix. The dot in the folder name "sh.own"
    // must not make the file look as if it had one.
    EXPECT_EQ(chooser.withSuffix(QUrl::fromLocalFile(QStringLiteral("/srv/sh.own/card")), QStringLiteral("png")),
              QUrl::fromLocalFile(QStringLiteral("/srv/sh.own/card.png")));
    // An empty suffix adds nothing, not even a dot.
    EXPECT_EQ(chooser.withSuffix(card, QString()), card);
}

} // namespace
