#pragma once

// A whole node on a free loopback port, logged in with a new profile and
// listening, and peers that speak the connection protocol with their own
// system actors: they sign what they send and open what the node sends.
// A node is one per process, so every test that starts one runs isolated.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTcpServer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "../managers/node_harness.h"
#include "chain/actor.h"
#include "chain/actor_index.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/message_body.h"
#include "network/network_manager.h"
#include "network_harness.h"
#include "support/isolated.h"
#include "support/listen_port.h"
#include "support/temp_dir.h"
#include "utils/hash.h"
#include "utils/message_pack.h"

namespace manager_test {

inline quint16 free_port() { return test_support::listen_port(); }

// The node under test in its own data folder.
class TestNode {
public:
    explicit TestNode(bool custom_messages = true) : m_folder(), m_cwd(m_folder.path()) {
        // One node per process: a node whose port another process took first
        // cannot be replaced here, so the case fails with the port named.
        // Under a loaded machine the node may take a while to listen.
        m_port = free_port();
        m_wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, custom_messages, m_port);
        m_wrapper->start(false);
        node().account_controller()->create_profile(Utils::calculate_hash(std::string("loginpassword")),
                                                    ActorType::User);
        node().post_login();
        listening =
            node_test::spin_until([this] { return manager().is_listening(Network::Protocol::WebSocket); }, 90000);
        if (!listening) ADD_FAILURE() << "the node did not listen on port " << m_port << " within 90 s";
    }
    ~TestNode() { stop(); }
    TestNode(const TestNode&) = delete;
    TestNode& operator=(const TestNode&) = delete;

    OstrelNode& node() { return *m_wrapper->node(); }
    NetworkManager& manager() { return *node().network_manager(); }
    ActorIndex& actors() { return *node().actor_index(); }
    const Actor<KeyPrivate>& system() { return node().account_controller()->system_actor(); }
    quint16 port() const { return m_port; }

    bool listening = false;

private:
    void stop() {
        QThreadPool::globalInstance()->waitForDone();
        m_wrapper.reset();
        net_test::settle();
    }

    test_support::TempDir m_folder;
    test_support::CurrentDirGuard m_cwd;
    quint16 m_port = 0;
    std::unique_ptr<OstrelNodeWrapper> m_wrapper;
};

// A decoded message as a peer received it.
struct Delivery {
    MessageBody body;
    std::string signature;
};

// A peer node: its own identifier and system actor, one connection to the
// node under test.
class TestPeer {
public:
    explicit TestPeer(const std::string& identifier) : m_identifier(identifier), client(identifier) {
        system.create(ActorType::User);
    }

    Actor<KeyPublic> public_actor() const { return system.public_actor(); }

    bool join(quint16 port) {
        client.open(QStringLiteral("127.0.0.1"), port);
        return net_test::wait_until([this] { return client.sock().isActive(); });
    }

    // The signed envelope of a payload from this peer.
    template <typename T>
    std::string wire(const T& payload, MessageType type, SendMode mode, MessageStatus status,
                     std::string id = {}) const {
        auto body = make_init_message(MessagePack::serialize(payload), mode, type, status, system.id_,
                                      std::move(id), m_identifier);
        return body ? body->wire_message(system.key_).value_or(std::string()) : std::string();
    }
    MessageBody body_of(const std::string& wire_message) const {
        return *MessagePack::deserialize<MessageBody>(wire_message.data(),
                                                      wire_message.size() - message_signature_size);
    }
    void send(const std::string& wire_message) { client.sock().sendMessage(net_test::to_bytes(wire_message), 1); }
    // Tells the node this peer's system actor, which proves its own key.
    void introduce() {
        send(wire(public_actor(), MessageType::Actor, SendMode::Focused, MessageStatus::Response));
    }

    std::vector<Delivery> deliveries() const {
        std::vector<Delivery> out;
        for (const auto& received : client.host.received()) {
            if (received.message.size() < message_signature_size) continue;
            const std::size_t size = received.message.size() - message_signature_size;
            auto body = MessagePack::deserialize<MessageBody>(received.message.data(), size);
            if (body) out.push_back({std::move(*body), received.message.substr(size)});
        }
        return out;
    }
    std::vector<Delivery> deliveries_of(MessageType type) const {
        std::vector<Delivery> out;
        for (auto& delivery : deliveries())
            if (delivery.body.type == type) out.push_back(std::move(delivery));
        return out;
    }
    std::size_t count_of(MessageType type) const { return deliveries_of(type).size(); }

    const std::string& identifier() const { return m_identifier; }

private:
    std::string m_identifier;

public:
    Actor<KeyPrivate> system;
    net_test::NodeClient client;
};

inline std::string peer_identifier(char digit) { return std::string(64, digit); }

// Connects every peer to the node and waits until all are active; with
// `introduce`, also until the node has stored each peer's system actor.
inline bool join_all(TestNode& node, const std::vector<TestPeer*>& peers, bool introduce = false) {
    for (TestPeer* peer : peers)
        if (!peer->join(node.port())) return false;
    const auto expected = static_cast<int>(peers.size());
    if (!node_test::spin_until([&] { return node.manager().active_connections_count() == expected; })) return false;
    if (!introduce) return true;
    for (TestPeer* peer : peers) peer->introduce();
    return node_test::spin_until([&] {
        for (TestPeer* peer : peers)
            if (!node.actors().exists(peer->system.id_)) return false;
        return true;
    });
}

} // namespace manager_test

// Reaches the manager's private state in tests.
class NetworkManagerTestAccess {
public:
    static auto& message_counts(NetworkManager& manager) { return manager.m_message_counts; }
    static auto& received_ids(NetworkManager& manager) { return manager.m_received_ids; }
    static auto& relayed_broadcasts(NetworkManager& manager) { return manager.m_relayed_broadcasts; }
    static auto& reconnect_list(NetworkManager& manager) { return manager.m_reconnect_list; }
    static auto& ignored(NetworkManager& manager) { return manager.m_ignored_addresses; }
    static void purge(NetworkManager& manager) { manager.purge(); }
    static void status(NetworkManager& manager, NetworkStatus::Status status) { manager.on_network_status(status); }
    static void socket_error(NetworkManager& manager, Network::SocketServiceError error, const std::string& ip) {
        manager.socket_error(error, QString(), ip, "peer", SocketDirection::Outgoing);
    }
    static void share(NetworkManager& manager, const std::set<SocketService::SocketPair>& pairs) {
        manager.on_share_connections(pairs);
    }
};
