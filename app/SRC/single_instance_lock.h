#pragma once

// Keeps a second process off a data directory: an exclusive advisory lock
// (flock) on ".Mirelk.single-instance.lock", held until the process ends.
// The file itself is never removed; only the open, locked handle counts.

#include <QString>

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

    // False only when another process holds the lock. A folder that cannot
    // hold the file gives true without holding anything.
    bool tryLock(const QString& dir);
    bool held() const { return m_held; }

    static constexpr const char* kFileName = ".Mirelk.single-instance.lock";

    // One for each start-up, alive until the process ends.
    static SingleInstanceLock& forConsole();
    static SingleInstanceLock& forGui();

private:
    bool m_held = false;
    int m_fd = -1;
};
