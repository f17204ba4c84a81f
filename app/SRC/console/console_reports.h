#pragma once

// What the console node tells its user of the node's own events: the DAG's
// state and synchronisation progress, the network's status when it changes,
// and the transactions of the current profile as they are stored. Each report
// runs on the thread that emits the signal (the node's, in console mode).

#include <string>
#include <vector>

#include <QObject>

#include "chain/actor_id.h"
#include "utils/bignumber.h"

class OstrelNode;
class Transaction;

class ConsoleReports : public QObject {
    Q_OBJECT

public:
    explicit ConsoleReports(QObject* parent = nullptr);

    // The DAG's reports; connected before the login.
    void connectDag(OstrelNode* node);
    // The network status and the own transactions; connected once the
    // start-up is through.
    void connectNetworkAndTransactions(OstrelNode* node);

    // "Progress: current / target sections (percent%)"; the percentage is 0
    // while no target is known or when it does not fit an int.
    static std::string progressText(const BigNumber& current, const BigNumber& target);
    // The line for a stored transaction of the profile; the amount carries a
    // "-" when one of `own` sent a transfer.
    static std::string transactionText(const Transaction& transaction, const std::vector<ActorId>& own);

    // Reported only when it differs from the last one (offline at start).
    void reportNetworkStatus(bool online);

private:
    BigNumber m_syncTarget;
    bool m_lastNetworkStatus = false;
};
