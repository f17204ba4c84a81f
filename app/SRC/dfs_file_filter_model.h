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

#include <cstdint>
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
#include "dfs/dir_row.h"
#include "utils/variant_model.h"

class DfsController;
class OstrelNode;

class DfsFileFilterModel : public VariantModel {
    Q_OBJECT
    Q_PROPERTY(int maxSpace READ maxSpace WRITE setMaxSpace NOTIFY maxSpaceChanged FINAL)
    Q_PROPERTY(double usedSpace READ usedSpace WRITE setUsedSpace NOTIFY usedSpaceChanged)
    Q_PROPERTY(QString currentFolderId READ currentFolderId NOTIFY currentFolderIdChanged)
    Q_PROPERTY(int mode READ mode CONSTANT)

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
    // Waits for the thumbnails asked so far (tests and shutdown).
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
    void listOwners();
    // The current actor's Ready rows, newest first; nothing when the query
    // fails. `narrowing`, when given, is an SQL condition every row a listing
    // keeps meets (it only spares reading the others).
    std::optional<std::vector<Dfs::DirRow>> readyRows(const std::string& narrowing = {}) const;
    // What the rows of one listing share (defined with the row builder).
    struct RowContext;
    QVariantMap fileRow(RowContext& context, const Dfs::DirRow& row, int progress);
    QVariantMap makeRow(RowContext& context, int isDir, const QString& name, const QString& fileId, qlonglong size,
                        int progress, bool encrypted, std::uint64_t created, std::uint64_t storedSize);
    // The file rows of a listing, in the order given.
    QList<QVariantMap> fileRows(const std::vector<const Dfs::DirRow*>& rows);
    std::optional<std::string> folderOf(const Dfs::DirRow& row) const;
    void askThumbnail(const QString& fileId, const QString& name, const QString& type, std::uint64_t storedSize);
    void thumbnailReady(const QString& actor, const QString& fileId, const QString& value);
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

    QThreadPool m_thumbnailPool;
    QSet<QString> m_thumbnailsPending;
};
