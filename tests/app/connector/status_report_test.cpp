// The VPN page's status report, the role counts of the state logs and the
// country of an address.

#include <QJsonArray>
#include <QJsonDocument>

#include "scan_rig.h"

namespace {

using namespace connector_test;
using VPNConfigStorage::VPNWorkers;

TEST(StatusReport, NoWorkersAndNoRole) {
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    const QJsonObject report = connector.statusReport();
    // The whole object is compared, so an idle connector must still send an empty array and the
    // word "none", not leave the keys out.
    EXPECT_EQ(report, (QJsonObject{{"workers", QJsonArray()}, {"connectedType", "none"}}));
    EXPECT_EQ(report.size(), 2);
}

TEST(StatusReport, OneEntryPerWorkerInUuidOrderWithTheLastSeenTotals) {
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();

    // Only the fields set below differ from the rig's defaults. The totals of the proxy stay
    // untouched, which is what its -1 values test.
    VPNWorkers client = rig.worker("b-client", 2, NodeRole::CLIENT);
    client.nextNodeType = NodeRole::PROXY;
    client.nextNodeIP = "198.51.100.2";
    // Cut to 32 bits this would read 705032704, so a narrowing anywhere on the way to the report
    // shows up.
    client.downloadedBytes = 5'000'000'000; // beyond 32 bits
    client.uploadedBytes = 42;
    VPNWorkers hop = rig.worker("a-proxy", 7, NodeRole::PROXY);
    hop.nextNodeIP = "203.0.113.2";
    hop.isClientIOS = true;
    rig.add(hop);
    rig.add(client);

    const QJsonObject report = connector.statusReport();
    // The table holds a proxy and a client, and the test sets no role by hand; the report must
    // name the client.
    EXPECT_EQ(report.value("connectedType").toString(), "client");
    const QJsonArray workers = report.value("workers").toArray();
    ASSERT_EQ(workers.size(), 2);
    // Compared as a whole, so a missing, extra or retyped key fails. QJsonObject keeps its keys
    // sorted, so the order written here does not matter.
    const QJsonObject proxyEntry{{"uuid", "a-proxy"},
                                 {"chainIndex", 7},
                                 {"role", "proxy"},
                                 {"nextNodeIp", "203.0.113.2"},
                                 {"nextNodeRole", "server"},
                                 {"requesterNodeId", QString(40, 'c')},
                                 {"downloadedBytes", -1}, // never polled
                                 {"uploadedBytes", -1},
                                 {"lastUpdateTs", static_cast<double>(rig.wall.load())},
                                 {"isClientIOS", true}};
    EXPECT_EQ(workers.at(0).toObject(), proxyEntry);
    // "a-proxy" sorts before "b-client", which puts the client at index 1.
    const QJsonObject clientEntry = workers.at(1).toObject();
    EXPECT_EQ(clientEntry.value("uuid").toString(), "b-client");
    EXPECT_EQ(clientEntry.value("role").toString(), "client");
    EXPECT_EQ(clientEntry.value("nextNodeRole").toString(), "proxy");
    // A worker without a requester still has the key, with an empty string.
    EXPECT_EQ(clientEntry.value("requesterNodeId").toString(), "");
    // Read as a double because toInt() would fall back to 0 for a number outside the range of int.
    EXPECT_EQ(clientEntry.value("downloadedBytes").toDouble(), 5'000'000'000.0);
    EXPECT_EQ(clientEntry.value("uploadedBytes").toDouble(), 42.0);
    EXPECT_FALSE(clientEntry.value("isClientIOS").toBool());
    // The same ten keys as in the proxy's entry, so the shape does not depend on the role.
    EXPECT_EQ(clientEntry.size(), 10);
}

TEST(StatusReport, ConnectedTypeNamesTheActiveRole) {
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    // The empty role comes last, after a proxy was set, so the row also shows that a role can be
    // cleared.
    const std::pair<std::optional<NodeRole>, const char*> rows[] = {
        {NodeRole::CLIENT, "client"}, {NodeRole::SERVER, "server"}, {NodeRole::PROXY, "proxy"}, {std::nullopt, "none"}};
    for (const auto& [role, name] : rows) {
        // All rows share one connector, and each call replaces the role of the row before.
        connector.setCurrentRole(role);
        EXPECT_EQ(connector.statusReport().value("connectedType").toString(), name);
    }
}

TEST(StatusReport, RoleCountsAndCountries) {
    std::map<std::string, VPNWorkers> table;
    EXPECT_EQ(VPNConnectorManager::countWorkersByRole(table), (std::pair<int, int>{0, 0}));
    // Two proxies, three servers and one client. The two counts differ, so swapping them in the
    // pair would be noticed.
    const NodeRole roles[] = {NodeRole::PROXY, NodeRole::SERVER, NodeRole::SERVER, NodeRole::CLIENT, NodeRole::PROXY,
                              NodeRole::SERVER};
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        VPNWorkers w;
        // The index serves as a unique key; emplace would drop a second worker with the same uuid,
        // and the counts would be short.
        w.uuid = std::to_string(i);
        w.role = roles[i];
        table.emplace(w.uuid, w);
    }
    // The pair is proxies first, then servers: {2, 3}. The client is in neither number.
    EXPECT_EQ(VPNConnectorManager::countWorkersByRole(table), (std::pair<int, int>{2, 3}));

    EXPECT_EQ(VPNConnectorManager::countryOfAddress(QString()), QString());
    // This binary has no country database: an address has no country.
    EXPECT_EQ(VPNConnectorManager::countryOfAddress("203.0.113.2"), QString());
    // Text that is no address gives an empty country too, not an error.
    EXPECT_EQ(VPNConnectorManager::countryOfAddress("not an address"), QString());
}

} // namespace
