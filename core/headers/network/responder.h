#pragma once

// The context of one received message, handed to every network handler: it
// names the connection the message came on and the id a reply must carry,
// and sends that reply through the manager that received the message. A
// default Responder answers nothing; sends made with it start new messages.

#include <string>
#include <unordered_set>

#include <QMetaType>

#include "chain/actor_id.h"
#include "network/message_body.h"
#include "utils/message_pack.h"

class NetworkManager;

class Responder {
public:
    MessageType type = MessageType::Unknown;
    // Peer address text of the connection the message arrived on.
    std::string ip;
    // The identifier of that connection; a reply goes to the first element.
    std::unordered_set<std::string> receiver_identifiers;
    // Id of the received message, carried by a reply.
    std::string message_id;
    ActorId init_sender;
    std::string init_identifier;
    // Trust weight of the message's origin.
    int luminance = 0;
    // Not owned; null for a Responder that answers nothing.
    NetworkManager* network_manager = nullptr;

    // Packs the payload and sends it; the message id, empty when nothing was sent.
    template <typename T>
    std::string send(const T& payload, MessageType message_type, SendMode mode, MessageStatus status) const {
        if (!network_manager) return {};
        return send_packed(MessagePack::serialize(payload), message_type, mode, status);
    }
    // The same for a payload packed already. Named apart from send so that a
    // text payload is never taken for packed bytes.
    std::string send_packed(const std::string& packed, MessageType message_type, SendMode mode,
                            MessageStatus status) const;
};

Q_DECLARE_METATYPE(Responder)
