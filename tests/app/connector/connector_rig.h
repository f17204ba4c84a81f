#pragma once

// A VPN connector on the test's thread, with a VPN manager over a recording
// backend, its recovery store in a temporary folder, the REST channel on a
// free port and the camouflage hosts on 127.0.0.1:80 and 127.0.0.2:80
// (answered by HTTP servers of the test's own when it starts them).

#include <filesystem>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include "SRC/connector/vpn_connector_manager.h"
#include "support/http_test_server.h"
#include "support/recording_backend.h"
#include "support/shared_backend.h"
#include "support/temp_dir.h"
#include "vpn_manager_singbox.h"

extern bool g_ownNetns;

namespace connector_test {

// Syntactically valid peer values: keys of 32 bytes in URL-safe Base64,
// UUID text, hex short ids, public test addresses.
inline const std::string kKeyA = "ZmFrZS1rZXktYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWE";
inline const std::string kKeyB = "ZmFrZS1rZXktYmJiYmJiYmJiYmJiYmJiYmJiYmJiYmI";
inline const std::string kUuidA = "6f1c0e52-3d9a-4b7e-8f00-0123456789ab";
inline const std::string kUuidB = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
inline const std::string kExitIp = "203.0.113.2";
inline const std::string kProxyIp = "198.51.100.2";

inline tarvel::vpn::TunnelEndpoints endpoints() { return {"127.0.0.1", "127.0.0.2", "", "9.9.9.9", "1.1.1.1"}; }

inline VPNConnectorManager::Timings fastTimings() {
    VPNConnectorManager::Timings t;
    // The probed hosts answer or refuse at once; the limit only has to hold
    // on a loaded machine.
    t.probeTimeoutMs = 20000;
    t.socketCheckMs = 50;
    t.handshakeExpiryMs = 300;
    t.clientSettleMs = 20;
    t.workerPauseMs = 50;
    // Fake peers answer an ask for offers at once.
    t.offerAnswerMs = 1000;
    return t;
}

inline void spin(int ms) {
    QElapsedTimer timer;
    timer.start();
    // A pause between rounds, so that a waiting case leaves the processor to the others.
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

template <typename Predicate>
bool spinUntil(Predicate done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// HTTP answers on port 80 of one loopback address.
class CamouflageHost {
public:
    explicit CamouflageHost(const char* address, int status = 200)
        : server(QHostAddress(QString::fromLatin1(address)), 80) {
        server.handler = [status](const http_test::Request&) { return http_test::Response::of(status, "x"); };
    }
    http_test::Server server;
};

// Sets the connector up as the exit of chain `chain` for a requester, as
// the handshake code does (the role, then the worker it keeps); false when
// the role could not be taken.
inline bool becomeExit(VPNConnectorManager& connector, int chain,
                       tarvel::vpn::VPNManager::SingBoxConfig& exitSide) {
    VPNMessage request;
    request.vpnType = static_cast<int>(NodeRole::SERVER);
    request.resultChainIndex = chain;
    request.uuid = kUuidA;
    request.senderID = std::string(40, 'c');
    request.publicKey = kKeyB;
    request.allIPsToSet = {"198.51.100.1"};
    if (!connector.setServer(request, "id", tarvel::vpn::VPNManager::VPNType::SINGBOX, exitSide)) return false;
    VPNConfigStorage::VPNWorkers exit;
    exit.uuid = request.uuid;
    exit.chainIndex = chain;
    exit.role = NodeRole::SERVER;
    exit.requesterNodeID = request.senderID;
    exit.requesterPublicKey = request.publicKey;
    exit.lastUpdateRequesterTS = QDateTime::currentMSecsSinceEpoch();
    connector.workers().lock()->emplace(exit.uuid, exit);
    connector.setCurrentRole(NodeRole::SERVER);
    connector.saveRecoveryState();
    return true;
}

class Rig {
public:
    explicit Rig(const std::filesystem::path& store = {}) {
        options.makeManager = [backend = backend] {
            return std::make_shared<tarvel::vpn::VPNManagerSingBox>(test_support::share(backend));
        };
        options.restPort = 0;
        options.timings = fastTimings();
        options.endpoints = endpoints();
        options.recoveryFile = QString::fromStdString((store.empty() ? folder.path() / "vpnnet.conf" : store).string());
    }

    VPNConnectorManager& make() {
        connector = std::make_unique<VPNConnectorManager>(nullptr, options);
        connector->setVpnPermission(tarvel::vpn::VPNPermission::PROXY_SERVER);
        return *connector;
    }
    // Init on this thread; the posted recovery runs with the next events.
    VPNConnectorManager& start() {
        make().Init();
        spin(20);
        return *connector;
    }

    std::shared_ptr<test_support::RecordingBackend> backend = std::make_shared<test_support::RecordingBackend>();
    test_support::TempDir folder;
    VPNConnectorManager::Options options;
    std::unique_ptr<VPNConnectorManager> connector;
};

#define REQUIRE_OWN_NETNS()                                                                                        \
    if (!g_ownNetns) GTEST_SKIP() << "needs a network namespace of its own (root)"

} // namespace connector_test
