#pragma once

// The node's copy of the chain: numbered sections of transactions, one JSON
// file per section under "dag", a range file remembering the stored sections,
// and the two caches beside them. Created once by the node at start-up.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "chain/actor_id.h"
#include "chain/dag_cache.h"
#include "chain/dag_types.h"
#include "chain/transaction.h"
#include "chain/transaction_cache.h"
#include "utils/bignumber.h"

class OstrelNode;
class QTimer;
struct Section;

namespace chain {

// Spacing of control sections, that spacing minus one, and sections per folder.
extern const BigNumber kControlSpacing;
extern const BigNumber kControlSpacingMinusOne;
extern const BigNumber kSectionsPerFolderNumber;

} // namespace chain

class Dag {
public:
    explicit Dag(OstrelNode* node);
    Dag(const Dag&) = delete;
    Dag& operator=(const Dag&) = delete;
    ~Dag();

    // The stored section n, or nothing when it is missing or unreadable.
    std::optional<Section> section(const BigNumber& n);
    // "dag/" + hex(n / 10000), and that folder + "/" + hex(n).
    static std::string section_folder(const BigNumber& n);
    static std::string section_path(const BigNumber& n);

    BigNumber current_section() const;
    BigNumber first_saved_section() const;
    // Only ever raises the current section.
    void raise_current_section(const BigNumber& section);

    DagMode mode() const { return mode_.load(); }
    DagStatus status() const { return status_.load(); }
    // Stores the mode and writes it into the node settings; safe from any thread.
    void set_mode(DagMode mode);

    // Deletes the sections, the range file and the balance cache's data.
    void clear();
    // Start-up: discards a DAG folder of an earlier layout.
    void migrate_folders();

    DagCache& cache() { return cache_; }
    // The DAG's periodic timer; the node starts and stops it on request.
    QTimer* timer() const { return timer_.get(); }

private:
    struct ActorTextHash {
        std::size_t operator()(const std::pair<ActorId, std::string>& key) const noexcept;
    };

    void load_range();

    OstrelNode* node_;
    TransactionCache transaction_cache_;
    std::unordered_map<std::string, Transaction> sent_transactions_;
    std::unordered_map<std::string, Transaction> not_approved_transactions_;
    std::unordered_map<std::pair<ActorId, std::string>, std::uint64_t, ActorTextHash> last_transaction_time_;
    DagCache cache_;
    std::shared_mutex sections_lock_;
    std::mutex range_mutex_;
    // Guards the two section numbers, which several threads read and write.
    mutable std::mutex state_mutex_;
    BigNumber current_section_;
    BigNumber first_saved_section_;
    std::atomic<DagMode> mode_{DagMode::Full};
    std::atomic<DagStatus> status_{DagStatus::Started};
    std::unique_ptr<QTimer> timer_;
    std::shared_mutex cached_transactions_lock_;
    std::set<Transaction> cached_transactions_;
};
