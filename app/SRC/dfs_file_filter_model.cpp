/*
 * Presents the file store as rows for a view and exports copies of its files. Mode 1 starts from a
 * list of owners; jumpToFolder() selects an owner and filterByFolder() narrows the list to one
 * folder. Both read through readyRows() and build rows in makeRow(), which may queue a thumbnail
 * on a small pool whose result returns to the model's thread in thumbnailReady(). Signals of the
 * store patch or prepend rows in between. searchIn() keeps the unfiltered list in m_searchBackup,
 * so whatever changes a shown row has to change its copy there too.
 */
#include "SRC/dfs_file_filter_model.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_set>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QStorageInfo>

#include "SRC/decrypted_copies.h"
#include "SRC/dfs_row_names.h"
#include "SRC/file_url.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/fs_path.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

namespace {

// makeRow() fills a map with exactly these keys; a role added here needs its value there.
const QList<QByteArray> kRoles = {"isDir", "name", "fileId", "size", "progress",
                                  "path", "type", "base64", "encrypted", "created"};
// Starts with AND because it continues a condition. The newest-first order is also what makes the
// date cache in RowContext pay off.
constexpr const char* kReadyCondition = "AND state = 2 ORDER by created DESC";

// Folders whose name begins with ':' are kept out of the listings. A row without a folder is not
// one of them.
bool inServiceFolder(const Dfs::DirRow& row) { return row.folder && row.folder->starts_with(':'); }

bool listable(const Dfs::DirRow& row) {
    return row.state == Dfs::FileState::Ready && row.type != Dfs::FileType::Folder && !inServiceFolder(row);
}

// A creation time of 0 is shown as the current time; any other value is read as milliseconds since
// the epoch.
QString createdText(std::uint64_t created) {
    const QDateTime when = created == 0 ? QDateTime::currentDateTime()
                                        : QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(created));
    return when.toString(QStringLiteral("MMM dd, hh:mm"));
}

// Listings with more rows than this read the owner's folder once to learn
// which copies are there; smaller ones look at each copy.
constexpr std::size_t kFolderReadRows = 64;

// An empty result means that the type gets no thumbnail; makeRow() uses it as that test.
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
    // A copy left by an earlier export is as good as a new one, so OutputFileExists goes on to the
    // reading.
    if (!exported && exported.error() != ExportFileError::OutputFileExists) return {};
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.exists()) {
        qWarning() << "File does not exist";
        return {};
    }
    // askThumbnail() has already compared the size recorded in the row; this looks at the copy
    // itself, before all of it is read into memory and grows by a third as base64.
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
    // Bounds how many exports for thumbnails run side by side.
    m_thumbnailPool.setMaxThreadCount(2);
    clear();
    listOwners();
    if (DfsController* controller = dfs()) {
        connect(controller, &DfsController::added, this, &DfsFileFilterModel::addFile);
        connect(controller, &DfsController::uploaded, this, [](ActorId, Dfs::DirRow) {});
        connect(controller, &DfsController::downloaded, this, [this](ActorId owner, Dfs::DirRow row) {
            if (!m_node || !m_node->account_controller()) return;
            // A finished download counts here only when it belongs to the profile's main actor;
            // other owners' rows move through downloadProgress.
            if (owner != m_node->account_controller()->snapshot().main) return;
            LOG_MESSAGE(LogLevel::None, "[DfsModel] My file {} / {} downloaded", row.actor_id, row.file_id);
            updateFileProgress(row.actor_id, row.file_id, 100);
        });
        connect(controller, &DfsController::uploadProgress, this, &DfsFileFilterModel::updateFileProgress);
        connect(controller, &DfsController::downloadProgress, this, &DfsFileFilterModel::updateFileProgress);
    }
}

// The jobs use the controller pointer and post to this object, so they have to finish before any
// member is destroyed.
DfsFileFilterModel::~DfsFileFilterModel() { m_thumbnailPool.waitForDone(); }

// Waiting for the pool alone is not enough: the results are still queued as events. Delivering
// them here means that the rows carry their thumbnails on return. Call it on the model's own
// thread.
void DfsFileFilterModel::waitForThumbnails() {
    m_thumbnailPool.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

DfsController* DfsFileFilterModel::dfs() const { return m_node ? m_node->dfs_controller() : nullptr; }

void DfsFileFilterModel::setMaxSpace(int maxSpace) {
    if (m_maxSpace == maxSpace) return;
    m_maxSpace = maxSpace;
    emit maxSpaceChanged();
}

void DfsFileFilterModel::setUsedSpace(double usedSpace) {
    m_usedSpace = usedSpace;
    emit usedSpaceChanged();
}

// Tells whether a name can be appended to a folder path without leaving that folder. Both
// separators are refused on every platform, so "../x" and "a\b" fail alike, as do ".", ".." and a
// name with a null character.
bool DfsFileFilterModel::isJoinableName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) return false;
    const std::string text = name.toStdString();
    return Utils::validate_file_name(text).has_value() && Utils::check_reserved_name(text).has_value();
}

// Negative values stand for sizes that are not known and give false. The comparison is strict:
// when exactly size + kReserveBytes is available, the answer is still false.
bool DfsFileFilterModel::leavesReserve(qint64 size, qint64 available) {
    if (size < 0 || available < 0) return false;
    // Rearranged as a subtraction so that the sum below cannot overflow for a huge size.
    if (size > std::numeric_limits<qint64>::max() - kReserveBytes) return false;
    return size + kReserveBytes < available;
}

// --- rows --------------------------------------------------------------------------

// What the rows of one listing share, so that a row costs what it must: the
// owner read once; which stored copies are there, from one reading of the
// owner's folder when many rows are built; one type database, asked by the
// name alone (copies are stored under their file ids, so nothing lies at a
// row's path to read); and the last date text, since rows come newest first
// and many fall within one second (local offsets are whole seconds).
struct DfsFileFilterModel::RowContext {
    explicit RowContext(const std::string& actorText, std::size_t expectedRows = 0) {
        // Text that is no actor id leaves `actor` empty; the folder then uses the text of a
        // default id, and progressOf() answers 0.
        if (const auto id = ActorId::from_string(actorText)) actor = *id;
        folder = QDir::currentPath() + QStringLiteral("/dfs/") +
                 QString::fromStdString(actor.value_or(ActorId()).text()) + QLatin1Char('/');
        // With the limit at 64, a listing of 64 rows looks at each copy and one of 65 reads the
        // folder first.
        if (actor && expectedRows > kFolderReadRows) readCopies();
    }

    QString typeOf(const QString& name) const {
        return types.mimeTypeForFile(name, QMimeDatabase::MatchExtension).preferredSuffix();
    }

    QString createdOf(std::uint64_t created) {
        // Not cached, because the text for 0 is the current time.
        if (created == 0) return createdText(0);
        // 1700000000123 and 1700000000999 both fall in second 1700000000, so the second row reuses
        // the text. The initial -1 matches no real second.
        const auto second = static_cast<std::int64_t>(created / 1000);
        if (second != dateSecond) {
            dateSecond = second;
            dateText = createdText(created);
        }
        return dateText;
    }

    // 100 when the stored copy is there with exactly the row's size.
    int progressOf(const Dfs::DirRow& row) const {
        if (!actor) return 0;
        const std::filesystem::path copy = Dfs::actor_file_path(*actor, row.file_id);
        if (copy.empty()) return 0;
        // The set only rules out missing copies cheaply; a copy that is present still has its size
        // compared below.
        if (copies && !copies->contains(row.file_id)) return 0;
        std::error_code error;
        const auto size = std::filesystem::file_size(copy, error);
        return !error && size == row.size ? 100 : 0;
    }

    std::optional<ActorId> actor;
    QString folder;

private:
    void readCopies() {
        std::error_code error;
        std::filesystem::directory_iterator entries(Dfs::actor_dir_path(*actor), error);
        if (error) return; // each row looks for itself
        std::unordered_set<std::string> names;
        for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            if (error) return;
            names.insert(entries->path().filename().string());
        }
        copies = std::move(names);
    }

    QMimeDatabase types;
    std::optional<std::unordered_set<std::string>> copies;
    std::int64_t dateSecond = -1;
    QString dateText;
};

// A sealed folder name has to be opened with the account's keys, so compare folders through this
// method and not through row.folder. Without a valid current actor the raw value is returned.
std::optional<std::string> DfsFileFilterModel::folderOf(const Dfs::DirRow& row) const {
    const auto actor = ActorId::from_string(m_currentActor);
    if (!actor) return row.folder;
    return DfsRowNames::folderOf(m_node ? m_node->account_controller() : nullptr, *actor, row);
}

QVariantMap DfsFileFilterModel::fileRow(RowContext& context, const Dfs::DirRow& row, int progress) {
    const QString name = context.actor ? DfsRowNames::shownName(m_node ? m_node->account_controller() : nullptr,
                                                                *context.actor, row)
                                       : QString::fromStdString(row.name);
    // The size is passed twice: signed for the view, and as stored for the thumbnail limit.
    return makeRow(context, 0, name, QString::fromStdString(row.file_id), static_cast<qlonglong>(row.size), progress,
                   row.encryption, row.created, row.size);
}

// One context serves the whole listing, which is what makes its caches worthwhile. The pointers
// refer to rows owned by the caller and must stay valid during the call.
QList<QVariantMap> DfsFileFilterModel::fileRows(const std::vector<const Dfs::DirRow*>& rows) {
    RowContext context(m_currentActor, rows.size());
    QList<QVariantMap> built;
    built.reserve(static_cast<qsizetype>(rows.size()));
    for (const Dfs::DirRow* row : rows) built.append(fileRow(context, *row, context.progressOf(*row)));
    return built;
}

// `isDir` is 0 for a file, 1 for an owner and 2 for the "." entry. Building a row can have a side
// effect: an image file queues a thumbnail, and "base64" stays empty until it arrives.
QVariantMap DfsFileFilterModel::makeRow(RowContext& context, int isDir, const QString& name, const QString& fileId,
                                        qlonglong size, int progress, bool encrypted, std::uint64_t created,
                                        std::uint64_t storedSize) {
    QString path;
    QString type;
    // A name that could leave the folder gets neither path nor type. The empty type also keeps
    // such a row from asking for a thumbnail.
    if (isJoinableName(name)) {
        path = context.folder + name;
        type = context.typeOf(name);
    }
    QVariantMap row{{"isDir", isDir},
                    {"name", name},
                    {"fileId", fileId},
                    {"size", size},
                    {"progress", progress},
                    {"path", path},
                    {"type", type},
                    {"base64", QString()},
                    {"encrypted", encrypted},
                    {"created", context.createdOf(created)}};
    if (isDir != 2 && !imageMime(type).isEmpty()) askThumbnail(fileId, name, type, storedSize);
    return row;
}

void DfsFileFilterModel::askThumbnail(const QString& fileId, const QString& name, const QString& type,
                                      std::uint64_t storedSize) {
    DfsController* controller = dfs();
    const auto actor = ActorId::from_string(m_currentActor);
    // Owner rows carry an empty file id and stop here.
    if (!controller || !actor || fileId.isEmpty()) return;
    if (storedSize > static_cast<std::uint64_t>(kMaxThumbnailBytes)) return;
    const QString key = m_currentActorText + QLatin1Char('/') + fileId;
    // Listings are rebuilt often, and a row may come back while its first job is still running;
    // the key keeps a second job from starting. It includes the owner, so equal file ids under two
    // owners do not block each other.
    if (m_thumbnailsPending.contains(key)) return;
    m_thumbnailsPending.insert(key);
    QPointer<DfsFileFilterModel> self(this);
    // Copied now because the user may open another owner while the job runs; thumbnailReady()
    // compares this text with the current one.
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
    // Removed before the early return, so a failed or outdated job does not block a later request
    // for the same file.
    m_thumbnailsPending.remove(actor + QLatin1Char('/') + fileId);
    // A result for an owner who is no longer open has no row to go to.
    if (value.isEmpty() || actor != m_currentActorText) return;
    for (int i = 0; i < rows().size(); ++i)
        if (rows()[i].value("fileId").toString() == fileId) set(i, "base64", value);
    // While a search is active the file may be filtered out of the rows; without this the
    // thumbnail would be lost when the next search rebuilds them from the backup.
    for (QVariantMap& row : m_searchBackup)
        if (row.value("fileId").toString() == fileId) row.insert("base64", value);
}

void DfsFileFilterModel::replaceRows(QList<QVariantMap> rows) {
    clear();
    // The backup belongs to the old listing. If it stayed, the next search would bring those rows
    // back.
    m_searchBackup.clear();
    insertBatch(0, std::move(rows));
}

// --- listings ----------------------------------------------------------------------

void DfsFileFilterModel::listOwners() {
    clear();
    m_searchBackup.clear();
    // In other modes the list just becomes empty, and the current actor is left as it was.
    if (m_mode != 1) return;
    m_currentActor.clear();
    m_currentActorText.clear();
    emit currentActorChanged();
    DfsController* controller = dfs();
    if (!controller) return;
    const auto db = controller->dirs_db();
    if (!db) return;
    RowContext context(m_currentActor);
    QList<QVariantMap> owners;
    for (const DbRow& row : db->select("SELECT actor_id FROM Dirs")) {
        const auto id = row.find("actor_id");
        if (id == row.end()) continue;
        // Owners have no size, file id or creation time of their own, so their date column shows
        // the current time.
        owners.append(makeRow(context, 1, QString::fromStdString(id->second), {}, 0, 0, false, 0, 0));
    }
    insertBatch(0, std::move(owners));
}

void DfsFileFilterModel::showMain() {
    m_inFolder = false;
    listOwners();
}

// nullopt means that the question could not be asked, for want of a store or a valid actor; an
// empty vector means that no row matched. `narrowing` goes into the statement as it stands, so
// pass only fixed text or ids that have been checked.
std::optional<std::vector<Dfs::DirRow>> DfsFileFilterModel::readyRows(const std::string& narrowing) const {
    DfsController* controller = dfs();
    const auto actor = ActorId::from_string(m_currentActor);
    if (!controller || !actor) return std::nullopt;
    // The parentheses keep an OR inside `narrowing` from escaping the state condition.
    const std::string condition =
        narrowing.empty() ? std::string(kReadyCondition) : "AND state = 2 AND (" + narrowing + ") ORDER by created DESC";
    return Dfs::Tables::DirsFile::ActorSpace::read_rows_since(controller->dirs_db(), *actor, 0, condition);
}

void DfsFileFilterModel::jumpToFolder(QString folder) {
    // Mode-1 rows name their owner by what peers sent: only an actor id is a
    // folder of the store.
    const auto actor = ActorId::from_string(folder.toStdString());
    if (!actor) {
        LOG_MESSAGE(LogLevel::Warning, "[DfsModel] Not an actor id: '{}'", folder.left(80).toStdString());
        return;
    }
    clear();
    m_searchBackup.clear();
    // Takes the parsed id's own text rather than the argument, because addFile() and
    // updateFileProgress() compare against ActorId::text().
    m_currentActor = actor->text();
    m_currentActorText = QString::fromStdString(m_currentActor);
    emit currentActorChanged();
    LOG_MESSAGE(LogLevel::None, "Current dir: '{}'", m_currentActor);
    const auto rows = readyRows();
    // The model stays empty and m_inFolder keeps its value.
    if (!rows) return;
    QList<QVariantMap> listed;
    // Mode 1 shows a single "." entry for the opened owner; otherwise the files of the owner's
    // ordinary folders are listed together.
    if (m_mode == 1) {
        RowContext context(m_currentActor);
        listed.append(makeRow(context, 2, QStringLiteral("."), {}, 0, 100, false, 0, 0));
    } else {
        std::vector<const Dfs::DirRow*> files;
        for (const Dfs::DirRow& row : *rows)
            if (listable(row)) files.push_back(&row);
        listed = fileRows(files);
    }
    replaceRows(std::move(listed));
    m_inFolder = true;
    calcUsedSpace();
}

void DfsFileFilterModel::filterByFolder(QString folderId) {
    clear();
    m_searchBackup.clear();
    m_currentFolderId = folderId;
    emit currentFolderIdChanged();
    if (m_currentActor.empty()) return;
    const std::string wanted = folderId.toStdString();
    // Only rows stored in the folder asked for, or whose folder is sealed
    // (it is opened below), can belong to it: the others are not read. A
    // folder id is 64 hex digits, so it goes into the statement as it is.
    std::string narrowing;
    // A folder id that is not valid matches neither branch. `narrowing` then stays empty, the
    // ready rows are all read, and the comparison below decides, so unchecked text never reaches
    // the statement.
    if (wanted.empty())
        narrowing = "folder IS NULL OR folder = '' OR encryption = 1";
    else if (Dfs::is_valid_file_id(wanted))
        narrowing = "folder = '" + wanted + "' OR (encryption = 1 AND folder IS NOT NULL)";
    const auto rows = readyRows(narrowing);
    if (!rows) return;
    std::vector<const Dfs::DirRow*> files;
    for (const Dfs::DirRow& row : *rows) {
        if (!listable(row)) continue;
        const auto folder = folderOf(row);
        const bool topLevel = !folder || folder->empty();
        // The statement lets sealed rows through whatever their folder, so the opened name is
        // compared here. With no folder asked for, rows with a null or an empty folder match;
        // otherwise only an equal id does.
        if (wanted.empty() ? topLevel : (folder && *folder == wanted)) files.push_back(&row);
    }
    replaceRows(fileRows(files));
    m_inFolder = true;
    calcUsedSpace();
}

void DfsFileFilterModel::addFile(ActorId owner_id, Dfs::DirRow dirRow) {
    Q_UNUSED(owner_id)
    if (m_currentActor.empty()) {
        // With no owner open there is no file list to extend, so the owners are read again, since
        // the file may have brought a new one.
        m_inFolder = false;
        listOwners();
        return;
    }
    // The owner is taken from the row, not from the signal's first argument.
    if (dirRow.actor_id.text() != m_currentActor || inServiceFolder(dirRow) ||
        dirRow.type == Dfs::FileType::Folder)
        return;
    const std::string open = m_currentFolderId.toStdString();
    const auto folder = folderOf(dirRow);
    const bool topLevel = !folder || folder->empty();
    // The same folder rule as in filterByFolder(), turned round: a file outside the open folder
    // adds no row.
    if (open.empty() ? !topLevel : !(folder && *folder == open)) return;
    calcUsedSpace();
    RowContext context(m_currentActor);
    // The row starts at 100 without the copy being measured, unlike in a full listing.
    const QVariantMap row = fileRow(context, dirRow, 100);
    prepend(row);
    // A search under way keeps the new file for its next text.
    if (!m_searchBackup.isEmpty()) m_searchBackup.prepend(row);
    // Last: the page recomputes its usage bar from the row and the space.
    emit fileAdded();
}

void DfsFileFilterModel::updateFileProgress(ActorId actorId, std::string fileId, int progress) {
    if (actorId.text() != m_currentActor) return;
    const QString id = QString::fromStdString(fileId);
    for (int i = 0; i < rows().size(); ++i)
        if (rows()[i].value("fileId").toString() == id) set(i, "progress", progress);
    // Keeps the search backup in step, so a later search does not show the old progress.
    for (QVariantMap& row : m_searchBackup)
        if (row.value("fileId").toString() == id) row.insert("progress", progress);
}

void DfsFileFilterModel::searchIn(QString text) {
    // An opened owner has only the "." entry in mode 1, so there is nothing to search.
    if (m_mode == 1 && m_inFolder) return;
    // Taken at the first search only; later texts filter this full list and not the previous hits,
    // so shortening the text brings rows back. An empty text matches every name and restores the
    // whole list.
    if (m_searchBackup.isEmpty()) m_searchBackup = rows();
    static const QRegularExpression extension(QStringLiteral("^\\*\\.[a-zA-Z0-9]+$"));
    // "*.png" matches the expression, becomes ".png" and is compared with the end of each name.
    // "*.tar.gz" has a second dot, does not match, and is searched for literally, asterisk
    // included.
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
    // Leaving a folder in mode 0 empties the list at once. In mode 1 the rows stay until
    // showMain() lists the owners.
    if (m_mode == 0 && !inFolder) {
        clear();
        m_searchBackup.clear();
    }
}

// --- space ---------------------------------------------------------------------------

void DfsFileFilterModel::calcUsedSpace() {
    const ActorId actor = ActorId::from_string(m_currentActor).value_or(ActorId());
    const std::filesystem::path folder = Dfs::actor_dir_path(actor);
    std::error_code error;
    // When the owner has no folder, the previous figure stays and no signal is sent.
    if (!std::filesystem::is_directory(folder, error)) return;
    std::uint64_t total = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::error_code entryError;
        // Links are skipped so that only bytes lying in this folder count. An error on one entry
        // drops that entry alone, which is why it has its own error code.
        if (it->is_symlink(entryError) || !it->is_regular_file(entryError)) continue;
        const auto size = it->file_size(entryError);
        if (!entryError) total += size;
    }
    const double gib = static_cast<double>(total) / 1073741824.0;
    // Rounded to hundredths of a GiB: 10,000,000 bytes are about 0.0093 and show as 0.01, while
    // 5,000,000 bytes show as 0.
    const double rounded = std::round(gib * 100) / 100;
    qDebug() << "sizeInGB:" << rounded;
    setUsedSpace(rounded);
}

// An upload lands in the data folder, the current directory: its volume
// counts, not the program's.
bool DfsFileFilterModel::hasEnoughDiskSpace(qlonglong size) {
    // If the volume cannot be measured, availableBytesAt() gives -1 and the answer is no;
    // exportFile() lets that case through.
    return leavesReserve(size, availableBytesAt(QDir::currentPath()));
}

// The page hands the dialog's or the drop's file: URL as it came.
qlonglong DfsFileFilterModel::fileSize(QString path) {
    // A directory or a missing file gives 0, the same as an empty file.
    const QFileInfo info(FileUrl::toLocalPath(path));
    return info.isFile() ? info.size() : 0;
}

// --- exports -------------------------------------------------------------------------

qint64 DfsFileFilterModel::availableBytesAt(const QString& folder) {
    bool ok = false;
    // A number in this variable replaces the measurement; unset or unreadable text is ignored. A
    // volume that is not ready gives -1, which callers have to tell apart from 0.
    const qint64 injected = qEnvironmentVariable("MIRELK_AVAILABLE_DISK_BYTES").toLongLong(&ok);
    if (ok) return injected;
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

// Each way out emits exactly one signal, exportFailed or message, so the page can wait for either.
// The checks run from the cheap to the costly, and the store is asked to write only after all of
// them have passed.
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
        // `local` holds a value here, because `folder` is set only from it.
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
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that
    // case, so the export does not write through it.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        emit exportFailed(tr("The file already exists at the specified path"));
        return;
    }
    DfsController* controller = dfs();
    const auto actor = ActorId::from_string(m_currentActor);
    // Starts out as a failure, so a missing store or an invalid actor is reported through the same
    // branch as a refused export.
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

// Returns the path of a readable copy for sharing, made on demand in the file's own copy folder,
// or an empty string when there is none. Nothing is signalled, so the caller has to test the
// result.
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
    // A copy from an earlier call, or from a thumbnail, is reused without a new export.
    if (!QFileInfo::exists(result)) {
        DfsController* controller = dfs();
        const auto target = Utils::to_path(folder.toStdString());
        // The result is dropped on purpose: whether the copy exists, tested next, is what counts.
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
