/*
 * Brings a node's VPN connector up and down and answers the questions other code asks of its
 * state. Init creates the VPN manager, then the worker thread, the peer signal connections, the
 * socket timer and the REST channel, probes the camouflage hosts and finally queues the recovery
 * of earlier tunnels. shutDownOnOwnThread undoes this in an order the thread affinity of Qt
 * objects demands. In between, the admission functions decide from the handshake cache who may
 * negotiate a chain, and the accessors hand out copies taken under the lock that guards each
 * value.
 */
#include "SRC/connector/vpn_connector_manager.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "SRC/connector/tcp_rest_handler.h"
#include "SRC/connector/vpn_worker_thread.h"
#include "managers/account_controller.h"
#include "managers/data_mining_manager.h"
#include "managers/ostrel_node.h"
#include "network/isocket_service.h"
#include "network/network_manager.h"
#include "utils/bignumber_float.h"
#include "utils/logs_manager.h"

using tarvel::vpn::VPNManager;

namespace {

VPNConnectorManager::Options defaultOptions() {
    VPNConnectorManager::Options options;
    // Only the factory is stored here; no manager exists until Init calls it.
    options.makeManager = [] { return tarvel::vpn::createVPNManager(VPNManager::VPNType::SINGBOX); };
    return options;
}

} // namespace

VPNConnectorManager::VPNConnectorManager(OstrelNode* node_) : VPNConnectorManager(node_, defaultOptions()) {}

// m_options is declared before settings and restPort in the class, so it is already filled when
// their initialisers read it. Moving it below them would make them read an unconstructed object.
VPNConnectorManager::VPNConnectorManager(OstrelNode* node_, Options options)
    : m_options(std::move(options)), node(node_),
      settings(std::make_unique<VpnRecoveryStore>(m_options.recoveryFile)), restPort(m_options.restPort) {
    if (!m_options.makeManager) m_options.makeManager = defaultOptions().makeManager;
    // The link is made in the body, after m_options is complete; a link given in the options wins
    // over the node's own.
    m_link = m_options.link ? m_options.link : makeNodeVpnLink(node);
}

VPNConnectorManager::~VPNConnectorManager() {
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::~VPNConnectorManager start destruction.");
    stopWorkerThread();
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::~VPNConnectorManager destruction finished.");
}

void VPNConnectorManager::stopWorkerThread() {
    // A probe under way ends at once rather than at its time limit.
    m_checksStopped.store(true);
    // The flag is set before the wait because checksStopped() reads it; the other way round, the
    // wait could last as long as the check under way. On the first Init there is no thread yet,
    // hence the null test.
    if (workerThread) workerThread->stopAndWait();
}

// --- start-up -----------------------------------------------------------------

void VPNConnectorManager::Init() {
    // 1. The VPN manager, with the role the root controller may have given
    // before it existed.
    std::shared_ptr<VPNManager> manager;
    try {
        // A std::exception from the factory leaves manager null and Init goes on without it, so
        // everything below has to cope with a null manager.
        manager = m_options.makeManager();
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN] The VPN manager could not be created: {}", e.what());
    }
    // The endpoints are set before the manager is published in m_vpnManager, so no other thread
    // can get it from vpnManager() without them.
    if (manager) manager->setTunnelEndpoints(tunnelEndpointsFromSettings());
    {
        std::lock_guard lock(m_mutex);
        m_vpnManager = manager;
        // Publishing the manager and taking the pending role happen under one lock, the same one
        // setVpnPermission holds. A role given at this moment is therefore either found here or
        // goes straight to the manager, and the exchange empties the slot so it is applied once.
        if (m_vpnManager && m_pendingPermission) m_vpnManager->setVpnPermission(*std::exchange(m_pendingPermission, {}));
    }

    // 2. The worker thread, replacing an earlier one.
    stopWorkerThread();
    // stopWorkerThread has just set this flag; it must be cleared before the new thread starts, or
    // that thread's checks would see themselves as stopped.
    m_checksStopped.store(false);
    workerThread = std::make_unique<VPNWorkerThread>(this, node);
    workerThread->start(QThread::InheritPriority);

    // 3. At quit the worker thread ends before the root controller goes.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { stopWorkerThread(); }, Qt::QueuedConnection);

    // 4.
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::Init");

    // 5.-7. Peer messages come queued onto this thread; new peer
    // connections are weighed on the node's thread as they come.
    if (node && node->network_manager()) {
        connect(node->network_manager(), &NetworkManager::customMessageReceived, this,
                &VPNConnectorManager::networkCallbackSlot);
        connect(node->network_manager(), &NetworkManager::newSocketActivatedWithParams, this,
                [this](std::string ip, std::string identifier) { registerActivatedPeerSocket(ip, identifier); },
                Qt::DirectConnection);
    }
    // UniqueConnection keeps a second Init from making shutdownAllSlot run twice for one signal.
    connect(this, &VPNConnectorManager::shutdownAll, this, &VPNConnectorManager::shutdownAllSlot,
            Qt::UniqueConnection);

    if (m_shuttingDown.load()) return;

    // 8.
    socketCheckTimer = new QTimer(this);
    connect(socketCheckTimer, &QTimer::timeout, this, &VPNConnectorManager::checkSockets);
    socketCheckTimer->start(m_options.timings.socketCheckMs);

    // 9.
    initTcpServer();

    // 10.-12. The camouflage hosts.
    const tarvel::vpn::TunnelEndpoints endpoints = manager ? manager->tunnelEndpoints() : tunnelEndpointsFromSettings();
    if (endpoints.camouflageHost1.empty() && endpoints.camouflageHost2.empty()) {
        LOG_MESSAGE(LogLevel::None, "[VPN] Camouflage hosts are not configured; this node offers and takes no chain.");
    } else {
        // The limit applies to each probe in turn, so with the default 5000 ms two silent hosts
        // hold Init up for about 10 s.
        const int timeout = m_options.timings.probeTimeoutMs;
        firstAccessHostReachable =
            !endpoints.camouflageHost1.empty() &&
            probeAccessHost(QString::fromStdString(endpoints.camouflageHost1), timeout);
        secondAccessHostReachable =
            !endpoints.camouflageHost2.empty() &&
            probeAccessHost(QString::fromStdString(endpoints.camouflageHost2), timeout);
        LOG_MESSAGE(LogLevel::None, "Access Hosts: {}, {}", firstAccessHostReachable.load(),
                    secondAccessHostReachable.load());
        // A host that is not configured counts as unreachable. With only the first one set and its
        // probe failing, both flags are false and closeApp goes out.
        if (!firstAccessHostReachable && !secondAccessHostReachable) {
            LOG_MESSAGE(LogLevel::None, "No access to TLS HOST providers. Close application.");
            emit closeApp();
        }
    }

    // 13. Unless the wrapper stopped the connector while a probe waited.
    if (!m_shuttingDown.load()) QTimer::singleShot(0, this, &VPNConnectorManager::runStartupRecovery);
}

tarvel::vpn::TunnelEndpoints VPNConnectorManager::tunnelEndpointsFromSettings() const {
    if (m_options.endpoints) return *m_options.endpoints;
    // A key that is absent from the settings reads as an empty string, which Init treats as a host
    // that is not configured.
    const QSettings store;
    const auto text = [&store](const char* key) { return store.value(QLatin1String(key)).toString().toStdString(); };
    return {text("vpn/camouflageHost1"), text("vpn/camouflageHost2"), text("vpn/dohResolver"), text("vpn/resolver1"),
            text("vpn/resolver2")};
}

void VPNConnectorManager::initTcpServer() {
    tcpRestHandler = new TcpRestHandler(m_options.restLimits, this);
    tcpRestHandler->setRequestHandler(
        [this](const QJsonObject& request, const QString& requestId, const QHostAddress& peer) {
            return handleRestRequest(request, requestId, peer);
        });
    // The node's connected peers keep their room on the channel however many
    // strangers connect.
    tcpRestHandler->setPeerCheck([link = m_link](const QHostAddress& address) {
        // The conversion mode makes an IPv4 peer match when its connection arrives in IPv4-mapped
        // IPv6 form. The lambda holds its own shared pointer to the link, so it does not depend on
        // the connector's member.
        for (const VpnNodeLink::PeerConnection& peer : link->openConnections())
            if (QHostAddress(QString::fromStdString(peer.ip)).isEqual(address, QHostAddress::ConvertV4MappedToIPv4))
                return true;
        return false;
    });
    tcpRestHandler->start(m_options.restListenPort.value_or(restPort), m_options.restListenAddress);
}

bool VPNConnectorManager::workerThreadRunning() const { return workerThread && workerThread->isRunning(); }

quint16 VPNConnectorManager::restListeningPort() const { return tcpRestHandler ? tcpRestHandler->port() : 0; }

void VPNConnectorManager::checkSockets() {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    // While a tunnel works the sockets keep their availability; with no manager at all the reset
    // still goes ahead.
    if (manager && manager->isWorking()) return;
    if (!node || !node->network_manager()) return;
    auto connections = node->network_manager()->connections();
    for (SocketService* socket : *connections)
        if (socket) socket->setAvailable(false);
}

void VPNConnectorManager::shutDownOnOwnThread(QThread* target) {
    // Set first, because this may run inside the nested event loop of a probe: Init then finds the
    // flag when the probe returns and does not schedule recovery.
    m_shuttingDown.store(true);
    stopWorkerThread();
    // The timer and the REST channel are children of this object and would move along with it, so
    // they are deleted while still on their own thread. The exchange leaves null pointers, which
    // restListeningPort() reads as port 0.
    delete std::exchange(socketCheckTimer, nullptr);
    delete std::exchange(tcpRestHandler, nullptr);
    // Qt lets an object be moved only from the thread it lives on, so a manager living elsewhere
    // is left where it is.
    if (const std::shared_ptr<VPNManager> manager = vpnManager(); manager && manager->thread() == thread())
        manager->moveToThread(target);
    // This comes last: afterwards the connector belongs to target, and this thread may no longer
    // handle it as its own.
    moveToThread(target);
}

// --- probes ---------------------------------------------------------------------

bool VPNConnectorManager::probeAccessHost(const QString& host, int timeoutMs) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://%1").arg(host)));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/5.0"));
    // Redirects are followed unless they lead from https to plain http; such a refusal ends in
    // InsecureRedirectError, which is counted as reachable below because the host did answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Reachability only: nothing is sent or read that a certificate would protect.
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    request.setSslConfiguration(tls);

    QEventLoop loop;
    // One precise deadline bounds the whole probe: a coarse timer may fire a few percent early.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool reachable = false;
    QNetworkReply* reply = network.head(request);
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        timer.stop();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Any HTTP answer proves the host reachable, even one Qt reports as an error: a 404 or 503
        // passes. Without an answer the status attribute is missing, toInt() gives 0, and the
        // error alone decides.
        reachable = reply->error() == QNetworkReply::NoError || (status >= 200 && status <= 599) ||
                    reply->error() == QNetworkReply::InsecureRedirectError;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // abort() emits finished at once, so the handler above is disconnected first; otherwise it
        // would run in the middle of the timeout handling.
        QObject::disconnect(reply, nullptr, &loop, nullptr);
        reply->abort();
        reachable = false;
        loop.quit();
    });
    timer.start(timeoutMs);
    // This blocks the caller but keeps delivering the thread's other events, so the connector's
    // state may have changed by the time it returns.
    loop.exec();
    reply->deleteLater();
    return reachable;
}

// --- admission --------------------------------------------------------------------

bool VPNConnectorManager::CheckVPNHandshakeAccess(const std::string& identifier, int limit) {
    // The lock covers the sweep and the decision together, so the count is taken from one
    // consistent cache. Nothing is added here; inserting the new entry is left to the caller.
    auto cache = handshakeCache.lock();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 expiry = m_options.timings.handshakeExpiryMs;
    VPNConfigStorage::VPNHandhakeCache* own = nullptr;
    int ownCount = 0;
    for (auto it = cache->begin(); it != cache->end();) {
        // An entry exactly as old as the limit is already expired: with the default, 10000 ms goes
        // and 9999 ms stays.
        if (it->time.msecsTo(now) >= expiry) {
            LOG_MESSAGE(LogLevel::None, "[VPN] DELETED vpnHandhakeCacheInProccess {}", it->uuid);
            it = cache->erase(it);
            continue;
        }
        // An empty identifier matches no entry, so it is judged as a new sender.
        if (!identifier.empty() && it->senderID == identifier) {
            if (!own) own = &*it;
            ++ownCount;
        }
        ++it;
    }
    if (own) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::CheckVPNHandshakeAccess found");
        // One sender holds at most two live entries, so it cannot fill the cache.
        if (ownCount >= kMaxLiveHandshakesPerSender) return false;
        own->time = now;
        return true;
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::CheckVPNHandshakeAccess not found");
    // With a limit of 5, a new sender gets in while four entries are live and is refused at five.
    return cache->size() < static_cast<qsizetype>(limit);
}

void VPNConnectorManager::resetHandshakeAttempt() {
    handshakeInProgress.store(false);
    blockedSenders.lock()->clear();
    // Without a client chain the attempt is over: a late answer must build
    // no tunnel, and answers of a next hop must be read as such again.
    bool client = false;
    {
        // The inner scope releases the workers table before the waiting handshakes are locked, so
        // the two locks are never held together here.
        auto workers = vpnWorkers.lock();
        client = std::any_of(workers->begin(), workers->end(),
                             [](const auto& entry) { return entry.second.role == NodeRole::CLIENT; });
    }
    if (!client) {
        waitingHandshakes.lock()->clear();
        vpnIsClient.store(false);
    }
}

// The set is copied while the temporary lock still lives, so the caller may walk it freely.
std::set<std::string> VPNConnectorManager::blockedSenderIds() const { return *blockedSenders.lock(); }

std::optional<NodeRole> VPNConnectorManager::currentRole() const {
    const int role = activeRole.load();
    // -1 stands for no role, so it must be caught before the cast to NodeRole.
    if (role < 0) return std::nullopt;
    return static_cast<NodeRole>(role);
}

void VPNConnectorManager::setCurrentRole(std::optional<NodeRole> role) {
    activeRole.store(role ? static_cast<int>(*role) : -1);
}

void VPNConnectorManager::cleanHandshakeCache() {
    // Same expiry rule as in CheckVPNHandshakeAccess, applied here even when no new handshake
    // arrives to trigger that sweep.
    auto cache = handshakeCache.lock();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto it = cache->begin(); it != cache->end();) {
        if (it->time.msecsTo(now) >= m_options.timings.handshakeExpiryMs) {
            LOG_MESSAGE(LogLevel::None, "[VPN] DELETED vpnHandhakeCacheInProccess {}", it->uuid);
            it = cache->erase(it);
        } else {
            ++it;
        }
    }
}

void VPNConnectorManager::cleanBlockedChainIndexes() {
    auto blocked = blockedChainIndexes.lock();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A chain index stays blocked for as long as a handshake entry lives without renewal, counted
    // from the time stored with it.
    std::erase_if(*blocked,
                  [&](const auto& entry) { return entry.second.msecsTo(now) >= m_options.timings.handshakeExpiryMs; });
}

// --- small accessors ----------------------------------------------------------------

void VPNConnectorManager::setVpnPermission(tarvel::vpn::VPNPermission permission) {
    std::lock_guard lock(m_mutex);
    if (m_vpnManager) {
        m_vpnManager->setVpnPermission(permission);
        return;
    }
    // Only the latest role is kept: a second call before Init replaces the first.
    m_pendingPermission = permission;
    LOG_MESSAGE(LogLevel::None, "[VPN] No VPN manager yet; {} kept for it", permission);
}

std::shared_ptr<VPNManager> VPNConnectorManager::vpnManager() const {
    std::lock_guard lock(m_mutex);
    // The returned shared pointer keeps the manager alive for the caller after the lock is gone.
    // It is null before Init and when creation failed, so callers must test it.
    return m_vpnManager;
}

std::string VPNConnectorManager::addressSeenByPeers() const {
    std::lock_guard lock(m_addressMutex);
    return m_addressSeenByPeers;
}

void VPNConnectorManager::clearAddressSeenByPeers() {
    std::lock_guard lock(m_addressMutex);
    m_addressSeenByPeers.clear();
}
