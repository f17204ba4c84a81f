#pragma once

// The storage page's lists of the distributed file store's catalogue.
// Mode 1 ("dfsDirFilterModel"): outside an actor the owners the store knows,
// inside one a single "." row. Mode 0 ("dfsFileFilterModel"): the Ready
// files of the current actor, by folder or by a search text, with live
// additions and progress, the used space, the free-disk checks and exports.
//
// Names in the catalogue come from peers too: a name is joined into a path
// (the row's path, its thumbnail, an export) only when it is a plain, valid
// file name. Thumbnails are made on a pool of the model's own and set on the
// row when ready; the model waits for that pool when it is destroyed.
//
// Listings (jumpToFolder, filterByFolder) return at once: the catalogue is
// read, the rows built and the used space measured on the model's work pool
// (`pool()`), and the rows come in one insertion on the GUI thread; `loading`
// is true from the call until then. The rows a call drops are freed on the
// pool. A newer listing supersedes an older one, whose result is dropped.
// Files the store adds and progress it reports while a listing is under way
// are kept for its rows.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QVariantMap>

#include "chain/actor_id.h"
#include "SRC/storage/dfs_listing.h"
#include "dfs/dir_row.h"
#include "utils/variant_model.h"

class AccountController;
class DfsController;
class OstrelNode;

class DfsFileFilterModel : public VariantModel {
    Q_OBJECT
    Q_PROPERTY(int maxSpace READ maxSpace WRITE setMaxSpace NOTIFY maxSpaceChanged FINAL)
    Q_PROPERTY(double usedSpace READ usedSpace WRITE setUsedSpace NOTIFY usedSpaceChanged)
    Q_PROPERTY(QString currentFolderId READ currentFolderId NOTIFY currentFolderIdChanged)
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    // Free bytes an upload or export must leave on the volume.
    static constexpr qint64 kReserveBytes = 209715200; // 200 MiB
    // Largest file a thumbnail is made of.
    static constexpr qint64 kMaxThumbnailBytes = 8 * 1024 * 1024;

    DfsFileFilterModel(OstrelNode* node, int mode, QObject* parent = nullptr);
    ~DfsFileFilterModel() override;

    OstrelNode* node() const { return m_node; }
    int mode() const { return m_mode; }
    int maxSpace() const { return m_maxSpace; }
    void setMaxSpace(int maxSpace);
    double usedSpace() const { return m_usedSpace; }
    void setUsedSpace(double usedSpace);
    QString currentFolderId() const { return m_currentFolderId; }
    QString currentActor() const { return m_currentActorText; }
    bool inFolder() const { return m_inFolder; }
    // A listing was asked for and its rows are not in yet.
    bool loading() const { return m_loading; }
    // The pool the listings run on; other long work of the model's callers
    // may run there too.
    QThreadPool& pool() { return m_pool; }
    // Runs the listing under way to its end and takes its rows (tests).
    void waitForListing();
    // Waits for the listing under way and the thumbnails asked so far (tests
    // and shutdown).
    void waitForThumbnails();

    // Whether a catalogue name may be joined into a local path: a valid file
    // name of one component, not "." or "..".
    static bool isJoinableName(const QString& name);
    // size + the reserve is below the free bytes; false for a negative size
    // and where the sum would overflow.
    static bool leavesReserve(qint64 size, qint64 available);
    // The bytes available to the user on the volume holding `folder`; -1
    // when it cannot be measured. MIRELK_AVAILABLE_DISK_BYTES replaces the
    // measured value (tests).
    static qint64 availableBytesAt(const QString& folder);

signals:
    void fileAdded();
    void fileRemoved();
    void currentActorChanged();
    void currentFolderIdChanged();
    void maxSpaceChanged();
    void message(QString message);
    // An export that wrote nothing, with the text for the user.
    void exportFailed(QString message);
    void sendExportedData(QString);
    void usedSpaceChanged();
    void loadingChanged();

public slots:
    void showMain();
    void jumpToFolder(QString folder);
    void filterByFolder(QString folderId);
    void openFile(int index) { Q_UNUSED(index) }
    // `exportPath` is a file: URL or an absolute path.
    void exportFile(int index, QString exportPath, qlonglong size = 0);
    QString exportData(int index);
    void addFile(ActorId owner_id, Dfs::DirRow dirRow);
    void updateFileProgress(ActorId actorId, std::string fileId, int progress);
    void refresh(QString currentActor) { jumpToFolder(currentActor); }
    void searchIn(QString text);
    void setInFolder(bool inFolder);
    void calcUsedSpace();
    bool hasEnoughDiskSpace(qlonglong size);
    qlonglong fileSize(QString path);

private:
    DfsController* dfs() const;
    const AccountController* accounts() const;
    void listOwners();
    // Starts a listing of the current actor (`folder` as in
    // DfsListing::Request), superseding the one under way.
    void startListing(std::optional<std::string> folder);
    // Runs listing `generation` on the pool unless a newer one came first.
    void runListing(quint64 generation, DfsListing::Request request);
    void takeListing(quint64 generation, std::shared_ptr<std::optional<DfsListing::Result>> result);
    // Drops the listing under way: a late result is not taken.
    void supersedeListing();
    void setLoading(bool loading);
    std::optional<std::string> folderOf(const Dfs::DirRow& row) const;
    void askThumbnails(const std::vector<DfsListing::Thumbnail>& thumbnails);
    void askThumbnail(const QString& fileId, const QString& name, const QString& type, std::uint64_t storedSize);
    void thumbnailReady(const QString& actor, const QString& fileId, const QString& value);
    // Empties the list and the search's copy of it; the rows are freed on
    // the pool.
    void dropRows();
    // A listing replaces the rows; the search then starts from them.
    void replaceRows(QList<QVariantMap> rows);

    OstrelNode* m_node;
    std::string m_currentActor;
    QString m_currentActorText;
    QString m_currentFolderId;
    const int m_mode;
    bool m_inFolder = false;
    QList<QVariantMap> m_searchBackup;
    int m_maxSpace = 0;
    double m_usedSpace = 0;

    bool m_loading = false;
    // The newest listing's number; a listing whose number is older is
    // dropped. Read by the pool's listings.
    std::atomic<quint64> m_listingGeneration{0};
    // What the store added and reported while the listing was under way.
    QList<QVariantMap> m_addedWhileLoading;
    QHash<QString, int> m_progressWhileLoading;

    QThreadPool m_thumbnailPool;
    QSet<QString> m_thumbnailsPending;
    // Last: destroyed first, once the listings on it are done.
    QThreadPool m_pool;
};
