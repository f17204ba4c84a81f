// The root controller's wallet operations: new wallets, transfers, tokens
// and the main actor's data.

#include "SRC/TarvelController.h"

#include <optional>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include "SRC/client/client_controller.h"
#include "SRC/etutils.h"
#include "SRC/wallet/wallet_transfer.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "chain/transaction.h"
#include "dfs/dfs_controller.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/token_manager.h"
#include "utils/logs_manager.h"
#include "utils/owner_thread.h"

namespace {

// Turns the result of from_string into an optional: the reason for a refused text is dropped,
// since the callers here need only to know whether it is an actor id.
std::optional<ActorId> actorOf(const QString& text) {
    auto id = ActorId::from_string(text.toStdString());
    if (!id) return std::nullopt;
    return *id;
}

} // namespace

void TarvelController::addNewWallet(QString nameWallet) {
    OstrelNode* n = node();
    if (!n || !m_walletUIController || !n->account_controller()) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No wallet can be made before the node's set-up");
        return;
    }
    AccountController* accounts = n->account_controller();
    // Both UI objects may be destroyed while the pool works, so weak pointers go along. They are
    // tested only in the queued calls, which run on the application's thread.
    QPointer<WalletUIController> wallets(m_walletUIController.get());
    QPointer<TarvelController> self(this);
    // create_wallet runs on a pool thread so that this method returns at once. The result comes
    // back through two queued calls, one adding the row and one emitting walletCreated; when
    // nobody is logged in there is only the log line.
    QThreadPool::globalInstance()->start([accounts, wallets, self, name = nameWallet] {
        if (accounts->has_current_profile()) {
            const Actor<KeyPrivate> wallet = accounts->create_wallet(ActorId(), name.toStdString());
            // Only the id is carried on to the application's thread; the Actor<KeyPrivate> stays
            // in this block.
            const ActorId id = wallet.id_;
            // Queued before walletCreated below, so the row comes first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [wallets, id, name] {
                    if (wallets) wallets->addWallet(id, name);
                },
                Qt::QueuedConnection);
            LOG_MESSAGE(LogLevel::None, "Wallet created");
            LOG_MESSAGE(LogLevel::None, "Wallet created");
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self] {
                    if (self) emit self->walletCreated();
                },
                Qt::QueuedConnection);
            return;
        }
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No wallet made: nobody is logged in");
    });
}

// The texts are tested before the node, so a typing mistake is reported even before the set-up is
// done. Wrong input goes out through createTxError, a failed transfer through failedTxCreate. No
// sender is named here: transferOnNode gets nullopt for it and a default ActorId as its last
// argument.
void TarvelController::createTx(QString walletTo, QString coinName, QString amount, QString) {
    // The log goes out with bug reports: no wallet or amount in it.
    LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer asked (createTx)");
    if (walletTo.isEmpty()) return emit createTxError(tr("Wallet address is empty."));
    if (coinName.isEmpty()) return emit createTxError(tr("Coin name error."));
    if (amount.isEmpty()) return emit createTxError(tr("Amount empty."));
    const std::optional<ActorId> to = actorOf(walletTo);
    if (!to) return emit createTxError(tr("Wallet address is not valid."));
    OstrelNode* n = node();
    if (!n || !m_nodeInitialised) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No transfer before the node's set-up");
        return;
    }
    const BigNumberFloat value(amount.toStdString(), NumeralBase::Decimal);
    // The transfer runs on the node's thread and this thread waits for the outcome, which is why
    // the lambda may hold references to local values.
    const auto outcome = Utils::call_on_owner_thread(
        n, [n, &to, &value] { return transferOnNode(n, std::nullopt, *to, value, ActorId()); });
    if (!outcome) return;
    using Kind = TransferOutcome::Kind;
    switch (outcome->kind) {
    case Kind::Sent:
        LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer sent: {}", outcome->hash);
        rememberOwnTransaction(outcome->hash);
        emit sendedTx();
        break;
    case Kind::NoProfile:
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] Transfer asked while nobody is logged in");
        emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(TransactionError::NoCurrentUser)));
        break;
    default: emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(outcome->error))); break;
    }
}

// Like createTx, but with a chosen sender, the native token and a return value: the hash of the
// sent transfer, or else an empty string. The reason for an empty string comes by signal for bad
// input and for a failed transfer; a node not yet set up is only logged.
QString TarvelController::sendTx(QString walletFrom, QString walletTo, QString coinName, QString amount,
                                 QString) {
    LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer asked (sendTx)");
    if (walletTo.isEmpty()) {
        emit createTxError(tr("Wallet address is empty."));
        return {};
    }
    if (coinName.isEmpty()) {
        emit createTxError(tr("Coin name error."));
        return {};
    }
    if (amount.isEmpty() || walletFrom.isEmpty()) {
        emit createTxError(tr("Amount empty."));
        return {};
    }
    // White space round a pasted id is cut first, so " id " and "id" mean the same actor. The
    // message for an unknown receiver still shows the text as typed.
    const std::optional<ActorId> to = actorOf(walletTo.trimmed());
    const std::optional<ActorId> from = actorOf(walletFrom.trimmed());
    if (!to || !from) {
        emit createTxError(tr("Wallet address is not valid."));
        return {};
    }
    OstrelNode* n = node();
    if (!n || !m_nodeInitialised) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No transfer before the node's set-up");
        return {};
    }
    const BigNumberFloat value(amount.toStdString(), NumeralBase::Decimal);
    // Dereferenced without a test: kNativeTokenId must stay a text that from_string accepts.
    const ActorId native = *actorOf(QString::fromLatin1(kNativeTokenId));
    const auto outcome = Utils::call_on_owner_thread(
        n, [n, &from, &to, &value, &native] { return transferOnNode(n, from, *to, value, native); });
    if (!outcome) return {};
    using Kind = TransferOutcome::Kind;
    // There is no default case, so the compiler can warn when TransferOutcome gets a new kind.
    // Each case but Sent falls out to the empty return below.
    switch (outcome->kind) {
    case Kind::Sent:
        LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer sent: {}", outcome->hash);
        // Before this thread takes the node's queued notice of the sending:
        // the founder's verdict may come first, and drops the chain's sent record.
        rememberOwnTransaction(outcome->hash);
        emit sendedTx();
        return QString::fromStdString(outcome->hash);
    case Kind::NoProfile:
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] Transfer asked while nobody is logged in");
        emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(TransactionError::NoCurrentUser)));
        break;
    case Kind::UnknownReceiver:
        emit failedTxCreate(tr("User %1 not found.\nEnsure that the username is correct and try again.").arg(walletTo));
        break;
    case Kind::CreateFailed: emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(outcome->error))); break;
    case Kind::NoWallet: emit failedTxCreate(tr("No wallet")); break;
    // The DAG's reason, not a bare "NoLastBlock": the user reads it.
    case Kind::SendFailed:
        emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(outcome->error)));
        break;
    }
    return {};
}

// The tests go from the input to the node: count, ruling address, then set-up. A failed test is
// logged and ends the call before anything is made.
void TarvelController::createToken(QString tokenCount, QString tokenName, QString symbol, QString relAddress,
                                   QString color) {
    // The count is decimal text, as every amount the user types.
    const auto count = BigNumberFloat::create(tokenCount.toStdString(), NumeralBase::Decimal);
    if (!count) {
        LOG_MESSAGE(LogLevel::Warning, "[Token] The count is not a decimal number");
        return;
    }
    const std::optional<ActorId> owner = actorOf(relAddress);
    if (!owner) {
        LOG_MESSAGE(LogLevel::Warning, "[Token] The ruling address is not an actor id");
        return;
    }
    OstrelNode* n = node();
    if (!n || !m_nodeInitialised || !n->token_manager()) {
        LOG_MESSAGE(LogLevel::Warning, "[Token] No token before the node's set-up");
        return;
    }
    // The manager makes an actor in the profile and reads the network: on
    // the node's thread, as every other change of the profile.
    (void)Utils::call_on_owner_thread(n, [n, &owner, &count, name = tokenName.toStdString(),
                                         ticker = symbol.toStdString(), colour = color.toStdString()] {
        return n->token_manager()->create_token(*owner, name, ticker, *count, colour, std::string()).has_value();
    });
}

// Unlike the transfers, this call runs on the thread that owns the file store, not on the node's.
// Only a removal that worked emits fileRemoved.
void TarvelController::removeFile(QString actor, QString fileName) {
    LOG_MESSAGE(LogLevel::None, "Begin remove file. Actor - {}  filename: {}", actor.toStdString(),
                fileName.toStdString());
    const std::optional<ActorId> owner = actorOf(actor);
    OstrelNode* n = node();
    if (!owner) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Not removed: {} is no actor id", actor.toStdString());
        return;
    }
    if (!n || !n->dfs_controller()) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Not removed: the file store is not running");
        return;
    }
    DfsController* dfs = n->dfs_controller();
    const std::string id = fileName.toStdString();
    const auto removed = Utils::call_on_owner_thread(dfs, [dfs, &owner, &id] { return dfs->remove_file(*owner, id); });
    // The outer test asks whether the call gave a result, the inner one whether the file was
    // removed.
    if (removed && *removed) emit fileRemoved();
}

void TarvelController::fillMainActorData() {
    LOG_MESSAGE(LogLevel::None, "begin fill main actor data");
    OstrelNode* n = node();
    if (!n || !n->account_controller()) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No main actor before the node's set-up");
        return;
    }
    AccountController* accounts = n->account_controller();
    // The id is turned into text on the node's thread, so no reference into the profile leaves it.
    // The written return type is needed because the branches return {} as well as a QString.
    const auto id = Utils::call_on_owner_thread(n, [accounts]() -> QString {
        if (!accounts->has_current_profile()) return {};
        const auto main = accounts->current_profile().main();
        return main ? QString::fromStdString(main->get().id_.text()) : QString();
    });
    // Null means the call gave no result; an empty text means no profile or a profile without a
    // main actor. Both end here, so setMainActor does not get an empty id from this method.
    if (!id || id->isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No main actor: nobody is logged in");
        return;
    }
    setMainActor(*id);
    if (m_walletUIController) m_walletUIController->startControl();
}

void TarvelController::sighUp(QString, QString, QString, QString) {
    if (!node() || !m_uiController) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] Registration step before the node's set-up");
        return;
    }
    // The EtUtils address, as after a login.
    m_uiController->reconnectFirstNode();
    // authEnded comes from the event loop, after this method has returned. m_uiController was
    // tested above, but it may be gone by then, so it is tested again.
    QTimer::singleShot(0, this, [this] {
        if (m_uiController) emit m_uiController->authEnded(true, 3);
    });
}
