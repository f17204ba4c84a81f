#pragma once

// What the VPN connector needs of its node: who this node is, where the
// network layer sees it, the Custom messages of the node network, the peer
// connections it may restart, and signatures of this node's system actor
// (made, and checked against the actor index). The program's link is over
// the OstrelNode; tests give one of their own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/message_body.h"

class OstrelNode;

class VpnNodeLink {
public:
    enum class Verdict { Valid, Invalid, UnknownSender };
    struct PeerConnection {
        std::string ip;
        std::string identifier;
    };

    virtual ~VpnNodeLink() = default;

    // The node runs (its process-wide enabled flag).
    virtual bool nodeRunning() const = 0;
    // The node runs and lets Custom messages through to the connector.
    virtual bool acceptsCustomMessages() const = 0;
    // The text of the current profile's system actor id; empty without one.
    virtual std::string ownId() const = 0;
    virtual std::string nodeIdentifier() const = 0;
    virtual std::string publicAddress() const = 0;
    virtual std::string firstNodeAddress() const = 0;

    // Sends a Custom message (zero actor) carrying `data`; `answering` is the
    // id of the request a Response answers. The new message id, empty when
    // nothing was sent.
    virtual std::string sendCustom(const std::string& data, SendMode mode, MessageStatus status,
                                   const std::string& answering) = 0;
    // Passes a received broadcast on unchanged.
    virtual void resendBroadcast(const NetworkPackageStorage& package) = 0;

    // Peer connections that are not closed and have an identifier.
    virtual std::vector<PeerConnection> openConnections() = 0;
    // Queued onto the network layer's thread.
    virtual void removeConnection(const std::string& identifier) = 0;

    // This node's system actor signs `text`: 128 hex digits, nothing without
    // a profile.
    virtual std::optional<std::string> sign(const std::string& text) = 0;
    // Checks a signature of `actorId` (hex) over `text` with the key of the
    // actor index; an actor the index does not hold is asked of the peers
    // when askPeers says so.
    virtual Verdict verify(const std::string& actorId, const std::string& text, const std::string& signature,
                           bool askPeers) = 0;
    // `plain` sealed to the key the actor index holds for `actorId` (see
    // SealedBox); nothing for an actor it does not hold. Asks no peer: the
    // recipient is a sender whose signature was just checked.
    virtual std::optional<std::string> sealTo(const std::string& actorId, const std::string& plain) = 0;
    // Opens what was sealed to this node's system actor.
    virtual std::optional<std::string> openSealed(const std::string& sealed) = 0;
};

// The program's link over a node (null: a link that knows nothing and sends
// nothing).
std::shared_ptr<VpnNodeLink> makeNodeVpnLink(OstrelNode* node);
