/*
 * Builds a file listing for one actor away from the model. build queries the catalogue, keeps the
 * rows that belong in the folder asked for, turns them into maps through one DfsListing object,
 * and measures the used space last. That object carries state from row to row (the known copies,
 * the last date text, the images awaiting thumbnails), so it is meant for a single listing. The
 * superseded callback is asked between the steps, and a true answer ends the work with no result.
 */
#include "SRC/storage/dfs_listing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <system_error>
#include <utility>

#include <QDateTime>
#include <QDir>

#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_row_names.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "encryption/encryption_tools.h"
#include "encryption/sealed_file_size.h"

namespace {

// A narrowed condition made in build has to keep this order too, as createdOf gains from
// neighbouring dates.
constexpr const char* kReadyCondition = "AND state = 2 ORDER by created DESC";

// Listings with more rows than this read the owner's folder once to learn
// which copies are there; smaller ones look at each copy.
constexpr std::size_t kFolderReadRows = 64;

// How many rows a listing builds between two looks at whether it is still
// wanted.
constexpr std::size_t kRowsBetweenChecks = 512;

QString createdText(std::uint64_t created) {
    const QDateTime when = created == 0 ? QDateTime::currentDateTime()
                                        : QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(created));
    return when.toString(QStringLiteral("MMM dd, hh:mm"));
}

bool isImageType(const QString& type) {
    return type == QLatin1String("png") || type == QLatin1String("jpg") || type == QLatin1String("jpeg") ||
           type == QLatin1String("gif");
}

} // namespace

// Without a readable actor the object still makes rows, with names as stored and progress 0. With
// 64 expected rows each copy is looked up by itself; with 65 the folder is read.
DfsListing::DfsListing(const std::string& actorText, const AccountController* accounts, std::size_t expectedRows)
    : m_accounts(accounts) {
    if (const auto id = ActorId::from_string(actorText)) m_actor = *id;
    m_folder = QDir::currentPath() + QStringLiteral("/dfs/") +
               QString::fromStdString(m_actor.value_or(ActorId()).text()) + QLatin1Char('/');
    if (m_actor && expectedRows > kFolderReadRows) readCopies();
}

// Tests the stored value as it is, without opening a sealed one.
bool DfsListing::inServiceFolder(const Dfs::DirRow& row) { return row.folder && row.folder->starts_with(':'); }

bool DfsListing::listable(const Dfs::DirRow& row) {
    return row.state == Dfs::FileState::Ready && row.type != Dfs::FileType::Folder && !inServiceFolder(row);
}

std::optional<std::string> DfsListing::folderOf(const AccountController* accounts, const std::string& actorText,
                                                const Dfs::DirRow& row) {
    const auto actor = ActorId::from_string(actorText);
    if (!actor) return row.folder;
    return DfsRowNames::folderOf(accounts, *actor, row);
}

QString DfsListing::typeOf(const QString& name) const {
    return m_types.mimeTypeForFile(name, QMimeDatabase::MatchExtension).preferredSuffix();
}

// 1700000000123 and 1700000000900 both divide to 1700000000, so the second call returns the kept
// text. Zero goes round the cache, as it means the current time. The starting -1 matches no real
// second.
QString DfsListing::createdOf(std::uint64_t created) {
    if (created == 0) return createdText(0);
    const auto second = static_cast<std::int64_t>(created / 1000);
    if (second != m_dateSecond) {
        m_dateSecond = second;
        m_dateText = createdText(created);
    }
    return m_dateText;
}

int DfsListing::progressOf(const Dfs::DirRow& row) const {
    if (!m_actor) return 0;
    const std::filesystem::path copy = Dfs::actor_file_path(*m_actor, row.file_id);
    if (copy.empty()) return 0;
    // When the folder was read, a name not in the set spares a file system call.
    if (m_copies && !m_copies->contains(row.file_id)) return 0;
    std::error_code error;
    const auto size = std::filesystem::file_size(copy, error);
    // All or nothing: a copy still short of its full size gives 0. Both sizes are the stored ones,
    // so sealing does not matter here.
    return !error && size == row.size ? 100 : 0;
}

void DfsListing::readCopies() {
    std::error_code error;
    std::filesystem::directory_iterator entries(Dfs::actor_dir_path(*m_actor), error);
    if (error) return; // each row looks for itself
    std::unordered_set<std::string> names;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (error) return;
        names.insert(entries->path().filename().string());
    }
    m_copies = std::move(names);
}

// Two sizes go on: the user's one for display, capped so that the cast cannot turn negative, and
// the stored one for the thumbnail.
QVariantMap DfsListing::fileRow(const Dfs::DirRow& row, int progress) {
    const QString name =
        m_actor ? DfsRowNames::shownName(m_accounts, *m_actor, row) : QString::fromStdString(row.name);
    // The catalogue keeps the stored (sealed) size; the user knows the file's own.
    const std::uint64_t shown =
        row.encryption ? Cryptography::plain_file_size(row.size, Cryptography::kFileChunkSize) : row.size;
    return makeRow(0, name, QString::fromStdString(row.file_id),
                   static_cast<qlonglong>(std::min<std::uint64_t>(shown, std::numeric_limits<qint64>::max())), progress,
                   row.encryption, row.created, row.size);
}

QVariantMap DfsListing::makeRow(int isDir, const QString& name, const QString& fileId, qlonglong size, int progress,
                                bool encrypted, std::uint64_t created, std::uint64_t storedSize) {
    QString path;
    QString type;
    // A name refused here gets no path and no type, and so no thumbnail, though the row is still
    // made.
    if (DfsFileFilterModel::isJoinableName(name)) {
        path = m_folder + name;
        type = typeOf(name);
    }
    if (isDir != 2 && isImageType(type)) m_thumbnails.push_back({fileId, name, type, storedSize});
    return {{"isDir", isDir},
            {"name", name},
            {"fileId", fileId},
            {"size", size},
            {"progress", progress},
            {"path", path},
            {"type", type},
            {"base64", QString()},
            {"encrypted", encrypted},
            {"created", createdOf(created)}};
}

// Leaves the list empty, so a second call returns just what was added since.
std::vector<DfsListing::Thumbnail> DfsListing::takeThumbnails() { return std::exchange(m_thumbnails, {}); }

std::optional<double> DfsListing::usedSpaceOf(const std::string& actorText) {
    const ActorId actor = ActorId::from_string(actorText).value_or(ActorId());
    const std::filesystem::path folder = Dfs::actor_dir_path(actor);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::uint64_t total = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::error_code entryError;
        // Links are passed over, and an entry that fails, perhaps because it has just vanished, is
        // skipped without ending the walk.
        if (it->is_symlink(entryError) || !it->is_regular_file(entryError)) continue;
        const auto size = it->file_size(entryError);
        if (!entryError) total += size;
    }
    // The unit is 1024 * 1024 * 1024 bytes: 1610612736 bytes give 1.5, while 5000000 give about
    // 0.0047 and round to 0.
    const double gib = static_cast<double>(total) / 1073741824.0;
    return std::round(gib * 100) / 100;
}

std::optional<DfsListing::Result> DfsListing::build(const Request& request,
                                                    const std::function<bool()>& superseded) {
    const auto actor = ActorId::from_string(request.actor);
    if (!request.dfs || !actor || superseded()) return std::nullopt;
    // A folder listing reads only rows stored in the folder asked for, or
    // whose folder is sealed (it is opened below). A folder id is 64 hex
    // digits, so it goes into the statement as it is.
    std::string condition = kReadyCondition;
    // Sealed rows are let through, since the statement cannot see their folder; the loop below
    // opens and compares them. An invalid id adds no narrowing, so it never enters the statement
    // and the loop alone decides. The brackets keep OR from escaping the state condition.
    if (request.folder) {
        std::string narrowing;
        if (request.folder->empty())
            narrowing = "folder IS NULL OR folder = '' OR encryption = 1";
        else if (Dfs::is_valid_file_id(*request.folder))
            narrowing = "folder = '" + *request.folder + "' OR (encryption = 1 AND folder IS NOT NULL)";
        if (!narrowing.empty()) condition = "AND state = 2 AND (" + narrowing + ") ORDER by created DESC";
    }
    const auto rows = Dfs::Tables::DirsFile::ActorSpace::read_rows_since(request.dfs->dirs_db(), *actor, 0, condition);
    if (!rows || superseded()) return std::nullopt;

    Result result;
    // Mode 1 answers with a single "." row whatever the catalogue holds.
    if (request.mode == 1) {
        DfsListing listing(request.actor, request.accounts);
        result.rows.append(listing.makeRow(2, QStringLiteral("."), {}, 0, 100, false, 0, 0));
    } else {
        // Pointers into `rows`, which stays unchanged to the end. Filtering comes first so that
        // the constructor learns how many rows will be built.
        std::vector<const Dfs::DirRow*> files;
        for (const Dfs::DirRow& row : *rows) {
            if (!listable(row)) continue;
            if (request.folder) {
                const auto folder = folderOf(request.accounts, request.actor, row);
                const bool topLevel = !folder || folder->empty();
                if (request.folder->empty() ? !topLevel : !(folder && *folder == *request.folder)) continue;
            }
            files.push_back(&row);
        }
        DfsListing listing(request.actor, request.accounts, files.size());
        result.rows.reserve(static_cast<qsizetype>(files.size()));
        for (std::size_t i = 0; i < files.size(); ++i) {
            // True first at index 511, then at 1023.
            if (i % kRowsBetweenChecks == kRowsBetweenChecks - 1 && superseded()) return std::nullopt;
            result.rows.append(listing.fileRow(*files[i], listing.progressOf(*files[i])));
        }
        result.thumbnails = listing.takeThumbnails();
    }
    // Asked once more because the walk through the actor's folder that follows cannot be
    // interrupted.
    if (superseded()) return std::nullopt;
    result.usedSpace = usedSpaceOf(request.actor);
    return result;
}
