#pragma once

// The VPN connector's session-checking thread: a pass every 2 s that looks
// at the node's VPN workers and drops stale handshake bookkeeping. Ends
// when `running` is cleared; the pause between passes wakes at once then.

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <QThread>

class OstrelNode;
class VPNConnectorManager;

class VPNWorkerThread : public QThread {
    Q_OBJECT

public:
    VPNWorkerThread(VPNConnectorManager* connector, OstrelNode* node);
    ~VPNWorkerThread() override;

    // Clears `running`, wakes the pause and waits for run() to return.
    void stopAndWait();
    bool keepsRunning() const { return running.load(); }

protected:
    void run() override;

private:
    VPNConnectorManager* connector; // not owned
    OstrelNode* node;               // not used by the loop
    std::atomic<bool> running{true};
    std::mutex m_pauseMutex;
    std::condition_variable m_pause;
};
