/*
 * Builds and empties the folder tree for decrypted copies below the current directory. Creating a
 * copy folder and clearing both pass ensureRoot() first, so a refused root is neither filled nor
 * emptied. Asking for a path without create makes no folder.
 */
#include "SRC/storage/decrypted_copies.h"

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "SRC/shell/private_temp_folder.h"
#include "chain/actor_id.h"
#include "dfs/dfs_utils.h"

namespace {

bool makePrivate(const QString& path) {
    if (!QDir().mkpath(path)) return false;
    return ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

} // namespace

QString DecryptedCopies::root() { return QDir::current().absoluteFilePath(QStringLiteral("tmp/files")); }

bool DecryptedCopies::ensureRoot() { return PrivateTempFolder(root(), true).ensure(); }

QString DecryptedCopies::fileFolder(const ActorId& owner, const std::string& fileId, bool create) {
    if (!Dfs::is_valid_file_id(fileId)) return {};
    const QString folder = root() + QStringLiteral("/dfs/") + QString::fromStdString(owner.text()) +
                           QLatin1Char('/') + QString::fromStdString(fileId);
    if (!create) return folder;
    if (!ensureRoot()) return {};
    const QString ownerFolder = QFileInfo(folder).path();
    // Goes from the top down, one level at a time: a single mkpath of the deepest folder would
    // leave its new parents with default modes.
    if (!makePrivate(root() + QStringLiteral("/dfs")) || !makePrivate(ownerFolder) || !makePrivate(folder)) return {};
    return folder;
}

void DecryptedCopies::clear() {
    if (!ensureRoot()) return;
    // Entries are removed, never followed: a link inside goes, its target stays.
    QDirIterator entries(root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // isDir() is also true for a link to a folder, so isSymLink() sends such links to
        // QFile::remove.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}
