// The network manager of a whole node on a loopback port, with peers that
// connect to it: sending by mode, relaying broadcasts, the dispatcher's copy
// and duplicate checks, the sender checks, response routing, shared
// connection lists, and the manager's maps, limits and status reactions.

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/dag_packets.h"
#include "chain/section_sync.h"
#include "chain/transaction.h"
#include "dfs/file_link.h"
#include "dfs/request_reward.h"
#include "manager_harness.h"
#include "network/connection_admission.h"
#include "network/custom_message.h"
#include "network/responder.h"
#include "support/log_capture.h"

using manager_test::join_all;
using manager_test::peer_identifier;
using manager_test::TestNode;
using manager_test::TestPeer;
using net_test::wait_until;
using node_test::spin_for;
using node_test::spin_until;
using test_support::LogCapture;

namespace {

// The actor is the same for all of them, so tests tell messages apart by their data alone.
CustomMessage custom(const std::string& data) {
    CustomMessage message;
    message.actor = ActorId(std::string(40, 'a'));
    message.data = data;
    return message;
}

// Custom messages the node handed to its signal, by data.
struct CustomRecorder {
    // No context object is given, so the lambda runs directly in the emitting thread and the
    // connection lasts as long as the manager. It writes through this, so no custom message may
    // arrive once the recorder is gone.
    explicit CustomRecorder(NetworkManager& manager) {
        QObject::connect(&manager, &NetworkManager::customMessageReceived,
                         [this](const NetworkPackageStorage&, const CustomMessage& message) {
                             data.push_back(message.data);
                         });
    }
    std::vector<std::string> data;
};

// A connection the test places in the manager's set itself: active, with
// the identifier and mode it is given, recording what it is sent.
class RecordingSocket : public SocketService {
public:
    // Sets identifier, address and mode straight into the base class's fields, with no handshake,
    // so two sockets can carry the same identifier and a test can choose the Light mode.
    RecordingSocket(SocketHost* host, const std::string& identifier, SocketMode mode) : SocketService(host, nullptr) {
        m_identifier = QString::fromStdString(identifier);
        m_ip = QStringLiteral("127.0.0.9");
        m_mode = mode;
    }
    QString protocolName() const override { return QStringLiteral("Recording"); }
    Network::Protocol protocol() const override { return Network::Protocol::WebSocket; }
    bool isActive() const override { return true; }
    quint16 port() const override { return 0; }
    quint16 serverPort() const override { return 0; }
    void flush() override {}
    // Keeps the raw wire bytes, signature included; customs() decodes them later, when the test
    // asks.
    void sendMessage(const QByteArray& wire, int) override { sent.push_back(wire.toStdString()); }

    // The custom payloads this connection was sent.
    std::vector<std::string> customs() const {
        std::vector<std::string> out;
        for (const std::string& wire : sent) {
            // A wire message is the packed body followed by a signature of fixed length, so the
            // body ends message_signature_size bytes before the end. The subtraction is unsigned:
            // whatever is passed to sendMessage has to be at least that long.
            const auto body = MessagePack::deserialize<MessageBody>(wire.data(), wire.size() - message_signature_size);
            // Messages of other types are skipped, so other traffic on the connection does not
            // disturb the comparison of payloads.
            if (!body || body->type != MessageType::Custom) continue;
            if (const auto message = MessagePack::deserialize<CustomMessage>(body->data)) out.push_back(message->data);
        }
        return out;
    }

    std::vector<std::string> sent;
};

// Checks the body as it was received against the public half of the given key. Pass the creator's
// key and not the relaying node's, because a relayed message keeps the signature of its creator.
bool verifies_under(const manager_test::Delivery& delivery, const KeyPrivate& key) {
    return delivery.body.verify(delivery.signature, KeyPublic(key.public_key()));
}

} // namespace

// Checks that the count, the yes-or-no question and the lookup by identifier agree once two peers
// are up, and that the count signal ended on the same number.
TEST(NetworkManagerTest, PeersConnectAndEachReceivesTheProfileActors) {
    node_test::run_isolated([&] {
        TestNode node;
        ASSERT_TRUE(node.listening);
        std::vector<int> counts;
        QObject::connect(&node.manager(), &NetworkManager::connectionsCountChanged,
                         [&](int count) { counts.push_back(count); });
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(a.join(node.port()));
        ASSERT_TRUE(b.join(node.port()));
        ASSERT_TRUE(spin_until([&] { return node.manager().active_connections_count() == 2; }));
        EXPECT_TRUE(node.manager().has_active_connection());
        EXPECT_TRUE(node.manager().is_connected_to(a.identifier()));
        EXPECT_FALSE(node.manager().is_connected_to(peer_identifier('9')));
        // The last reported value alone is compared, so the number of signals on the way to 2 is
        // left open. The check for an empty list comes first because back() needs an element.
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts.back(), 2);

        // Each peer learns the node's actors, signed by its system actor.
        ASSERT_TRUE(spin_until([&] { return a.count_of(MessageType::Actor) >= 2; }));
        // At least two deliveries are known to be here, so the loop cannot pass by having nothing
        // to look at.
        for (const auto& delivery : a.deliveries_of(MessageType::Actor)) {
            EXPECT_EQ(delivery.body.status, MessageStatus::Response);
            EXPECT_EQ(delivery.body.init_sender, node.system().id_);
            EXPECT_TRUE(verifies_under(delivery, node.system().key_));
        }
    });
}

// Runs the four send modes against the same two peers and compares who got what with a table. The
// first two rows pass an empty responder; the last two both name A, once as the target and once as
// the one left out.
TEST(NetworkManagerTest, SendModesChooseTheirConnections) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&a, &b}));

        Responder to_a;
        to_a.receiver_identifiers.insert(a.identifier());
        to_a.network_manager = &node.manager();
        struct Case {
            std::string data;
            SendMode mode;
            Responder responder;
            bool reaches_a;
            bool reaches_b;
        };
        const std::vector<Case> cases = {
            {"neighbours", SendMode::Neighbours, Responder{}, true, true},
            {"broadcast", SendMode::Broadcast, Responder{}, true, true},
            {"focused", SendMode::Focused, to_a, true, false},
            {"except", SendMode::Except, to_a, false, true},
        };
        // All four go out before the wait, so one pause serves the whole table. The payload names
        // the row and is what finds the message again at the peers.
        for (const Case& c : cases) {
            const std::string id = node.manager().send(custom(c.data), MessageType::Custom, c.mode,
                                                       MessageStatus::NoStatus, c.responder);
            EXPECT_EQ(id.size(), message_id_size) << c.data;
        }
        // A fixed pause, since two rows expect a peer to receive nothing, and an absence cannot be
        // waited for with a condition.
        spin_for(500);
        const auto got = [](const TestPeer& peer, const std::string& data) {
            for (const auto& delivery : peer.deliveries_of(MessageType::Custom)) {
                const auto message = MessagePack::deserialize<CustomMessage>(delivery.body.data);
                if (message && message->data == data) return true;
            }
            return false;
        };
        for (const Case& c : cases) {
            EXPECT_EQ(got(a, c.data), c.reaches_a) << c.data;
            EXPECT_EQ(got(b, c.data), c.reaches_b) << c.data;
        }
        // A broadcast names the node and every connection it had as served.
        for (const auto& delivery : b.deliveries_of(MessageType::Custom)) {
            // The rows for the other modes reach B as well; the list of served nodes is checked
            // for the broadcast alone. B finds its own identifier in it, so the list covers the
            // receiver too.
            if (delivery.body.send_mode != SendMode::Broadcast) continue;
            EXPECT_TRUE(delivery.body.sent_to.contains(node.node().node_identifier()));
            EXPECT_TRUE(delivery.body.sent_to.contains(a.identifier()));
            EXPECT_TRUE(delivery.body.sent_to.contains(b.identifier()));
            EXPECT_TRUE(verifies_under(delivery, node.system().key_));
        }

        // A response needs the request's id or connection.
        LogCapture log;
        // This responder carries neither a message id nor a receiver, so there is no telling where
        // the answer belongs: send returns an empty id and logs the reason.
        EXPECT_TRUE(node.manager()
                        .send(custom("orphan"), MessageType::Custom, SendMode::Focused, MessageStatus::Response,
                              Responder{})
                        .empty());
        EXPECT_NE(log.text().find("empty message id or receiver identifiers for response message"),
                  std::string::npos);
    });
}

// Uses sockets placed in the set by hand, because the cases need a light connection and two
// connections with one identifier. Six messages are sent, and what each socket recorded shows how
// its mode and identifier were matched.
TEST(NetworkManagerTest, LightConnectionsEmptyTargetsAndTwinIdentifiers) {
    node_test::run_isolated([&] {
        TestNode node;
        NetworkManager& manager = node.manager();
        RecordingSocket one(&manager, peer_identifier('1'), SocketMode::Regular);
        RecordingSocket light(&manager, peer_identifier('3'), SocketMode::Light);
        RecordingSocket twin_a(&manager, peer_identifier('4'), SocketMode::Regular);
        RecordingSocket twin_b(&manager, peer_identifier('4'), SocketMode::Regular);
        const std::vector<RecordingSocket*> sockets = {&one, &light, &twin_a, &twin_b};
        {
            // The view is confined to this block so that the set is free again before send has to
            // look through it.
            auto view = manager.connections();
            for (RecordingSocket* socket : sockets) view->insert(socket);
        }
        // An empty argument leaves the receiver set empty instead of adding an empty string, which
        // is the case the "except nobody" message tests.
        const auto to = [&](const std::string& identifier) {
            Responder responder;
            if (!identifier.empty()) responder.receiver_identifiers.insert(identifier);
            responder.network_manager = &manager;
            return responder;
        };
        manager.send(custom("neighbours"), MessageType::Custom, SendMode::Neighbours, MessageStatus::NoStatus, to(""));
        manager.send(custom("broadcast"), MessageType::Custom, SendMode::Broadcast, MessageStatus::NoStatus, to(""));
        // An empty target differs from every identifier.
        manager.send(custom("except nobody"), MessageType::Custom, SendMode::Except, MessageStatus::NoStatus, to(""));
        manager.send(custom("except one"), MessageType::Custom, SendMode::Except, MessageStatus::NoStatus,
                     to(peer_identifier('1')));
        manager.send(custom("focused light"), MessageType::Custom, SendMode::Focused, MessageStatus::NoStatus,
                     to(peer_identifier('3')));
        manager.send(custom("focused twins"), MessageType::Custom, SendMode::Focused, MessageStatus::NoStatus,
                     to(peer_identifier('4')));
        {
            // The sockets live on this stack frame, so they have to leave the manager's set before
            // the function ends; the manager would otherwise keep pointers to destroyed objects.
            auto view = manager.connections();
            for (RecordingSocket* socket : sockets) view->erase(socket);
        }

        using Texts = std::vector<std::string>;
        // What the regular connection with identifier 1 should have: the two general sends and the
        // Except without a target. "except one" leaves it out, and both Focused messages name
        // others.
        const Texts all = {"neighbours", "broadcast", "except nobody"};
        EXPECT_EQ(one.customs(), all);
        // A light connection hears Focused messages only.
        EXPECT_EQ(light.customs(), Texts{"focused light"});
        // Focused stops at the first connection of the set that matches.
        RecordingSocket& first = std::less<SocketService*>()(&twin_a, &twin_b) ? twin_a : twin_b;
        // The twin that is not first. Their places on the stack are up to the compiler, so the
        // test works out the order at run time with std::less, which orders unrelated pointers
        // where a bare < need not.
        RecordingSocket& second = &first == &twin_a ? twin_b : twin_a;
        EXPECT_EQ(first.customs(), (Texts{"neighbours", "broadcast", "except nobody", "except one", "focused twins"}));
        // The second twin lacks just "focused twins"; Except does reach both, since neither
        // carries the excluded identifier.
        EXPECT_EQ(second.customs(), (Texts{"neighbours", "broadcast", "except nobody", "except one"}));
    });
}

// A response concerns the one who asked, so a Broadcast mode given with it is not honoured: the
// manager logs the change, sends to the named receiver and writes Focused into the message.
TEST(NetworkManagerTest, ResponseGivenBroadcastGoesOnlyToItsPeer) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&a, &b}));
        Responder to_b;
        to_b.receiver_identifiers.insert(b.identifier());
        to_b.network_manager = &node.manager();
        LogCapture log;
        // The id is not empty here, unlike for a response without any address: the responder names
        // B's connection, and that is enough.
        EXPECT_FALSE(to_b.send(custom("answer"), MessageType::Custom, SendMode::Broadcast, MessageStatus::Response)
                         .empty());
        EXPECT_NE(log.text().find("set to focused"), std::string::npos);
        ASSERT_TRUE(spin_until([&] { return b.count_of(MessageType::Custom) == 1; }));
        // B's copy has arrived by now; the extra time gives a stray copy to A the chance to show
        // up before the count of zero is read.
        spin_for(200);
        EXPECT_EQ(a.count_of(MessageType::Custom), 0u);
        EXPECT_EQ(b.deliveries_of(MessageType::Custom)[0].body.send_mode, SendMode::Focused);
    });
}

// Follows one announcement through the node: stored, relayed to the other peer with its signature
// intact, and dropped when the same bytes come a second time.
TEST(NetworkManagerTest, BroadcastIsRelayedOnceAndNeverBackToItsSource) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&a, &b}));

        // A new actor announced by A: stored by the node and passed on to B
        // with A's signature; A is not sent its own message back.
        const std::string wire = a.wire(a.public_actor(), MessageType::NewActor, SendMode::Broadcast,
                                        MessageStatus::NoStatus);
        // The wire bytes are built once and kept, because the second half of the test has to send
        // exactly this message again.
        a.send(wire);
        // Selects by creator, so NewActor messages of any other origin do not enter the count.
        const auto from_a = [&](const TestPeer& peer) {
            std::vector<manager_test::Delivery> out;
            for (auto& delivery : peer.deliveries_of(MessageType::NewActor))
                if (delivery.body.init_sender == a.system.id_) out.push_back(delivery);
            return out;
        };
        ASSERT_TRUE(spin_until([&] { return from_a(b).size() == 1; }));
        EXPECT_TRUE(node.actors().exists(a.system.id_));
        const auto relayed = from_a(b)[0];
        EXPECT_EQ(relayed.body.init_sender, a.system.id_);
        // The node has put its own id in the sender field, while init_sender and the signature are
        // still A's. The signature verifies all the same, so it does not cover the sender field; a
        // change that made it do so would break relaying.
        EXPECT_EQ(relayed.body.sender, node.system().id_);
        EXPECT_TRUE(relayed.body.passed.contains(a.identifier()));
        EXPECT_TRUE(verifies_under(relayed, a.system.key_));

        // The same message again is a duplicate: not relayed a second time.
        a.send(wire);
        // Time for a second relay to arrive, if there were one; the count at B must stay at 1
        // afterwards.
        spin_for(400);
        EXPECT_EQ(from_a(b).size(), 1u);
        // A may get NewActor messages of other creators, so the loop looks at the creator and does
        // not demand an empty list.
        for (const auto& delivery : a.deliveries_of(MessageType::NewActor))
            EXPECT_NE(delivery.body.init_sender, a.system.id_);
    });
}

// One valid message is followed by three that must not run: an altered one, one signed by the
// wrong key and a repeat. The recorder has to stay at a single entry throughout.
TEST(NetworkManagerTest, CustomMessagesAreDeliveredOnceAndForgeriesDropped) {
    node_test::run_isolated([&] {
        TestNode node;
        CustomRecorder recorder(node.manager());
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));

        const std::string wire = a.wire(custom("hello"), MessageType::Custom, SendMode::Neighbours,
                                        MessageStatus::Request);
        a.send(wire);
        ASSERT_TRUE(spin_until([&] { return recorder.data.size() == 1; }));
        EXPECT_EQ(recorder.data[0], "hello");

        // A changed payload under the original signature, and a message
        // that names A but is signed by another key.
        LogCapture log;
        std::string tampered = a.wire(custom("hello"), MessageType::Custom, SendMode::Neighbours,
                                      MessageStatus::Request);
        // Changes one letter in the packed bytes, "hello" to "jello". The length stays the same,
        // so the envelope still decodes and the message gets as far as the signature check.
        const auto at = tampered.find("hello");
        ASSERT_NE(at, std::string::npos);
        tampered[at] = 'j';
        a.send(tampered);
        Actor<KeyPrivate> impostor;
        impostor.create(ActorType::User);
        // The body names A as its creator and A's connection as its origin, so it looks right in
        // all but the signature, which the impostor's key makes two lines further down.
        auto forged = make_init_message(MessagePack::serialize(custom("forged")), SendMode::Neighbours,
                                        MessageType::Custom, MessageStatus::Request, a.system.id_, {},
                                        a.identifier());
        a.send(*forged->wire_message(impostor.key_));
        a.send(wire); // a copy of the first
        // Nothing is expected to happen, so the test waits a fixed time before it counts.
        spin_for(500);
        EXPECT_EQ(recorder.data.size(), 1u);
        EXPECT_NE(log.text().find("signature check failed"), std::string::npos);
    });
}

// Another node signed in as the node's own profile signs with the same
// system actor: its messages are handled; the node's own, coming back with
// its node identifier, are not.
TEST(NetworkManagerTest, MessagesOfAnotherDeviceOfTheProfileAreTakenAndOwnEchoesDropped) {
    node_test::run_isolated([&] {
        TestNode node;
        CustomRecorder recorder(node.manager());
        TestPeer device(peer_identifier('1'));
        // Set before joining, so that the peer acts and signs with the node's own system actor
        // from its first message on.
        device.system = node.system();
        ASSERT_TRUE(join_all(node, {&device}));

        // Built by hand because device.wire speaks for the device. Creator and key are the same as
        // in the next message; the node identifier in the last argument is what marks this one as
        // the node's own.
        auto echo = make_init_message(MessagePack::serialize(custom("own echo")), SendMode::Neighbours,
                                      MessageType::Custom, MessageStatus::Request, node.system().id_, {},
                                      node.node().node_identifier());
        ASSERT_TRUE(echo.has_value());
        device.send(*echo->wire_message(node.system().key_));
        device.send(device.wire(custom("other device"), MessageType::Custom, SendMode::Neighbours,
                                MessageStatus::Request));
        // The echo was sent first on the same connection. The extra wait after the first entry
        // leaves time for a late one, and comparing the whole list catches it.
        ASSERT_TRUE(spin_until([&] { return !recorder.data.empty(); }));
        spin_for(500);
        EXPECT_EQ(recorder.data, std::vector<std::string>{"other device"});
    });
}

// A message whose creator the node does not know cannot be checked yet, for want of a public key.
// It is neither run nor lost: the node asks around for the actor and takes the message up again
// when it has one.
TEST(NetworkManagerTest, MessageOfAnUnknownSenderWaitsForItsActor) {
    node_test::run_isolated([&] {
        TestNode node;
        CustomRecorder recorder(node.manager());
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        // Joined without the third argument that other tests pass, so the node does not know the
        // peers' actors yet; the test depends on that.
        ASSERT_TRUE(join_all(node, {&a, &b}));

        a.send(a.wire(custom("early"), MessageType::Custom, SendMode::Neighbours, MessageStatus::Request));
        // The node asks its neighbours for A's actor and runs nothing yet.
        ASSERT_TRUE(spin_until([&] {
            // Actor messages of other kinds reach B as well, such as the profile's own, sent as
            // responses. The status and the id in the payload pick out the request for A.
            for (const auto& delivery : b.deliveries_of(MessageType::Actor)) {
                const auto id = MessagePack::deserialize<std::string>(delivery.body.data);
                if (delivery.body.status == MessageStatus::Request && id && *id == a.system.id_.text()) return true;
            }
            return false;
        }));
        EXPECT_TRUE(recorder.data.empty());

        // B answers with A's actor; the held message runs.
        b.introduce();
        // B has to be known first: its answer is a signed message too, and the node could not
        // check it without B's key.
        ASSERT_TRUE(spin_until([&] { return node.actors().exists(b.system.id_); }));
        b.send(b.wire(a.public_actor(), MessageType::Actor, SendMode::Focused, MessageStatus::Response));
        ASSERT_TRUE(spin_until([&] { return recorder.data.size() == 1; }));
        EXPECT_EQ(recorder.data[0], "early");
    });
}

// The request carries the id as plain text, and the answer is the whole public actor as a
// response. The node's own system actor is asked for, which it is certain to hold.
TEST(NetworkManagerTest, ActorRequestsAreAnsweredFromTheIndex) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));
        a.send(a.wire(node.system().id_.text(), MessageType::Actor, SendMode::Neighbours, MessageStatus::Request));
        ASSERT_TRUE(spin_until([&] {
            for (const auto& delivery : a.deliveries_of(MessageType::Actor)) {
                const auto actor = MessagePack::deserialize<Actor<KeyPublic>>(delivery.body.data);
                // The type alone would not do; status, actor and a message id must all fit in one
                // delivery.
                if (delivery.body.status == MessageStatus::Response && actor && actor->id_ == node.system().id_ &&
                    !delivery.body.id.empty())
                    return true;
            }
            return false;
        }));
    });
}

// The node stands between two peers and has to remember which connection a request came from. B
// answers with the request's id and does not name A, so the node can find the way back by that id
// alone.
TEST(NetworkManagerTest, ResponseToARelayedRequestGoesBackAlongItsPath) {
    node_test::run_isolated([&] {
        TestNode node(false); // takes no custom messages: relays them
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&a, &b}, true));

        a.send(a.wire(custom("question"), MessageType::Custom, SendMode::Broadcast, MessageStatus::Request));
        ASSERT_TRUE(spin_until([&] { return b.count_of(MessageType::Custom) == 1; }));
        // Read from the copy that B received, so the test also relies on relaying leaving the id
        // unchanged.
        const std::string id = b.deliveries_of(MessageType::Custom)[0].body.id;

        b.send(b.wire(custom("answer"), MessageType::Custom, SendMode::Focused, MessageStatus::Response, id));
        // A message of type Unknown ends the wait as well, so an answer that arrives under that
        // type fails at the next check and not after a timeout.
        ASSERT_TRUE(spin_until([&] { return a.count_of(MessageType::Unknown) + a.count_of(MessageType::Custom) >= 1; }));
        const auto answers = a.deliveries_of(MessageType::Custom);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].body.id, id);
        EXPECT_EQ(answers[0].body.status, MessageStatus::Response);
        // The answer reaches A as B made it: the node passes it on without signing it in its own
        // name.
        EXPECT_EQ(answers[0].body.init_sender, b.system.id_);
        EXPECT_TRUE(verifies_under(answers[0], b.system.key_));
    });
}

// Asks twice, first as the only peer and then with a second one present. With nobody else to list,
// the node stays silent and does not send an empty list.
TEST(NetworkManagerTest, ShareConnectionsListsTheOtherPeers) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));

        // Alone, A hears nothing back.
        a.send(a.wire(true, MessageType::ShareConnections, SendMode::Focused, MessageStatus::Request));
        // Silence is the expected result, so the time is fixed; the count must still be zero
        // afterwards.
        spin_for(400);
        EXPECT_EQ(a.count_of(MessageType::ShareConnections), 0u);

        TestPeer b(peer_identifier('2'));
        ASSERT_TRUE(b.join(node.port()));
        ASSERT_TRUE(spin_until([&] { return node.manager().active_connections_count() == 2; }));
        a.send(a.wire(false, MessageType::ShareConnections, SendMode::Focused, MessageStatus::Request));
        ASSERT_TRUE(spin_until([&] { return a.count_of(MessageType::ShareConnections) == 1; }));
        const auto response = a.deliveries_of(MessageType::ShareConnections)[0];
        EXPECT_EQ(response.body.status, MessageStatus::Response);
        // The payload is packed twice: a list of strings, each of which is a packed value of its
        // own, hence the second decoding for the address.
        const auto list = MessagePack::deserialize<std::vector<std::string>>(response.body.data);
        ASSERT_TRUE(list.has_value());
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(MessagePack::deserialize<std::string>((*list)[0]).value_or(""), "127.0.0.1");
    });
}

// Sends messages that fail at different stages, from an unsupported type down to a frame without a
// body, and reads the log for the line that belongs to each.
TEST(NetworkManagerTest, UnsupportedAndUnbuiltTypesAreLogged) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));
        LogCapture log;
        // The casts send raw type numbers. 77 has a name in the enumeration and 200 has none, so
        // the second log line shows an empty name in front of the number.
        a.send(a.wire(true, static_cast<MessageType>(77), SendMode::Neighbours, MessageStatus::NoStatus));
        a.send(a.wire(true, static_cast<MessageType>(200), SendMode::Neighbours, MessageStatus::NoStatus));
        // A payload that does not decode logs its row's warning.
        a.send(a.wire(true, MessageType::DagIntervalHash, SendMode::Neighbours, MessageStatus::NoStatus));
        // The payload is a bare bool where a reward is expected. It has to fail in decoding, and
        // the type must not be reported as unhandled, which the checks below keep apart.
        a.send(a.wire(true, MessageType::CoinReward, SendMode::Neighbours, MessageStatus::Request));
        // Exactly a signature's length: no envelope.
        a.send(std::string(message_signature_size, 'x'));
        spin_for(600);
        const std::string& text = log.text();
        EXPECT_NE(text.find("Not supported message type: MessageType::DfsDictionaryContent (77)"), std::string::npos);
        EXPECT_NE(text.find("Not supported message type: MessageType:: (200)"), std::string::npos);
        EXPECT_NE(text.find("MessageType::DagIntervalHash deserialization failed for hash interval"),
                  std::string::npos);
        EXPECT_NE(text.find("MessageType::CoinReward deserialization failed for coin reward"), std::string::npos);
        EXPECT_EQ(text.find("Unhandled type MessageType::CoinReward"), std::string::npos);
        // With the signature's length taken off, a frame of message_signature_size bytes leaves
        // zero bytes for the body, so decoding fails there.
        EXPECT_NE(text.find("can't deserialize message body"), std::string::npos);
    });
}

// A type whose handler is not built on this node: decoded, then logged.
TEST(NetworkManagerTest, CoinRewardRequestsReachTheMiningServiceAfterDecoding) {
    // The payload is a default-built reward, which does decode. The log must then show the refusal
    // that follows decoding, and not the line for a type without a handler.
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));
        LogCapture log;
        // A reward of the zero actor, sent by another actor: judged and refused.
        a.send(a.wire(Dfs::Reward::RequestReward{}, MessageType::CoinReward, SendMode::Neighbours,
                      MessageStatus::Request));
        spin_for(600);
        EXPECT_EQ(log.text().find("Unhandled type MessageType::CoinReward"), std::string::npos);
        EXPECT_NE(log.text().find("Ignore reward, because tx sender != message sender"), std::string::npos);
    });
}

// The number of copies let through follows the number of active connections, as one copy may come
// in from each neighbour.
TEST(NetworkManagerTest, CopiesAreCountedPerConnection) {
    node_test::run_isolated([&] {
        TestNode node;
        NetworkManager& manager = node.manager();
        // No connection: one copy passes, the next is refused, then it starts afresh.
        EXPECT_TRUE(manager.checkMsgCount("m1"));
        // With no connection the limit is one, so calls for the same id go true, false, true: the
        // refusal also clears the record.
        EXPECT_FALSE(manager.checkMsgCount("m1"));
        EXPECT_TRUE(manager.checkMsgCount("m1"));

        TestPeer a(peer_identifier('1')), b(peer_identifier('2')), c(peer_identifier('3'));
        ASSERT_TRUE(a.join(node.port()) && b.join(node.port()) && c.join(node.port()));
        ASSERT_TRUE(spin_until([&] { return manager.active_connections_count() == 3; }));
        // Three connections and four calls: i = 0, 1 and 2 pass and i = 3 is refused, so the sum
        // is 3. A new id is used, so the record left by "m1" plays no part.
        int accepted = 0;
        for (int i = 0; i < 4; ++i) accepted += manager.checkMsgCount("m2") ? 1 : 0;
        EXPECT_EQ(accepted, 3);
    });
}

// Writes records with chosen ages into the manager's three maps and runs the purge directly, so no
// test has to wait two minutes.
TEST(NetworkManagerTest, PurgeDropsRecordsOfTwoMinutes) {
    node_test::run_isolated([&] {
        TestNode node;
        NetworkManager& manager = node.manager();
        const QDateTime now = QDateTime::currentDateTime();
        // The counts keep their time as whole seconds, the other two maps as QDateTime, so both
        // forms are taken from the same moment.
        const std::int64_t seconds = now.toSecsSinceEpoch();
        {
            // 119 seconds must survive and 120 must go, which puts the limit itself on the dropped
            // side. The young record has one second to spare, so the purge has to run within a
            // second of reading the clock.
            auto ids = NetworkManagerTestAccess::received_ids(manager).lock();
            (*ids)["young"] = {"x", now.addSecs(-119)};
            (*ids)["old"] = {"x", now.addSecs(-120)};
            auto relayed = NetworkManagerTestAccess::relayed_broadcasts(manager).lock();
            (*relayed)["young"] = {"x", now.addSecs(-119)};
            (*relayed)["old"] = {"x", now.addSecs(-121)};
        }
        // A plain reference with no lock, unlike the two maps above, whose locks end with their
        // block so that the purge can get at them.
        auto& counts = NetworkManagerTestAccess::message_counts(manager);
        // The young entry has ten seconds of room, where the other maps have one. The second value
        // of the pair is the time that the purge judges by.
        counts["young"] = {0, seconds - 110};
        counts["old"] = {0, seconds - 120};
        NetworkManagerTestAccess::purge(manager);
        auto ids = NetworkManagerTestAccess::received_ids(manager).lock();
        auto relayed = NetworkManagerTestAccess::relayed_broadcasts(manager).lock();
        EXPECT_TRUE(ids->contains("young"));
        EXPECT_FALSE(ids->contains("old"));
        EXPECT_TRUE(relayed->contains("young"));
        EXPECT_FALSE(relayed->contains("old"));
        EXPECT_TRUE(counts.contains("young"));
        EXPECT_FALSE(counts.contains("old"));
    });
}

// Local must leave the connections alone, and Offline must close them all. The order matters,
// since after Offline there is nothing left for Local to spare.
TEST(NetworkManagerTest, OfflineClosesEveryConnectionAndLocalOnlyLogs) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&a, &b}));
        NetworkManagerTestAccess::status(node.manager(), NetworkStatus::Local);
        // Gives a wrongly started close the time to take effect; without the pause the count of 2
        // would prove little.
        spin_for(200);
        EXPECT_EQ(node.manager().active_connections_count(), 2);
        NetworkManagerTestAccess::status(node.manager(), NetworkStatus::Offline);
        // Waits for the set itself to become empty, which is stricter than no connection being
        // active: a closed socket still in the set would not pass.
        EXPECT_TRUE(spin_until([&] { return node.manager().connections()->empty(); }));
        EXPECT_FALSE(node.manager().has_active_connection());
    });
}

// Strangers cost a full node no peer: neither upgrades that carry no key or
// handshake, reopened as fast as they are dropped, nor a newcomer whose
// handshake passes but whose network (127.0.0.0/24, like every peer here)
// already holds the most slots.
TEST(NetworkManagerTest, AtTheLimitNoPeerMakesWayForStrangers) {
    node_test::run_isolated([&] {
        TestNode node;
        std::vector<std::unique_ptr<TestPeer>> peers;
        // Five peers, with identifiers made from the digits 1 to 5, fill the node up.
        for (char digit : std::string("12345")) {
            peers.push_back(std::make_unique<TestPeer>(peer_identifier(digit)));
            ASSERT_TRUE(peers.back()->join(node.port()));
        }
        ASSERT_TRUE(spin_until([&] { return node.manager().active_connections_count() == 5; }));
        LogCapture log;
        // Each round's strangers are destroyed at its end and replaced by three new ones, fifteen
        // connections in all. connect_to requires the WebSocket upgrade to succeed but sends
        // neither key nor handshake, so they stay unfinished.
        for (int round = 0; round < 5; ++round) {
            std::vector<std::unique_ptr<net_test::RawPeer>> strangers;
            for (int i = 0; i < 3; ++i) {
                strangers.push_back(std::make_unique<net_test::RawPeer>());
                ASSERT_TRUE(strangers.back()->connect_to(node.port())) << "round " << round;
            }
            spin_for(50);
        }
        TestPeer sixth(peer_identifier('6'));
        // Opened directly and not through join, because being turned away is the expected result
        // and join would report that as a failure.
        sixth.client.open(QStringLiteral("127.0.0.1"), node.port());
        spin_for(500);
        EXPECT_EQ(log.text().find("was changed to another"), std::string::npos) << log.text();
        // The count alone would miss a swap, since one peer dropped and one taken in also makes
        // five. The loop after it therefore asks for the five identifiers by name.
        EXPECT_EQ(node.manager().active_connections_count(), 5);
        for (const auto& peer : peers)
            EXPECT_TRUE(node.manager().is_connected_to(peer->identifier())) << peer->identifier() << " was dropped";
        EXPECT_FALSE(node.manager().is_connected_to(sixth.identifier()));
    });
}

// Connections that have not completed their handshake have budgets: a
// fourth one from one address waits for none of the node's work.
TEST(NetworkManagerTest, AnAddressHasABudgetOfConnectionsWaitingForTheirHandshake) {
    node_test::run_isolated([&] {
        TestNode node;
        std::vector<std::unique_ptr<net_test::RawPeer>> strangers;
        for (int i = 0; i < 12; ++i) {
            strangers.push_back(std::make_unique<net_test::RawPeer>());
            // Opens without waiting. connect_to would block until its timeout for each connection
            // that is refused, and most of these twelve are meant to be.
            strangers.back()->ws().open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(node.port())));
        }
        spin_for(800);
        // Taken from the default limits and not written as a number, so the test follows a change
        // of the budget.
        const auto limit = ConnectionAdmission::Limits{}.per_address;
        EXPECT_LE(node.manager().pending_connections(), limit);
        std::size_t up = 0;
        // Counted from the strangers' side as well: the node's own figure would not show sockets
        // that it no longer counts but still holds open.
        for (const auto& stranger : strangers) up += stranger->ws().state() == QAbstractSocket::ConnectedState ? 1 : 0;
        EXPECT_LE(up, limit) << "connections kept waiting from one address";
        // Guards against passing by refusing everybody; at least one connection must have been let
        // in.
        EXPECT_GE(up, 1u);
        // Once they go, an honest peer from the same address gets in.
        strangers.clear();
        // The node learns of the closed connections through the event loop, so their places come
        // free a little after the strangers are destroyed. The honest peer has to wait for that.
        ASSERT_TRUE(spin_until([&] { return node.manager().pending_connections() == 0; }));
        TestPeer peer(peer_identifier('1'));
        EXPECT_TRUE(peer.join(node.port()));
    });
}

// total_traffic returns a pair with the sent amount first and the received amount second. The
// peer's introduction raises the second, the node's own message the first.
TEST(NetworkManagerTest, TrafficIsCountedBothWays) {
    node_test::run_isolated([&] {
        TestNode node;
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(a.join(node.port()));
        a.introduce();
        ASSERT_TRUE(spin_until([&] { return node.manager().total_traffic().second > 0; }));
        const auto before = node.manager().total_traffic();
        node.manager().send(custom("x"), MessageType::Custom, SendMode::Neighbours, MessageStatus::NoStatus,
                            Responder{});
        // Read right after send with no event loop in between, so the amount has to be counted
        // during the call and not when the socket has written the data.
        EXPECT_GT(node.manager().total_traffic().first, before.first);
    });
}

// Sends messages that are signed correctly but name a creator that is not a proper id, then tries
// such ids on the actor store directly.
TEST(NetworkManagerTest, CreatorsThatAreNoActorIdsGoNoFurther) {
    node_test::run_isolated([&] {
        TestNode node;
        CustomRecorder recorder(node.manager());
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));
        LogCapture log;
        for (const std::string& creator : std::vector<std::string>{"../../profiles/x", "a", std::string(41, 'a'), "AB"}) {
            auto body = make_init_message(MessagePack::serialize(custom(creator)), SendMode::Neighbours,
                                          MessageType::Custom, MessageStatus::Request, a.system.id_, {},
                                          a.identifier());
            // Puts the raw text past the checks of ActorId. It is done before wire_message signs,
            // so the signature matches the altered body and the creator is the one thing wrong
            // with it.
            body->init_sender.assign_unchecked(creator);
            a.send(*body->wire_message(a.system.key_));
        }
        spin_for(500);
        // None of the four may run, not even the one for "a" that passes the format check, because
        // its creator is unknown here.
        EXPECT_TRUE(recorder.data.empty());
        const std::string& text = log.text();
        std::size_t drops = 0;
        // Counts the occurrences by searching on from one character past the last hit. Four
        // messages less the one for "a" make three.
        for (std::size_t at = 0; (at = text.find("its creator is no actor id", at)) != std::string::npos; ++at) ++drops;
        // "a" is short hex: it names the id it pads to, which nobody here holds.
        EXPECT_EQ(drops, 3u);

        // Nor does an unchecked id name a file of the actor store.
        ActorId odd;
        odd.assign_unchecked("a");
        EXPECT_FALSE(node.actors().get_actor(odd, false).has_value());
        odd.assign_unchecked("../actors");
        EXPECT_FALSE(node.actors().exists(odd));
    });
}

// Sends three forgeries through the honest peer B: two chain messages in A's name under another
// key, and a broadcast altered on the way. The same chain payloads follow under A's real key,
// which shows that the signature made the difference and not the content.
TEST(NetworkManagerTest, ForgedChainMessagesAndTamperedRelaysAreDropped) {
    node_test::run_isolated([&] {
        TestNode node;
        CustomRecorder recorder(node.manager());
        // A is the network id's node; B relays; an impostor signs for A.
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&a, &b}, true));
        // Makes A the network's actor, so that the verdict and the light package come from the
        // sender the node would listen to.
        node.actors().set_network_id(a.system.id_);
        ASSERT_EQ(node.node().network_id(), a.system.id_);
        Actor<KeyPrivate> impostor;
        impostor.create(ActorType::User);
        // The body names A whichever key is passed. Forged and honest messages are built by this
        // one function and differ in their signing key.
        const auto signed_as_a = [&](const std::string& payload, MessageType type, MessageStatus status,
                                     const KeyPrivate& key) {
            auto body = make_init_message(payload, SendMode::Neighbours, type, status, a.system.id_, {},
                                          a.identifier());
            return *body->wire_message(key);
        };

        // A transaction of the node waiting for the network's verdict.
        Transaction sent;
        // The transaction is filled in before it is signed, and its section and hash are read
        // later for the result. It must not be changed after the signature.
        sent.set_type(TransactionType::Regular);
        sent.set_sender(node.system().id_);
        sent.set_receiver(a.system.id_);
        sent.set_amount(BigNumberFloat("1", NumeralBase::Decimal));
        sent.set_section(BigNumber("1", NumeralBase::Decimal));
        ASSERT_TRUE(sent.sign(node.system()));
        // Registers the transaction as sent and still open, so that the verdict below has
        // something to settle; without it the forged result would have no effect even if it were
        // accepted.
        node.node().dag()->add_sent_transaction(sent);
        // Approval and refusal raise the same counter, so a verdict of either kind shows that the
        // message got through.
        int verdicts = 0;
        QObject::connect(&node.node(), &OstrelNode::dagTxNotApproved, [&] { ++verdicts; });
        QObject::connect(&node.node(), &OstrelNode::dagTxApproved, [&] { ++verdicts; });
        TransactionResult refused;
        // Section and hash match the waiting transaction, so the result is about this one and no
        // other.
        refused.section = sent.section();
        refused.hash = sent.hash();
        refused.error = TransactionProveError::Duplicate;
        const std::string result = MessagePack::serialize(refused);
        const std::string light = MessagePack::serialize(DagLightPackage{});

        // A's broadcast as B passes it on, with its payload changed on the way.
        std::string relayed;
        {
            auto body = make_init_message(MessagePack::serialize(custom("from a")), SendMode::Broadcast,
                                          MessageType::Custom, MessageStatus::NoStatus, a.system.id_, {},
                                          a.identifier());
            // The signature is made over the payload "from a". What follows changes the body while
            // these signature bytes are kept.
            const auto bytes = body->sign(a.system.key_);
            ASSERT_TRUE(bytes);
            const std::string signature(bytes->begin(), bytes->end());
            // Sender and passed are what an honest relay changes too, and they do not spoil the
            // signature. The new payload set below is the actual forgery.
            body->sender = b.system.id_;
            body->passed.insert(b.identifier());
            body->data = MessagePack::serialize(custom("from b"));
            // Joined by hand, because wire_message would sign the changed body afresh and so hide
            // the tampering.
            relayed = body->pack() + signature;
        }

        // Atomic because the status may be told from a job's thread: with the direct connection
        // the lambda runs wherever the signal is emitted, while the test reads the value in its
        // own thread.
        std::atomic<int> readies{0};
        QObject::connect(
            &node.node(), &OstrelNode::dagStatus, &node.node(),
            [&](DagStatus status) {
                if (status == DagStatus::Ready) ++readies;
            },
            Qt::DirectConnection);
        LogCapture log;
        // All three travel over B's connection although they name A, so the check has to go by the
        // creator's key and not by the peer that delivers.
        b.send(signed_as_a(result, MessageType::DagTransactionResult, MessageStatus::NoStatus, impostor.key_));
        b.send(signed_as_a(light, MessageType::DagLightData, MessageStatus::Response, impostor.key_));
        b.send(relayed);
        spin_for(600);
        EXPECT_EQ(verdicts, 0);
        EXPECT_TRUE(recorder.data.empty());
        // Each forgery is logged, and none reached its handler.
        const std::string& text = log.text();
        // One log line is expected for each of the three forgeries; fewer would mean that one was
        // dropped for another reason or got through.
        std::size_t drops = 0;
        for (std::size_t at = 0; (at = text.find("signature check failed", at)) != std::string::npos; ++at) ++drops;
        EXPECT_EQ(drops, 3u) << text;
        // An applied light package ends in Ready, told from the job's thread.
        EXPECT_EQ(readies.load(), 0);

        // The honest peers stay connected, and A's real messages still count.
        EXPECT_EQ(node.manager().active_connections_count(), 2);
        EXPECT_TRUE(node.manager().is_connected_to(b.identifier()));
        // A fresh capture, so the three failures logged above do not count against the honest
        // messages.
        LogCapture honest;
        a.send(signed_as_a(result, MessageType::DagTransactionResult, MessageStatus::NoStatus, a.system.key_));
        a.send(signed_as_a(light, MessageType::DagLightData, MessageStatus::Response, a.system.key_));
        // The payload is the one from the altered relay, but this time B sends it in its own name
        // and under its own key.
        b.send(b.wire(custom("from b"), MessageType::Custom, SendMode::Neighbours, MessageStatus::NoStatus));
        // Both counters start from zero, so exactly one verdict and one custom message show that
        // the honest versions ran once and the forged ones never did.
        ASSERT_TRUE(spin_until([&] { return verdicts == 1 && recorder.data.size() == 1; }));
        EXPECT_EQ(recorder.data[0], "from b");
        // A's light package passes the network's checks and reaches the
        // chain, which takes balances only as the answer to its own request:
        // nobody asked, so nothing is applied.
        spin_for(600);
        const std::string& heard = honest.text();
        EXPECT_NE(heard.find("[Dag] Light data nobody asked for: dropped"), std::string::npos) << heard;
        EXPECT_EQ(heard.find("signature check failed"), std::string::npos) << heard;
        EXPECT_EQ(readies.load(), 0);
    });
}
