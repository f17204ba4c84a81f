// The connector's part of the worker thread's session checks: the clocks
// they measure with, usable internet through the camouflage hosts, and the
// restart of peer sockets that leak past a client's tunnel.

#include <chrono>
#include <set>
#include <vector>

#include <QEventLoop>
#include <QMetaMethod>
#include <QTcpSocket>
#include <QTimer>

#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_worker_thread.h"
#include "utils/logs_manager.h"

using tarvel::vpn::VPNManager;

// A clock set in the options replaces the system's. Wall time can jump when the system clock is
// set, so the gap between leak restarts is measured with steadyClockMs instead.
std::int64_t VPNConnectorManager::wallClockMs() const {
    if (m_options.wallClockMs) return m_options.wallClockMs();
    return QDateTime::currentMSecsSinceEpoch();
}

// The starting point of this clock is arbitrary: only differences between two of its values mean
// something, and none may be compared with wallClockMs or a saved time.
std::int64_t VPNConnectorManager::steadyClockMs() const {
    if (m_options.steadyClockMs) return m_options.steadyClockMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int VPNConnectorManager::workerThreadPasses() const { return workerThread ? workerThread->passes() : 0; }

// True while at least one receiver is connected to disconnectVpn, so a caller can tell beforehand
// whether emitting it would reach anybody.
bool VPNConnectorManager::hasDisconnectListener() const {
    return isSignalConnected(QMetaMethod::fromSignal(&VPNConnectorManager::disconnectVpn));
}

// Runs when a client's tunnel has come up: the new exit address is unknown, the restart budget is
// full again and addresses collected under the earlier route are dropped. lastPeerSocketRestart
// stays, so the minimum gap still counts from a restart made for an earlier chain.
void VPNConnectorManager::resetLeakTracking() {
    exitAddressKnown.store(false);
    leakRestartAttempts.store(0);
    peersAtHomeAddress.lock()->clear();
}

// Blocks the caller in a local event loop until the socket connects, fails, runs out of time or
// the checks are stopped. Only the TCP connection to port 80 counts; no byte is sent. Other events
// of this thread are still delivered while the loop runs.
bool VPNConnectorManager::tcpReachable(const QString& host, int limitMs) {
    if (host.isEmpty() || checksStopped()) return false;
    QTcpSocket socket;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    // A stop must not wait for the probe's limit.
    QTimer stopWatch;
    // Polling every 20 ms ends the probe about that soon after a stop, whatever limitMs is.
    stopWatch.setInterval(20);
    bool reachable = false;
    bool done = false;
    // The first outcome wins: an error arriving in the same round as the deadline finds done set
    // and changes nothing.
    const auto finish = [&](bool result) {
        if (done) return;
        done = true;
        deadline.stop();
        stopWatch.stop();
        reachable = result;
        loop.quit();
    };
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { finish(true); });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&] { finish(false); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { finish(false); });
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
        if (checksStopped()) finish(false);
    });
    // Both timers start before the connect, so the limit also covers the host name lookup.
    deadline.start(limitMs);
    stopWatch.start();
    socket.connectToHost(host, 80, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // connectToHost may report an error before it returns. Its quit would then hit a loop that is
    // not running yet, and with both timers stopped exec would never end.
    if (!done) loop.exec();
    // Cut before the socket is closed, so signals raised by closing no longer reach the handlers.
    QObject::disconnect(&socket, nullptr, &loop, nullptr);
    if (reachable)
        socket.close();
    else
        socket.abort();
    return reachable;
}

// The first host that answers settles it, so the second is tried only after the first failed. With
// a limit of 3000 ms the worst case is about 6000 ms.
bool VPNConnectorManager::hasUsableInternet() {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    const tarvel::vpn::TunnelEndpoints endpoints = manager ? manager->tunnelEndpoints() : tunnelEndpointsFromSettings();
    // Without camouflage hosts nothing can be asked, and nothing is ended for it.
    if (endpoints.camouflageHost1.empty() && endpoints.camouflageHost2.empty()) return true;
    const int limit = m_options.timings.internetProbeMs;
    for (const std::string& host : {endpoints.camouflageHost1, endpoints.camouflageHost2}) {
        if (host.empty()) continue;
        if (tcpReachable(QString::fromStdString(host), limit)) return true;
        // A stop gives false just like a failed probe, so the caller must look at checksStopped
        // before taking false for "offline".
        if (checksStopped()) return false;
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Usable internet check failed: no host reachable.");
    return false;
}

// Closes peer sockets that still show the home address, so that they can be opened anew through
// the tunnel. It acts while the exit address is unknown, within a budget of attempts and with a
// minimum gap between them.
void VPNConnectorManager::restartLeakingPeerSockets() {
    if (exitAddressKnown.load() || leakRestartAttempts.load() >= m_options.timings.maxLeakRestarts) return;
    const std::int64_t now = steadyClockMs();
    const std::int64_t last = lastPeerSocketRestart.load();
    // 0 stands for "no restart yet". With a gap of 15000 ms, a restart at 100000 blocks the next
    // one until 115000.
    if (last != 0 && now - last < m_options.timings.leakRestartGapMs) return;
    std::set<std::string> leaking;
    // The swap empties the shared set in one step under its lock; addresses reported from here on
    // belong to the next round. The early returns above leave the set untouched, so it goes on
    // collecting.
    leaking.swap(*peersAtHomeAddress.lock());
    if (leaking.empty()) return;
    // The first node and the tunnel's next hop see the home address by
    // design: their links run beside the tunnel.
    leaking.erase(m_link->firstNodeAddress());
    {
        // The block releases the worker table before the link is called below.
        auto workers = vpnWorkers.lock();
        for (const auto& [uuid, worker] : *workers)
            if (worker.role == NodeRole::CLIENT) leaking.erase(worker.nextNodeIP);
    }
    // Identifiers are gathered first and removed afterwards, so the list of connections is not
    // walked while it changes.
    std::vector<std::string> restart;
    for (const auto& connection : m_link->openConnections())
        if (leaking.contains(connection.ip)) restart.push_back(connection.identifier);
    // Addresses whose sockets are already gone cost no attempt and do not start the gap.
    if (restart.empty()) return;
    const int attempt = leakRestartAttempts.fetch_add(1) + 1;
    lastPeerSocketRestart.store(now);
    LOG_MESSAGE(LogLevel::None,
                "[VPN] Exit address still unknown \u2014 restarting {} sockets that leak past the tunnel (attempt {})",
                restart.size(), attempt);
    for (const std::string& identifier : restart) m_link->removeConnection(identifier);
}
