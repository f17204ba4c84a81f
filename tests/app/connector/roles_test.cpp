// The three role set-ups: the configuration each builds, the checks of what
// peers sent, the command lists and the reward multiplier.

#include <algorithm>

#include <boost/json.hpp>

#include "SRC/connector/vpn_host_commands.h"
#include "SRC/connector/vpn_peer_checks.h"
#include "connector_rig.h"
#include "support/log_capture.h"

using namespace connector_test;
using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNWorkers;

namespace {

// An answer whose values all pass the peer checks, so a test can spoil one field and know what was
// refused. With access_google set, a next hop that is an exit is dialled on port 51900.
VPNMessage exitAnswer(int chain = 3) {
    VPNMessage m;
    m.vpnType = static_cast<int>(NodeRole::SERVER);
    m.resultChainIndex = chain;
    m.uuid = kUuidA;
    m.publicIP = kExitIp;
    m.publicKey = kKeyA;
    m.sing_uuid = kUuidB;
    m.short_ids = {"ab12cd34"};
    m.access_google = true;
    return m;
}

// One of the two addresses is deliberately bad. It is dropped when the ranges are made and the
// good one remains, so a set-up from this request still succeeds.
VPNMessage serverRequest(int chain = 5) {
    VPNMessage m;
    m.vpnType = static_cast<int>(NodeRole::SERVER);
    m.resultChainIndex = chain;
    m.uuid = kUuidA;
    m.senderID = std::string(40, 'c');
    m.publicKey = kKeyB;
    m.allIPsToSet = {"198.51.100.1", "x"};
    return m;
}

// Has the uuid of exitAnswer and, by default, chain index 7, which is also what the proxy test
// asks exitAnswer for. That agreement lets setProxy find this entry for the answer.
VPNConfigStorage::VPNHandhakeCache proxyEntry(int chain = 7) {
    VPNConfigStorage::VPNHandhakeCache e;
    e.uuid = kUuidA;
    e.chainIndex = chain;
    e.senderID = std::string(40, 'a');
    e.localIP = "101.107.0.1";
    e.requesterPublicKey = kKeyB;
    e.nextPublicKey = kKeyA;
    e.nextNodeIP = kExitIp;
    e.nextNodeID = std::string(40, 'e');
    e.nextNodeType = NodeRole::SERVER;
    e.allIPsToSet = {"198.51.100.1"};
    e.time = QDateTime::currentDateTimeUtc();
    return e;
}

// Parses the configuration handed to the backend last, or gives an empty object when there was
// none. Passing that empty object on to vlessOutbound throws, because at() does not accept a
// missing key.
boost::json::object lastDocument(const Rig& rig) {
    const auto configs = rig.backend->configs();
    return configs.empty() ? boost::json::object{} : boost::json::parse(configs.back()).as_object();
}

// The first outbound of type vless of a document.
boost::json::object vlessOutbound(const boost::json::object& document) {
    for (const auto& outbound : document.at("outbounds").as_array())
        if (outbound.as_object().at("type").as_string() == "vless") return outbound.as_object();
    // No vless outbound gives an empty object, which callers must check before they read its
    // fields.
    return {};
}

} // namespace

TEST(ConnectorRoutes, EachGoodAddressGivesTwoRangesAndBadOnesAreDropped) {
    test_support::LogCapture log;
    const auto ranges = VPNConnectorManager::ipv4RouteRanges({"10.0.0.1", "x", "192.0.2.1", "1.2.3", "10.0.0.1/8"});
    EXPECT_EQ(ranges, (std::vector<std::string>{"10.0.0.1/32", "0:0:0:0:0:ffff:0a00:0001/128", "192.0.2.1/32",
                                                "0:0:0:0:0:ffff:c000:0201/128"}));
    const std::string text = log.text();
    std::size_t warnings = 0;
    for (auto at = text.find("[VPN] Invalid IPv4 address"); at != std::string::npos;
         at = text.find("[VPN] Invalid IPv4 address", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 3u);
}

TEST(ConnectorPeerChecks, FormsOfPeerValues) {
    using namespace VpnPeerChecks;
    EXPECT_TRUE(isPublicIPv4(kExitIp));
    // Well-formed addresses are refused too when they are loopback, private or unspecified. The
    // rest are IPv6, a host name, a trailing space, a missing octet and an empty text, so nothing
    // is trimmed or resolved on the way.
    for (const char* bad : {"127.0.0.1", "10.1.2.3", "192.168.1.1", "0.0.0.0", "::1", "2001:db8::1", "host.test",
                            "203.0.113.2 ", "1.2.3", ""})
        EXPECT_FALSE(isPublicIPv4(bad)) << bad;
    EXPECT_TRUE(isRealityKey(kKeyA));
    EXPECT_FALSE(isRealityKey(kKeyA.substr(1)));
    // This one has the 43 characters of a 32-byte key in unpadded base64, but the plus sign
    // belongs to the standard alphabet and not to the URL-safe one. The case before it is one
    // character short.
    EXPECT_FALSE(isRealityKey(std::string(42, 'A') + "+"));
    EXPECT_TRUE(isUuid(kUuidA));
    EXPECT_FALSE(isUuid("{" + kUuidA + "}"));
    // Has the right length of 36, with an underscore where the last hyphen belongs, so checking
    // the length alone would let it through.
    EXPECT_FALSE(isUuid("6f1c0e52-3d9a-4b7e-8f00_0123456789ab"));
    EXPECT_TRUE(areShortIds({"ab", "0123456789abcdef"}));
    EXPECT_FALSE(areShortIds({}));
    // With 17 digits this is one longer than the 16 accepted above. An empty list is refused as
    // well, so a peer has to send at least one id.
    EXPECT_FALSE(areShortIds({"0123456789abcdef0"}));
    EXPECT_FALSE(areShortIds({"xyz"}));
    EXPECT_TRUE(isChainIndex(0));
    // The index is added to 51800 to give a chain's port, as 7 gives 51807 further down. The
    // highest index, 99, gives 51899 and so stays just below 51900 and 51901, the ports of an
    // exit.
    EXPECT_TRUE(isChainIndex(99));
    EXPECT_FALSE(isChainIndex(100));
    EXPECT_FALSE(isChainIndex(-1));
}

TEST(ConnectorHostCommands, ArgumentVectorsAndNameChecks) {
    const auto kernel = VpnHostCommands::kernelSettings();
    ASSERT_EQ(kernel.size(), 5u);
    EXPECT_EQ(kernel[0], (VpnHostCommands::Command{"sysctl", "-w", "net.ipv4.ip_forward=1"}));
    EXPECT_EQ(kernel[4], (VpnHostCommands::Command{"sysctl", "-w", "net.ipv6.conf.lo.disable_ipv6=0"}));
    // Commands are lists of separate arguments, and the result is empty when a name or table
    // number is not acceptable. The refused cases below are a name with shell characters, a table
    // that is not a number, and a name of 18 characters where Linux allows 15.
    EXPECT_EQ(*VpnHostCommands::tableRule("TARVEL_PROXY_7", "51807", true),
              (VpnHostCommands::Command{"ip", "rule", "add", "iif", "TARVEL_PROXY_7", "table", "51807", "priority",
                                        "456"}));
    EXPECT_FALSE(VpnHostCommands::tableRule("eth0; rm -rf /", "51807", true));
    EXPECT_FALSE(VpnHostCommands::tableRule("TARVEL_PROXY_7", "518a", true));
    EXPECT_FALSE(VpnHostCommands::tableRule("no-such-interface9", "1", true));
    EXPECT_TRUE(VpnHostCommands::isUsableInterfaceName("lo"));
    // Short enough for Linux, yet refused: nothing follows the final underscore.
    EXPECT_FALSE(VpnHostCommands::isUsableInterfaceName("TARVEL_VPN_"));
    const auto add = VpnHostCommands::forwardingRules("TARVEL_SERVER", "lo", true);
    ASSERT_EQ(add.size(), 3u);
    EXPECT_EQ(add[0].front(), "ufw");
    EXPECT_EQ(add[2], (VpnHostCommands::Command{"iptables", "-t", "nat", "-A", "POSTROUTING", "-o", "lo", "-j",
                                                "MASQUERADE"}));
    const auto remove = VpnHostCommands::forwardingRules("TARVEL_SERVER", "lo", false);
    ASSERT_EQ(remove.size(), 3u);
    // The place of the delete word depends on the command: in an iptables call it is the first
    // argument, but the third when "-t nat" comes before it, and in the ufw call it is the second.
    // The ufw rule comes first when adding and last when removing.
    EXPECT_EQ(remove[0][1], "-D");
    EXPECT_EQ(remove[1][3], "-D");
    EXPECT_EQ(remove[2][2], "delete");
    // Without an outgoing interface there are no commands at all, rather than a part of the set.
    EXPECT_TRUE(VpnHostCommands::forwardingRules("TARVEL_SERVER", "", true).empty());
    // Has the layout of Linux's /proc/net/route. The default route is the row with destination
    // 00000000, and it is put second so that simply taking the first interface would give eth1.
    const std::string table = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n"
                              "eth1\t0071CB00\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                              "eth0\t00000000\t0100000A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    EXPECT_EQ(VpnHostCommands::outgoingInterfaceName(table), "eth0");
    EXPECT_EQ(VpnHostCommands::outgoingInterfaceName("Iface\n"), "");
}

TEST(ConnectorRoles, ProxyAndServerConfigurationsFollowTheTable) {
    Rig rig;
    VPNConnectorManager& connector = rig.start();
    VPNWorkers w;
    w.chainIndex = 7;
    w.localIPForSetup = "101.107.0.1";
    w.requesterPublicKey = kKeyB;
    w.nextPublicKey = kKeyA;
    w.nextNodeIP = kProxyIp;
    w.nextNodeType = NodeRole::PROXY;
    w.allIPsToSet = {"198.51.100.1"};
    w.inboundSingUuid = kUuidB;
    w.inboundShortIds = {"ab"};
    w.nextSingUuid = kUuidA;
    w.nextShortIds = {"cd"};
    // Chain index 7 appears in the interface name and, added to 51800, as both listening port and
    // routing table. As the next hop is a proxy too, it is dialled on the port of the same chain.
    auto proxy = connector.buildProxyConfig(w);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->interfaceName, "TARVEL_PROXY_7");
    EXPECT_EQ(proxy->listenPort, "51807");
    EXPECT_EQ(proxy->routingTable, "51807");
    EXPECT_EQ(proxy->localInterface.toString(), "101.107.0.1");
    EXPECT_EQ(proxy->singBox.outboundPort, 51807);
    EXPECT_EQ(proxy->singBox.outboundAddress, kProxyIp);
    EXPECT_EQ(proxy->upCommands.size(), 6u);
    // The proxy has one up command more than the exit below, and its last one adds the table rule.
    // On the way down that rule is the first to go.
    EXPECT_EQ(proxy->upCommands.back()[2], "add");
    EXPECT_EQ(proxy->downCommands.front()[2], "del");
    ASSERT_EQ(proxy->peers.size(), 2u);
    EXPECT_EQ(proxy->peers.back().endpoint, kProxyIp + ":51807");
    EXPECT_EQ(proxy->peers.back().keepalive, 21);
    // The requester's peer comes first, and its one address has become two ranges, the IPv4 one
    // and the mapped IPv6 one.
    EXPECT_EQ(proxy->peers.front().allowedIps.size(), 2u);
    w.nextNodeType = NodeRole::SERVER;
    // When the next hop is an exit, its own ports take the place of the chain's: 51901 here, and
    // 51900 once nextAccessGoogle is set. With neither host flag set the proxy thus dials 51901,
    // whereas the client in the next test dials 51900.
    EXPECT_EQ(connector.buildProxyConfig(w)->singBox.outboundPort, 51901);
    w.nextAccessGoogle = true;
    EXPECT_EQ(connector.buildProxyConfig(w)->singBox.outboundPort, 51900);
    w.allIPsToSet = {"x"};
    // The one address is bad, so no range is left and no configuration comes back.
    EXPECT_FALSE(connector.buildProxyConfig(w));

    VPNWorkers s;
    s.chainIndex = 12;
    s.requesterPublicKey = kKeyB;
    s.allIPsToSet = {"198.51.100.1"};
    auto server = connector.buildServerConfig(s);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->interfaceName, "TARVEL_SERVER");
    // Chain index 12 does not show in the exit's name, port or address. An exit has fixed ones,
    // and no routing table of its own.
    EXPECT_EQ(server->listenPort, "51900");
    EXPECT_EQ(server->localInterface.toString(), "102.100.0.1");
    EXPECT_EQ(server->upCommands.size(), 5u);
    EXPECT_TRUE(server->routingTable.empty());
    // The exit admits its user id from the requester's announced address,
    // when it is a public one; else from any.
    EXPECT_TRUE(server->singBox.inboundSource.empty());
    s.requesterIP = "198.51.100.6";
    EXPECT_EQ(connector.buildServerConfig(s)->singBox.inboundSource, "198.51.100.6");
    s.requesterIP = "10.0.0.6";
    EXPECT_TRUE(connector.buildServerConfig(s)->singBox.inboundSource.empty());
    s.requesterPublicKey.clear();
    EXPECT_FALSE(connector.buildServerConfig(s));
}

TEST(ConnectorRoles, ClientConnectsWithThePortOfTheExitsHost) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    struct Case {
        bool google, yandex;
        NodeRole role;
        int port;
    };
    // With an exit as next hop, the second host alone leads to 51901, while the first host or
    // neither leads to 51900. With a proxy the flags do not matter: the port is 51800 plus the
    // chain index 12, so 51812.
    for (const Case& c : {Case{true, false, NodeRole::SERVER, 51900}, Case{false, true, NodeRole::SERVER, 51901},
                          Case{false, false, NodeRole::SERVER, 51900}, Case{true, true, NodeRole::PROXY, 51812}}) {
        Rig rig;
        VPNConnectorManager& connector = rig.start();
        VPNMessage answer = exitAnswer(12);
        answer.access_google = c.google;
        answer.access_yandex = c.yandex;
        answer.vpnType = static_cast<int>(c.role);
        // The backend's configuration is read right after this call, so the client must have been
        // started by the time it returns.
        ASSERT_TRUE(connector.setClient(answer, std::string(40, 'e')));
        const auto outbound = vlessOutbound(lastDocument(rig));
        ASSERT_FALSE(outbound.empty());
        EXPECT_EQ(outbound.at("server").as_string(), kExitIp);
        EXPECT_EQ(outbound.at("server_port").as_int64(), c.port);
        EXPECT_EQ(connector.rewardMultiplier(), "1");
    }
}

TEST(ConnectorRoles, ClientRefusesBadPeerValuesWithoutStartingAnything) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    Rig rig;
    VPNConnectorManager& connector = rig.start();
    // Seven copies of a valid answer, each then given one bad value, so that every refusal can be
    // traced to a single field. Index 100 is the first one beyond the range.
    std::vector<VPNMessage> bad(7, exitAnswer());
    bad[0].publicIP = "127.0.0.1";
    bad[1].publicIP = "192.168.0.10";
    bad[2].publicKey = "short";
    bad[3].sing_uuid = "not-a-uuid";
    bad[4].short_ids = {"zz"};
    bad[5].resultChainIndex = 100;
    bad[6].publicIP = "evil.test";
    for (const VPNMessage& message : bad) {
        test_support::LogCapture log;
        EXPECT_FALSE(connector.setClient(message, "id"));
        EXPECT_NE(log.text().find("refused the peer's"), std::string::npos);
    }
    // All seven answers went to the same rig, so an empty call list shows that every check came
    // before the backend was touched.
    EXPECT_TRUE(rig.backend->calls().empty());
}

// Sets up an exit and then a proxy on one connector, each after its failing cases. The steps build
// on each other: the exit's worker stays in the table and decides the multiplier at the end.
TEST(ConnectorRoles, ServerAndProxySetUpsAndTheirFailures) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    Rig rig;
    VPNConnectorManager& connector = rig.start();

    VPNManager::SingBoxConfig serverSide;
    VPNMessage wrongType = serverRequest();
    wrongType.vpnType = static_cast<int>(NodeRole::PROXY);
    {
        test_support::LogCapture log;
        EXPECT_FALSE(connector.setServer(wrongType, "id", VPNManager::VPNType::SINGBOX, serverSide));
        EXPECT_NE(log.text().find("[VPN] VPN SERVER not connected"), std::string::npos);
    }
    {
        VPNMessage noRanges = serverRequest();
        noRanges.allIPsToSet = {"x"};
        test_support::LogCapture log;
        EXPECT_FALSE(connector.setServer(noRanges, "id", VPNManager::VPNType::SINGBOX, serverSide));
        EXPECT_NE(log.text().find("[VPN] VPN SERVER setup error, some crucial value is EMPTY!"), std::string::npos);
    }
    ASSERT_TRUE(connector.setServer(serverRequest(), "id", VPNManager::VPNType::SINGBOX, serverSide));
    // A successful set-up fills the caller's configuration with the inbound access, which the exit
    // has to report to its requester.
    EXPECT_FALSE(serverSide.inboundUuid.empty());
    EXPECT_FALSE(serverSide.inboundShortIds.empty());
    EXPECT_EQ(connector.rewardMultiplier(), "1.75");
    // The caller keeps the exit's worker, as the handshake code does.
    VPNWorkers exitWorker;
    // Uses kUuidB because the proxy's worker further down takes kUuidA from the handshake, and the
    // table is keyed by uuid.
    exitWorker.uuid = kUuidB;
    exitWorker.role = NodeRole::SERVER;
    connector.workers().lock()->emplace(exitWorker.uuid, exitWorker);

    // A proxy for an answer no cached handshake matches.
    VPNManager::SingBoxConfig proxySide;
    VPNWorkers worker;
    VPNMessage answer = exitAnswer(7);
    {
        test_support::LogCapture log;
        EXPECT_FALSE(connector.setProxy(answer, "id", VPNManager::VPNType::SINGBOX, {true, false}, {true, false},
                                        proxySide, worker));
        EXPECT_NE(log.text().find("[VPN] VPN PROXY setup error, some crucial value is EMPTY!"), std::string::npos);
        // A failed set-up leaves the caller's worker as it was, so an empty uuid shows that there
        // is nothing to add to the table.
        EXPECT_TRUE(worker.uuid.empty());
    }
    // A cached next hop on this host's own loopback is refused.
    auto loopback = proxyEntry();
    loopback.nextNodeIP = "127.0.0.1";
    connector.handshakes().lock()->append(loopback);
    EXPECT_FALSE(connector.setProxy(answer, "id", VPNManager::VPNType::SINGBOX, {true, false}, {true, false},
                                    proxySide, worker));
    // The refused entry has the same uuid and chain index as the good one added next, so it has to
    // go first or it could be matched again.
    connector.handshakes().lock()->clear();

    connector.handshakes().lock()->append(proxyEntry());
    auto inbound = connector.vpnManager()->newInboundAccess();
    ASSERT_TRUE(inbound);
    // The inbound access is created beforehand and handed in; setProxy then adds the outbound side
    // to the same configuration, as the port check below shows.
    proxySide = *inbound;
    ASSERT_TRUE(connector.setProxy(answer, "id", VPNManager::VPNType::SINGBOX, {true, false}, {true, false}, proxySide,
                                   worker));
    EXPECT_EQ(worker.role, NodeRole::PROXY);
    EXPECT_EQ(worker.uuid, kUuidA);
    EXPECT_EQ(worker.localIPForSetup, "101.107.0.1");
    EXPECT_EQ(worker.nextNodeIP, kExitIp);
    EXPECT_EQ(proxySide.outboundPort, 51900);
    // The handshake is used up by the successful set-up, so the same answer arriving again would
    // find no entry.
    EXPECT_TRUE(connector.handshakes().lock()->empty());
    // The exit set up first stays the strongest role.
    EXPECT_EQ(connector.rewardMultiplier(), "1.75");
}

TEST(ConnectorRoles, RewardMultiplierFollowsTheStrongestRoleHeld) {
    Rig rig;
    VPNConnectorManager& connector = rig.make();
    // Puts workers straight into the table without any set-up, as the multiplier depends on
    // nothing but the roles held there and the one passed in.
    auto add = [&](const std::string& uuid, NodeRole role) {
        VPNWorkers w;
        w.uuid = uuid;
        w.role = role;
        connector.workers().lock()->emplace(uuid, w);
    };
    connector.updateRewardMultiplier();
    EXPECT_EQ(connector.rewardMultiplier(), "1");
    add("p", NodeRole::PROXY);
    connector.updateRewardMultiplier();
    EXPECT_EQ(connector.rewardMultiplier(), "1.25");
    // The table still holds just the proxy, so 1.75 comes from the role passed in: it counts as if
    // it were already held. That lets a role be counted before its worker is in the table.
    connector.updateRewardMultiplier(NodeRole::SERVER);
    EXPECT_EQ(connector.rewardMultiplier(), "1.75");
    add("s", NodeRole::SERVER);
    add("c", NodeRole::CLIENT);
    connector.workers().lock()->erase("p");
    connector.updateRewardMultiplier();
    // An exit next to a client gives the exit's 1.75, not a sum or an average. When the exit is
    // erased below, the client alone gives 1, the same as an empty table.
    EXPECT_EQ(connector.rewardMultiplier(), "1.75");
    connector.workers().lock()->erase("s");
    connector.updateRewardMultiplier();
    EXPECT_EQ(connector.rewardMultiplier(), "1");
}

TEST(ConnectorRoles, CanTakeRoleAsksTheManager) {
    Rig rig;
    VPNConnectorManager& connector = rig.make();
    EXPECT_FALSE(connector.canTakeRole(NodeRole::SERVER, VPNManager::VPNType::SINGBOX)); // no manager yet
    connector.Init();
    EXPECT_TRUE(connector.canTakeRole(NodeRole::SERVER, VPNManager::VPNType::SINGBOX));
    EXPECT_TRUE(connector.canTakeRole(NodeRole::PROXY, VPNManager::VPNType::SINGBOX));
    // The client role depends on the node being switched to client use, which the next lines do.
    // The other two roles are available without it.
    EXPECT_FALSE(connector.canTakeRole(NodeRole::CLIENT, VPNManager::VPNType::SINGBOX));
    connector.setVpnIsClient(true);
    EXPECT_TRUE(connector.canTakeRole(NodeRole::CLIENT, VPNManager::VPNType::SINGBOX));
    connector.setVpnPermission(tarvel::vpn::VPNPermission::CLIENT);
    // The permission is changed after Init and takes effect at the next question, so a role
    // allowed a moment ago can be refused now.
    EXPECT_FALSE(connector.canTakeRole(NodeRole::SERVER, VPNManager::VPNType::SINGBOX));
}
