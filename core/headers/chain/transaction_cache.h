#pragma once

// The history of the native coin's transactions of the user's own wallets,
// kept in dag/cache/SelfTransactions.db (table Transactions) and served to
// the wallet one page of at most 50 transactions at a time, newest first.
// The whole interface is Qt signals: the Dag announces own transactions with
// `add`, the wallet asks with `request` and gets `response`. The object lives
// on the node's thread, so its slots run there one at a time.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <QObject>

#include "chain/actor_id.h"
#include "chain/transaction.h"

class DagEvents;
class OstrelNode;

// One entry of a history page.
struct TransactionInfo {
    // The requested actor sent it as a Regular or Repeatable transfer; every
    // other row is shown as a deposit.
    bool outgoing = false;
    Transaction transaction;
    // The stored hash (the read-back transaction lacks its earlier hashes).
    std::string hash;
};

class TransactionCache : public QObject {
    Q_OBJECT

public:
    static constexpr int kPageSize = 50;

    explicit TransactionCache(OstrelNode* node);
    ~TransactionCache() override;

    // Where a newly stored transaction is announced (the node's selfTxAdded).
    void set_events(DagEvents* events);

    // Creates dag/cache and the table unless the file already holds data.
    void ensure_database();

Q_SIGNALS:
    void add(Transaction transaction);
    // from_time 0 asks for the newest page, otherwise for the transactions
    // older than that time (milliseconds).
    void request(ActorId actor_id, TokenId token, bool reward_hidden, std::uint64_t from_time);
    void response(ActorId actor_id, TokenId token, int offset, std::vector<TransactionInfo> txs);
    void make_cache();

private Q_SLOTS:
    void adding(Transaction transaction);
    void prepare(ActorId actor_id, TokenId token, bool reward_hidden, std::uint64_t from_time);
    void cache();

private:
    OstrelNode* node_;
    std::atomic<DagEvents*> events_{nullptr};
};

Q_DECLARE_METATYPE(TransactionInfo)
