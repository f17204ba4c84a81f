#pragma once

// A connector whose worker thread sleeps through the test, with a recording
// VPN manager and clocks the test moves; the test makes the passes itself
// with a VPNWorkerThread of its own, so every step is exact. Durations are
// the program's (150 s idle and so on), read off the moved clocks.

#include <atomic>
#include <memory>
#include <string>

#include "SRC/connector/vpn_worker_thread.h"
#include "connector_rig.h"
#include "fake_node_link.h"
#include "support/log_capture.h"
#include "support/recording_vpn_manager.h"

namespace connector_test {

class ScanRig {
public:
    explicit ScanRig(tarvel::vpn::TunnelEndpoints hosts = endpoints()) {
        options.makeManager = [manager = manager] { return manager; };
        options.restPort = 0;
        options.timings.workerPauseMs = 3600000; // the connector's own thread makes one pass only
        options.timings.probeTimeoutMs = 300;
        options.timings.internetProbeMs = 300;
        options.endpoints = hosts;
        options.recoveryFile = QString::fromStdString((folder.path() / "vpnnet.conf").string());
        options.link = link;
        options.wallClockMs = [this] { return wall.load(); };
        options.steadyClockMs = [this] { return steady.load(); };
    }
    ScanRig(const ScanRig&) = delete;
    ScanRig& operator=(const ScanRig&) = delete;

    VPNConnectorManager& start() {
        connector = std::make_unique<VPNConnectorManager>(nullptr, options);
        connector->setVpnPermission(tarvel::vpn::VPNPermission::PROXY_SERVER);
        connector->Init();
        spin(20);
        // Its first pass saw no role; from here on the test's passes are the only ones.
        spinUntil([this] { return connector->workerThreadPasses() >= 1; });
        scan = std::make_unique<VPNWorkerThread>(connector.get(), nullptr);
        return *connector;
    }

    // Both clocks move on; stepWallClock moves the wall clock alone.
    void advance(std::int64_t ms) {
        wall += ms;
        steady += ms;
    }
    void stepWallClock(std::int64_t ms) { wall += ms; }
    void pass() { scan->pass(); }
    // A pass and what it logged.
    std::string loggedPass() {
        test_support::LogCapture log;
        pass();
        return log.text();
    }

    VPNConfigStorage::VPNWorkers worker(const std::string& uuid, int chain, NodeRole role) const {
        VPNConfigStorage::VPNWorkers w;
        w.uuid = uuid;
        w.chainIndex = chain;
        w.role = role;
        w.nextNodeType = NodeRole::SERVER;
        w.lastUpdateRequesterTS = wall.load();
        w.lastInternetReachableTS = wall.load();
        if (role != NodeRole::CLIENT) {
            w.requesterNodeID = std::string(40, 'c');
            w.requesterPublicKey = kKeyB;
        }
        return w;
    }
    // Adds workers as the role set-ups do: into the table, the role taken.
    void add(const VPNConfigStorage::VPNWorkers& w) {
        connector->workers().lock()->insert_or_assign(w.uuid, w);
        connector->setCurrentRole(w.role);
        if (w.role == NodeRole::CLIENT) connector->setVpnIsClient(true);
        connector->saveRecoveryState();
    }
    std::optional<VPNConfigStorage::VPNWorkers> find(const std::string& uuid) {
        auto workers = connector->workers().lock();
        const auto found = workers->find(uuid);
        if (found == workers->end()) return std::nullopt;
        return found->second;
    }
    std::size_t workerCount() { return connector->workers().lock()->size(); }

    std::shared_ptr<test_support::RecordingVpnManager> manager = std::make_shared<test_support::RecordingVpnManager>();
    std::shared_ptr<KeyIndex> keys = std::make_shared<KeyIndex>();
    std::shared_ptr<FakeNodeLink> link = std::make_shared<FakeNodeLink>(std::string(39, 'e') + "1", "198.51.100.200", keys);
    std::atomic<std::int64_t> wall{1'700'000'000'000};
    std::atomic<std::int64_t> steady{50'000'000};
    test_support::TempDir folder;
    VPNConnectorManager::Options options;
    std::unique_ptr<VPNConnectorManager> connector;
    std::unique_ptr<VPNWorkerThread> scan;
};

// Counts a connector's disconnectVpn and vpnConnected signals.
struct PageSignals {
    explicit PageSignals(VPNConnectorManager& connector) {
        QObject::connect(&connector, &VPNConnectorManager::disconnectVpn, &context, [this] { ++disconnects; },
                         Qt::DirectConnection);
        QObject::connect(
            &connector, &VPNConnectorManager::vpnConnected, &context,
            [this](std::pair<QString, QString> address, bool proxy) { connected.push_back({address.first, proxy}); },
            Qt::DirectConnection);
    }
    QObject context;
    int disconnects = 0;
    std::vector<std::pair<QString, bool>> connected;
};

} // namespace connector_test
