// The VPN page's view of the connector: a snapshot of the workers and the
// active role, role counts for the state logs, and countries of addresses.

#include <QJsonArray>

#include "SRC/connector/geo_ip_database.h"
#include "SRC/connector/vpn_connector_manager.h"

using VPNConfigStorage::VPNWorkers;

namespace {

// Supplies the view data for the VPN page and small helpers over the workers. statusReport copies
// the workers into JSON under the table's lock and uses this function for the role names, which
// are part of the report's format. Numbers outside the enumerators come out as "unknown" rather
// than failing.
QString lowerRoleName(NodeRole role) {
    switch (role) {
    case NodeRole::CLIENT: return QStringLiteral("client");
    case NodeRole::SERVER: return QStringLiteral("server");
    case NodeRole::PROXY: return QStringLiteral("proxy");
    }
    return QStringLiteral("unknown");
}

} // namespace

QJsonObject VPNConnectorManager::statusReport() {
    QJsonArray entries;
    {
        auto workers = vpnWorkers.lock();
        for (const auto& [uuid, worker] : *workers)
            entries.append(QJsonObject{
                {QStringLiteral("uuid"), QString::fromStdString(worker.uuid)},
                {QStringLiteral("chainIndex"), worker.chainIndex},
                {QStringLiteral("role"), lowerRoleName(worker.role)},
                {QStringLiteral("nextNodeIp"), QString::fromStdString(worker.nextNodeIP)},
                {QStringLiteral("nextNodeRole"), lowerRoleName(worker.nextNodeType)},
                {QStringLiteral("requesterNodeId"), QString::fromStdString(worker.requesterNodeID)},
                {QStringLiteral("downloadedBytes"), static_cast<double>(worker.downloadedBytes)},
                {QStringLiteral("uploadedBytes"), static_cast<double>(worker.uploadedBytes)},
                {QStringLiteral("lastUpdateTs"), static_cast<double>(worker.lastUpdateRequesterTS)},
                {QStringLiteral("isClientIOS"), worker.isClientIOS},
            });
    }
    const std::optional<NodeRole> role = currentRole();
    return QJsonObject{{QStringLiteral("workers"), entries},
                       {QStringLiteral("connectedType"), role ? lowerRoleName(*role) : QStringLiteral("none")}};
}

// Takes no lock, so the caller must hold the table's lock when passing the live map, as
// workerDisconnected does. Each comparison adds 0 or 1; two proxies and one client give {2, 0},
// since clients are not counted.
std::pair<int, int> VPNConnectorManager::countWorkersByRole(const std::map<std::string, VPNWorkers>& workers) {
    int proxies = 0;
    int servers = 0;
    for (const auto& [uuid, worker] : workers) {
        proxies += worker.role == NodeRole::PROXY;
        servers += worker.role == NodeRole::SERVER;
    }
    return {proxies, servers};
}

// An empty result covers both an empty address and one the database does not list, so callers
// cannot tell the two apart.
QString VPNConnectorManager::countryOfAddress(const QString& address) {
    if (address.isEmpty()) return {};
    const auto record = geoIpDatabase().lookup(address);
    if (!record) return {};
    return normaliseCountryName(record->country_name);
}
