/*
 * A connector calls sendCustom on its link, which records the message and, once join has set the
 * network, passes it to carry. That picks the receivers, wraps the data with envelope and queues
 * one deliver per receiving connector, so nothing arrives until the test runs the event loop.
 * Signing and sealing use real libsodium keys: links built on the same KeyIndex can check each
 * other's signatures and seal to each other without exchanging keys.
 */
#pragma once

// A node as the VPN connector sees it, for tests: fixed identity and
// addresses, Custom messages recorded and, when a FakeNodeNetwork joins
// several links, delivered to the other connectors (queued, as the node
// network does), and Ed25519 signatures with keys the test made.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QTimer>
#include <QUuid>

#include <sodium.h>

#include "SRC/connector/sealed_box.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_node_link.h"

namespace connector_test {

// The actor index of the tests: actor id to public key.
using KeyIndex = std::map<std::string, std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>>;

class FakeNodeNetwork;

class FakeNodeLink final : public VpnNodeLink {
public:
    struct Sent {
        std::string data;
        SendMode mode;
        MessageStatus status;
        std::string answering;
    };

    // The body must use the member id, since id_ has been moved from. Publishing the key here
    // makes the link known to all sharing the index before any message flows; a second link with
    // the same id replaces the key, and signatures of the first then fail verify.
    FakeNodeLink(std::string id_, std::string address_, std::shared_ptr<KeyIndex> index_)
        : id(std::move(id_)), address(std::move(address_)), index(std::move(index_)) {
        crypto_sign_keypair(publicKey.data(), secretKey.data());
        (*index)[id] = publicKey;
    }

    bool nodeRunning() const override { return running; }
    // Neither sendCustom nor carry reads these flags, so clearing customMessages silences a node
    // only through callers that ask here first.
    bool acceptsCustomMessages() const override { return running && customMessages; }
    std::string ownId() const override { return id; }
    std::string nodeIdentifier() const override { return "node-" + id.substr(0, 6); }
    std::string publicAddress() const override { return address; }
    std::string firstNodeAddress() const override { return firstNode; }
    std::string sendCustom(const std::string& data, SendMode mode, MessageStatus status,
                           const std::string& answering) override;
    void resendBroadcast(const NetworkPackageStorage& package) override { resent.push_back(package); }
    std::vector<PeerConnection> openConnections() override { return connections; }
    void removeConnection(const std::string& identifier) override { removed.push_back(identifier); }

    std::optional<std::string> sign(const std::string& text) override {
        if (id.empty()) return std::nullopt;
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(text.data()),
                             text.size(), secretKey.data());
        // sodium_bin2hex also writes a closing zero: 64 signature bytes need 129 characters, and
        // pop_back leaves the 128 hex digits.
        std::string hex(signature.size() * 2 + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), signature.data(), signature.size());
        hex.pop_back();
        return hex;
    }

    Verdict verify(const std::string& actorId, const std::string& text, const std::string& signature,
                   bool askPeers) override {
        // An actor missing from the index is UnknownSender rather than Invalid, whatever the
        // signature holds. Asking the peers is only counted, so a test adds the key itself if a
        // later check is to succeed.
        const auto key = index->find(actorId);
        if (key == index->end()) {
            if (askPeers) ++asked;
            return Verdict::UnknownSender;
        }
        std::array<unsigned char, crypto_sign_BYTES> bytes{};
        std::size_t length = 0;
        // The length check catches valid hex that is too short: 126 digits decode to 63 bytes
        // without an error, and the rest of the array would stay zero.
        if (sodium_hex2bin(bytes.data(), bytes.size(), signature.data(), signature.size(), nullptr, &length,
                           nullptr) != 0 ||
            length != bytes.size())
            return Verdict::Invalid;
        return crypto_sign_verify_detached(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                           text.size(), key->second.data()) == 0
                   ? Verdict::Valid
                   : Verdict::Invalid;
    }

    std::optional<std::string> sealTo(const std::string& actorId, const std::string& plain) override {
        const auto key = index->find(actorId);
        if (key == index->end()) return std::nullopt;
        return SealedBox::seal(plain, key->second);
    }

    std::optional<std::string> openSealed(const std::string& sealed) override {
        return SealedBox::open(sealed, publicKey, secretKey);
    }

    std::string id;
    std::string address;
    std::string firstNode;
    bool running = true;
    bool customMessages = true;
    std::vector<Sent> sent;
    std::vector<NetworkPackageStorage> resent;
    std::vector<PeerConnection> connections;
    std::vector<std::string> removed;
    // Unknown senders asked of the peers.
    int asked = 0;
    // Not owned; while it is null, messages are recorded and go nowhere.
    FakeNodeNetwork* network = nullptr;

private:
    std::shared_ptr<KeyIndex> index;
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
};

// The envelope of a Custom message as the node network hands it on: the
// creator is the checked sender.
inline NetworkPackageStorage envelope(const std::string& creator, const std::string& id, MessageStatus status,
                                      SendMode mode = SendMode::Broadcast) {
    NetworkPackageStorage package;
    package.body.send_mode = mode;
    package.body.type = MessageType::Custom;
    package.body.status = status;
    package.body.id = id;
    package.body.init_sender.assign_unchecked(creator);
    package.body.sender.assign_unchecked(creator);
    package.identifier = "peer-of-" + creator.substr(0, 6);
    return package;
}

// Hands a peer record to a connector as the node network's signal would.
inline void deliver(VPNConnectorManager& connector, const NetworkPackageStorage& package, const std::string& data) {
    // The slot is invoked by name with a direct connection, so it has run to its end when this
    // function returns; the queuing between nodes happens in carry.
    qRegisterMetaType<NetworkPackageStorage>();
    qRegisterMetaType<CustomMessage>();
    CustomMessage custom;
    custom.data = data;
    QMetaObject::invokeMethod(&connector, "networkCallbackSlot", Qt::DirectConnection,
                              Q_ARG(NetworkPackageStorage, package), Q_ARG(CustomMessage, custom));
}

// Every link's broadcasts reach every other connector once; a Response goes
// to the creator of the request it answers.
class FakeNodeNetwork {
public:
    // Both are kept as plain pointers and there is no leaving, so link and connector must outlive
    // the last carry. A node that joins later gets nothing sent before.
    void join(FakeNodeLink& link, VPNConnectorManager& connector) {
        link.network = this;
        m_nodes.push_back({&link, &connector});
    }

    std::string carry(FakeNodeLink& from, const std::string& data, SendMode mode, MessageStatus status,
                      const std::string& answering) {
        // A Response keeps the id of the request it answers; anything else gets a fresh
        // 15-character id, the first being fourteen m's and a 1. The send mode is only copied into
        // the envelope and does not narrow the receivers.
        std::string id = answering;
        if (status != MessageStatus::Response) {
            id = std::to_string(++m_counter);
            id.insert(0, 15 - id.size(), 'm');
            m_creators[id] = &from;
        }
        const NetworkPackageStorage package = envelope(from.id, id, status, mode);
        for (const Node& node : m_nodes) {
            if (node.link == &from) continue;
            // An answer to an id that was never issued looks up a null creator, matches no node
            // and is dropped.
            if (status == MessageStatus::Response && m_creators[answering] != node.link) continue;
            VPNConnectorManager* connector = node.connector;
            // Queued with copies of package and data, so the sender has its id back before a
            // receiver can react or answer. With the connector as context, Qt drops the call if
            // that connector is destroyed first.
            QTimer::singleShot(0, connector, [connector, package, data] { deliver(*connector, package, data); });
        }
        return id;
    }

private:
    struct Node {
        FakeNodeLink* link;
        VPNConnectorManager* connector;
    };
    std::vector<Node> m_nodes;
    // Entries stay for the network's lifetime, so a request can be answered late and by several
    // nodes.
    std::map<std::string, FakeNodeLink*> m_creators;
    int m_counter = 0;
};

// Defined down here because carry needs the complete FakeNodeNetwork. Without a network the
// returned ids count the records: "sent1", then "sent2".
inline std::string FakeNodeLink::sendCustom(const std::string& data, SendMode mode, MessageStatus status,
                                            const std::string& answering) {
    sent.push_back({data, mode, status, answering});
    if (network) return network->carry(*this, data, mode, status, answering);
    return "sent" + std::to_string(sent.size());
}

} // namespace connector_test
