#pragma once

// Balances per (actor, token) folded from all DAG sections up to one section,
// the cached section, kept in the SQLite file dag/cache/BalanceCache.db. A
// balance query reads the cached rows and replays only the later sections.
// The cache trails the top of the DAG by 15 to 34 sections and moves in
// steps of 20 or more, always to a multiple of 20. While folding it removes
// transactions that overdraw their sender.
//
// Locks: `mutex_` (recursive) guards the connection and every batch of
// statements; the Dag's section locks are taken while it is held, never the
// other way round. `section_mutex_` only guards the cached section number,
// so the Dag may read it while holding its own locks.

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chain/actor_id.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"

class Dag;
class DbConnector;
class OstrelNode;
class Transaction;
struct Section;

// Balance per (actor id, token id); a missing key reads as 0.
using BalanceMap = std::map<std::pair<ActorId, ActorId>, BigNumberFloat>;

struct CachedBalances {
    BigNumber section; // the cached section when the read began
    BalanceMap balances;
};

struct CacheResult {
    bool updated = false;
    BigNumber from = BigNumber() - 1; // first section folded in by this move
    BigNumber to = BigNumber() - 1;   // the new cached section
};

class DagCache {
public:
    using SectionGetter = std::function<std::optional<Section>(const BigNumber&)>;

    // The cache lags the top by at least this many sections and moves by at
    // least as many.
    static constexpr int kSafeDistance = 15;
    // The cached section is a multiple of this (the control-section spacing).
    static constexpr int kStep = 20;
    // Ids (or id pairs) per SELECT statement.
    static constexpr std::size_t kIdsPerSelect = 100;

    DagCache(OstrelNode* node, Dag* dag);
    ~DagCache();
    DagCache(const DagCache&) = delete;
    DagCache& operator=(const DagCache&) = delete;

    // Opens the database and creates its table when needed; true when open.
    bool open_database();
    // Releases the connection; the cached section and the file stay.
    void close_database();

    BigNumber cached_section() const;
    // Only moves up, unless forced; a forced move withdraws the promise.
    void set_cached_section(const BigNumber& section, bool force);
    // A fold found due while transactions wait for their write: it runs
    // after the write, and proofs meanwhile count its sections as folded,
    // so that each verdict is the one given had it run at once.
    void promise_fold(const BigNumber& target);
    // The promise goes when it reaches above `mark` (the sections go).
    void withdraw_promise_above(const BigNumber& mark);
    // The cached section, or the promised one when that is higher: what a
    // proof counts as folded.
    BigNumber folded_mark() const;

    // Moves the cache after a store and, in state Ready, announces the hash
    // of the newly cached interval to the neighbours.
    void update_and_announce();
    // The same up to `target` exactly (nothing when it is folded already).
    void fold_and_announce(const BigNumber& target);
    CacheResult check_and_update_cache(const BigNumber& top);
    // Folds up to `target` exactly; not updated when it is folded already.
    CacheResult fold_to(const BigNumber& target);
    // The section the top makes a fold due to, beyond the folded mark.
    std::optional<BigNumber> move_target(const BigNumber& top) const;
    // Where check_and_update_cache(top) folds to: the due move, or else
    // the promise not yet kept.
    std::optional<BigNumber> fold_target(const BigNumber& top) const;
    // The only writer of folded balances: (ok, first section folded).
    std::pair<bool, BigNumber> update_to_genesis_section(const BigNumber& safe_genesis_section,
                                                         const BigNumber& first_saved_section,
                                                         const SectionGetter& getter);

    BalanceMap calculate_balances(const std::vector<ActorId>& actors, const BigNumber& current_section,
                                  const BigNumber& first_saved_section, std::optional<BigNumber> limit);

    std::optional<BalanceMap> get_cached_balances_for_actors(const std::vector<ActorId>& actors);
    CachedBalances read_cached_balances();
    std::optional<CachedBalances> read_cached_balance(const std::vector<std::pair<ActorId, ActorId>>& keys);
    void write_cached_balance(const ActorId& actor, const ActorId& token, const BigNumberFloat& balance);
    // Installs balances received from a peer for `section`, with what the
    // transactions they count (`counted`) tell the proofs beside balances:
    // the ruling address of each token founded there and each sender's
    // latest Reward time, in the same commit.
    void write_cached_balances(const BalanceMap& balances, const std::optional<BigNumber>& section,
                               const std::vector<const Transaction*>& counted = {});

    // Replays the sections from `start` on top of `balances` and removes each
    // transaction that leaves its sender below zero; returns those senders.
    std::set<ActorId> remove_overdrawn_transactions(const BigNumber& start, const BalanceMap& balances);

    // The lowest balance of (actor, token), without `transaction`, from the
    // place the transaction takes in the order in which the cache folds
    // sections up to `top`: what the transaction may spend without leaving
    // the actor below zero at any later point of the fold. `own_section`
    // holds the stored transactions of the transaction's section.
    // `at_top`, when given, receives the actor's balance at the top;
    // `points`, when given, the balance at the transaction's place and after
    // each later transaction of the actor, up to the top.
    BigNumberFloat spendable_balance(const Transaction& transaction, const ActorId& actor, const ActorId& token,
                                     const BigNumber& top, const BigNumber& first_saved_section,
                                     const std::set<Transaction>& own_section, BigNumberFloat* at_top = nullptr,
                                     std::vector<BigNumberFloat>* points = nullptr);
    // True when a folded row of the token exists: the token has a supply.
    bool token_has_rows(const ActorId& token);
    // The sender of the token's folded InitContract, its ruling address.
    std::optional<ActorId> token_ruler(const ActorId& token);
    // Lowers the folded mark to `mark` (a multiple of the step, or -1),
    // taking the transactions of the sections above it back out of the
    // folded rows, in one SQL transaction with the mark. False, changing
    // nothing, when the mark is not above `mark` or a write fails.
    bool fold_back(const BigNumber& mark, const SectionGetter& getter);
    // Applies a transaction stored into an already folded section to the
    // folded rows, so that it is counted, and drops its note in the same
    // commit. The caller holds lock().
    void take_in(const Transaction& transaction);
    // Notes transactions about to be written into the folded section, before
    // the write: a stop between the write and take_in leaves the notes. The
    // caller holds lock(). False when the notes were not committed.
    bool note_take_in(const BigNumber& section, const std::vector<std::string>& hashes);
    // At start: each noted transaction that its still folded section holds
    // is taken in; every other note is dropped.
    void settle_take_ins(const SectionGetter& getter);
    // The latest time of a Reward by `sender` in the folded sections, kept
    // beside the balances and committed with them; empty when none.
    std::optional<std::uint64_t> folded_reward_time(const ActorId& sender) const;
    // At start: a file whose reward times were not written with its mark (an
    // older file) has them rebuilt from the folded sections.
    void settle_reward_times(const SectionGetter& getter);
    // The folded-section mark committed with the balances; empty for a file
    // that has none.
    std::optional<BigNumber> stored_cached_section();
    // Held while the Dag stores into a section the cache may be folding.
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex_); }
    // Called at each write step of a move ("rows", "commit", "range"); tests
    // end the process there to check what a restart finds.
    void set_step_hook(std::function<void(std::string_view)> hook) { step_hook_ = std::move(hook); }

    // Whether a + b, worked out exactly, fits the significant digits an
    // amount keeps: only then does what leaves one balance arrive in
    // another digit for digit. A NaN side counts as fitting (nothing to keep).
    static bool exact_sum(const BigNumberFloat& a, const BigNumberFloat& b);
    // The same for many sums with one addend, read once. Two integers of at
    // most 18 digits always sum exactly: their digits are worked out only for
    // a sum with another kind of number. One thread's object.
    class Addend {
    public:
        explicit Addend(const BigNumberFloat& value, bool negated = false);
        bool exact_with(const BigNumberFloat& other) const;

    private:
        void read_digits() const;

        BigNumberFloat value_;
        bool nan_ = false;
        bool negated_ = false;
        bool small_integer_ = false;
        mutable bool read_ = false;
        mutable bool negative_ = false;
        mutable std::string digits_;
        mutable std::size_t fraction_ = 0;
    };
    static constexpr std::size_t kAmountDigits = 60;

    // The balance rule of every transaction type, and its exact inverse.
    static void apply_transaction(const Transaction& transaction, BalanceMap& balances);
    static void revert_transaction(const Transaction& transaction, BalanceMap& balances);

private:
    // Reward time changes of an open SQL transaction, taken into the kept
    // copy once it commits; an empty value removes the sender's time.
    using RewardTimes = std::map<ActorId, std::optional<std::uint64_t>>;
    bool open_database_locked();
    // Notes a folded Reward's time in the file and in `pending`.
    void note_reward_time(const Transaction& transaction, RewardTimes& pending);
    bool write_reward_time(const ActorId& sender, const std::optional<std::uint64_t>& time);
    void keep_reward_times(const RewardTimes& committed);
    void load_reward_times();
    void write_mark(const BigNumber& section);
    // Records or forgets the ruling address of the token an InitContract founds.
    void note_ruler(const Transaction& transaction, bool revert);
    void step(std::string_view name) const {
        if (step_hook_) step_hook_(name);
    }

    OstrelNode* node_;
    Dag* dag_;
    BigNumber cached_section_ = BigNumber() - 1;
    BigNumber promised_section_ = BigNumber() - 1;
    mutable std::mutex section_mutex_; // guards both marks
    std::unique_ptr<DbConnector> connection_;
    bool initialised_ = false;
    // The folded rows of single actors as last read, with the cached section
    // they were read at, so that the balance check of each transaction does
    // not read the file again, nor wait for the connection while a write
    // holds it. Filled under mutex_ only; emptied (under mutex_) before any
    // row may change: at every row write, commit or rollback and every
    // change of connection. rows_mutex_ guards the map and is a leaf.
    struct ActorRows {
        BigNumber mark;
        BalanceMap rows;
    };
    std::map<ActorId, ActorRows> actor_rows_;
    mutable std::mutex rows_mutex_;
    static constexpr std::size_t kMaxActorRows = 4096;
    void forget_actor_rows();
    // The kept rows of the actor read at `mark`, if any.
    std::optional<BalanceMap> kept_actor_rows(const ActorId& actor, const BigNumber& mark) const;
    // Runs a transaction statement (BEGIN, COMMIT, ROLLBACK) on the
    // connection; the kept rows go with its end.
    bool transaction_statement(const char* sql);
    bool in_transaction_ = false; // between BEGIN and its end, under mutex_
    std::recursive_mutex mutex_;
    std::function<void(std::string_view)> step_hook_;
    // The committed reward_times table, one entry per rewarded sender: every
    // Reward's proof reads it. reward_mutex_ guards it and is a leaf.
    std::map<ActorId, std::uint64_t> reward_times_;
    mutable std::mutex reward_mutex_;
};
