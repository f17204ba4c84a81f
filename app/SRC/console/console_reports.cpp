/*
 * Turns the node's signals into log lines, and synchronisation progress into console-only text.
 * The two connect methods attach handlers with this object as their context, so the connections
 * end when it is destroyed; a second call would add a second set of handlers. The wording comes
 * from two static functions that use no member, and only the synchronisation target and the last
 * network status are kept between events.
 */
#include "SRC/console/console_reports.h"

#include <fmt/format.h>

#include "SRC/console/console_output.h"
#include "chain/transaction.h"
#include "managers/account_controller.h"
#include "dfs/dfs_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/logs_manager.h"

ConsoleReports::ConsoleReports(QObject* parent) : QObject(parent) { m_syncTarget = -1; }

std::string ConsoleReports::progressText(const BigNumber& current, const BigNumber& target) {
    // Multiplying before dividing keeps the fraction: 50 of 200 gives 5000 / 200 = 25, whereas 50
    // / 200 first would give 0. The zero test has to stay ahead of the division.
    const int percent = target == 0 ? 0 : (current * 100 / target).to_int().value_or(0);
    return fmt::format("Progress: {} / {} sections ({}%)", current.to_string(NumeralBase::Decimal),
                       target.to_string(NumeralBase::Decimal), percent);
}

std::string ConsoleReports::transactionText(const Transaction& tx, const std::vector<ActorId>& own) {
    const std::string amount = tx.amount().to_string(NumeralBase::Decimal);
    if (tx.type() == TransactionType::Reward) return fmt::format("\u2714 Mining reward: {} KELT", amount);
    // Rewards have already returned above. For an amount of 5, a Regular transfer from one of the
    // own ids reads "amount: -5"; the same amount received from someone else, or sent under a type
    // not tested here, reads "amount: 5".
    bool sent_by_profile = false;
    for (const ActorId& id : own) sent_by_profile = sent_by_profile || id == tx.sender();
    const bool debit = sent_by_profile &&
                       (tx.type() == TransactionType::Regular || tx.type() == TransactionType::Repeatable);
    return fmt::format("\u2714 Transaction. Sender: {}, receiver: {}, amount: {}{}", tx.sender().text(),
                       tx.receiver().text(), debit ? "-" : "", amount);
}

void ConsoleReports::reportNetworkStatus(bool online) {
    // Because the field starts as false, a first offline report prints nothing; the sequence
    // online, online, offline prints two lines.
    if (online == m_lastNetworkStatus) return;
    m_lastNetworkStatus = online;
    if (online) {
        LOG_MESSAGE(LogLevel::Info, "Ostrel decentralized network is online");
    } else {
        LOG_MESSAGE(LogLevel::Info, "Ostrel decentralized network is offline");
    }
}

void ConsoleReports::connectDag(OstrelNode* node) {
    connect(node, &OstrelNode::dagStatus, this, [](DagStatus status) {
        if (status == DagStatus::Ready) LOG_MESSAGE(LogLevel::Info, "Veltrine ready - mining is active");
        if (status == DagStatus::Sync) LOG_MESSAGE(LogLevel::Info, "Veltrine synchronization started...");
    });
    // The progress signal carries only the current section, so the end of the range is stored here
    // for the handler below to divide by.
    connect(node, &OstrelNode::dagSyncStart, this, [this](const SectionId&, const SectionId& to) { m_syncTarget = to; });
    // The progress line has no line end of its own: the next one overwrites it.
    connect(node, &OstrelNode::dagSyncProgress, this,
            [this](const SectionId& current) { ConsoleOutput::print(progressText(current, m_syncTarget)); });
    connect(node, &OstrelNode::dagControlStarted, this,
            [] { LOG_MESSAGE(LogLevel::Info, "Generating controls for Veltrine..."); });
    connect(node, &OstrelNode::dagControlEnded, this,
            [] { LOG_MESSAGE(LogLevel::Info, "Veltrine controls generation completed"); });
    connect(node, &OstrelNode::dagSearchControlStarted, this,
            [] { LOG_MESSAGE(LogLevel::Info, "Checking the integrity of Veltrine..."); });
    connect(node, &OstrelNode::dagSearchControlEnded, this,
            [] { LOG_MESSAGE(LogLevel::Info, "Veltrine integrity check completed"); });
    // The file store's added, uploaded, downloaded and progress reports are
    // connected here once the node carries its file-store controller.
}

void ConsoleReports::connectNetworkAndTransactions(OstrelNode* node) {
    // Both controllers are looked up once, at this call: one that is still null here gets no
    // connection, even if the node creates it later.
    if (NetworkManager* network = node->network_manager())
        connect(network, &NetworkManager::connectionStatusChanged, this, &ConsoleReports::reportNetworkStatus);
    // A download or an addition the data folder's disk cannot take is said at the prompt.
    if (DfsController* dfs = node->dfs_controller())
        connect(dfs, &DfsController::diskFull, this,
                [](const std::string& message) { LOG_MESSAGE(LogLevel::Info, "{}", message); }, Qt::QueuedConnection);
    connect(node, &OstrelNode::selfTxAdded, this, [node](const Transaction& tx, StatusTrx::StatusTrxType kind) {
        if (kind != 0) return;
        AccountController* accounts = node->account_controller();
        // Read anew for each transaction, so a change of profile takes effect at once. Without a
        // current profile the list is empty and no amount gets a minus sign.
        const std::vector<ActorId> own = accounts->has_current_profile() ? accounts->actor_ids() : std::vector<ActorId>{};
        LOG_MESSAGE(LogLevel::Info, "{}", transactionText(tx, own));
    });
}
