/*
 * Holds one locked descriptor per folder in m_fds, keyed by the folder's resolved path. The lock
 * lives as long as its descriptor stays open, so the destructor releases it by closing.
 */
#include "SRC/shell/single_instance_lock.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstanceLock::~SingleInstanceLock() {
    for (const auto& [dir, fd] : m_fds) ::close(fd);
    m_fds.clear();
}

QString SingleInstanceLock::key(const QString& dir) {
    const QString folder = dir.isEmpty() ? QDir::tempPath() : dir;
    // Resolving symlinks gives two spellings of one folder the same key. A folder that does not
    // exist has no canonical path and falls back to its cleaned absolute one.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

bool SingleInstanceLock::holds(const QString& dir) const { return m_fds.count(key(dir)) != 0; }

bool SingleInstanceLock::tryLock(const QString& dir) {
    const QString folder = dir.isEmpty() ? QDir::tempPath() : dir;
    QDir().mkpath(folder);
    const QString name = key(folder);
    // A second descriptor on the same file would clash with our own lock, so a held folder is
    // answered from the map.
    if (m_fds.count(name) != 0) return true;
    const QByteArray path = QFile::encodeName(folder + "/" + kFileName);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close() may change errno.
        const int error = errno;
        ::close(fd);
        return error != EWOULDBLOCK;
    }
    m_fds.emplace(name, fd);
    return true;
}

SingleInstanceLock& SingleInstanceLock::forConsole() {
    static SingleInstanceLock lock;
    return lock;
}

SingleInstanceLock& SingleInstanceLock::forGui() {
    static SingleInstanceLock lock;
    return lock;
}
