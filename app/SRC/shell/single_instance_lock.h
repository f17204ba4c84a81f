#pragma once

// Keeps a second process off a data directory: an exclusive advisory lock
// (flock) on ".Mirelk.single-instance.lock", held until the process ends.
// The file itself is never removed; only the open, locked handle counts.

#include <map>

#include <QString>

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

    // False only when another process holds the lock on that folder. A
    // folder that cannot hold the file gives true without holding anything.
    // Each folder is locked on its own: holding one says nothing of another.
    bool tryLock(const QString& dir);
    bool held() const { return !m_fds.empty(); }
    bool holds(const QString& dir) const;

    static constexpr const char* kFileName = ".Mirelk.single-instance.lock";

    // One for each start-up, alive until the process ends.
    static SingleInstanceLock& forConsole();
    static SingleInstanceLock& forGui();

private:
    static QString key(const QString& dir);

    std::map<QString, int> m_fds; // folder -> locked descriptor
};
