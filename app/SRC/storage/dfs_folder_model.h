#pragma once

// The storage page's folder list ("dfsFolderModel"): the folders of one
// owner in the distributed file store, one level at a time, with navigation
// into a folder and back and the creation and deletion of folders. Names
// stored encrypted for the owner are shown decrypted.
//
// A refresh reads the catalogue on the model's pool and hands the rows back
// to the GUI thread, where they go in as the changes from the rows shown
// (removals, moves, insertions, changed values), so that the views keep
// what stays; `loading` is true meanwhile. A refresh of another place than
// the one shown empties the list at once.

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "chain/actor_id.h"
#include "dfs/dir_row.h"
#include "utils/variant_model.h"

class AccountController;
class DfsController;
class OstrelNode;

class DfsFolderModel : public VariantModel {
    Q_OBJECT
    Q_PROPERTY(QString currentFolderId READ currentFolderId NOTIFY currentFolderIdChanged)
    Q_PROPERTY(QString currentFolderName READ currentFolderName NOTIFY currentFolderNameChanged)
    Q_PROPERTY(bool isCollapsed READ isCollapsed WRITE setIsCollapsed NOTIFY isCollapsedChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit DfsFolderModel(OstrelNode* node, QObject* parent = nullptr);
    ~DfsFolderModel() override;

    bool loading() const { return m_loading; }
    // Runs the event loop's posted work of this model and its pool until the
    // refresh under way is in (tests and benchmarks).
    void waitForRefresh();

    OstrelNode* node() const { return m_node; }
    QString currentFolderId() const { return m_currentFolderId; }
    QString currentFolderName() const { return m_currentFolderName; }
    bool isCollapsed() const { return m_isCollapsed; }
    void setIsCollapsed(bool collapsed);
    bool canGoBack() const { return !m_backIds.isEmpty(); }

signals:
    void currentFolderIdChanged();
    void currentFolderNameChanged();
    void isCollapsedChanged();
    void canGoBackChanged();
    void loadingChanged();
    void navigatedBack(QString folderId);
    void folderCreated(QString folderId, QString folderName);
    void folderDeleted(QString folderId);
    void folderOpened(QString folderId);
    void error(QString message);

public slots:
    void refresh(QString ownerActor, QString parentFolderId);
    void refresh(QString ownerActor) { refresh(ownerActor, QString()); }
    void createFolder(QString ownerActor, QString folderName);
    void openFolder(int index);
    void goBack();
    void clearCurrentFolder();
    void deleteFolder(int index);
    int getFileCount(QString folderId);

private slots:
    void onFolderAdded(ActorId owner_id, Dfs::DirRow dirRow);

private:
    DfsController* dfs() const;
    const AccountController* accounts() const;
    // Top level: no folder, an empty one or a service folder (':').
    static bool topLevel(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row);
    static bool inFolder(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row,
                         const std::string& folderId);
    static QVariantMap makeRow(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row,
                               int fileCount);
    // Not-removed rows per folder id of the owner, in one query.
    static std::map<std::string, int> countsByFolder(DfsController* dfs, const AccountController* accounts,
                                                     const ActorId& owner);
    // The rows of the owner's folders in `parent` ("" the top level);
    // nothing when the catalogue could not be read or `superseded` answered
    // true. Runs on the pool.
    static std::optional<QList<QVariantMap>> listFolders(DfsController* dfs, const AccountController* accounts,
                                                         const ActorId& owner, const std::string& parent,
                                                         const std::atomic<quint64>& generation,
                                                         quint64 mine);
    void takeRows(quint64 generation, std::shared_ptr<std::optional<QList<QVariantMap>>> rows);
    // Turns the rows shown into `next` by removals, moves, insertions and
    // changed values, matched by folder id.
    void applyRows(QList<QVariantMap> next);
    void setLoading(bool loading);
    void emitNavigation();

    OstrelNode* m_node;
    QString m_currentFolderId;
    QString m_currentFolderName;
    QString m_ownerActor;
    bool m_isCollapsed = false;
    QList<QString> m_backIds;
    QList<QString> m_backNames;
    // Where the rows shown (or coming) are from: owner text and parent id.
    QString m_shownOwner;
    QString m_shownParent;
    bool m_loading = false;
    // Folders announced while a refresh ran: its reading may predate them.
    QList<QVariantMap> m_addedWhileLoading;
    std::atomic<quint64> m_generation{0};
    QThreadPool m_pool; // declared last: waited for before the rest goes
};
