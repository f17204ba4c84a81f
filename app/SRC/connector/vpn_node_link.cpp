/*
 * Connects the VPN code to an OstrelNode by forwarding to its network manager, account controller
 * and actor index, which are fetched anew on each call and not kept. Where the node or the needed
 * part is missing, a call gives an empty or negative result or does nothing. Signing and opening
 * use the current profile's system actor; verifying and sealing use the key the actor index
 * returns for the other side. Signatures travel as hexadecimal text, written by toHex and read
 * back by fromHex.
 */
#include "SRC/connector/vpn_node_link.h"

#include "SRC/connector/sealed_box.h"

#include <array>

#include <QMetaObject>

#include <sodium.h>

#include "chain/actor_index.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/custom_message.h"
#include "network/isocket_service.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/logs_manager.h"

namespace {

std::string toHex(const Cryptography::Signature& bytes) {
    // sodium_bin2hex also writes a terminating NUL, so the buffer has one byte more than two per
    // input byte; pop_back then drops it.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

std::optional<Cryptography::Signature> fromHex(const std::string& hex) {
    Cryptography::Signature bytes{};
    std::size_t length = 0;
    // The exact length is required before decoding, so a short signature cannot pass with its tail
    // left at zero. With no end pointer given, sodium_hex2bin also fails at the first character
    // that is not a hex digit.
    if (hex.size() != bytes.size() * 2) return std::nullopt;
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
        length != bytes.size())
        return std::nullopt;
    return bytes;
}

class NodeVpnLink final : public VpnNodeLink {
public:
    explicit NodeVpnLink(OstrelNode* node) : m_node(node) {}

    bool nodeRunning() const override { return m_node && node_enabled.load(); }

    bool acceptsCustomMessages() const override {
        return m_node && node_enabled.load() && m_node->custom_messages();
    }

    std::string ownId() const override {
        const AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
        // The profile is tested before system_actor() is touched, here and in sign and openSealed.
        if (!accounts || !accounts->has_current_profile()) return {};
        return accounts->system_actor().id_.text();
    }

    std::string nodeIdentifier() const override { return m_node ? m_node->node_identifier() : std::string(); }

    std::string publicAddress() const override {
        NetworkManager* network = this->network();
        return network ? network->public_address() : std::string();
    }

    std::string firstNodeAddress() const override {
        NetworkManager* network = this->network();
        return network ? network->first_node_address() : std::string();
    }

    // The returned id is empty without a network manager. `answering` goes into the responder as
    // given, also when it is empty.
    std::string sendCustom(const std::string& data, SendMode mode, MessageStatus status,
                           const std::string& answering) override {
        NetworkManager* network = this->network();
        if (!network) return {};
        Responder responder;
        responder.message_id = answering;
        responder.network_manager = network;
        return network->send(CustomMessage{ActorId(), data}, MessageType::Custom, mode, status, responder);
    }

    void resendBroadcast(const NetworkPackageStorage& package) override {
        if (NetworkManager* network = this->network()) network->resend_broadcast(package);
    }

    // Address and identifier are copied into strings, so the result stays usable after the sockets
    // themselves are gone.
    std::vector<PeerConnection> openConnections() override {
        std::vector<PeerConnection> open;
        NetworkManager* network = this->network();
        if (!network) return open;
        auto connections = network->connections();
        for (SocketService* socket : *connections)
            if (socket && !socket->isClosed() && !socket->identifier().isEmpty())
                open.push_back({socket->ip().toStdString(), socket->identifier().toStdString()});
        return open;
    }

    void removeConnection(const std::string& identifier) override {
        NetworkManager* network = this->network();
        if (!network) return;
        // The slot is looked up by its name at run time, so renaming it breaks this call without a
        // compile error. The call returns before the connection is removed, and the identifier is
        // copied into the queued event.
        QMetaObject::invokeMethod(network, "remove_connection", Qt::QueuedConnection,
                                  Q_ARG(QString, QString::fromStdString(identifier)));
    }

    std::optional<std::string> sign(const std::string& text) override {
        const AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
        if (!accounts || !accounts->has_current_profile()) return std::nullopt;
        const auto signature = accounts->system_actor().key_.sign(text);
        // A failed signing gives nothing, so a caller never gets empty text as a signature.
        if (!signature) return std::nullopt;
        return toHex(*signature);
    }

    Verdict verify(const std::string& actorId, const std::string& text, const std::string& signature,
                   bool askPeers) override {
        ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
        const auto id = ActorId::from_string(actorId);
        const auto bytes = fromHex(signature);
        // Malformed input is turned down before the index is asked, so a bad id or signature
        // causes no question to the peers even with askPeers set. UnknownSender therefore means a
        // well-formed request whose actor was not found.
        if (!index || !id || !bytes) return Verdict::Invalid;
        const auto actor = index->get_actor(*id, askPeers);
        if (!actor) return Verdict::UnknownSender;
        const auto checked = actor->key_.verify(text, *bytes);
        // Two tests in one: the check itself must have run, and its answer must be true. A check
        // that could not run counts as Invalid.
        return checked && *checked ? Verdict::Valid : Verdict::Invalid;
    }

    std::optional<std::string> sealTo(const std::string& actorId, const std::string& plain) override {
        ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
        const auto id = ActorId::from_string(actorId);
        if (!index || !id) return std::nullopt;
        const auto actor = index->get_actor(*id, false);
        if (!actor) return std::nullopt;
        return SealedBox::seal(plain, actor->key_.public_key());
    }

    std::optional<std::string> openSealed(const std::string& sealed) override {
        const AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
        if (!accounts || !accounts->has_current_profile()) return std::nullopt;
        // The key pair is read at the time of the call, so the profile that is current now decides
        // what can be opened.
        const auto& key = accounts->system_actor().key_;
        return SealedBox::open(sealed, key.public_key(), key.secret_key_);
    }

private:
    NetworkManager* network() const { return m_node ? m_node->network_manager() : nullptr; }

    // Borrowed, not owned: the node has to outlive this link.
    OstrelNode* m_node;
};

} // namespace

std::shared_ptr<VpnNodeLink> makeNodeVpnLink(OstrelNode* node) { return std::make_shared<NodeVpnLink>(node); }
