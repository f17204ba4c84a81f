// The storage page's file list (modes 0 and 1) on a real node's store.

#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>

#include "SRC/client/client_controller.h"
#include "SRC/storage/decrypted_copies.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "storage_fixture.h"
#include "support/log_capture.h"
#include "utils/db_connector.h"
#include "utils/system_info.h"

using storage_test::ModelWatch;
using storage_test::StorageNode;

namespace {

// Takes the name of each row in the model's present order, so a comparison with the result checks
// which rows are listed and also how they are ordered.
QStringList names(const DfsFileFilterModel& model) {
    QStringList out;
    for (const QVariantMap& row : model.rows()) out << row.value("name").toString();
    return out;
}

// Gives an empty string when the spy has recorded nothing, so a signal that never came shows up as
// a failed comparison instead of a read past the end of an empty list.
QString lastMessage(const QSignalSpy& spy) { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

// A 2 by 2 PNG.
QByteArray smallPng() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into the byte array, so it has to be open for writing before the
    // save, and the array is declared first so that it outlives the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Mode 1 lists owners as soon as the model is made. Jumping into one replaces the owners with a
// single "." row marked isDir 2, and showMain brings the owners back and clears the current actor.
TEST(DfsFileList, OwnersAndTheDotRow) {
    StorageNode n;
    ASSERT_TRUE(n.upload("a.txt", "alpha"));
    DfsFileFilterModel owners(&n.node(), 1);
    ModelWatch watch(&owners);
    ASSERT_GE(owners.rowCount(), 1);
    EXPECT_TRUE(owners.findIndexByField("name", n.mainText()) >= 0);
    // An owner row is marked isDir 1 and has an empty file id. The size of 10 pins the number of
    // fields in a row, so a field added to these rows needs a change here too.
    for (const QVariantMap& row : owners.rows()) {
        EXPECT_EQ(row.value("isDir").toInt(), 1);
        EXPECT_EQ(row.value("fileId").toString(), QString());
        EXPECT_EQ(row.size(), 10);
    }
    owners.jumpToFolder(n.mainText());
    owners.waitForListing();
    ASSERT_EQ(owners.rowCount(), 1);
    EXPECT_EQ(owners.get(0).value("name").toString(), ".");
    EXPECT_EQ(owners.get(0).value("isDir").toInt(), 2);
    EXPECT_EQ(owners.get(0).value("progress").toInt(), 100);
    // While inside an actor the mode-1 list ignores searches.
    owners.searchIn("zzz");
    // The text "zzz" does not occur in ".", so a search that was applied would have left no row.
    EXPECT_EQ(owners.rowCount(), 1);
    owners.showMain();
    EXPECT_GE(owners.rowCount(), 1);
    EXPECT_EQ(owners.currentActor(), QString());
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFileList, ListingsFolderFilterAndHiddenServiceFolders) {
    StorageNode n;
    const auto folder = n.folderRow("Docs");
    ASSERT_TRUE(folder);
    ASSERT_TRUE(n.upload("top.txt", "top"));
    ASSERT_TRUE(n.upload("inner.pdf", "inner", folder->file_id));
    ASSERT_TRUE(n.upload("contract.txt", "secret", {}, 3)); // ":Contracts"
    DfsFileFilterModel files(&n.node(), 0);
    ModelWatch watch(&files);
    // Mode 0 starts empty and gets its rows from jumpToFolder. The rows may be read only after
    // waitForListing, which is why it follows each jump and each folder filter.
    EXPECT_EQ(files.rowCount(), 0);

    files.jumpToFolder(n.mainText());
    files.waitForListing();
    // Three files and a folder were made, but two rows are expected. The listing of an actor spans
    // its folders, so inner.pdf stands beside top.txt, while the Docs row and the contract are
    // left out. The later upload comes first.
    EXPECT_EQ(names(files), (QStringList{"inner.pdf", "top.txt"}));
    const QVariantMap top = files.get(1);
    EXPECT_EQ(top.value("isDir").toInt(), 0);
    EXPECT_EQ(top.value("progress").toInt(), 100);
    EXPECT_TRUE(top.value("encrypted").toBool());
    EXPECT_EQ(top.value("size").toLongLong() > 0, true);
    // The file's own three bytes, not the sealed copy's 43.
    EXPECT_EQ(top.value("size").toLongLong(), 3);
    // The path ends in the shown name, whereas the stored copies lie under their file id, as the
    // test of small and large listings writes them. It also rests on the current directory being
    // the node's data folder.
    EXPECT_EQ(top.value("path").toString(), QDir::currentPath() + "/dfs/" + n.mainText() + "/top.txt");
    EXPECT_EQ(top.value("type").toString(), "txt");
    EXPECT_TRUE(files.inFolder());

    // An empty folder id is a filter of its own: it selects the files that lie in no folder.
    // Without a filter, as after the jump above, inner.pdf was listed too.
    files.filterByFolder("");
    files.waitForListing();
    EXPECT_EQ(names(files), QStringList{"top.txt"});
    files.filterByFolder(QString::fromStdString(folder->file_id));
    files.waitForListing();
    EXPECT_EQ(names(files), QStringList{"inner.pdf"});
    EXPECT_EQ(files.currentFolderId(), QString::fromStdString(folder->file_id));
    // Clearing the search gives back the rows of the open folder, not those of the whole actor.
    files.searchIn("");
    EXPECT_EQ(names(files), QStringList{"inner.pdf"});
    // Leaving the folder empties the list at once, so no wait is needed before the count.
    files.setInFolder(false);
    EXPECT_EQ(files.rowCount(), 0);
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFileList, LiveAdditionsFollowTheOpenFolder) {
    StorageNode n;
    const auto folder = n.folderRow("Docs");
    ASSERT_TRUE(folder);
    DfsFileFilterModel files(&n.node(), 0);
    ModelWatch watch(&files);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    files.filterByFolder("");
    files.waitForListing();
    // The spy is attached after both listings, so it counts live additions and not the rows a
    // listing brings.
    QSignalSpy added(&files, &DfsFileFilterModel::fileAdded);
    ASSERT_TRUE(n.upload("first.txt", "1"));
    ASSERT_TRUE(n.upload("second.txt", "2"));
    // The event loop gets time to run before the rows are read, so that reports of the uploads
    // still under way can reach the model.
    node_test::spin_for(50);
    EXPECT_EQ(names(files), (QStringList{"second.txt", "first.txt"}));
    EXPECT_EQ(added.count(), 2);
    ASSERT_TRUE(n.upload("elsewhere.txt", "3", folder->file_id)); // another folder
    ASSERT_TRUE(n.upload("chat.txt", "4", {}, 4));                // ":Chat"
    ASSERT_TRUE(n.folderRow("Sub"));                                // a folder row
    // A file of another actor.
    Dfs::DirRow foreign = *n.upload("mine.txt", "5", folder->file_id);
    // The row is given another actor and its folder is cleared, so the actor is what must keep it
    // out. With the folder left in place the folder filter alone could have rejected it, and the
    // check would prove nothing about actors.
    foreign.actor_id = ActorId(std::string(40, 'c'));
    foreign.folder.reset();
    files.addFile(foreign.actor_id, foreign);
    node_test::spin_for(50);
    // Five things have been offered since the last check, the real upload of mine.txt into Docs
    // included, and none of them may change the rows or raise fileAdded.
    EXPECT_EQ(names(files), (QStringList{"second.txt", "first.txt"}));
    EXPECT_EQ(added.count(), 2);
    // Put at the top complete; the store's upload report (0) follows.
    Dfs::DirRow third = *n.dfs().file_by_name(n.main, "first.txt");
    // The copied row keeps the name first.txt but gets a new file id, so it has to appear as a row
    // of its own. Before this call row 0 was second.txt, which is how the name check below shows
    // that the addition went to the top.
    third.file_id = std::string(64, 'e');
    files.addFile(n.main, third);
    EXPECT_EQ(files.get(0).value("progress").toInt(), 100);
    EXPECT_EQ(files.get(0).value("name").toString(), "first.txt");
    // Takes the injected row out again, so that row 0 is second.txt and row 1 is first.txt for the
    // steps below. Row 1 is then set to 100 to give the last progress check a known value.
    files.remove(0, 1);
    files.updateFileProgress(n.main, files.get(1).value("fileId").toString().toStdString(), 100);

    files.updateFileProgress(n.main, files.get(0).value("fileId").toString().toStdString(), 42);
    EXPECT_EQ(files.get(0).value("progress").toInt(), 42);
    // The file id is that of row 1 but the actor is not. An update must match on both, so the row
    // keeps its 100 and does not drop to 7.
    files.updateFileProgress(ActorId(std::string(40, 'c')), files.get(1).value("fileId").toString().toStdString(), 7);
    EXPECT_EQ(files.get(1).value("progress").toInt(), 100);
    EXPECT_EQ(watch.complaints(), 0u);
}

// The page recomputes its usage bar on fileAdded: the new row and the used
// space are in by then.
TEST(DfsFileList, AnAddedFileIsListedAndCountedBeforeItIsAnnounced) {
    StorageNode n;
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    files.filterByFolder("");
    files.waitForListing();
    const double before = files.usedSpace();
    std::vector<std::pair<int, double>> seen;
    // The handler reads the model while the signal is being delivered. Reading it after the upload
    // would show the final state only and say nothing about the order of the steps.
    QObject::connect(&files, &DfsFileFilterModel::fileAdded,
                     [&] { seen.emplace_back(files.rowCount(), files.usedSpace()); });
    // Large enough to move the figure (hundredths of a GB).
    ASSERT_TRUE(n.upload("big.bin", std::string(std::size_t(30) << 20, 'x')));
    node_test::spin_for(50);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 1);
    // The file has 30 << 20 = 31457280 bytes, about 0.03 GB, so the figure moves by about three
    // hundredths. The next check compares with the value read afterwards: nothing may be added to
    // it once the signal is out.
    EXPECT_GT(seen[0].second, before);
    EXPECT_EQ(seen[0].second, files.usedSpace());
}

TEST(DfsFileList, SearchTable) {
    StorageNode n;
    for (const char* name : {"Report.PDF", "notes.pdf.txt", "x.tar.gz", "pdfbook.txt", "plain.txt"})
        ASSERT_TRUE(n.upload(name, name));
    DfsFileFilterModel files(&n.node(), 0);
    ModelWatch watch(&files);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    // The unfiltered listing serves twice: as the expected result of the empty search, and for the
    // check of the order at the end.
    const QStringList all = names(files);
    struct Case {
        const char* text;
        QStringList expected;
    };
    // A star, a dot and one extension compare the extension, so "*.PDF" passes over notes.pdf.txt,
    // which ends in txt. Other text is looked for anywhere in the name whatever its case, so "Pdf"
    // finds pdfbook.txt, notes.pdf.txt and Report.PDF.
    const Case cases[] = {
        {"*.PDF", {"Report.PDF"}},
        {"Pdf", {"pdfbook.txt", "notes.pdf.txt", "Report.PDF"}},
        {"*.tar.gz", {}}, // no extension form: the text itself, star and all
        {"tar.gz", {"x.tar.gz"}},
        {"*.gz", {"x.tar.gz"}},
        {"*.zip", {}},
        {"", all},
    };
    for (const Case& c : cases) {
        // The searches follow one another without a reset, so each must start from the full
        // listing and not from the last result. After "*.tar.gz" has left nothing, "tar.gz" still
        // has to find x.tar.gz.
        files.searchIn(c.text);
        QStringList expected = c.expected;
        QStringList got = names(files);
        // Both sides are sorted because the table states which names match, not their order. The
        // order is checked once, unsorted, after the loop.
        expected.sort();
        got.sort();
        EXPECT_EQ(got, expected) << c.text;
    }
    EXPECT_EQ(names(files), all); // backup order
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFileList, ASearchLogsOneLineWithoutNames) {
    StorageNode n;
    ASSERT_TRUE(n.upload("diary-secret.txt", "x"));
    ASSERT_TRUE(n.upload("other.txt", "y"));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    // The capture starts after the listing, so what it holds comes from the search.
    test_support::LogCapture log;
    files.searchIn("secret");
    const std::string text = log.text();
    // The line gives the matches and the rows searched: one name of two contains the text. The
    // check after it looks for "diary-secret", which is longer than the search text, so it catches
    // the file's name and not the query.
    EXPECT_NE(text.find("find in files: 1 of 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("diary-secret"), std::string::npos) << text;
}

TEST(DfsFileList, ListingsRenewTheSearchBackup) {
    StorageNode n;
    const auto folder = n.folderRow("Docs");
    ASSERT_TRUE(folder);
    ASSERT_TRUE(n.upload("top.txt", "1"));
    ASSERT_TRUE(n.upload("inner.txt", "2", folder->file_id));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    files.filterByFolder("");
    files.waitForListing();
    // Both files contain a "t", but only top.txt lies in the open folder. The search also leaves a
    // backup of that listing behind, which the next steps need.
    files.searchIn("t");
    EXPECT_EQ(names(files), QStringList{"top.txt"});
    // The folder changes while a search is still in force. If the new listing did not replace the
    // backup, the empty search below would bring back top.txt.
    files.filterByFolder(QString::fromStdString(folder->file_id));
    files.waitForListing();
    files.searchIn("");
    // The rows of the folder now open, not those of the first search.
    EXPECT_EQ(names(files), QStringList{"inner.txt"});

    // Another actor's listing never shows this one's rows.
    files.searchIn("t");
    // Forty hex digits make a well-formed actor id, but one that has no files here. The search
    // just before leaves a backup of inner.txt, which would reappear below if it outlived the
    // jump.
    files.jumpToFolder(QString(40, 'd'));
    files.waitForListing();
    files.searchIn("");
    EXPECT_EQ(files.rowCount(), 0);
}

TEST(DfsFileList, ExportMessagesAndAnEncryptedUploadExportedByteIdentical) {
    StorageNode n;
    const std::string content = "content of an encrypted upload\n" + std::string(100000, 'z');
    ASSERT_TRUE(n.upload("doc.bin", content));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    ASSERT_EQ(files.rowCount(), 1);
    QSignalSpy messages(&files, &DfsFileFilterModel::message);
    // Success and failure go out on separate signals. Both are watched from the start, so the
    // count at the end can show that message carried the one success and none of the failures.
    QSignalSpy failures(&files, &DfsFileFilterModel::exportFailed);
    const auto out = n.folder() / "out";
    std::filesystem::create_directories(out);
    const QString outText = QString::fromStdString(out.string());

    files.exportFile(0, outText); // two arguments: no space check
    EXPECT_EQ(lastMessage(messages), "File exported");
    // The export bears the shown name, not the file id, and its content is the plain text that was
    // uploaded.
    EXPECT_EQ(node_test::read_text(out / "doc.bin"), content);
    EXPECT_EQ(failures.size(), 0);

    // Every failure goes out as a failure, never as the success message.
    files.exportFile(0, outText);
    // The first export left doc.bin in the folder, and a second one must refuse and not overwrite
    // it.
    EXPECT_EQ(lastMessage(failures), "The file already exists at the specified path");

    ASSERT_GT(DfsFileFilterModel::availableBytesAt(outText), 0);
    // The edge, on a volume whose free bytes the test sets.
    const qint64 free = 1000000000;
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", QByteArray::number(free).constData(), 1);
    // The size plus the reserve comes to exactly the free bytes, and equal is already too little.
    files.exportFile(0, outText, free - DfsFileFilterModel::kReserveBytes);
    EXPECT_EQ(lastMessage(failures), "Not enough free space to export file");
    // One byte less passes the space check. The export then stops at the doc.bin already there,
    // and that other message is the proof that the space check let it through.
    files.exportFile(0, outText, free - DfsFileFilterModel::kReserveBytes - 1);
    EXPECT_EQ(lastMessage(failures), "The file already exists at the specified path");
    ::unsetenv("MIRELK_AVAILABLE_DISK_BYTES");
    // The override is gone by now, so the volume's real free space counts, and a negative size is
    // still refused as lack of space.
    files.exportFile(0, outText, -5);
    EXPECT_EQ(lastMessage(failures), "Not enough free space to export file");

    files.exportFile(0, QString::fromStdString((n.folder() / "missing").string()));
    // The text after the colon is compared letter for letter, spelling included, so it has to
    // change together with the error's name.
    EXPECT_EQ(lastMessage(failures), "Failed to export file: ExportFileError::OutupDirNotExits");
    // A C file call would take such a path to end at the null character, here before its first
    // letter.
    files.exportFile(0, QString(QChar(0)) + "x");
    EXPECT_EQ(lastMessage(failures), "Invalid export path");
    // There is one row, so index 5 lies outside the list. It has to be reported as a failure and
    // not read.
    files.exportFile(5, outText);
    EXPECT_EQ(lastMessage(failures), "File not found");
    EXPECT_EQ(messages.size(), 1) << "one success, nothing else on message";

    // The copy QML opens is decrypted in the private folder of copies.
    const QString copy = files.exportData(0);
    EXPECT_TRUE(copy.startsWith(DecryptedCopies::root() + "/dfs/" + n.mainText() + "/")) << copy.toStdString();
    EXPECT_EQ(node_test::read_text(copy.toStdString()), content);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(DecryptedCopies::root()).constData(), &info), 0);
    // The mask keeps the permission bits and drops the file type. Mode 0700 admits the owner
    // alone, which matters because the copies below this folder are plain text.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// The client controller empties the copies when it is given the node (the
// start, before the root makes the storage models) and at logout; making a
// model leaves them alone.
TEST(DfsFileList, DecryptedCopiesGoAtStartAndAtLogout) {
    StorageNode n;
    ASSERT_TRUE(n.upload("doc.txt", "words"));
    // This file has to exist before setNode is called, since it stands for a copy that an earlier
    // run left behind.
    const std::filesystem::path stale = n.folder() / "tmp/files/dfs/old/left.txt";
    storage_test::writeFile(stale, "left from an earlier run");
    ClientController controller;
    controller.setNode(&n.node());
    EXPECT_FALSE(std::filesystem::exists(stale));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    const QString copy = files.exportData(0);
    ASSERT_TRUE(QFile::exists(copy));
    // Two more models, one of each mode, are made while the copy exists, to show that making a
    // model does not clear it.
    DfsFileFilterModel owners(&n.node(), 1);
    DfsFileFilterModel another(&n.node(), 0);
    EXPECT_TRUE(QFile::exists(copy));
    controller.logOut();
    EXPECT_FALSE(QFile::exists(copy));
    // Logging out removes what is in the folder but leaves the folder itself.
    EXPECT_TRUE(std::filesystem::is_directory(n.folder() / "tmp/files"));
}

TEST(DfsFileList, UsedSpaceAndTheReserveEdge) {
    StorageNode n;
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    const auto actorDir = n.folder() / "dfs" / n.main.text();
    // One file lies in a subfolder, so the sum has to descend into folders. It must also count
    // file lengths and not disk blocks: 1073741824 bytes are 1 GB and 536870912 are half of one,
    // 1.5 together.
    storage_test::sparseFile(actorDir / "sub/a", 1073741824);
    storage_test::sparseFile(actorDir / "b", 536870912);
    QSignalSpy used(&files, &DfsFileFilterModel::usedSpaceChanged);
    files.calcUsedSpace();
    EXPECT_EQ(used.count(), 1);
    // Sparse copies plus whatever the catalogue put there (a few bytes).
    EXPECT_DOUBLE_EQ(files.usedSpace(), 1.5);

    constexpr qint64 reserve = DfsFileFilterModel::kReserveBytes;
    // The arguments are the size and the free bytes, and the size plus the reserve must stay
    // strictly below the free bytes. So 5000 fits into 5001 plus the reserve, but not into 5000
    // plus the reserve.
    EXPECT_FALSE(DfsFileFilterModel::leavesReserve(1000 - reserve, 1000));
    EXPECT_TRUE(DfsFileFilterModel::leavesReserve(5000, 5001 + reserve));
    EXPECT_FALSE(DfsFileFilterModel::leavesReserve(5000, 5000 + reserve));
    EXPECT_FALSE(DfsFileFilterModel::leavesReserve(-1, 1LL << 40));
    // Here the size plus the reserve does not fit into a qint64. A sum that wrapped to a negative
    // number would look small and be let through.
    EXPECT_FALSE(DfsFileFilterModel::leavesReserve(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()));
    EXPECT_FALSE(DfsFileFilterModel::leavesReserve(0, -1));
    // Measured on the data folder's volume, the current directory. Other
    // programs on that volume free and take space meanwhile, so the edge
    // counts only where the free space read the same before and after.
    bool measured = false;
    for (int attempt = 0; attempt < 50 && !measured; ++attempt) {
        const qint64 free = DfsFileFilterModel::availableBytesAt(QDir::currentPath());
        // With the reserve added, this asks for 65536 bytes more than the free space just read, so
        // the answer has to be no.
        const bool enough = files.hasEnoughDiskSpace(free - reserve + 4096 * 16);
        // The second reading decides whether the answer counts. If the free space has moved, the
        // attempt is dropped and repeated, up to 50 times.
        if (DfsFileFilterModel::availableBytesAt(QDir::currentPath()) != free) continue;
        measured = true;
        EXPECT_FALSE(enough);
    }
    EXPECT_TRUE(measured) << "the volume's free space changed at every reading";
    // This uses the real volume, so the machine running the test must have more than the reserve
    // free.
    EXPECT_TRUE(files.hasEnoughDiskSpace(0));
    EXPECT_FALSE(files.hasEnoughDiskSpace(-1));
    EXPECT_FALSE(files.hasEnoughDiskSpace(std::numeric_limits<qint64>::max()));

    // The first call comes before the spy and only sets a known value. Setting 10 again must stay
    // silent, and 11 must signal once.
    files.setMaxSpace(10);
    QSignalSpy maxSpace(&files, &DfsFileFilterModel::maxSpaceChanged);
    files.setMaxSpace(10);
    EXPECT_EQ(maxSpace.count(), 0);
    files.setMaxSpace(11);
    EXPECT_EQ(maxSpace.count(), 1);
    EXPECT_EQ(files.fileSize(QString::fromStdString((actorDir / "b").string())), 536870912);
    EXPECT_EQ(files.fileSize("/no/such/file"), 0);
}

// The page hands the dialog's file: URL as it came: spaces and letters
// beyond ASCII percent-encoded. Size and name are those of the file.
TEST(DfsFileList, FileSizeAndNameOfAFileUrl) {
    StorageNode n;
    DfsFileFilterModel files(&n.node(), 0);
    ClientController controller;
    // The two escaped bytes are the UTF-8 form of a single letter, which is why the encoded URL
    // below must contain %C3%BC.
    const auto local = n.folder() / "up" / "a b \xc3\xbc.txt";
    storage_test::writeFile(local, "twelve bytes");
    const QString path = QString::fromStdString(local.string());
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // Makes sure the URL really is percent-encoded. Otherwise the checks below would pass without
    // any decoding having been tested.
    ASSERT_TRUE(url.contains("a%20b%20%C3%BC.txt")) << url.toStdString();
    // The text "twelve bytes" is 12 bytes long. The URL and the plain path must give the same
    // answer, both for the size and for the name.
    EXPECT_EQ(files.fileSize(url), 12);
    EXPECT_EQ(files.fileSize(path), 12);
    EXPECT_EQ(controller.fileName(url), QString::fromUtf8("a b \xc3\xbc.txt"));
    EXPECT_EQ(controller.fileName(path), QString::fromUtf8("a b \xc3\xbc.txt"));
    // A folder is no file to upload.
    EXPECT_EQ(files.fileSize(QUrl::fromLocalFile(QString::fromStdString((n.folder() / "up").string())).toString()), 0);
}

// MIRELK_AVAILABLE_DISK_BYTES stands for the data folder's free bytes; the
// size plus the reserve must stay below them (equal is too little).
TEST(DfsFileList, EnoughDiskSpaceFollowsTheInjectedFreeBytes) {
    StorageNode n;
    DfsFileFilterModel files(&n.node(), 0);
    constexpr qint64 reserve = DfsFileFilterModel::kReserveBytes;
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", std::to_string(reserve + 1000).c_str(), 1);
    // The free bytes are the reserve plus 1000. A size of 999 stays one byte below them with the
    // reserve added, while 1000 reaches them exactly and is refused.
    EXPECT_TRUE(files.hasEnoughDiskSpace(999));
    EXPECT_FALSE(files.hasEnoughDiskSpace(1000));
    EXPECT_TRUE(files.hasEnoughDiskSpace(0));
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", "0", 1);
    // With nothing free even an empty file is refused, because the reserve itself is not there.
    EXPECT_FALSE(files.hasEnoughDiskSpace(0));
    ::unsetenv("MIRELK_AVAILABLE_DISK_BYTES");
}

TEST(DfsFileList, ThumbnailsOfUploadsComeFromTheDecryptedName) {
    StorageNode n;
    const QByteArray png = smallPng();
    ASSERT_TRUE(n.upload("pic.png", png.toStdString()));
    // Larger than a thumbnail is made of.
    ASSERT_TRUE(n.upload("huge.png", std::string(DfsFileFilterModel::kMaxThumbnailBytes + 1, 'p')));
    DfsFileFilterModel files(&n.node(), 0);
    ModelWatch watch(&files);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    ASSERT_EQ(files.rowCount(), 2);
    // Nothing is read on this thread: the rows come without their picture.
    files.waitForThumbnails();
    const int pic = files.findIndexByField("name", "pic.png");
    const int huge = files.findIndexByField("name", "huge.png");
    ASSERT_GE(pic, 0);
    // The picture is the uploaded file's own bytes in base64, not a scaled or newly encoded image,
    // so it can be compared with the PNG byte for byte.
    EXPECT_EQ(files.get(pic).value("base64").toString(),
              "data:image/png;base64," + QString::fromLatin1(png.toBase64()));
    EXPECT_EQ(files.get(huge).value("base64").toString(), QString());
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFileList, NamesThatAreNoPlainFileNameGetNoPathThumbnailOrExport) {
    StorageNode n;
    // A catalogue row as a peer could have announced it, name unsealed.
    const auto stored = n.upload("good.png", smallPng().toStdString());
    ASSERT_TRUE(stored);
    const Dfs::DirRow& original = *stored;
    const char* badNames[] = {"../../escape.png", "..", "a/b.png", "CON.png", "x\\y.png"};
    auto db = n.dfs().dirs_db();
    // Each pass rewrites the name of the same catalogue row and then makes a new model, so the
    // listing reads the changed row afresh.
    for (const char* bad : badNames) {
        // The name is bound as a parameter, so its slashes and backslashes reach the table
        // unchanged. Setting encryption to 0 marks it as plain text, and the listing then shows it
        // as it stands.
        const std::string sql = "UPDATE ActorsFiles SET name = ?1, encryption = 0 WHERE file_id = '" +
                                original.file_id + "'";
        ASSERT_TRUE(db->select_checked(sql, "ActorsFiles", DbRow{{"name", bad}}));
        DfsFileFilterModel files(&n.node(), 0);
        files.jumpToFolder(n.mainText());
        files.waitForListing();
        ASSERT_EQ(files.rowCount(), 1) << bad;
        const QVariantMap row = files.get(0);
        EXPECT_EQ(row.value("name").toString(), QString(bad));
        // The bad name is still shown to the user, but no path or type is derived from it, and the
        // thumbnail and both kinds of export must come to nothing as well.
        EXPECT_EQ(row.value("path").toString(), QString()) << bad;
        EXPECT_EQ(row.value("type").toString(), QString()) << bad;
        files.waitForThumbnails();
        EXPECT_EQ(files.get(0).value("base64").toString(), QString()) << bad;
        EXPECT_EQ(files.exportData(0), QString()) << bad;
        QSignalSpy messages(&files, &DfsFileFilterModel::exportFailed);
        // The target lies two levels down on purpose. From out/deep the name "../../escape.png"
        // would land in the node's folder, where the test looks for it, as it also does one level
        // up in out.
        const auto out = n.folder() / "out" / "deep";
        std::filesystem::create_directories(out);
        files.exportFile(0, QString::fromStdString(out.string()));
        EXPECT_EQ(lastMessage(messages), "Failed to export file: ExportFileError::Unknown") << bad;
        EXPECT_FALSE(std::filesystem::exists(n.folder() / "escape.png"));
        EXPECT_FALSE(std::filesystem::exists(n.folder() / "out" / "escape.png"));
    }
}

// The folder dialog's URL of a folder whose name has a space and a letter
// outside ASCII: percent-encoded, it names the folder all the same. Relative
// paths and other schemes name nothing to write into.
TEST(DfsFileList, ExportTakesTheDialogsUrlAndRefusesRelativePaths) {
    StorageNode n;
    ASSERT_TRUE(n.upload("notes.txt", "some notes"));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    ASSERT_EQ(files.rowCount(), 1);
    QSignalSpy messages(&files, &DfsFileFilterModel::message);
    QSignalSpy failures(&files, &DfsFileFilterModel::exportFailed);
    const QString folder = QString::fromStdString(n.folder().string()) + QStringLiteral("/My Docs \u00e9");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString url = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
    ASSERT_TRUE(url.contains("My%20Docs%20%C3%A9")) << url.toStdString();
    // The size given is the 10 bytes of "some notes", so this export, unlike one with two
    // arguments, also passes through the space check.
    files.exportFile(0, url, 10);
    EXPECT_EQ(lastMessage(messages), "File exported");
    EXPECT_EQ(failures.size(), 0) << lastMessage(failures).toStdString();
    QFile written(folder + "/notes.txt");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("some notes"));

    // Relative: it would land in the data folder (the current directory).
    for (const QString& bad : {QStringLiteral("out"), QStringLiteral("./out"), QStringLiteral(""),
                               QStringLiteral("http://example.invalid/out")}) {
        // The folder "out" is made in the current directory first, so that a refusal cannot be put
        // down to a missing target. The path has to be turned down for being relative.
        ASSERT_TRUE(QDir().mkpath("out"));
        files.exportFile(0, bad);
        EXPECT_EQ(lastMessage(failures), "Invalid export path") << bad.toStdString();
        EXPECT_FALSE(QFile::exists("out/notes.txt")) << bad.toStdString();
    }
    EXPECT_EQ(messages.size(), 1);
}

// The free-space test measures the volume the copy goes to: a size that fits
// the program's volume but not the target's is refused.
TEST(DfsFileList, ExportMeasuresTheTargetFoldersVolume) {
    StorageNode n;
    ASSERT_TRUE(n.upload("notes.txt", "some notes"));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    QSignalSpy messages(&files, &DfsFileFilterModel::message);
    QSignalSpy failures(&files, &DfsFileFilterModel::exportFailed);
    // Read before the variable is set, because the override would otherwise stand in for the real
    // figure. It is unset again before the target's free space is read.
    const qint64 ownVolume = Utils::available_disk_space();
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", "1000", 1);
    EXPECT_EQ(DfsFileFilterModel::availableBytesAt(QString::fromStdString(n.folder().string())), 1000);
    ::unsetenv("MIRELK_AVAILABLE_DISK_BYTES");
    const QString shm = QStringLiteral("/dev/shm");
    const qint64 target = DfsFileFilterModel::availableBytesAt(shm);
    // The test means something only if the program's volume has at least two reserves more free
    // than the target. Otherwise a size could not clearly fit the one and fail on the other.
    if (target <= 0 || ownVolume <= 0 || ownVolume < target + 2 * DfsFileFilterModel::kReserveBytes)
        GTEST_SKIP() << "no smaller second volume to export to";
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const QString into = shm + QStringLiteral("/mirelk-export-") + QString::number(::getpid());
    ASSERT_TRUE(QDir().mkpath(into));
    // Fits the program's volume, not the target's.
    const qint64 size = target - DfsFileFilterModel::kReserveBytes + DfsFileFilterModel::kReserveBytes / 2;
    files.exportFile(0, into, size);
    EXPECT_EQ(lastMessage(failures), "Not enough free space to export file");
    EXPECT_FALSE(QFile::exists(into + "/notes.txt"));
    files.exportFile(0, into, 10);
    EXPECT_EQ(lastMessage(messages), "File exported");
    // The folder lies outside the node's own, so the test removes it itself.
    QDir(into).removeRecursively();
}

// A copy to share is only named when it is there: a stored copy that has
// gone makes the export fail, and no path comes back.
TEST(DfsFileList, ExportDataOfAFileWhoseExportFailsIsEmpty) {
    StorageNode n;
    const auto row = n.upload("gone.txt", "soon gone");
    ASSERT_TRUE(row);
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    ASSERT_EQ(files.rowCount(), 1);
    const auto stored = Dfs::stored_file_path(n.main, row->file_id);
    ASSERT_TRUE(stored);
    // The stored copy is removed after the listing, so the model still has the row and the failure
    // arises in the export itself.
    ASSERT_TRUE(std::filesystem::remove(*stored));
    EXPECT_EQ(files.exportData(0), QString());
}

TEST(DfsFileList, JumpToFolderRefusesWhatIsNoActorId) {
    StorageNode n;
    ASSERT_TRUE(n.upload("a.txt", "a"));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    ASSERT_EQ(files.rowCount(), 1);
    QSignalSpy changed(&files, &DfsFileFilterModel::currentActorChanged);
    // The third text consists of hex digits but has 41 of them, one more than an id holds. After
    // each refusal the actor and its row must stay as they were, with no change signal.
    for (const QString& text : {QString("../../x"), QString("not hex"), QString(41, 'a'), QString("..")}) {
        files.jumpToFolder(text);
        files.waitForListing();
        EXPECT_EQ(files.currentActor(), n.mainText());
        EXPECT_EQ(files.rowCount(), 1);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(n.folder() / "x"));
    // 39 digits are an id, left-padded.
    files.jumpToFolder(QString(39, 'e'));
    files.waitForListing();
    // One zero in front brings the 39 digits up to the 40 of an id.
    EXPECT_EQ(files.currentActor(), "0" + QString(39, 'e'));
}

// Each row of a listing, small (each copy looked at) or large (the owner's
// folder read once), says what the row alone says: the type its name
// implies, progress 100 only for a copy of exactly the row's size, and its
// own creation time.
TEST(DfsFileList, RowsOfSmallAndLargeListingsSayWhatEachRowSays) {
    StorageNode n;
    // The names mix endings in upper case, double endings, no ending and a leading dot. There are
    // 16 of them for 200 rows, so names repeat and only the file id tells rows apart.
    const QStringList names{"a.txt", "b.PDF", "c.tar.gz", "Makefile", "README", "d.ts", "e.jpeg", "noext",
                            "f.JPG", ".hidden", "g.c", "h.doc", "i.mp4", "j.odt", "k.html", "l.tar"};
    const std::string folder(64, 'f');
    // The rows are 250 ms apart and start 19 seconds into a minute. Row 164 is 41000 ms later and
    // opens the next minute, so a creation time carried over from another row would show.
    const std::uint64_t base = 1700000059000; // rows cross minute and second boundaries
    auto db = n.dfs().dirs_db();
    const std::filesystem::path copies = n.folder() / "dfs" / n.main.text();
    std::map<QString, int> progressOf;
    for (int i = 0; i < 200; ++i) {
        Dfs::DirRow row;
        row.actor_id = row.owner_id = n.main;
        const std::string digits = std::to_string(i);
        // The id is filled with "a" up to 64 characters and ends in the row's number, so row 42
        // has 62 of them and then "42". The check below strips them to get the number back.
        row.file_id = std::string(64 - digits.size(), 'a') + digits;
        row.hash = "h";
        // Puts rows 0, 20 and so on up to 180 into the folder: ten rows, which make the small
        // listing at the end.
        if (i % 20 == 0) row.folder = folder;
        row.name = names[i % names.size()].toStdString();
        // The sizes are 10, 11 and 12 in turn. Rows of size 10 get a whole copy, rows of size 11
        // get one of 10 bytes, and rows of size 12 get none, so only the first kind may show
        // progress 100.
        row.size = 10 + static_cast<std::uint64_t>(i % 3);
        row.type = Dfs::FileType::File;
        row.state = Dfs::FileState::Ready;
        row.created = base + 250 * static_cast<std::uint64_t>(i);
        // The rows go straight into the catalogue without an upload, which lets the test choose
        // the ids, sizes and times itself.
        ASSERT_TRUE(db->insert("ActorsFiles", DbConnector::to_row(row)));
        // A third of the copies are whole, a third a byte short, a third missing.
        if (i % 3 == 0) storage_test::writeFile(copies / row.file_id, std::string(row.size, 'c'));
        if (i % 3 == 1) storage_test::writeFile(copies / row.file_id, std::string(row.size - 1, 'c'));
        progressOf[QString::fromStdString(row.file_id)] = i % 3 == 0 ? 100 : 0;
    }
    DfsFileFilterModel files(&n.node(), 0);
    ModelWatch watch(&files);
    // Works out each row's expected values from that row alone and is used for both listings, so
    // the two ways of reading must agree. A failed ASSERT in here leaves the lambda only, and the
    // test goes on.
    const auto check = [&](int expected) {
        ASSERT_EQ(files.rowCount(), expected);
        for (const QVariantMap& row : files.rows()) {
            const QString path = row.value("path").toString();
            EXPECT_EQ(path, QDir::currentPath() + "/dfs/" + n.mainText() + "/" + row.value("name").toString());
            EXPECT_EQ(row.value("type").toString(), Utils::preferred_suffix(path)) << path.toStdString();
            EXPECT_EQ(row.value("progress").toInt(), progressOf[row.value("fileId").toString()]);
            const int i = row.value("fileId").toString().remove(QRegularExpression("^a+")).toInt();
            EXPECT_EQ(row.value("created").toString(),
                      QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(base + 250 * i)).toString("MMM dd, hh:mm"));
        }
    };
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    check(200);
    files.filterByFolder(QString::fromStdString(folder));
    files.waitForListing();
    check(10);
    files.waitForThumbnails();
    EXPECT_EQ(watch.complaints(), 0u);
}
