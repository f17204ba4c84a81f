#include "chain/dag.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "chain/actor_index.h"
#include "chain/chain_constants.h"
#include "chain/chain_ids.h"
#include "chain/dag_events.h"
#include "chain/dag_network.h"
#include "chain/section.h"
#include "dfs/dictionary_lookup.h"
#include "managers/ostrel_node.h"
#include "utils/encoding.h"
#include "utils/file_flush.h"
#include "utils/file_io.h"
#include "utils/fs_path.h"
#include "utils/hash.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"

#include <QTimer>

namespace fs = std::filesystem;

namespace {

BigNumber number(long long value) {
    BigNumber n;
    n = value;
    return n;
}

std::string hex(const BigNumber& n) { return n.to_string(NumeralBase::Hexadecimal); }

BigNumber at_least_zero(const BigNumber& n) { return n < 0 ? number(0) : n; }

std::string joined(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// Removal threads get absolute paths: nothing they delete may depend on a
// current directory that changes after they start.
fs::path absolute_path(const fs::path& path) {
    std::error_code ec;
    auto result = fs::absolute(path, ec);
    return ec ? path : result;
}

// Throws std::system_error when the thread cannot be started.
void remove_detached(const fs::path& folder) {
    std::thread([target = absolute_path(folder)] {
        std::error_code ec;
        fs::remove_all(target, ec);
    }).detach();
}

// The block folders dag/hex(q) for q from 0 to `top`, read from the folder
// itself so that a huge top never turns into a huge loop.
std::vector<fs::path> block_folders(const BigNumber& top) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::directory_iterator it(std::string(chain::kDagFolder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.size() > 64 || !Utils::is_lower_hex(name) || name.starts_with("0x")) continue;
        if (name.size() > 1 && name.front() == '0') continue;
        const auto q = BigNumber::create(name, NumeralBase::Hexadecimal);
        if (!q || *q < 0 || *q > top) continue;
        std::error_code type_ec;
        if (it->is_directory(type_ec)) folders.push_back(it->path());
    }
    return folders;
}

} // namespace

namespace chain {

const BigNumber kControlSpacing = number(kControlSectionSpacing);
const BigNumber kControlSpacingMinusOne = kControlSpacing - 1;
const BigNumber kSectionsPerFolderNumber = number(kSectionsPerFolder);

} // namespace chain

std::size_t Dag::ActorTextHash::operator()(const std::pair<ActorId, std::string>& key) const noexcept {
    const std::size_t a = std::hash<ActorId>()(key.first);
    const std::size_t b = std::hash<std::string>()(key.second);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

Dag::Dag(OstrelNode* node)
    : node_(node), transaction_cache_(node), cache_(node, this), current_section_(number(-1)),
      first_saved_section_(number(-1)), timer_(std::make_unique<QTimer>()),
      intake_timer_(std::make_unique<QTimer>()) {
    migrate_folders();

    remove_leftover_folders();

    const OstrelSettings settings = Utils::load_settings();
    if (settings.dag_mode)
        mode_ = *settings.dag_mode;
    else
        set_mode(DagMode::Light);
    if (settings.minting_authority) {
        if (auto authority = ActorId::from_string(*settings.minting_authority))
            minting_authority_ = std::move(*authority);
        else
            LOG_MESSAGE(LogLevel::Warning, "[Dag] The minting authority {} is not an actor id",
                        *settings.minting_authority);
    }

    load_range();

    transaction_cache_.ensure_database();
    cache_.open_database();
    // The mark committed with the balances is the truth: the range file is
    // written after them and may be behind after a crash.
    if (const auto mark = cache_.stored_cached_section()) cache_.set_cached_section(*mark, true);
    // A transaction written into a folded section just before a stop is
    // counted now, once.
    cache_.settle_take_ins([this](const BigNumber& n) { return section(n); });
    cache_.settle_reward_times([this](const BigNumber& n) { return section(n); });
    // Received sections are written in groups, and the range file written
    // after them commits each group: files above it were never counted. A
    // section the cache has folded is counted, and stays.
    if (const BigNumber top = current_section(); mode() == DagMode::Full && top >= 0) {
        const BigNumber cached = cache_.cached_section();
        remove_uncommitted_sections(top < cached ? cached : top);
    }

    // Section 0 may hold other transactions beside its Genesis.
    if (const auto genesis = section(number(0)); genesis && !genesis->transactions.empty()) {
        note_genesis(*genesis);
        ActorId founder;
        {
            std::lock_guard lock(state_mutex_);
            founder = genesis_sender_;
        }
        if (auto* index = node_ ? node_->actor_index() : nullptr; index && !founder.is_empty())
            index->set_network_id(founder);
    }

    if (mode() == DagMode::Light) {
        // A light node starts every run from an empty section store.
        clear();
        cache_.close_database();
        cache_.open_database();
    }
    LOG_MESSAGE(LogLevel::None, "[Dag] Started. Mode: {}", mode());
}

// Jobs on the pools hold a pointer to this Dag. What is held is written,
// without verdicts: the network may be gone already.
Dag::~Dag() {
    wait_jobs();
    stop_group_writer();
    std::lock_guard group(group_write_mutex_);
    (void)write_pending_intake();
    // A fold promised to the writer is kept, as it would have been at once.
    (void)cache_.check_and_update_cache(current_section());
}

void Dag::load_range() {
    std::ifstream file(std::string(chain::kRangeFile), std::ios::binary | std::ios::ate);
    if (!file.is_open()) {
        clear();
        return;
    }
    const std::streamoff size = file.tellg();
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    file.seekg(0);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    file.close();

    const auto range = json_convert::from_json_string<SectionRange>(text);
    if (!range) return;
    const auto first = BigNumber::create(range->first, NumeralBase::Hexadecimal);
    const auto last = BigNumber::create(range->last, NumeralBase::Hexadecimal);
    const auto last_cached = BigNumber::create(range->last_cached, NumeralBase::Hexadecimal);
    // First or last not a number: go on as with an unreadable range file.
    if (!first || !last) return;

    raise_current_section(*last);
    {
        std::lock_guard lock(state_mutex_);
        first_saved_section_ = *first;
    }
    if (mode() == DagMode::Full && !(*first == 0)) {
        // The stored data does not begin at the genesis section.
        clear();
        cache_.close_database();
        cache_.open_database();
    } else if (last_cached) {
        cache_.set_cached_section(*last_cached, false);
    }
    LOG_MESSAGE(LogLevel::None, "[Dag] Loaded: {}, first: {}, last cached: {}", current_section(),
                first_saved_section(), cache_.cached_section());
}

std::string Dag::section_folder(const BigNumber& n) {
    return fmt::format("{}/{}", chain::kDagFolder, hex(n / chain::kSectionsPerFolderNumber));
}

std::string Dag::section_path(const BigNumber& n) { return fmt::format("{}/{}", section_folder(n), hex(n)); }

namespace {

// A section's file below the data folder, the current directory. Its name
// is made of the section's number alone, so it needs none of the checks
// (nor the canonical form, a walk of the folders) of a path from outside.
fs::path section_file(const BigNumber& n) { return fs::path(Dag::section_path(n)); }

// The old content of a section file a received group replaces, kept until
// the group is committed.
fs::path backup_file(const fs::path& target) {
    fs::path old = target;
    old += ".old";
    return old;
}

} // namespace

std::optional<Section> Dag::section(const BigNumber& n) {
    try {
        std::shared_lock lock(sections_lock_);
        const auto bytes = Utils::read_file(section_file(n));
        if (!bytes) return std::nullopt;
        auto parsed = json_convert::from_json_string<Section>(std::string_view(
            reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (!parsed) return std::nullopt;
        parsed->number = n;
        return std::move(*parsed);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::shared_ptr<const RecentSection> Dag::recent_section(const BigNumber& n) {
    MemoryLock lock(*this);
    if (const auto it = recent_.find(n); it != recent_.end()) return it->second;
    // Loaded under the lock: a write that lands meanwhile replaces the entry
    // after this one, never before it.
    std::shared_ptr<RecentSection> loaded;
    if (auto stored = section(n)) {
        loaded = RecentSection::of(std::move(*stored));
    }
    if (n + kRecentSections >= current_section()) {
        put_recent(n, std::move(loaded));
        return recent_.at(n);
    }
    return with_pending(n, std::move(loaded));
}

std::optional<Section> Dag::stored_section(const BigNumber& n) {
    std::shared_ptr<const RecentSection> kept;
    {
        std::lock_guard lock(recent_mutex_);
        const auto it = recent_.find(n);
        if (it != recent_.end() && it->second) {
            std::lock_guard held(pending_mutex_);
            if (!pending_added_.contains(n)) kept = it->second;
        }
    }
    // Copied with the lock released: an entry somebody holds is never
    // changed in place, only replaced.
    if (kept) return kept->section;
    return section(n);
}

void Dag::remember_section(const BigNumber& n, std::shared_ptr<RecentSection> section) {
    const BigNumber floor = current_section() - kRecentSections;
    MemoryLock lock(*this);
    put_recent(n, std::move(section));
    // The sections far below the top are rarely read again.
    while (!recent_.empty() && recent_.begin()->first < floor) drop_recent(recent_.begin());
}

namespace {

bool holds_transactions(const std::shared_ptr<RecentSection>& entry) {
    return entry && !entry->section.transactions.empty();
}

} // namespace

std::shared_ptr<RecentSection> Dag::with_pending(const BigNumber& n, std::shared_ptr<RecentSection> section) {
    std::lock_guard lock(pending_mutex_);
    const auto held = pending_added_.find(n);
    if (held == pending_added_.end()) return section;
    auto entry = std::make_shared<RecentSection>();
    if (section) {
        entry->section = section->section;
        entry->hashes = section->hashes;
    } else {
        entry->section.number = n;
    }
    for (const Transaction& t : held->second)
        if (entry->section.transactions.insert(t).second) entry->hashes.insert(t.hash());
    return entry;
}

void Dag::put_recent(const BigNumber& n, std::shared_ptr<RecentSection> section) {
    // Memory is the file with the transactions held for it added.
    section = with_pending(n, std::move(section));
    bool layout_changed = true;
    if (const auto it = recent_.find(n); it != recent_.end()) {
        // A section rewritten with transactions still in it leaves every
        // search's extent as it was.
        layout_changed = holds_transactions(it->second) != holds_transactions(section);
        unindex_recent(*it);
        displaced_.push_back(std::move(it->second));
        recent_.erase(it);
    }
    if (section)
        for (const std::string& hash : section->hashes) recent_hashes_[hash].push_back(n);
    recent_.emplace(n, std::move(section));
    if (layout_changed) ++recent_layout_;
}

bool Dag::extend_recent(const BigNumber& n, const Transaction& transaction) {
    const auto it = recent_.find(n);
    // Readers take their copy of an entry under the lock held here: an entry
    // only memory holds stays unread until it is released.
    if (it == recent_.end() || !it->second || it->second.use_count() != 1) return false;
    // What the last reader did with the entry comes before its release.
    std::atomic_thread_fence(std::memory_order_acquire);
    RecentSection& entry = *it->second;
    const bool was_empty = entry.section.transactions.empty();
    if (!entry.section.transactions.insert(transaction).second) return true;
    std::string hash = transaction.hash();
    entry.hashes.insert(hash);
    {
        // The steps worked out over the section as it was no longer hold.
        std::lock_guard steps(entry.steps_mutex);
        entry.steps.clear();
    }
    recent_hashes_[std::move(hash)].push_back(n);
    if (was_empty) ++recent_layout_;
    return true;
}

void Dag::unindex_recent(const RecentMap::value_type& entry) {
    if (!entry.second) return;
    for (const std::string& hash : entry.second->hashes) {
        const auto found = recent_hashes_.find(hash);
        if (found == recent_hashes_.end()) continue;
        std::erase(found->second, entry.first);
        if (found->second.empty()) recent_hashes_.erase(found);
    }
}

Dag::RecentMap::iterator Dag::drop_recent(RecentMap::iterator it) {
    unindex_recent(*it);
    ++recent_layout_;
    displaced_.push_back(std::move(it->second));
    return recent_.erase(it);
}

Dag::MemoryLock::MemoryLock(Dag& dag) : dag_(dag), lock_(dag.recent_mutex_) {}

Dag::MemoryLock::~MemoryLock() {
    std::vector<std::shared_ptr<RecentSection>> displaced;
    displaced.swap(dag_.displaced_);
    lock_.unlock();
}

void Dag::clear_recent() {
    for (auto& entry : recent_) displaced_.push_back(std::move(entry.second));
    recent_.clear();
    recent_hashes_.clear();
    ++recent_layout_;
}

BigNumber Dag::current_section() const {
    std::lock_guard lock(state_mutex_);
    return current_section_;
}

BigNumber Dag::first_saved_section() const {
    std::lock_guard lock(state_mutex_);
    return first_saved_section_;
}

void Dag::raise_current_section(const BigNumber& section) {
    std::lock_guard lock(state_mutex_);
    if (section > current_section_) current_section_ = section;
}

void Dag::set_mode(DagMode mode) {
    mode_ = mode;
    Utils::update_settings([mode](OstrelSettings& settings) { settings.dag_mode = mode; });
}

void Dag::clear() {
    LOG_MESSAGE(LogLevel::None, "[Dag] Clearing...");
    drop_pending_from(number(0));
    const BigNumber top = current_section() / chain::kSectionsPerFolderNumber;

    std::error_code ec;
    fs::remove(std::string(chain::kBalanceCacheDb), ec);
    fs::remove(std::string(chain::kRangeFile), ec);

    const std::string suffix = "_del_" + Utils::random_hex(4);
    std::vector<fs::path> moved;
    for (const auto& folder : block_folders(top)) {
        fs::path target = folder;
        target += suffix;
        std::error_code rename_ec;
        fs::rename(folder, target, rename_ec);
        if (!rename_ec) moved.push_back(absolute_path(target));
    }
    if (!moved.empty()) {
        try {
            std::thread([moved] {
                for (const auto& folder : moved) {
                    std::error_code remove_ec;
                    fs::remove_all(folder, remove_ec);
                }
            }).detach();
        } catch (const std::system_error&) {
            for (const auto& folder : moved) fs::remove_all(folder, ec);
        }
    }

    {
        MemoryLock recent(*this);
        clear_recent();
    }
    std::unique_lock lock(cached_transactions_lock_);
    cached_transactions_.clear();
    {
        std::lock_guard state(state_mutex_);
        current_section_ = number(-1);
        first_saved_section_ = number(-1);
    }
    status_ = DagStatus::Started;
    cache_.close_database();
    cache_.open_database();
    // The emptied cache holds nothing folded: a cached section kept from
    // before would make later moves skip the sections it claims to hold.
    cache_.set_cached_section(number(-1), true);
    LOG_MESSAGE(LogLevel::None, "[Dag] Cleared");
}

// Block folders moved aside by a clearing whose removal the end of the
// process cut short.
void Dag::remove_leftover_folders() {
    std::error_code ec;
    for (fs::directory_iterator it(std::string(chain::kDagFolder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find("_del_") == std::string::npos) continue;
        std::error_code type_ec;
        if (!it->is_directory(type_ec)) continue;
        try {
            remove_detached(it->path());
        } catch (const std::system_error&) {
            fs::remove_all(it->path(), type_ec);
        }
    }
}

void Dag::migrate_folders() {
    const fs::path dag{std::string(chain::kDagFolder)};
    const fs::path to_remove(joined(chain::kDagFolder, chain::kToRemoveSuffix));
    const fs::path migrated(joined(chain::kDagFolder, chain::kMigratedSuffix));
    std::error_code ec;

    if (fs::exists(to_remove, ec)) remove_detached(to_remove);

    if (fs::exists(dag, ec) && !fs::exists(migrated, ec)) {
        std::ofstream(migrated, std::ios::binary).close();
        std::error_code rename_ec;
        fs::rename(dag, to_remove, rename_ec);
        remove_detached(to_remove);
        fs::remove(std::string(chain::kBalanceCacheDb), ec);
        fs::remove(std::string(chain::kRangeFile), ec);
        std::lock_guard lock(state_mutex_);
        current_section_ = number(-1);
        first_saved_section_ = number(-1);
    }
}

// ===========================================================================
// Wiring.

namespace {

DagEvents& no_events() {
    static DagEvents none;
    return none;
}

std::uint64_t now_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Replaces the file in one step: the text goes to a temporary file beside it,
// is flushed to the disk and then renamed over the target, so a crash leaves
// either the old or the new content, never a part of it.
// `step` is told "<what> temporary", "<what> synced" and "<what> renamed" as
// each step ends.
bool write_file_atomically(const fs::path& target, std::string_view content, std::string_view what,
                           const std::function<void(std::string_view)>& step) {
    const auto reached = [&](std::string_view name) {
        if (step) step(fmt::format("{} {}", what, name));
    };
    fs::path temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else written += static_cast<std::size_t>(n);
    }
    if (ok) reached("temporary");
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok) reached("synced");
    std::error_code ec;
    if (ok) fs::rename(temporary, target, ec);
    if (!ok || ec) {
        fs::remove(temporary, ec);
        return false;
    }
    reached("renamed");
    return true;
}

std::string decimal(const BigNumber& n) { return n.to_string(NumeralBase::Decimal); }

} // namespace

void Dag::set_network(DagNetwork* network) { network_ = network; }

void Dag::note_genesis(const Section& genesis) {
    std::lock_guard lock(state_mutex_);
    // Section 0 takes other transactions beside its one Genesis while it is
    // near the top: they must not unname the network.
    const Transaction* found = nullptr;
    std::size_t count = 0;
    for (const Transaction& t : genesis.transactions) {
        if (t.type() != TransactionType::Genesis) continue;
        found = &t;
        ++count;
    }
    genesis_sender_ = count == 1 ? found->sender() : ActorId();
}

void Dag::set_events(DagEvents* events) {
    events_ = events;
    transaction_cache_.set_events(events);
}

void Dag::set_dictionary_lookup(const Dfs::DictionaryLookup* lookup) { dictionary_ = lookup; }

void Dag::set_minting_authority(const ActorId& id) {
    std::lock_guard lock(state_mutex_);
    minting_authority_ = id;
}

ActorId Dag::minting_authority() const {
    {
        std::lock_guard lock(state_mutex_);
        if (minting_authority_) return *minting_authority_;
    }
    return network_id();
}

DagEvents& Dag::events() const { return events_ ? *events_ : no_events(); }

ActorId Dag::network_id() const {
    if (node_) {
        if (ActorId id = node_->network_id(); !id.is_empty()) return id;
    }
    // The actor that signed the stored genesis names the network too.
    std::lock_guard lock(state_mutex_);
    return genesis_sender_;
}

void Dag::set_network_id(const ActorId& id) {
    if (auto* index = node_ ? node_->actor_index() : nullptr) index->set_network_id(id);
}

Actor<KeyPublic> Dag::actor_requesting(const ActorId& id) const {
    return network_ ? network_->actor_requesting(id) : Actor<KeyPublic>();
}

void Dag::set_clock(std::function<std::uint64_t()> clock) {
    std::lock_guard lock(state_mutex_);
    clock_ = std::move(clock);
}

std::uint64_t Dag::clock_now() const {
    std::function<std::uint64_t()> clock;
    {
        std::lock_guard lock(state_mutex_);
        clock = clock_;
    }
    return clock ? clock() : now_ms();
}

BigNumber Dag::network_section() const {
    std::lock_guard lock(state_mutex_);
    return network_section_;
}

// ===========================================================================
// Section storage.

std::optional<bool> Dag::save_section(const Section& section) {
    std::unique_lock lock(sections_lock_);
    const std::string folder = section_folder(section.number);
    std::error_code ec;
    const bool exists = fs::exists(folder, ec);
    if (ec) return std::nullopt;
    // One level only: the caches create "dag" itself when they open.
    if (!exists && !fs::create_directory(folder, ec)) return std::nullopt;

    const std::string text = json_convert::to_json_string(section);
    if (!write_file_atomically(section_file(section.number), text, "section", step_hook_)) return std::nullopt;
    lock.unlock();
    if (section.number == 0) note_genesis(section);
    // What a later read of the file gives: the text parsed back.
    remember_section(section.number, RecentSection::of(section));
    update_range();
    return true;
}

std::size_t Dag::write_received_group(const std::vector<StagedSection>& group) {
    if (group.empty()) return 0;
    const auto reached = [this](std::string_view name) {
        if (step_hook_) step_hook_(name);
    };
    const fs::path dag_folder{std::string(chain::kDagFolder)};
    std::vector<fs::path> targets;
    std::vector<fs::path> temporaries;
    std::set<std::string> folders;
    bool new_folder = false;
    // Readers wait for the renames only: the temporary files and the flush
    // leave every section file as it was.
    std::unique_lock lock(sections_lock_, std::defer_lock);
    for (const StagedSection& staged : group) {
        const std::string folder = section_folder(staged.section.number);
        std::error_code ec;
        // A group's sections share a few folders: each is looked at once.
        if (!folders.contains(folder)) {
            const bool exists = fs::exists(folder, ec);
            if (ec || (!exists && !fs::create_directory(folder, ec))) break;
            new_folder = new_folder || !exists;
        }
        const fs::path path = section_file(staged.section.number);
        fs::path temporary = path;
        temporary += ".tmp";
        if (!Utils::write_file_unflushed(temporary, json_convert::to_json_string(staged.section))) {
            fs::remove(temporary, ec);
            break;
        }
        targets.push_back(path);
        temporaries.push_back(std::move(temporary));
        folders.insert(folder);
    }
    if (targets.empty()) return 0;
    reached("sections temporary");
    // One wait for the disk for the whole group.
    if (!Utils::flush_file_system(dag_folder)) {
        for (const fs::path& temporary : temporaries) {
            std::error_code ec;
            fs::remove(temporary, ec);
        }
        return 0;
    }
    reached("sections synced");
    lock.lock();
    std::size_t renamed = 0;
    for (; renamed < targets.size(); ++renamed) {
        std::error_code ec;
        // A file replaced keeps its old content under a second name until
        // the group is committed or undone: a link, no copy.
        if (group[renamed].existed) {
            const fs::path old = backup_file(targets[renamed]);
            fs::remove(old, ec);
            fs::create_hard_link(targets[renamed], old, ec);
            if (ec) break;
        }
        fs::rename(temporaries[renamed], targets[renamed], ec);
        if (ec) {
            std::error_code remove_ec;
            if (group[renamed].existed) fs::remove(backup_file(targets[renamed]), remove_ec);
            break;
        }
        if (renamed == 0 && targets.size() > 1) reached("sections renamed in part");
    }
    lock.unlock();
    for (std::size_t k = renamed; k < temporaries.size(); ++k) {
        std::error_code ec;
        fs::remove(temporaries[k], ec);
    }
    // The renames, and the folders made for them, stay after a crash.
    bool flushed = true;
    for (const std::string& folder : folders) flushed = Utils::flush_folder(fs::path(folder)) && flushed;
    if (new_folder) flushed = Utils::flush_folder(dag_folder) && flushed;
    if (!flushed) {
        // Not known to be on the disk: nothing of the group counts.
        settle_received_group(group, renamed, false);
        return 0;
    }
    reached("sections renamed");
    return renamed;
}

void Dag::settle_received_group(const std::vector<StagedSection>& group, std::size_t written, bool committed) {
    std::set<std::string> folders;
    for (std::size_t k = 0; k < written && k < group.size(); ++k) {
        const fs::path target = section_file(group[k].section.number);
        std::error_code ec;
        if (committed) {
            if (group[k].existed) fs::remove(backup_file(target), ec);
            continue;
        }
        // Undone: a new file goes, a replaced one gets its old content back.
        if (group[k].existed) fs::rename(backup_file(target), target, ec);
        else fs::remove(target, ec);
        folders.insert(section_folder(group[k].section.number));
    }
    for (const std::string& folder : folders) (void)Utils::flush_folder(fs::path(folder));
}

namespace {

// A section's file or folder name: lower-case hex digits only.
std::optional<BigNumber> section_name_number(std::string_view name) {
    if (name.empty() || name.size() > 64) return std::nullopt;
    for (const char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    auto n = BigNumber::create(std::string(name), NumeralBase::Hexadecimal);
    if (!n) return std::nullopt;
    return std::move(*n);
}

} // namespace

void Dag::remove_uncommitted_sections(const BigNumber& last) {
    const BigNumber last_folder = last / chain::kSectionsPerFolderNumber;
    std::error_code ec;
    for (fs::directory_iterator folders(std::string(chain::kDagFolder), ec), end; !ec && folders != end;
         folders.increment(ec)) {
        std::error_code type_ec;
        if (!folders->is_directory(type_ec)) continue;
        const auto folder_number = section_name_number(folders->path().filename().string());
        if (!folder_number || *folder_number < last_folder) continue;
        bool removed = false;
        for (fs::directory_iterator files(folders->path(), type_ec); !type_ec && files != end;
             files.increment(type_ec)) {
            const std::string name = files->path().filename().string();
            const bool temporary = name.ends_with(".tmp") || name.ends_with(".old");
            const auto n = section_name_number(
                std::string_view(name).substr(0, temporary ? name.size() - 4 : name.size()));
            if (!n || (!temporary && !(*n > last))) continue;
            std::error_code remove_ec;
            if (fs::remove(files->path(), remove_ec)) removed = true;
            if (!temporary && n)
                LOG_MESSAGE(LogLevel::Warning, "[Dag] Section {} above the stored range removed", *n);
        }
        if (removed) (void)Utils::flush_folder(folders->path());
    }
}

bool Dag::update_range() {
    std::lock_guard lock(range_mutex_);
    const BigNumber first = first_saved_section();
    const BigNumber last = current_section();
    const SectionRange range{hex(first), hex(last), hex(cache_.cached_section())};

    // An unreadable range file never blocks the write.
    if (const auto bytes = Utils::read_file(fs::path(std::string(chain::kRangeFile)))) {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (auto stored = json_convert::from_json_string<SectionRange>(text)) {
            // Most stores leave the range as it was: no write, no flush.
            if (stored->first == range.first && stored->last == range.last &&
                stored->last_cached == range.last_cached)
                return true;
            if (auto existing = BigNumber::create(stored->first, NumeralBase::Hexadecimal)) {
                if (!(*existing == -1) && !(first == -1) && first < *existing) {
                    LOG_MESSAGE(LogLevel::None, "[Dag] update_range blocked: new first {} < existing {}", first,
                                *existing);
                    return false;
                }
            }
        }
    }
    if (!write_file_atomically(fs::path(std::string(chain::kRangeFile)), json_convert::to_json_string(range), "range",
                               step_hook_)) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Failed to open range file for writing");
        return false;
    }
    return true;
}

std::optional<DagControl> Dag::section_control(const BigNumber& n) {
    const auto stored = section(n);
    if (!stored || !stored->control) return std::nullopt;
    return DagControl{n, *stored->control};
}

std::optional<bool> Dag::set_control(const BigNumber& n, const std::string& control) {
    if (!(n % chain::kControlSectionSpacing == 0)) return std::nullopt;
    std::lock_guard write(write_mutex_);
    Section stored = section(n).value_or(Section{n, {}, std::nullopt});
    if (stored.control && *stored.control == control) return true;
    stored.control = control;
    if (!save_section(stored)) return std::nullopt;
    return false;
}

void Dag::force_full_mode() {
    if (mode() == DagMode::Full) return;
    set_mode(DagMode::Full);
    clear();
    request_sync();
}

void Dag::force_light_mode() {
    if (mode() == DagMode::Light) return;
    set_mode(DagMode::Light);
    clear();
    request_sync();
}

void Dag::request_sync() {
    std::lock_guard cycle(sync_mutex_);
    if (ready_as_founder()) return;
    if (status() == DagStatus::Sync) return;
    events().dag_timer_start(15001);
    status_ = DagStatus::Sync;
    events().dag_status(DagStatus::Sync);
    {
        std::lock_guard lock(state_mutex_);
        last_infos_.clear();
        last_info_senders_.clear();
    }
    sync_phase_ = 1;
    if (network_) network_->request_sync_last_info();
}

BalanceMap Dag::calculate_balances(const std::vector<ActorId>& actors, std::optional<BigNumber> last_section) {
    // Balances come from the files: what is held goes there first.
    flush_intake();
    return cache_.calculate_balances(actors, current_section(), first_saved_section(), std::move(last_section));
}

void Dag::stop_control_search() {
    control_search_running_ = false;
    control_search_started_ = 0;
    events().dag_timer_stop();
    events().dag_search_control_ended();
}

BigNumber align_down20(const BigNumber& n) {
    LOG_MESSAGE(LogLevel::None, "align_down20 {}", n);
    return n - n % chain::kControlSectionSpacing;
}

// ===========================================================================
// Intake.

void Dag::apply_first_saved_rule(const BigNumber& n) {
    const DagMode current_mode = mode();
    bool updated = false;
    {
        std::lock_guard lock(state_mutex_);
        // In Light mode the genesis section never counts as the first saved.
        if (first_saved_section_ == -1 && n >= 0 &&
            (current_mode == DagMode::Full || (current_mode == DagMode::Light && !(n == 0)))) {
            first_saved_section_ = n;
            updated = true;
        }
    }
    if (updated) LOG_MESSAGE(LogLevel::None, "[Dag] Updated first_saved_section to {}", n);
}

Utils::expected<void, TransactionProveError> Dag::network_transaction(const Transaction& transaction, Origin origin) {
    const BigNumber n = transaction.section();
    if (transaction.type() == TransactionType::Reward && origin != Origin::RewardFlow) {
        if (network_)
            network_->broadcast_transaction_result({n, transaction.hash(), TransactionProveError::RewardOutsideFlow});
        return Utils::unexpected(TransactionProveError::RewardOutsideFlow);
    }

    // The sender's signature is checked once here for Regular transactions
    // and the verdict reused by the proof below.
    std::optional<bool> signature;
    std::optional<Actor<KeyPublic>> sender;
    std::optional<std::string> content_hash;
    const std::uint64_t now = clock_now();
    if (transaction.type() == TransactionType::Regular || transaction.type() == TransactionType::Reward) {
        if (too_often(transaction, now)) return Utils::unexpected(TransactionProveError::TooOften);
    }
    if (transaction.type() == TransactionType::Regular) {
        // Only a transaction its sender really signed may hold the sender's
        // slot: a forged one would otherwise lock the sender out.
        sender = actor_requesting(transaction.sender());
        content_hash = transaction.calculate_hash();
        signature = transaction.verify(*sender, *content_hash);
        if (*signature) record_receipt(transaction, now);
    }

    const DagStatus current_status = status();
    if (current_status != DagStatus::Ready && current_status != DagStatus::Final) {
        if (mode() == DagMode::Light || sync_requested_) add_to_cached_tx(transaction);
        bool raised = false;
        BigNumber from;
        BigNumber to;
        {
            std::lock_guard lock(state_mutex_);
            if (n > network_section_ && n <= network_section_ + kSectionDistance) {
                network_section_ = n;
                raised = true;
                from = current_section_;
                to = network_section_;
            }
        }
        if (raised) events().dag_sync_start(from, to);
        return {};
    }

    const std::string* calculated = content_hash ? &*content_hash : nullptr;
    if (intake_group_.load() > 1)
        return hold_transaction(transaction, signature, sender ? &*sender : nullptr, calculated, now);

    const auto stored = section(n);
    const TransactionProveError error =
        prove(transaction, stored ? stored->transactions : std::set<Transaction>(), signature,
              sender ? &*sender : nullptr, calculated);
    const TransactionResult result{n, transaction.hash(), error};

    if (error != TransactionProveError::NoError) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Transaction not approved: {} from {} in section {}: {}", transaction.hash(),
                    transaction.sender(), n, error);
        if (error == TransactionProveError::TooSectionDiff) {
            const BigNumber current = current_section();
            LOG_MESSAGE(LogLevel::None, "[Dag] Current: {} (0x{}) section (status: {}), but TooSectionDiff!: {} (0x{})",
                        decimal(current), hex(current), status(), decimal(n), hex(n));
        }
    } else {
        LOG_MESSAGE(LogLevel::None, "[Dag] Transaction from network approved: {} in section {}", transaction.hash(),
                    n);
        if (!add_transaction(transaction)) return Utils::unexpected(TransactionProveError::NoSectionAdded);
        raise_current_section(n);
        update_range();
    }

    if (network_) network_->broadcast_transaction_result(result);
    if (error != TransactionProveError::NoError) return Utils::unexpected(error);
    // A Reward holds its sender's slot only once it is stored.
    if (transaction.type() == TransactionType::Reward) record_receipt(transaction, now);
    process_own_transaction(transaction);
    return {};
}

void Dag::set_intake_group(std::size_t size) {
    intake_group_ = std::clamp<std::size_t>(size, 1, kMaxIntakeGroup);
    // Down to one: nothing may wait for a group that no longer fills.
    if (intake_group_.load() == 1) flush_intake();
}

std::size_t Dag::pending_intake_count() {
    std::lock_guard lock(pending_mutex_);
    return pending_intakes_.size();
}

Utils::expected<void, TransactionProveError> Dag::hold_transaction(const Transaction& transaction,
                                                                   std::optional<bool> signature,
                                                                   const Actor<KeyPublic>* sender,
                                                                   const std::string* content_hash,
                                                                   std::uint64_t now) {
    static const std::set<Transaction> kNone;
    const BigNumber n = transaction.section();
    TransactionProveError error = TransactionProveError::NoError;
    bool full = false;
    bool due = false;
    std::size_t held_count = 0;
    {
        // No other proof runs meanwhile, and memory holds what is held and
        // what is written (a group's write, which may run beside the proof,
        // leaves memory as it was): each proof sees every transaction
        // accepted before it.
        std::lock_guard intake(intake_mutex_);
        std::shared_ptr<const RecentSection> held = recent_section(n);
        error = prove(transaction, held ? held->section.transactions : kNone, signature, sender, content_hash);
        // Released before memory takes the transaction in: an entry no
        // reader holds is extended in place.
        held.reset();
        if (error == TransactionProveError::NoError) {
            {
                // The held set and memory change together: a group written
                // meanwhile takes this one out of the held set either
                // before, and memory gets the file that holds it, or after,
                // and memory gets it from the held set.
                const BigNumber floor = std::max(current_section(), n) - kRecentSections;
                MemoryLock memory(*this);
                {
                    std::lock_guard lock(pending_mutex_);
                    pending_added_[n].insert(transaction);
                    pending_intakes_.push_back(PendingIntake{transaction});
                    held_count = pending_intakes_.size();
                    full = held_count >= intake_group_.load();
                }
                raise_current_section(n);
                // The entry as it is now: a group written since the proof
                // may have replaced the one the proof read. Memory is the
                // file with what is held added, so the entry gains only this
                // transaction.
                if (!extend_recent(n, transaction)) {
                    std::shared_ptr<RecentSection> current;
                    if (const auto it = recent_.find(n); it != recent_.end()) {
                        current = it->second;
                    } else if (auto stored = section(n)) {
                        current = RecentSection::of(std::move(*stored));
                    }
                    put_recent(n, std::move(current));
                }
                while (!recent_.empty() && recent_.begin()->first < floor) drop_recent(recent_.begin());
            }
            apply_first_saved_rule(n);
            // A Reward holds its sender's slot once it is accepted.
            if (transaction.type() == TransactionType::Reward) record_receipt(transaction, now);
            // The cache folds right after the transaction that raised the
            // top far enough, as when each is written alone: the proofs from
            // here on count the fold as done, and the writer runs it once
            // what is held at or below it is on disk. Every verdict is the
            // one a group of one gives.
            if (const auto target = cache_.move_target(current_section())) {
                cache_.promise_fold(*target);
                due = true;
            }
            if (step_hook_) step_hook_("intake held");
        }
    }
    if (error != TransactionProveError::NoError) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Transaction not approved: {} from {} in section {}: {}", transaction.hash(),
                    transaction.sender(), n, error);
        if (network_) network_->broadcast_transaction_result({n, transaction.hash(), error});
        return Utils::unexpected(error);
    }
    LOG_MESSAGE(LogLevel::None, "[Dag] Transaction from network approved: {} in section {}, held", transaction.hash(),
                n);
    if (due || full) {
        // Past the hard cap the intake waits for the disk as the writer does.
        const bool background = background_write_.load() && held_count < kMaxIntakeGroup;
        if (!background) {
            flush_intake();
        } else {
            {
                std::lock_guard lock(writer_mutex_);
                writer_wanted_ = true;
            }
            writer_wake_.notify_one();
        }
    }
    return {};
}

void Dag::flush_intake() {
    std::lock_guard group(group_write_mutex_);
    finish_intake(write_pending_intake());
}

void Dag::set_background_write(bool on) {
    if (!on) {
        stop_group_writer();
        return;
    }
    if (group_writer_.joinable()) return;
    {
        std::lock_guard lock(writer_mutex_);
        writer_stop_ = false;
        writer_wanted_ = false;
    }
    group_writer_ = std::thread([this] { run_group_writer(); });
    background_write_ = true;
}

void Dag::stop_group_writer() {
    background_write_ = false;
    if (!group_writer_.joinable()) return;
    {
        std::lock_guard lock(writer_mutex_);
        writer_stop_ = true;
    }
    writer_wake_.notify_one();
    group_writer_.join();
    // What it left held waits for the next flush, as in a group of its own.
}

void Dag::run_group_writer() {
    std::unique_lock lock(writer_mutex_);
    for (;;) {
        writer_wake_.wait(lock, [this] { return writer_wanted_ || writer_stop_; });
        if (writer_stop_) return;
        writer_wanted_ = false;
        lock.unlock();
        flush_intake();
        // A promised fold waits while something at or below it is held:
        // the next group writes that, and the fold follows.
        const bool fold_waits = cache_.fold_target(current_section()).has_value() && pending_intake_count() > 0;
        lock.lock();
        if (fold_waits) writer_wanted_ = true;
    }
}

std::vector<Dag::PendingIntake> Dag::write_pending_intake() {
    std::map<BigNumber, std::set<Transaction>> added;
    std::vector<PendingIntake> intakes;
    {
        std::lock_guard lock(pending_mutex_);
        if (pending_intakes_.empty() && pending_added_.empty()) return {};
        added = pending_added_;
        intakes.swap(pending_intakes_);
        pending_intakes_.reserve(intake_group_.load());
    }
    std::set<BigNumber> stored; // sections whose file holds what was held for them
    {
        // As a single addition: no fold runs between the write and the test
        // of the folded section, and no other read-modify-write of a section.
        auto folding = cache_.lock();
        std::lock_guard write(write_mutex_);
        std::vector<StagedSection> group;
        std::vector<std::vector<const Transaction*>> fresh; // of each staged section
        std::vector<bool> folded;
        for (const auto& [n, transactions] : added) {
            auto file = section(n);
            const bool existed = file.has_value();
            Section target = existed ? std::move(*file) : Section{n, {}, std::nullopt};
            std::vector<const Transaction*> new_ones;
            std::vector<std::string> hashes;
            for (const Transaction& t : transactions) {
                if (!target.transactions.insert(t).second) continue;
                new_ones.push_back(&t);
                hashes.push_back(t.hash());
            }
            if (new_ones.empty()) {
                stored.insert(n);
                continue;
            }
            target.control.reset();
            // A section the cache folded meanwhile takes them in, noted
            // before the write so that a stop before the cache took them is
            // settled at the next start.
            const bool in_fold = n <= cache_.cached_section();
            if (in_fold && !cache_.note_take_in(n, hashes)) break;
            group.push_back(StagedSection{std::move(target), existed});
            fresh.push_back(std::move(new_ones));
            folded.push_back(in_fold);
        }
        std::size_t written = write_received_group(group);
        for (std::size_t k = 0; k < written; ++k) apply_first_saved_rule(group[k].section.number);
        // The range file commits the group: at a start, files above its last
        // section are removed. As for a single addition, a range the rule
        // keeps from moving its first section down leaves the files stored.
        if (written > 0) (void)update_range();
        settle_received_group(group, written, true);
        for (std::size_t k = 0; k < written; ++k) {
            const Section& done = group[k].section;
            stored.insert(done.number);
            if (folded[k])
                for (const Transaction* t : fresh[k]) cache_.take_in(*t);
            if (done.number == 0) note_genesis(done);
        }
        // Memory follows the files: a section not written is read again.
        std::vector<std::shared_ptr<RecentSection>> entries;
        for (std::size_t k = 0; k < written; ++k) entries.push_back(RecentSection::of(group[k].section));
        // What was held leaves the held set and memory takes the files in
        // one step under the memory's lock: a section read meanwhile from
        // its file is read either before the write with the held ones added,
        // or after it, never from the old file without them.
        const BigNumber floor = current_section() - kRecentSections;
        MemoryLock lock(*this);
        {
            std::lock_guard held(pending_mutex_);
            for (const auto& [n, transactions] : added) {
                const auto it = pending_added_.find(n);
                if (it == pending_added_.end()) continue;
                for (const Transaction& t : transactions) it->second.erase(t);
                if (it->second.empty()) pending_added_.erase(it);
            }
        }
        for (auto& entry : entries) {
            const BigNumber n = entry->section.number;
            put_recent(n, std::move(entry));
        }
        while (!recent_.empty() && recent_.begin()->first < floor) drop_recent(recent_.begin());
        for (const auto& [n, transactions] : added) {
            if (stored.contains(n)) continue;
            if (const auto it = recent_.find(n); it != recent_.end()) drop_recent(it);
        }
    }
    // A transaction proved while this group was written may spend what the
    // group held: nothing held stays once a part of the group is lost.
    const bool lost = std::any_of(added.begin(), added.end(),
                                  [&stored](const auto& entry) { return !stored.contains(entry.first); });
    if (lost) drop_pending_from(number(0));
    std::vector<PendingIntake> done;
    for (PendingIntake& held : intakes) {
        if (stored.contains(held.transaction.section())) {
            done.push_back(std::move(held));
        } else {
            LOG_MESSAGE(LogLevel::Warning, "[Dag] Held transaction {} in section {} was not stored",
                        held.transaction.hash(), held.transaction.section());
        }
    }
    return done;
}

void Dag::finish_intake(const std::vector<PendingIntake>& written) {
    // With nothing written, a promised fold may still be left to run.
    if (written.empty() && !cache_.fold_target(current_section())) return;
    for (const PendingIntake& held : written) {
        const Transaction& t = held.transaction;
        if (network_) network_->broadcast_transaction_result({t.section(), t.hash(), TransactionProveError::NoError});
        process_own_transaction(t);
    }
    std::optional<BigNumber> target;
    {
        // A fold reads the files: a transaction held for a section it
        // reaches would count nowhere until its write, and its sender could
        // spend the same coins again meanwhile. The fold is promised between
        // two proofs, so the later ones count its sections as folded and
        // hold nothing there, and it runs once nothing held before is left
        // there (the next flush writes that, and folds); proofs go on
        // beside it.
        std::lock_guard intake(intake_mutex_);
        target = cache_.fold_target(current_section());
        if (target) {
            cache_.promise_fold(*target);
            std::lock_guard lock(pending_mutex_);
            if (!pending_added_.empty() && !(*target < pending_added_.begin()->first)) target.reset();
        }
    }
    if (target) cache_.fold_and_announce(*target);
    update_range();
}

void Dag::drop_pending_from(const BigNumber& n) {
    std::lock_guard intake(intake_mutex_);
    std::vector<BigNumber> dropped;
    {
        std::lock_guard lock(pending_mutex_);
        for (auto it = pending_added_.lower_bound(n); it != pending_added_.end();) {
            dropped.push_back(it->first);
            it = pending_added_.erase(it);
        }
        std::erase_if(pending_intakes_, [&n](const PendingIntake& held) { return held.transaction.section() >= n; });
    }
    MemoryLock lock(*this);
    for (const BigNumber& s : dropped)
        if (const auto it = recent_.find(s); it != recent_.end()) drop_recent(it);
}

namespace {

std::string rate_slot(TransactionType type) { return type == TransactionType::Reward ? "reward" : std::string(); }

} // namespace

bool Dag::too_often(const Transaction& transaction, std::uint64_t now) {
    const bool reward = transaction.type() == TransactionType::Reward;
    const std::pair<ActorId, std::string> key{transaction.sender(), rate_slot(transaction.type())};
    const std::uint64_t limit = reward ? kRewardIntervalMs : kRateLimitMs;
    std::lock_guard lock(rate_mutex_);
    const auto it = last_transaction_time_.find(key);
    // Unsigned: a stored time later than now never blocks.
    if (it == last_transaction_time_.end() || now - it->second >= limit) return false;
    LOG_MESSAGE(LogLevel::None, "[Dag] Ignore transaction from {}, diff: {} ms", key.first, now - it->second);
    return true;
}

void Dag::record_receipt(const Transaction& transaction, std::uint64_t now) {
    std::lock_guard lock(rate_mutex_);
    if (last_transaction_time_.size() >= kMaxRateEntries) {
        // Entries older than the longest interval no longer block anybody.
        std::erase_if(last_transaction_time_,
                      [now](const auto& entry) { return now - entry.second >= kRewardIntervalMs; });
    }
    // The time of receipt: a sender's own timestamp could be set back.
    last_transaction_time_[{transaction.sender(), rate_slot(transaction.type())}] = now;
}

bool Dag::add_transaction(const Transaction& transaction) {
    const BigNumber n = transaction.section();
    bool created = false;
    bool saved = false;
    // A move of the cache cannot run between the write and the test of the
    // folded section below (the cache's lock comes before the Dag's).
    auto folding = cache_.lock();
    {
        // Additions to one section are a read and a write; this keeps two of
        // them from losing each other's transaction. No cache call is made
        // while it is held (the cache takes it through remove_transaction).
        std::lock_guard write(write_mutex_);
        // A section the cache has folded already: the cache takes the
        // transaction in, so that it is counted. It is noted before the
        // write, so that a stop before the cache took it is settled at start.
        const auto noted = [&](bool folded) { return !folded || cache_.note_take_in(n, {transaction.hash()}); };
        if (auto stored = section(n)) {
            const bool added = stored->transactions.insert(transaction).second;
            const bool folded = added && n <= cache_.cached_section();
            stored->control.reset();
            saved = noted(folded) && save_section(*stored).has_value();
            if (saved && folded) cache_.take_in(transaction);
        } else {
            created = true;
            raise_current_section(n);
            update_range();
            const bool folded = n <= cache_.cached_section();
            saved = noted(folded) && save_section(Section{n, {transaction}, std::nullopt}).has_value();
            if (saved && folded) cache_.take_in(transaction);
        }
    }
    // The cache moves after the section is on disk, so that a fold that
    // reaches this section sees the new transaction.
    cache_.update_and_announce();
    if (created && mode() == DagMode::Light && n == 0) set_network_id(transaction.sender());
    apply_first_saved_rule(n);
    update_range();
    return saved;
}

std::optional<std::pair<SectionId, SectionId>> Dag::save_transactions(const std::set<Transaction>& transactions) {
    if (transactions.empty()) return std::nullopt;
    BigNumber low = number(-1);
    BigNumber high = number(0);
    bool ok = true;

    for (auto run = transactions.begin(); run != transactions.end();) {
        const BigNumber n = run->section();
        auto run_end = run;
        while (run_end != transactions.end() && run_end->section() == n) ++run_end;

        if (low == -1) low = high = n;
        if (n < low) low = n;
        if (n > high) high = n;

        bool created = false;
        bool saved = false;
        {
            auto folding = cache_.lock();
            std::lock_guard write(write_mutex_);
            auto stored = section(n);
            created = !stored;
            Section target = created ? Section{n, {}, std::nullopt} : std::move(*stored);
            std::vector<const Transaction*> added;
            for (auto it = run; it != run_end; ++it)
                if (target.transactions.insert(*it).second) added.push_back(&*it);
            if (target.control && !added.empty()) target.control.reset();
            raise_current_section(n);
            // Counted once also when they land in a section already folded,
            // noted before the write as a single addition is.
            const bool folded = !added.empty() && n <= cache_.cached_section();
            std::vector<std::string> hashes;
            for (const Transaction* t : added) hashes.push_back(t->hash());
            saved = (!folded || cache_.note_take_in(n, hashes)) && save_section(target).has_value();
            if (saved && folded)
                for (const Transaction* t : added) cache_.take_in(*t);
        }
        if (created) {
            cache_.update_and_announce();
            update_range();
            if (mode() == DagMode::Light && n == 0) set_network_id(run->sender());
        } else {
            cache_.check_and_update_cache(current_section());
        }
        // New sections count too: left at -1 after a synchronisation, the
        // first section taken in afterwards would become the first saved one,
        // hiding every section below it from the duplicate search (and, in
        // Full mode, clearing the DAG at the next start).
        apply_first_saved_rule(n);
        ok = ok && saved;
        run = run_end;
    }
    update_range();
    if (!ok) return std::nullopt;
    return std::make_pair(low, high);
}

std::size_t Dag::cached_transactions_count() {
    std::shared_lock lock(cached_transactions_lock_);
    return cached_transactions_.size();
}

void Dag::add_to_cached_tx(const Transaction& transaction) {
    try {
        {
            std::shared_lock lock(cached_transactions_lock_);
            if (cached_transactions_.contains(transaction)) return;
        }
        std::unique_lock lock(cached_transactions_lock_);
        // Peers decide how many arrive; what is kept is bounded.
        if (cached_transactions_.size() >= kMaxCachedTransactions) {
            LOG_MESSAGE(LogLevel::None, "[Dag] Kept transactions are full, dropped {}", transaction.hash());
            return;
        }
        try {
            cached_transactions_.insert(transaction);
        } catch (const std::system_error& e) {
            std::cerr << "[Dag] Caught system_error in add_to_cached_tx 2: " << e.what() << '\n';
        }
    } catch (const std::system_error& e) {
        std::cerr << "[Dag] Caught system_error in add_to_cached_tx: " << e.what() << '\n';
    }
}

void Dag::process_cached(bool keep_status) {
    try {
        std::shared_lock lock(cached_transactions_lock_);
        LOG_MESSAGE(LogLevel::None, "[Dag] Processing {} cached transactions after sync", cached_transactions_.size());
    } catch (const std::system_error& e) {
        std::cerr << "[Dag] Caught system_error in process cached: " << e.what() << '\n';
    }

    const DagStatus saved = status_.exchange(DagStatus::Final);
    for (;;) {
        std::set<Transaction> pending;
        try {
            std::unique_lock lock(cached_transactions_lock_);
            if (cached_transactions_.empty()) break;
            pending.swap(cached_transactions_);
        } catch (const std::system_error& e) {
            std::cerr << "[Dag] Caught system_error in process cached 2: " << e.what() << '\n';
            break;
        }
        // The lock is free here: a replayed transaction may be kept again.
        // Only the reward flow keeps a Reward (a message's is refused first).
        for (const Transaction& transaction : pending)
            (void)network_transaction(transaction, transaction.type() == TransactionType::Reward
                                                       ? Origin::RewardFlow
                                                       : Origin::Message);
    }
    // The replayed ones are on disk before the node counts as ready.
    flush_intake();

    if (keep_status) {
        status_ = saved;
        return;
    }
    status_ = DagStatus::Ready;
    events().dag_status(DagStatus::Ready);
    events().dag_timer_stop();
    sync_phase_ = 0;
}

// ===========================================================================
// Verification.

TransactionProveError Dag::prove_transaction(const Transaction& transaction, const std::set<Transaction>& stored) {
    return prove(transaction, stored, std::nullopt);
}

TransactionProveError Dag::prove(const Transaction& t, const std::set<Transaction>& stored,
                                 std::optional<bool> known_signature, const Actor<KeyPublic>* known_sender,
                                 const std::string* content_hash) {
    using E = TransactionProveError;
    const ActorId network = network_id();
    const bool network_set = !network.is_empty();
    const ActorId sender = t.sender();
    const ActorId receiver = t.receiver();
    const ActorId token = t.token();
    const BigNumberFloat amount = t.amount();
    const TransactionType type = t.type();

    std::optional<Actor<KeyPublic>> sender_actor;
    const auto sender_public = [&]() -> const Actor<KeyPublic>& {
        if (known_sender) return *known_sender;
        if (!sender_actor) sender_actor = actor_requesting(sender);
        return *sender_actor;
    };
    const auto signature_valid = [&] { return known_signature ? *known_signature : t.verify(sender_public()); };
    const auto exists = [](const Actor<KeyPublic>& actor) {
        return !Utils::is_zero32(actor.key_.public_key_) && !actor.id_.is_empty();
    };
    // Once section 0 names the network, only its id signs a genesis or a
    // balance transaction; before that anyone may found the chain.
    const auto authorised = [&] { return !network_set || sender == network; };
    // A fold promised to the intake's writer counts as done.
    const auto folded = [&] {
        const BigNumber cached = cache_.folded_mark();
        return !(cached == -1) && t.section() <= cached;
    };
    const bool native = token.text() == chain::kNativeCoinTokenId;
    // The amount taken from the sender's balance and added to the
    // receiver's, at the transaction's place and at every later point up to
    // the top, as the fold will work them out: a balance of the fold that
    // cannot hold the change digit for digit would round it.
    std::optional<DagCache::Addend> added, taken;
    const auto exact_at = [](const DagCache::Addend& change, const std::vector<BigNumberFloat>& points) {
        return std::all_of(points.begin(), points.end(),
                           [&change](const BigNumberFloat& point) { return change.exact_with(point); });
    };
    const auto leaves_exactly = [&](const std::vector<BigNumberFloat>& points, const BigNumberFloat& top,
                                    const BigNumberFloat& by) {
        if (!taken) taken.emplace(by, true);
        return exact_at(*taken, points) && taken->exact_with(top);
    };
    const auto arrives_exactly = [&](const ActorId& actor, const ActorId& in) {
        BigNumberFloat top;
        std::vector<BigNumberFloat> points;
        (void)cache_.spendable_balance(t, actor, in, current_section(), first_saved_section(), stored, &top, &points);
        if (!added) added.emplace(amount);
        return exact_at(*added, points) && added->exact_with(top);
    };

    // The carried hash must be the content's: what was signed is what is judged.
    if ((content_hash ? *content_hash : t.calculate_hash()) != t.hash()) return E::WrongHash;
    if (t.timestamp() > clock_now() + kFutureLimitMs) return E::TimeInFuture;

    if (type == TransactionType::Genesis) {
        if (!(t.section() == 0) || !(amount == 0)) return E::GenesisOnlyZeroSection;
        // One genesis per chain: section 0 holds a single transaction, whose
        // sender names the network.
        if (!stored.empty()) return E::GenesisOnlyZeroSection;
        if (const auto genesis = recent_section(BigNumber()); genesis && !genesis->section.transactions.empty())
            return E::GenesisOnlyZeroSection;
        if (!authorised()) return E::GenesisOnlyZeroSection;
        return signature_valid() ? E::NoError : E::InvalidSignature;
    }
    if (type == TransactionType::Balance) {
        if (!(t.section() == 1)) return E::BalanceOnlyFirstSection;
        if (!authorised()) return E::GenesisOnlyZeroSection;
        if (folded()) return E::TooSectionDiff;
    } else {
        if ((current_section() - t.section()).abs() > kSectionDistance) return E::TooSectionDiff;
        // A section the balance cache has folded already would never count
        // the transaction: its sender could spend the same coins again above it.
        if (folded()) return E::TooSectionDiff;
    }
    if (amount == 0) return E::AmountZero;
    if (amount < 0) return E::AmountLessZero;
    if (find_transaction(t.hash(), kDuplicateSearchLimit)) return E::Duplicate;
    if (sender.is_empty()) return E::SenderZero;
    if (!exists(sender_public())) return E::SenderNotExists;

    if (type == TransactionType::Burn) {
        if (!receiver.is_empty()) return E::BurnIncorrectReceiver;
        if (!signature_valid()) return E::InvalidSignature;
        // Only what the sender holds can be destroyed.
        BigNumberFloat top;
        std::vector<BigNumberFloat> points;
        const BigNumberFloat held =
            cache_.spendable_balance(t, sender, token, current_section(), first_saved_section(), stored, &top, &points);
        if (held < amount) return E::SenderBalanceBelowZero;
        return leaves_exactly(points, top, amount) ? E::NoError : E::InexactAmount;
    }

    if (receiver.is_empty()) return E::ReceiverZero;
    if (!exists(actor_requesting(receiver))) return E::ReceiverNotExists;

    if (type == TransactionType::Minting) {
        const ActorId authority = minting_authority();
        if (authority.is_empty() || !(sender == authority)) return E::InvalidSignature;
        if (!native) return E::RewardInvalidToken;
        if (sender == receiver) return E::IdenticalSenderReceiver;
        if (!signature_valid()) return E::InvalidSignature;
        return arrives_exactly(receiver, token) ? E::NoError : E::InexactAmount;
    }

    if (type == TransactionType::Reward || type == TransactionType::Conversion) {
        if (!(sender == receiver)) return E::NotIdenticalSenderReceiver;
    } else if (sender == receiver) {
        return E::IdenticalSenderReceiver;
    }

    if (!signature_valid()) return E::InvalidSignature;

    if (type == TransactionType::Reward) {
        if (!native) return E::RewardInvalidToken;
        if (amount > kRewardLimit) return E::BigReward;
        if (reward_too_soon(t, stored)) return E::TooOften;
        return arrives_exactly(receiver, token) ? E::NoError : E::InexactAmount;
    }
    if (type == TransactionType::InitContract) {
        static const BigNumberFloat token_issue_limit("1000000000000", NumeralBase::Decimal);
        if (amount < 0 || !(amount < token_issue_limit)) return E::InvalidTokenCount;
        // A token is created once, and the native coin only by minting; its
        // founder is its ruling address.
        if (token.is_empty() || native || token_has_supply(token, stored)) return E::RewardInvalidToken;
        return E::NoError;
    }
    // What the transaction spends: its token, or a conversion's source token.
    ActorId spent = token;
    if (type == TransactionType::Conversion) {
        const auto meta = t.meta();
        if (!meta) return E::ConversionIncorrectFromToken;
        auto from_token = ActorId::from_string(*meta);
        if (!from_token) return E::ConversionIncorrectFromToken;
        if (*from_token == token) return E::ConversionEqualToken;
        // Nothing converts into the native coin: its supply grows by
        // minting and rewards only. A user token grows by conversion only
        // at the hand of its ruling address.
        if (native || token.is_empty()) return E::RewardInvalidToken;
        const auto ruler = token_ruler(token, stored);
        if (!ruler || !(*ruler == sender)) return E::RewardInvalidToken;
        spent = std::move(*from_token);
    }

    // The balance check: the sender's balance from the place the transaction
    // takes in the fold order up to the top, each stored transaction counted
    // once, must cover the amount at every later point; otherwise the coins
    // could be spent twice.
    BigNumberFloat sender_top;
    std::vector<BigNumberFloat> sender_points;
    const BigNumberFloat balance = cache_.spendable_balance(t, sender, spent, current_section(), first_saved_section(),
                                                            stored, &sender_top, &sender_points);
    if (balance < amount) return E::SenderBalanceBelowZero;
    // What leaves the sender arrives, digit for digit: both balances keep
    // the change exactly.
    if (!leaves_exactly(sender_points, sender_top, amount) || !arrives_exactly(receiver, token))
        return E::InexactAmount;

    if (type == TransactionType::Regular && network_set && dictionary_) {
        // The allocated amount of the token stays locked.
        const auto value = dictionary_->dictionary_value(network, std::string(kAllocationFolder),
                                                         std::string(kAllocationFile),
                                                         fmt::format("{}:{}", sender, token));
        if (value && !value->empty()) {
            if (const auto allocated = BigNumberFloat::create(*value, NumeralBase::Decimal)) {
                if (balance - *allocated < amount) return E::SenderBalanceBelowZero;
            }
        }
    }
    return E::NoError;
}

bool Dag::reward_too_soon(const Transaction& reward, const std::set<Transaction>& stored) {
    const ActorId sender = reward.sender();
    const std::string hash = reward.hash();
    const std::uint64_t time = reward.timestamp();
    const auto of_sender = [&](const Transaction& e) {
        return e.type() == TransactionType::Reward && e.sender() == sender && e.hash() != hash;
    };
    // One Reward per sender in a section, whatever the times.
    if (std::any_of(stored.begin(), stored.end(), of_sender)) return true;
    // Every Reward of the sender in a section below lies at least the
    // interval before this one, every one above at least as far after it, by
    // their own times: over the whole chain, so that a sender's Rewards grow
    // by one per interval of time at most, whichever road they come by. The
    // folded sections are summed up in the cache's latest time per sender;
    // the mark is read first, so a fold meanwhile only adds sections that
    // are walked as well.
    const BigNumber mark = cache_.cached_section();
    if (const auto folded = cache_.folded_reward_time(sender); folded && time < *folded + kRewardIntervalMs) return true;
    const BigNumber own = reward.section();
    const auto earlier_near = [&](const RecentSection& recent) {
        return std::any_of(recent.section.transactions.begin(), recent.section.transactions.end(),
                           [&](const Transaction& e) { return of_sender(e) && time < e.timestamp() + kRewardIntervalMs; });
    };
    const auto later_near = [&](const RecentSection& recent) {
        return std::any_of(recent.section.transactions.begin(), recent.section.transactions.end(),
                           [&](const Transaction& e) { return of_sender(e) && e.timestamp() < time + kRewardIntervalMs; });
    };
    const BigNumber low = mark == -1 ? at_least_zero(first_saved_section()) : mark + 1;
    return any_recent(low, own - 1, earlier_near) || any_recent(at_least_zero(own + 1), own + kSectionDistance, later_near);
}

Dag::RecentRange Dag::recent_range(const BigNumber& low, const BigNumber& high, const std::string& hash) {
    RecentRange range;
    std::vector<std::size_t> missing;
    {
        MemoryLock lock(*this);
        const auto indexed = recent_hashes_.find(hash);
        auto it = recent_.lower_bound(low);
        for (BigNumber s = low; !(high < s); ++s) {
            if (it != recent_.end() && it->first == s) {
                range.entries.push_back(it->second);
                range.holds.push_back(indexed != recent_hashes_.end() &&
                                      std::find(indexed->second.begin(), indexed->second.end(), s) !=
                                          indexed->second.end());
                ++it;
            } else {
                missing.push_back(range.entries.size());
                range.entries.emplace_back();
                range.holds.push_back(false);
            }
        }
    }
    // The sections memory lacks are read as recent_section reads them.
    for (const std::size_t k : missing) {
        range.entries[k] = recent_section(low + static_cast<long long>(k));
        range.holds[k] = range.entries[k] && range.entries[k]->hashes.contains(hash);
    }
    return range;
}

bool Dag::any_recent(const BigNumber& low, const BigNumber& high,
                     const std::function<bool(const RecentSection&)>& test) {
    // One pass over memory under one lock; the sections memory lacks are
    // read as recent_section reads them, after it.
    std::vector<BigNumber> missing;
    {
        MemoryLock lock(*this);
        BigNumber expected = low;
        for (auto it = recent_.lower_bound(low); it != recent_.end() && !(high < it->first); ++it) {
            for (; expected < it->first; ++expected) missing.push_back(expected);
            if (it->second && test(*it->second)) return true;
            expected = it->first + 1;
        }
        for (; !(high < expected); ++expected) missing.push_back(expected);
    }
    for (const BigNumber& s : missing)
        if (const auto recent = recent_section(s); recent && test(*recent)) return true;
    return false;
}

std::optional<ActorId> Dag::token_ruler(const ActorId& token, const std::set<Transaction>& stored) {
    const auto founder = [&token](const std::set<Transaction>& transactions) -> std::optional<ActorId> {
        for (const Transaction& e : transactions)
            if (e.type() == TransactionType::InitContract && e.token() == token) return e.sender();
        return std::nullopt;
    };
    // The mark before the folded table: a fold that commits between the two
    // reads leaves its sections in both, never in neither.
    const BigNumber cached = cache_.cached_section();
    if (auto ruler = cache_.token_ruler(token)) return ruler;
    if (auto ruler = founder(stored)) return ruler;
    const BigNumber top = current_section();
    for (BigNumber s = cached == -1 ? first_saved_section() : cached + 1; s <= top; ++s) {
        if (s < 0) continue;
        if (const auto recent = recent_section(s)) {
            if (auto ruler = founder(recent->section.transactions)) return ruler;
        }
    }
    return std::nullopt;
}

bool Dag::token_has_supply(const ActorId& token, const std::set<Transaction>& stored) {
    // Read before the folded rows, as for the ruler.
    const BigNumber cached = cache_.cached_section();
    if (cache_.token_has_rows(token)) return true;
    const auto names = [&token](const std::set<Transaction>& transactions) {
        return std::any_of(transactions.begin(), transactions.end(),
                           [&token](const Transaction& e) { return e.token() == token; });
    };
    if (names(stored)) return true;
    const BigNumber top = current_section();
    for (BigNumber s = cached == -1 ? first_saved_section() : cached + 1; s <= top; ++s) {
        if (s < 0) continue;
        if (const auto recent = recent_section(s); recent && names(recent->section.transactions)) return true;
    }
    return false;
}

std::optional<Transaction> Dag::find_transaction(const std::string& hash, int limit) {
    const BigNumber top = current_section();
    const BigNumber first = first_saved_section();
    std::unique_lock lock(recent_mutex_);
    // The section's first transaction with the hash, in the set's order.
    const auto in_section = [&hash](const RecentSection& stored) -> std::optional<Transaction> {
        for (const Transaction& transaction : stored.section.transactions)
            if (transaction.hash() == hash) return transaction;
        return std::nullopt;
    };
    if (search_extent_ && search_extent_->layout == recent_layout_ && search_extent_->top == top &&
        search_extent_->first == first && search_extent_->limit == limit) {
        // Every section of the extent is in memory: the index answers, with
        // the highest section that holds the hash, as the walk would.
        const auto found = recent_hashes_.find(hash);
        if (found == recent_hashes_.end()) return std::nullopt;
        const BigNumber* highest = nullptr;
        for (const BigNumber& s : found->second)
            if (s >= search_extent_->floor && s <= top + 1 && (!highest || s > *highest)) highest = &s;
        if (!highest) return std::nullopt;
        return in_section(*recent_.at(*highest));
    }

    BigNumber n = top + 1;
    int counted = 0;
    // True while the walk has read memory only, under one lock: then its
    // extent holds for the next searches until the layout changes.
    bool in_memory = true;
    const auto remember_extent = [&](const BigNumber& floor) {
        if (in_memory) search_extent_ = SearchExtent{recent_layout_, top, first, limit, floor};
    };
    // The sections in memory are walked under one lock, each next one the
    // entry just below the last; only a section not in memory is loaded,
    // with the lock released.
    auto at = recent_.lower_bound(n);
    // The sections in memory that hold the hash: one probe for the walk,
    // not one per section.
    auto indexed = recent_hashes_.find(hash);
    for (; n >= first && n >= 0; --n) {
        // `at` is the first entry not below n.
        if (at != recent_.begin() && std::prev(at)->first == n) --at;
        std::shared_ptr<const RecentSection> stored;
        bool holds = false;
        if (at != recent_.end() && at->first == n) {
            stored = at->second;
            holds = indexed != recent_hashes_.end() &&
                    std::find(indexed->second.begin(), indexed->second.end(), n) != indexed->second.end();
        } else {
            in_memory = false;
            lock.unlock();
            stored = recent_section(n);
            lock.lock();
            at = recent_.lower_bound(n);
            indexed = recent_hashes_.find(hash);
            holds = stored && stored->hashes.contains(hash);
        }
        if (!stored || stored->section.transactions.empty()) continue;
        if (holds) return in_section(*stored);
        ++counted;
        if (limit != 0 && counted > limit) {
            remember_extent(n);
            return std::nullopt;
        }
    }
    remember_extent(n + 1);
    return std::nullopt;
}

// ===========================================================================
// Own transactions.

std::uint64_t Dag::next_timestamp() {
    std::lock_guard lock(sent_mutex_);
    // Two transactions prepared in one millisecond still differ.
    last_timestamp_ = std::max(clock_now(), last_timestamp_ + 1);
    return last_timestamp_;
}

Utils::expected<Transaction, TransactionError> Dag::prepare_transaction(const Transaction& transaction,
                                                                        const Actor<KeyPrivate>& actor,
                                                                        bool allow_first_section) {
    Transaction prepared = transaction;
    prepared.set_section(current_section() + 1);
    const BigNumber n = prepared.section();
    if (n == 0 && !allow_first_section) return Utils::unexpected(TransactionError::NoLastSection);

    if (const auto previous = section(n - 1)) {
        prepared.set_prev_hashs(previous->hashes());
    } else if (transaction.type() != TransactionType::Genesis) {
        return Utils::unexpected(TransactionError::NoLastSection);
    }
    prepared.set_timestamp(next_timestamp());
    if (!prepared.sign(actor)) return Utils::unexpected(TransactionError::Unknown);
    return prepared;
}

Utils::expected<Transaction, TransactionError> Dag::send_transaction(const Transaction& transaction,
                                                                     const Actor<KeyPrivate>& actor) {
    auto prepared = prepare_transaction(transaction, actor, false);
    if (!prepared) return prepared;
    LOG_MESSAGE(LogLevel::None, "[Dag] Send {}", *prepared);
    add_sent_transaction(*prepared);
    if (network_) network_->broadcast_transaction(*prepared);
    return prepared;
}

void Dag::add_sent_transaction(const Transaction& transaction) {
    {
        std::lock_guard lock(sent_mutex_);
        sent_transactions_.try_emplace(transaction.hash(), transaction);
    }
    events().dag_tx_sended(transaction.section(), transaction.hash());
    // The verdict a node waits for is the network id's node's. That node
    // never hears its own messages back, so it gives its verdict here, to
    // itself and to its peers; without it, its own transfers stayed out of
    // its ledger for good.
    if (events().founding_node()) {
        const BigNumber n = transaction.section();
        const auto stored = section(n);
        const std::set<Transaction> in_section = stored ? stored->transactions : std::set<Transaction>();
        const TransactionResult result{n, transaction.hash(), prove(transaction, in_section, std::nullopt)};
        if (network_) network_->broadcast_transaction_result(result);
        network_transaction_result(result);
    }
}

std::optional<Transaction> Dag::sent_transaction(const std::string& hash) {
    std::lock_guard lock(sent_mutex_);
    const auto it = sent_transactions_.find(hash);
    if (it == sent_transactions_.end()) return std::nullopt;
    return it->second;
}

std::optional<Transaction> Dag::not_approved_transaction(const std::string& hash) {
    std::lock_guard lock(sent_mutex_);
    const auto it = not_approved_transactions_.find(hash);
    if (it == not_approved_transactions_.end()) return std::nullopt;
    return it->second;
}

void Dag::network_transaction_result(const TransactionResult& result) {
    std::optional<Transaction> sent;
    {
        std::lock_guard lock(sent_mutex_);
        const auto it = sent_transactions_.find(result.hash);
        if (it == sent_transactions_.end()) return;
        sent = it->second;
        sent_transactions_.erase(it);
    }
    const BigNumber n = sent->section();
    const std::string hash = sent->hash();

    if (result.error != TransactionProveError::NoError) {
        {
            std::lock_guard lock(sent_mutex_);
            not_approved_transactions_.insert_or_assign(hash, *sent);
        }
        LOG_MESSAGE(LogLevel::None, "[Dag] Our transaction not approved: 0x{} ({}) / {}, {}", hex(n), decimal(n), hash,
                    result.error);
        events().dag_tx_not_approved(n, hash);
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[Dag] Our transaction approved: {} / {}", n, hash);
    events().dag_tx_approved(n, hash);
    if (add_transaction(*sent)) {
        process_own_transaction(*sent);
    } else {
        LOG_MESSAGE(LogLevel::None, "[Dag] Can't save our approved transaction {} in section {}", hash, n);
    }
}

void Dag::process_own_transaction(const Transaction& transaction) {
    const ActorId sender = transaction.sender();
    const ActorId receiver = transaction.receiver();
    for (const ActorId& id : events().profile_actor_ids()) {
        if (!(id == sender) && !(id == receiver)) continue;
        if (!section(transaction.section())) return;
        Q_EMIT transaction_cache_.add(transaction);
        if (transaction.type() == TransactionType::InitContract) events().register_token(transaction);
    }
}

// ===========================================================================
// Control hashes.

std::optional<std::string> Dag::hash_interval(const BigNumber& from, const BigNumber& to) {
    if (status() != DagStatus::Sync)
        LOG_MESSAGE(LogLevel::None, "[Dag] Hash interval from {} to {}, from 0x{} to 0x{}", decimal(from), decimal(to),
                    hex(from), hex(to));
    const BigNumber current = current_section();
    if (to > current) {
        LOG_MESSAGE(LogLevel::Critical, "[Dag] Section to (0x{}) > current (0x{})", hex(to), hex(current));
        return std::nullopt;
    }
    std::string parts;
    for (BigNumber s = from; s <= to; ++s) {
        const std::string name = decimal(s);
        const auto stored = section(s);
        // A missing and an empty section contribute the same part.
        parts += Utils::calculate_hash(stored && !stored->transactions.empty() ? name + stored->hash() : name);
    }
    return Utils::calculate_hash(parts);
}

std::optional<std::string> Dag::make_control(const BigNumber& from, std::string& running) {
    const BigNumber to = from == 0 ? number(0) : from + (chain::kControlSectionSpacing - 1);
    if (!(from == 0) && from % chain::kControlSectionSpacing == 0) {
        LOG_MESSAGE(LogLevel::Critical, "DAG ERROR 1: {} {}", from, to);
        return std::nullopt;
    }
    if (!(from == 0) && !((from - 1) % chain::kControlSectionSpacing == 0)) {
        LOG_MESSAGE(LogLevel::Critical, "DAG ERROR 2: {} {}", from, to);
        return std::nullopt;
    }
    const auto interval = hash_interval(from, to);
    if (!interval) return std::nullopt;
    running = from == 0 ? *interval : Utils::calculate_hash(running + *interval);
    if (running.empty()) return std::nullopt;
    if (!set_control(to, running)) return std::nullopt;
    return running;
}

std::vector<std::optional<std::string>> Dag::hash_intervals(const std::vector<BigNumber>& starts) {
    std::vector<std::optional<std::string>> hashes(starts.size());
    // Each interval reads its own sections: they are hashed side by side.
    const std::size_t workers =
        std::min<std::size_t>({starts.size(), std::max(1u, std::thread::hardware_concurrency()), kControlThreads});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < starts.size(); i = next++) {
            const BigNumber& from = starts[i];
            hashes[i] = hash_interval(from, from + (chain::kControlSectionSpacing - 1));
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return hashes;
}

bool Dag::write_controls(const std::vector<DagControl>& controls) {
    std::lock_guard write(write_mutex_);
    std::vector<StagedSection> group;
    for (const DagControl& control : controls) {
        auto stored = section(control.section_id);
        if (stored && stored->control == control.control) continue;
        const bool existed = stored.has_value();
        Section changed = existed ? std::move(*stored) : Section{control.section_id, {}, std::nullopt};
        changed.control = control.control;
        group.push_back(StagedSection{std::move(changed), existed});
    }
    if (group.empty()) return true;
    // One flush for the group: each file is on the disk before its rename.
    const std::size_t written = write_received_group(group);
    settle_received_group(group, written, true);
    for (std::size_t k = 0; k < written; ++k)
        remember_section(group[k].section.number, RecentSection::of(group[k].section));
    update_range();
    return written == group.size();
}

std::optional<std::string> Dag::make_controls(const BigNumber& from, bool continue_from_genesis, int notify) {
    if (controls_busy_) return std::nullopt;
    std::string running;
    if (from > 0) {
        const auto last = last_control(from - 1, false);
        if (!last) return std::nullopt;
        running = last->control;
    }
    if (from == 0) {
        make_control(from, running);
        if (!continue_from_genesis) return running;
    }

    controls_busy_ = true;
    // A stretch of intervals at a time: their hashes are made side by side,
    // then chained in order, and the controls that changed written as one group.
    BigNumber q = from == 0 ? number(1) : from;
    for (bool more = true; more;) {
        std::vector<BigNumber> starts;
        // Only intervals below the top that start inside the cached range.
        for (; starts.size() < kControlStretch; q += chain::kControlSpacing) {
            if (!((q - 1) % chain::kControlSectionSpacing == 0)) {
                LOG_MESSAGE(LogLevel::Critical, "DAG ERROR 2: {}", q);
                more = false;
                break;
            }
            if (!(q < current_section()) || q + chain::kControlSectionSpacing > current_section() ||
                q > cache_.cached_section()) {
                more = false;
                break;
            }
            starts.push_back(q);
        }
        if (starts.empty()) break;
        const auto hashes = hash_intervals(starts);
        std::vector<DagControl> controls;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // An interval that could not be hashed leaves the chain where it is.
            if (!hashes[i] || hashes[i]->empty()) continue;
            running = Utils::calculate_hash(running + *hashes[i]);
            if (running.empty()) continue;
            controls.push_back(DagControl{starts[i] + (chain::kControlSectionSpacing - 1), running});
        }
        (void)write_controls(controls);
        for (const BigNumber& start : starts) {
            if (start % 600 == 0) {
                // Shutting down: the flag stays set, nothing more is generated.
                if (!events().node_enabled()) return std::nullopt;
                if (notify == 1) events().dag_control_progress(start);
            }
        }
    }
    controls_busy_ = false;
    return running;
}

bool Dag::generate_hash(const BigNumber& from, int notify) {
    LOG_MESSAGE(LogLevel::None, "[Dag] Generate hash from {}", from);
    // A light node does not hold the old sections.
    if (from == 0 && current_section() > chain::kControlSectionSpacing && mode() == DagMode::Light) return false;
    if (notify == 1) events().dag_control_started();
    if (from > cache_.cached_section() && !(from == 0)) {
        events().dag_control_ended();
        return true;
    }
    const auto hash = make_controls(from, true, notify);
    if (notify == 1) events().dag_control_ended();
    return hash.has_value();
}

std::optional<DagControl> Dag::last_control(const BigNumber& from, bool full_search) {
    if (full_search) {
        // Section 0 without a control: controls were never generated.
        if (const auto genesis = section(number(0)); genesis && !genesis->control) return std::nullopt;
    }
    BigNumber p = from < 0 ? current_section() : from;
    const BigNumber first = first_saved_section();
    int counter = 0;
    for (;; p--) {
        if (p < 0) return std::nullopt;
        if (p < first) {
            LOG_MESSAGE(LogLevel::Critical, "[Dag] Try to find section < current first");
            return std::nullopt;
        }
        const auto stored = section(p);
        if (!stored) {
            if (p % chain::kControlSectionSpacing == 0) {
                LOG_MESSAGE(LogLevel::None, "[Dag] No section: {}", p);
                counter = 0;
            }
        } else if (stored->control) {
            if (p % chain::kControlSectionSpacing == 0) return DagControl{p, *stored->control};
            LOG_MESSAGE(LogLevel::Critical, "[Dag] Control for section {}", decimal(p));
        } else {
            ++counter;
            if (!full_search && counter > kQuickSearchLimit) return std::nullopt;
        }
    }
}

void Dag::check_controls(bool regenerate, int notify) {
    if (!regenerate) {
        // Every stored control is checked against the one its sections
        // give: generated again from section 0, each one that differs is
        // written anew, the others stay as they are.
        generate_hash(number(0), notify);
        return;
    }
    const auto full = last_control(current_section(), true);
    generate_hash(full ? full->section_id + 1 : number(0), notify);
}

bool Dag::remove_transaction(const BigNumber& n, const std::string& hash) {
    std::lock_guard write(write_mutex_);
    auto stored = section(n);
    if (!stored) return false;
    const auto it = std::find_if(stored->transactions.begin(), stored->transactions.end(),
                                 [&hash](const Transaction& transaction) { return transaction.hash() == hash; });
    if (it != stored->transactions.end()) {
        stored->transactions.erase(it);
        save_section(*stored);
    }
    return true;
}
