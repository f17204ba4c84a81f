// Profile export and import through the root controller, on a real node.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "app/rootops/ops_harness.h"
#include "support/temp_dir.h"
#include "utils/encoding.h"
#include "utils/logs_manager.h"

namespace {

using ops_test::OpsRun;

// Writes content into dir under name and returns the full path. The QFile is local, so its
// destructor flushes and closes it before the caller hands the path to an import. With empty
// content the file exists with zero bytes, which is the state the empty-file rows need.
QString writeFile(const test_support::TempDir& dir, const char* name, const QByteArray& content) {
    const QString path = QString::fromStdString((dir.path() / name).string());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// The ASSERT ends only this helper, not the calling test. It shows that the method was found and
// called; how the import went is told by signals alone. Callers count those signals straight after
// the call, so importProfile has to emit them before it returns.
void importFile(TarvelController& c, const QString& path, const QString& login, const QString& password) {
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "importProfile", Q_ARG(QString, path), Q_ARG(QString, login),
                                          Q_ARG(QString, password)));
}

// Each row must be refused on exactly one of two channels, the exportImportKeystore text or the
// error box, and the other channel has to stay silent. No profile is registered here, so nothing
// but the input decides the outcome.
TEST(RootProfile, ImportRefusesBadInputs) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    const test_support::TempDir files;
    const QString empty = writeFile(files, "empty.txt", {});
    // 1048577 bytes, one more than 1 MiB. The letter 'A' is valid base64, so the row's content
    // message comes from the size and not from the alphabet.
    const QString large = writeFile(files, "large.txt", QByteArray((1 << 20) + 1, 'A'));
    const QString notBase64 = writeFile(files, "bad.txt", "abc$%^");
    // Well-formed base64url of 200 bytes that are no profile: it passes the decoding step, so the
    // refusal expected is the one for wrong credentials.
    const QString garbage = writeFile(files, "garbage.txt", QByteArray::fromStdString(Utils::to_base64url(std::string(200, 'x'))));

    struct Row {
        QString path;
        const char* password;
        const char* keystore;   // exportImportKeystore text, or null
        const char* errorBox;   // showMessageErrorBox message, or null
    };
    // The first and third rows use the same empty file. With an empty password the answer is about
    // credentials, with "pw" about file content, so the credentials are judged before the content.
    // The login is "someone" in every row, so an empty password alone is enough for the first
    // message.
    const Row rows[] = {
        {empty, "", nullptr, "Login and password is empty."},
        {files.path().c_str() + QStringLiteral("/missing"), "pw", "Import operation failed: file access", nullptr},
        {empty, "pw", "Import operation failed: file content", nullptr},
        {large, "pw", "Import operation failed: file content", nullptr},
        {notBase64, "pw", "Import operation failed: base64", nullptr},
        {garbage, "pw", nullptr, "The username or password you entered is incorrect. Please try again."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        // Both spies are made anew for each row, so their counts belong to this import only.
        QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);
        QSignalSpy box(&c, &TarvelController::showMessageErrorBox);
        importFile(c, row.path, "someone", row.password);
        if (row.keystore) {
            // The size is asserted before at(0), which must not be called on an empty list.
            ASSERT_EQ(keystore.size(), 1);
            EXPECT_EQ(keystore.at(0).at(0).toString(), row.keystore);
        } else {
            EXPECT_EQ(keystore.size(), 0);
        }
        if (row.errorBox) {
            ASSERT_EQ(box.size(), 1);
            EXPECT_EQ(box.at(0).at(0).toString(), "Import error");
            EXPECT_EQ(box.at(0).at(1).toString(), row.errorBox);
        } else {
            EXPECT_EQ(box.size(), 0);
        }
    }
}

// One round trip in a fixed order: export to a file, compare it with exportedData, import the
// file, then do the same with a second profile as quoted text. The log is read last, so that it
// covers all of these calls.
TEST(RootProfile, ExportWritesAPrivateFileWholeAndImportsBack) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    const test_support::TempDir out;
    const QString folder = QString::fromStdString(out.path().string());
    QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);

    // An empty name: a warning and nothing else.
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportProfile", Q_ARG(QString, folder), Q_ARG(QString, "")));
    EXPECT_EQ(keystore.size(), 0);

    // The folder as the file dialog gives it: a file URL.
    ::umask(0022);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportProfile",
                                          Q_ARG(QString, QUrl::fromLocalFile(folder).toString()),
                                          Q_ARG(QString, "p.profile")));
    ASSERT_EQ(keystore.size(), 1);
    // takeFirst empties the spy, so the count of one after the import further down is the import's
    // own signal. It also means that exportedData must emit nothing here when it succeeds.
    EXPECT_EQ(keystore.takeFirst().at(0).toString(), "Profile successfully saved to file!");
    const QString path = folder + "/p.profile";
    struct stat info {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0);
    // With a umask of 0022, a file created with the usual 0666 ends up as 0644. Finding 0600 shows
    // that the export narrows the mode itself.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // QDir::Hidden makes a leftover with a leading dot count as well; the one entry allowed is
    // p.profile.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file stays";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_FALSE(written.isEmpty());

    // exportedData hands QML the file's very text.
    QString text;
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportedData", Q_RETURN_ARG(QString, text)));
    // The file and this later call must agree byte for byte, so the exported text has to stay the
    // same from call to call for one profile.
    EXPECT_EQ(text.toUtf8(), written);

    // The file imports with the credentials of the profile.
    QSignalSpy hashes(&c, &TarvelController::updateHash);
    importFile(c, path, ops_test::kLogin, ops_test::kPassword);
    ASSERT_EQ(keystore.size(), 1);
    EXPECT_EQ(keystore.at(0).at(0).toString(), "Profile successfully imported!");
    ASSERT_EQ(hashes.size(), 1);
    // registerProfile hands create_profile the hash of login and password joined without a
    // separator; the import has to arrive at the same value from the same credentials.
    EXPECT_EQ(hashes.at(0).at(0).toString().toStdString(),
              Utils::calculate_hash(std::string(ops_test::kLogin) + ops_test::kPassword));

    // And the text as the share function hands it over, in quotes; the
    // login form gets the credentials as UTF-8.
    keystore.clear();
    // The letters ë and ä take two bytes each in UTF-8 but one in Latin-1, so a conversion through
    // the wrong encoding would change both the hash and what the login form receives.
    const QString login = QStringLiteral("zoë@example.test");
    const QString password = QStringLiteral("pässword-1");
    // This profile is registered on top of the first. The text exported next is imported with the
    // new credentials, so the export has to follow the current profile.
    ASSERT_FALSE(ops_test::registerProfile(c, login.toStdString(), password.toStdString()).empty());
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportedData", Q_RETURN_ARG(QString, text)));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "importProfileForIos", Q_ARG(QString, "\"" + text + "\""),
                                          Q_ARG(QString, login), Q_ARG(QString, password)));
    ASSERT_EQ(keystore.size(), 1);
    EXPECT_EQ(keystore.at(0).at(0).toString(), "Profile successfully imported!");
    EXPECT_EQ(c.uiController()->welcomePage()->email(), login.toUtf8());
    EXPECT_EQ(c.uiController()->welcomePage()->password(), password.toUtf8());

    // Neither the passwords nor the exported text reach the log file.
    QFile log(QString::fromStdString(LogsManager::instance().log_file_path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    // An empty log would pass the search below without proving anything.
    EXPECT_FALSE(lines.isEmpty());
    // written is the first profile's export and text by now the second's. Neither may be empty,
    // because contains() finds an empty array in any text.
    for (const QByteArray& secret : {QByteArray(ops_test::kPassword), password.toUtf8(), written, text.toUtf8()})
        EXPECT_FALSE(lines.contains(secret));
}

TEST(RootProfile, ExportToAnUnwritableFolderLeavesNothing) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    const test_support::TempDir out;
    QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);
    // Neither "no" nor "no/such" exists, so the export has to fail at the file instead of creating
    // the directories.
    const QString missing = QString::fromStdString((out.path() / "no" / "such").string());
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportProfile", Q_ARG(QString, missing), Q_ARG(QString, "p.profile")));
    ASSERT_EQ(keystore.size(), 1);
    EXPECT_EQ(keystore.takeFirst().at(0).toString(), "Export operation failed: file access");
    // A relative folder would name something in the data folder.
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportProfile", Q_ARG(QString, "relative"), Q_ARG(QString, "p")));
    ASSERT_EQ(keystore.size(), 1);
    // A relative folder gets the path message, not the access message of the missing folder above:
    // it is turned down for its form.
    EXPECT_EQ(keystore.at(0).at(0).toString(), "Export operation failed: file path");
    EXPECT_FALSE(QFileInfo::exists("relative/p"));
}

// The folder as the file dialog gives it, for a folder whose name holds a
// space and a non-ASCII letter; and names that would reach outside it.
TEST(RootProfile, ExportGoesIntoTheChosenFolderOnly) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    const test_support::TempDir out;
    const QString base = QString::fromStdString(out.path().string());
    const QString folder = base + QStringLiteral("/My Docs \u00e9");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString folderUrl = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
    // The space becomes %20 and é its UTF-8 bytes C3 A9. The check makes sure the input really is
    // encoded, since otherwise the export would succeed without any decoding.
    ASSERT_TRUE(folderUrl.contains(QStringLiteral("My%20Docs%20%C3%A9"))) << folderUrl.toStdString();
    QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);

    ::umask(0022);
    const QString name = QStringLiteral("Mirelk_2026_03_07_09_05_02.profile");
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportProfile", Q_ARG(QString, folderUrl), Q_ARG(QString, name)));
    ASSERT_EQ(keystore.size(), 1);
    EXPECT_EQ(keystore.takeFirst().at(0).toString(), "Profile successfully saved to file!");
    const QString path = folder + "/" + name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QString text;
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportedData", Q_RETURN_ARG(QString, text)));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(file.readAll(), text.toUtf8());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A file beside the folder that "../x" would replace stays as it was.
    const QString victim = base + "/x";
    {
        // The block closes the file, so "keep" is on disk before the first refused name is tried.
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    const QStringList before = QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The NUL is added as a QChar because a C string literal would end at it; a C path call would
    // likewise read that name as just "x". "." and ".." name directories, not files.
    const QStringList refused = {"../x", "a/b", "..\\x", ".", "..", QStringLiteral("x") + QChar(0) + "y",
                                 "line\nbreak", QStringLiteral("tab\tname")};
    for (const QString& bad : refused) {
        SCOPED_TRACE(bad.toStdString());
        keystore.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportProfile", Q_ARG(QString, folderUrl), Q_ARG(QString, bad)));
        ASSERT_EQ(keystore.size(), 1);
        EXPECT_EQ(keystore.at(0).at(0).toString(), "Export operation failed: file path");
    }
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // The listing of base shows a name that escaped through "..", this one a name that landed
    // inside, such as a directory "a" or a file literally called "..\x".
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

TEST(RootProfile, ExportWithoutAProfileNamesTheError) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);
    // Starts non-empty so that the empty text below proves the call assigned its result.
    QString text = "unset";
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportedData", Q_RETURN_ARG(QString, text)));
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(keystore.size(), 1);
    EXPECT_EQ(keystore.at(0).at(0).toString(), "Export operation failed: EmptyProfile");
}

} // namespace
