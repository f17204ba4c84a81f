#pragma once

// One transfer prepared, signed and sent by the node: the road of every
// transfer the client starts (the wallet page's send, the system actor's
// transfer). It runs on the node's thread, which owns the profile and the
// DAG's own records; the caller hops there first.

#include <optional>
#include <string>

#include "chain/actor_id.h"
#include "managers/transaction_error.h"
#include "utils/bignumber_float.h"

class OstrelNode;

// What the node thread reports of a transfer.
struct TransferOutcome {
    enum class Kind { Sent, NoProfile, UnknownReceiver, CreateFailed, NoWallet, SendFailed };
    Kind kind = Kind::NoProfile;
    TransactionError error = TransactionError::Unknown;
    std::string hash;
};

// Prepares and sends a transfer on the node's thread. Without `from` it
// sends from the system actor (the caller picks the token); with `from` it
// sends from that wallet of the profile after checking that the receiver
// is known.
TransferOutcome transferOnNode(OstrelNode* node, const std::optional<ActorId>& from, const ActorId& to,
                               const BigNumberFloat& amount, const ActorId& token);
