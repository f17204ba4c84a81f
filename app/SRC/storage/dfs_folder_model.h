#pragma once

// The storage page's folder list ("dfsFolderModel"): the folders of one
// owner in the distributed file store, one level at a time, with navigation
// into a folder and back and the creation and deletion of folders. Names
// stored encrypted for the owner are shown decrypted.

#include <map>
#include <string>

#include <QList>
#include <QObject>
#include <QString>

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

public:
    explicit DfsFolderModel(OstrelNode* node, QObject* parent = nullptr);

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
    bool topLevel(const ActorId& owner, const Dfs::DirRow& row) const;
    bool inFolder(const ActorId& owner, const Dfs::DirRow& row, const std::string& folderId) const;
    QVariantMap makeRow(const ActorId& owner, const Dfs::DirRow& row, int fileCount) const;
    // Not-removed rows per folder id of the owner, in one query.
    std::map<std::string, int> countsByFolder(const ActorId& owner) const;
    void emitNavigation();

    OstrelNode* m_node;
    QString m_currentFolderId;
    QString m_currentFolderName;
    QString m_ownerActor;
    bool m_isCollapsed = false;
    QList<QString> m_backIds;
    QList<QString> m_backNames;
};
