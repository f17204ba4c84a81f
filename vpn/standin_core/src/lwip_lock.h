#pragma once

// lwIP's one lock (its core lock), held for the life of the object; the
// stack's thread is started on first use.

namespace tarvel::standin {

class LwipLock {
public:
    LwipLock();
    ~LwipLock();
    LwipLock(const LwipLock&) = delete;
    LwipLock& operator=(const LwipLock&) = delete;

    // Starts lwIP's thread once per process.
    static void start();
};

} // namespace tarvel::standin
