// The file list's listings run off the GUI thread: the call returns before
// the rows, `loading` holds until they are in (one insertion), a newer
// listing wins over an older one, and what the store adds meanwhile stays.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>

#include "SRC/storage/dfs_file_filter_model.h"
#include "dfs/dir_row_forms.h"
#include "storage_fixture.h"
#include "utils/db_connector.h"

using storage_test::ModelWatch;
using storage_test::StorageNode;

namespace {

// Pads the decimal text on the left with 'b' up to 64 characters, so each number gets its own id
// that still reads as hex: 150 becomes 61 b's followed by "150".
std::string hexId(long i) {
    std::string text = std::to_string(i);
    return std::string(64 - text.size(), 'b') + text;
}

// `count` Ready files of the main actor with plain names, in `folder` when
// one is given; newest last.
void insertFiles(StorageNode& n, long first, long count, const std::string& folder = {}) {
    auto db = n.dfs().dirs_db();
    // One transaction around the whole batch: 10000 separate commits would make the setup slow.
    db->query("BEGIN;");
    for (long i = first; i < first + count; ++i) {
        Dfs::DirRow row;
        row.actor_id = row.owner_id = n.main;
        row.file_id = hexId(i);
        row.hash.assign(1, 'h');
        if (!folder.empty()) row.folder = folder;
        row.name = "file-" + std::to_string(i) + ".txt";
        row.size = 100;
        row.type = Dfs::FileType::File;
        row.state = Dfs::FileState::Ready;
        // The time grows with i, which fixes the order the tests expect: after insertFiles(n, 0,
        // 10000), file-9999.txt is the newest of them.
        row.created = row.last_modified = 1700000000000 + i;
        db->insert("ActorsFiles", DbConnector::to_row(row));
    }
    db->query("COMMIT;");
}

// Keeps the model's row order, unsorted, so comparing the result checks the order as well as the
// names.
QStringList names(const DfsFileFilterModel& model) {
    QStringList out;
    for (const QVariantMap& row : model.rows()) out << row.value("name").toString();
    return out;
}

// The loading values the model announced, in order.
struct LoadingLog {
    // The lambda holds this log's address, so the log must not be copied or moved while the model
    // can still signal. It reads loading() inside the signal, which catches a value announced too
    // early or too late.
    explicit LoadingLog(DfsFileFilterModel& model) {
        QObject::connect(&model, &DfsFileFilterModel::loadingChanged, &model,
                         [this, &model] { values.push_back(model.loading()); });
    }
    std::vector<bool> values;
};

} // namespace

TEST(DfsFileListing, ATenThousandRowListingReturnsBeforeItsRowsAndLoadsUntilTheyAreIn) {
    StorageNode n;
    insertFiles(n, 0, 10000);
    ASSERT_TRUE(n.upload("stored.txt", std::string(4096, 's'))); // a stored copy to count
    DfsFileFilterModel files(&n.node(), 0);
    ModelWatch watch(&files);
    LoadingLog loading(files);
    QSignalSpy inserted(&files, &QAbstractItemModel::rowsInserted);
    QSignalSpy used(&files, &DfsFileFilterModel::usedSpaceChanged);

    // No event is processed between this call and the checks below, so they see the model as the
    // call left it.
    files.jumpToFolder(n.mainText());
    EXPECT_TRUE(files.loading());
    EXPECT_EQ(files.rowCount(), 0) << "the call returns before its rows";
    EXPECT_EQ(files.currentActor(), n.mainText());
    EXPECT_EQ(used.count(), 0);

    ASSERT_TRUE(node_test::spin_until([&] { return !files.loading(); }, 60000));
    EXPECT_EQ(files.rowCount(), 10001);
    EXPECT_EQ(files.get(0).value("name").toString(), "stored.txt"); // newest first
    EXPECT_EQ(files.get(1).value("name").toString(), "file-9999.txt");
    ASSERT_EQ(inserted.count(), 1) << "one insertion";
    // The third argument of rowsInserted is the last row's index: 10000 inserted files and one
    // upload make 10001 rows, 0 to 10000.
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 10000);
    EXPECT_EQ(used.count(), 1) << "the used space comes with the rows";
    EXPECT_EQ(loading.values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(files.inFolder());
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFileListing, ANewerListingWins) {
    StorageNode n;
    const auto folder = n.folderRow("Docs");
    ASSERT_TRUE(folder);
    insertFiles(n, 0, 3000);
    // Numbers 5000 and 5001 lie outside the 0 to 2999 used above, so no file id occurs twice.
    insertFiles(n, 5000, 2, folder->file_id);

    struct Case {
        const char* name;
        // What happens to the actor's whole listing before the folder's is asked.
        enum { Queued, Running, Finished } older;
    };
    for (const Case c : {Case{"asked in the same turn", Case::Queued},
                         Case{"reading the catalogue", Case::Running},
                         Case{"its rows on their way", Case::Finished}}) {
        // A new model for each case, so the spies and the log start empty.
        DfsFileFilterModel files(&n.node(), 0);
        ModelWatch watch(&files);
        LoadingLog loading(files);
        QSignalSpy inserted(&files, &QAbstractItemModel::rowsInserted);
        files.jumpToFolder(n.mainText());
        {
            // Held here, the catalogue keeps the older listing waiting in its read.
            std::unique_lock<std::recursive_mutex> catalogue(n.dfs().dirs_db()->database_mutex(), std::defer_lock);
            if (c.older != Case::Queued) {
                // Locked before the listing is handed to the pool; the other way round, its read
                // could finish first and the case would test nothing.
                if (c.older == Case::Running) catalogue.lock();
                QCoreApplication::sendPostedEvents(&files); // the older listing goes to the pool
                // The lock is not held in this case: the pool's read needs the catalogue, and
                // waiting for it while holding the mutex would never end.
                if (c.older == Case::Finished) files.pool().waitForDone(); // its rows are posted
            }
            // In the Running case this thread still holds the catalogue, so the call must return
            // without waiting for either listing. The lock goes at the end of the block, before
            // waitForListing needs the read to finish.
            files.filterByFolder(QString::fromStdString(folder->file_id));
        }
        files.waitForListing();
        EXPECT_FALSE(files.loading()) << c.name;
        EXPECT_EQ(names(files), (QStringList{"file-5001.txt", "file-5000.txt"})) << c.name;
        EXPECT_EQ(inserted.count(), 1) << c.name << ": the older listing's rows never came in";
        EXPECT_EQ(loading.values, (std::vector<bool>{true, false})) << c.name;
        EXPECT_EQ(watch.complaints(), 0u) << c.name;
    }
}

TEST(DfsFileListing, OwnersAskedDuringAListingWin) {
    StorageNode n;
    ASSERT_TRUE(n.upload("a.txt", "alpha")); // the store's directory of the actor
    DfsFileFilterModel owners(&n.node(), 1);
    owners.jumpToFolder(n.mainText());
    EXPECT_TRUE(owners.loading());
    owners.showMain();
    EXPECT_FALSE(owners.loading());
    // Taken right after showMain, with no events processed in between: the owners are already in
    // when the call returns.
    const int listed = owners.rowCount();
    EXPECT_GE(listed, 1);
    owners.pool().waitForDone();
    // Finishing the pool's work is not enough, as results reach the model through the event loop.
    // It has to turn before a late row could show up.
    node_test::spin_for(50);
    EXPECT_EQ(owners.rowCount(), listed);
    EXPECT_EQ(owners.findIndexByField("name", "."), -1) << "the actor's late '.' row was dropped";
}

TEST(DfsFileListing, WhatTheStoreReportsDuringAListingStays) {
    StorageNode n;
    insertFiles(n, 0, 200);
    DfsFileFilterModel files(&n.node(), 0);
    ModelWatch watch(&files);
    files.jumpToFolder(n.mainText());
    files.filterByFolder("");
    // The catalogue is read before the new file is stored.
    QCoreApplication::sendPostedEvents(&files);
    // The read is over, but its rows wait for the event loop, so the model is still loading when
    // the changes below arrive.
    files.pool().waitForDone();
    ASSERT_TRUE(files.loading());
    Dfs::DirRow late;
    late.actor_id = late.owner_id = n.main;
    late.file_id = hexId(900);
    late.hash.assign(1, 'h');
    late.name = "late.txt";
    late.size = 10;
    late.type = Dfs::FileType::File;
    late.state = Dfs::FileState::Ready;
    late.created = late.last_modified = 1800000000000;
    // This row is only handed to the model and never written to the catalogue, so it can appear in
    // the end only if the model kept it through the listing.
    files.addFile(n.main, late);
    // File 150 is among the 200 being listed; its progress comes before the listing's rows are
    // taken in and must still be on the row afterwards.
    files.updateFileProgress(n.main, hexId(150), 42);
    files.waitForListing();
    ASSERT_EQ(files.rowCount(), 201);
    EXPECT_EQ(files.get(0).value("name").toString(), "late.txt");
    EXPECT_EQ(files.get(files.findIndexByField("fileId", QString::fromStdString(hexId(150)))).value("progress").toInt(), 42);

    // A file the listing saw as well is listed once.
    insertFiles(n, 1000, 1);
    files.filterByFolder("");
    Dfs::DirRow seen = late;
    seen.file_id = hexId(1000);
    seen.name = "file-1000.txt";
    files.addFile(n.main, seen);
    files.waitForListing();
    // 200 files from the start and file-1000.txt make 201. Listing that file twice, or keeping
    // late.txt, would give 202.
    EXPECT_EQ(files.rowCount(), 201) << "late.txt was never stored";
    EXPECT_EQ(files.get(0).value("name").toString(), "file-1000.txt");
    EXPECT_EQ(watch.complaints(), 0u);
}

namespace {

// Records the thread that drops the last copy of a row's value.
struct FreedOn {
    explicit FreedOn(std::shared_ptr<std::thread::id> at) : where(std::move(at)) {}
    // Without copies the destructor runs once for the value, so no temporary can record its own
    // thread.
    FreedOn(const FreedOn&) = delete;
    FreedOn& operator=(const FreedOn&) = delete;
    ~FreedOn() { *where = std::this_thread::get_id(); }
    // Shared with the test, which reads the id after this object is gone.
    std::shared_ptr<std::thread::id> where;
};

} // namespace

TEST(DfsFileListing, TheRowsAListingReplacesAreFreedOffTheGuiThread) {
    StorageNode n;
    insertFiles(n, 0, 3);
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    ASSERT_EQ(files.rowCount(), 3);
    auto freedOn = std::make_shared<std::thread::id>();
    {
        auto value = std::make_shared<FreedOn>(freedOn);
        files.prepend({{"name", "held"}, {"held", QVariant::fromValue(value)}});
    }
    // A default-made id stands for no thread, so it stays equal until the destructor writes a real
    // one.
    ASSERT_EQ(*freedOn, std::thread::id()) << "the model holds the last copy";

    files.filterByFolder(QString());
    files.waitForListing();
    // The row may be freed after the new rows are in; waiting for the pool lets that finish before
    // the id is read.
    files.pool().waitForDone();
    EXPECT_EQ(names(files), (QStringList{"file-2.txt", "file-1.txt", "file-0.txt"}));
    ASSERT_NE(*freedOn, std::thread::id()) << "the replaced row is freed";
    EXPECT_NE(*freedOn, std::this_thread::get_id());
}

TEST(DfsFileListing, AModelGoneDuringAListingWaitsForIt) {
    StorageNode n;
    insertFiles(n, 0, 5000);
    auto files = std::make_unique<DfsFileFilterModel>(&n.node(), 0);
    files->jumpToFolder(n.mainText());
    QCoreApplication::sendPostedEvents(files.get()); // on the pool
    // Destroyed with its listing handed over and possibly still reading. The test passes if this
    // neither hangs nor crashes, here or while events run below.
    files.reset();
    node_test::spin_for(50); // its late rows find no model
    SUCCEED();
}
