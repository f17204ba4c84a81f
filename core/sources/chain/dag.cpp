#include "chain/dag.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "chain/actor_index.h"
#include "chain/chain_constants.h"
#include "chain/section.h"
#include "managers/ostrel_node.h"
#include "utils/encoding.h"
#include "utils/file_io.h"
#include "utils/fs_path.h"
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
      first_saved_section_(number(-1)), timer_(std::make_unique<QTimer>()) {
    migrate_folders();

    const OstrelSettings settings = Utils::load_settings();
    if (settings.dag_mode)
        mode_ = *settings.dag_mode;
    else
        set_mode(DagMode::Light);

    load_range();

    transaction_cache_.ensure_database();
    cache_.open_database();

    if (const auto genesis = section(number(0)); genesis && genesis->transactions.size() == 1) {
        if (auto* index = node_ ? node_->actor_index() : nullptr)
            index->set_network_id(genesis->transactions.begin()->sender());
    }

    if (mode() == DagMode::Light) {
        // A light node starts every run from an empty section store.
        clear();
        cache_.close_database();
        cache_.open_database();
    }
    LOG_MESSAGE(LogLevel::None, "[Dag] Started. Mode: {}", mode());
}

Dag::~Dag() = default;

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

std::optional<Section> Dag::section(const BigNumber& n) {
    try {
        std::shared_lock lock(sections_lock_);
        const auto path = Utils::to_path(section_path(n));
        if (!path) return std::nullopt;
        const auto bytes = Utils::read_file(*path);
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
    LOG_MESSAGE(LogLevel::None, "[Dag] Cleared");
}

void Dag::migrate_folders() {
    const fs::path dag(std::string(chain::kDagFolder));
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
