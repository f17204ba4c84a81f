/*
 * Takes a non-blocking flock on a file in the given folder and keeps the descriptor in the object,
 * since the lock lasts only while that descriptor stays open.
 */
#include "SRC/single_instance_lock.h"

#include <cerrno>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstanceLock::~SingleInstanceLock() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_held = false;
}

bool SingleInstanceLock::tryLock(const QString& dir) {
    if (m_held) return true;
    const QString folder = dir.isEmpty() ? QDir::tempPath() : dir;
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + "/" + kFileName);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        // EWOULDBLOCK means another open handle has the lock; other errors return true with held()
        // still false.
        return error != EWOULDBLOCK;
    }
    m_fd = fd;
    m_held = true;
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
