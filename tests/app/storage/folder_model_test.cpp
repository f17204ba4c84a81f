// The storage page's folder list on a real node's store.

#include <QDateTime>
#include <QSignalSpy>

#include "SRC/storage/dfs_folder_model.h"
#include "storage_fixture.h"
#include "support/log_capture.h"

using storage_test::ModelWatch;
using storage_test::StorageNode;

namespace {

QStringList names(const DfsFolderModel& model) {
    QStringList out;
    for (const QVariantMap& row : model.rows()) out << row.value("name").toString();
    out.sort();
    return out;
}

QString lastError(const QSignalSpy& spy) { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

} // namespace

TEST(DfsFolders, TopLevelNamesCountsAndOwners) {
    StorageNode n;
    const auto a = n.folderRow("Alpha");
    const auto b = n.folderRow("Beta");
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(n.folderRow("Inner", a->file_id));
    ASSERT_TRUE(n.upload("one.txt", "1", a->file_id));
    ASSERT_TRUE(n.upload("two.txt", "2", a->file_id));
    DfsFolderModel folders(&n.node());
    ModelWatch watch(&folders);
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    // Names were stored sealed for the owner; the list shows them opened.
    EXPECT_EQ(names(folders), (QStringList{"Alpha", "Beta"}));
    const int alpha = folders.findIndexByField("name", "Alpha");
    EXPECT_EQ(folders.get(alpha).value("fileCount").toInt(), 3);
    EXPECT_EQ(folders.get(folders.findIndexByField("name", "Beta")).value("fileCount").toInt(), 0);
    EXPECT_EQ(folders.getFileCount(QString::fromStdString(a->file_id)), 3);
    EXPECT_EQ(folders.get(alpha).value("created").toString(),
              QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(a->created)).toString("MMM dd, hh:mm"));

    folders.refresh(n.mainText(), QString::fromStdString(a->file_id));

    folders.waitForRefresh();
    EXPECT_EQ(names(folders), QStringList{"Inner"});

    // 39 digits are the same owner, left-padded; other text lists nothing.
    QString padded = n.mainText();
    if (padded.startsWith('0')) {
        folders.refresh(padded.mid(1));
        folders.waitForRefresh();
        EXPECT_EQ(folders.rowCount(), 2);
    }
    folders.refresh("not hex");
    folders.waitForRefresh();
    EXPECT_EQ(folders.rowCount(), 0);
    EXPECT_EQ(folders.getFileCount(QString::fromStdString(a->file_id)), 0);
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFolders, CreationInTheOpenFolderAndItsErrors) {
    StorageNode n;
    DfsFolderModel folders(&n.node());
    ModelWatch watch(&folders);
    QSignalSpy created(&folders, &DfsFolderModel::folderCreated);
    QSignalSpy errors(&folders, &DfsFolderModel::error);

    folders.createFolder(n.mainText(), "Top");
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.last().at(1).toString(), "Top");
    // The page reloads the folder on show on the signal.
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    EXPECT_EQ(names(folders), QStringList{"Top"});

    folders.openFolder(0);
    const QString top = folders.currentFolderId();
    folders.createFolder(n.mainText(), "Child");
    ASSERT_EQ(created.count(), 2);
    folders.refresh(n.mainText(), top);
    folders.waitForRefresh();
    EXPECT_EQ(names(folders), QStringList{"Child"});

    folders.createFolder("zz", "X");
    EXPECT_EQ(lastError(errors), "Invalid owner actor");

    // 22: a name the store refuses.
    folders.createFolder(n.mainText(), "");
    EXPECT_EQ(lastError(errors), "Invalid folder name");

    // 21: the open "folder" is a file.
    const auto file = n.upload("plain.txt", "p");
    ASSERT_TRUE(file);
    folders.clear();
    folders.append({{"fileId", QString::fromStdString(file->file_id)}, {"name", "plain.txt"}});
    folders.openFolder(0);
    folders.createFolder(n.mainText(), "Under a file");
    EXPECT_EQ(lastError(errors), "Parent is not a folder");

    // 19: the open folder is gone.
    folders.clear();
    folders.append({{"fileId", QString(64, 'a')}, {"name", "gone"}});
    folders.openFolder(0);
    folders.createFolder(n.mainText(), "Orphan");
    EXPECT_EQ(lastError(errors), "Parent folder not found");
    EXPECT_EQ(created.count(), 2);
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFolders, Navigation) {
    StorageNode n;
    ASSERT_TRUE(n.folderRow("Top"));
    DfsFolderModel folders(&n.node());
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    QSignalSpy back(&folders, &DfsFolderModel::navigatedBack);
    QSignalSpy opened(&folders, &DfsFolderModel::folderOpened);
    QSignalSpy canGoBack(&folders, &DfsFolderModel::canGoBackChanged);

    folders.goBack(); // empty stacks: nothing
    EXPECT_EQ(canGoBack.count(), 0);
    EXPECT_EQ(back.count(), 0);

    EXPECT_FALSE(folders.canGoBack());
    folders.openFolder(0);
    EXPECT_TRUE(folders.canGoBack());
    EXPECT_EQ(folders.currentFolderName(), "Top");
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.last().at(0).toString(), folders.currentFolderId());
    EXPECT_EQ(folders.rowCount(), 1); // not reloaded
    folders.openFolder(7);            // no such row
    EXPECT_EQ(opened.count(), 1);

    folders.goBack();
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.last().at(0).toString(), QString());
    EXPECT_FALSE(folders.canGoBack());
    EXPECT_EQ(folders.currentFolderId(), QString());

    folders.openFolder(0);
    const int before = canGoBack.count();
    folders.clearCurrentFolder();
    EXPECT_EQ(canGoBack.count(), before + 1);
    EXPECT_FALSE(folders.canGoBack());
    EXPECT_EQ(folders.currentFolderName(), QString());

    QSignalSpy collapsed(&folders, &DfsFolderModel::isCollapsedChanged);
    folders.setIsCollapsed(false);
    folders.setIsCollapsed(true);
    EXPECT_EQ(collapsed.count(), 1);
}

TEST(DfsFolders, AddedRowsOfOtherOwnersAndFoldersAreIgnored) {
    StorageNode n;
    DfsFolderModel folders(&n.node());
    ModelWatch watch(&folders);
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    const auto top = n.folderRow("Shown");
    ASSERT_TRUE(top);
    node_test::spin_for(50);
    EXPECT_EQ(names(folders), QStringList{"Shown"});
    ASSERT_TRUE(n.folderRow("Deeper", top->file_id)); // another folder than the one shown
    ASSERT_TRUE(n.upload("file.txt", "f"));            // not a folder
    node_test::spin_for(50);
    EXPECT_EQ(names(folders), QStringList{"Shown"});

    // A peer's folder of another owner, announced under that owner or
    // under this list's owner.
    Dfs::DirRow foreign = *top;
    foreign.owner_id = ActorId(std::string(40, 'b'));
    foreign.actor_id = foreign.owner_id;
    foreign.file_id = std::string(64, 'b');
    emit n.dfs().added(foreign.owner_id, foreign);
    emit n.dfs().added(n.main, foreign);
    // A service-folder value counts as top level.
    Dfs::DirRow service = *top;
    service.file_id = std::string(64, 'c');
    service.folder = ":Collection";
    service.created = 0;
    service.encryption = false;
    service.name = "Service";
    emit n.dfs().added(n.main, service);
    node_test::spin_for(50);
    EXPECT_EQ(names(folders), (QStringList{"Service", "Shown"}));
    EXPECT_EQ(folders.get(0).value("name").toString(), "Service");
    EXPECT_EQ(folders.get(0).value("created").toString(), QDateTime::currentDateTime().toString("MMM dd, hh:mm"));
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(DfsFolders, ANonEmptyFolderIsNotDeleted) {
    StorageNode n;
    const auto full = n.folderRow("Full");
    const auto empty = n.folderRow("Empty");
    ASSERT_TRUE(full && empty);
    ASSERT_TRUE(n.upload("kept.txt", "kept", full->file_id));
    DfsFolderModel folders(&n.node());
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    QSignalSpy deleted(&folders, &DfsFolderModel::folderDeleted);
    QSignalSpy errors(&folders, &DfsFolderModel::error);
    {
        test_support::LogCapture log;
        folders.deleteFolder(folders.findIndexByField("name", "Full"));
        EXPECT_NE(log.text().find("not deleted: it holds 1 entries"), std::string::npos) << log.text();
    }
    EXPECT_EQ(lastError(errors), "Failed to delete folder");
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_TRUE(n.dfs().file_by_name(n.main, "kept.txt"));
    EXPECT_EQ(folders.getFileCount(QString::fromStdString(full->file_id)), 1);

    folders.deleteFolder(folders.findIndexByField("name", "Empty"));
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.last().at(0).toString(), QString::fromStdString(empty->file_id));
    // The page reloads the folder on show on the signal.
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    EXPECT_EQ(names(folders), QStringList{"Full"});
    folders.deleteFolder(5);
    EXPECT_EQ(deleted.count(), 1);
}

TEST(DfsFolders, AFolderMadeInAnOpenFolderKeepsThatFoldersRows) {
    StorageNode n;
    const auto top = n.folderRow("Trips");
    ASSERT_TRUE(top);
    ASSERT_TRUE(n.folderRow("Music"));
    ASSERT_TRUE(n.folderRow("Summer", top->file_id));
    DfsFolderModel folders(&n.node());
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    folders.openFolder(folders.findIndexByField("name", "Trips"));
    folders.refresh(n.mainText(), QString::fromStdString(top->file_id));
    folders.waitForRefresh();
    ASSERT_EQ(names(folders), QStringList{"Summer"});
    QSignalSpy created(&folders, &DfsFolderModel::folderCreated);
    folders.createFolder(n.mainText(), "Winter");
    ASSERT_EQ(created.count(), 1);
    node_test::spin_for(50);
    // Still the open folder's rows, the new one among them; never the top
    // level's under the open folder's name.
    EXPECT_EQ(names(folders), (QStringList{"Summer", "Winter"}));
    EXPECT_EQ(folders.currentFolderName(), "Trips");
    QSignalSpy deleted(&folders, &DfsFolderModel::folderDeleted);
    folders.deleteFolder(folders.findIndexByField("name", "Summer"));
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(names(folders), (QStringList{"Summer", "Winter"})) << "the page reloads, not the model";
    folders.refresh(n.mainText(), folders.currentFolderId());
    folders.waitForRefresh();
    EXPECT_EQ(names(folders), QStringList{"Winter"});
}

// Names are stored sealed for the owner, each sealing different: a second
// folder of one name in one place is refused as the user reads the names,
// while other places (the top level, other folders) keep their own names.
TEST(DfsFolders, OneNameTwiceInOnePlaceIsRefused) {
    StorageNode n;
    DfsFolderModel folders(&n.node());
    QSignalSpy created(&folders, &DfsFolderModel::folderCreated);
    QSignalSpy errors(&folders, &DfsFolderModel::error);
    folders.createFolder(n.mainText(), "Untitled folder");
    ASSERT_EQ(created.count(), 1);
    folders.createFolder(n.mainText(), "Untitled folder");
    EXPECT_EQ(created.count(), 1);
    EXPECT_EQ(lastError(errors), "Failed to create folder");

    // A file's name at the top level is taken too.
    ASSERT_TRUE(n.upload("notes.txt", "n"));
    folders.createFolder(n.mainText(), "notes.txt");
    EXPECT_EQ(created.count(), 1);

    // Inside a folder: the same name as at the top level is its own; twice
    // there is refused; a file of that folder takes its name.
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    folders.openFolder(folders.findIndexByField("name", "Untitled folder"));
    const std::string open = folders.currentFolderId().toStdString();
    ASSERT_TRUE(n.upload("inside.txt", "i", open));
    const struct {
        const char* name;
        bool made;
    } cases[] = {{"Untitled folder", true}, {"Untitled folder", false}, {"inside.txt", false}, {"notes.txt", true}};
    int made = created.count();
    for (const auto& c : cases) {
        errors.clear();
        folders.createFolder(n.mainText(), c.name);
        if (c.made) ++made;
        EXPECT_EQ(created.count(), made) << c.name;
        EXPECT_EQ(lastError(errors), c.made ? QString() : QString("Failed to create folder")) << c.name;
    }
    folders.refresh(n.mainText(), QString::fromStdString(open));
    folders.waitForRefresh();
    EXPECT_EQ(names(folders), (QStringList{"Untitled folder", "notes.txt"}));
}

// The catalogue is read on the model's pool: the call returns before the
// rows are in, and `loading` says so until they are.
TEST(DfsFolders, ARefreshReadsOffTheCallingThread) {
    StorageNode n;
    ASSERT_TRUE(n.folderRow("Alpha"));
    ASSERT_TRUE(n.folderRow("Beta"));
    DfsFolderModel folders(&n.node());
    ModelWatch watch(&folders);
    QSignalSpy loading(&folders, &DfsFolderModel::loadingChanged);
    folders.refresh(n.mainText());
    EXPECT_TRUE(folders.loading());
    EXPECT_EQ(folders.rowCount(), 0) << "rows taken in on the calling thread, within the call";
    ASSERT_TRUE(node_test::spin_until([&] { return !folders.loading(); }, 20000));
    EXPECT_EQ(names(folders), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(loading.count(), 2);
    EXPECT_EQ(watch.complaints(), 0u);
}

// A refresh of the place shown changes only what changed: the views keep
// the rows that stay.
TEST(DfsFolders, ARefreshOfThePlaceShownSignalsItsChangesNotAReset) {
    StorageNode n;
    const auto a = n.folderRow("Alpha");
    const auto b = n.folderRow("Beta");
    const auto c = n.folderRow("Gamma");
    ASSERT_TRUE(a && b && c);
    DfsFolderModel folders(&n.node());
    ModelWatch watch(&folders);
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    ASSERT_EQ(folders.rowCount(), 3);
    const QList<QVariantMap> listed = folders.rows();
    // What the model does not hear of: a file into Alpha (its count), Beta
    // gone from the store; and the rows shown out of order, Gamma's missing.
    ASSERT_TRUE(n.upload("one.txt", "1", a->file_id));
    ASSERT_TRUE(n.dfs().remove_file(n.main, b->file_id));
    folders.remove(folders.findIndexByField("name", "Gamma"), 1);
    const int beta = folders.findIndexByField("name", "Beta");
    if (beta != 0) folders.move(beta, 0, 1);
    QSignalSpy reset(&folders, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&folders, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&folders, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&folders, &QAbstractItemModel::dataChanged);
    folders.refresh(n.mainText());
    EXPECT_EQ(folders.rowCount(), 2) << "the rows stay while the place is read again";
    folders.waitForRefresh();
    EXPECT_EQ(reset.count(), 0);
    // One row each way: Gamma's back, Beta's gone; the others stay.
    const auto rowsOf = [](const QSignalSpy& spy) {
        return spy.isEmpty() ? -1 : spy.first().at(2).toInt() - spy.first().at(1).toInt() + 1;
    };
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(rowsOf(inserted), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(rowsOf(removed), 1);
    EXPECT_GE(changed.count(), 1);
    QStringList order;
    for (const QVariantMap& row : folders.rows()) order << row.value("name").toString();
    QStringList expected;
    for (const QVariantMap& row : listed)
        if (row.value("fileId").toString() != QString::fromStdString(b->file_id)) expected << row.value("name").toString();
    EXPECT_EQ(order, expected) << "the catalogue's order";
    EXPECT_EQ(folders.get(folders.findIndexByField("name", "Alpha")).value("fileCount").toInt(), 1);
    EXPECT_EQ(watch.complaints(), 0u);
}

// A refresh of another place empties the list at once; of two refreshes
// under way only the last one's rows come in.
TEST(DfsFolders, OnlyTheLastRefreshsRowsComeIn) {
    StorageNode n;
    const auto top = n.folderRow("Top");
    ASSERT_TRUE(top);
    ASSERT_TRUE(n.folderRow("Other"));
    ASSERT_TRUE(n.folderRow("Inner", top->file_id));
    DfsFolderModel folders(&n.node());
    ModelWatch watch(&folders);
    folders.refresh(n.mainText());
    folders.waitForRefresh();
    ASSERT_EQ(folders.rowCount(), 2);
    QSignalSpy inserted(&folders, &QAbstractItemModel::rowsInserted);
    folders.refresh(n.mainText(), QString::fromStdString(top->file_id));
    EXPECT_EQ(folders.rowCount(), 0) << "another place's rows under this one's name";
    folders.refresh(n.mainText());
    folders.refresh(n.mainText(), QString::fromStdString(top->file_id));
    folders.waitForRefresh();
    ASSERT_TRUE(node_test::spin_until([&] { return !folders.loading(); }, 20000));
    node_test::spin_for(50);
    EXPECT_EQ(names(folders), QStringList{"Inner"});
    EXPECT_EQ(inserted.count(), 1) << "the superseded refreshes' rows came in too";
    EXPECT_EQ(watch.complaints(), 0u);
}

// A folder announced while the refresh reads is kept, once.
TEST(DfsFolders, AFolderAddedDuringARefreshIsKept) {
    StorageNode n;
    ASSERT_TRUE(n.folderRow("Old"));
    DfsFolderModel folders(&n.node());
    ModelWatch watch(&folders);
    folders.refresh(n.mainText());
    const auto fresh = n.folderRow("Fresh");
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(node_test::spin_until([&] { return !folders.loading(); }, 20000));
    node_test::spin_for(50);
    EXPECT_EQ(names(folders), (QStringList{"Fresh", "Old"}));
    EXPECT_EQ(watch.complaints(), 0u);
}
