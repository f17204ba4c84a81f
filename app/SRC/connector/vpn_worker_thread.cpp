/*
 * Watches the connector's workers from a thread of its own and ends tunnels that fall idle, stop
 * carrying traffic or lose the internet. Each pass copies the workers under their lock and checks
 * the copies without it: traffic is polled, writeBack returns the new stamps and counters to the
 * live entry, and the role decides the remaining checks. m_clocks ties each wall-clock stamp of a
 * worker to a monotonic reading, so a changed system clock does not stretch or shorten the limits.
 * m_signalled keeps a client session from being ended twice.
 */
#include "SRC/connector/vpn_worker_thread.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "SRC/connector/vpn_connector_manager.h"
#include "utils/logs_manager.h"

using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNWorkers;

VPNWorkerThread::VPNWorkerThread(VPNConnectorManager* connector_, OstrelNode* node_)
    : connector(connector_), node(node_) {}

// The thread has to be finished before its members go, and destroying a running QThread is a fatal
// error.
VPNWorkerThread::~VPNWorkerThread() { stopAndWait(); }

void VPNWorkerThread::stopAndWait() {
    {
        // Storing the flag under the pause mutex keeps it from slipping in between run()'s test of
        // the flag and its sleep. Otherwise the notification could be lost and stopping would take
        // a whole pause.
        std::lock_guard lock(m_pauseMutex);
        running.store(false);
    }
    m_pause.notify_all();
    // A pass under way is finished first, unless checksStopped() cuts it short.
    wait();
}

void VPNWorkerThread::run() {
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNWorkerThread thread running...");
    // Read once, so a changed pause counts from the next start of the thread.
    const auto pause = std::chrono::milliseconds(connector->timings().workerPauseMs);
    while (running.load()) {
        pass();
        std::unique_lock lock(m_pauseMutex);
        // The pause begins after the pass, so the time from one pass to the next is the pause plus
        // the work.
        m_pause.wait_for(lock, pause, [this] { return !running.load(); });
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNWorkerThread thread stopped.");
}

void VPNWorkerThread::pass() {
    // The two clean-ups below run without a role too.
    if (connector->currentRole()) scanWorkers();
    connector->cleanHandshakeCache();
    connector->cleanBlockedChainIndexes();
    // Counted at the end, so the number stands for finished passes.
    m_passes.fetch_add(1);
}

void VPNWorkerThread::scanWorkers() {
    // Probes and polls can take long; working on copies leaves the map free for other threads
    // meanwhile.
    std::vector<VPNWorkers> snapshot;
    {
        auto workers = connector->workers().lock();
        snapshot.reserve(workers->size());
        for (const auto& [uuid, worker] : *workers) snapshot.push_back(worker);
    }
    // Clocks and signals of workers that are gone are forgotten.
    std::erase_if(m_clocks, [&](const auto& entry) {
        return std::none_of(snapshot.begin(), snapshot.end(),
                            [&](const VPNWorkers& worker) { return worker.uuid == entry.first; });
    });
    // Has to follow the clean-up of m_clocks, which serves here as the list of workers still
    // present.
    std::erase_if(m_signalled, [&](const std::string& uuid) { return !m_clocks.contains(uuid); });
    for (VPNWorkers& worker : snapshot) {
        if (connector->checksStopped()) return;
        // EndScan leaves the remaining workers to the next pass, which starts from a fresh copy of
        // the map.
        if (checkWorker(worker, m_clocks[worker.uuid]) == Next::EndScan) return;
    }
}

VPNWorkerThread::Next VPNWorkerThread::checkWorker(VPNWorkers& worker, Clocks& clocks) {
    const Poll poll = pollTraffic(worker, clocks);
    // writeBack comes first in the condition so that the poll's stamp is kept even when the poll
    // gave no data. It returns false when the worker was removed during the poll, and then there
    // is nothing left to check.
    if (!writeBack(worker) || poll == Poll::SkipWorker || connector->checksStopped()) return Next::Continue;
    switch (worker.role) {
    case NodeRole::PROXY:
    case NodeRole::SERVER: return checkServingWorker(worker, clocks);
    case NodeRole::CLIENT: return checkClientWorker(worker, clocks);
    }
    return Next::Continue;
}

// Done also covers a poll that was not yet due, so the role's checks still run between polls.
// SkipWorker means there was no manager or no data, and the worker is left alone for this pass.
VPNWorkerThread::Poll VPNWorkerThread::pollTraffic(VPNWorkers& worker, Clocks& clocks) {
    if (worker.lastStatsPollTS != -1 && elapsed(clocks.poll, worker.lastStatsPollTS) < connector->timings().statsPollMs)
        return Poll::Done;
    // Stamped before the query, so a failed poll also waits statsPollMs before it is repeated.
    touch(clocks.poll, worker.lastStatsPollTS);
    const std::shared_ptr<VPNManager> manager = connector->vpnManager();
    if (!manager) {
        LOG_MESSAGE(LogLevel::None, "[Vpn] VPN run number {}, invalid vpn manager pointer", worker.chainIndex);
        return Poll::SkipWorker;
    }
    const std::optional<VPNManager::SingBoxActiveData> data = manager->getSignBoxActiveData(worker.chainIndex);
    if (!data) {
        LOG_MESSAGE(LogLevel::None, "[Vpn] VPN run number {}, no transfered data", worker.chainIndex);
        return Poll::SkipWorker;
    }
    LOG_MESSAGE(LogLevel::None, "[Vpn] VPN number: {},  Received bytes: {}; Transfered bytes: {}; Memory: {}",
                worker.chainIndex, data->downloadTotal, data->uploadTotal, data->memory);
    // Any difference counts as traffic, not just growth, so counters that start again from a lower
    // value still show activity.
    const bool downloaded = data->downloadTotal != worker.downloadedBytes;
    const bool uploaded = data->uploadTotal != worker.uploadedBytes;
    worker.downloadedBytes = data->downloadTotal;
    worker.uploadedBytes = data->uploadTotal;
    // Traffic moved at the poll's time, not at the answer's.
    if (downloaded || uploaded) {
        worker.lastUpdateRequesterTS = worker.lastStatsPollTS;
        clocks.traffic = clocks.poll;
    }
    return Poll::Done;
}

VPNWorkerThread::Next VPNWorkerThread::checkServingWorker(const VPNWorkers& worker, Clocks& clocks) {
    // No traffic has been recorded yet, so there is no moment to count idleness from.
    if (worker.lastUpdateRequesterTS == -1) return Next::Continue;
    const VPNConnectorManager::Timings& t = connector->timings();
    const std::int64_t limit = worker.isClientIOS ? t.iosIdleLimitMs : t.idleLimitMs;
    if (elapsed(clocks.traffic, worker.lastUpdateRequesterTS) < limit) return Next::Continue;
    LOG_MESSAGE(LogLevel::None, "[Vpn] Checker: vpn shutdown. VPN index: {}.", worker.chainIndex);
    // Only a PROXY sends a notice onward here; a SERVER is just taken down.
    if (worker.role == NodeRole::PROXY) {
        LOG_MESSAGE(LogLevel::None, "[Vpn] Checker: vpn shutdown. Send disconnect to the next node.");
        connector->sendDisconnect(worker.uuid, worker.nextNodeID, worker.nextNodeIP, {});
    }
    connector->workerDisconnected(worker.uuid);
    return Next::EndScan;
}

// Three answers: true when the chain carried the probe, false when it is over, with `why` set, and
// nothing when the probe cannot tell. On nothing the caller falls back on recent traffic and the
// internet check, and `why` is left as it was.
std::optional<bool> VPNWorkerThread::chainCarries(const VPNWorkers& worker, VpnChainEnd& why) {
    const std::shared_ptr<VPNManager> manager = connector->vpnManager();
    if (!manager) return std::nullopt;
    const int limit = connector->timings().chainProbeMs;
    std::optional<tarvel::vpn::ChainProbeResult> result = manager->probeClientChain(worker.chainIndex, limit);
    using tarvel::vpn::ChainProbeResult;
    // Refused and TimedOut may be passing troubles, so they get one second try; the other results
    // stand at once. The stop flag is read in between because the first try may have used up its
    // time limit.
    if (result == ChainProbeResult::Refused || result == ChainProbeResult::TimedOut) {
        if (connector->checksStopped()) return std::nullopt;
        result = manager->probeClientChain(worker.chainIndex, limit);
    }
    // Nothing on the inbound of a service that still answers tells nothing
    // (a backend that runs no real instance).
    if (!result || *result == ChainProbeResult::NoInbound) return std::nullopt;
    if (*result == ChainProbeResult::Carried) return true;
    why = *result == ChainProbeResult::ServiceGone ? VpnChainEnd::ServiceGone : VpnChainEnd::Broken;
    LOG_MESSAGE(LogLevel::None, "[Vpn] Checker: the client chain {} no longer carries traffic (probe: {}). Shutdown...",
                worker.chainIndex, tarvel::vpn::chainProbeResultName(*result));
    return false;
}

VPNWorkerThread::Next VPNWorkerThread::checkClientWorker(VPNWorkers& worker, Clocks& clocks) {
    const VPNConnectorManager::Timings& t = connector->timings();
    connector->restartLeakingPeerSockets();
    // -1 marks an ordinary session. Any other value belongs to a restored client still waiting for
    // its first internet, which is not probed until then.
    if (worker.restoredTS == -1) {
        // Every pass: the chain's end shows within seconds, not at the idle
        // or offline limits.
        VpnChainEnd why = VpnChainEnd::Broken;
        const std::optional<bool> carried = chainCarries(worker, why);
        if (connector->checksStopped()) return Next::EndScan;
        // An empty optional does not equal false, so only a definite failure ends the session
        // here.
        if (carried == false) {
            endClientSession(worker, why);
            return Next::EndScan;
        }
        // A session without any traffic yet counts as recent. The offline branch below is
        // therefore reached only with a real traffic stamp, which its use of lastUpdateRequesterTS
        // relies on.
        const bool recentTraffic = worker.lastUpdateRequesterTS == -1 ||
                                   elapsed(clocks.traffic, worker.lastUpdateRequesterTS) < t.recentTrafficMs;
        // A chain that opened a camouflage host is usable internet already.
        const bool online = recentTraffic || carried == true || connector->hasUsableInternet();
        if (connector->checksStopped()) return Next::EndScan;
        if (online) {
            touch(clocks.reachable, worker.lastInternetReachableTS);
        } else {
            if (worker.lastInternetReachableTS == -1) {
                // Unreachable since the last traffic: place that stamp on the
                // monotonic clock first, then count from the same reading.
                elapsed(clocks.traffic, worker.lastUpdateRequesterTS);
                worker.lastInternetReachableTS = worker.lastUpdateRequesterTS;
                clocks.reachable = clocks.traffic;
            }
            if (elapsed(clocks.reachable, worker.lastInternetReachableTS) >= t.offlineLimitMs) {
                writeBack(worker);
                LOG_MESSAGE(LogLevel::None, "[Vpn] Checker: client internet is unavailable for too long. Shutdown...");
                endClientSession(worker, VpnChainEnd::Offline);
                return Next::EndScan;
            }
        }
        // False means the worker was removed during the checks, so its idle time no longer
        // matters.
        if (!writeBack(worker)) return Next::Continue;
    } else {
        const bool online = connector->hasUsableInternet();
        if (connector->checksStopped()) return Next::EndScan;
        if (online) {
            touch(clocks.reachable, worker.lastInternetReachableTS);
            // Clearing the mark and writing it back before the signals makes later passes take the
            // ordinary branch, so vpnConnected is not announced again for this restore.
            worker.restoredTS = -1;
            clocks.restored = {};
            if (!writeBack(worker)) return Next::Continue;
            connector->resetLeakTracking();
            connector->restartPeerSockets(true);
            const std::pair<QString, QString> own = connector->countryFromLocalDatabase(QString());
            if (worker.nextNodeType == NodeRole::PROXY)
                emit connector->vpnConnected(connector->countryFromLocalDatabase(QString::fromStdString(worker.nextNodeIP)),
                                             true);
            emit connector->vpnConnected(own, false);
        } else if (elapsed(clocks.restored, worker.restoredTS) >= t.restoredWaitMs) {
            LOG_MESSAGE(LogLevel::None, "[Vpn] Checker: restored client has no internet after startup. Shutdown...");
            endClientSession(worker, VpnChainEnd::RestoredOffline);
            return Next::EndScan;
        }
    }
    // Reached by ordinary and restored sessions alike, so a restored client can also end as idle
    // while it waits.
    if (worker.lastUpdateRequesterTS != -1 && elapsed(clocks.traffic, worker.lastUpdateRequesterTS) >= t.idleLimitMs) {
        LOG_MESSAGE(LogLevel::None, "[Vpn] Checker: vpn shutdown. VPN index: {}. it->second.lastUpdateRequsterTS: {}",
                    worker.chainIndex, worker.lastUpdateRequesterTS);
        endClientSession(worker, VpnChainEnd::Idle);
    }
    return Next::Continue;
}

void VPNWorkerThread::endClientSession(const VPNWorkers& worker, VpnChainEnd why) {
    // With a listener the worker stays in the map until the page acts, and later passes can find
    // the same end again. insert reports false for a known uuid, which makes those calls do
    // nothing until scanWorkers drops the uuid.
    if (!m_signalled.insert(worker.uuid).second) return;
    // Nothing may leave by the routes the machine had before the chain.
    const std::shared_ptr<VPNManager> manager = connector->vpnManager();
    // With the service gone there is nothing left to hold the client with.
    if (manager && why != VpnChainEnd::ServiceGone) manager->holdClient(worker.chainIndex);
    if (connector->hasDisconnectListener()) {
        emit connector->disconnectVpn(why);
        return;
    }
    // No page (the console node restored this client): nobody else would end it.
    LOG_MESSAGE(LogLevel::None, "[Vpn] Checker: no page listens; ending the client session of chain {} here.",
                worker.chainIndex);
    connector->sendDisconnect(worker.uuid, worker.nextNodeID, worker.nextNodeIP, {});
    connector->workerDisconnected(worker.uuid);
}

// Copies only the fields this thread maintains, so changes other threads made to the rest of the
// entry during the check survive. A worker that is gone is not put back; the caller learns of it
// from the false result.
bool VPNWorkerThread::writeBack(const VPNWorkers& worker) {
    auto workers = connector->workers().lock();
    const auto found = workers->find(worker.uuid);
    if (found == workers->end()) return false;
    VPNWorkers& current = found->second;
    current.lastStatsPollTS = worker.lastStatsPollTS;
    current.downloadedBytes = worker.downloadedBytes;
    current.uploadedBytes = worker.uploadedBytes;
    current.lastUpdateRequesterTS = worker.lastUpdateRequesterTS;
    current.lastInternetReachableTS = worker.lastInternetReachableTS;
    current.restoredTS = worker.restoredTS;
    return true;
}

// Milliseconds since `epoch`, measured on the monotonic clock, or -1 for an unset epoch. Example:
// epoch 10000, wall clock 13000 and steady clock 500000 set stamp.steady to 497000, and the result
// is 3000. From then on only the steady clock counts, so a wall clock set an hour ahead changes
// nothing.
std::int64_t VPNWorkerThread::elapsed(Stamp& stamp, std::int64_t epoch) const {
    if (epoch < 0) return -1;
    const std::int64_t steadyNow = connector->steadyClockMs();
    // Converted once for each new epoch, such as one restored with the worker or set elsewhere. An
    // epoch in the future counts as now, because max holds the age at 0.
    if (stamp.epoch != epoch) {
        stamp.epoch = epoch;
        stamp.steady = steadyNow - std::max<std::int64_t>(0, connector->wallClockMs() - epoch);
    }
    return steadyNow - stamp.steady;
}

// Sets both clocks together, so the next elapsed() finds its epoch already matched and does not
// convert it again.
void VPNWorkerThread::touch(Stamp& stamp, std::int64_t& epoch) const {
    epoch = connector->wallClockMs();
    stamp = {epoch, connector->steadyClockMs()};
}
