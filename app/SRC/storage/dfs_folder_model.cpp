#include "SRC/storage/dfs_folder_model.h"

#include <QDateTime>

#include <fmt/format.h>

#include "SRC/storage/dfs_row_names.h"
#include "dfs/data_security.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_error.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/logs_manager.h"

namespace {

QString createdText(std::uint64_t created) {
    const QDateTime when = created == 0 ? QDateTime::currentDateTime()
                                        : QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(created));
    return when.toString(QStringLiteral("MMM dd, hh:mm"));
}

} // namespace

DfsFolderModel::DfsFolderModel(OstrelNode* node, QObject* parent)
    : VariantModel(parent, {"name", "fileId", "fileCount", "created"}), m_node(node) {
    if (DfsController* controller = dfs())
        connect(controller, &DfsController::added, this, &DfsFolderModel::onFolderAdded);
}

DfsController* DfsFolderModel::dfs() const { return m_node ? m_node->dfs_controller() : nullptr; }

void DfsFolderModel::setIsCollapsed(bool collapsed) {
    if (m_isCollapsed == collapsed) return;
    m_isCollapsed = collapsed;
    emit isCollapsedChanged();
}

const AccountController* DfsFolderModel::accounts() const { return m_node ? m_node->account_controller() : nullptr; }

bool DfsFolderModel::topLevel(const ActorId& owner, const Dfs::DirRow& row) const {
    const auto folder = DfsRowNames::folderOf(accounts(), owner, row);
    return !folder || folder->empty() || folder->starts_with(':');
}

bool DfsFolderModel::inFolder(const ActorId& owner, const Dfs::DirRow& row, const std::string& folderId) const {
    const auto folder = DfsRowNames::folderOf(accounts(), owner, row);
    return folder && *folder == folderId;
}

QVariantMap DfsFolderModel::makeRow(const ActorId& owner, const Dfs::DirRow& row, int fileCount) const {
    return {{"name", DfsRowNames::shownName(accounts(), owner, row)},
            {"fileId", QString::fromStdString(row.file_id)},
            {"fileCount", fileCount},
            {"created", createdText(row.created)}};
}

std::map<std::string, int> DfsFolderModel::countsByFolder(const ActorId& owner) const {
    std::map<std::string, int> counts;
    DfsController* controller = dfs();
    if (!controller) return counts;
    // Files uploaded sealed into a folder carry a sealed folder value of
    // their own (each one different), so those groups are opened one by one.
    const auto rows = controller->dirs_db()->select_checked(
        fmt::format("SELECT folder, encryption, COUNT(*) AS n FROM ActorsFiles WHERE owner_id = '{}' AND state != {} "
                    "AND folder IS NOT NULL GROUP BY folder, encryption",
                    owner.text(), static_cast<int>(Dfs::FileState::Removed)));
    if (!rows) return counts;
    for (const DbRow& row : *rows) {
        const auto folder = row.find("folder");
        const auto encryption = row.find("encryption");
        const auto n = row.find("n");
        if (folder == row.end() || n == row.end()) continue;
        Dfs::DirRow grouped;
        grouped.folder = folder->second;
        grouped.encryption = encryption != row.end() && !encryption->second.empty() && encryption->second != "0";
        const auto opened = DfsRowNames::folderOf(accounts(), owner, grouped);
        if (opened) counts[*opened] += QString::fromStdString(n->second).toInt();
    }
    return counts;
}

void DfsFolderModel::refresh(QString ownerActor, QString parentFolderId) {
    clear();
    m_ownerActor = ownerActor;
    const auto owner = ActorId::from_string(ownerActor.toStdString());
    DfsController* controller = dfs();
    if (!owner || !controller) return;
    const auto folders = controller->files_of_type(*owner);
    if (!folders) return;
    const std::string parent = parentFolderId.toStdString();
    const std::map<std::string, int> counts = countsByFolder(*owner);
    QList<QVariantMap> listed;
    for (const Dfs::DirRow& row : *folders) {
        const bool taken = parent.empty() ? topLevel(*owner, row) : inFolder(*owner, row, parent);
        if (!taken) continue;
        const auto count = counts.find(row.file_id);
        listed.append(makeRow(*owner, row, count == counts.end() ? 0 : count->second));
    }
    insertBatch(0, std::move(listed));
}

int DfsFolderModel::getFileCount(QString folderId) {
    const auto owner = ActorId::from_string(m_ownerActor.toStdString());
    DfsController* controller = dfs();
    if (!owner || !controller) return 0;
    const std::map<std::string, int> counts = countsByFolder(*owner);
    const auto found = counts.find(folderId.toStdString());
    return found == counts.end() ? 0 : found->second;
}

void DfsFolderModel::onFolderAdded(ActorId owner_id, Dfs::DirRow dirRow) {
    if (dirRow.type != Dfs::FileType::Folder) return;
    if (m_ownerActor.isEmpty() || m_ownerActor.toStdString() != owner_id.text()) return;
    // Only the owner's own rows: a peer's row naming another owner is not this list's.
    if (dirRow.owner_id != owner_id) return;
    const std::string open = m_currentFolderId.toStdString();
    if (open.empty() ? !topLevel(owner_id, dirRow) : !inFolder(owner_id, dirRow, open)) return;
    prepend(makeRow(owner_id, dirRow, getFileCount(QString::fromStdString(dirRow.file_id))));
}

void DfsFolderModel::createFolder(QString ownerActor, QString folderName) {
    const auto owner = ActorId::from_string(ownerActor.toStdString());
    if (!owner) {
        emit error(tr("Invalid owner actor"));
        return;
    }
    DfsController* controller = dfs();
    if (!controller) {
        emit error(tr("Failed to create folder"));
        return;
    }
    std::optional<std::string> parent;
    if (!m_currentFolderId.isEmpty()) parent = m_currentFolderId.toStdString();
    const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{*owner};
    const auto created = controller->create_folder(*owner, folderName.toStdString(), parent,
                                                   static_cast<int>(Dfs::DataSecurity::Self), &security);
    // The page reloads the folder on show on the signal: a reload here would
    // put the top level's folders under an open folder's name.
    if (created) {
        emit folderCreated(QString::fromStdString(created->file_id), folderName);
        return;
    }
    switch (created.error()) {
    case Dfs::DfsError::FolderNotFound: emit error(tr("Parent folder not found")); break;
    case Dfs::DfsError::ParentNotFolder: emit error(tr("Parent is not a folder")); break;
    case Dfs::DfsError::InvalidFolderName: emit error(tr("Invalid folder name")); break;
    default: emit error(tr("Failed to create folder")); break;
    }
}

void DfsFolderModel::deleteFolder(int index) {
    if (index < 0 || index >= rows().size()) return;
    const QString fileId = rows().at(index).value("fileId").toString();
    const auto owner = ActorId::from_string(m_ownerActor.toStdString());
    DfsController* controller = dfs();
    if (!owner || !controller) return;
    // Removing only the folder's row would leave its files in no listing,
    // still taking their space.
    const std::map<std::string, int> counts = countsByFolder(*owner);
    const auto inside = counts.find(fileId.toStdString());
    if (inside != counts.end() && inside->second > 0) {
        LOG_MESSAGE(LogLevel::Warning, "[DfsFolders] Folder {} not deleted: it holds {} entries", fileId.toStdString(),
                    inside->second);
        emit error(tr("Failed to delete folder"));
        return;
    }
    if (!controller->remove_file(*owner, fileId.toStdString())) {
        emit error(tr("Failed to delete folder"));
        return;
    }
    emit folderDeleted(fileId);
}

void DfsFolderModel::emitNavigation() {
    emit currentFolderIdChanged();
    emit currentFolderNameChanged();
    emit canGoBackChanged();
}

void DfsFolderModel::openFolder(int index) {
    if (index < 0 || index >= rows().size()) return;
    const QVariantMap row = rows().at(index);
    m_backIds.append(m_currentFolderId);
    m_backNames.append(m_currentFolderName);
    m_currentFolderId = row.value("fileId").toString();
    m_currentFolderName = row.value("name").toString();
    emitNavigation();
    emit folderOpened(m_currentFolderId);
}

void DfsFolderModel::goBack() {
    if (m_backIds.isEmpty()) return;
    m_currentFolderId = m_backIds.takeLast();
    m_currentFolderName = m_backNames.takeLast();
    emitNavigation();
    emit navigatedBack(m_currentFolderId);
}

void DfsFolderModel::clearCurrentFolder() {
    m_currentFolderId.clear();
    m_currentFolderName.clear();
    m_backIds.clear();
    m_backNames.clear();
    emitNavigation();
}
