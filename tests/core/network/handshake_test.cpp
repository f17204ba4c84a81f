// The handshake's JSON form, its checks and the frame seal, on sockets
// without transport.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "network_harness.h"

using Network::SocketServiceError;
using net_test::actor_text;
using net_test::BareSocket;
using net_test::handshake_for;
using net_test::TestHost;
using Handshake = SocketService::HandshakeMessage;

// ---------------------------------------------------------------------------
// JSON form

TEST(HandshakeJson, WritesTheEightKeysCompactInOrder) {
    Handshake handshake;
    handshake.network_id = actor_text('a');
    handshake.version = "0.25.0";
    handshake.identifier = "node-a";
    handshake.your_ip = "10.0.0.9";
    handshake.connections = {{"10.0.0.3", "c"}, {"10.0.0.2", "b"}, {"10.0.0.2", "a"}};
    handshake.is_available = true;
    handshake.socket_mode = SocketMode::Light;
    // The comparison is on the whole text, so a moved key or an added space fails it. socket_type
    // was not set above and shows its default of 0, and the mode is written as its number, 1 for
    // Light.
    EXPECT_EQ(json_convert::to_json_string(handshake),
              "{\"network_id\":\"" + actor_text('a') +
                  "\",\"version\":\"0.25.0\",\"identifier\":\"node-a\",\"socket_type\":0,"
                  "\"your_ip\":\"10.0.0.9\",\"connections\":[{\"ip\":\"10.0.0.2\",\"identifier\":\"a\"},"
                  "{\"ip\":\"10.0.0.2\",\"identifier\":\"b\"},{\"ip\":\"10.0.0.3\",\"identifier\":\"c\"}],"
                  "\"is_available\":true,\"socket_mode\":1}");
}

TEST(HandshakeJson, ReadsWhatItWrites) {
    Handshake handshake = handshake_for("node-b");
    handshake.connections = {{"10.1.1.1", "x"}};
    // A value other than the default 0, so a reader that dropped the key would be caught.
    handshake.socket_type = 3;
    const auto read = Utils::from_json<Handshake>(json_convert::to_json_string(handshake));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read.value().network_id, handshake.network_id);
    EXPECT_EQ(read.value().version, handshake.version);
    EXPECT_EQ(read.value().identifier, "node-b");
    EXPECT_EQ(read.value().socket_type, 3);
    EXPECT_EQ(read.value().your_ip, "127.0.0.1");
    EXPECT_EQ(read.value().connections, handshake.connections);
    EXPECT_TRUE(read.value().is_available);
    EXPECT_EQ(read.value().socket_mode, SocketMode::Regular);
}

// Each row is parsed on its own and its check runs on the result. The rows fix how lenient the
// reader is; ReadingFailures holds the inputs just beyond that.
TEST(HandshakeJson, ReadingRules) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const Handshake&)> check;
    };
    const std::vector<Case> cases = {
        {"absent keys keep defaults", "{}",
         [](const Handshake& h) {
             EXPECT_TRUE(h.network_id.empty());
             EXPECT_TRUE(h.version.empty());
             EXPECT_EQ(h.socket_type, 0);
             EXPECT_TRUE(h.connections.empty());
             // A peer that leaves the key out therefore counts as unavailable, the state
             // checkHandshakeMessage refuses with PeerUnavailable.
             EXPECT_FALSE(h.is_available);
             EXPECT_EQ(h.socket_mode, SocketMode::Regular);
         }},
        {"null strings read empty", R"({"network_id":null,"version":null,"identifier":null,"your_ip":null})",
         [](const Handshake& h) {
             // Null is taken as empty text and not as a type error, while a number or a bool for a
             // text key fails the whole read, as ReadingFailures shows.
             EXPECT_TRUE(h.network_id.empty());
             EXPECT_TRUE(h.identifier.empty());
             EXPECT_TRUE(h.your_ip.empty());
         }},
        {"socket_type from a bool", R"({"socket_type":true})",
         [](const Handshake& h) { EXPECT_EQ(h.socket_type, 1); }},
        {"is_available from an integer", R"({"is_available":7})",
         [](const Handshake& h) { EXPECT_TRUE(h.is_available); }},
        {"is_available zero", R"({"is_available":0})", [](const Handshake& h) { EXPECT_FALSE(h.is_available); }},
        {"socket_mode from decimal text", R"({"socket_mode":"1"})",
         [](const Handshake& h) { EXPECT_EQ(h.socket_mode, SocketMode::Light); }},
        {"equal pairs collapse, absent pair keys read empty",
         R"({"connections":[{"ip":"1.2.3.4","identifier":"p"},{"ip":"1.2.3.4","identifier":"p"},{"ip":"5.6.7.8"},{}]})",
         [](const Handshake& h) {
             // Four array items become three pairs: the two equal ones merge in the set, the third
             // has no identifier, and the empty object gives a pair of two empty strings.
             const std::set<SocketService::SocketPair> expected = {{"", ""}, {"1.2.3.4", "p"}, {"5.6.7.8", ""}};
             EXPECT_EQ(h.connections, expected);
         }},
        {"unknown keys ignored", R"({"identifier":"q","extra":[1,2],"version":"0.25.0"})",
         [](const Handshake& h) {
             EXPECT_EQ(h.identifier, "q");
             EXPECT_EQ(h.version, "0.25.0");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = Utils::from_json<Handshake>(c.text);
        // The check below dereferences the result, so a failed read has to end the test here.
        ASSERT_TRUE(read.has_value()) << read.error();
        c.check(*read);
    }
}

TEST(HandshakeJson, ReadingFailures) {
    struct Case {
        std::string text;
        std::string error; // empty: any failure text
    };
    // The accepted conversions differ by key. socket_type takes a bool but not the text "0", while
    // socket_mode takes the text "1" but not the fraction 1.5. Loosening one of them moves a row
    // from here to ReadingRules.
    const std::vector<Case> cases = {
        {R"({"socket_mode":"x"})", "invalid stoll argument"},
        {R"({"socket_mode":"99999999999999999999999"})", "stoll argument out of range"},
        {"not json", ""},
        {"[1,2]", ""},
        {"\"text\"", ""},
        {R"({"network_id":5})", ""},
        {R"({"version":true})", ""},
        {R"({"socket_type":"0"})", ""},
        {R"({"is_available":"yes"})", ""},
        {R"({"socket_mode":1.5})", ""},
        {R"({"connections":{"ip":"1.2.3.4"}})", ""},
        {R"({"connections":["1.2.3.4"]})", ""},
        {R"({"connections":[{"ip":4}]})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Utils::from_json<Handshake>(c.text);
        ASSERT_FALSE(read.has_value());
        EXPECT_FALSE(read.error().empty());
        // Only the two rows with bad socket_mode text fix the exact wording; for the others a
        // nonempty error is enough, so the wording of those failures may change freely.
        if (!c.error.empty()) {
            EXPECT_EQ(read.error(), c.error);
        }
    }
}

// ---------------------------------------------------------------------------
// Building the handshake

TEST(MakeHandshake, NamesOnlyOtherActiveReachablePeers) {
    TestHost host("self");
    host.set_network_id(ActorId(actor_text('b')));
    BareSocket socket(&host);
    socket.set_ip("10.0.0.1");

    struct Peer {
        const char* ip;
        const char* identifier;
        bool active;
    };
    // Each row that is left out breaks just one condition, so a dropped filter shows up as one
    // extra pair in the result.
    const std::vector<Peer> peers = {
        {"10.0.0.2", "two", true},      // named
        {"10.0.0.3", "three", false},   // not active
        {"", "empty", true},            // no address
        {"127.0.0.1", "local", true},   // loopback
        {"10.0.0.1", "same-ip", true},  // the receiver's own address
        {"10.0.0.4", "four", true},     // named
    };
    // The host is given raw pointers. Holding the sockets through unique_ptr keeps their addresses
    // valid while the vector grows and moves its elements.
    std::vector<std::unique_ptr<BareSocket>> others;
    for (const Peer& peer : peers) {
        auto other = std::make_unique<BareSocket>(&host);
        other->set_ip(peer.ip);
        other->set_identifier(peer.identifier);
        other->set_active(peer.active);
        host.add(other.get());
        others.push_back(std::move(other));
    }
    // The socket is in the host's list as well, yet it must not name itself in its own handshake.
    host.add(&socket);

    const auto read = Utils::from_json<Handshake>(net_test::to_std(socket.makeHandshakeMessage()));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read.value().network_id, actor_text('b'));
    EXPECT_EQ(read.value().version, "0.25.0");
    EXPECT_EQ(read.value().identifier, "self");
    EXPECT_EQ(read.value().socket_type, 0);
    // your_ip is the address this end has recorded for the peer, so it tells the receiver how it
    // is seen from here.
    EXPECT_EQ(read.value().your_ip, "10.0.0.1");
    const std::set<SocketService::SocketPair> expected = {{"10.0.0.2", "two"}, {"10.0.0.4", "four"}};
    EXPECT_EQ(read.value().connections, expected);
    // Being left out of the connections does not free a slot: two, empty, local, same-ip and four
    // are active, which makes five and reaches the limit, though only two of them are named.
    EXPECT_FALSE(read.value().is_available); // five others are active
    EXPECT_EQ(read.value().socket_mode, SocketMode::Regular);
}

TEST(MakeHandshake, UnavailableAtTheLimitAndZeroNetworkIdWithoutOne) {
    TestHost host("self");
    // Raises the host's count of active connections to the limit without creating any sockets.
    host.extra_active = 5;
    BareSocket socket(&host);
    host.add(&socket);
    const auto read = Utils::from_json<Handshake>(net_test::to_std(socket.makeHandshakeMessage()));
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read.value().is_available);
    // Without a network id the field is forty zeros and not empty text. The receiving side relies
    // on this: it reads zeros as "no network yet" but refuses an empty string, as NetworkIdRules
    // shows.
    EXPECT_EQ(read.value().network_id, std::string(40, '0'));
}

// ---------------------------------------------------------------------------
// Checking the peer's handshake

namespace {

// One node with one connection waiting for its peer's handshake. The cases build a new one each
// time, because an accepted handshake changes both the socket and the host.
struct CheckFixture {
    CheckFixture() : host("self"), socket(&host) {
        socket.set_ip("10.0.0.7");
        host.add(&socket);
    }
    // The host must stay declared before the socket: the socket's constructor takes its address,
    // and members are built in this order and destroyed in reverse.
    TestHost host;
    BareSocket socket;
};

} // namespace

TEST(CheckHandshake, VersionMustBeEqual) {
    struct Case {
        const char* version;
        bool accepted;
        // Not compared for accepted rows, where Unknown only fills the field.
        SocketServiceError code;
    };
    const std::vector<Case> cases = {
        {"0.25.0", true, SocketServiceError::Unknown},
        {"0.25.0.0", true, SocketServiceError::Unknown},
        {"0.25.1", false, SocketServiceError::VersionTooNew},
        {"1.0.0", false, SocketServiceError::VersionTooNew},
        {"0.24.9", false, SocketServiceError::VersionTooOld},
        {"0.25.0.1", false, SocketServiceError::VersionTooNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CheckFixture f;
        Handshake handshake = handshake_for("peer");
        handshake.version = c.version;
        EXPECT_EQ(f.socket.checkHandshakeMessage(handshake), c.accepted);
        EXPECT_EQ(f.socket.isActive(), c.accepted);
        const auto errors = f.host.errors();
        if (c.accepted) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].code, c.code);
            // The error carries the peer's version text as it was received, not the local one.
            EXPECT_EQ(errors[0].data.toStdString(), c.version);
            EXPECT_EQ(errors[0].ip, "10.0.0.7");
            EXPECT_EQ(errors[0].identifier, "peer"); // set before the checks
        }
    }
}

TEST(CheckHandshake, NetworkIdRules) {
    const std::string zero(40, '0');
    struct Case {
        const char* name;
        std::string local;
        std::string remote;
        bool accepted;
        // Separates the two kinds of refusal. A valid id of another network raises
        // IncompatibleNetwork, while text that is no actor id is refused without any error being
        // raised.
        bool raised;
        std::string network_after;
    };
    // An all-zero id means "none" on either side, so a conflict needs two different nonzero ids.
    // Short hex is filled with zeros on the left to 40 digits: "abc" becomes 37 zeros and "abc".
    // At 41 digits the text is refused, not cut.
    const std::vector<Case> cases = {
        {"none here adopts the peer's", zero, actor_text('c'), true, false, actor_text('c')},
        {"neither has one", zero, zero, true, false, zero},
        {"equal ids", actor_text('d'), actor_text('d'), true, false, actor_text('d')},
        {"peer without one", actor_text('d'), zero, true, false, actor_text('d')},
        {"short hex is padded and adopted", zero, "abc", true, false, std::string(37, '0') + "abc"},
        {"different ids", actor_text('d'), actor_text('e'), false, true, actor_text('d')},
        {"not an actor id", zero, "xyz", false, false, zero},
        {"empty text", zero, "", false, false, zero},
        {"too long", zero, std::string(41, 'a'), false, false, zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        f.host.set_network_id(ActorId(c.local));
        Handshake handshake = handshake_for("peer");
        handshake.network_id = c.remote;
        EXPECT_EQ(f.socket.checkHandshakeMessage(handshake), c.accepted);
        // Checked for refused rows too: a refusal at this step must leave the local id as it was.
        EXPECT_EQ(f.host.network_id().text(), c.network_after);
        const auto errors = f.host.errors();
        EXPECT_EQ(errors.size(), c.raised ? 1u : 0u);
        if (c.raised && !errors.empty()) {
            EXPECT_EQ(errors[0].code, SocketServiceError::IncompatibleNetwork);
            EXPECT_EQ(errors[0].data.toStdString(), c.remote);
        }
    }
}

// Fixes the order of the steps: the network id is taken over before the identifier, the connection
// limit and the peer's availability are looked at. Each row passes the version and network checks
// and then fails at one later step, so the id stays adopted although the connection is refused.
TEST(CheckHandshake, AdoptsTheNetworkIdEvenWhenALaterStepRefuses) {
    struct Case {
        const char* name;
        std::function<void(CheckFixture&, Handshake&)> setup;
        SocketServiceError code;
    };
    const std::vector<Case> cases = {
        {"own identifier", [](CheckFixture&, Handshake& h) { h.identifier = "self"; },
         SocketServiceError::IncompatibleIdentifier},
        {"connection limit", [](CheckFixture& f, Handshake&) { f.host.extra_active = 5; },
         SocketServiceError::MaxConnections},
        {"peer unavailable", [](CheckFixture&, Handshake& h) { h.is_available = false; },
         SocketServiceError::PeerUnavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        Handshake handshake = handshake_for("peer");
        handshake.network_id = actor_text('f');
        c.setup(f, handshake);
        EXPECT_FALSE(f.socket.checkHandshakeMessage(handshake));
        EXPECT_FALSE(f.socket.isActive());
        EXPECT_EQ(f.host.network_id().text(), actor_text('f'));
        const auto errors = f.host.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, c.code);
        // These three codes come without data, unlike the version and network refusals, which
        // carry the peer's value.
        EXPECT_TRUE(errors[0].data.isEmpty());
        // Sending the profile and announcing the activation belong to acceptance only, so neither
        // may happen before the last check has passed.
        EXPECT_TRUE(f.host.profile_sends().empty());
        EXPECT_EQ(f.host.activations(), 0);
    }
}

// The version is checked before the network id. In the other order, a peer of version 0.26.0 could
// fix this node's network and then be refused.
TEST(CheckHandshake, AnotherVersionNeverReachesTheNetworkId) {
    CheckFixture f;
    Handshake handshake = handshake_for("peer");
    handshake.network_id = actor_text('f');
    handshake.version = "0.26.0";
    EXPECT_FALSE(f.socket.checkHandshakeMessage(handshake));
    EXPECT_TRUE(f.host.network_id().is_empty());
}

TEST(CheckHandshake, AcceptanceActivatesAndTellsTheNode) {
    CheckFixture f;
    Handshake handshake = handshake_for("peer");
    handshake.your_ip = "203.0.113.5";
    handshake.connections = {{"198.51.100.1", "n1"}};
    handshake.socket_mode = SocketMode::Light;
    EXPECT_TRUE(f.socket.checkHandshakeMessage(handshake));
    EXPECT_TRUE(f.socket.isActive());
    EXPECT_EQ(f.socket.identifier(), "peer");
    EXPECT_EQ(f.socket.mode(), SocketMode::Light);
    EXPECT_EQ(f.host.profile_sends(), std::vector<std::string>{"peer"});
    EXPECT_EQ(f.host.activations(), 1);
    // The peer's connections reach the host in one call, as the complete set.
    ASSERT_EQ(f.host.shared().size(), 1u);
    EXPECT_EQ(f.host.shared()[0], handshake.connections);
    // The address the peer sees this node under is passed on to the host.
    EXPECT_EQ(f.host.reported_ips(), std::vector<std::string>{"203.0.113.5"});
    EXPECT_TRUE(f.host.errors().empty());
}

// A peer without a free slot is refused, but the addresses it names are still handed to the host.
// Its your_ip is not, since that is reported only on acceptance.
TEST(CheckHandshake, UnavailablePeerSharesItsConnections) {
    CheckFixture f;
    Handshake handshake = handshake_for("peer");
    handshake.is_available = false;
    handshake.connections = {{"198.51.100.1", "n1"}, {"198.51.100.2", "n2"}};
    EXPECT_FALSE(f.socket.checkHandshakeMessage(handshake));
    ASSERT_EQ(f.host.shared().size(), 1u);
    EXPECT_EQ(f.host.shared()[0], handshake.connections);
    EXPECT_TRUE(f.host.reported_ips().empty());
}

TEST(CheckHandshake, LightModeIsNeverSetBack) {
    CheckFixture f;
    Handshake handshake = handshake_for("peer");
    handshake.socket_mode = SocketMode::Light;
    ASSERT_TRUE(f.socket.checkHandshakeMessage(handshake));
    handshake.socket_mode = SocketMode::Regular;
    // The return value is left unchecked, because the case is only about the mode: once Light, the
    // socket stays Light even though this handshake says Regular.
    f.socket.checkHandshakeMessage(handshake);
    EXPECT_EQ(f.socket.mode(), SocketMode::Light);
}

// The older connection is matched by identifier, as the addresses differ. It has to be closed
// before the limit is counted: the five active ones drop to four and the new one fits. Counting
// first would refuse it with MaxConnections.
TEST(CheckHandshake, ANewerConnectionOfThePeerReplacesTheOlderEvenAtTheLimit) {
    CheckFixture f;
    BareSocket older(&f.host);
    older.set_ip("10.0.0.8");
    older.set_identifier("peer");
    older.set_active(true);
    f.host.add(&older);
    f.host.extra_active = 4; // with the older one: five active

    EXPECT_TRUE(f.socket.checkHandshakeMessage(handshake_for("peer")));
    EXPECT_TRUE(older.isClosed());
    EXPECT_EQ(f.host.disconnects(), 1);
    EXPECT_TRUE(f.host.errors().empty()); // no code on either
}

// Sockets still waiting for their handshake have an empty identifier. If an empty one counted as a
// match, a peer that sends none would close those waiting connections.
TEST(CheckHandshake, AnEmptyIdentifierReplacesNobody) {
    CheckFixture f;
    BareSocket waiting(&f.host); // no handshake yet: empty identifier
    waiting.set_ip("10.0.0.8");
    f.host.add(&waiting);
    EXPECT_TRUE(f.socket.checkHandshakeMessage(handshake_for("")));
    EXPECT_FALSE(waiting.isClosed());
    // The list holds one entry that is an empty string; it is not an empty list. The peer was
    // accepted and its profile send was made.
    EXPECT_TRUE(f.host.profile_sends() == std::vector<std::string>{""});
}

// Being closed already is not the peer's fault, so the handshake returns false without raising an
// error.
TEST(CheckHandshake, AClosedSocketIsNotActivated) {
    CheckFixture f;
    f.socket.closeSocket();
    EXPECT_FALSE(f.socket.checkHandshakeMessage(handshake_for("peer")));
    EXPECT_FALSE(f.socket.isActive());
    EXPECT_TRUE(f.host.errors().empty());
}

// On the first handshake the socket is not active yet and the count is 4, below the limit of 5.
// Acceptance makes it active, so the second handshake counts 4 + 1 = 5 and is refused.
TEST(CheckHandshake, ASecondHandshakeCountsTheSocketItself) {
    CheckFixture f;
    f.host.extra_active = 4;
    ASSERT_TRUE(f.socket.checkHandshakeMessage(handshake_for("peer")));
    EXPECT_FALSE(f.socket.checkHandshakeMessage(handshake_for("peer")));
    const auto errors = f.host.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, SocketServiceError::MaxConnections);
}

// ---------------------------------------------------------------------------
// Frame seal

// A long-lived connection moves more than 4 GiB: the counters do not wrap there.
TEST(FrameSeal, ByteCountersAreSixtyFourBits) {
    using Counter = decltype(std::declval<const SocketService&>().incomingCount());
    // The inner parentheses are needed: without them the macro would split its argument at the
    // comma between the template parameters.
    EXPECT_TRUE((std::is_same_v<Counter, std::uint64_t>));
    EXPECT_TRUE((std::is_same_v<decltype(std::declval<const SocketService&>().outgoingCount()), std::uint64_t>));
    EXPECT_TRUE((std::is_same_v<decltype(std::declval<const SocketService&>().compressedCount()), std::uint64_t>));
}

TEST(FrameSeal, BothEndsOpenWhatTheOtherSeals) {
    TestHost host("self");
    BareSocket a(&host);
    BareSocket b(&host);
    a.take_peer_key(b.own_public_key());
    b.take_peer_key(a.own_public_key());

    // The length is given because the text holds a zero byte, where a plain C string would end: 13
    // bytes before it, the zero, and 12 after it make 26.
    const QByteArray plain("wire message \0 with a zero", 26);
    const QByteArray body = a.prepareSendMessage(plain);
    // A frame is a 24-byte nonce, a 16-byte authentication tag and then the ciphertext, which is
    // as long as the plain text: 26 + 40 = 66 bytes.
    ASSERT_EQ(body.size(), plain.size() + 40);
    // Both counters count the sealed size, so the sender's and the receiver's figures agree for
    // the same frame.
    EXPECT_EQ(a.outgoingCount(), static_cast<std::uint64_t>(body.size()));
    EXPECT_EQ(b.prepareReceiveMessage(body), plain);
    EXPECT_EQ(b.incomingCount(), static_cast<std::uint64_t>(body.size()));
    EXPECT_EQ(a.compressedCount(), 0u);

    // A fresh nonce per frame.
    EXPECT_NE(a.prepareSendMessage(plain), body);
}

TEST(FrameSeal, FramesAreTheBoxesOfAKeyAgreementPerFrame) {
    // The key is agreed once per connection; every frame must still be, byte
    // for byte, what crypto_box_easy makes from the two converted keys with
    // the frame's nonce, and boxes sealed that way must open.
    TestHost host("self");
    BareSocket a(&host);
    BareSocket b(&host);
    a.take_peer_key(b.own_public_key());
    b.take_peer_key(a.own_public_key());
    std::array<unsigned char, crypto_box_SECRETKEYBYTES> a_curve_secret{};
    std::array<unsigned char, crypto_box_PUBLICKEYBYTES> b_curve_public{};
    // The sockets hold Ed25519 signing keys, while crypto_box works on Curve25519 keys, so the
    // secret of one end and the public key of the other are converted first.
    ASSERT_EQ(crypto_sign_ed25519_sk_to_curve25519(a_curve_secret.data(), a.own_keys().secret_key_.data()), 0);
    ASSERT_EQ(crypto_sign_ed25519_pk_to_curve25519(b_curve_public.data(), b.own_public_key().data()), 0);

    for (const int size : {1, 64, 1000, 70000, 262144}) {
        QByteArray plain(size, Qt::Uninitialized);
        randombytes_buf(plain.data(), static_cast<std::size_t>(size));
        const QByteArray body = a.prepareSendMessage(plain);
        ASSERT_EQ(body.size(), size + 40) << size;
        const auto* frame = reinterpret_cast<const unsigned char*>(body.constData());
        // Room for tag and ciphertext only; crypto_box_easy does not write the nonce.
        std::vector<unsigned char> expected(static_cast<std::size_t>(size) + crypto_box_MACBYTES);
        // The nonce is read from the front of the frame itself. With the same keys, nonce and
        // plain text the box is deterministic, which makes a byte comparison possible.
        ASSERT_EQ(crypto_box_easy(expected.data(), reinterpret_cast<const unsigned char*>(plain.constData()),
                                  static_cast<unsigned long long>(size), frame, b_curve_public.data(),
                                  a_curve_secret.data()),
                  0);
        // Skips the 24 nonce bytes and compares the rest: for a plain text of 1 byte that is 17 of
        // the frame's 41 bytes.
        EXPECT_EQ(std::memcmp(frame + crypto_box_NONCEBYTES, expected.data(), expected.size()), 0) << size;

        // A box sealed with the key agreed for that one call opens at a.
        const auto old_box = Cryptography::encrypt_to(
            Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(plain.constData()),
                                   static_cast<std::size_t>(size)),
            b.own_keys().secret_key_, a.own_public_key());
        ASSERT_TRUE(old_box.has_value());
        const QByteArray old_frame(reinterpret_cast<const char*>(old_box->data()),
                                   static_cast<qsizetype>(old_box->size()));
        EXPECT_EQ(a.prepareReceiveMessage(old_frame), plain) << size;
        // The text form must give the same bytes as the QByteArray form, including zeros inside
        // the random data.
        EXPECT_EQ(a.prepareReceiveText(old_frame), net_test::to_std(plain)) << size;
        EXPECT_EQ(b.prepareReceiveMessage(body), plain) << size;
    }
}

TEST(FrameSeal, ANewPeerKeyReplacesTheAgreedKey) {
    TestHost host("self");
    BareSocket a(&host);
    BareSocket b(&host);
    BareSocket c(&host);
    b.take_peer_key(a.own_public_key());
    c.take_peer_key(a.own_public_key());
    a.take_peer_key(b.own_public_key());
    // Sealed before the key changes below, so it must still open at b afterwards.
    const QByteArray for_b = a.prepareSendMessage("to b");
    a.take_peer_key(c.own_public_key());
    const QByteArray for_c = a.prepareSendMessage("to c");
    EXPECT_EQ(b.prepareReceiveMessage(for_b), "to b");
    // b shares a key with a, but this frame was sealed for c. It opening here would mean that a
    // went on using the key agreed with b.
    EXPECT_TRUE(b.prepareReceiveMessage(for_c).isEmpty());
    EXPECT_EQ(c.prepareReceiveMessage(for_c), "to c");
    // A zero key afterwards seals nothing.
    a.take_peer_key(Cryptography::PublicKey{});
    // The key agreed with c must be dropped even though the new one is unusable; if it were kept,
    // this message would go out sealed for the previous peer.
    EXPECT_TRUE(a.prepareSendMessage("none").isEmpty());
}

TEST(FrameSeal, FailuresGiveEmptyAndCountNothing) {
    TestHost host("self");
    BareSocket a(&host);
    BareSocket b(&host);
    BareSocket stranger(&host);
    a.take_peer_key(b.own_public_key());
    b.take_peer_key(a.own_public_key());
    stranger.take_peer_key(a.own_public_key());

    // An empty message produces no frame at all, not one of 40 bytes, so an empty result can stand
    // for failure.
    EXPECT_TRUE(a.prepareSendMessage(QByteArray()).isEmpty());
    const QByteArray body = a.prepareSendMessage("hello");
    const std::uint64_t sent = a.outgoingCount();

    QByteArray tampered = body;
    // Byte 30 lies in the authentication tag, which takes up bytes 24 to 39 of the frame. Writing
    // to the copy detaches it, so body stays intact for the checks below.
    tampered[30] = static_cast<char>(tampered[30] ^ 1);
    EXPECT_TRUE(b.prepareReceiveMessage(tampered).isEmpty());
    // One byte less than the 40 that nonce and tag need, so there is not even a complete tag to
    // check.
    EXPECT_TRUE(b.prepareReceiveMessage(body.left(39)).isEmpty());
    EXPECT_TRUE(b.prepareReceiveMessage(QByteArray()).isEmpty());
    // The stranger has agreed a key with a, but the frame was sealed for b's key.
    EXPECT_TRUE(stranger.prepareReceiveMessage(body).isEmpty());
    // Incoming bytes are counted only once a frame has opened; three refused inputs leave the
    // counter at zero.
    EXPECT_EQ(b.incomingCount(), 0u);
    EXPECT_EQ(stranger.incomingCount(), 0u);
    EXPECT_EQ(a.outgoingCount(), sent);
}

TEST(FrameSeal, NoPeerKeyNoFrame) {
    TestHost host("self");
    BareSocket a(&host);
    EXPECT_TRUE(a.prepareSendMessage("hello").isEmpty());
    a.take_peer_key(Cryptography::PublicKey{});
    EXPECT_TRUE(a.prepareSendMessage("hello").isEmpty());
    // 60 bytes is longer than the 40-byte minimum, so it is the lack of a usable key and not the
    // length that refuses this.
    EXPECT_TRUE(a.prepareReceiveMessage(QByteArray(60, 'x')).isEmpty());
    EXPECT_EQ(a.outgoingCount(), 0u);
}

TEST(FrameSeal, PeerKeyTakesTheFirst32BytesZeroFilled) {
    TestHost host("self");
    BareSocket a(&host);
    BareSocket b(&host);
    b.take_peer_key(a.own_public_key());
    // More than 32 bytes: the rest is ignored.
    a.take_peer_key_bytes(net_test::key_bytes(b.own_public_key()) + "extra");
    EXPECT_EQ(b.prepareReceiveMessage(a.prepareSendMessage("x")), "x");
    // Fewer: zero-filled, so a key whose last byte is zero still works.
    auto c = std::make_unique<BareSocket>(&host);
    while (c->own_public_key()[31] != 0) c = std::make_unique<BareSocket>(&host);
    // The loop above has drawn new sockets until one had a public key ending in a zero byte, about
    // one key in 256.
    c->take_peer_key(a.own_public_key());
    // Cuts off that last zero byte. Filling 31 bytes up to 32 with a zero restores c's exact key;
    // with a nonzero last byte the result would be a different key and c could not open the frame.
    a.take_peer_key_bytes(net_test::key_bytes(c->own_public_key()).substr(0, 31));
    EXPECT_EQ(c->prepareReceiveMessage(a.prepareSendMessage("y")), "y");
}
