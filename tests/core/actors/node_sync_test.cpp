// A running node and a raw peer on loopback: the node's digest request when
// the peer's connection becomes usable, its answer to the peer's digest in
// batches with fresh ids, and the actors it refuses from the peer.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QTcpServer>
#include <QThreadPool>

#include "chain/actor_index.h"
#include "core/managers/node_harness.h"
#include "core/network/network_harness.h"
#include "managers/account_controller.h"
#include "network/message_body.h"
#include "network/network_manager.h"
#include "support/listen_port.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/hash.h"
#include "utils/message_pack.h"

namespace {

namespace fs = std::filesystem;
using net_test::RawPeer;
using node_test::spin_until;
using test_support::CurrentDirGuard;
using test_support::LogCapture;
using test_support::TempDir;

constexpr const char* kPeerIdentifier = "raw-peer-node";

quint16 free_port() { return test_support::listen_port(); }

Actor<KeyPublic> make_actor() {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    return actor.public_actor();
}

// A console-mode node on a port of the test's choosing, in `folder`.
class NodeOnPort {
public:
    NodeOnPort(const fs::path& folder, quint16 port) : m_cwd(folder) {
        m_wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, true, port);
        m_wrapper->start(false);
    }
    ~NodeOnPort() {
        QThreadPool::globalInstance()->waitForDone();
        m_wrapper.reset();
        test_support::wait_for_background_removals();
    }
    NodeOnPort(const NodeOnPort&) = delete;
    NodeOnPort& operator=(const NodeOnPort&) = delete;

    OstrelNode& node() { return *m_wrapper->node(); }

private:
    CurrentDirGuard m_cwd;
    std::unique_ptr<OstrelNodeWrapper> m_wrapper;
};

// What the peer received from the node, opened and decoded.
std::vector<MessageBody> received(const RawPeer& peer) {
    std::vector<MessageBody> bodies;
    for (const QByteArray& opened : peer.opened_binaries()) {
        const std::string wire = net_test::to_std(opened);
        if (wire.size() <= message_signature_size) continue;
        auto body = MessagePack::deserialize<MessageBody>(wire.data(), wire.size() - message_signature_size);
        if (body) bodies.push_back(std::move(*body));
    }
    return bodies;
}

std::vector<MessageBody> of_type(const RawPeer& peer, MessageType type, MessageStatus status) {
    std::vector<MessageBody> found;
    for (auto& body : received(peer))
        if (body.type == type && body.status == status) found.push_back(std::move(body));
    return found;
}

// A message the peer creates and signs with its system actor.
template <typename T>
void send_signed(RawPeer& peer, const Actor<KeyPrivate>& system, const T& payload, MessageType type,
                 MessageStatus status) {
    const auto body = make_init_message(MessagePack::serialize(payload), SendMode::Focused, type, status, system.id_,
                                        "", kPeerIdentifier);
    ASSERT_TRUE(body.has_value());
    const auto wire = body->wire_message(system.key_);
    ASSERT_TRUE(wire.has_value());
    peer.send_sealed_binary(net_test::to_bytes(*wire));
}

TEST(NodeActorSync, DigestsBatchesAndRefusedActorsBetweenANodeAndAPeer) {
    node_test::run_isolated([] {
        TempDir dir;
        const quint16 port = free_port();
        ASSERT_NE(port, 0);

        // 246 actors stored before the node starts; with the profile's two,
        // a wallet and the peer's own the node holds 250.
        std::set<ActorId> stored;
        {
            CurrentDirGuard in_dir(dir.path());
            fs::create_directory("actors");
            ActorIndex seed(nullptr);
            for (int i = 0; i < 246; ++i) {
                const auto actor = make_actor();
                ASSERT_TRUE(seed.add_actor(actor));
                stored.insert(actor.id_);
            }
        }

        NodeOnPort running(dir.path(), port);
        OstrelNode& node = running.node();
        ActorIndex& index = *node.actor_index();
        int ended = 0;
        QObject::connect(&index, &ActorIndex::firstSyncEnded, [&] { ++ended; });
        node.account_controller()->create_profile(Utils::calculate_hash(std::string("login") + "password"),
                                                  ActorType::User);
        // A loaded machine may take long to sign the profile in and listen.
        ASSERT_TRUE(spin_until([&] {
            return node.network_manager() && node.network_manager()->is_listening(Network::Protocol::WebSocket);
        }, 90000)) << "the node never listened on port " << port;
        for (const ActorId& id : node.account_controller()->actor_ids()) stored.insert(id);
        ASSERT_EQ(stored.size(), 248u);
        ASSERT_EQ(index.actors_count(), 248);

        LogCapture log;
        RawPeer peer;
        ASSERT_TRUE(peer.join(port, net_test::handshake_for(kPeerIdentifier)));

        // The node's digest request: its count and the digest of its ids.
        ASSERT_TRUE(net_test::wait_until(
            [&] { return !of_type(peer, MessageType::ActorsHash, MessageStatus::Request).empty(); }));
        const MessageBody request = of_type(peer, MessageType::ActorsHash, MessageStatus::Request).front();
        EXPECT_EQ(request.send_mode, SendMode::Focused);
        EXPECT_EQ(request.id.size(), message_id_size);
        const auto digest = MessagePack::deserialize<std::pair<std::uint64_t, std::vector<std::uint8_t>>>(request.data);
        ASSERT_TRUE(digest.has_value());
        EXPECT_EQ(digest->first, 248u);
        EXPECT_EQ(digest->second, ActorIndex::digest_bytes(ActorIndex::actors_digest(stored)));
        EXPECT_FALSE(index.first_sync_done());

        // The profile's actors were made with no peer to tell: they waited
        // in the node's queue and went out when this peer became usable.
        const auto announced_ids = [&] {
            std::set<ActorId> ids;
            for (const auto& body : of_type(peer, MessageType::NewActor, MessageStatus::NoStatus)) {
                const auto actor = MessagePack::deserialize<Actor<KeyPublic>>(body.data);
                if (actor) ids.insert(actor->id_);
            }
            return ids;
        };
        const std::vector<ActorId> profile_ids = node.account_controller()->actor_ids();
        ASSERT_TRUE(net_test::wait_until([&] { return announced_ids().size() >= 2; }));
        EXPECT_EQ(announced_ids(), std::set<ActorId>(profile_ids.begin(), profile_ids.end()));
        // One made while the peer is connected goes out at once.
        const Actor<KeyPrivate> wallet = node.account_controller()->create_wallet(ActorId(), "wallet");
        ASSERT_TRUE(net_test::wait_until([&] { return announced_ids().contains(wallet.id_); }));
        EXPECT_TRUE(node.take_actor_announcements().empty());
        stored.insert(wallet.id_);

        // The peer's own system actor proves itself; then its digest of nothing.
        Actor<KeyPrivate> system;
        system.create(ActorType::User);
        send_signed(peer, system, system.public_actor(), MessageType::Actor, MessageStatus::Response);
        ASSERT_TRUE(net_test::wait_until([&] { return index.exists(system.id_); }));
        stored.insert(system.id_);
        send_signed(peer, system, std::pair<std::uint64_t, std::vector<std::uint8_t>>(0, {}), MessageType::ActorsHash,
                    MessageStatus::Request);

        const auto batches_in = [&] { return of_type(peer, MessageType::Actors, MessageStatus::Response); };
        const auto actors_in = [&] {
            std::size_t count = 0;
            for (const auto& body : batches_in()) {
                const auto list = MessagePack::deserialize<std::vector<Actor<KeyPublic>>>(body.data);
                if (list) count += list->size();
            }
            return count;
        };
        ASSERT_TRUE(net_test::wait_until([&] { return actors_in() >= 250; }));
        net_test::settle();
        const auto batches = batches_in();
        std::vector<std::size_t> sizes;
        std::set<std::string> ids;
        std::set<ActorId> sent;
        for (const auto& body : batches) {
            const auto list = MessagePack::deserialize<std::vector<Actor<KeyPublic>>>(body.data);
            ASSERT_TRUE(list.has_value());
            sizes.push_back(list->size());
            ids.insert(body.id);
            EXPECT_EQ(body.id.size(), message_id_size);
            EXPECT_NE(body.id, request.id);
            EXPECT_EQ(body.send_mode, SendMode::Focused);
            for (const auto& actor : *list) sent.insert(actor.id_);
        }
        EXPECT_EQ(sizes, (std::vector<std::size_t>{100, 100, 50}));
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(sent, stored);
        // The peer's count is within one of the node's: the first sync is over.
        EXPECT_TRUE(index.first_sync_done());
        EXPECT_EQ(ended, 1);

        // Actors the peer hands in: one honest, one under somebody else's
        // id, one without a key. Only the honest one is kept; none stops the node.
        const auto honest = make_actor();
        const auto victim = make_actor();
        auto stolen = victim;
        stolen.key_ = make_actor().key_;
        auto keyless = make_actor();
        keyless.key_ = KeyPublic();
        send_signed(peer, system, std::vector<Actor<KeyPublic>>{stolen, keyless, honest}, MessageType::Actors,
                    MessageStatus::Response);
        const auto announced = make_actor();
        auto stolen_new = announced;
        stolen_new.key_ = make_actor().key_;
        send_signed(peer, system, stolen_new, MessageType::NewActor, MessageStatus::NoStatus);
        send_signed(peer, system, announced, MessageType::NewActor, MessageStatus::NoStatus);
        ASSERT_TRUE(net_test::wait_until([&] { return index.exists(honest.id_) && index.exists(announced.id_); }));
        EXPECT_FALSE(index.exists(victim.id_));
        EXPECT_FALSE(index.exists(keyless.id_));
        EXPECT_EQ(index.actors_count(), 252);
        const std::string& text = log.text();
        EXPECT_NE(text.find("[ActorIndex] Refused actor " + victim.id_.text() + " from a peer: its key belongs to"),
                  std::string::npos);
        EXPECT_NE(text.find("[ActorIndex] Refused actor " + keyless.id_.text() + " from a peer: zero key"),
                  std::string::npos);
        EXPECT_NE(text.find("[ActorIndex] Refused actor " + announced.id_.text() + " from a peer: its key belongs to"),
                  std::string::npos);
        EXPECT_NE(text.find("[ActorIndex] Diff size: 250, need: 0, local: 250"), std::string::npos);
    });
}

} // namespace
