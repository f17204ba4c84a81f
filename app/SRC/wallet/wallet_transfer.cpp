/*
 * Carries one transfer from its checks to sending and stops at the first step that fails. The
 * outcome's kind names that step; error is filled only where the node gave one, and hash only for
 * Sent. create_transaction has to accept the transaction before send_transaction gets it.
 */
#include "SRC/wallet/wallet_transfer.h"

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/transaction.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"

TransferOutcome transferOnNode(OstrelNode* node, const std::optional<ActorId>& from, const ActorId& to,
                               const BigNumberFloat& amount, const ActorId& token) {
    TransferOutcome outcome;
    AccountController* accounts = node->account_controller();
    Dag* dag = node->dag();
    // outcome still says NoProfile here, also when the account controller or the DAG is absent.
    if (!accounts || !dag || !accounts->has_current_profile()) return outcome;
    if (from && !(node->actor_index() && node->actor_index()->exists(to))) {
        outcome.kind = TransferOutcome::Kind::UnknownReceiver;
        return outcome;
    }
    std::optional<Actor<KeyPrivate>> sender;
    if (from) {
        const auto wallet = accounts->current_profile().find_actor(*from);
        if (wallet) sender = wallet->get();
    } else {
        sender = accounts->system_actor();
    }
    // A wallet the profile lacks still gives its id here, so create_transaction judges the
    // transfer first: a refusal there is reported as CreateFailed, before NoWallet can be.
    const ActorId senderId = sender ? sender->id_ : *from;
    Transaction transaction;
    transaction.set_type(TransactionType::Regular);
    transaction.set_sender(senderId);
    transaction.set_receiver(to);
    transaction.set_amount(amount);
    transaction.set_token(token);
    // The node checks and signs a copy; the DAG prepares and sends ours.
    const auto created = node->create_transaction(transaction);
    if (!created) {
        outcome.kind = TransferOutcome::Kind::CreateFailed;
        outcome.error = created.error();
        return outcome;
    }
    if (!sender) {
        outcome.kind = TransferOutcome::Kind::NoWallet;
        return outcome;
    }
    const auto sent = node->send_transaction(transaction, *sender);
    if (!sent) {
        outcome.kind = TransferOutcome::Kind::SendFailed;
        outcome.error = sent.error();
        return outcome;
    }
    outcome.kind = TransferOutcome::Kind::Sent;
    outcome.hash = sent->hash();
    return outcome;
}

