// Chain negotiation on one connector: the dispatch of peer records, country
// offers, the seen address, handshakes as exit, proxy and client, and the
// REST commands with their signatures.

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUuid>

#include "connector_rig.h"
#include "fake_node_link.h"
#include "support/log_capture.h"
#include "support/own_netns.h"
#include "SRC/connector/vpn_peer_checks.h"
#include "utils/json_convert.h"
#include "utils/message_pack.h"

using namespace connector_test;
using tarvel::vpn::VPNManager;

namespace {

// 39 letters and a final 1 make ids of 40 characters, all of them hexadecimal digits. An id such
// as "XYZ" is refused further down.
const std::string kOwn = std::string(39, 'a') + "1";
const std::string kClient = std::string(39, 'c') + "1";
const std::string kOther = std::string(39, 'd') + "1";

// Builds a request that an exit or proxy accepts as it stands; a test then spoils one field. The
// uuid is the same on every call, so tests that need separate chains must replace it. The sender
// puts itself on the ignore list, and initialSender and senderID agree, as the dispatch requires.
VPNMessage handshake(NodeRole asked, const std::string& from = kClient) {
    VPNMessage m;
    m.vpnCommand = static_cast<int>(NetworkVPNCommand::HANDSHAKE);
    m.vpnType = static_cast<int>(asked);
    m.initialSender = from;
    m.senderID = from;
    m.uuid = kUuidA;
    m.countryEndpoint = "RANDOM";
    m.access_google = true;
    m.networkIdentifiersToIgnore = {from};
    return m;
}

// A connector with a fake node, its camouflage hosts answering.
struct Node {
    // The link's initialiser reads index, which works because index is declared before link. The
    // link and the timings go into the rig's options before the connector is built.
    explicit Node(const std::string& id = kOwn, const std::string& address = kExitIp)
        : link(std::make_shared<FakeNodeLink>(id, address, index)) {
        rig.options.link = link;
        // Handshake bookkeeping lives as long as in the program.
        rig.options.timings.handshakeExpiryMs = 10000;
    }
    // The permission is set after the start, and it decides whether the node may act as exit,
    // proxy or client for the requests a test delivers.
    VPNConnectorManager& start(tarvel::vpn::VPNPermission permission = tarvel::vpn::VPNPermission::PROXY_SERVER) {
        VPNConnectorManager& connector = rig.start();
        connector.setVpnPermission(permission);
        return connector;
    }
    // Decodes everything sent so far and skips records that are no VPNMessage, so the count may be
    // lower than that of link->sent. A new vector is built on each call; a caller that wants to
    // keep an element copies it.
    std::vector<VPNMessage> answers() const {
        std::vector<VPNMessage> out;
        for (const auto& sent : link->sent)
            if (auto m = MessagePack::deserialize<VPNMessage>(sent.data)) out.push_back(*m);
        return out;
    }
    // The declaration order matters: the hosts are listening before the rig can start a connector
    // that probes them, and since members are destroyed in reverse, they outlast the connector.
    CamouflageHost first{"127.0.0.1"};
    CamouflageHost second{"127.0.0.2"};
    std::shared_ptr<KeyIndex> index = std::make_shared<KeyIndex>();
    Rig rig;
    std::shared_ptr<FakeNodeLink> link;
};

int requestCounter = 0;
// The counter runs on through all the tests of the process, so no id comes twice and none is
// mistaken for a relayed copy. Padding keeps the length at 15: the first id is fourteen r and "1",
// the twelfth thirteen r and "12".
std::string nextId() {
    std::string id = std::to_string(++requestCounter);
    return std::string(15 - id.size(), 'r') + id;
}

} // namespace

// Two things are told apart in every case: whether the node passes the record on to others and
// whether it answers itself. A handshake it can take is both answered and passed on; its own
// request and a CONNECTION are neither.
TEST(ConnectorDispatch, FiltersReBroadcastAsTheyShould) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& connector = node.start();
    struct Case {
        const char* name;
        VPNMessage message;
        MessageStatus status;
        std::size_t resent;
        bool answered;
        const char* line;
    };
    VPNMessage own = handshake(NodeRole::SERVER, kOwn);
    VPNMessage elsewhere = handshake(NodeRole::SERVER);
    // A record meant for another node must still travel on, so it is passed on once and not
    // answered.
    elsewhere.lookingForNodeID = kOther;
    VPNMessage ignoring = handshake(NodeRole::SERVER);
    ignoring.networkIdentifiersToIgnore.insert(kOwn);
    VPNMessage forged = handshake(NodeRole::SERVER);
    // Only senderID changes; initialSender and the envelope still name kClient, and this
    // disagreement is what marks the record as forged.
    forged.senderID = kOther;
    VPNMessage connection = handshake(NodeRole::SERVER);
    // A CONNECTION is taken through the REST channel; arriving over the node network it is merely
    // logged, neither answered nor passed on.
    connection.vpnCommand = static_cast<int>(NetworkVPNCommand::CONNECTION);
    const std::vector<Case> cases{
        {"own request", own, MessageStatus::Request, 0, false, "[VPN] VPN Package ignored completly!"},
        {"for another node", elsewhere, MessageStatus::Request, 1, false, "not contains in lookingForNodeID"},
        {"ignoring us", ignoring, MessageStatus::Request, 1, false, "contains in networkIdentifiersToIgnore"},
        {"forged sender", forged, MessageStatus::Request, 1, false, "is not the message's sender"},
        {"connection on the node network", connection, MessageStatus::Request, 0, false, "[VPN] Achieved CONNECTION"},
        {"handshake to take", handshake(NodeRole::SERVER), MessageStatus::Request, 1, true, "[VPN] Request server SEND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied per case, since the expected numbers count just what one record
        // causes.
        node.link->resent.clear();
        node.link->sent.clear();
        test_support::LogCapture log;
        deliver(connector, envelope(c.message.initialSender == kOwn ? kOwn : kClient, nextId(), c.status),
                packVpnMessage(c.message));
        EXPECT_EQ(node.link->resent.size(), c.resent);
        EXPECT_EQ(!node.link->sent.empty(), c.answered);
        EXPECT_NE(log.text().find(c.line), std::string::npos) << log.text();
        // All cases reuse the same uuid and almost all the same client, so an offer left in the
        // cache would influence the next decision.
        connector.handshakes().lock()->clear();
    }
    // Nothing at all while the node lets no Custom message through.
    node.link->customMessages = false;
    node.link->sent.clear();
    // This is the same request that was answered as the last case of the table, under a new
    // message id, so neither its content nor the duplicate check explains the silence.
    deliver(connector, envelope(kClient, nextId(), MessageStatus::Request), packVpnMessage(handshake(NodeRole::SERVER)));
    EXPECT_TRUE(node.link->sent.empty());
}

TEST(ConnectorDispatch, AHandshakeRelayedTwiceIsHandledOnce) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& connector = node.start();
    // Both deliveries use one envelope id, which is how a relayed copy looks. The log capture
    // starts after the first delivery, so the duplicate line can come from the second alone.
    const std::string id = nextId();
    deliver(connector, envelope(kClient, id, MessageStatus::Request), packVpnMessage(handshake(NodeRole::SERVER)));
    test_support::LogCapture log;
    deliver(connector, envelope(kClient, id, MessageStatus::Request), packVpnMessage(handshake(NodeRole::SERVER)));
    EXPECT_NE(log.text().find("[VPN] VPN Package ignored: dublicate."), std::string::npos);
    EXPECT_EQ(node.answers().size(), 1u);
}

TEST(ConnectorHandshake, TheExitTakesTheSmallestIndexNobodyHolds) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& connector = node.start();
    // Chain 2 runs on this node.
    VPNMessage running;
    // The chain is set up directly in the manager, without a handshake, so index 2 is known as
    // taken through the running chain and through no offer in the cache.
    running.vpnType = static_cast<int>(NodeRole::SERVER);
    running.resultChainIndex = 2;
    running.uuid = kUuidB;
    running.senderID = kOther;
    running.publicKey = kKeyB;
    running.allIPsToSet = {"100.102.0.1"};
    VPNManager::SingBoxConfig access;
    ASSERT_TRUE(connector.setServer(running, kOther, VPNManager::VPNType::SINGBOX, access));

    VPNMessage request = handshake(NodeRole::SERVER);
    // The requester rules out 0, 1 and 3, and the node itself runs 2, so the smallest index free
    // on both sides is 4.
    request.lockedChainIndex = {0, 1, 3};
    deliver(connector, envelope(kClient, nextId(), MessageStatus::Request), packVpnMessage(request));
    ASSERT_EQ(node.answers().size(), 1u);
    const VPNMessage answer = node.answers().front();
    EXPECT_EQ(answer.resultChainIndex, 4);
    EXPECT_EQ(answer.lookingForNodeID, kClient);
    EXPECT_EQ(answer.senderID, kOwn);
    EXPECT_EQ(answer.publicIP, kExitIp);
    // The answer goes to the requester alone as a Response, unlike a forwarded request, which is
    // broadcast.
    EXPECT_EQ(node.link->sent.front().mode, SendMode::Focused);
    EXPECT_EQ(node.link->sent.front().status, MessageStatus::Response);

    // A second client within the entry's life gets another index.
    VPNMessage second = handshake(NodeRole::SERVER, kOther);
    // A uuid of its own makes this a separate chain. The same indexes are ruled out, 2 is running
    // and 4 is held by the first offer, which leaves 5.
    second.uuid = "11111111-2222-4333-8444-555555555555";
    second.lockedChainIndex = {0, 1, 3};
    deliver(connector, envelope(kOther, nextId(), MessageStatus::Request), packVpnMessage(second));
    ASSERT_EQ(node.answers().size(), 2u);
    EXPECT_EQ(node.answers().back().resultChainIndex, 5);

    // Every index taken: no answer.
    VPNMessage full = handshake(NodeRole::SERVER, std::string(39, 'e') + "1");
    full.initialSender = full.senderID;
    // The indexes run from 0 to 99, so naming all hundred leaves the exit nothing to offer. It
    // then stays silent instead of sending a refusal, and the count remains at two.
    for (int i = 0; i <= 99; ++i) full.lockedChainIndex.insert(i);
    deliver(connector, envelope(full.senderID, nextId(), MessageStatus::Request), packVpnMessage(full));
    EXPECT_EQ(node.answers().size(), 2u);
}

// A client that hears nothing asks again with a new uuid every few seconds;
// the exit's earlier offer to it is then void. A hundred clients that all
// ask more than once must still fit the hundred indexes.
TEST(ConnectorHandshake, AClientThatAsksAgainHasItsOfferReplacedSoAHundredClientsFit) {
    REQUIRE_OWN_NETNS();
    Node node;
    // Every offer outlives the test however slow the machine: only
    // replacement may free an index here.
    node.rig.options.timings.handshakeExpiryMs = 600000;
    VPNConnectorManager& connector = node.start();
    // The padding shrinks as the number grows, so every id has 40 characters: client 7 is 39 times
    // c and "7", client 12 is 38 times c and "12".
    const auto clientId = [](int i) {
        const std::string n = std::to_string(i);
        return std::string(40 - n.size(), 'c') + n;
    };
    // Sends one request under a fresh uuid and returns the index offered, or -1 when the number of
    // answers did not grow. The uuid check ties the last answer to this very request, since
    // answers of earlier requests stay in the list.
    const auto ask = [&](const std::string& from, const std::string& messageId) {
        VPNMessage request = handshake(NodeRole::SERVER, from);
        request.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        const std::size_t before = node.answers().size();
        deliver(connector, envelope(from, messageId, MessageStatus::Request), packVpnMessage(request));
        if (node.answers().size() == before) return -1;
        const VPNMessage answer = node.answers().back();
        EXPECT_EQ(answer.uuid, request.uuid);
        return answer.resultChainIndex;
    };
    // Fifty clients ask three times each, the way the page resends.
    std::map<std::string, std::string> firstMessage;
    std::set<int> offered;
    // Clients form the inner loop, so 49 others ask between two requests of the same client. In
    // all 150 requests meet 100 indexes: without replacement the exit would have none left for the
    // 101st.
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (int i = 0; i < 50; ++i) {
            SCOPED_TRACE("client " + std::to_string(i) + ", attempt " + std::to_string(attempt));
            const std::string id = nextId();
            if (attempt == 0) firstMessage[clientId(i)] = id;
            const int index = ask(clientId(i), id);
            ASSERT_GE(index, 0) << "a client that asked again got no answer";
            // Just the last round is collected, because the offers of the first two rounds have
            // been replaced and their indexes may have been handed out again.
            if (attempt == 2) offered.insert(index);
        }
    }
    // One live offer per client, each on its own index.
    EXPECT_EQ(offered.size(), 50u);
    // Offers that were added and not replaced would make this 150.
    EXPECT_EQ(connector.handshakes().lock()->size(), 50);
    // A late relayed copy of a replaced request is still known.
    {
        test_support::LogCapture log;
        const std::size_t before = node.answers().size();
        // This copy carries the builder's fixed uuid and not the one first sent, so the envelope
        // id is all that can identify it. Dropping an offer must therefore not drop the memory of
        // the message id that led to it.
        VPNMessage late = handshake(NodeRole::SERVER, clientId(7));
        deliver(connector, envelope(clientId(7), firstMessage[clientId(7)], MessageStatus::Request),
                packVpnMessage(late));
        EXPECT_EQ(node.answers().size(), before);
        EXPECT_NE(log.text().find("[VPN] VPN Package ignored: dublicate."), std::string::npos);
    }
    // Fifty more clients take the other fifty indexes.
    for (int i = 50; i < 100; ++i) {
        SCOPED_TRACE("client " + std::to_string(i));
        const int index = ask(clientId(i), nextId());
        ASSERT_GE(index, 0) << "the exit ran out of indexes";
        // insert reports false for a value already in the set, so an index that one of the first
        // fifty clients still holds would be caught here.
        EXPECT_TRUE(offered.insert(index).second);
    }
    EXPECT_EQ(offered.size(), 100u);
    // A hundred different indexes, none below 0 and the highest 99, can only be the full range
    // from 0 to 99.
    EXPECT_EQ(*offered.rbegin(), 99);

    // The replaced offers are gone: each client holds its latest one only.
    const auto cache = connector.handshakes().lock();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(std::count_if(cache->begin(), cache->end(),
                                [&](const auto& entry) { return entry.senderID == clientId(i); }),
                  1);
}

// A proxy asks for the chains of several clients under its own id: those are
// separate offers, never replacements of each other.
TEST(ConnectorHandshake, ChainsAProxyAsksForAreSeparateOffers) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& connector = node.start();
    std::set<int> offered;
    for (const std::string& uuid : {kUuidA, kUuidB}) {
        VPNMessage forwarded = handshake(NodeRole::SERVER, kOther);
        forwarded.uuid = uuid;
        // The filled uuidTempForServer sets these requests apart from a client's repeats: the
        // sender is the same and the uuid new in both cases, but here the second offer must stand
        // beside the first.
        forwarded.uuidTempForServer = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        deliver(connector, envelope(kOther, nextId(), MessageStatus::Request), packVpnMessage(forwarded));
    }
    ASSERT_EQ(node.answers().size(), 2u);
    for (const VPNMessage& answer : node.answers()) offered.insert(answer.resultChainIndex);
    // Nothing is locked or running, so the two offers get the smallest indexes, 0 and 1. A
    // replacement would have left one entry in the cache.
    EXPECT_EQ(offered, (std::set<int>{0, 1}));
    EXPECT_EQ(connector.handshakes().lock()->size(), 2);
}
TEST(ConnectorHandshake, RefusalsOfTheExitAreNotAnswered) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& connector = node.start();
    VPNMessage blocked = handshake(NodeRole::SERVER);
    // The requester sends along the ids it does not want to use, and here the exit finds its own
    // among them.
    blocked.blockedSenders = {kOwn};
    VPNMessage noHost = handshake(NodeRole::SERVER);
    // With this flag cleared the request names no camouflage host the exit could share, although
    // both of the exit's own hosts answer.
    noHost.access_google = false;
    const std::vector<std::pair<VPNMessage, const char*>> cases{
        {blocked, "[VPN] VPN Package ignored. Actor blocked by user."},
        {noHost, "[VPN] VPN Package ignored. Unsupported access host."},
    };
    for (const auto& [message, line] : cases) {
        test_support::LogCapture log;
        deliver(connector, envelope(kClient, nextId(), MessageStatus::Request), packVpnMessage(message));
        EXPECT_NE(log.text().find(line), std::string::npos);
    }
    // The permission is withdrawn last, because the cases above need a node that could be an exit;
    // otherwise this refusal might hide theirs.
    connector.setVpnPermission(tarvel::vpn::VPNPermission::CLIENT);
    test_support::LogCapture log;
    deliver(connector, envelope(kClient, nextId(), MessageStatus::Request), packVpnMessage(handshake(NodeRole::SERVER)));
    EXPECT_NE(log.text().find("[VPN] VPN Package ignored: Server is impossible to create."), std::string::npos);
    // Each refusal is silent towards the network, and this covers all three requests at once.
    EXPECT_TRUE(node.answers().empty());
}

// Follows a proxy through both directions: the client's request goes on to the exits under a
// temporary uuid, and an exit's answer is matched by that uuid and handed back to the client. The
// chain index is committed when the answer is passed on.
TEST(ConnectorHandshake, AProxyForwardsWithItsLiveCommitmentsAndMatchesTheExitsAnswerOnce) {
    REQUIRE_OWN_NETNS();
    Node node(kOwn, kProxyIp);
    VPNConnectorManager& connector = node.start(tarvel::vpn::VPNPermission::PROXY);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    connector.lockedChainIndexes().lock()->emplace(7, now);                 // live
    connector.lockedChainIndexes().lock()->emplace(8, now.addSecs(-60));    // stale
    VPNMessage request = handshake(NodeRole::PROXY);
    // One proxy hop is asked for. This node is that hop, so the forwarded request has the counter
    // at 0 and the role SERVER.
    request.proxyCounter = 1;
    request.lockedChainIndex = {1};
    const std::string requestId = nextId();
    deliver(connector, envelope(kClient, requestId, MessageStatus::Request), packVpnMessage(request));
    ASSERT_EQ(node.answers().size(), 1u);
    const VPNMessage forwarded = node.answers().front();
    EXPECT_EQ(node.link->sent.front().mode, SendMode::Broadcast);
    EXPECT_EQ(forwarded.role(), NodeRole::SERVER);
    EXPECT_EQ(forwarded.proxyCounter, 0);
    // The client's own {1} is joined by the proxy's live commitment 7; index 8 was committed 60 s
    // ago, has expired and is not sent.
    EXPECT_EQ(forwarded.lockedChainIndex, (std::set<int>{1, 7}));
    // The proxy adds itself to the ignore list and keeps the client there, so neither of the two
    // can be picked as the exit of this chain.
    EXPECT_TRUE(forwarded.networkIdentifiersToIgnore.contains(kOwn));
    EXPECT_TRUE(forwarded.networkIdentifiersToIgnore.contains(kClient));
    // This generated uuid goes out with the request and has to come back in the exit's answer.
    EXPECT_FALSE(forwarded.uuidTempForServer.empty());

    // Two exits answer with the same index: the second is refused.
    const auto exitAnswer = [&](const std::string& exit, const std::string& address) {
        VPNMessage a;
        a.vpnCommand = static_cast<int>(NetworkVPNCommand::HANDSHAKE);
        a.vpnType = static_cast<int>(NodeRole::SERVER);
        a.initialSender = exit;
        a.senderID = exit;
        a.uuid = kUuidA;
        a.uuidTempForServer = forwarded.uuidTempForServer;
        a.resultChainIndex = 3;
        a.publicIP = address;
        a.lookingForNodeID = kOwn;
        a.access_google = true;
        return a;
    };
    // An exit's address that is no public IPv4 literal is not taken.
    deliver(connector, envelope(kOther, "p1", MessageStatus::Response, SendMode::Focused),
            packVpnMessage(exitAnswer(kOther, "127.0.0.1")));
    // The count staying at 1 means nothing was passed to the client. The refusal must also leave
    // the request pending, since the same exit is accepted next with a proper address and the same
    // message id.
    EXPECT_EQ(node.answers().size(), 1u);
    deliver(connector, envelope(kOther, "p1", MessageStatus::Response, SendMode::Focused),
            packVpnMessage(exitAnswer(kOther, kExitIp)));
    ASSERT_EQ(node.answers().size(), 2u);
    const VPNMessage passed = node.answers().back();
    // To the client this must look like the answer to its own request, so it carries the id of the
    // client's original message, not that of the exit's answer.
    EXPECT_EQ(node.link->sent.back().answering, requestId);
    EXPECT_EQ(passed.lookingForNodeID, kClient);
    EXPECT_EQ(passed.resultChainIndex, 3);
    EXPECT_TRUE(passed.allSenders.contains(kOwn));
    // From now on index 3 counts as committed on this node, which the next part relies on.
    EXPECT_TRUE(connector.lockedChainIndexes().lock()->contains(3));

    // Another chain's exit offers the index this node has just committed.
    VPNMessage other = request;
    other.uuid = kUuidB;
    deliver(connector, envelope(kClient, nextId(), MessageStatus::Request), packVpnMessage(other));
    ASSERT_EQ(node.answers().size(), 3u);
    VPNMessage clash = exitAnswer(kOther, kExitIp);
    clash.uuid = kUuidB;
    // The clash carries the second chain's own temporary uuid, so it is matched properly and the
    // committed index 3 is the one reason left to refuse it.
    clash.uuidTempForServer = node.answers().back().uuidTempForServer;
    test_support::LogCapture log;
    deliver(connector, envelope(kOther, "p2", MessageStatus::Response, SendMode::Focused), packVpnMessage(clash));
    EXPECT_NE(log.text().find("Because chain Index already blocked: 3"), std::string::npos);
    EXPECT_EQ(node.answers().size(), 3u);
}

TEST(ConnectorHandshake, TheClientTakesTheFirstAnswerOfTheRightCountry) {
    REQUIRE_OWN_NETNS();
    Node node(kClient, kProxyIp);
    VPNConnectorManager& connector = node.start(tarvel::vpn::VPNPermission::CLIENT);
    connector.setVpnIsClient(true);
    // The answer of an exit to the client; countryEndpoint is here the exit's country, while the
    // country the client asked for lies in the waiting handshake.
    const auto answer = [](const std::string& country, const std::string& exit) {
        VPNMessage a;
        a.vpnCommand = static_cast<int>(NetworkVPNCommand::HANDSHAKE);
        a.vpnType = static_cast<int>(NodeRole::SERVER);
        a.initialSender = exit;
        a.senderID = exit;
        a.allSenders = {exit};
        a.uuid = kUuidA;
        a.resultChainIndex = 4;
        a.publicIP = kExitIp;
        a.countryEndpoint = country;
        return a;
    };
    struct Case {
        const char* asked;
        const char* answered;
        bool taken;
    };
    // A country is refused only when both sides name one and they differ. An exit that gives no
    // country is accepted, and RANDOM accepts whatever comes.
    const std::vector<Case> cases{{"Germany", "France", false}, {"Germany", "", true}, {"RANDOM", "France", true},
                                  {"Germany", "Germany", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " / " + c.answered);
        // An accepted answer leaves the client in progress, and in that state it would refuse the
        // next case's answer whatever its country.
        connector.resetHandshakeAttempt();
        // A new attempt marks the node a client again, as the page's send does.
        connector.setVpnIsClient(true);
        connector.replaceWaitingHandshake(kUuidA, {c.asked, true, std::nullopt});
        test_support::LogCapture log;
        deliver(connector, envelope(kOther, "c1", MessageStatus::Response, SendMode::Focused),
                packVpnMessage(answer(c.answered, kOther)));
        // The in-progress state is the visible sign that an answer was taken.
        EXPECT_EQ(connector.clientHandshakeInProgress(), c.taken);
        if (!c.taken) {
            EXPECT_NE(log.text().find("[VPN] Handshake response from the wrong country"), std::string::npos);
        } else {
            // The exit that was chosen is put among the blocked senders, the list that requests
            // carry in blockedSenders.
            EXPECT_TRUE(connector.blockedSenderIds().contains(kOther));
        }
    }
    // A second answer for the same handshake.
    test_support::LogCapture log;
    // The last case left an accepted answer stored under kUuidA, so a different exit answering the
    // same handshake comes too late.
    deliver(connector, envelope(kOwn, "c1", MessageStatus::Response, SendMode::Focused),
            packVpnMessage(answer("Germany", kOwn)));
    EXPECT_NE(log.text().find("[VPN] VPN handshake response already achieved result with this uuid."),
              std::string::npos);
    {
        auto waiting = connector.waiting().lock();
        // With the stored answer removed, the check passed above no longer applies, and the
        // refusal has to come from the second guard, the client being in progress. The block
        // releases the lock before the next delivery.
        waiting->at(kUuidA).response.reset();
    }
    test_support::LogCapture again;
    deliver(connector, envelope(kOwn, "c1", MessageStatus::Response, SendMode::Focused),
            packVpnMessage(answer("Germany", kOwn)));
    EXPECT_NE(again.text().find("[VPN] VPN handshake response invalid. Client already in process."),
              std::string::npos);
}

TEST(ConnectorOffers, CapabilitiesOlderRecordsAndTheOffersTable) {
    Node node;
    // make() without start means no probing, so both of this node's host flags are false while the
    // test runs.
    VPNConnectorManager& connector = node.rig.make();
    QSignalSpy updates(&connector, &VPNConnectorManager::country_update);
    const auto send = [&](const std::string& from, const std::string& bytes) {
        deliver(connector, envelope(from, nextId(), MessageStatus::NoStatus), bytes);
    };
    ActorId actor;
    actor.assign_unchecked(kOther);
    VpnCountryCapabilityMessage capability;
    capability.actor = actor;
    capability.country = "Germany";
    capability.status = true;
    capability.accessFirstHost = true;
    // No common host (this node reaches neither): stored false, signalled once.
    send(kOther, MessagePack::serialize(capability));
    // The repeat changes nothing in the stored entry, so it raises no second signal.
    send(kOther, MessagePack::serialize(capability));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_FALSE(updates.at(0).at(2).toBool());
    EXPECT_TRUE(node.link->resent.empty());
    // An older announcement of that actor follows the stored match.
    VpnCountryMessage older{actor, "Germany", true, 1};
    send(kOther, MessagePack::serialize(older));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(node.link->resent.size(), 1u);
    // Of an actor without a capability entry it keeps its own status.
    ActorId fresh;
    fresh.assign_unchecked(kClient);
    // Nothing is stored for this actor yet, so the record's own status of true is taken over.
    send(kClient, MessagePack::serialize(VpnCountryMessage{fresh, "France", true, 1}));
    ASSERT_EQ(updates.count(), 2);
    EXPECT_TRUE(updates.at(1).at(2).toBool());
    // An announcement about someone else than its sender is dropped.
    send(kOwn, MessagePack::serialize(VpnCountryMessage{fresh, "Spain", true, 1}));
    EXPECT_EQ(updates.count(), 2);
    // The offers table signals every pair; bad names and ids are dropped.
    ActorId bad;
    bad.assign_unchecked("XYZ");
    // Only Italy is fit to be stored: the second name has 65 characters, the third contains a
    // control character, and Poland's actor id is malformed.
    VpnOffers offers{{"Italy", {{actor, {true, 1}}}}, {std::string(65, 'n'), {{actor, {true, 1}}}},
                     {"Bad\x01Name", {{actor, {true, 1}}}}, {"Poland", {{bad, {true, 1}}}}};
    send(kOther, MessagePack::serialize(offers));
    send(kOther, MessagePack::serialize(offers));
    // Two signals were there before, and Italy adds one for each of the two deliveries, which
    // makes 4: unlike the single records, the table signals an unchanged pair again.
    EXPECT_EQ(updates.count(), 4);
    const auto table = connector.countryTable();
    EXPECT_TRUE(table.contains("Italy"));
    EXPECT_FALSE(table.contains("Poland"));
    // Germany, France and Italy are left.
    EXPECT_EQ(table.size(), 3u);
}

TEST(ConnectorOffers, CountryNamesNormalise) {
    const std::vector<std::pair<QString, QString>> cases{
        {"United Kingdom of Great Britain and Northern Ireland", "United Kingdom"},
        {"United States of America", "United States"},
        {"united states of america", "united states of america"},
        {"The Netherlands", "Netherlands"},
        {QString::fromUtf8("T\u00fcrkiye"), "Turkey"},
        {"France", "France"}};
    // The lower-case entry shows that long names are replaced on an exact match of case; a name
    // without a rule comes back unchanged.
    for (const auto& [name, expected] : cases) EXPECT_EQ(VPNConnectorManager::normaliseCountryName(name), expected);
}

TEST(ConnectorSeenAddress, SharedAndLinkLocalAddressesTellNothing) {
    Node node(kOwn, "100.64.1.2");
    VPNConnectorManager& connector = node.rig.make();
    QSignalSpy changes(&connector, &VPNConnectorManager::addressSeenByPeersChanged);
    connector.registerActivatedPeerSocket("198.51.100.7", "peer-1");
    node.link->address = "169.254.3.4";
    connector.evaluateAddressSeenByPeers("198.51.100.7");
    EXPECT_EQ(changes.count(), 0);
    // A private address does count. The argument of the call is the peer that looked, while
    // link->address is what it saw; the signal's first value is the address and its third tells
    // whether it belongs to the exit.
    node.link->address = "192.168.1.10";
    connector.evaluateAddressSeenByPeers("198.51.100.8");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), "192.168.1.10");
    EXPECT_FALSE(changes.at(0).at(2).toBool());
    // The same address seen again is no change, so the signal is not repeated.
    connector.evaluateAddressSeenByPeers("198.51.100.8");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(connector.addressSeenByPeers(), "192.168.1.10");

    // With a tunnel up, a peer that still sees the home address is remembered.
    VPNConfigStorage::VPNWorkers worker;
    worker.uuid = kUuidA;
    worker.role = NodeRole::CLIENT;
    // The worker's next node is the exit. A client talks to that node from its home address, so
    // the exit seeing it is normal and says nothing about the tunnel.
    worker.nextNodeIP = kExitIp;
    connector.workers().lock()->emplace(kUuidA, worker);
    connector.setVpnIsClient(true);
    connector.evaluateAddressSeenByPeers("198.51.100.9");
    connector.evaluateAddressSeenByPeers(kExitIp);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(connector.peersStillSeeingHome(), (std::set<std::string>{"198.51.100.9"}));
    // A new address while the tunnel is up is taken for the exit's: the third value turns true,
    // and the list of peers that saw the home address is cleared.
    node.link->address = "203.0.113.50";
    connector.evaluateAddressSeenByPeers("198.51.100.9");
    ASSERT_EQ(changes.count(), 2);
    EXPECT_TRUE(changes.at(1).at(2).toBool());
    EXPECT_TRUE(connector.exitAddressIsKnown());
    EXPECT_TRUE(connector.peersStillSeeingHome().empty());
}

TEST(ConnectorSeenAddress, KnownAddressesKeepSixteenAndCallbacksRun) {
    Node node(kOwn, "");
    VPNConnectorManager& connector = node.rig.make();
    std::string called;
    connector.setPendingPeerCallback("198.51.100.3", [&](std::string identifier) { called = identifier; });
    // Seventeen addresses compete for sixteen places, so the oldest, ending in .1, falls out and
    // .2 becomes the front. Registering .17 again must not push out another one. The callback
    // waiting for .3 runs when that address is registered.
    for (int i = 1; i <= 17; ++i) connector.registerActivatedPeerSocket("198.51.100." + std::to_string(i), "id");
    connector.registerActivatedPeerSocket("198.51.100.17", "again");
    const auto known = connector.knownNodeAddresses();
    ASSERT_EQ(known.size(), 16u);
    EXPECT_EQ(known.front(), "198.51.100.2");
    EXPECT_EQ(called, "id");
    node.link->running = false;
    connector.registerActivatedPeerSocket("198.51.100.99", "x");
    EXPECT_EQ(connector.knownNodeAddresses().size(), 16u);
}

// --- REST commands ---------------------------------------------------------------

TEST(ConnectorRest, EachRefusalHasItsLine) {
    Node node;
    VPNConnectorManager& connector = node.rig.make();
    VPNMessage message;
    message.senderID = kClient;
    message.uuid = kUuidA;
    // The base request passes the command, status, node and data checks, so a case that changes
    // one field fails at the check for that field.
    const QJsonObject base{{"command_status", "Request"},
                           {"looking_for_node_id", QString::fromStdString(kOwn)},
                           {"data", QString::fromStdString(vpnMessageToJson(message))}};
    // Copies the base, sets the command and replaces at most one more field; a null key leaves the
    // rest as it is. The unchanged requests get as far as the signature check and fail there,
    // since the base is not signed.
    const auto with = [&](const char* name, const char* key, const QJsonValue& value) {
        QJsonObject object = base;
        object.insert("vpn_command", name);
        if (key) object.insert(key, value);
        return object;
    };
    // Command names and statuses are compared with their case: "connection" is an unknown command
    // and "request" a wrong status.
    const std::vector<std::pair<QJsonObject, const char*>> cases{
        {with("connection", nullptr, {}), "[VPN] - REST, received unknown command - ignored."},
        {with("DISCONNECT", "command_status", "Asked"), "[VPN] - REST, DISCONNECT, wrong command status - ignored."},
        {with("DISCONNECT", "looking_for_node_id", QString::fromStdString(kOther)),
         "[VPN] - REST, DISCONNECT, wrong node id - ignored."},
        {with("DISCONNECT", "data", "{nope"), "[VPN] - REST, DISCONNECT, cannot deserialize - ignored."},
        {with("CONNECTION", "command_status", "request"), "[VPN] - REST, CONNECTION, wrong command status - ignored."},
        {with("CONNECTION", "looking_for_node_id", ""), "[VPN] - REST, CONNECTION, wrong node id - ignored."},
        {with("CONNECTION", "data", "[1]"), "[VPN] - REST, CONNECTION, cannot deserialize - ignored."},
        {with("CONNECTION", nullptr, {}), "not signed"},
        {with("DISCONNECT", nullptr, {}), "not signed"},
    };
    for (const auto& [request, line] : cases) {
        SCOPED_TRACE(line);
        test_support::LogCapture log;
        const auto result = connector.handleRestRequest(request, "", QHostAddress::LocalHost);
        // The pair is the receiver's verdict and a function that builds the answer. Both stay
        // empty, so the sender learns nothing about the reason, which is found in the log alone.
        EXPECT_FALSE(result.first);
        EXPECT_FALSE(result.second);
        EXPECT_NE(log.text().find(line), std::string::npos) << log.text();
        // A known command for another node must be reported as such and not fall through to the
        // line for unknown commands.
        if (std::string(line).find("wrong node id") != std::string::npos) {
            EXPECT_EQ(log.text().find("unknown command"), std::string::npos);
        }
    }
    // Without a profile nothing is for this node.
    node.link->id.clear();
    test_support::LogCapture log;
    connector.handleRestRequest(with("CONNECTION", nullptr, {}), "", QHostAddress::LocalHost);
    EXPECT_NE(log.text().find("[VPN] - REST, CONNECTION, wrong node id - ignored."), std::string::npos);
}

TEST(ConnectorRest, SignaturesBindTheSenderTheTimeAndOneUse) {
    Node node;
    VPNConnectorManager& connector = node.rig.make();
    // The client's connector signs with the client's key, known to the index.
    auto clientLink = std::make_shared<FakeNodeLink>(kClient, kProxyIp, node.index);
    Rig clientRig;
    clientRig.options.link = clientLink;
    VPNConnectorManager& client = clientRig.make();
    VPNMessage message;
    message.senderID = kClient;
    message.uuid = kUuidA;
    message.vpnType = static_cast<int>(NodeRole::SERVER);
    const QJsonObject good = client.makeRestCommand(NetworkVPNCommand::DISCONNECT, MessageStatus::Request, kOwn, message);
    QJsonObject tampered = good;
    tampered.insert("looking_for_node_id", QString::fromStdString(kOwn));
    VPNMessage other = message;
    other.senderID = kOther;
    // The message inside now names kOther while the command is still signed by kClient, so the two
    // senders disagree.
    tampered.insert("data", QString::fromStdString(vpnMessageToJson(other)));
    QJsonObject old = good;
    // Moving the time back by 61 s also spoils the signature, yet the expected line is the one
    // about time: the time is checked first.
    old.insert("ts", good.value("ts").toInteger() - 61000);
    QJsonObject stranger = good;
    // Here it is the outer sender that changes and the message that stays, the reverse of the
    // tampered case.
    stranger.insert("sender", QString::fromStdString(kOther));
    struct Case {
        const char* name;
        QJsonObject request;
        const char* line;
    };
    // The order matters. The first two requests carry the same signature as the good one and are
    // refused, which must not use it up; the good request is then accepted once, and its repeat
    // counts as seen.
    const std::vector<Case> cases{{"tampered", tampered, "the signer is not the message's sender"},
                                  {"old", old, "out of its time"},
                                  {"first use", good, "[VPN] Achieved VPNDisconnect(Request)"},
                                  {"replayed", good, "seen before"},
                                  {"unknown signer", stranger, "the signer is not the message's sender"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        connector.handleRestRequest(c.request, "", QHostAddress::LocalHost);
        EXPECT_NE(log.text().find(c.line), std::string::npos) << log.text();
    }
    VPNMessage bySigner = message;
    bySigner.senderID = kOther;
    // The key is removed from the receiver's index, and the stranger gets an index of its own so
    // that creating its link does not put the key back.
    node.index->erase(kOther);
    auto strangerLink = std::make_shared<FakeNodeLink>(kOther, kProxyIp, std::make_shared<KeyIndex>());
    Rig strangerRig;
    strangerRig.options.link = strangerLink;
    // Message and command both name kOther this time, so the comparison of senders passes and the
    // missing key is what stops it.
    const QJsonObject unknown =
        strangerRig.make().makeRestCommand(NetworkVPNCommand::DISCONNECT, MessageStatus::Request, kOwn, bySigner);
    test_support::LogCapture log;
    connector.handleRestRequest(unknown, "", QHostAddress::LocalHost);
    EXPECT_NE(log.text().find("unknown sender"), std::string::npos);
}

TEST(ConnectorRest, StatusAnswersWhatTheManagerRuns) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& connector = node.start();
    // The status query is answered without a signature, unlike CONNECTION and DISCONNECT.
    const QJsonObject ask{{"vpn_command", "VPN_STATUS"}};
    auto result = connector.handleRestRequest(ask, "", QHostAddress::LocalHost);
    // The answer is a function called on the next line, so its presence has to be asserted first.
    ASSERT_TRUE(result.second);
    EXPECT_EQ(result.second(), (QJsonObject{{"vpn_connected", false}}));
    VPNMessage running;
    running.vpnType = static_cast<int>(NodeRole::SERVER);
    running.resultChainIndex = 2;
    running.uuid = kUuidB;
    running.publicKey = kKeyB;
    running.allIPsToSet = {"100.102.0.1"};
    VPNManager::SingBoxConfig access;
    // The chain is set up in the manager alone, with no worker entry, so the status must come from
    // what the manager really runs.
    ASSERT_TRUE(connector.setServer(running, kOther, VPNManager::VPNType::SINGBOX, access));
    result = connector.handleRestRequest(ask, "", QHostAddress::LocalHost);
    EXPECT_EQ(result.second(),
              (QJsonObject{{"vpn_connected", true}, {"type", "SINGBOX"}, {"working_type", "SERVER"}}));
}

TEST(ConnectorRest, AnAnswerThatNeverComesRunsTheFailPathOnce) {
    REQUIRE_OWN_NETNS();
    // Commands go to public IPv4 addresses only, so the server cannot sit on 127.0.0.1. An address
    // from a range reserved for documentation is put on the loopback device, which needs the
    // private namespace.
    ASSERT_TRUE(test_support::run_quietly("ip addr add 203.0.113.77/32 dev lo"));
    http_test::Server silent(QHostAddress("203.0.113.77"), 12399);
    silent.handler = [](const http_test::Request&) {
        http_test::Response response;
        response.silent = true;
        return response;
    };
    Node node(kClient, kProxyIp);
    // restPort is the port dialled on other nodes, and it has to match the silent server. The
    // connector's own listener gets any free port through 0, because 12399 is already in use here.
    node.rig.options.restPort = 12399;
    node.rig.options.restListenPort = 0;
    node.rig.options.restLimits.response = std::chrono::milliseconds(300);
    VPNConnectorManager& connector = node.start(tarvel::vpn::VPNPermission::CLIENT);
    connector.replaceWaitingHandshake(kUuidA, {"RANDOM", true, std::nullopt});
    connector.setVpnIsClient(true);
    test_support::LogCapture log;
    VPNMessage request;
    request.senderID = kClient;
    connector.sendRestCommand("203.0.113.77", NetworkVPNCommand::CONNECTION, MessageStatus::Request, request, kOther,
                              true);
    // The response limit is 300 ms, so 1200 ms leave time for a second run of the fail path to
    // show up, which the search from first + 1 would find.
    spin(1200);
    const std::string text = log.text();
    const auto first = text.find("[VPN] REST RESPONSE, achieved with FAIL");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("[VPN] REST RESPONSE, achieved with FAIL", first + 1), std::string::npos);
    // The fail path has to forget the waiting handshake and the progress mark, or the client could
    // not start another attempt.
    EXPECT_TRUE(connector.waiting().lock()->empty());
    EXPECT_FALSE(connector.clientHandshakeInProgress());
    // A target that is no public IPv4 literal is not dialled.
    test_support::LogCapture refused;
    connector.sendRestCommand("127.0.0.1", NetworkVPNCommand::CONNECTION, MessageStatus::Request, request, kOther, true);
    spin(50);
    EXPECT_NE(refused.text().find("is not a public IPv4 address"), std::string::npos);
    test_support::run_quietly("ip addr del 203.0.113.77/32 dev lo");
}

// --- ending chains ------------------------------------------------------------------

TEST(ConnectorSession, WorkersGoOneByOneAndTheRoleFollows) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& connector = node.start();
    for (int chain : {2, 3}) {
        VPNMessage request;
        request.vpnType = static_cast<int>(NodeRole::SERVER);
        request.resultChainIndex = chain;
        request.uuid = chain == 2 ? kUuidA : kUuidB;
        request.publicKey = kKeyB;
        request.allIPsToSet = {"100.102.0.1"};
        VPNManager::SingBoxConfig access;
        // A running chain has two records: the configuration in the manager, keyed by index, and
        // the worker entry, keyed by uuid. Both are filled here, as workerDisconnected must clear
        // both from the uuid alone.
        ASSERT_TRUE(connector.setServer(request, kOther, VPNManager::VPNType::SINGBOX, access));
        VPNConfigStorage::VPNWorkers worker;
        worker.uuid = request.uuid;
        worker.chainIndex = chain;
        worker.role = NodeRole::SERVER;
        connector.workers().lock()->emplace(request.uuid, worker);
    }
    connector.setCurrentRole(NodeRole::SERVER);
    test_support::LogCapture log;
    // An unknown uuid is logged and must leave the two real workers as they are.
    connector.workerDisconnected("ffffffff-ffff-4fff-8fff-ffffffffffff");
    connector.workerDisconnected(kUuidA);
    // One exit chain is still running, so the role stays and only chain 2 leaves the manager. The
    // role is emptied once the last worker has gone.
    EXPECT_EQ(connector.currentRole(), NodeRole::SERVER);
    EXPECT_EQ(connector.vpnManager()->activeChainIndexes(), (std::set<int>{3}));
    connector.workerDisconnected(kUuidB);
    EXPECT_FALSE(connector.currentRole());
    EXPECT_TRUE(connector.workers().lock()->empty());
    const std::string text = log.text();
    EXPECT_NE(text.find("[VPN][STATE] Disconnect requested for unknown worker."), std::string::npos);
    EXPECT_NE(text.find("[VPN][STATE] SERVER disconnected. uuid=" + kUuidA), std::string::npos);
    EXPECT_EQ(connector.rewardMultiplier(), "1");
}

TEST(ConnectorSession, CancelWaitsTenSecondsAndTheCallbackHearsIt) {
    REQUIRE_OWN_NETNS();
    ASSERT_TRUE(test_support::run_quietly("ip addr add 203.0.113.78/32 dev lo"));
    // The exit takes the CONNECTION request and keeps it waiting.
    http_test::Server silent(QHostAddress("203.0.113.78"), 12398);
    // An answer that stays away keeps the client in progress, the state in which cancelling makes
    // sense.
    silent.handler = [](const http_test::Request&) {
        http_test::Response response;
        response.silent = true;
        return response;
    };
    Node node(kClient, kProxyIp);
    node.rig.options.restPort = 12398;
    node.rig.options.restListenPort = 0;
    // Long enough that a loaded machine reaches the early cancel inside it.
    node.rig.options.timings.handshakeCancelMs = 2000;
    VPNConnectorManager& connector = node.start(tarvel::vpn::VPNPermission::CLIENT);
    std::vector<bool> heard;
    connector.setConnectionCallback([&](bool ok) { heard.push_back(ok); });
    connector.replaceWaitingHandshake(kUuidA, {"RANDOM", true, VPNMessage{}});
    // A response was handed in above, yet none is stored: a replaced handshake starts without an
    // answer, or the first real one would be refused as late.
    EXPECT_FALSE(connector.waiting().lock()->at(kUuidA).response);
    connector.setVpnIsClient(true);
    VPNMessage answer;
    answer.vpnType = static_cast<int>(NodeRole::SERVER);
    answer.uuid = kUuidA;
    answer.senderID = kOther;
    answer.initialSender = kOther;
    answer.publicIP = "203.0.113.78";
    // Taking this answer makes the client send its CONNECTION to the public address in it, which
    // is where the silent server listens.
    deliver(connector, envelope(kOther, "c1", MessageStatus::Response, SendMode::Focused), packVpnMessage(answer));
    ASSERT_TRUE(connector.clientHandshakeInProgress());
    // Before handshakeCancelMs has passed the cancel is refused and changes nothing; after 2100
    // ms, just past the 2000 ms set above, it is allowed.
    EXPECT_FALSE(connector.cancelClientHandshake());
    spin(2100);
    ASSERT_TRUE(connector.clientHandshakeInProgress());
    EXPECT_TRUE(connector.cancelClientHandshake());
    EXPECT_FALSE(connector.clientHandshakeInProgress());
    EXPECT_TRUE(connector.waiting().lock()->empty());
    // The callback is called once with false: the refused early cancel must not reach it.
    EXPECT_EQ(heard, std::vector<bool>{false});
    test_support::run_quietly("ip addr del 203.0.113.78/32 dev lo");
}

TEST(ConnectorSession, OffersAreAskedWithOneBooleanAndPeerSocketsRestart) {
    Node node;
    VPNConnectorManager& connector = node.rig.make();
    connector.send_vpns_request();
    ASSERT_EQ(node.link->sent.size(), 1u);
    // The byte 0xC3 is the value true in MessagePack, so the whole request is one boolean.
    EXPECT_EQ(node.link->sent.front().data, std::string("\xC3"));
    EXPECT_EQ(node.link->sent.front().mode, SendMode::Broadcast);
    EXPECT_EQ(node.link->sent.front().status, MessageStatus::NoStatus);
    // Without an id the node asks nobody, and the count stays at 1.
    node.link->id.clear();
    connector.send_vpns_request();
    EXPECT_EQ(node.link->sent.size(), 1u);

    node.link->firstNode = "198.51.100.1";
    node.link->connections = {{"198.51.100.1", "first"}, {kExitIp, "exit"}, {"198.51.100.5", "other"}};
    VPNConfigStorage::VPNWorkers worker;
    worker.uuid = kUuidA;
    worker.role = NodeRole::CLIENT;
    worker.nextNodeIP = kExitIp;
    connector.workers().lock()->emplace(kUuidA, worker);
    // With true the sockets to the first node and to the client worker's next node survive, so the
    // running tunnel keeps its connection; only "other" is closed.
    connector.restartPeerSockets(true);
    EXPECT_EQ(node.link->removed, std::vector<std::string>{"other"});
    node.link->removed.clear();
    connector.resetAfterServiceLoss();
    EXPECT_TRUE(connector.workers().lock()->empty());
    // With false every socket is closed, the first node's included. The workers were emptied
    // before, so no tunnel depends on them any more.
    connector.restartPeerSockets(false);
    EXPECT_EQ(node.link->removed, (std::vector<std::string>{"first", "exit", "other"}));
}

TEST(ConnectorRest, DisconnectIosFromTheRequesterEndsAProxyHopTwoSecondsLater) {
    REQUIRE_OWN_NETNS();
    ASSERT_TRUE(test_support::run_quietly("ip addr add 203.0.113.79/32 dev lo"));
    // The next node of the chain records what reaches it.
    http_test::Server next(QHostAddress("203.0.113.79"), 12397);
    next.handler = [](const http_test::Request&) { return http_test::Response::of(200, "{}", "application/json"); };
    Node node(kOwn, kProxyIp);
    node.rig.options.restPort = 12397;
    node.rig.options.restListenPort = 0;
    // The delay before the hop ends is shortened to 300 ms; the two waits further down are
    // measured against it.
    node.rig.options.timings.iosDisconnectMs = 300;
    VPNConnectorManager& connector = node.start(tarvel::vpn::VPNPermission::PROXY);
    // An iOS command names the node by one of its Reality public keys, so the key is taken from
    // the manager the receiver will compare with.
    const std::string key = connector.vpnManager()->realityPublicKeys().front();
    VPNConfigStorage::VPNWorkers worker;
    worker.uuid = kUuidA;
    worker.role = NodeRole::PROXY;
    worker.requesterNodeID = kClient;
    worker.nextNodeID = kOther;
    worker.nextNodeIP = "203.0.113.79";
    connector.workers().lock()->emplace(kUuidA, worker);
    connector.setCurrentRole(NodeRole::PROXY);

    auto clientLink = std::make_shared<FakeNodeLink>(kClient, "198.51.100.1", node.index);
    auto strangerLink = std::make_shared<FakeNodeLink>(kOther, "198.51.100.3", node.index);
    const auto signedBy = [&](FakeNodeLink& signer) {
        Rig signerRig;
        // The signer belongs to the caller. The empty deleter keeps this temporary rig from
        // destroying it when the lambda returns.
        signerRig.options.link = std::shared_ptr<FakeNodeLink>(&signer, [](FakeNodeLink*) {});
        QJsonObject object = signerRig.make().makeRestCommand(NetworkVPNCommand::DISCONNECT, MessageStatus::Request,
                                                              "", VPNMessage{});
        // The iOS form: the chain's uuid and our key instead of a message.
        object.insert("vpn_command", "DISCONNECT_IOS");
        object.insert("uuid", QString::fromStdString(kUuidA));
        object.insert("publicKey", QString::fromStdString(key));
        return object;
    };
    // The key is public: a command signed by someone else ends nothing.
    connector.handleRestRequest(signedBy(*strangerLink), "", QHostAddress::LocalHost);
    // 400 ms is longer than the delay of 300 ms, so a hop that had been wrongly scheduled to end
    // would be gone by now.
    spin(400);
    EXPECT_TRUE(next.requests.empty());
    EXPECT_EQ(connector.workers().lock()->size(), 1u);
    // Re-signed over the iOS form by the chain's requester.
    QJsonObject fromClient = signedBy(*clientLink);
    fromClient.insert("vpn_command", "DISCONNECT_IOS");
    fromClient.insert("sender", QString::fromStdString(kClient));
    // The signature covers the command name, uuid and key, all inserted after makeRestCommand had
    // signed. It is therefore computed again over the final object, and nothing may be changed
    // after this.
    fromClient.insert("signature", QString::fromStdString(
                                       *clientLink->sign(VPNConnectorManager::signedCommandText(fromClient))));
    connector.handleRestRequest(fromClient, "", QHostAddress::LocalHost);
    ASSERT_TRUE(spinUntil([&] { return !next.requests.empty(); }, 3000));
    const QJsonObject sent = QJsonDocument::fromJson(next.requests.front().body).object();
    // The next node is told with an ordinary DISCONNECT addressed to it; the iOS form is not
    // passed on.
    EXPECT_EQ(sent.value("vpn_command").toString(), "DISCONNECT");
    EXPECT_EQ(sent.value("looking_for_node_id").toString().toStdString(), kOther);
    // The worker must still be there when the next node has already been told: the message travels
    // first, and the hop ends after the delay.
    EXPECT_EQ(connector.workers().lock()->size(), 1u);
    ASSERT_TRUE(spinUntil([&] { return connector.workers().lock()->empty(); }, 3000));
    test_support::run_quietly("ip addr del 203.0.113.79/32 dev lo");
}

TEST(ConnectorSession, AClientThatCannotSetUpTellsThePageAndForgetsTheAttempt) {
    Node node(kClient, kProxyIp);
    VPNConnectorManager& connector = node.rig.make();
    std::vector<bool> heard;
    connector.setConnectionCallback([&](bool ok) { heard.push_back(ok); });
    connector.replaceWaitingHandshake(kUuidA, {"RANDOM", true, std::nullopt});
    VPNMessage answer;
    answer.vpnType = static_cast<int>(NodeRole::SERVER);
    answer.uuid = kUuidA;
    answer.senderID = kOther;
    answer.publicIP = kExitIp;
    // A key that cannot be used makes the set-up fail after the handshake has already succeeded,
    // which is late enough for state to be left behind.
    answer.publicKey = "not a key";
    test_support::LogCapture log;
    connector.completeClientConnection(answer);
    const std::string text = log.text();
    // The page hears the failure exactly once, and neither a waiting handshake nor a half-made
    // worker remains.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(connector.waiting().lock()->empty());
    EXPECT_TRUE(connector.workers().lock()->empty());
    EXPECT_FALSE(connector.clientHandshakeInProgress());
    EXPECT_NE(text.find("[VPN] Response client 1"), std::string::npos);
    EXPECT_NE(text.find("[VPN] Response client end"), std::string::npos);
    // This line belongs to a step behind the failing one, so it must not appear, although the
    // start and end lines do.
    EXPECT_EQ(text.find("[VPN] Response client 1 1"), std::string::npos);
}

namespace {

// A requester's whole negotiation with the exit of `node`: its handshake for
// uuid, then its signed CONNECTION for the index offered. True when the exit
// answered the CONNECTION.
bool chainAtExit(Node& node, VPNConnectorManager& exit, VPNConnectorManager& requester, const std::string& from,
                 const std::string& uuid, QJsonObject* answerOut = nullptr) {
    VPNMessage ask = handshake(NodeRole::SERVER, from);
    ask.uuid = uuid;
    const std::size_t before = node.answers().size();
    deliver(exit, envelope(from, nextId(), MessageStatus::Request), packVpnMessage(ask));
    // False can mean a refused handshake or a refused CONNECTION; a test that needs to know which
    // one looks at the log.
    if (node.answers().size() == before) return false;
    VPNMessage connection;
    connection.initialSender = from;
    connection.senderID = from;
    connection.vpnCommand = static_cast<int>(NetworkVPNCommand::CONNECTION);
    connection.vpnType = static_cast<int>(NodeRole::SERVER);
    // The index comes from the exit's offer, and the client's tunnel address is derived from the
    // same index, so the two fit together.
    connection.resultChainIndex = node.answers().back().resultChainIndex;
    connection.uuid = uuid;
    connection.publicKey = kKeyA;
    connection.allIPsToSet = {VPNConnectorManager::clientLocalAddress(connection.resultChainIndex)};
    QJsonObject command =
        requester.makeRestCommand(NetworkVPNCommand::CONNECTION, MessageStatus::Request, kOwn, connection);
    const auto result = exit.handleRestRequest(command, QUuid::createUuid().toString(QUuid::WithoutBraces),
                                               QHostAddress::LocalHost);
    // The answer is built only when the caller wants it. The worker exists on the exit even if it
    // is not, as the callers that pass no pointer rely on.
    if (result.second && answerOut) *answerOut = result.second();
    return static_cast<bool>(result.second);
}

} // namespace

// The answer crosses every link of the path: what rides the hop is readable
// to the requester alone, and taking the seal off breaks the signature.
TEST(ConnectorClaims, AHopsCredentialsReachOnlyItsRequester) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& exit = node.start();
    auto clientLink = std::make_shared<FakeNodeLink>(kClient, kProxyIp, node.index);
    Rig clientRig;
    clientRig.options.link = clientLink;
    VPNConnectorManager& client = clientRig.make();
    auto strangerLink = std::make_shared<FakeNodeLink>(kOther, "198.51.100.9", node.index);
    Rig strangerRig;
    strangerRig.options.link = strangerLink;
    VPNConnectorManager& stranger = strangerRig.make();

    QJsonObject answer;
    ASSERT_TRUE(chainAtExit(node, exit, client, kClient, kUuidA, &answer));
    // The entry is copied and the lock released at the end of the statement, so the connector can
    // be used freely below.
    const auto worker = exit.workers().lock()->at(kUuidA);
    ASSERT_FALSE(worker.inboundSingUuid.empty());
    // Without short ids the loop below would have nothing to look for and pass without testing
    // anything.
    ASSERT_FALSE(worker.inboundShortIds.empty());
    const std::string wire = QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
    // The whole answer is searched as text, so a credential would be found in whichever field it
    // appeared in the clear.
    EXPECT_EQ(wire.find(worker.inboundSingUuid), std::string::npos) << wire;
    for (const std::string& id : worker.inboundShortIds) EXPECT_EQ(wire.find(id), std::string::npos) << wire;
    EXPECT_EQ(wire.find(worker.inboundPublicKey), std::string::npos) << wire;

    const auto data = Utils::from_json<VPNMessage>(answer.value("data").toString().toStdString());
    ASSERT_TRUE(data);
    VPNMessage opened = *data;
    // Opening needs the complete answer and fills the credentials into the message, which arrived
    // without them. The values must equal those the exit keeps for this hop.
    ASSERT_TRUE(client.openSealedAccess(answer, opened));
    EXPECT_EQ(opened.sing_uuid, worker.inboundSingUuid);
    EXPECT_EQ(opened.short_ids, worker.inboundShortIds);
    EXPECT_EQ(opened.publicKey, worker.inboundPublicKey);

    VPNMessage taken = *data;
    // The stranger holds the same bytes but not the requester's key; the call fails and leaves the
    // message without credentials.
    EXPECT_FALSE(stranger.openSealedAccess(answer, taken));
    EXPECT_TRUE(taken.sing_uuid.empty());

    QJsonObject unsealed = answer;
    unsealed.remove("sealed_access");
    EXPECT_EQ(clientLink->verify(kOwn, VPNConnectorManager::signedCommandText(unsealed),
                                 answer.value("signature").toString().toStdString(), false),
              VpnNodeLink::Verdict::Invalid);
    // The intact answer verifies, which shows that the failure above comes from the removed field
    // and not from a wrong key or text.
    EXPECT_EQ(clientLink->verify(kOwn, VPNConnectorManager::signedCommandText(answer),
                                 answer.value("signature").toString().toStdString(), false),
              VpnNodeLink::Verdict::Valid);
}

// A uuid travels in every handshake, so anyone may name a victim's chain:
// only the chain's requester may negotiate under it again, and a chain it
// replaces gives its index back.
TEST(ConnectorClaims, AUuidBelongsToItsRequesterAndARepeatGivesTheOldIndexBack) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& exit = node.start();
    auto clientLink = std::make_shared<FakeNodeLink>(kClient, kProxyIp, node.index);
    Rig clientRig;
    clientRig.options.link = clientLink;
    VPNConnectorManager& client = clientRig.make();
    auto strangerLink = std::make_shared<FakeNodeLink>(kOther, "198.51.100.9", node.index);
    Rig strangerRig;
    strangerRig.options.link = strangerLink;
    VPNConnectorManager& stranger = strangerRig.make();

    ASSERT_TRUE(chainAtExit(node, exit, client, kClient, kUuidA));
    const int first = exit.workers().lock()->at(kUuidA).chainIndex;
    {
        test_support::LogCapture log;
        // The stranger uses its own key and a correct signature, so the refusal rests on the uuid
        // alone, which belongs to another requester's chain.
        EXPECT_FALSE(chainAtExit(node, exit, stranger, kOther, kUuidA));
        EXPECT_NE(log.text().find("names a chain of another requester"), std::string::npos) << log.text();
    }
    EXPECT_EQ(exit.workers().lock()->at(kUuidA).requesterNodeID, kClient);
    // The attempt must leave the owner's chain as it was and may not hold an index either.
    EXPECT_EQ(exit.vpnManager()->activeChainIndexes(), (std::set<int>{first}));

    // The requester's own repeats replace its chain, and the index it held
    // is free again each time.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(chainAtExit(node, exit, client, kClient, kUuidA));
        const int now = exit.workers().lock()->at(kUuidA).chainIndex;
        // Whichever index the repeat gets, exactly one is active afterwards. An index not given
        // back would appear here as a second element in the first round already.
        EXPECT_EQ(exit.vpnManager()->activeChainIndexes(), (std::set<int>{now}));
        EXPECT_EQ(exit.workers().lock()->size(), 1u);
    }

    // The requester still ends its chain, and nothing of it stays.
    VPNMessage bye;
    bye.initialSender = kClient;
    bye.senderID = kClient;
    bye.vpnCommand = static_cast<int>(NetworkVPNCommand::DISCONNECT);
    bye.uuid = kUuidA;
    exit.handleRestRequest(client.makeRestCommand(NetworkVPNCommand::DISCONNECT, MessageStatus::Request, kOwn, bye),
                           "", QHostAddress::LocalHost);
    // The chain may end a little after the command has been handled, so the worker's removal is
    // awaited before the manager is examined.
    ASSERT_TRUE(spinUntil([&] { return exit.workers().lock()->empty(); }, 3000));
    EXPECT_TRUE(exit.vpnManager()->activeChainIndexes().empty());
}

TEST(ConnectorClaims, OneRequesterHoldsAFewChainsAtMost) {
    REQUIRE_OWN_NETNS();
    Node node;
    VPNConnectorManager& exit = node.start();
    auto clientLink = std::make_shared<FakeNodeLink>(kClient, kProxyIp, node.index);
    Rig clientRig;
    clientRig.options.link = clientLink;
    VPNConnectorManager& client = clientRig.make();
    auto otherLink = std::make_shared<FakeNodeLink>(kOther, "198.51.100.9", node.index);
    Rig otherRig;
    otherRig.options.link = otherLink;
    VPNConnectorManager& other = otherRig.make();
    // A new uuid per call makes every request a further chain; repeating one would replace the
    // chain and never reach the limit.
    const auto uuid = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); };
    for (int i = 0; i < VPNConnectorManager::kMaxChainsPerRequester; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(chainAtExit(node, exit, client, kClient, uuid()));
    }
    {
        test_support::LogCapture log;
        EXPECT_FALSE(chainAtExit(node, exit, client, kClient, uuid()));
        EXPECT_NE(log.text().find("holds the most chains it may"), std::string::npos) << log.text();
    }
    // The refused request leaves no worker behind, so the number stays at the limit.
    EXPECT_EQ(exit.workers().lock()->size(), static_cast<std::size_t>(VPNConnectorManager::kMaxChainsPerRequester));
    // Somebody else is still served.
    EXPECT_TRUE(chainAtExit(node, exit, other, kOther, uuid()));
    // Every worker has its active index in the manager and no index is left without a worker, the
    // refused attempt included.
    EXPECT_EQ(exit.vpnManager()->activeChainIndexes().size(), exit.workers().lock()->size());
}

// A signature is one use whatever its spelling, and a copy that changes what
// the receiver would do (whom it answers, which chain it ends) does not
// verify.
TEST(ConnectorRest, RespelledReEncodedAndRetargetedCopiesAreRefused) {
    Node node;
    VPNConnectorManager& connector = node.rig.make();
    auto clientLink = std::make_shared<FakeNodeLink>(kClient, kProxyIp, node.index);
    Rig clientRig;
    clientRig.options.link = clientLink;
    VPNConnectorManager& client = clientRig.make();
    VPNMessage message;
    message.senderID = kClient;
    message.uuid = kUuidA;
    const auto fresh = [&](bool expectReply) {
        return client.makeRestCommand(NetworkVPNCommand::DISCONNECT, MessageStatus::Request, kOwn, message,
                                      expectReply);
    };
    // The command is taken by value, so these helpers change a copy and the signed original can be
    // sent later.
    const auto upper = [](QJsonObject command) {
        command.insert("signature", command.value("signature").toString().toUpper());
        return command;
    };
    const auto retargeted = [](QJsonObject command) {
        command.insert("request_id", QUuid::createUuid().toString(QUuid::WithoutBraces));
        return command;
    };
    const auto otherChain = [](QJsonObject command) {
        command.insert("uuid", QString::fromStdString(kUuidB));
        return command;
    };
    const auto otherKey = [](QJsonObject command) {
        command.insert("publicKey", QString::fromStdString(kKeyB));
        return command;
    };
    const QJsonObject first = fresh(true);
    const QJsonObject second = fresh(false);
    ASSERT_TRUE(TcpRestHandler::isRequestId(first.value("request_id").toString()));
    EXPECT_TRUE(first.value("expects_response").toBool());
    // Signatures are written in lower case, which makes the upper-cased copy below a real
    // respelling.
    EXPECT_EQ(first.value("signature").toString(), first.value("signature").toString().toLower());
    struct Case {
        const char* name;
        QJsonObject request;
        const char* line;
    };
    // The cases share state and depend on their order. Three altered copies of the first command
    // are refused without using up its signature; the original is then accepted, and both its
    // respelling and its repeat are known. With the second command the upper-case form comes
    // first, is accepted, and blocks the lower-case one.
    const std::vector<Case> cases{
        {"request id changed", retargeted(first), "bad signature"},
        {"uuid added", otherChain(first), "bad signature"},
        {"key added", otherKey(first), "bad signature"},
        {"first use", first, "[VPN] Achieved VPNDisconnect(Request)"},
        {"upper-cased", upper(first), "seen before"},
        // Other JSON bytes (escapes, key order) parse to this same object, and
        // the signature covers the parsed fields: a respelling is this replay.
        {"replayed as sent", first, "seen before"},
        {"upper-cased first use", upper(second), "[VPN] Achieved VPNDisconnect(Request)"},
        {"lower-cased replay", second, "seen before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        connector.handleRestRequest(c.request, c.request.value("request_id").toString(), QHostAddress::LocalHost);
        EXPECT_NE(log.text().find(c.line), std::string::npos) << log.text();
    }
}

// Anyone may POST; what they write reaches the log only in short runs,
// marked where cut.
TEST(ConnectorRest, OutsideTextReachesTheLogCutShort) {
    Node node;
    VPNConnectorManager& connector = node.rig.make();
    // 1 << 20 gives 1048576 characters, so a single field logged in full would exceed the bound on
    // the log below many times over.
    const QString huge(1 << 20, QLatin1Char('x'));
    VPNMessage message;
    message.senderID = huge.toStdString();
    message.uuid = huge.toStdString();
    const QJsonObject base{{"command_status", "Request"},
                           {"looking_for_node_id", QString::fromStdString(kOwn)},
                           {"data", QString::fromStdString(vpnMessageToJson(message))},
                           {"sender", huge},
                           {"signature", huge},
                           {"ts", QDateTime::currentMSecsSinceEpoch()},
                           {"uuid", huge},
                           {"publicKey", huge}};
    // The last command is itself the huge text, because an unknown command name is written to the
    // log as well.
    for (const QString& command : {QStringLiteral("DISCONNECT"), QStringLiteral("DISCONNECT_IOS"),
                                   QStringLiteral("CONNECTION"), huge}) {
        SCOPED_TRACE(command.left(20).toStdString());
        QJsonObject request = base;
        request.insert("vpn_command", command);
        test_support::LogCapture log;
        connector.handleRestRequest(request, "", QHostAddress::LocalHost);
        connector.handleRestResponse(request, true);
        // The bound covers both calls together, the request and the response handler. The search
        // after it makes sure that no single run of 200 characters got through.
        EXPECT_LT(log.text().size(), 8192u);
        EXPECT_EQ(log.text().find(std::string(200, 'x')), std::string::npos);
    }
    // Ten of 100 bytes are kept, and the mark counts the other 90.
    EXPECT_EQ(VpnPeerChecks::forLog(std::string(100, 'y'), 10), std::string(10, 'y') + "...[cut, 90 more bytes]");
    // The newline and the control byte each become a question mark, so outside text cannot start a
    // log line of its own. Four bytes are within the limit, hence no mark.
    EXPECT_EQ(VpnPeerChecks::forLog("a\nb\x7f", 10), "a?b?");
    // A cut does not split a character.
    EXPECT_EQ(VpnPeerChecks::forLog("ab\xc3\xa9", 3), "ab...[cut, 2 more bytes]");
}

// A well-formed unknown sender makes the node ask its neighbours; one
// address may make it do so a few times a minute, no more.
TEST(ConnectorRest, UnknownSendersAreAskedOfThePeersAFewTimesPerAddress) {
    Node node;
    VPNConnectorManager& connector = node.rig.make();
    // The index of its own keeps the stranger's key unknown to the receiver, while the command
    // itself is well formed and signed.
    auto strangerLink = std::make_shared<FakeNodeLink>(kOther, kProxyIp, std::make_shared<KeyIndex>());
    Rig strangerRig;
    strangerRig.options.link = strangerLink;
    VPNConnectorManager& stranger = strangerRig.make();
    VPNMessage message;
    message.senderID = kOther;
    message.uuid = kUuidA;
    // Each call signs a new command, and the third argument plays the address it came from, which
    // is what the limit is counted by.
    const auto post = [&](const char* address) {
        connector.handleRestRequest(
            stranger.makeRestCommand(NetworkVPNCommand::DISCONNECT, MessageStatus::Request, kOwn, message), "",
            QHostAddress(QString::fromLatin1(address)));
    };
    for (int i = 0; i < 50; ++i) post("198.51.100.7");
    // At least one ask must go out, and 50 commands may cause no more than 4. The number reached
    // is kept for the comparison below.
    EXPECT_GE(node.link->asked, 1);
    EXPECT_LE(node.link->asked, 4);
    const int fromFirst = node.link->asked;
    test_support::LogCapture log;
    post("198.51.100.7");
    EXPECT_NE(log.text().find("not asked: too many asks"), std::string::npos) << log.text();
    // Another address is still heard.
    post("198.51.100.8");
    // The second address has a count of its own, so it causes exactly one more ask even though the
    // first has used up its share.
    EXPECT_EQ(node.link->asked, fromFirst + 1);
}
