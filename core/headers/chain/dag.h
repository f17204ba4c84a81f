#pragma once

// The node's copy of the chain: numbered sections of transactions, one JSON
// file per section under "dag", a range file remembering the stored sections,
// and the two caches beside them. Created once by the node at start-up.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "chain/dag_cache.h"
#include "chain/dag_packets.h"
#include "chain/dag_records.h"
#include "chain/dag_types.h"
#include "chain/section.h"
#include "chain/section_sync.h"
#include "chain/transaction.h"
#include "chain/transaction_cache.h"
#include "managers/transaction_error.h"
#include "network/responder.h"
#include "utils/bignumber.h"
#include "utils/expected.h"
#include "utils/job_counter.h"

class DagEvents;
class DagNetwork;
class ThreadPoolBoost;
class OstrelNode;
class QTimer;

namespace Dfs {
class DictionaryLookup;
}

namespace chain {

// Spacing of control sections, that spacing minus one, and sections per folder.
extern const BigNumber kControlSpacing;
extern const BigNumber kControlSpacingMinusOne;
extern const BigNumber kSectionsPerFolderNumber;

} // namespace chain

// What a section does to one actor's balance in one token, given the
// balance before it: the balance after it, and the lowest balance right
// after one of the actor's transactions there (NaN never counts as lowest).
struct SectionBalanceStep {
    BigNumberFloat before;
    BigNumberFloat after;
    std::optional<BigNumberFloat> lowest;
};

// A stored section held in memory with the set of its transactions' hashes.
struct RecentSection {
    // The entry of a section as stored, with its hash index.
    static std::shared_ptr<RecentSection> of(Section stored) {
        auto entry = std::make_shared<RecentSection>();
        entry->section = std::move(stored);
        for (const Transaction& t : entry->section.transactions) entry->hashes.insert(t.hash());
        return entry;
    }

    Section section;
    std::unordered_set<std::string> hashes;
    // Steps the balance check worked out over this section, kept because
    // the section never changes: a write makes a new entry.
    mutable std::mutex steps_mutex;
    mutable std::map<std::pair<ActorId, ActorId>, SectionBalanceStep> steps;
};

class Dag {
public:
    explicit Dag(OstrelNode* node);
    Dag(const Dag&) = delete;
    Dag& operator=(const Dag&) = delete;
    ~Dag();

    // The stored section n, or nothing when it is missing or unreadable.
    std::optional<Section> section(const BigNumber& n);
    // The same from memory for the sections near the top, which the proof
    // of every transaction reads: null when missing or unreadable. Kept in
    // step with every write of a section.
    std::shared_ptr<const RecentSection> recent_section(const BigNumber& n);
    // The entries of sections low .. high, in order, each as recent_section
    // gives it, and whether each holds the transaction `hash`: memory is
    // read under one lock, with one look-up of the hash.
    struct RecentRange {
        std::vector<std::shared_ptr<const RecentSection>> entries;
        std::vector<bool> holds;
    };
    RecentRange recent_range(const BigNumber& low, const BigNumber& high, const std::string& hash);
    // Whether `test` holds for one of the sections low .. high, as
    // recent_section gives them; memory's lock is held while it runs.
    bool any_recent(const BigNumber& low, const BigNumber& high,
                    const std::function<bool(const RecentSection&)>& test);
    // What section(n) reads, from memory when memory holds the file as it
    // is: nothing held for it by intake. Memory holds received sections
    // before their group is written only under the cache's lock, which the
    // cache's moves, the one caller, take too.
    std::optional<Section> stored_section(const BigNumber& n);
    // Sections below the top by more than this leave the memory.
    static constexpr int kRecentSections = 256;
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
    // Called at each step of writing a section or the range file ("section
    // temporary", "section synced", "section renamed", and the same for
    // "range") and of writing received sections together ("sections
    // temporary", "sections synced", "sections renamed in part", "sections
    // renamed"); tests end the process there to check what a restart finds.
    void set_step_hook(std::function<void(std::string_view)> hook) { step_hook_ = std::move(hook); }
    // The DAG's periodic timer; the node starts and stops it on request.
    QTimer* timer() const { return timer_.get(); }
    // The node runs it every kIntakeLatencyMs to write what intake holds.
    QTimer* intake_timer() const { return intake_timer_.get(); }

    // --- Wiring, done by the node after construction.
    void set_network(DagNetwork* network);
    DagNetwork* network() const { return network_; }
    // Receives the DAG's notifications (the node's signals); none by default.
    void set_events(DagEvents* events);
    // The file store's dictionaries; without one every dictionary is missing.
    void set_dictionary_lookup(const Dfs::DictionaryLookup* lookup);
    // The only sender allowed to mint: the id set here or by the setting
    // "minting_authority", else the network id (the system actor of the
    // node that signed section 0).
    void set_minting_authority(const ActorId& id);
    ActorId minting_authority() const;
    // The time source (milliseconds since the Unix epoch) of the rate limit
    // and of own transactions; the system clock unless replaced.
    void set_clock(std::function<std::uint64_t()> clock);
    TransactionCache& transaction_cache() { return transaction_cache_; }

    // --- Sections and the range file.
    // Engaged and true when the file and the range file were written.
    std::optional<bool> save_section(const Section& section);
    // Rewrites the range file, unless that would move its first section down;
    // true when it was written.
    bool update_range();
    std::optional<DagControl> section_control(const BigNumber& n);
    // Empty for a number not divisible by 20 or a failed write; true when the
    // section already held this control, false when it was written.
    std::optional<bool> set_control(const BigNumber& n, const std::string& control);
    // Switch the mode, clear the DAG and synchronise anew.
    void force_full_mode();
    void force_light_mode();
    // Starts a synchronisation cycle (nothing while one runs).
    void request_sync();
    BalanceMap calculate_balances(const std::vector<ActorId>& actors, std::optional<BigNumber> last_section);
    void stop_control_search();
    BigNumber network_section() const;

    // --- Transactions from the network.
    // How a transaction reached the node: a Reward is taken only from the
    // reward flow, which judged its request first.
    enum class Origin { Message, RewardFlow };
    // Rate limit, readiness, proof, storage and the broadcast verdict.
    Utils::expected<void, TransactionProveError> network_transaction(const Transaction& transaction,
                                                                     Origin origin = Origin::Message);
    // Accepted transactions from the network are held in memory, where the
    // proofs see them, until this many wait or flush_intake runs; then they
    // are written together with one flush of the disk and only then their
    // verdicts go out. 1, the default, writes each one as it is accepted.
    void set_intake_group(std::size_t size);
    std::size_t intake_group() const { return intake_group_.load(); }
    // On: a full group is handed to a writer thread of the Dag's own, and
    // intake goes on proving while the disk flushes; what arrives meanwhile
    // joins the next group, so the rate is not bound by the flush's wait.
    // Verdicts still go out only once their group is durable; the group
    // still ends where the cache folds, and at kMaxIntakeGroup held the
    // intake writes itself. Off (the default): the transaction that fills a
    // group writes it before it returns. Turned off before the network goes.
    void set_background_write(bool on);
    // Writes what is held (after the group a writer is writing), then
    // broadcasts its verdicts and moves the cache; the node's latency timer
    // calls it, and so does every path that hands sections out or replaces
    // them. Never called with a Dag lock held.
    void flush_intake();
    std::size_t pending_intake_count();
    static constexpr std::size_t kMaxIntakeGroup = 1024;
    // The group the node takes transactions in, and the longest a held one
    // waits for its group before the node's timer writes it.
    static constexpr std::size_t kIntakeGroup = 64;
    static constexpr int kIntakeLatencyMs = 25;
    // True when the transaction's section was stored.
    bool add_transaction(const Transaction& transaction);
    // The lowest and highest section stored; empty for an empty set or when a
    // section failed (the others stay stored).
    std::optional<std::pair<SectionId, SectionId>> save_transactions(const std::set<Transaction>& transactions);
    // Keeps a transaction for the replay; beyond kMaxCachedTransactions new
    // ones are dropped.
    void add_to_cached_tx(const Transaction& transaction);
    std::size_t cached_transactions_count();
    // Replays the transactions kept while the DAG was not ready.
    void process_cached(bool keep_status);

    // --- Verification.
    // The first failing check of the transaction's type; `stored` holds the
    // transactions of its section.
    TransactionProveError prove_transaction(const Transaction& transaction, const std::set<Transaction>& stored);
    // The first stored transaction with this hash, searching down from the
    // top over at most limit + 1 sections holding transactions (0: no limit).
    std::optional<Transaction> find_transaction(const std::string& hash, int limit);

    // --- Own transactions.
    Utils::expected<Transaction, TransactionError> prepare_transaction(const Transaction& transaction,
                                                                       const Actor<KeyPrivate>& actor,
                                                                       bool allow_first_section);
    Utils::expected<Transaction, TransactionError> send_transaction(const Transaction& transaction,
                                                                    const Actor<KeyPrivate>& actor);
    void add_sent_transaction(const Transaction& transaction);
    // Copies from the records of own sent and of own not approved
    // transactions, taken under their lock; callable from any thread.
    std::optional<Transaction> sent_transaction(const std::string& hash);
    std::optional<Transaction> not_approved_transaction(const std::string& hash);
    // A verdict from the network id's node on one of the own transactions.
    void network_transaction_result(const TransactionResult& result);
    // Hands a stored transaction of the profile's actors to the history.
    void process_own_transaction(const Transaction& transaction);

    // --- Control hashes of the sections divisible by 20.
    std::optional<std::string> hash_interval(const BigNumber& from, const BigNumber& to);
    std::optional<std::string> make_control(const BigNumber& from, std::string& running);
    std::optional<std::string> make_controls(const BigNumber& from, bool continue_from_genesis, int notify);
    // The hashes of the intervals of controls starting at `starts`.
    std::vector<std::optional<std::string>> hash_intervals(const std::vector<BigNumber>& starts);
    // Writes the controls that differ from the stored ones as one group;
    // false when one was not written.
    bool write_controls(const std::vector<DagControl>& controls);
    // Intervals whose controls are made and written together, and the
    // threads that hash them.
    static constexpr std::size_t kControlStretch = 100;
    static constexpr std::size_t kControlThreads = 8;
    bool generate_hash(const BigNumber& from, int notify);
    std::optional<DagControl> last_control(const BigNumber& from, bool full_search);
    // Regenerating goes on from the last control a full search finds; else
    // every control is checked against its sections and mended.
    void check_controls(bool regenerate, int notify);
    // Drops the transaction with this hash; true whenever the section exists.
    bool remove_transaction(const BigNumber& section, const std::string& hash);
    // Asks the peers for their controls below `from` (the control search).
    void control_search(const BigNumber& from, const Responder& responder);
    void network_control_range_response(const DagControlRangeResponse& response, const Responder& responder);
    void network_interval_hash(const HashInterval& interval, const Responder& responder);
    // Deletes the stored sections from the current one down to `from`.
    void clear_from(const BigNumber& from);

    // --- Synchronisation with the network.
    // A check cycle when Ready, otherwise a sync cycle.
    void start_sync_check();
    // A peer's DagLastInfo answer; the first useful one of a cycle decides.
    void network_sync_last_info(const DagLastInfo& info, const Responder& responder);
    // The Dag timer ran out: the running cycle stalled.
    void timer_tick();
    bool sync_requested() const { return sync_requested_.load(); }

    // --- Sections between nodes.
    // Asks the responder's peer for the section files from .. to; `after`
    // names the request whose answer must be stored whole before this one's
    // is. The request's message id, empty when none was sent.
    std::string request_file_sections(const BigNumber& from, const BigNumber& to, const Responder& responder,
                                      const std::string& after = {});
    void network_request_file_sections(const BigNumber& from, const BigNumber& to, const Responder& responder);
    void network_file_sections(const std::string& payload, const Responder& responder);
    void network_request_sections(const BigNumber& from, const BigNumber& to, const Responder& responder);
    void network_sections(const std::string& payload, const Responder& responder);
    void network_request_light_data(const Responder& responder);
    void network_light_data(const DagLightPackage& package, const Responder& responder);

    // --- What this node answers from its own sections.
    // The last section, the last control and the status, as peers read them.
    DagLastInfo last_info();
    void network_request_sync_last_info(const Responder& responder);
    void network_control_range_request(const ControlRangeRequest& request, const Responder& responder);
    // Waits until the jobs the Dag posted to the worker pools have ended.
    void wait_jobs();

    // One section received from a peer.
    struct ReceivedSection {
        BigNumber number;
        std::set<Transaction> transactions;
        // Every signature was verified against its sender's key on arrival.
        bool signatures_checked = false;
    };
    // Stores sections received from a peer, in ascending order, once each of
    // their transactions, in the section's order, passed the proof of the
    // intake against the balances below it, and names as its earlier hashes
    // only transactions this node holds in the section below. The sections
    // come without controls: controls are this node's own. They are written
    // in groups: every file of a group goes to a temporary file, one flush
    // makes them all durable, they are renamed, and only then the range file
    // is written and the balance cache moves. Returns how many sections, from
    // the front, are stored: the next one was refused or failed to be
    // written, and nothing from it on is stored or counted. With
    // `lower_first_saved` the first saved section moves down to each stored one.
    std::size_t admit_received_sections(const std::vector<ReceivedSection>& sections, bool lower_first_saved);
    // Received sections judged in memory before one flush writes them.
    // Fewer than the sections memory keeps: the proofs read the staged ones there.
    static constexpr std::size_t kReceivedWriteGroup = 200;

    // Sections one file-sections request asks for beyond its first.
    static constexpr int kDownloadBatch = 2100;
    // Longest range a sections request is served for; longer ones are cut.
    static constexpr int kSectionsServeLimit = 2500;
    // Sections a control search window spans below its top.
    static constexpr int kControlSearchWindow = 300;
    // Longest section range whose controls one answer lists.
    static constexpr int kControlAnswerLimit = 2000;
    static constexpr std::uint64_t kControlSearchLimitMs = 120000;

    // Least time between two Regular transactions of one sender, and between
    // two Rewards of one sender (the reward interval of the mining flow),
    // both measured by the time of receipt.
    static constexpr std::uint64_t kRateLimitMs = 4500;
    static constexpr std::uint64_t kRewardIntervalMs = 50000;
    // Senders remembered by the rate limit before the stale ones are dropped.
    static constexpr std::size_t kMaxRateEntries = 100000;
    // Transactions kept while the DAG is not ready.
    static constexpr std::size_t kMaxCachedTransactions = 10000;
    // How far a transaction's section may lie from the current one; also the
    // window in which seen transactions raise the synchronisation target.
    static constexpr int kSectionDistance = 15;
    // Largest amount of a Reward: the reward flow's cap.
    static constexpr int kRewardLimit = 2;
    // How far ahead of the receiver's clock a transaction may be timed.
    static constexpr std::uint64_t kFutureLimitMs = 600000;
    // Sections with transactions searched for a duplicate, beyond the first.
    static constexpr int kDuplicateSearchLimit = 100;
    // A quick control search gives up after more sections without control.
    static constexpr int kQuickSearchLimit = 37;
    // The network id's dictionary of locked token allocations.
    static constexpr std::string_view kAllocationFolder = ":Dictionary";
    static constexpr std::string_view kAllocationFile = "token_allocations";

private:
    struct ActorTextHash {
        std::size_t operator()(const std::pair<ActorId, std::string>& key) const noexcept;
    };

    void load_range();
    DagEvents& events() const;
    // The node's network id, else the sender of the stored genesis.
    ActorId network_id() const;
    void set_network_id(const ActorId& id);
    void note_genesis(const Section& genesis);
    Actor<KeyPublic> actor_requesting(const ActorId& id) const;
    std::uint64_t clock_now() const;
    // Refuses a Regular or Reward transaction that comes too soon after the
    // sender's previous one; `accepted` records the time of receipt.
    bool too_often(const Transaction& transaction, std::uint64_t now);
    void record_receipt(const Transaction& transaction, std::uint64_t now);
    bool token_has_supply(const ActorId& token, const std::set<Transaction>& stored);
    // True when the sender has another Reward in the Reward's section or one
    // within the reward interval by the transactions' own times nearby.
    bool reward_too_soon(const Transaction& reward, const std::set<Transaction>& stored);
    // The sender of the token's InitContract, which rules the token.
    std::optional<ActorId> token_ruler(const ActorId& token, const std::set<Transaction>& stored);
    void remove_leftover_folders();
    std::uint64_t next_timestamp();
    void apply_first_saved_rule(const BigNumber& n);
    // `known_signature`, `known_sender` and `content_hash`, when given, are
    // the signature's verdict, the sender's record and the hash of the
    // content (calculate_hash) the caller worked out already.
    TransactionProveError prove(const Transaction& transaction, const std::set<Transaction>& stored,
                                std::optional<bool> known_signature,
                                const Actor<KeyPublic>* known_sender = nullptr,
                                const std::string* content_hash = nullptr);
    // Decides on the first useful answer of a cycle.
    void sync();
    // The node whose system actor signed section 0 is Ready by itself.
    bool ready_as_founder();
    // Whether an answer of the synchronisation weighs enough to be heard:
    // the first node's own answers always do, others need a luminance above
    // 1. A dropped answer is logged with the reason.
    bool heard(const Responder& responder, const char* what) const;
    // A transaction from a peer carries its own hash and its sender's
    // signature; received sections and packages are stored only then.
    bool received_transaction_sound(const Transaction& transaction, const BigNumber& section);
    // A received section judged and held in memory until its group is written.
    struct StagedSection {
        Section section;
        bool existed = false; // its file held part of it before
    };
    // Judges one received section against what is stored and staged below
    // it: false when it is refused; `staged` is set when it adds a
    // transaction to what this node holds.
    bool judge_received_section(const BigNumber& n, const std::set<Transaction>& transactions,
                                bool signatures_checked, std::optional<StagedSection>& staged);
    // Writes one group of judged sections as admit_received_sections says;
    // the number written and durable, from the front.
    // A replaced file's old content is kept beside it ("<name>.old") until
    // settle_received_group: after the commit (the range file) it goes;
    // when the group is undone, new files go and replaced ones get their
    // old content back. A failed flush undoes the group here.
    std::size_t write_received_group(const std::vector<StagedSection>& group);
    void settle_received_group(const std::vector<StagedSection>& group, std::size_t written, bool committed);
    // Start-up: section files above the range file's last section were
    // written by a group whose range was never committed; nothing counts
    // them, so they go.
    void remove_uncommitted_sections(const BigNumber& last);
    // --- Intake in groups.
    struct PendingIntake {
        Transaction transaction;
    };
    // Proves a received transaction against what is stored and held, and
    // holds it when it passes; the caller has checked the rate and readiness.
    Utils::expected<void, TransactionProveError> hold_transaction(const Transaction& transaction,
                                                                  std::optional<bool> signature,
                                                                  const Actor<KeyPublic>* sender,
                                                                  const std::string* content_hash, std::uint64_t now);
    // Writes the held transactions into their sections as one group (the
    // caller holds group_write_mutex_): the ones written and durable, in the
    // order they were accepted. When any is not written, everything held is
    // dropped: a proof made meanwhile may rest on it.
    std::vector<PendingIntake> write_pending_intake();
    // The writer thread's loop: one group per wake-up.
    void run_group_writer();
    void stop_group_writer();
    // After the write: verdicts, Reward slots, own history, the cache's move.
    void finish_intake(const std::vector<PendingIntake>& written);
    // The entry with the held transactions of its section added.
    std::shared_ptr<RecentSection> with_pending(const BigNumber& n, std::shared_ptr<RecentSection> section);
    // Drops what is held from section n up (n = 0: everything).
    void drop_pending_from(const BigNumber& n);
    // An answer is taken only when this node asked for it: the answer to the
    // last request of its kind, from the actor it was sent to.
    struct AwaitedAnswer {
        std::string message_id;
        ActorId peer;
        BigNumber from;
        BigNumber to;
        // The request whose answer is stored before this one's, if any.
        std::string after;
    };
    std::optional<AwaitedAnswer> awaited_answer(const std::optional<AwaitedAnswer>& awaited,
                                                const Responder& responder);
    std::string send(const std::string& packed, MessageType type, SendMode mode, MessageStatus status,
                     const Responder& responder);
    void send_light_data_request(const Responder& responder);
    void set_current_section(const BigNumber& section);
    void forget_recent_from(const BigNumber& n);
    // Runs the task on the pool and counts it until it ends.
    void post_job(const std::shared_ptr<ThreadPoolBoost>& pool, std::function<void()> task);
    void file_sections_job(const std::string& payload, const Responder& responder);
    void light_data_job(const DagLightPackage& package, const Responder& responder);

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
    std::unique_ptr<QTimer> intake_timer_;
    // Guards recent_ and its index; taken after sections_lock_ is released,
    // never before.
    std::mutex recent_mutex_;
    // Readers get the entries as const; memory alone changes one, in place
    // only while no reader holds it.
    using RecentMap = std::map<BigNumber, std::shared_ptr<RecentSection>>;
    RecentMap recent_;
    void remember_section(const BigNumber& n, std::shared_ptr<RecentSection> section);
    // The sections in memory that hold each transaction hash, so that the
    // duplicate search probes one table instead of every section.
    std::unordered_map<std::string, std::vector<BigNumber>> recent_hashes_;
    // Counts the changes of which sections are in memory and which of them
    // hold transactions: the extent of a duplicate search depends on nothing
    // else, so a walk's extent holds until the count, top or first changes.
    std::uint64_t recent_layout_ = 0;
    struct SearchExtent {
        std::uint64_t layout;
        BigNumber top;
        BigNumber first;
        int limit;
        BigNumber floor; // the lowest section the search reads
    };
    std::optional<SearchExtent> search_extent_;
    // Entries replaced or dropped under recent_mutex_, freed once it is
    // released: readers of memory do not wait for that.
    std::vector<std::shared_ptr<RecentSection>> displaced_;
    // Holds recent_mutex_ for a change of memory, and frees what the change
    // displaced after releasing it.
    class MemoryLock {
    public:
        explicit MemoryLock(Dag& dag);
        ~MemoryLock();
        MemoryLock(const MemoryLock&) = delete;
        MemoryLock& operator=(const MemoryLock&) = delete;

    private:
        Dag& dag_;
        std::unique_lock<std::mutex> lock_;
    };
    // Puts or replaces an entry, and drops one, keeping the index; the
    // caller holds a MemoryLock.
    void put_recent(const BigNumber& n, std::shared_ptr<RecentSection> section);
    // Adds a transaction just held for section n to its entry in place,
    // when there is one no reader holds; false otherwise. The caller holds a
    // MemoryLock.
    bool extend_recent(const BigNumber& n, const Transaction& transaction);
    RecentMap::iterator drop_recent(RecentMap::iterator it);
    void unindex_recent(const RecentMap::value_type& entry);
    void clear_recent();
    std::shared_mutex cached_transactions_lock_;
    std::set<Transaction> cached_transactions_;

    // Wiring (not owned).
    DagNetwork* network_ = nullptr;
    DagEvents* events_ = nullptr;
    const Dfs::DictionaryLookup* dictionary_ = nullptr;
    // Guarded by state_mutex_, like the section numbers.
    std::optional<ActorId> minting_authority_;
    ActorId genesis_sender_;
    BigNumber network_section_;
    std::function<std::uint64_t()> clock_;
    std::unordered_map<std::string, DagLastInfo> last_infos_;
    // The verified sender of each of those answers.
    std::unordered_map<std::string, ActorId> last_info_senders_;
    // The actor the running cycle follows, and the answers it waits for.
    ActorId sync_peer_;
    std::optional<AwaitedAnswer> awaited_files_;
    std::optional<AwaitedAnswer> awaited_light_;
    // The request whose file sections answer was the last stored whole.
    std::string admitted_files_id_;

    std::atomic<int> sync_phase_{0};
    std::atomic<int> check_phase_{0};
    std::atomic<bool> sync_requested_{false};
    std::atomic<bool> control_search_running_{false};
    std::atomic<std::uint64_t> control_search_started_{0};
    // One control generation at a time.
    std::atomic<bool> controls_busy_{false};
    // Serialises the steps of the synchronisation cycles (dispatch thread,
    // the node's timer and the pool jobs), so that a cycle's status, flags,
    // answers and target change together.
    std::recursive_mutex sync_mutex_;
    // Admits answers of file sections one at a time; taken before the
    // locks of admit_received_sections.
    std::mutex received_files_mutex_;
    // Jobs posted to the worker pools and not yet ended.
    JobCounter jobs_;

    // Guards sent_transactions_, not_approved_transactions_ and last_timestamp_.
    std::mutex sent_mutex_;
    std::uint64_t last_timestamp_ = 0;
    // Guards last_transaction_time_.
    std::mutex rate_mutex_;
    std::function<void(std::string_view)> step_hook_;
    // Serialises the read-modify-write of a section (additions, removals,
    // controls). Taken before sections_lock_, never while calling the cache.
    std::mutex write_mutex_;
    // Serialises the proofs and holding of grouped intake with each other
    // and with dropping what is held (a group's write runs beside them);
    // taken before the cache's lock and write_mutex_, and never by a path
    // that holds either.
    std::mutex intake_mutex_;
    // Guards what is held; a leaf: nothing is locked while it is held.
    std::mutex pending_mutex_;
    // Accepted and not yet in their section's file, by section; memory
    // (recent_) holds each section's file with these added.
    std::map<BigNumber, std::set<Transaction>> pending_added_;
    std::vector<PendingIntake> pending_intakes_;
    std::atomic<std::size_t> intake_group_{1};
    // One group written, and its verdicts sent, at a time; taken before
    // every other Dag lock. Recursive: a verdict's listener may ask for
    // balances, which flush first.
    std::recursive_mutex group_write_mutex_;
    // The writer thread and its wake-up (writer_mutex_ guards the flags).
    std::mutex writer_mutex_;
    std::condition_variable writer_wake_;
    bool writer_wanted_ = false;
    bool writer_stop_ = false;
    std::thread group_writer_;
    std::atomic<bool> background_write_{false};
};

// The section number minus its remainder modulo 20 (logged).
BigNumber align_down20(const BigNumber& n);
