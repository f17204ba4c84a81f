/*
 * Keeps a folder that only the current user can enter and creates files in it. createFile() goes
 * through filePath(), which checks the name and calls ensure(), so the folder is checked again for
 * each file and not just once at the start.
 */
#include "SRC/shell/private_temp_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "SRC/shell/file_url.h"

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Makes `path` a directory of ours with mode 0700; its parent must exist.
bool ensureOwnedDirectory(const QByteArray& path) {
    // An existing entry is no failure yet; the checks below decide whether it can be used.
    if (::mkdir(path.constData(), kFolderMode) != 0 && errno != EEXIST) return false;
    struct stat info {};
    // lstat looks at the entry itself, so a symlink to a directory fails the directory test.
    if (::lstat(path.constData(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    // The mask takes in the set-id and sticky bits: 0755 and 02700 are both reset to 0700.
    if ((info.st_mode & 07777) != kFolderMode && ::chmod(path.constData(), kFolderMode) != 0) return false;
    return true;
}

} // namespace

PrivateTempFolder PrivateTempFolder::forThisProcess() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return PrivateTempFolder(QDir(runtime).filePath(QStringLiteral("mirelk")));
    // The flag has "tmp" checked and narrowed as well.
    return PrivateTempFolder(QDir::current().filePath(QStringLiteral("tmp/private")), true);
}

PrivateTempFolder::PrivateTempFolder(QString path, bool privateParent)
    : m_path(QDir::cleanPath(std::move(path))), m_privateParent(privateParent) {}

bool PrivateTempFolder::ensure() const {
    if (m_path.isEmpty() || !QDir::isAbsolutePath(m_path)) return false;
    // The parent comes first because mkdir makes one level only.
    if (m_privateParent && !ensureOwnedDirectory(QFile::encodeName(QFileInfo(m_path).path()))) return false;
    return ensureOwnedDirectory(QFile::encodeName(m_path));
}

bool PrivateTempFolder::isPlainName(const QString& name) { return FileUrl::isPlainName(name); }

QString PrivateTempFolder::filePath(const QString& name) const {
    if (!isPlainName(name) || !ensure()) return {};
    return m_path + QLatin1Char('/') + name;
}

std::unique_ptr<QFile> PrivateTempFolder::createFile(const QString& name) const {
    const QString target = filePath(name);
    if (target.isEmpty()) return nullptr;
    const QByteArray native = QFile::encodeName(target);
    // Removes a symlink itself, not its target. A missing entry is fine; a directory cannot be
    // unlinked and ends the call.
    if (::unlink(native.constData()) != 0 && errno != ENOENT) return nullptr;
    // With O_EXCL the open fails if an entry has appeared since the unlink.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) return nullptr;
    auto file = std::make_unique<QFile>(target);
    // The QFile closes the descriptor only if this open succeeds; otherwise it must be closed by
    // hand.
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}
