// Whole chains in one process: client, optional proxy and exit connectors
// with fake node links joined by a fake node network, their REST channels on
// public test addresses added to this namespace's loopback, and VPN managers
// over recording backends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <map>

#include <QSignalSpy>

#include "connector_rig.h"
#include "fake_node_link.h"
#include "SRC/connector/geo_ip_database.h"
#include "support/log_capture.h"
#include "support/mmdb_writer.h"
#include "support/own_netns.h"

using namespace connector_test;
using tarvel::vpn::VPNManager;
using tarvel::vpn::VPNPermission;

namespace {

constexpr quint16 kRestPort = 12345;

struct ChainNode {
    ChainNode(const std::string& id, const std::string& address, std::shared_ptr<KeyIndex> index)
        : link(std::make_shared<FakeNodeLink>(id, address, std::move(index))) {
        rig.options.link = link;
        rig.options.restPort = kRestPort;
        rig.options.restListenAddress = QHostAddress(QString::fromStdString(address));
        // Handshake bookkeeping lives as long as in the program: the REST
        // round trips of a loaded test machine may take a while.
        rig.options.timings.handshakeExpiryMs = 10000;
    }
    VPNConnectorManager& start(VPNPermission permission) {
        VPNConnectorManager& connector = rig.start();
        connector.setVpnPermission(permission);
        return connector;
    }
    std::size_t workerCount() { return rig.connector->workers().lock()->size(); }
    Rig rig;
    std::shared_ptr<FakeNodeLink> link;
};

class Chain {
public:
    explicit Chain(bool withProxy, bool withStranger = false) {
        for (const char* address : kAddresses)
            m_added = test_support::run_quietly(std::string("ip addr add ") + address + "/32 dev lo") && m_added;
        client = std::make_unique<ChainNode>(std::string(39, 'c') + "1", "198.51.100.1", index);
        if (withProxy) proxy = std::make_unique<ChainNode>(std::string(39, 'b') + "1", "198.51.100.2", index);
        exit = std::make_unique<ChainNode>(std::string(39, 'e') + "1", "203.0.113.2", index);
        if (withStranger) stranger = std::make_unique<ChainNode>(std::string(39, 'f') + "1", "198.51.100.5", index);
        network.join(*client->link, client->start(VPNPermission::CLIENT));
        if (stranger) network.join(*stranger->link, stranger->start(VPNPermission::CLIENT));
        if (proxy) network.join(*proxy->link, proxy->start(VPNPermission::PROXY));
        network.join(*exit->link, exit->start(VPNPermission::PROXY_SERVER));
    }
    ~Chain() {
        client.reset();
        stranger.reset();
        proxy.reset();
        exit.reset();
        for (const char* address : kAddresses)
            test_support::run_quietly(std::string("ip addr del ") + address + "/32 dev lo");
    }
    bool ready() const { return m_added; }

    // The page controller's handshake (piece of the VPN page).
    std::string sendHandshake(bool viaProxy, const std::string& country = "RANDOM") {
        return sendHandshakeFrom(*client, viaProxy, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                                 country);
    }
    std::string sendHandshakeFrom(ChainNode& from, bool viaProxy, const std::string& uuid,
                                  const std::string& country = "RANDOM") {
        VPNConnectorManager& connector = *from.rig.connector;
        FakeNodeLink& link = *from.link;
        VPNMessage m;
        m.initialSender = link.id;
        m.senderID = link.id;
        m.vpnCommand = static_cast<int>(NetworkVPNCommand::HANDSHAKE);
        m.vpnType = static_cast<int>(viaProxy ? NodeRole::PROXY : NodeRole::SERVER);
        m.uuid = uuid;
        m.proxyCounter = viaProxy ? 1 : 0;
        m.countryEndpoint = country;
        m.networkIdentifiersToIgnore = {link.id};
        m.blockedSenders = connector.blockedSenderIds();
        m.publicIP = link.address;
        m.access_google = connector.ownAccessHost().google;
        m.access_yandex = connector.ownAccessHost().yandex;
        connector.setVpnIsClient(true);
        connector.replaceWaitingHandshake(m.uuid, {country, !viaProxy, std::nullopt});
        link.sendCustom(packVpnMessage(m), SendMode::Broadcast, MessageStatus::Request, {});
        return m.uuid;
    }

    CamouflageHost first{"127.0.0.1"};
    CamouflageHost second{"127.0.0.2"};
    std::shared_ptr<KeyIndex> index = std::make_shared<KeyIndex>();
    FakeNodeNetwork network;
    std::unique_ptr<ChainNode> client;
    std::unique_ptr<ChainNode> proxy;
    std::unique_ptr<ChainNode> exit;
    std::unique_ptr<ChainNode> stranger;

private:
    static constexpr std::array<const char*, 4> kAddresses{"198.51.100.1", "198.51.100.2", "203.0.113.2",
                                                            "198.51.100.5"};
    bool m_added = true;
};

// The process's country database for one case: the exit's network lies in
// Germany, the proxy's in France. Unloaded again at the end, as this binary
// otherwise has none.
class ChainCountries {
public:
    ChainCountries() {
        test_support::MmdbWriter writer(4, 24);
        writer.insert_at("203.0.113.0", 24, writer.add_value(test_support::MmdbValue::country("DE", "Germany")));
        writer.insert_at("198.51.100.0", 24, writer.add_value(test_support::MmdbValue::country("FR", "France")));
        const std::string path = (m_dir.path() / "ip-to-country.mmdb").string();
        writer.write(path);
        loaded = geoIpDatabase().open(QString::fromStdString(path));
    }
    ~ChainCountries() { geoIpDatabase().open(QString()); }
    bool loaded = false;

private:
    test_support::TempDir m_dir;
};

// The open offers a connector lists: each country with the nodes offering it.
std::map<std::string, std::set<std::string>> openOffers(const VPNConnectorManager& connector) {
    std::map<std::string, std::set<std::string>> offers;
    for (const auto& [country, actors] : connector.countryTable())
        for (const auto& [actor, status] : actors)
            if (status.status) offers[country].insert(actor.text());
    return offers;
}

// Connections from one address that send nothing, as many as asked.
class IdleConnections {
public:
    IdleConnections(const std::string& from, const std::string& to, quint16 port, int count) {
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in source{};
            source.sin_family = AF_INET;
            ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
            sockaddr_in target{};
            target.sin_family = AF_INET;
            target.sin_port = htons(port);
            ::inet_pton(AF_INET, to.c_str(), &target.sin_addr);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0)
                ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
            m_fds.push_back(fd);
        }
    }
    ~IdleConnections() {
        for (const int fd : m_fds) ::close(fd);
    }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

private:
    std::vector<int> m_fds;
};

} // namespace

TEST(ConnectorChain, ADirectChainFormsAndADisconnectEndsTheExit) {
    REQUIRE_OWN_NETNS();
    Chain chain(false);
    ASSERT_TRUE(chain.ready());
    VPNConnectorManager& client = *chain.client->rig.connector;
    VPNConnectorManager& exit = *chain.exit->rig.connector;
    QSignalSpy connected(&client, &VPNConnectorManager::vpnConnected);
    const std::string uuid = chain.sendHandshake(false);
    ASSERT_TRUE(spinUntil([&] { return chain.client->workerCount() == 1; }, 8000));
    ASSERT_EQ(chain.exit->workerCount(), 1u);
    const auto clientWorker = client.workers().lock()->at(uuid);
    const auto exitWorker = exit.workers().lock()->at(uuid);
    EXPECT_EQ(clientWorker.role, NodeRole::CLIENT);
    EXPECT_EQ(clientWorker.nextNodeIP, "203.0.113.2");
    EXPECT_EQ(clientWorker.nextNodeID, chain.exit->link->id);
    EXPECT_EQ(clientWorker.nextSingUuid, exitWorker.inboundSingUuid);
    EXPECT_EQ(exitWorker.requesterNodeID, chain.client->link->id);
    EXPECT_EQ(exitWorker.chainIndex, clientWorker.chainIndex);
    EXPECT_EQ(client.currentRole(), NodeRole::CLIENT);
    EXPECT_EQ(exit.currentRole(), NodeRole::SERVER);
    EXPECT_FALSE(client.clientHandshakeInProgress());
    ASSERT_GE(connected.count(), 1);
    EXPECT_FALSE(connected.last().at(1).toBool());
    // The exit's address and country, for the page's route.
    const auto exitShown = connected.last().at(0).value<std::pair<QString, QString>>();
    EXPECT_EQ(exitShown.first, "203.0.113.2");

    // The user's disconnect: the exit's worker goes 200 ms after it hears.
    client.sendDisconnect(uuid, clientWorker.nextNodeID, clientWorker.nextNodeIP, {});
    ASSERT_TRUE(spinUntil([&] { return chain.exit->workerCount() == 0; }, 5000));
    EXPECT_FALSE(exit.currentRole());
    EXPECT_TRUE(exit.vpnManager()->activeChainIndexes().empty());
}

TEST(ConnectorChain, AOneProxyChainFormsAndTheDisconnectTravelsToTheExit) {
    REQUIRE_OWN_NETNS();
    Chain chain(true);
    ASSERT_TRUE(chain.ready());
    VPNConnectorManager& client = *chain.client->rig.connector;
    VPNConnectorManager& proxy = *chain.proxy->rig.connector;
    VPNConnectorManager& exit = *chain.exit->rig.connector;
    const std::string uuid = chain.sendHandshake(true);
    ASSERT_TRUE(spinUntil([&] { return chain.client->workerCount() == 1 && chain.proxy->workerCount() == 1; }, 8000));
    ASSERT_EQ(chain.exit->workerCount(), 1u);
    const auto clientWorker = client.workers().lock()->at(uuid);
    const auto proxyWorker = proxy.workers().lock()->at(uuid);
    const auto exitWorker = exit.workers().lock()->at(uuid);
    EXPECT_EQ(clientWorker.nextNodeID, chain.proxy->link->id);
    EXPECT_EQ(clientWorker.nextNodeIP, "198.51.100.2");
    EXPECT_EQ(clientWorker.nextNodeType, NodeRole::PROXY);
    EXPECT_EQ(proxyWorker.requesterNodeID, chain.client->link->id);
    EXPECT_EQ(proxyWorker.nextNodeID, chain.exit->link->id);
    EXPECT_EQ(proxyWorker.nextNodeIP, "203.0.113.2");
    EXPECT_EQ(proxyWorker.nextSingUuid, exitWorker.inboundSingUuid);
    EXPECT_EQ(exitWorker.requesterNodeID, chain.proxy->link->id);
    const std::string local = "101.1" + std::string(clientWorker.chainIndex < 10 ? "0" : "") +
                              std::to_string(clientWorker.chainIndex) + ".0.1";
    EXPECT_EQ(proxyWorker.localIPForSetup, local);
    EXPECT_EQ(proxy.currentRole(), NodeRole::PROXY);

    // A DISCONNECT from anyone but the proxy's requester counts for nothing.
    exit.sendDisconnect(uuid, chain.proxy->link->id, "198.51.100.2", {});
    spin(500);
    EXPECT_EQ(chain.proxy->workerCount(), 1u);

    client.sendDisconnect(uuid, clientWorker.nextNodeID, clientWorker.nextNodeIP, {});
    ASSERT_TRUE(spinUntil([&] { return chain.proxy->workerCount() == 0 && chain.exit->workerCount() == 0; }, 5000));
    EXPECT_TRUE(proxy.vpnManager()->activeChainIndexes().empty());
    EXPECT_TRUE(exit.vpnManager()->activeChainIndexes().empty());
}

// Uuids travel in every handshake: a stranger who asks under a victim's uuid,
// at its exit or at its proxy, takes over nothing, and the victim still ends
// its chain.
TEST(ConnectorChain, AStrangerUnderTheVictimsUuidTakesNothing) {
    REQUIRE_OWN_NETNS();
    for (const bool viaProxy : {false, true}) {
        SCOPED_TRACE(viaProxy ? "through a proxy" : "direct");
        Chain chain(viaProxy, true);
        ASSERT_TRUE(chain.ready());
        VPNConnectorManager& client = *chain.client->rig.connector;
        VPNConnectorManager& exit = *chain.exit->rig.connector;
        ChainNode& hop = viaProxy ? *chain.proxy : *chain.exit;
        const std::string uuid = chain.sendHandshake(viaProxy);
        ASSERT_TRUE(spinUntil([&] { return chain.client->workerCount() == 1 && chain.exit->workerCount() == 1; }, 8000));
        if (viaProxy) {
            ASSERT_TRUE(spinUntil([&] { return chain.proxy->workerCount() == 1; }, 3000));
        }
        const auto clientWorker = client.workers().lock()->at(uuid);
        const std::set<int> hopIndexes = hop.rig.connector->vpnManager()->activeChainIndexes();
        const std::set<int> exitIndexes = exit.vpnManager()->activeChainIndexes();

        chain.sendHandshakeFrom(*chain.stranger, viaProxy, uuid);
        spin(1500);
        EXPECT_EQ(chain.stranger->workerCount(), 0u);
        EXPECT_EQ(hop.rig.connector->workers().lock()->at(uuid).requesterNodeID, chain.client->link->id);
        EXPECT_EQ(hop.rig.connector->vpnManager()->activeChainIndexes(), hopIndexes);
        EXPECT_EQ(exit.vpnManager()->activeChainIndexes(), exitIndexes);

        client.sendDisconnect(uuid, clientWorker.nextNodeID, clientWorker.nextNodeIP, {});
        ASSERT_TRUE(spinUntil([&] { return hop.workerCount() == 0 && chain.exit->workerCount() == 0; }, 5000));
        EXPECT_TRUE(hop.rig.connector->vpnManager()->activeChainIndexes().empty());
        EXPECT_TRUE(exit.vpnManager()->activeChainIndexes().empty());
    }
}

// Two hundred idle connections from one address at the exit's REST channel
// (more than all its connections) leave an honest chain to form and end as
// if they were not there.
TEST(ConnectorChain, AChainFormsAndEndsBesideTwoHundredIdleConnections) {
    REQUIRE_OWN_NETNS();
    Chain chain(false);
    ASSERT_TRUE(chain.ready());
    VPNConnectorManager& client = *chain.client->rig.connector;
    IdleConnections idle("198.51.100.5", "203.0.113.2", kRestPort, 200);
    spin(300);
    const std::string uuid = chain.sendHandshake(false);
    // Well inside the 10 s read limit that the idle connections would hold
    // every slot for.
    ASSERT_TRUE(spinUntil([&] { return chain.client->workerCount() == 1 && chain.exit->workerCount() == 1; }, 6000));
    const auto clientWorker = client.workers().lock()->at(uuid);
    client.sendDisconnect(uuid, clientWorker.nextNodeID, clientWorker.nextNodeIP, {});
    ASSERT_TRUE(spinUntil([&] { return chain.exit->workerCount() == 0; }, 5000));
    EXPECT_TRUE(chain.exit->rig.connector->vpnManager()->activeChainIndexes().empty());
}

// A chain that stops carrying traffic: the hop that failed is offered no
// more, and again once it answers an ask for offers. A direct chain's exit
// goes at once; behind a proxy both hops are asked and the one that does
// not answer goes, the other stays.
TEST(ConnectorChain, TheHopOfALostChainThatDoesNotAnswerIsOfferedNoMoreUntilItAnswersAgain) {
    REQUIRE_OWN_NETNS();
    ChainCountries countries;
    ASSERT_TRUE(countries.loaded);
    struct Case {
        const char* name;
        bool viaProxy;
        bool exitDies;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases{
        {"direct chain whose exit dies", false, true, {}},
        {"proxy chain whose exit dies", true, true, {"France"}},
        {"proxy chain whose proxy dies", true, false, {"Germany"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain(c.viaProxy);
        ASSERT_TRUE(chain.ready());
        VPNConnectorManager& client = *chain.client->rig.connector;
        const std::string uuid = chain.sendHandshake(c.viaProxy);
        ASSERT_TRUE(spinUntil([&] { return chain.client->workerCount() == 1; }, 8000));
        const auto worker = client.workers().lock()->at(uuid);
        std::map<std::string, std::set<std::string>> all{{"Germany", {chain.exit->link->id}}};
        if (c.viaProxy) {
            EXPECT_EQ(worker.exitBehindProxyID, chain.exit->link->id);
            // The proxy offers an exit of its own as well.
            chain.proxy->rig.connector->setVpnPermission(VPNPermission::PROXY_SERVER);
            all["France"] = {chain.proxy->link->id};
        } else {
            EXPECT_EQ(worker.exitBehindProxyID, "");
        }
        client.send_vpns_request();
        ASSERT_TRUE(spinUntil([&] { return openOffers(client) == all; })) << openOffers(client).size();
        std::map<std::string, std::set<std::string>> left;
        for (const std::string& country : c.left) left[country] = all.at(country);

        // Dead: it hears nothing and answers nothing.
        ChainNode& dead = c.exitDies ? *chain.exit : *chain.proxy;
        dead.link->customMessages = false;
        client.offersOfLostChain(worker);
        // A direct chain's exit goes at once; behind a proxy nothing goes
        // before the hops have had their time to answer.
        EXPECT_EQ(openOffers(client), c.viaProxy ? all : left);
        ASSERT_TRUE(spinUntil([&] { return openOffers(client) == left; }, 5000));
        spin(client.timings().offerAnswerMs + 200);
        EXPECT_EQ(openOffers(client), left) << "the hop that answered stays";

        // Back again, it answers the next ask and is offered again, as new.
        QSignalSpy updates(&client, &VPNConnectorManager::country_update);
        dead.link->customMessages = true;
        client.send_vpns_request();
        ASSERT_TRUE(spinUntil([&] { return openOffers(client) == all; }));
        EXPECT_EQ(updates.count(), 1);
    }
}
