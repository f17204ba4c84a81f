// The client controller's file actions: uploads through addFiles on a real
// node's store, copies into the download folder, names and pictures.

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include "SRC/client/client_controller.h"
#include "SRC/storage/dfs_folder_model.h"
#include "storage_fixture.h"
#include "utils/hash.h"

using storage_test::StorageNode;

namespace {

// Records on which thread the store took each upload.
struct UploadThreads {
    // The connection keeps a pointer to this object, so no upload may finish after it is gone. The
    // tests declare it before the controller, whose destructor waits for the uploads and runs
    // first.
    explicit UploadThreads(DfsController& dfs) {
        // A direct connection runs the lambda on the thread that emits the signal. A queued one
        // would run it on the thread of the store object and so record the wrong thread.
        QObject::connect(
            &dfs, &DfsController::added, &dfs,
            [this](ActorId, Dfs::DirRow row) {
                // The lambda may run on a pool thread while the test reads the map, so both sides
                // take the mutex.
                std::lock_guard lock(mutex);
                threads[row.file_id] = QThread::currentThread();
            },
            Qt::DirectConnection);
    }
    // Gives the thread only if exactly one file was recorded, and nullptr for none or several. The
    // map is keyed by file id, so a second signal for the same file does not count as another
    // upload.
    QThread* only() {
        std::lock_guard lock(mutex);
        return threads.size() == 1 ? threads.begin()->second : nullptr;
    }
    std::mutex mutex;
    std::map<std::string, QThread*> threads;
};

QString path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Gives up after 60 seconds and returns false. More signals than asked for also satisfy it, so
// tests that want an exact number spin a little longer and compare the count again.
bool waitFor(QSignalSpy& spy, int count) {
    return node_test::spin_until([&] { return spy.count() >= count; }, 60000);
}

} // namespace

TEST(ClientUploads, AddFilesTable) {
    StorageNode n;
    ClientController controller;
    controller.setNode(&n.node());
    QSignalSpy results(&controller, &ClientController::resultAddFile);
    const auto sources = n.folder() / "up";

    controller.addFiles({});
    // Nothing is expected, so the test has to give a wrong, late result time to arrive before it
    // looks.
    node_test::spin_for(100);
    EXPECT_EQ(results.count(), 0);

    // Three paths: the first goes up, alone.
    for (const char* name : {"report.pdf", "b.txt", "c.txt"}) storage_test::writeFile(sources / name, name);
    controller.addFiles({path(sources / "report.pdf"), path(sources / "b.txt"), path(sources / "c.txt")});
    EXPECT_EQ(results.count(), 0); // after the call has returned
    ASSERT_TRUE(waitFor(results, 1));
    node_test::spin_for(100);
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(results.at(0).at(0).toString(), "report.pdf was successfully uploaded to storage.");
    EXPECT_EQ(results.at(0).at(1).toString(), path(sources / "report.pdf"));
    // The count alone would not show a second file stored without a report, so the store itself is
    // asked as well.
    EXPECT_FALSE(n.dfs().file_by_name(n.main, "b.txt").has_value());
    EXPECT_TRUE(n.dfs().file_by_name(n.main, "report.pdf").has_value());

    // The same name again into the same folder.
    controller.addFiles({path(sources / "report.pdf")});
    ASSERT_TRUE(waitFor(results, 2));
    EXPECT_EQ(results.at(1).at(0).toString(), "Error: DfsError::DirDuplicate");

    // A file URL names its local file.
    storage_test::writeFile(sources / "url.txt", "u");
    const QString url = QUrl::fromLocalFile(path(sources / "url.txt")).toString();
    controller.addFiles({url}, 0, QString());
    ASSERT_TRUE(waitFor(results, 3));
    EXPECT_EQ(results.at(2).at(0).toString(), "url.txt was successfully uploaded to storage.");
    // The result carries the entry just as it was passed, here the URL and not the local path, so
    // a caller can match results to its own list.
    EXPECT_EQ(results.at(2).at(1).toString(), url);

    // No service folder has the number 7. The error comes through the result signal like any other
    // and does not reach the caller as an exception; b.txt is not stored and can be used again
    // below.
    controller.addFiles({path(sources / "b.txt")}, 7);
    ASSERT_TRUE(waitFor(results, 4));
    EXPECT_EQ(results.at(3).at(0).toString(), "Exception: Invalid integer for ServiceFolder");
    EXPECT_EQ(results.at(3).at(1).toString(), path(sources / "b.txt"));

    // Over the store's limit (a sparse file: no disk is spent).
    storage_test::sparseFile(sources / "big.bin", DfsController::max_file_size + 1);
    controller.addFiles({path(sources / "big.bin")});
    // Even a refusal is reported only after addFiles has returned, so callers can rely on one
    // order of events.
    EXPECT_EQ(results.count(), 4);
    ASSERT_TRUE(waitFor(results, 5));
    EXPECT_EQ(results.at(4).at(0).toString(), "Error: The file exceeds the allowed limit of 700 MB.");

    // Into a folder, and into a service folder.
    const auto folder = n.folderRow("Docs");
    ASSERT_TRUE(folder);
    controller.addFiles({path(sources / "b.txt")}, 0, QString::fromStdString(folder->file_id));
    controller.addFiles({path(sources / "c.txt")}, 3);
    ASSERT_TRUE(waitFor(results, 7));
    // The two run side by side: either may report first.
    const int bAt = results.at(5).at(1).toString() == path(sources / "b.txt") ? 5 : 6;
    EXPECT_EQ(results.at(bAt).at(1).toString(), path(sources / "b.txt"));
    EXPECT_EQ(results.at(bAt).at(0).toString(), "b.txt was successfully uploaded to storage.");
    EXPECT_EQ(results.at(11 - bAt).at(0).toString(), "c.txt was successfully uploaded to storage.");
    // The same name again into that folder (its row holds the folder sealed).
    controller.addFiles({path(sources / "b.txt")}, 0, QString::fromStdString(folder->file_id));
    ASSERT_TRUE(waitFor(results, 8));
    EXPECT_EQ(results.at(7).at(0).toString(), "Error: DfsError::DirDuplicate");
    DfsFolderModel folders(&n.node());
    folders.refresh(n.mainText());
    // The refresh goes on in the background, so the count is read only once it is over. It is 1
    // because the refused duplicate left no second entry.
    folders.waitForRefresh();
    EXPECT_EQ(folders.getFileCount(QString::fromStdString(folder->file_id)), 1);
    const auto chat = n.dfs().file_by_name(n.main, "c.txt");
    ASSERT_TRUE(chat);
    // Service folder 3 appears in the row under this name, in contrast to the file id used for a
    // folder of the user's.
    EXPECT_EQ(chat->folder.value_or(""), ":Chat");

    controller.addFiles({path(sources / "missing.txt")});
    ASSERT_TRUE(waitFor(results, 9));
    // Only the start is fixed here: the test asks for a store error, not for a certain one.
    EXPECT_TRUE(results.at(8).at(0).toString().startsWith("Error: DfsError::")) << results.at(8).at(0).toString().toStdString();
}

// One node per process: one size per case.
void uploadOfSize(qint64 size, bool onCaller) {
    StorageNode n;
    // The tracker has to be connected before the upload starts, or the signal would be missed.
    UploadThreads threads(n.dfs());
    ClientController controller;
    controller.setNode(&n.node());
    QSignalSpy results(&controller, &ClientController::resultAddFile);
    const auto file = n.folder() / "up" / "blob.bin";
    storage_test::writeFile(file, std::string(static_cast<std::size_t>(size), 'b'));
    controller.addFiles({path(file)});
    EXPECT_EQ(results.count(), 0);
    ASSERT_TRUE(waitFor(results, 1));
    EXPECT_EQ(results.at(0).at(0).toString(), "blob.bin was successfully uploaded to storage.");
    // A nullptr also differs from the current thread, so without this check an upload that was
    // never recorded would pass as one that ran on the pool.
    ASSERT_NE(threads.only(), nullptr);
    EXPECT_EQ(threads.only() == QThread::currentThread(), onCaller);
}

// 5 * 1024 * 1024 bytes. The tests take this size, one byte more and a single byte, so a choice of
// thread that depended on this boundary would show.
constexpr qint64 kFiveMebibytes = 5242880;

// A store of a few MiB takes seconds: no upload may run on the caller, the
// GUI thread, however small.
TEST(ClientUploads, FiveMebibytesRunOnThePool) { uploadOfSize(kFiveMebibytes, false); }

TEST(ClientUploads, OneByteMoreRunsOnThePool) { uploadOfSize(kFiveMebibytes + 1, false); }

TEST(ClientUploads, ASmallFileRunsOnThePoolAndReportsLater) { uploadOfSize(1, false); }

// A drop hands the files one call each: every one is stored and reports
// once, whatever order the pool finishes them in.
TEST(ClientUploads, OneCallPerFileStoresEachAndReportsEach) {
    StorageNode n;
    ClientController controller;
    controller.setNode(&n.node());
    QSignalSpy results(&controller, &ClientController::resultAddFile);
    const auto sources = n.folder() / "drop";
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        const auto file = sources / ("f" + std::to_string(i) + ".txt");
        // The lengths run from 100 to 105, so no two of the files have the same content.
        storage_test::writeFile(file, std::string(100 + i, 'd'));
        paths << QUrl::fromLocalFile(path(file)).toString();
    }
    for (const QString& p : paths) controller.addFiles({p}, 0, QString());
    EXPECT_EQ(results.count(), 0);
    ASSERT_TRUE(waitFor(results, 6));
    // A file that reports twice would bring a seventh result, which needs a moment to arrive
    // before the count is compared.
    node_test::spin_for(100);
    ASSERT_EQ(results.count(), 6);
    QStringList reported;
    for (const auto& r : results) {
        reported << r.at(1).toString();
        EXPECT_TRUE(r.at(0).toString().endsWith(" was successfully uploaded to storage.")) << r.at(0).toString().toStdString();
    }
    // The pool may finish the files in any order, so both lists are sorted before they are
    // compared.
    reported.sort();
    QStringList expected = paths;
    expected.sort();
    EXPECT_EQ(reported, expected);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(n.dfs().file_by_name(n.main, "f" + std::to_string(i) + ".txt").has_value()) << i;
}

TEST(ClientUploads, TheControllerWaitsForItsUploads) {
    StorageNode n;
    UploadThreads threads(n.dfs());
    const auto file = n.folder() / "up" / "late.bin";
    // Three times the size, 15 MiB, makes it likely that the upload is still running when the
    // controller goes out of scope.
    storage_test::writeFile(file, std::string(kFiveMebibytes * 3, 'l'));
    {
        ClientController controller;
        controller.setNode(&n.node());
        controller.addFiles({path(file)});
    } // the destructor waits; the result is dropped with the controller
    // No event loop has run since the call, so the record can only come from the upload itself,
    // which must have stored its file before the destructor returned.
    EXPECT_NE(threads.only(), nullptr);
    // Anything still queued for the controller that is gone would be delivered now, and must do no
    // harm.
    node_test::spin_for(100);
}

TEST(ClientFiles, SaveFileNeverReplacesAnotherFile) {
    StorageNode n;
    ClientController controller;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    ASSERT_FALSE(downloads.isEmpty());
    const auto source = n.folder() / "copy" / "doc.txt";
    storage_test::writeFile(source, "the document");
    // saveFile returns 1 for a copy made, 2 when the file is already there with the same content,
    // and 0 for a failure. It takes a file URL as well as a plain path.
    EXPECT_EQ(controller.saveFile("file://" + path(source)), 1);
    EXPECT_EQ(node_test::read_text((downloads + "/doc.txt").toStdString()), "the document");
    EXPECT_EQ(controller.saveFile(path(source)), 2);

    // A different file of that name, even of the same size, stays.
    storage_test::writeFile((downloads + "/doc.txt").toStdString(), "user's file!");
    // Both texts are 12 characters long, so only a comparison of the content can tell the files
    // apart.
    EXPECT_EQ(controller.saveFile(path(source)), 1);
    EXPECT_EQ(node_test::read_text((downloads + "/doc.txt").toStdString()), "user's file!");
    EXPECT_EQ(node_test::read_text((downloads + "/doc (1).txt").toStdString()), "the document");
    // "doc (1).txt" already holds this very document, yet another copy is made: only the file with
    // the plain name is compared, and the numbers just look for a free name.
    EXPECT_EQ(controller.saveFile(path(source)), 1);
    EXPECT_TRUE(QFile::exists(downloads + "/doc (2).txt"));

    // A missing source is a failed copy, not "already there".
    EXPECT_EQ(controller.saveFile(path(n.folder() / "copy" / "nothing.txt")), 0);
    // The file in the download folder is empty and the source of that name does not exist. Taking
    // an unreadable source for empty content would make the two look equal and return 2.
    storage_test::writeFile((downloads + "/empty.txt").toStdString(), "");
    EXPECT_EQ(controller.saveFile(path(n.folder() / "copy" / "empty.txt")), 0);
}

TEST(ClientFiles, ExportAttachNamesAJpegJpg) {
    StorageNode n;
    ClientController controller;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString jpeg = path(n.folder() / "picture.jpeg");
    ASSERT_TRUE(image.save(jpeg, "JPEG"));
    const QVariantMap result = controller.exportAttach(QUrl::fromLocalFile(jpeg).toString());
    EXPECT_TRUE(result.value("ok").toBool());
    EXPECT_TRUE(result.value("name").toString().startsWith("Image_"));
    EXPECT_TRUE(result.value("name").toString().endsWith(".jpg"));
    // "path" is only the folder; the full name of the copy is put together from "path" and "name".
    EXPECT_EQ(result.value("path").toString(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_TRUE(QFile::exists(result.value("path").toString() + "/" + result.value("name").toString()));
}

TEST(ClientFiles, FileNames) {
    ClientController controller;
    struct Case {
        const char* in;
        const char* out;
    };
    // A run of characters that are not allowed becomes one underscore, so "a:?*b" ends as "a_b"
    // and not "a___b". Blanks are trimmed at the ends and joined into one inside.
    for (const Case c : {Case{"a:b", "a_b"}, Case{"a?b", "a_b"}, Case{"a:?*b", "a_b"}, Case{"a\\b", "a_b"},
                         Case{"  two   words ", "two words"}, Case{"plain.txt", "plain.txt"}})
        EXPECT_EQ(controller.fixFileName(c.in), QString(c.out)) << c.in;
    EXPECT_EQ(controller.fileName("/x/y/report.pdf"), "report.pdf");
    // A file that cannot be found makes uploadFile return false at once, and no node is set here
    // either.
    EXPECT_FALSE(controller.uploadFile("/no/such/file"));
}

TEST(ClientFiles, AvatarsGoFirstPortfolioEntriesLast) {
    StorageNode n;
    ClientController controller;
    controller.setNode(&n.node());
    const auto first = n.folder() / "first.png";
    const auto second = n.folder() / "second.png";
    storage_test::writeFile(first, "first picture");
    storage_test::writeFile(second, "second picture");
    // The two files differ in content, so their hashes differ, and the order of the hashes in the
    // profile shows the order of the entries.
    const std::string h1 = *Utils::calculate_file_hash(first);
    const std::string h2 = *Utils::calculate_file_hash(second);
    QSignalSpy sent(&controller, &ClientController::sendProfile);
    QSignalSpy avatarImage(&controller, &ClientController::updateAvatarImage);
    controller.addAvatar(QUrl::fromLocalFile(path(first)).toString(), false, 0, 0, 10);
    controller.addAvatar(path(second), true, 0, 0, 10);
    // The picture added last stands first, and a URL works as well as a plain path.
    EXPECT_EQ(controller.profile().avatar(), (QStringList{QString::fromStdString(h2), QString::fromStdString(h1)}));
    // A type without a portfolio keeps none, and still sends the profile.
    controller.addPortfolio(path(first));
    EXPECT_TRUE(controller.profile().portfolio().isEmpty());
    // Two avatars and the portfolio entry that was not kept make three.
    EXPECT_EQ(sent.count(), 3);
    // profile() is changed as a copy and only takes effect through setProfile. With type 5 the
    // profile keeps a portfolio.
    Profile model = controller.profile();
    model.setType(5);
    controller.setProfile(model);
    // Counted after setProfile, so that a signal it may send itself does not enter the comparison.
    const int before = sent.count();
    controller.addPortfolio(path(first));
    controller.addPortfolio(path(second));
    // Portfolio entries are added at the end, the opposite of the avatars above.
    EXPECT_EQ(controller.profile().portfolio(), (QStringList{QString::fromStdString(h1), QString::fromStdString(h2)}));
    EXPECT_EQ(sent.count(), before + 2);
    // The picture signal can arrive later than the call that caused it, so the test waits for one
    // per avatar.
    ASSERT_TRUE(node_test::spin_until([&] { return avatarImage.count() == 2; }, 5000));
    EXPECT_EQ(controller.currentDfsLimit(), DfsController::default_max_size);
}
