#include "SRC/storage/dfs_file_filter_model.h"

#include <array>
#include <filesystem>
#include <limits>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QStorageInfo>

#include "SRC/storage/decrypted_copies.h"
#include "SRC/shell/file_url.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/fs_path.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

namespace {

const QList<QByteArray> kRoles = {"isDir", "name", "fileId", "size", "progress",
                                  "path", "type", "base64", "encrypted", "created"};

QString imageMime(const QString& type) {
    if (type == QLatin1String("png")) return QStringLiteral("image/png");
    if (type == QLatin1String("jpg") || type == QLatin1String("jpeg")) return QStringLiteral("image/jpeg");
    if (type == QLatin1String("gif")) return QStringLiteral("image/gif");
    return {};
}

// Exports the file into its copy folder (or finds the copy there) and reads
// it as a data URL; runs on the model's pool.
QString makeThumbnail(DfsController* dfs, const ActorId& owner, const std::string& fileId, const QString& name,
                      const QString& mime) {
    const QString folder = DecryptedCopies::fileFolder(owner, fileId, true);
    if (folder.isEmpty()) {
        qWarning() << "Failed to create directory:" << QString::fromStdString(fileId);
        return {};
    }
    const auto target = Utils::to_path(folder.toStdString());
    if (!target) return {};
    const auto exported = dfs->export_file(owner, fileId, *target, std::nullopt);
    if (!exported && exported.error() != ExportFileError::OutputFileExists) return {};
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.exists()) {
        qWarning() << "File does not exist";
        return {};
    }
    if (file.size() > DfsFileFilterModel::kMaxThumbnailBytes) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Could not open file";
        return {};
    }
    return QStringLiteral("data:%1;base64,%2").arg(mime, QString::fromLatin1(file.readAll().toBase64()));
}

} // namespace

DfsFileFilterModel::DfsFileFilterModel(OstrelNode* node, int mode, QObject* parent)
    : VariantModel(parent), m_node(node), m_mode(mode) {
    setRoles(kRoles);
    m_thumbnailPool.setMaxThreadCount(2);
    // Two: a listing that was superseded while it ran does not hold up the
    // next for long (it stops at its next look), and work of the callers may
    // share the pool.
    m_pool.setMaxThreadCount(2);
    clear();
    listOwners();
    if (DfsController* controller = dfs()) {
        connect(controller, &DfsController::added, this, &DfsFileFilterModel::addFile);
        connect(controller, &DfsController::uploaded, this, [](ActorId, Dfs::DirRow) {});
        connect(controller, &DfsController::downloaded, this, [this](ActorId owner, Dfs::DirRow row) {
            if (!m_node || !m_node->account_controller()) return;
            if (owner != m_node->account_controller()->snapshot().main) return;
            LOG_MESSAGE(LogLevel::None, "[DfsModel] My file {} / {} downloaded", row.actor_id, row.file_id);
            updateFileProgress(row.actor_id, row.file_id, 100);
        });
        connect(controller, &DfsController::uploadProgress, this, &DfsFileFilterModel::updateFileProgress);
        connect(controller, &DfsController::downloadProgress, this, &DfsFileFilterModel::updateFileProgress);
    }
}

DfsFileFilterModel::~DfsFileFilterModel() {
    // A listing under way stops at its next look.
    ++m_listingGeneration;
    m_pool.waitForDone();
    m_thumbnailPool.waitForDone();
}

void DfsFileFilterModel::waitForListing() {
    // A listing goes to the pool from the event loop and its rows come back
    // through it: one round takes a listing from its call to its rows.
    for (int round = 0; round < 3 && m_loading; ++round) {
        QCoreApplication::sendPostedEvents(this);
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}

void DfsFileFilterModel::waitForThumbnails() {
    waitForListing();
    m_thumbnailPool.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

DfsController* DfsFileFilterModel::dfs() const { return m_node ? m_node->dfs_controller() : nullptr; }

const AccountController* DfsFileFilterModel::accounts() const {
    return m_node ? m_node->account_controller() : nullptr;
}

void DfsFileFilterModel::setLoading(bool loading) {
    if (m_loading == loading) return;
    m_loading = loading;
    emit loadingChanged();
}

void DfsFileFilterModel::setMaxSpace(int maxSpace) {
    if (m_maxSpace == maxSpace) return;
    m_maxSpace = maxSpace;
    emit maxSpaceChanged();
}

void DfsFileFilterModel::setUsedSpace(double usedSpace) {
    m_usedSpace = usedSpace;
    emit usedSpaceChanged();
}

bool DfsFileFilterModel::isJoinableName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) return false;
    const std::string text = name.toStdString();
    return Utils::validate_file_name(text).has_value() && Utils::check_reserved_name(text).has_value();
}

bool DfsFileFilterModel::leavesReserve(qint64 size, qint64 available) {
    if (size < 0 || available < 0) return false;
    if (size > std::numeric_limits<qint64>::max() - kReserveBytes) return false;
    return size + kReserveBytes < available;
}

// --- rows --------------------------------------------------------------------------

std::optional<std::string> DfsFileFilterModel::folderOf(const Dfs::DirRow& row) const {
    return DfsListing::folderOf(accounts(), m_currentActor, row);
}

void DfsFileFilterModel::askThumbnails(const std::vector<DfsListing::Thumbnail>& thumbnails) {
    for (const DfsListing::Thumbnail& wanted : thumbnails)
        askThumbnail(wanted.fileId, wanted.name, wanted.type, wanted.storedSize);
}

void DfsFileFilterModel::askThumbnail(const QString& fileId, const QString& name, const QString& type,
                                      std::uint64_t storedSize) {
    DfsController* controller = dfs();
    const auto actor = ActorId::from_string(m_currentActor);
    if (!controller || !actor || fileId.isEmpty()) return;
    if (storedSize > static_cast<std::uint64_t>(kMaxThumbnailBytes)) return;
    const QString key = m_currentActorText + QLatin1Char('/') + fileId;
    if (m_thumbnailsPending.contains(key)) return;
    m_thumbnailsPending.insert(key);
    QPointer<DfsFileFilterModel> self(this);
    const QString actorText = m_currentActorText;
    const ActorId owner = *actor;
    const std::string id = fileId.toStdString();
    const QString mime = imageMime(type);
    m_thumbnailPool.start([self, controller, owner, id, name, mime, actorText, fileId] {
        const QString value = makeThumbnail(controller, owner, id, name, mime);
        // The model waits for this pool before it goes, so it is alive here.
        QMetaObject::invokeMethod(
            self.data(),
            [self, actorText, fileId, value] {
                if (self) self->thumbnailReady(actorText, fileId, value);
            },
            Qt::QueuedConnection);
    });
}

void DfsFileFilterModel::thumbnailReady(const QString& actor, const QString& fileId, const QString& value) {
    m_thumbnailsPending.remove(actor + QLatin1Char('/') + fileId);
    if (value.isEmpty() || actor != m_currentActorText) return;
    for (int i = 0; i < rows().size(); ++i)
        if (rows()[i].value("fileId").toString() == fileId) set(i, "base64", value);
    for (QVariantMap& row : m_searchBackup)
        if (row.value("fileId").toString() == fileId) row.insert("base64", value);
}

void DfsFileFilterModel::dropRows() {
    // Freeing a listing of 100 000 rows (and the search's copy of it) would
    // hold the GUI thread for about 100 ms: the pool frees them.
    auto old = std::make_shared<std::array<QList<QVariantMap>, 2>>();
    (*old)[0] = takeRows();
    (*old)[1] = std::exchange(m_searchBackup, {});
    if ((*old)[0].isEmpty() && (*old)[1].isEmpty()) return;
    m_pool.start([old] {
        for (QList<QVariantMap>& list : *old) list.clear();
    });
}

void DfsFileFilterModel::replaceRows(QList<QVariantMap> rows) {
    dropRows();
    insertBatch(0, std::move(rows));
}

// --- listings ----------------------------------------------------------------------

void DfsFileFilterModel::listOwners() {
    supersedeListing();
    dropRows();
    if (m_mode != 1) return;
    m_currentActor.clear();
    m_currentActorText.clear();
    emit currentActorChanged();
    DfsController* controller = dfs();
    if (!controller) return;
    const auto db = controller->dirs_db();
    if (!db) return;
    DfsListing listing(m_currentActor, accounts());
    QList<QVariantMap> owners;
    for (const DbRow& row : db->select("SELECT actor_id FROM Dirs")) {
        const auto id = row.find("actor_id");
        if (id == row.end()) continue;
        owners.append(listing.makeRow(1, QString::fromStdString(id->second), {}, 0, 0, false, 0, 0));
    }
    insertBatch(0, std::move(owners));
    askThumbnails(listing.takeThumbnails());
}

void DfsFileFilterModel::showMain() {
    m_inFolder = false;
    listOwners();
}

void DfsFileFilterModel::jumpToFolder(QString folder) {
    // Mode-1 rows name their owner by what peers sent: only an actor id is a
    // folder of the store.
    const auto actor = ActorId::from_string(folder.toStdString());
    if (!actor) {
        LOG_MESSAGE(LogLevel::Warning, "[DfsModel] Not an actor id: '{}'", folder.left(80).toStdString());
        return;
    }
    dropRows();
    m_currentActor = actor->text();
    m_currentActorText = QString::fromStdString(m_currentActor);
    emit currentActorChanged();
    LOG_MESSAGE(LogLevel::None, "Current dir: '{}'", m_currentActor);
    startListing(std::nullopt);
}

void DfsFileFilterModel::filterByFolder(QString folderId) {
    dropRows();
    m_currentFolderId = folderId;
    emit currentFolderIdChanged();
    if (m_currentActor.empty()) {
        supersedeListing();
        return;
    }
    startListing(folderId.toStdString());
}

void DfsFileFilterModel::supersedeListing() {
    ++m_listingGeneration;
    m_addedWhileLoading.clear();
    m_progressWhileLoading.clear();
    setLoading(false);
}

void DfsFileFilterModel::startListing(std::optional<std::string> folder) {
    const quint64 generation = ++m_listingGeneration;
    m_addedWhileLoading.clear();
    m_progressWhileLoading.clear();
    setLoading(true);
    DfsListing::Request request{m_mode, m_currentActor, std::move(folder), dfs(), accounts()};
    // Started from the event loop: the page asks for the actor's files and
    // at once for one folder of them, and only the last listing of a turn
    // needs reading.
    QMetaObject::invokeMethod(
        this, [this, generation, request = std::move(request)] { runListing(generation, request); },
        Qt::QueuedConnection);
}

void DfsFileFilterModel::runListing(quint64 generation, DfsListing::Request request) {
    if (generation != m_listingGeneration.load()) return;
    const std::atomic<quint64>* latest = &m_listingGeneration;
    // The model waits for its pool before it goes, so it is alive on the pool.
    m_pool.start([this, generation, latest, request = std::move(request)] {
        auto result = std::make_shared<std::optional<DfsListing::Result>>(
            DfsListing::build(request, [latest, generation] { return latest->load() != generation; }));
        QMetaObject::invokeMethod(
            this, [this, generation, result] { takeListing(generation, result); }, Qt::QueuedConnection);
    });
}

void DfsFileFilterModel::takeListing(quint64 generation, std::shared_ptr<std::optional<DfsListing::Result>> result) {
    if (generation != m_listingGeneration.load()) return; // a newer listing is under way
    if (*result) {
        DfsListing::Result& listing = **result;
        // Files added while the catalogue was read: those it did not see go
        // first, newest first, as addFile puts them.
        if (!m_addedWhileLoading.isEmpty()) {
            QSet<QString> listed;
            for (const QVariantMap& row : std::as_const(listing.rows)) listed.insert(row.value("fileId").toString());
            for (auto added = m_addedWhileLoading.crbegin(); added != m_addedWhileLoading.crend(); ++added)
                if (!listed.contains(added->value("fileId").toString())) listing.rows.prepend(*added);
        }
        if (!m_progressWhileLoading.isEmpty())
            for (QVariantMap& row : listing.rows) {
                const auto progress = m_progressWhileLoading.constFind(row.value("fileId").toString());
                if (progress != m_progressWhileLoading.cend()) row.insert("progress", *progress);
            }
        replaceRows(std::move(listing.rows));
        m_inFolder = true;
        askThumbnails(listing.thumbnails);
        if (listing.usedSpace) {
            qDebug() << "sizeInGB:" << *listing.usedSpace;
            setUsedSpace(*listing.usedSpace);
        }
    }
    m_addedWhileLoading.clear();
    m_progressWhileLoading.clear();
    setLoading(false);
}

void DfsFileFilterModel::addFile(ActorId owner_id, Dfs::DirRow dirRow) {
    Q_UNUSED(owner_id)
    if (m_currentActor.empty()) {
        m_inFolder = false;
        listOwners();
        return;
    }
    if (dirRow.actor_id.text() != m_currentActor || DfsListing::inServiceFolder(dirRow) ||
        dirRow.type == Dfs::FileType::Folder)
        return;
    const std::string open = m_currentFolderId.toStdString();
    const auto folder = folderOf(dirRow);
    const bool topLevel = !folder || folder->empty();
    if (open.empty() ? !topLevel : !(folder && *folder == open)) return;
    calcUsedSpace();
    DfsListing listing(m_currentActor, accounts());
    const QVariantMap row = listing.fileRow(dirRow, 100);
    prepend(row);
    askThumbnails(listing.takeThumbnails());
    // A search under way keeps the new file for its next text.
    if (!m_searchBackup.isEmpty()) m_searchBackup.prepend(row);
    // The listing under way may have read the catalogue before the file.
    if (m_loading) m_addedWhileLoading.prepend(row);
    // Last: the page recomputes its usage bar from the row and the space.
    emit fileAdded();
}

void DfsFileFilterModel::updateFileProgress(ActorId actorId, std::string fileId, int progress) {
    if (actorId.text() != m_currentActor) return;
    const QString id = QString::fromStdString(fileId);
    if (m_loading) m_progressWhileLoading.insert(id, progress);
    for (int i = 0; i < rows().size(); ++i)
        if (rows()[i].value("fileId").toString() == id) set(i, "progress", progress);
    for (QVariantMap& row : m_searchBackup)
        if (row.value("fileId").toString() == id) row.insert("progress", progress);
}

void DfsFileFilterModel::searchIn(QString text) {
    if (m_mode == 1 && m_inFolder) return;
    if (m_searchBackup.isEmpty()) m_searchBackup = rows();
    static const QRegularExpression extension(QStringLiteral("^\\*\\.[a-zA-Z0-9]+$"));
    const bool byExtension = extension.match(text).hasMatch();
    const QString pattern = (byExtension ? text.mid(1) : text).toLower();
    QList<QVariantMap> found;
    for (const QVariantMap& row : std::as_const(m_searchBackup)) {
        const QString name = row.value("name").toString().toLower();
        if (byExtension ? name.endsWith(pattern) : name.contains(pattern)) found.append(row);
    }
    // One line: the names (decrypted ones among them) stay out of the log.
    LOG_MESSAGE(LogLevel::None, "find in files: {} of {}", found.size(), m_searchBackup.size());
    clear();
    insertBatch(0, std::move(found));
}

void DfsFileFilterModel::setInFolder(bool inFolder) {
    m_inFolder = inFolder;
    if (m_mode == 0 && !inFolder) {
        dropRows();
    }
}

// --- space ---------------------------------------------------------------------------

void DfsFileFilterModel::calcUsedSpace() {
    const auto used = DfsListing::usedSpaceOf(m_currentActor);
    if (!used) return;
    qDebug() << "sizeInGB:" << *used;
    setUsedSpace(*used);
}

// An upload lands in the data folder, the current directory: its volume
// counts, not the program's.
bool DfsFileFilterModel::hasEnoughDiskSpace(qlonglong size) {
    return leavesReserve(size, availableBytesAt(QDir::currentPath()));
}

// The page hands the dialog's or the drop's file: URL as it came.
qlonglong DfsFileFilterModel::fileSize(QString path) {
    const QFileInfo info(FileUrl::toLocalPath(path));
    return info.isFile() ? info.size() : 0;
}

// --- exports -------------------------------------------------------------------------

qint64 DfsFileFilterModel::availableBytesAt(const QString& folder) {
    bool ok = false;
    const qint64 injected = qEnvironmentVariable("MIRELK_AVAILABLE_DISK_BYTES").toLongLong(&ok);
    if (ok) return injected;
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

void DfsFileFilterModel::exportFile(int index, QString exportPath, qlonglong size) {
    if (index < 0 || index >= rows().size()) {
        emit exportFailed(tr("File not found"));
        return;
    }
    // A relative path would land in the data folder, the current directory.
    const std::optional<QString> local = FileUrl::toAbsoluteLocalPath(exportPath);
    std::optional<std::filesystem::path> folder;
    if (local)
        if (auto path = Utils::to_path(local->toStdString())) folder = std::move(*path);
    if (!folder) {
        emit exportFailed(tr("Invalid export path"));
        return;
    }
    // The room that matters is where the copy goes. A folder that cannot be
    // measured (one that is not there) is left to the store to refuse.
    if (size != 0) {
        const qint64 available = availableBytesAt(*local);
        if (size < 0 || (available >= 0 && !leavesReserve(size, available))) {
            emit exportFailed(tr("Not enough free space to export file"));
            return;
        }
    }
    const QVariantMap row = rows().at(index);
    const QString name = row.value("name").toString();
    const QString target = QStringLiteral("%1/%2").arg(*local, name);
    if (!isJoinableName(name)) {
        // A peer's name could point the copy outside the chosen folder.
        LOG_MESSAGE(LogLevel::Warning, "[DfsModel] Refused to export a file whose name is no plain file name");
        emit exportFailed(tr("Failed to export file") + QStringLiteral(": ") +
                          QString::fromStdString(enum_to_string(ExportFileError::Unknown)));
        return;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        emit exportFailed(tr("The file already exists at the specified path"));
        return;
    }
    DfsController* controller = dfs();
    const auto actor = ActorId::from_string(m_currentActor);
    Utils::expected<void, ExportFileError> result = Utils::unexpected(ExportFileError::Unknown);
    if (controller && actor)
        result = controller->export_file(*actor, row.value("fileId").toString().toStdString(), *folder, std::nullopt);
    LOG_MESSAGE(LogLevel::None, "Export file: {}. Result: {}", target.toStdString(), result ? "saved" : "not saved");
    if (result)
        emit message(tr("File exported"));
    else
        emit exportFailed(tr("Failed to export file") + QStringLiteral(": ") +
                          QString::fromStdString(enum_to_string(result.error())));
}

QString DfsFileFilterModel::exportData(int index) {
    if (index < 0 || index >= rows().size()) return {};
    const QVariantMap row = rows().at(index);
    const std::string fileId = row.value("fileId").toString().toStdString();
    const QString name = row.value("name").toString();
    const auto actor = ActorId::from_string(m_currentActor);
    if (!actor || !Dfs::stored_file_path(*actor, fileId)) {
        qDebug() << "Invalid DFS path";
        return {};
    }
    if (!isJoinableName(name)) {
        qDebug() << "Invalid file name";
        return {};
    }
    const QString folder = DecryptedCopies::fileFolder(*actor, fileId, true);
    if (folder.isEmpty()) return {};
    const QString result = folder + QLatin1Char('/') + name;
    if (!QFileInfo::exists(result)) {
        DfsController* controller = dfs();
        const auto target = Utils::to_path(folder.toStdString());
        if (controller && target) (void)controller->export_file(*actor, fileId, *target, std::nullopt);
    }
    // A failed export leaves nothing to share: no path to a copy that is
    // not there.
    if (!QFileInfo::exists(result)) {
        LOG_MESSAGE(LogLevel::Warning, "[DfsModel] No copy to share: the export of {} failed", fileId);
        return {};
    }
    return result;
}
