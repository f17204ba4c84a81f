#pragma once

// What the DAG needs from the peer network: its outgoing messages and the
// public actors that the actor index fetches from peers when it lacks them.
// The network manager and the actor index provide it; the DAG only holds a
// pointer, so its behaviour can be tested with a recording fake.

#include <string>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "network/message_body.h"

class Responder;

class Transaction;
struct TransactionResult;
struct HashInterval;

class DagNetwork {
public:
    virtual ~DagNetwork() = default;

    // A DagTransaction message to every peer (SendMode Broadcast, no status).
    virtual void broadcast_transaction(const Transaction& transaction) = 0;
    // A DagTransactionResult message to every peer (Broadcast, no status).
    virtual void broadcast_transaction_result(const TransactionResult& result) = 0;
    // A DagIntervalHash message to the neighbours (Neighbours, no status).
    virtual void send_hash_interval(const HashInterval& interval) = 0;
    // A DagSyncLastInfo request holding msgpack true (Neighbours, Request).
    virtual void request_sync_last_info() = 0;
    // The stored public actor, or an empty actor after the index has asked
    // its peers for it.
    virtual Actor<KeyPublic> actor_requesting(const ActorId& id) = 0;
    // The node this one joined through: its verified system actor (empty
    // until it has made itself known) and the address it was dialled at.
    // The network manager's own accessors of the same names provide them.
    virtual ActorId first_node_actor() const { return {}; }
    virtual std::string first_node_address() const { return {}; }
    // A packed payload to the peer the responder names (its first
    // identifier, else the connection its message id came on) or, for the
    // modes that name none, to the neighbours; requests and answers of the
    // synchronisation travel this way. The message id, empty when the send
    // was refused.
    virtual std::string send_packed(const std::string& /*packed*/, MessageType /*type*/, SendMode /*mode*/,
                                    MessageStatus /*status*/, const Responder& /*responder*/) {
        return {};
    }
};
