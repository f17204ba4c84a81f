// Peer connections over real QWebSocket pairs on 127.0.0.1: the connection
// protocol frame by frame, the handshake's error codes as the peer sees them,
// message frames both ways, the cache before activation and the queues.

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include "managers/ostrel_node.h"
#include "network_harness.h"

using Network::SocketServiceError;
using net_test::actor_text;
using net_test::handshake_for;
using net_test::NodeClient;
using net_test::NodeServer;
using net_test::RawPeer;
using net_test::wait_until;

namespace {

// Tests share the process-wide node_enabled switch, so it is set for each one and cleared before
// settle(); a test that turns it off midway has to turn it on again itself if it needs frames
// handed on.
class WebSocketTest : public ::testing::Test {
protected:
    void SetUp() override { node_enabled = true; }
    void TearDown() override {
        node_enabled = false;
        net_test::settle();
    }
};

// Two nodes, "node-a" opening to "node-b", both active.
struct ActivePair {
    ActivePair() : server("node-b"), client("node-a") {}

    // Reports failure through its result, so callers wrap it in ASSERT_TRUE. It waits for the
    // accepted socket before it asks server.sock() anything, and for both ends to be active
    // because messages sent earlier would be dropped.
    bool connect() {
        if (!server.listening()) return false;
        client.open(QStringLiteral("127.0.0.1"), server.port());
        return server.wait_accepted() && wait_until([this] {
                   return client.sock().isActive() && server.sock().isActive();
               });
    }

    // a() is the end that opened the connection and b() the one that accepted it, so b() is for
    // use after a connection was accepted.
    WebSocketService& a() { return client.sock(); }
    WebSocketService& b() { return server.sock(); }

    // Declared before the client, so the server is built first and destroyed last.
    NodeServer server;
    NodeClient client;
};

// The text as it reads after opening; the tests compare it with opened_texts(), never with the
// sealed frame itself.
QByteArray error_frame(SocketServiceError code) {
    return "Error " + QByteArray::number(static_cast<int>(code));
}

} // namespace

// ---------------------------------------------------------------------------
// Connection protocol

TEST_F(WebSocketTest, TwoNodesExchangeKeysHandshakesAndActivate) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());

    // Each end reports the name the other gave in its handshake, not its own.
    EXPECT_EQ(pair.a().identifier(), "node-b");
    EXPECT_EQ(pair.b().identifier(), "node-a");
    EXPECT_EQ(pair.a().ip(), "127.0.0.1");
    EXPECT_EQ(pair.b().ip(), "127.0.0.1");
    EXPECT_EQ(pair.a().direction(), SocketDirection::Outgoing);
    EXPECT_EQ(pair.b().direction(), SocketDirection::Incoming);
    EXPECT_EQ(pair.a().protocol(), Network::Protocol::WebSocket);
    EXPECT_EQ(pair.a().protocolName(), "WebSocket");
    EXPECT_GT(pair.a().openedAt(), 0);
    EXPECT_GT(pair.b().openedAt(), 0);

    // Each end sent its own profile actors to the other and learnt how the
    // other sees it.
    EXPECT_EQ(pair.client.host.profile_sends(), std::vector<std::string>{"node-b"});
    EXPECT_EQ(pair.server.host.profile_sends(), std::vector<std::string>{"node-a"});
    EXPECT_EQ(pair.client.host.reported_ips(), std::vector<std::string>{"127.0.0.1"});
    // Exactly one activation at each end: a handshake processed twice would show up here.
    EXPECT_EQ(pair.client.host.activations(), 1);
    EXPECT_EQ(pair.server.host.activations(), 1);
    EXPECT_TRUE(pair.client.host.errors().empty());
    EXPECT_TRUE(pair.server.host.errors().empty());

    // The handshake frames count as received bytes.
    EXPECT_GT(pair.a().incomingCount(), 0u);
    EXPECT_GT(pair.a().outgoingCount(), 0u);
}

// Of a connection's two TCP ports, port() has to give the one that is not the listening port: the
// local port at the opening end, the remote port at the accepting end. With a listener on 4000 and
// a client on 51000, both ends report 51000.
TEST_F(WebSocketTest, PortIsTheEndThatIsNotTheListeningPort) {
    ActivePair pair;
    // In the field every node listens on the same port.
    pair.client.host.port = pair.server.port();
    ASSERT_TRUE(pair.connect());
    EXPECT_EQ(pair.a().serverPort(), pair.server.port());
    EXPECT_NE(pair.a().port(), pair.server.port());
    // The client's ephemeral port, seen from both ends.
    EXPECT_EQ(pair.a().port(), pair.b().port());
}

TEST_F(WebSocketTest, KeyFrameIsTheSocketPublicKeyInBase64url) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    const QString key_frame = peer.texts().front();
    // A 32-byte key is 256 bits; at 6 bits a character that takes 43 characters, and the single
    // '=' that would pad it to 44 is left out.
    EXPECT_EQ(key_frame.size(), 43);
    EXPECT_FALSE(key_frame.contains('='));
    EXPECT_TRUE(peer.binaries().empty());
}

TEST_F(WebSocketTest, HandshakeFrameOpensWithThePeerKey) {
    NodeServer server("node-b");
    // Set before the peer connects, so that the handshake the node sends already carries it.
    server.host.set_network_id(ActorId(actor_text('9')));
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    // Sent ahead of the key on purpose: if the empty frame were taken for the key frame, the real
    // key would be read as a handshake and the node's own handshake would not follow.
    peer.send_text(QString()); // ignored
    peer.send_key();
    ASSERT_TRUE(wait_until([&] { return peer.texts().size() >= 2; }));
    // texts() counts the plain key frame, opened_texts() starts after it. Text 1 of the first is
    // therefore entry 0 of the second.
    const auto handshake = Utils::from_json<SocketService::HandshakeMessage>(net_test::to_std(peer.opened_texts()[0]));
    ASSERT_TRUE(handshake.has_value());
    EXPECT_EQ(handshake.value().identifier, "node-b");
    EXPECT_EQ(handshake.value().network_id, actor_text('9'));
    // Tied to the node's version. The refusal cases further down use 0.24.9 and 0.25.1 as its
    // neighbours, so these literals have to change together.
    EXPECT_EQ(handshake.value().version, "0.25.0");
    EXPECT_EQ(handshake.value().your_ip, "127.0.0.1");
    EXPECT_TRUE(handshake.value().is_available);
}

TEST_F(WebSocketTest, KeyFrameLongerThan32BytesUsesTheFirst32) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key_bytes(net_test::key_bytes(peer.keys().public_key()) + "more bytes");
    ASSERT_TRUE(wait_until([&] { return peer.texts().size() >= 2; }));
    // Opening the handshake is the proof: had the node used anything but the first 32 bytes, it
    // would have sealed for a key the peer does not hold.
    EXPECT_FALSE(peer.opened_texts()[0].isEmpty());
}

TEST_F(WebSocketTest, KeyFrameShorterThan32BytesIsZeroFilled) {
    NodeServer server("node-b");
    RawPeer peer;
    // The last byte of this key is zero, so sending 31 bytes and letting the node fill in the 32nd
    // restores the same key. With another last byte the filled key would differ and the peer could
    // not open the handshake. The key has to be chosen before it is sent.
    peer.use_key_ending_in_zero();
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key_bytes(net_test::key_bytes(peer.keys().public_key()).substr(0, 31));
    ASSERT_TRUE(wait_until([&] { return peer.texts().size() >= 2; }));
    EXPECT_FALSE(peer.opened_texts()[0].isEmpty());
}

TEST_F(WebSocketTest, ZeroKeyFrameEndsWithIncorrectHandshakeAndNoErrorFrame) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key_bytes(std::string(32, '\0'));
    ASSERT_TRUE(peer.wait_closed());
    EXPECT_EQ(peer.texts().size(), 1u); // the key frame alone
    EXPECT_EQ(peer.close_code(), QWebSocketProtocol::CloseCodeNormal);
    const auto errors = server.host.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, SocketServiceError::IncorrectHandshake);
    EXPECT_EQ(server.host.disconnects(), 1);
}

// The blank and the '!' are outside the base64url alphabet, so the node never gets a peer key and
// has nothing to seal an error frame for. The code goes to the node's own host only, and the peer
// sees a normal close.
TEST_F(WebSocketTest, UndecodableKeyFrameClosesWithoutErrorFrame) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_text(QStringLiteral("not base64!"));
    ASSERT_TRUE(peer.wait_closed());
    EXPECT_EQ(peer.texts().size(), 1u);
    EXPECT_EQ(peer.close_code(), QWebSocketProtocol::CloseCodeNormal);
    const auto errors = server.host.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, SocketServiceError::IncorrectPublicKey);
}

// Every code the peer can cause after the key exchange reaches it as a
// sealed "Error N" text frame, then the connection closes normally.
TEST_F(WebSocketTest, HandshakeRefusalsReachThePeerAsErrorFrames) {
    // One refusal per entry: act runs once the peer holds the node's handshake, code is what both
    // the peer and the host must see, and error_data is the detail handed to the host, such as the
    // refused version or network id.
    struct Case {
        const char* name;
        std::function<void(NodeServer&, RawPeer&)> act;
        SocketServiceError code;
        std::string error_data;
    };
    // Builds an act that starts from a valid handshake and changes one thing, so the refusal can
    // only come from that change. The inner lambda copies change because it runs long after this
    // call has returned.
    const auto send_handshake = [](std::function<void(SocketService::HandshakeMessage&)> change) {
        return [change](NodeServer&, RawPeer& peer) {
            auto handshake = handshake_for("peer");
            change(handshake);
            peer.send_handshake(handshake);
        };
    };
    const std::vector<Case> cases = {
        {"older version", send_handshake([](auto& h) { h.version = "0.24.9"; }), SocketServiceError::VersionTooOld,
         "0.24.9"},
        {"newer version", send_handshake([](auto& h) { h.version = "0.25.1"; }), SocketServiceError::VersionTooNew,
         "0.25.1"},
        {"other network",
         [](NodeServer& server, RawPeer& peer) {
             // The node's id is set after its own handshake has gone out, so the refusal shows
             // that the id is compared when the peer's handshake arrives. The data expected is the
             // peer's id, not the node's.
             server.host.set_network_id(ActorId(actor_text('1')));
             auto handshake = handshake_for("peer");
             handshake.network_id = actor_text('2');
             peer.send_handshake(handshake);
         },
         SocketServiceError::IncompatibleNetwork, actor_text('2')},
        {"own identifier", send_handshake([](auto& h) { h.identifier = "node-b"; }),
         SocketServiceError::IncompatibleIdentifier, ""},
        {"full node",
         [](NodeServer& server, RawPeer& peer) {
             // Five other active connections fill the node before this peer is counted. The later
             // tests that use four rely on one more connection being active already.
             server.host.extra_active = 5;
             peer.send_handshake(handshake_for("peer"));
         },
         SocketServiceError::MaxConnections, ""},
        {"peer unavailable", send_handshake([](auto& h) { h.is_available = false; }),
         SocketServiceError::PeerUnavailable, ""},
        {"not base64url", [](NodeServer&, RawPeer& peer) { peer.send_text(QStringLiteral("*not base64*")); },
         SocketServiceError::IncorrectFirstMessage, ""},
        {"does not open",
         [](NodeServer&, RawPeer& peer) {
             // Valid base64url over 64 arbitrary bytes: decoding succeeds and opening fails, which
             // has a code of its own. The two entries after it do open and fail one step later, as
             // a JSON array and as text that is not JSON.
             peer.send_text(QString::fromStdString(Utils::to_base64url(std::string(64, 'z'))));
         },
         SocketServiceError::IncorrectPublicKey, ""},
        {"not a handshake", [](NodeServer&, RawPeer& peer) { peer.send_sealed_text("[1,2,3]"); },
         SocketServiceError::IncorrectFirstMessage, ""},
        {"not json", [](NodeServer&, RawPeer& peer) { peer.send_sealed_text("hello"); },
         SocketServiceError::IncorrectFirstMessage, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeServer server("node-b");
        RawPeer peer;
        ASSERT_TRUE(peer.connect_to(server.port()));
        ASSERT_TRUE(peer.take_node_key());
        peer.send_key();
        // Without this wait the refusal could race the handshake; with it, the opened texts are
        // always the handshake at 0 and the error at 1.
        ASSERT_TRUE(wait_until([&] { return peer.texts().size() >= 2; })); // the node's handshake
        c.act(server, peer);
        ASSERT_TRUE(peer.wait_closed());
        const auto opened = peer.opened_texts();
        // Exactly two, so a second error frame for the same refusal would fail the test as well.
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[1], error_frame(c.code));
        EXPECT_EQ(peer.close_code(), QWebSocketProtocol::CloseCodeNormal);
        const auto errors = server.host.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, c.code);
        EXPECT_EQ(errors[0].data.toStdString(), c.error_data);
        EXPECT_EQ(errors[0].ip, "127.0.0.1");
        EXPECT_FALSE(server.sock().isActive());
        EXPECT_TRUE(server.sock().isClosed());
        EXPECT_EQ(server.host.disconnects(), 1);
    }
}

// The node closes an active connection from its own side, and the peer must still hear why before
// the connection ends.
TEST_F(WebSocketTest, CloseRequestsReachThePeerWithTheirCode) {
    for (const SocketServiceError code : {SocketServiceError::PhysicalKill, SocketServiceError::Secs10Inactive}) {
        SCOPED_TRACE(static_cast<int>(code));
        NodeServer server("node-b");
        RawPeer peer;
        ASSERT_TRUE(peer.join(server.port(), handshake_for("peer")));
        ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
        // This branch leaves the argument out, so it also pins the default code of close() to
        // PhysicalKill.
        if (code == SocketServiceError::PhysicalKill) {
            emit server.sock().close();
        } else {
            emit server.sock().close(code);
        }
        ASSERT_TRUE(peer.wait_closed());
        EXPECT_EQ(peer.opened_texts().back(), error_frame(code));
        const auto errors = server.host.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, code);
        // The handshake is done by now, so the error can name the peer.
        EXPECT_EQ(errors[0].identifier, "peer");
    }
}

TEST_F(WebSocketTest, TwoNodesRefuseEachOtherOverTheNetworkId) {
    ActivePair pair;
    pair.client.host.set_network_id(ActorId(actor_text('1')));
    pair.server.host.set_network_id(ActorId(actor_text('2')));
    // Opened directly and not through connect(), which waits for an activation that must not
    // happen here.
    pair.client.open(QStringLiteral("127.0.0.1"), pair.server.port());
    ASSERT_TRUE(wait_until([&] { return pair.client.host.disconnects() == 1 && pair.server.host.disconnects() == 1; }));
    // Whichever end checked first raised the code; the other heard it and closed silently.
    const std::size_t raised = pair.client.host.errors().size() + pair.server.host.errors().size();
    // One or two codes are both right: each end may check the other's handshake before the other's
    // error frame reaches it.
    EXPECT_GE(raised, 1u);
    for (const auto& e : pair.client.host.errors()) EXPECT_EQ(e.code, SocketServiceError::IncompatibleNetwork);
    for (const auto& e : pair.server.host.errors()) EXPECT_EQ(e.code, SocketServiceError::IncompatibleNetwork);
}

// Only the server is given an id. The client must take it over from the handshake and still
// activate, where two differing ids would have ended the connection.
TEST_F(WebSocketTest, ANodeWithoutNetworkIdAdoptsThePeers) {
    ActivePair pair;
    pair.server.host.set_network_id(ActorId(actor_text('7')));
    ASSERT_TRUE(pair.connect());
    EXPECT_EQ(pair.client.host.network_id().text(), actor_text('7'));
}

TEST_F(WebSocketTest, ANodeThatReachesItselfGetsIncompatibleIdentifier) {
    NodeServer server("same");
    NodeClient client("same");
    client.open(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(wait_until([&] { return client.host.disconnects() == 1 && server.host.disconnects() == 1; }));
    // Either end may notice the clash first, so the codes of both are pooled. The check that the
    // pool is not empty keeps the loop from passing without comparing anything.
    std::vector<SocketServiceError> codes;
    for (const auto& e : client.host.errors()) codes.push_back(e.code);
    for (const auto& e : server.host.errors()) codes.push_back(e.code);
    ASSERT_FALSE(codes.empty());
    for (const auto code : codes) EXPECT_EQ(code, SocketServiceError::IncompatibleIdentifier);
}

// A handshake with an empty network id neither activates the socket nor closes it, and it raises
// no error; the socket just goes on waiting for a usable one.
TEST_F(WebSocketTest, HandshakeWithoutNetworkIdLeavesTheSocketSilent) {
    NodeServer server("node-b");
    RawPeer peer;
    auto silent = handshake_for("peer");
    silent.network_id.clear();
    ASSERT_TRUE(peer.join(server.port(), silent));
    // A later, complete handshake is processed after the silent one.
    peer.send_handshake(handshake_for("peer"));
    ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
    EXPECT_TRUE(server.host.errors().empty());
    EXPECT_EQ(server.host.activations(), 1);
    // Key and handshake: nothing was said to the silent one.
    ASSERT_TRUE(wait_until([&] { return peer.texts().size() >= 2; }));
    // Leaves time for a late answer to the silent handshake, which would raise the count above
    // two.
    net_test::settle();
    EXPECT_EQ(peer.texts().size(), 2u);
}

TEST_F(WebSocketTest, ErrorFramesCloseWithoutAnAnswer) {
    // The marker counts wherever it stands: at the start, after other characters, or inside a JSON
    // string. All three close the connection with nothing sent back, so two nodes cannot answer
    // each other's errors forever.
    for (const QByteArray& plain : {QByteArray("Error 8"), QByteArray("xxError 5"), QByteArray("{\"a\":\"Error \"}")}) {
        SCOPED_TRACE(plain.toStdString());
        NodeServer server("node-b");
        RawPeer peer;
        ASSERT_TRUE(peer.join(server.port(), handshake_for("peer")));
        ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
        peer.send_sealed_text(plain);
        ASSERT_TRUE(peer.wait_closed());
        // The two texts are the key frame and the handshake from joining.
        EXPECT_EQ(peer.texts().size(), 2u); // no error frame back
        EXPECT_EQ(peer.close_code(), QWebSocketProtocol::CloseCodeNormal);
        EXPECT_TRUE(server.host.errors().empty());
        EXPECT_EQ(server.host.disconnects(), 1);
    }
}

TEST_F(WebSocketTest, AnErrorFrameInPlaceOfTheHandshakeIsNotAHandshake) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key();
    // The identifier puts "Error 3" inside otherwise valid handshake JSON. The text is checked for
    // the error marker before it is read as a handshake, so the node closes silently and never
    // activates.
    auto handshake = handshake_for("Error 3");
    peer.send_handshake(handshake);
    ASSERT_TRUE(peer.wait_closed());
    EXPECT_EQ(server.host.activations(), 0);
    EXPECT_TRUE(server.host.errors().empty());
}

TEST_F(WebSocketTest, ASecondHandshakeAtTheLimitEndsWithMaxConnections) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.join(server.port(), handshake_for("peer")));
    ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
    // Four others plus this peer's own active connection make five, the count at which the full
    // node above refused. The limit is checked again on a repeated handshake, even for a
    // connection that is already in.
    server.host.extra_active = 4;
    peer.send_handshake(handshake_for("peer"));
    ASSERT_TRUE(peer.wait_closed());
    EXPECT_EQ(peer.opened_texts().back(), error_frame(SocketServiceError::MaxConnections));
}

TEST_F(WebSocketTest, AReconnectingPeerReplacesItsOldConnection) {
    NodeServer server("node-b");
    RawPeer first;
    ASSERT_TRUE(first.join(server.port(), handshake_for("peer")));
    ASSERT_TRUE(wait_until([&] { return server.socket(0) != nullptr && server.sock(0).isActive(); }));
    // Four others and the first connection fill the node, as in the test before. The second
    // connection still gets in because it carries the same identifier and takes the place of the
    // first.
    server.host.extra_active = 4;
    RawPeer second;
    ASSERT_TRUE(second.join(server.port(), handshake_for("peer")));
    ASSERT_TRUE(first.wait_closed());
    // Sockets are numbered in the order they were accepted: 0 is the replaced connection, 1 the
    // new one.
    ASSERT_TRUE(wait_until([&] { return server.socket(1) != nullptr && server.sock(1).isActive(); }));
    EXPECT_TRUE(server.sock(0).isClosed());
    EXPECT_EQ(first.texts().size(), 2u); // replaced without a code
    EXPECT_TRUE(server.host.errors().empty());
}

// ---------------------------------------------------------------------------
// Message frames

TEST_F(WebSocketTest, MessagesFlowBothWaysWithTheirOrigin) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    // The length is given because the data starts with a zero byte: read as a C string it would be
    // empty, and an empty message ends the connection.
    const QByteArray binary("\x00\x01wire\xff", 7);
    pair.a().sendMessage(binary, 1);
    pair.b().sendMessage("from b", 2);
    ASSERT_TRUE(wait_until([&] {
        return pair.server.host.received().size() == 1 && pair.client.host.received().size() == 1;
    }));
    // Address and name come from the connection, not from the message, whose bytes must arrive
    // unchanged.
    const auto at_b = pair.server.host.received()[0];
    EXPECT_EQ(at_b.message, net_test::to_std(binary));
    EXPECT_EQ(at_b.ip, "127.0.0.1");
    EXPECT_EQ(at_b.identifier, "node-a");
    const auto at_a = pair.client.host.received()[0];
    EXPECT_EQ(at_a.message, "from b");
    EXPECT_EQ(at_a.identifier, "node-b");
}

// Priority 2 leaves first and 0 last, in sending order within each. Priorities 3 and -1 are out of
// range: those messages vanish without an error, so six of the eight arrive.
TEST_F(WebSocketTest, QueuedMessagesLeaveByPriorityThenInOrder) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    // Queued before the socket's thread gets to dequeue any of them.
    pair.a().sendMessage("low-1", 0);
    pair.a().sendMessage("normal-1", 1);
    pair.a().sendMessage("high-1", 2);
    pair.a().sendMessage("low-2", 0);
    pair.a().sendMessage("dropped", 3);
    pair.a().sendMessage("high-2", 2);
    pair.a().sendMessage("normal-2", 1);
    pair.a().sendMessage("also dropped", -1);
    ASSERT_TRUE(wait_until([&] { return pair.server.host.received().size() >= 6; }));
    // The wait ends at six messages; this gives a wrongly kept seventh the time to appear before
    // the order is compared.
    net_test::settle();
    std::vector<std::string> order;
    for (const auto& r : pair.server.host.received()) order.push_back(r.message);
    EXPECT_EQ(order, (std::vector<std::string>{"high-1", "high-2", "normal-1", "normal-2", "low-1", "low-2"}));
    EXPECT_TRUE(pair.client.host.errors().empty());
}

TEST_F(WebSocketTest, ABurstLongerThanOneTurnArrivesWholeAndInPriorityOrder) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    // Several turns' worth of small messages, with high-priority ones among
    // them: those queued before the first turn lead, the rest keep their order.
    constexpr std::size_t kMessages = 3 * WebSocketService::max_messages_per_turn + 7;
    for (std::size_t i = 0; i < kMessages; ++i) pair.a().sendMessage(QByteArray::number(qulonglong(i)), 1);
    // Queued last, yet expected first, because no turn has run by the time it joins the queue.
    pair.a().sendMessage("urgent", 2);
    ASSERT_TRUE(wait_until([&] { return pair.server.host.received().size() >= kMessages + 1; }));
    net_test::settle();
    const auto received = pair.server.host.received();
    ASSERT_EQ(received.size(), kMessages + 1);
    EXPECT_EQ(received[0].message, "urgent");
    for (std::size_t i = 0; i < kMessages; ++i) EXPECT_EQ(received[i + 1].message, std::to_string(i));
    EXPECT_TRUE(pair.client.host.errors().empty());
    // Frames that arrived together were announced together first, in the order they were handed in.
    const auto announced = pair.server.host.announced();
    EXPECT_FALSE(announced.empty());
    // Walks the received messages and moves on each time the next announced one turns up. If next
    // reaches the end, the announced messages are found among the received ones in the same order;
    // not every received message has to have been announced. With "3" and "4" announced, next goes
    // to 1 at message 3 and to 2 at message 4.
    std::size_t next = 0;
    for (const auto& r : received)
        if (next < announced.size() && announced[next] == r.message) ++next;
    EXPECT_EQ(next, announced.size());
}

TEST_F(WebSocketTest, MessagesFromOtherThreadsArrive) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop changes it while earlier threads
        // still run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Every payload is unique because i stays below 1000: thread 2 at i = 7 sends
                // "2007". The priorities are mixed, so arrival order means nothing here and the
                // test compares only the set of payloads.
                pair.a().sendMessage(QByteArray::number(t * 1000 + i), i % 3);
            }
        });
    }
    // Joined before the first assertion that could leave the test: the threads use pair by
    // reference, and destroying a std::thread that is still joinable ends the process.
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(wait_until([&] { return pair.server.host.received().size() == kThreads * kEach; }));
    std::set<std::string> seen;
    for (const auto& r : pair.server.host.received()) seen.insert(r.message);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST_F(WebSocketTest, SendingBeforeActivationDropsTheMessage) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    // The accepted socket has to exist before the early send, but no key has been exchanged, so it
    // cannot be active yet.
    ASSERT_TRUE(server.wait_accepted());
    server.sock().sendMessage("too early", 1);
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key();
    peer.send_handshake(handshake_for("peer"));
    ASSERT_TRUE(wait_until([&] { return server.sock().isActive(); }));
    server.sock().sendMessage("in time", 1);
    ASSERT_TRUE(wait_until([&] { return !peer.binaries().empty(); }));
    net_test::settle();
    // Only the second message counts. A queue that kept the early one until activation would
    // deliver two.
    ASSERT_EQ(peer.binaries().size(), 1u);
    EXPECT_EQ(peer.opened_binaries()[0], "in time");
}

// The sending end finds the fault itself: its own host gets IncorrectMessage and nothing reaches
// the other host as a message.
TEST_F(WebSocketTest, AnEmptyMessageEndsTheConnectionWithIncorrectMessage) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    pair.a().sendMessage(QByteArray(), 1);
    ASSERT_TRUE(wait_until([&] { return pair.client.host.disconnects() == 1 && pair.server.host.disconnects() == 1; }));
    const auto errors = pair.client.host.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, SocketServiceError::IncorrectMessage);
    EXPECT_TRUE(pair.server.host.errors().empty()); // the peer heard the code and closed
}

TEST_F(WebSocketTest, AFrameThatDoesNotOpenEndsWithEmptyMessage) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.join(server.port(), handshake_for("peer")));
    ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
    // These 80 bytes were never sealed, so opening them fails. On an active connection this is
    // reported as EmptyMessage, unlike the IncorrectPublicKey that a handshake which does not open
    // gets.
    peer.send_binary(QByteArray(80, 'q'));
    ASSERT_TRUE(peer.wait_closed());
    EXPECT_EQ(peer.opened_texts().back(), error_frame(SocketServiceError::EmptyMessage));
    EXPECT_TRUE(server.host.received().empty());
}

// Large frames are sealed and opened on pool threads beside the sockets' own:
// they still arrive whole, each once, in the order they were sent.
TEST_F(WebSocketTest, LargeMessagesArriveWholeAndInOrder) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    constexpr int kMessages = 40;
    std::vector<std::string> sent;
    for (int i = 0; i < kMessages; ++i) {
        // Sizes climb from 70001 bytes to 378843, digits included, so the frames take different
        // times to seal and open. An order that depended on which pool thread finished first would
        // show.
        std::string message(static_cast<std::size_t>(70000 + 7919 * i), static_cast<char>('a' + i % 26));
        message += std::to_string(i);
        sent.push_back(message);
        pair.a().sendMessage(QByteArray::fromStdString(message), 1);
    }
    ASSERT_TRUE(wait_until([&] { return pair.server.host.received().size() >= kMessages; }, 120000));
    net_test::settle();
    const auto received = pair.server.host.received();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kMessages));
    // Compared with == inside EXPECT_TRUE so that a failure prints the two sizes and not two
    // strings of several hundred thousand bytes.
    for (int i = 0; i < kMessages; ++i)
        EXPECT_TRUE(received[static_cast<std::size_t>(i)].message == sent[static_cast<std::size_t>(i)])
            << "message " << i << " of " << sent[static_cast<std::size_t>(i)].size() << " bytes, seen one of "
            << received[static_cast<std::size_t>(i)].message.size();
    EXPECT_TRUE(pair.client.host.errors().empty());
    EXPECT_TRUE(pair.server.host.errors().empty());
}

// A large frame that does not open ends the connection after the frames
// before it were handed in, and the peer hears the code; a frame after it is
// not handed in. A peer still sending when the node closes may not hear the
// code: a close with unread bytes resets the connection, and the reset drops
// what the peer had not read yet. So the code is looked for only when
// nothing follows the bad frame.
TEST_F(WebSocketTest, ALargeFrameThatDoesNotOpenEndsTheConnectionInItsPlace) {
    for (const bool frame_after : {false, true}) {
        SCOPED_TRACE(frame_after ? "a frame after the bad one" : "nothing after the bad one");
        NodeServer server("node-b");
        RawPeer peer;
        ASSERT_TRUE(peer.join(server.port(), handshake_for("peer")));
        ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
        // Taken after activation, because the handshake frames have already been counted.
        const std::uint64_t before = server.sock().incomingCount();
        for (char fill : {'x', 'y', 'z'}) peer.send_sealed_binary(QByteArray(200000, fill));
        // Raw bytes of about the size of the sealed frames around it, so it goes the same way as
        // they do and fails only when it is opened.
        peer.send_binary(QByteArray(200040, 'q'));
        if (frame_after) peer.send_sealed_binary(QByteArray(200000, 'w'));
        ASSERT_TRUE(peer.wait_closed());
        if (!frame_after) {
            std::string texts;
            // For the failure message only: the first 60 bytes of each text the peer opened.
            for (const QByteArray& text : peer.opened_texts()) texts += text.left(60).toStdString() + " | ";
            EXPECT_EQ(peer.opened_texts().back(), error_frame(SocketServiceError::EmptyMessage)) << texts;
        }
        const auto received = server.host.received();
        // Three in both rounds: the good frames queued ahead of the bad one are still handed in,
        // and the one behind it never is, even though it would open.
        ASSERT_EQ(received.size(), 3u);
        EXPECT_EQ(received[0].message, std::string(200000, 'x'));
        EXPECT_EQ(received[2].message, std::string(200000, 'z'));
        // Only the frames handed in count as received.
        EXPECT_EQ(server.sock().incomingCount() - before, 3u * (200000 + Cryptography::BoxKey::overhead));
    }
}

TEST_F(WebSocketTest, FramesBeforeActivationAreProcessedInOrderAfterIt) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key();
    // The key is known but the handshake has not come, so these frames can only wait in the cache.
    for (int i = 0; i < 5; ++i) peer.send_sealed_binary("early-" + QByteArray::number(i));
    ASSERT_TRUE(wait_until([&] { return peer.texts().size() >= 2; }));
    net_test::settle();
    // Nothing may be handed on yet; the peer has not said who it is.
    EXPECT_TRUE(server.host.received().empty());
    peer.send_handshake(handshake_for("peer"));
    // Sent right behind the handshake, so it may arrive while the cache is being worked off. It
    // still has to come after all five cached frames.
    peer.send_sealed_binary("late");
    ASSERT_TRUE(wait_until([&] { return server.host.received().size() == 6; }));
    std::vector<std::string> order;
    for (const auto& r : server.host.received()) order.push_back(r.message);
    EXPECT_EQ(order, (std::vector<std::string>{"early-0", "early-1", "early-2", "early-3", "early-4", "late"}));
    // The early frames arrived before the name was known, but they are handed on only after the
    // handshake and so carry it too.
    for (const auto& r : server.host.received()) EXPECT_EQ(r.identifier, "peer");
}

TEST_F(WebSocketTest, FramesCachedByASocketThatClosesAreDiscarded) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key();
    for (int i = 0; i < 3; ++i) peer.send_sealed_binary("early");
    auto bad = handshake_for("peer");
    // Old enough to be refused, so the socket closes with three frames still in its cache.
    bad.version = "0.1.0";
    peer.send_handshake(bad);
    ASSERT_TRUE(peer.wait_closed());
    net_test::settle();
    EXPECT_TRUE(server.host.received().empty());
}

TEST_F(WebSocketTest, WhileTheNodeIsDisabledFramesAreOpenedButNotHandedOn) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    const std::uint64_t before = pair.b().incomingCount();
    // The switch affects handing on, not the connection: the frame is received and counted, the
    // socket stays active, and the host sees nothing.
    node_enabled = false;
    pair.a().sendMessage("ignored", 1);
    // The growing count shows that the frame was dealt with while the switch was off. Turning it
    // on any earlier could let "ignored" through and break the last check.
    ASSERT_TRUE(wait_until([&] { return pair.b().incomingCount() > before; }));
    net_test::settle();
    EXPECT_TRUE(pair.server.host.received().empty());
    EXPECT_TRUE(pair.b().isActive());
    node_enabled = true;
    pair.a().sendMessage("seen", 1);
    ASSERT_TRUE(wait_until([&] { return pair.server.host.received().size() == 1; }));
    // "seen" comes first, so the earlier frame was dropped and not kept for later.
    EXPECT_EQ(pair.server.host.received()[0].message, "seen");
}

// ---------------------------------------------------------------------------
// Closing and opening

TEST_F(WebSocketTest, CloseSocketTwiceSignalsDisconnectedOnce) {
    ActivePair pair;
    ASSERT_TRUE(pair.connect());
    pair.a().closeSocket();
    // The second call must change nothing: the host still counts one disconnect below.
    pair.a().closeSocket();
    EXPECT_TRUE(pair.a().isClosed());
    EXPECT_FALSE(pair.a().isActive());
    // The accessors stay usable on a closed socket and give zero.
    EXPECT_EQ(pair.a().bytesToWrite(), 0);
    EXPECT_EQ(pair.a().port(), 0);
    ASSERT_TRUE(wait_until([&] { return pair.server.host.disconnects() == 1; }));
    EXPECT_EQ(pair.client.host.disconnects(), 1);
    pair.a().sendMessage("after close", 1); // dropped
    net_test::settle();
    EXPECT_TRUE(pair.server.host.received().empty());
}

TEST_F(WebSocketTest, OpenOnAnOpenWebSocketClosesTheSocket) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(server.wait_accepted());
    // The accepted socket is connected already, so open() does not start a second connection but
    // closes this one. The checks follow without a wait, so the close has to be complete when
    // open() returns.
    server.sock().open(QStringLiteral("127.0.0.1"), server.port());
    EXPECT_TRUE(server.sock().isClosed());
    EXPECT_EQ(server.host.disconnects(), 1);
    ASSERT_TRUE(peer.wait_closed());
}

// A server listening on both IP versions sees an IPv4 peer in the IPv4-mapped IPv6 form. The
// stored address has to be the plain one, or the same peer would go by two addresses depending on
// how the server listens.
TEST_F(WebSocketTest, DualStackServerStoresPlainIpv4Addresses) {
    NodeServer server("node-b", QHostAddress::Any);
    ASSERT_TRUE(server.listening());
    NodeClient client("node-a");
    client.open(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
    EXPECT_EQ(server.sock().ip(), "127.0.0.1");
}

TEST_F(WebSocketTest, Ipv6AddressesAreBracketedInTheUrl) {
    NodeServer server("node-b", QHostAddress::LocalHostIPv6);
    if (!server.listening()) GTEST_SKIP() << "no IPv6 loopback on this machine";
    NodeClient client("node-a");
    // In a URL the colons of an IPv6 address would run into the one before the port, hence the
    // brackets. They belong to the URL alone: ip() gives the address without them at both ends.
    client.open(QStringLiteral("::1"), server.port());
    ASSERT_TRUE(wait_until([&] { return client.sock().isActive(); }));
    EXPECT_EQ(client.sock().ip(), "::1");
    EXPECT_EQ(server.sock().ip(), "::1");
}

TEST_F(WebSocketTest, AConnectionRefusedEndsTheSocket) {
    QTcpServer probe;
    // Port 0 lets the system pick a free port, which is then closed again so that the connection
    // attempt is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close(); // nothing listens there now
    NodeClient client("node-a");
    client.open(QStringLiteral("127.0.0.1"), port);
    // A failed attempt still has to signal the disconnect once, although the connection was never
    // up.
    ASSERT_TRUE(wait_until([&] { return client.host.disconnects() == 1; }));
    EXPECT_TRUE(client.sock().isClosed());
}

TEST_F(WebSocketTest, AnOutgoingConnectionNotUpIn10SecondsIsClosed) {
    // Accepts TCP but never answers the WebSocket opening handshake.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
    NodeClient client("node-a");
    client.open(QStringLiteral("127.0.0.1"), mute.serverPort());
    ASSERT_TRUE(wait_until([&] { return mute.hasPendingConnections(); }));
    // Keeps the TCP connection open. If it were dropped, the client would end because of the lost
    // connection and not because its time ran out. Declared after the server, so the socket is
    // deleted before its parent.
    std::unique_ptr<QTcpSocket> held(mute.nextPendingConnection());
    // Twice the 10 seconds, so a slow machine does not fail the test.
    ASSERT_TRUE(wait_until([&] { return client.host.disconnects() == 1; }, 20000));
    EXPECT_TRUE(client.sock().isClosed());
    // Running out of time ends the socket without raising a code; the host sees only the
    // disconnect.
    EXPECT_TRUE(client.host.errors().empty());
}
