/*
 * Keeps the rows of one folder level in step with the catalogue and remembers the way into nested
 * folders. refresh numbers each request with m_generation and hands the reading to a one-thread
 * pool, where listFolders builds the rows; they come back through a queued call to takeRows, which
 * drops outdated ones and lets applyRows merge the rest. Folders announced by the controller enter
 * through onFolderAdded, also while a reading runs. Opening a folder or going back changes only
 * the navigation state and emits signals, so a listener has to call refresh for the new rows.
 */
#include "SRC/storage/dfs_folder_model.h"

#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QMetaObject>

#include <fmt/format.h>

#include "SRC/storage/dfs_row_names.h"
#include "dfs/data_security.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_error.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/logs_manager.h"

namespace {

// Zero stands for now, so such a row gets another text when it is built in a later minute, and
// applyRows then writes the change. Other values are milliseconds since the epoch, shown in local
// time.
QString createdText(std::uint64_t created) {
    const QDateTime when = created == 0 ? QDateTime::currentDateTime()
                                        : QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(created));
    return when.toString(QStringLiteral("MMM dd, hh:mm"));
}

QString idOf(const QVariantMap& row) { return row.value(QStringLiteral("fileId")).toString(); }

} // namespace

DfsFolderModel::DfsFolderModel(OstrelNode* node, QObject* parent)
    : VariantModel(parent, {"name", "fileId", "fileCount", "created"}), m_node(node) {
    // One: a superseded refresh stops at its next look.
    m_pool.setMaxThreadCount(1);
    if (DfsController* controller = dfs())
        connect(controller, &DfsController::added, this, &DfsFolderModel::onFolderAdded);
}

// The new generation makes a running listFolders give up at its next look, and the wait keeps the
// task's captured `this` valid. A takeRows call still queued is discarded by QObject's destructor.
DfsFolderModel::~DfsFolderModel() {
    ++m_generation;
    m_pool.waitForDone();
}

// Must be called on the model's own thread, as sendPostedEvents delivers only there. The wait
// comes first so that the task has posted its takeRows call, which is then run. Three rounds at
// most, so a flag that stays true cannot hang the caller.
void DfsFolderModel::waitForRefresh() {
    for (int round = 0; round < 3 && m_loading; ++round) {
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}

void DfsFolderModel::setLoading(bool loading) {
    if (m_loading == loading) return;
    m_loading = loading;
    emit loadingChanged();
}

DfsController* DfsFolderModel::dfs() const { return m_node ? m_node->dfs_controller() : nullptr; }

void DfsFolderModel::setIsCollapsed(bool collapsed) {
    if (m_isCollapsed == collapsed) return;
    m_isCollapsed = collapsed;
    emit isCollapsedChanged();
}

const AccountController* DfsFolderModel::accounts() const { return m_node ? m_node->account_controller() : nullptr; }

// A row for which folderOf yields nothing lands here and never in inFolder, so it still has a
// place to show.
bool DfsFolderModel::topLevel(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row) {
    const auto folder = DfsRowNames::folderOf(accounts, owner, row);
    return !folder || folder->empty() || folder->starts_with(':');
}

bool DfsFolderModel::inFolder(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row,
                              const std::string& folderId) {
    const auto folder = DfsRowNames::folderOf(accounts, owner, row);
    return folder && *folder == folderId;
}

QVariantMap DfsFolderModel::makeRow(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row,
                                    int fileCount) {
    return {{"name", DfsRowNames::shownName(accounts, owner, row)},
            {"fileId", QString::fromStdString(row.file_id)},
            {"fileCount", fileCount},
            {"created", createdText(row.created)}};
}

// The query has no type condition, so subfolders count as well as files, in every state but
// Removed.
std::map<std::string, int> DfsFolderModel::countsByFolder(DfsController* controller,
                                                          const AccountController* accounts, const ActorId& owner) {
    std::map<std::string, int> counts;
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
        // The column arrives as text: missing, empty and "0" mean plain, anything else sealed.
        grouped.encryption = encryption != row.end() && !encryption->second.empty() && encryption->second != "0";
        const auto opened = DfsRowNames::folderOf(accounts, owner, grouped);
        // Adds, since several groups may open to one folder: a plain group of 3 and two sealed
        // ones of 1 each make 5. A value that folderOf cannot give is left out.
        if (opened) counts[*opened] += QString::fromStdString(n->second).toInt();
    }
    return counts;
}

// The GUI thread may raise `generation` while this runs, hence the atomic and the repeated looks.
std::optional<QList<QVariantMap>> DfsFolderModel::listFolders(DfsController* dfs, const AccountController* accounts,
                                                               const ActorId& owner, const std::string& parent,
                                                               const std::atomic<quint64>& generation, quint64 mine) {
    const auto superseded = [&] { return generation.load() != mine; };
    const auto folders = dfs->files_of_type(owner);
    if (!folders || superseded()) return std::nullopt;
    const std::map<std::string, int> counts = countsByFolder(dfs, accounts, owner);
    QList<QVariantMap> listed;
    std::size_t looked = 0;
    for (const Dfs::DirRow& row : *folders) {
        // Looks at the 256th row, the 512th and so on, so a long list ends soon after a newer
        // refresh.
        if (++looked % 256 == 0 && superseded()) return std::nullopt;
        const bool taken = parent.empty() ? topLevel(accounts, owner, row) : inFolder(accounts, owner, row, parent);
        if (!taken) continue;
        // A folder that holds nothing has no entry in the map and gets 0.
        const auto count = counts.find(row.file_id);
        listed.append(makeRow(accounts, owner, row, count == counts.end() ? 0 : count->second));
    }
    if (superseded()) return std::nullopt;
    return listed;
}

// The number goes up first, even if the call then fails, so the result of an earlier run can no
// longer be taken.
void DfsFolderModel::refresh(QString ownerActor, QString parentFolderId) {
    const quint64 generation = ++m_generation;
    m_addedWhileLoading.clear();
    m_ownerActor = ownerActor;
    // Another place's rows never show under this one's name.
    if (ownerActor != m_shownOwner || parentFolderId != m_shownParent) clear();
    m_shownOwner = ownerActor;
    m_shownParent = parentFolderId;
    const auto owner = ActorId::from_string(ownerActor.toStdString());
    DfsController* controller = dfs();
    // Loading is reset here because an earlier run that set it will be turned away in takeRows and
    // cannot do so.
    if (!owner || !controller) {
        clear();
        setLoading(false);
        return;
    }
    setLoading(true);
    // The model waits for its pool before it goes, so it is alive on the pool.
    m_pool.start([this, generation, controller, names = accounts(), owner = *owner,
                  parent = parentFolderId.toStdString()] {
        // Shared, because the queued call outlives this task; takeRows then moves the list out.
        auto rows = std::make_shared<std::optional<QList<QVariantMap>>>(
            listFolders(controller, names, owner, parent, m_generation, generation));
        QMetaObject::invokeMethod(
            this, [this, generation, rows] { takeRows(generation, rows); }, Qt::QueuedConnection);
    });
}

void DfsFolderModel::takeRows(quint64 generation, std::shared_ptr<std::optional<QList<QVariantMap>>> rows) {
    if (generation != m_generation.load()) return; // a newer refresh is under way
    // A superseded run was turned away above, so an empty result means a failed read: the rows
    // shown stay and only the loading ends.
    if (*rows) {
        QList<QVariantMap> next = std::move(**rows);
        // The list is newest first and walked from its end: with C, B announced and A read, B goes
        // before A, then C before B, giving C, B, A. Folders the reading already holds are
        // skipped, or they would show twice.
        if (!m_addedWhileLoading.isEmpty()) {
            QSet<QString> listed;
            for (const QVariantMap& row : std::as_const(next)) listed.insert(idOf(row));
            // Newest first, as onFolderAdded puts them.
            for (auto added = m_addedWhileLoading.crbegin(); added != m_addedWhileLoading.crend(); ++added)
                if (!listed.contains(idOf(*added))) next.prepend(*added);
        }
        applyRows(std::move(next));
    }
    m_addedWhileLoading.clear();
    setLoading(false);
}

// With A, B, C, D shown and D, X, A wanted, B and C go in one removal, D moves before A, and X is
// inserted between them. Each id is expected once in `next`, as rows are matched by id alone.
void DfsFolderModel::applyRows(QList<QVariantMap> next) {
    QSet<QString> wanted;
    for (const QVariantMap& row : std::as_const(next)) wanted.insert(idOf(row));
    // Removals, each run of gone rows at once, from the end.
    for (int end = count(); end > 0;) {
        // Working from the end keeps the indexes still to be visited valid after each removal.
        if (wanted.contains(idOf(rows().at(end - 1)))) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > 0 && !wanted.contains(idOf(rows().at(start - 1)))) --start;
        remove(start, end - start);
        end = start;
    }
    // What is left is a subset of `next`: each place is filled by the row
    // already there, a row moved up from further down, or a run of new rows.
    QHash<QString, int> shown;
    // Taken after the removals, so an id found here belongs to a row that stays and must not be
    // inserted again.
    for (int i = 0; i < count(); ++i) shown.insert(idOf(rows().at(i)), i);
    int at = 0;
    while (at < next.size()) {
        const QString id = idOf(next.at(at));
        if (!shown.contains(id)) {
            int end = at + 1;
            while (end < next.size() && !shown.contains(idOf(next.at(end)))) ++end;
            insertBatch(at, next.mid(at, end - at));
            at = end;
            continue;
        }
        if (at >= count() || idOf(rows().at(at)) != id) {
            int from = at + 1;
            while (from < count() && idOf(rows().at(from)) != id) ++from;
            if (from < count()) move(from, at, 1);
        }
        const QVariantMap& was = rows().at(at);
        const QVariantMap& now = next.at(at);
        // Writes just the values that differ, for instance a new fileCount, so an unchanged row
        // causes no set call.
        for (auto value = now.cbegin(); value != now.cend(); ++value)
            if (was.value(value.key()) != value.value()) set(at, value.key().toUtf8(), value.value());
        ++at;
    }
}

// Queries the catalogue on the calling thread for the owner of the last refresh, and groups all of
// that owner's rows even for one folder.
int DfsFolderModel::getFileCount(QString folderId) {
    const auto owner = ActorId::from_string(m_ownerActor.toStdString());
    DfsController* controller = dfs();
    if (!owner || !controller) return 0;
    const std::map<std::string, int> counts = countsByFolder(controller, accounts(), *owner);
    const auto found = counts.find(folderId.toStdString());
    return found == counts.end() ? 0 : found->second;
}

void DfsFolderModel::onFolderAdded(ActorId owner_id, Dfs::DirRow dirRow) {
    if (dirRow.type != Dfs::FileType::Folder) return;
    if (m_ownerActor.isEmpty() || m_ownerActor.toStdString() != owner_id.text()) return;
    // Only the owner's own rows: a peer's row naming another owner is not this list's.
    if (dirRow.owner_id != owner_id) return;
    const std::string open = m_currentFolderId.toStdString();
    // Compares with the folder opened by navigation, not with the parent given to the last
    // refresh.
    if (open.empty() ? !topLevel(accounts(), owner_id, dirRow) : !inFolder(accounts(), owner_id, dirRow, open)) return;
    QVariantMap row = makeRow(accounts(), owner_id, dirRow, getFileCount(QString::fromStdString(dirRow.file_id)));
    if (findIndexByField("fileId", row.value("fileId")) >= 0) return;
    // Kept aside as well, since applyRows would take the row out again if the running reading
    // began before the folder was there.
    if (m_loading) m_addedWhileLoading.prepend(row);
    prepend(std::move(row));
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

// Leaves the rows alone: the deleted folder stays on show until a refresh no longer finds it.
void DfsFolderModel::deleteFolder(int index) {
    if (index < 0 || index >= rows().size()) return;
    const QString fileId = rows().at(index).value("fileId").toString();
    const auto owner = ActorId::from_string(m_ownerActor.toStdString());
    DfsController* controller = dfs();
    if (!owner || !controller) return;
    // Removing only the folder's row would leave its files in no listing,
    // still taking their space.
    const std::map<std::string, int> counts = countsByFolder(controller, accounts(), *owner);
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

// Opening A and then B from the top level leaves "" and A in m_backIds, so goBack returns to A and
// then to the top.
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

// m_backIds and m_backNames grow and shrink together, so testing one is enough for both takeLast
// calls.
void DfsFolderModel::goBack() {
    if (m_backIds.isEmpty()) return;
    m_currentFolderId = m_backIds.takeLast();
    m_currentFolderName = m_backNames.takeLast();
    emitNavigation();
    emit navigatedBack(m_currentFolderId);
}

// Emits neither folderOpened nor navigatedBack, so a page that reloads on those has to call
// refresh itself.
void DfsFolderModel::clearCurrentFolder() {
    m_currentFolderId.clear();
    m_currentFolderName.clear();
    m_backIds.clear();
    m_backNames.clear();
    emitNavigation();
}
