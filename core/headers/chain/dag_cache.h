#pragma once

// The DAG's balance cache: balances per (actor, token) up to the cached
// section, in dag/cache/BalanceCache.db. Owned by the Dag as a member.

#include <memory>
#include <mutex>

#include "utils/bignumber.h"

class Dag;
class DbConnector;
class OstrelNode;

class DagCache {
public:
    DagCache(OstrelNode* node, Dag* dag);
    DagCache(const DagCache&) = delete;
    DagCache& operator=(const DagCache&) = delete;
    ~DagCache();

    // Opens the database and creates its table when needed; true when open.
    bool open_database();
    // Releases the connection; the cached section and the file stay.
    void close_database();

    BigNumber cached_section() const;
    // Takes the section when forced or when it is greater than the cached one.
    void set_cached_section(const BigNumber& section, bool force);

private:
    OstrelNode* node_;
    Dag* dag_;
    BigNumber cached_section_;
    std::unique_ptr<DbConnector> connection_;
    bool initialised_ = false;
    // Guards opening and closing; the cached section has a lock of its own
    // so that readers never see it half written.
    mutable std::mutex mutex_;
    mutable std::mutex section_mutex_;
};
