// The VPN page controller's reaction to a tunnel that reports itself up,
// the network check of a report without a country, the address peers see,
// the home address and its country, and the development country look-up.

#include "SRC/vpnpage/connect_controller.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

#include "SRC/connector/vpn_connector_manager.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/logs_manager.h"

namespace {

// A private (site-local) address: 10/8, 172.16/12, 192.168/16, fc00::/7, fec0::/10.
bool siteLocal(const QHostAddress& address) {
    // isInSubnet is false when address and subnet differ in family, so one list serves IPv4 and
    // IPv6. The /12 block reaches from 172.16 to 172.31; 172.32 is already outside.
    for (const char* subnet : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "fc00::/7", "fec0::/10"})
        if (address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(subnet)))) return true;
    return false;
}

} // namespace

ConnectController::Endpoints ConnectController::endpoints() const {
    // Endpoints given in the options replace the settings as a whole; the two are not merged.
    if (options_.endpoints) return *options_.endpoints;
    // Deployment settings, empty by default: nothing outside this machine is
    // probed unless configured.
    const QSettings settings;
    // The settings fill the three host names only; the ports and the look-up base keep the
    // defaults of Endpoints. Trimming makes a value of blanks count as not configured.
    Endpoints configured;
    configured.webHost = settings.value(QStringLiteral("vpn/productWebHost")).toString().trimmed();
    configured.resolver1 = settings.value(QStringLiteral("vpn/networkCheckResolver1")).toString().trimmed();
    configured.resolver2 = settings.value(QStringLiteral("vpn/networkCheckResolver2")).toString().trimmed();
    return configured;
}

// Queues the report before trying to take it, so a report that arrives during a network check
// simply waits; applyNetworkCheck() resumes the queue.
void ConnectController::connectedToVpnServer(std::pair<QString, QString> publicIPAndCountry, bool proxy) {
    reports.push_back({publicIPAndCountry.first, publicIPAndCountry.second, proxy});
    takeNextReport();
}

void ConnectController::takeNextReport() {
    // Reports are applied in the order they came: one waiting for its
    // network check holds back those behind it.
    while (!networkCheckRunning && !reports.empty()) {
        // Copied, because pop_front() destroys the element that front() refers to.
        const TunnelReport report = reports.front();
        reports.pop_front();
        handshakeCount = 0;
        // A proxy's address is recorded before the country is looked at, so it is kept even when
        // the report goes on to the network check. The signal is raised only for an address that
        // differs from the current one.
        if (report.proxy && !report.address.isEmpty() && report.address != currentProxyIpAddress_) {
            currentProxyIpAddress_ = report.address;
            emit currentProxyIpAddressChanged();
        }
        // A report that names its country is applied at once, without a probe, and the loop goes
        // on to the next.
        if (!report.country.isEmpty()) {
            applyReport(report);
            continue;
        }
        const Endpoints e = endpoints();
        if (e.webHost.isEmpty() && e.resolver1.isEmpty() && e.resolver2.isEmpty()) {
            if (!loggedCheckOff)
                LOG_MESSAGE(LogLevel::None,
                            "[VPN] The network check is not configured: a report without a country counts as "
                            "network present");
            loggedCheckOff = true;
            continue;
        }
        // The probes take up to three limits; they run off the main thread
        // and their verdict comes back queued.
        networkCheckRunning = true;
        // The controller may be destroyed while the probes run. The worker only carries this
        // pointer along; it is tested and used in the queued call.
        QPointer<ConnectController> self(this);
        const int limit = options_.timings.probeMs;
        QThreadPool::globalInstance()->start([self, e, limit] {
            // The probes run one after another and stop at the first success. With a limit of 2000
            // ms, three hosts that never answer hold the worker for about 6000 ms.
            const bool present = (!e.webHost.isEmpty() && tcpProbe(e.webHost, e.webPort, limit)) ||
                                 (!e.resolver1.isEmpty() && tcpProbe(e.resolver1, e.resolverPort, limit)) ||
                                 (!e.resolver2.isEmpty() && tcpProbe(e.resolver2, e.resolverPort, limit));
            // Posted to the application object rather than to the controller, so that the worker
            // thread never has to touch a controller that may be gone.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, present] {
                    if (self) self->applyNetworkCheck(present);
                },
                Qt::QueuedConnection);
        });
    }
}

void ConnectController::applyReport(const TunnelReport& report) {
    if (chainList_) {
        // A proxy report adds two hops: its own country and address, then a "..." hop with no
        // address.
        chainList_->addHop(report.country, report.address);
        if (report.proxy) chainList_->addHop(QStringLiteral("..."), QString());
    }
    emit chainListChanged();
    setConnectTextButton(tr("Disconnect"));
    setConnectStatus(ConnectStatus::Connected);
    // A proxy's address is not the connected one. That field keeps its value here, and if it is
    // empty, addressSeenByPeers() fills it in later.
    if (!report.proxy) setCurrentConnectedIpAddress(report.address);
    setCurrentCountry(report.country);
    setEnableConnectButton(true);
}

// Ends the check begun in takeNextReport(). The flag has to be cleared before the queue is
// resumed, or the loop there would not run. A positive verdict changes nothing else: the page
// state stays as it was.
void ConnectController::applyNetworkCheck(bool networkPresent) {
    networkCheckRunning = false;
    if (!networkPresent) {
        LOG_MESSAGE(LogLevel::None, "VPN disconnected. Because No network...");
        if (connector_) emit connector_->shutdownAll();
        setEnableConnectButton(true);
        // The shutdown signal goes out now, while the clean-up and the status change follow after
        // the delay. With this as the context object, the timer does nothing once the controller
        // is destroyed.
        QTimer::singleShot(options_.timings.noNetworkDelayMs, this, &ConnectController::afterNoNetwork);
    }
    takeNextReport();
}

// Blocks for up to the limit, so it belongs on a worker thread. The socket is created, used and
// destroyed within the call, which needs no event loop. An established connection is the whole
// test: no data is sent, and the addresses read afterwards are only logged.
bool ConnectController::tcpProbe(const QString& host, quint16 port, int limitMs) {
    QTcpSocket socket;
    socket.connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!socket.waitForConnected(limitMs)) {
        qDebug() << "Connection failed:" << socket.errorString();
        return false;
    }
    const QHostAddress local = socket.localAddress();
    qDebug() << "Connected successfully!";
    qDebug() << "Local IP:" << local.toString();
    qDebug() << "Remote IP:" << socket.peerAddress().toString();
    qDebug() << "Local IP is in local network:" << ((siteLocal(local) && !local.isLoopback()) ? 1 : 0);
    socket.disconnectFromHost();
    return true;
}

void ConnectController::afterNoNetwork() {
    // The connector is deleted on this thread only: read once, it stays for
    // the call.
    if (VPNConnectorManager* manager = connector_.data()) {
        auto workers = manager->workers().lock();
        if (!workers->empty()) {
            // Copied out of the map, because the entry is erased below before the queued call
            // reads these fields.
            const VPNConfigStorage::VPNWorkers first = workers->begin()->second;
            QPointer<VPNConnectorManager> connector(manager);
            QMetaObject::invokeMethod(
                manager,
                [connector, first] {
                    if (connector) connector->sendDisconnect(first.uuid, first.nextNodeID, first.nextNodeIP, {});
                },
                Qt::QueuedConnection);
            LOG_MESSAGE(LogLevel::None, "VPNDisconnect send because no network!");
            workers->erase(workers->begin());
        }
        // The role, client flag and recovery state are reset even when there was no worker to
        // disconnect.
        manager->setCurrentRole(std::nullopt);
        manager->setVpnIsClient(false);
        manager->clearRecoveryState();
    }
    setConnectStatus(ConnectStatus::NotConnected);
    setEnableConnectButton(true);
}

// Outside a connection, each address learnt replaces the shown one. While connected it only fills
// an empty field, so an address set from a tunnel report is not overwritten.
void ConnectController::addressSeenByPeers(QString address, QString country, bool tunnelled) {
    if (address.isEmpty()) return;
    LOG_MESSAGE(LogLevel::None, "[VPN] Address learnt from a peer: {} ({})", address.toStdString(),
                country.isEmpty() ? std::string("unknown country") : country.toStdString());
    // Seen through the tunnel, it is the exit's address: the route's exit
    // row shows it when the chain did not name it.
    if (tunnelled && connectStatus_ == ConnectStatus::Connected && chainList_ && chainList_->setExitAddress(address))
        emit chainListChanged();
    if (connectStatus_ == ConnectStatus::Connected && !currentConnectedIpAddress_.isEmpty()) return;
    setCurrentConnectedIpAddress(address);
    // While connected, the country shown stays the one from the tunnel report. Otherwise the
    // peer's country is taken, and an empty one leaves the previous country in place.
    if (connectStatus_ != ConnectStatus::Connected && !country.isEmpty()) setCurrentCountry(country);
}

// Both parts are empty while the node, its network manager or the public address is missing.
// Without a connector the address is returned with an empty country, so callers must check the two
// parts separately.
std::pair<QString, QString> ConnectController::homeAddressAndCountry() const {
    if (!node_ || !node_->network_manager()) return {};
    const QString address = QString::fromStdString(node_->network_manager()->public_address());
    if (address.isEmpty()) return {};
    if (!connector_) return {address, QString()};
    return {address, VPNConnectorManager::countryOfAddress(address)};
}

void ConnectController::resolveCountryForDev(QString ip) {
    if (ip.isEmpty()) return;
    const auto failed = [](const QString& why) {
        LOG_MESSAGE(LogLevel::None, "[VPN] Dev country lookup failed: {}", why.toStdString());
    };
    // The address becomes part of the path: only an IP literal is sent.
    if (QHostAddress(ip).isNull()) return failed(QStringLiteral("not an IP address: ") + ip);
    const Endpoints e = endpoints();
    // A configured look-up base wins; the web host over https is the fallback.
    QUrl base = e.devLookupBase;
    if (!base.isValid() || base.isEmpty()) {
        if (e.webHost.isEmpty()) return failed(QStringLiteral("the product web host is not configured"));
        base = QUrl(QStringLiteral("https://") + e.webHost);
    }
    // One manager for every look-up of the process, alive until the end.
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QUrl url = base;
    // setPath() replaces whatever path the base had, while its scheme, host and port are kept.
    url.setPath(QStringLiteral("/api/ip/") + ip);
    QNetworkRequest request(url);
    request.setTransferTimeout(options_.timings.devLookupMs);
    QNetworkReply* reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, ip, failed] {
        // The reply is the sender of this signal, so it must not be deleted directly here.
        // Scheduling it first covers every return below.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) return failed(reply->errorString());
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        // Malformed JSON gives a null document, which is not an object, so it ends here without a
        // signal.
        if (!document.isObject()) return;
        const QJsonObject answer = document.object();
        const QString country = answer.value(QStringLiteral("countryName")).toString();
        // A missing "found" reads as false and a missing name as empty; either one suppresses the
        // signal.
        if (answer.value(QStringLiteral("found")).toBool() && !country.isEmpty()) emit devCountryResolved(ip, country);
    });
}
