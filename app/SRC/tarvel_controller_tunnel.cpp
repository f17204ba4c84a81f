// The root controller's VPN tunnel options (excluded programs, DNS,
// allowed domains, the VPN mode) and the DNS server check.

#include "SRC/TarvelController.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <QCoreApplication>
#include <QHostInfo>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUdpSocket>

#include "SRC/vpnpage/dns_probe.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "filter_settings.h"
#include "utils/logs_manager.h"

namespace {

std::mutex g_excludedAppsMutex;
std::vector<std::string> g_excludedApps;

} // namespace

std::vector<std::string> TarvelController::excludedApps() {
    // The copy is made while the lock is held, so a caller on another thread does not see a
    // half-replaced list.
    std::lock_guard lock(g_excludedAppsMutex);
    return g_excludedApps;
}

void TarvelController::setDnsProvider(QString doh, QString plain) { tarvel::vpn::setDnsProvider(doh, plain); }

void TarvelController::setAllowedDomains(QStringList domains) { tarvel::vpn::setAllowedDomains(domains); }

bool TarvelController::isAllowedDomain(QString text) const { return tarvel::vpn::isAllowedDomain(text); }

// The new list replaces the old one as a whole, and an empty one clears it. The strings are
// converted before the lock is taken, so a reader waits only for the move.
void TarvelController::setExcludedApps(QStringList packages) {
    std::vector<std::string> apps;
    apps.reserve(static_cast<std::size_t>(packages.size()));
    for (const QString& package : packages) apps.push_back(package.toStdString());
    qDebug() << "Set excluded apps:" << apps.size();
    std::lock_guard lock(g_excludedAppsMutex);
    g_excludedApps = std::move(apps);
}

void TarvelController::requestInstalledApps() {
    // The controller may be gone when the queued call runs. The pointer is therefore tested inside
    // that call, on the application's thread, not on the pool thread.
    QPointer<TarvelController> self(this);
    QThreadPool::globalInstance()->start([self] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self) emit self->installedAppsReady(QVariantList());
            },
            Qt::QueuedConnection);
    });
}

void TarvelController::changeVpnMode(int mode) {
    qDebug() << "Set vpn mode" << mode;
    using tarvel::vpn::VPNPermission;
    VPNPermission role = VPNPermission::CLIENT;
    switch (mode) {
    case 0: LOG_MESSAGE(LogLevel::None, "Selected Permission Vpn - CLIENT"); break;
    case 1:
        role = VPNPermission::PROXY;
        LOG_MESSAGE(LogLevel::None, "Selected Permission Vpn - PROXY");
        break;
    case 2:
        role = VPNPermission::PROXY_SERVER;
        LOG_MESSAGE(LogLevel::None, "Selected Permission Vpn - PROXY_SERVER");
        break;
    default: LOG_MESSAGE(LogLevel::Warning, "SOMETHING WRONG. SET PERMISSION VPN TYPE - CLIENT BY DEFAULT."); break;
    }
    // An existing connector takes the role at once. Otherwise the number of the role is kept, not
    // the mode passed in, so whoever reads m_pendingVpnMode must take it as a VPNPermission.
    if (m_vpnConnector) {
        m_vpnConnector->manager()->setVpnPermission(role);
        return;
    }
    // Given to the connector when the set-up makes it.
    m_pendingVpnMode = static_cast<int>(role);
}

// Each path leads to one dnsCheckResult that carries the address text as it was given, so the
// receiver can match the answer to its question. A host name is looked up first, and only its
// first address is probed.
void TarvelController::checkDnsServer(QString address) {
    QHostAddress host;
    switch (DnsProbe::classify(address, &host)) {
    case DnsProbe::Target::Refused:
        // Sent from the event loop, so the caller gets the answer after this method has returned.
        QTimer::singleShot(0, this, [this, address] { emit dnsCheckResult(address, false); });
        return;
    case DnsProbe::Target::Address: probeDnsServer(address, host); return;
    case DnsProbe::Target::HostName:
        QHostInfo::lookupHost(address, this, [this, address](const QHostInfo& info) {
            if (info.error() == QHostInfo::NoError && !info.addresses().isEmpty())
                probeDnsServer(address, info.addresses().constFirst());
            else
                emit dnsCheckResult(address, false);
        });
        return;
    }
}

void TarvelController::probeDnsServer(QString address, QHostAddress host) {
    auto* socket = new QUdpSocket(this);
    // The timer is a child of the socket, so deleting the socket ends both.
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    // A coarse timer may fire a few percent early: the server gets its whole time.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(DnsProbe::kTimeoutMs);
    // Only the server's own reply to this query counts, not any datagram
    // that reaches the port.
    connect(socket, &QUdpSocket::readyRead, this, [this, socket, timer, address, host] {
        bool answered = false;
        // readyRead does not come again for datagrams left unread, so all waiting ones are taken;
        // a foreign one before the real reply must not hide it.
        while (socket->hasPendingDatagrams()) {
            QHostAddress sender;
            quint16 port = 0;
            QByteArray datagram(static_cast<qsizetype>(std::max<qint64>(socket->pendingDatagramSize(), 0)), '\0');
            const qint64 size = socket->readDatagram(datagram.data(), datagram.size(), &sender, &port);
            if (size < 0) continue;
            datagram.truncate(size);
            // Port, sender and content must all match. The conversion lets an IPv4 server match
            // when the socket reports it in IPv6-mapped form.
            if (port == DnsProbe::kPort && sender.isEqual(host, QHostAddress::ConvertV4MappedToIPv4) &&
                DnsProbe::isReply(datagram))
                answered = true;
        }
        // An active timer means no result has been given yet. Stopping it makes this the only one:
        // a second reply that arrives before deleteLater takes effect ends here.
        if (!answered || !timer->isActive()) return;
        timer->stop();
        socket->deleteLater();
        emit dnsCheckResult(address, true);
    });
    connect(timer, &QTimer::timeout, this, [this, socket, address] {
        socket->deleteLater();
        emit dnsCheckResult(address, false);
    });
    timer->start();
    if (socket->writeDatagram(DnsProbe::query(), host, DnsProbe::kPort) != DnsProbe::query().size()) {
        timer->stop();
        socket->deleteLater();
        QTimer::singleShot(0, this, [this, address] { emit dnsCheckResult(address, false); });
    }
}
