#pragma once

// The VPN page controller as the root controller wires it, headless: a real
// node on its own thread in a fresh data folder (with a profile), the real
// connector on the test's thread over a recording VPN manager, its node
// link recording what the page broadcasts, and a ping responder on a Unix
// socket of the test's own that the test can stop and start again.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "SRC/vpnpage/connect_controller.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_message.h"
#include "SRC/connector/vpn_node_link.h"
#include "SRC/vpnpage/vpn_page_wiring.h"
#include "core/managers/node_harness.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/frame_server.h"
#include "support/recording_vpn_manager.h"
#include "support/temp_dir.h"
#include "utils/hash.h"
#include "utils/message_pack.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"

extern bool g_ownNetns;

#define REQUIRE_OWN_NETNS()                                                                                        \
    if (!g_ownNetns) GTEST_SKIP() << "needs a network namespace of its own (root)"

namespace page_test {

inline bool spinUntil(const std::function<bool()>& done, int limitMs = 10000) {
    return node_test::spin_until(done, limitMs);
}

inline void spinFor(int ms) { node_test::spin_for(ms); }

inline std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The page's table scaled down: 10 s becomes 200 ms, 30 s 600 ms.
inline ConnectController::Timings fastTimings() {
    ConnectController::Timings t;
    t.pingTryMs = 50;
    t.serviceWaitMs = 600;
    t.firstRetryMs = 200;
    t.retryMs = 600;
    t.earlyResendAfterMs = 100;
    t.callbackDelayMs = 100;
    t.disconnectFallbackMs = 400;
    t.noNetworkDelayMs = 400;
    t.localModeRetryMs = 20;
    t.probeMs = 300;
    return t;
}

// The node's own link, with every Custom message it sends recorded.
class RecordingLink final : public VpnNodeLink {
public:
    struct Sent {
        VPNMessage message;
        std::int64_t atMs;
        SendMode mode;
        MessageStatus status;
    };
    explicit RecordingLink(std::shared_ptr<VpnNodeLink> real) : m_real(std::move(real)) { m_clock.start(); }

    bool nodeRunning() const override { return m_real->nodeRunning(); }
    bool acceptsCustomMessages() const override { return m_real->acceptsCustomMessages(); }
    std::string ownId() const override { return m_real->ownId(); }
    std::string nodeIdentifier() const override { return m_real->nodeIdentifier(); }
    std::string publicAddress() const override { return m_real->publicAddress(); }
    std::string firstNodeAddress() const override { return m_real->firstNodeAddress(); }
    std::string sendCustom(const std::string& data, SendMode mode, MessageStatus status,
                           const std::string& answering) override {
        if (auto message = MessagePack::deserialize<VPNMessage>(data)) {
            if (onSend) onSend(*message);
            std::lock_guard lock(m_mutex);
            m_sent.push_back({*message, m_clock.elapsed(), mode, status});
        }
        return m_real->sendCustom(data, mode, status, answering);
    }
    void resendBroadcast(const NetworkPackageStorage& package) override { m_real->resendBroadcast(package); }
    std::vector<PeerConnection> openConnections() override { return m_real->openConnections(); }
    void removeConnection(const std::string& identifier) override { m_real->removeConnection(identifier); }
    std::optional<std::string> sign(const std::string& text) override { return m_real->sign(text); }
    Verdict verify(const std::string& actorId, const std::string& text, const std::string& signature,
                   bool askPeers) override {
        return m_real->verify(actorId, text, signature, askPeers);
    }
    std::optional<std::string> sealTo(const std::string& actorId, const std::string& plain) override {
        return m_real->sealTo(actorId, plain);
    }
    std::optional<std::string> openSealed(const std::string& sealed) override { return m_real->openSealed(sealed); }

    std::vector<Sent> sent() const {
        std::lock_guard lock(m_mutex);
        return m_sent;
    }
    // Milliseconds on the clock the sends are stamped with.
    std::int64_t now() const { return m_clock.elapsed(); }
    // Runs as each message goes out, before it reaches the node; set before
    // anything is sent.
    std::function<void(const VPNMessage&)> onSend;

private:
    std::shared_ptr<VpnNodeLink> m_real;
    mutable std::mutex m_mutex;
    std::vector<Sent> m_sent;
    QElapsedTimer m_clock;
};

// Answers the service pipe's ping while it runs.
class PingResponder {
public:
    explicit PingResponder(std::string path) : m_path(std::move(path)) { start(); }
    void start() {
        m_server = std::make_unique<test_support::FrameServer>(
            m_path, [](const std::string&) { return std::optional<std::string>(R"({"version":1,"ok":true,"payload":{}})"); });
    }
    void stop() {
        m_server.reset();
        ::unlink(m_path.c_str());
    }
    bool listening() const { return m_server && m_server->listening(); }
    std::size_t pings() const { return m_server ? m_server->requests().size() : 0; }

private:
    std::string m_path;
    std::unique_ptr<test_support::FrameServer> m_server;
};

// A node in a fresh data folder under TARVEL_DATA_ROOT, with a profile.
class NodeRun {
public:
    // `beforeNode` runs in the data folder before the node starts.
    explicit NodeRun(const std::function<void(const std::filesystem::path&)>& beforeNode = {}) {
        Utils::data_folder_name(QStringLiteral("public-data"));
        ::setenv("TARVEL_DATA_ROOT", m_root.path().c_str(), 1);
        std::filesystem::create_directories(data());
        m_cwd = std::make_unique<test_support::CurrentDirGuard>(data());
        if (beforeNode) beforeNode(data());
        m_wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, true, true, 17593);
        bool initialised = false;
        QObject::connect(m_wrapper->node(), &OstrelNode::nodeInitialised, qApp, [&] { initialised = true; },
                         Qt::QueuedConnection);
        m_wrapper->start(true);
        m_initialised = spinUntil([&] { return initialised; }, 60000);
        if (!m_initialised) return;
        m_ownId = *Utils::call_on_owner_thread(node(), [this] {
            AccountController* accounts = node()->account_controller();
            accounts->create_profile(Utils::calculate_hash(std::string("vpn-page-test")), ActorType::User);
            return accounts->system_actor().id_.text();
        });
    }
    ~NodeRun() {
        QThreadPool::globalInstance()->waitForDone();
        m_wrapper.reset();
    }
    bool initialised() const { return m_initialised; }
    OstrelNode* node() const { return m_wrapper->node(); }
    const std::string& ownId() const { return m_ownId; }
    std::filesystem::path data() const { return m_root.path() / "public-data"; }
    // The address the network layer reports for this node, as a peer's
    // handshake would set it.
    void setPublicAddress(const QString& address) {
        Utils::call_on_owner_thread(node(), [&] {
            node()->set_ip_and_country(address, QString());
            return true;
        });
    }

private:
    test_support::TempDir m_root;
    std::unique_ptr<test_support::CurrentDirGuard> m_cwd;
    std::unique_ptr<OstrelNodeWrapper> m_wrapper;
    bool m_initialised = false;
    std::string m_ownId;
};

// Node, connector and page, wired as the root controller wires them.
class PageRig {
public:
    struct Setup {
        ConnectController::Timings timings = fastTimings();
        std::optional<ConnectController::Endpoints> endpoints = ConnectController::Endpoints{};
        std::function<void(const std::filesystem::path&)> beforeNode;
        std::shared_ptr<tarvel::vpn::VPNManager> manager;
        quint16 restPort = 0;
        // The rig's node has no peers: nobody answers an ask for offers.
        int offerAnswerMs = 300;
    };

    PageRig() : PageRig(Setup{}) {}
    explicit PageRig(Setup setup) : m_node(namingThePipe(m_folder, setup.beforeNode)) {
        if (!m_node.initialised()) return;
        socketPath = (m_folder.path() / "service.sock").string();
        ping = std::make_unique<PingResponder>(socketPath);
        link = std::make_shared<RecordingLink>(makeNodeVpnLink(m_node.node()));
        manager = setup.manager ? setup.manager : std::make_shared<test_support::RecordingVpnManager>();
        VPNConnectorManager::Options options;
        options.makeManager = [made = manager] { return made; };
        options.restPort = setup.restPort;
        options.timings.offerAnswerMs = setup.offerAnswerMs;
        options.restListenPort = 0;
        options.restListenAddress = QHostAddress::LocalHost;
        options.endpoints = tarvel::vpn::TunnelEndpoints{};
        options.link = link;
        options.recoveryFile = QString::fromStdString((m_folder.path() / "vpnnet.conf").string());
        connector = std::make_unique<VPNConnectorManager>(m_node.node(), options);
        connector->setVpnPermission(tarvel::vpn::VPNPermission::CLIENT);
        connector->Init();
        spinFor(20);
        ConnectController::Options pageOptions;
        pageOptions.timings = setup.timings;
        pageOptions.endpoints = setup.endpoints;
        page = std::make_unique<ConnectController>(nullptr, pageOptions);
        VpnPageWiring::connectVpnPage(*page, m_node.node(), *connector);
        m_ready = true;
    }
    ~PageRig() {
        page.reset();
        connector.reset();
    }

    bool ready() const { return m_ready; }
    NodeRun& node() { return m_node; }

    // The pipe's variable is set before the node starts its threads: a
    // setenv while another thread reads the environment can crash it.
    static const std::function<void(const std::filesystem::path&)>&
    namingThePipe(const test_support::TempDir& folder, const std::function<void(const std::filesystem::path&)>& beforeNode) {
        ::setenv("TARVEL_VPN_PIPE", (folder.path() / "service.sock").c_str(), 1);
        return beforeNode;
    }
    std::vector<RecordingLink::Sent> handshakes() const {
        std::vector<RecordingLink::Sent> found;
        for (const auto& sent : link->sent())
            if (sent.message.vpnCommand == static_cast<int>(NetworkVPNCommand::HANDSHAKE)) found.push_back(sent);
        return found;
    }
    // A worker of this node's client chain, as the connector keeps it.
    void addClientWorker(const std::string& uuid, const std::string& nextIp, std::int64_t down = -1,
                         std::int64_t up = -1) {
        VPNConfigStorage::VPNWorkers worker;
        worker.uuid = uuid;
        worker.role = NodeRole::CLIENT;
        worker.nextNodeIP = nextIp;
        worker.nextNodeID = std::string(40, 'e');
        worker.nextNodeNetworkIdentifier = "exit-node";
        worker.downloadedBytes = down;
        worker.uploadedBytes = up;
        connector->workers().lock()->emplace(uuid, worker);
        connector->setCurrentRole(NodeRole::CLIENT);
    }

    std::string socketPath;
    std::unique_ptr<PingResponder> ping;
    std::shared_ptr<RecordingLink> link;
    std::shared_ptr<tarvel::vpn::VPNManager> manager;
    std::unique_ptr<VPNConnectorManager> connector;
    std::unique_ptr<ConnectController> page;

private:
    test_support::TempDir m_folder;
    NodeRun m_node;
    bool m_ready = false;
};

} // namespace page_test
