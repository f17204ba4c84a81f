#pragma once

// The history of the user's own native-coin transactions, kept for the
// wallet in dag/cache/SelfTransactions.db (table Transactions). Owned by the
// Dag as a member.

class OstrelNode;

class TransactionCache {
public:
    explicit TransactionCache(OstrelNode* node);
    TransactionCache(const TransactionCache&) = delete;
    TransactionCache& operator=(const TransactionCache&) = delete;

    // Creates the folders and, when the database file is missing or empty,
    // the database with its table.
    void ensure_database();

private:
    OstrelNode* node_;
};
