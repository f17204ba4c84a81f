/*
 * Keeps one wallet row per actor id, looked up by the id's text. addWallet renames a row that is
 * already there or appends a new one, while renamedWallet touches existing rows only. Both models
 * get their roles at construction.
 */
#include "SRC/wallet_ui_controller.h"

#include <QVariantMap>

#include "utils/logs_manager.h"

namespace {

const QList<QByteArray> kWalletRoles = {"actorId", "name"};
const QList<QByteArray> kTxRoles = {"hash", "sender", "receiver", "amount", "dateTx", "status"};

} // namespace

WalletUIController::WalletUIController() : m_wallets(nullptr, kWalletRoles), m_txs(nullptr, kTxRoles) {}

// A delegating constructor cannot initialise members as well, so the node is set in the body.
WalletUIController::WalletUIController(OstrelNode* node) : WalletUIController() { m_node = node; }

WalletUIController::~WalletUIController() = default;

void WalletUIController::addWallet(ActorId actorId, QString name) {
    const QString id = QString::fromStdString(actorId.text());
    const int existing = m_wallets.findIndexByField("actorId", id);
    // Row 0 is a real match; only a negative result means the id is absent.
    if (existing >= 0) {
        m_wallets.set(existing, "name", name);
        return;
    }
    m_wallets.append({{"actorId", id}, {"name", name}});
}

void WalletUIController::startControl() {
    LOG_MESSAGE(LogLevel::None, "[WalletUIController] The wallet page's control is not built yet");
}

void WalletUIController::renamedWallet(ActorId actorId, std::string name) {
    const int row = m_wallets.findIndexByField("actorId", QString::fromStdString(actorId.text()));
    // A name for an unknown wallet is ignored.
    if (row >= 0) m_wallets.set(row, "name", QString::fromStdString(name));
}

void WalletUIController::renamesLoad() {
    LOG_MESSAGE(LogLevel::None, "[WalletUIController] Loading wallet names is not built yet");
}
