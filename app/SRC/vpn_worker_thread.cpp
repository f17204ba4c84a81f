/*
 * Repeats two clean-up calls on the connector, with a pause between passes, until stopAndWait()
 * clears the flag and joins the thread.
 */
#include "SRC/vpn_worker_thread.h"

#include <chrono>

#include "SRC/vpn_connector_manager.h"
#include "utils/logs_manager.h"

VPNWorkerThread::VPNWorkerThread(VPNConnectorManager* connector_, OstrelNode* node_)
    : connector(connector_), node(node_) {}

// The thread must end before the mutex and condition variable it uses are destroyed.
VPNWorkerThread::~VPNWorkerThread() { stopAndWait(); }

void VPNWorkerThread::stopAndWait() {
    {
        // Without the lock, the notification could fall between run()'s check and its sleep.
        std::lock_guard lock(m_pauseMutex);
        running.store(false);
    }
    m_pause.notify_all();
    wait();
}

void VPNWorkerThread::run() {
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNWorkerThread thread running...");
    const auto pause = std::chrono::milliseconds(connector->timings().workerPauseMs);
    while (running.load()) {
        connector->cleanHandshakeCache();
        connector->cleanBlockedChainIndexes();
        std::unique_lock lock(m_pauseMutex);
        m_pause.wait_for(lock, pause, [this] { return !running.load(); });
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNWorkerThread thread stopped.");
}
