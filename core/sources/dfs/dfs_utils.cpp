/*
 * Gives the DFS code its shared helpers: paths under the store folder, file and template reads, a
 * hash over a stored database, disk space, pool jobs and strict number parsing. The helpers that
 * take a file id check its form before it becomes part of a path, and the readers go through
 * stored_file_path, so a malformed id ends in an error or empty result instead of a read. The only
 * state kept here is one owner id, shared by the whole process behind a mutex.
 */
#include "dfs/dfs_utils.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "chain/actor_index.h"
#include "dfs/vector_state.h"
#include "network/responder.h"
#include "utils/db_connector.h"
#include "utils/file_io.h"
#include "utils/job_counter.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/signed_text.h"
#include "utils/thread_pool_boost.h"

namespace Dfs {

namespace {

std::mutex g_owner_mutex;
// Read and written under g_owner_mutex. The getter returns a copy, so a later set does not change
// what a caller already holds.
ActorId g_synchronized_owner;

} // namespace

ActorId synchronized_owner() {
    std::lock_guard lock(g_owner_mutex);
    return g_synchronized_owner;
}

void set_synchronized_owner(const ActorId& owner) {
    std::lock_guard lock(g_owner_mutex);
    g_synchronized_owner = owner;
}

// Accepts exactly 64 lowercase hex digits. An id that passes holds no dot or separator, so it
// stays a single path component; uppercase hex is refused.
bool is_valid_file_id(std::string_view file_id) {
    if (file_id.size() != 64) return false;
    for (const char c : file_id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::filesystem::path actor_dir_path(const ActorId& owner) {
    return std::filesystem::path(std::string(store_folder) + Utils::path_separator() + owner.text());
}

// An id of the wrong form gives an empty path, which the caller must test for. stored_file_path
// reports the same case as an error.
std::filesystem::path actor_file_path(const ActorId& owner, const std::string& file_id) {
    if (!is_valid_file_id(file_id)) return {};
    const std::string separator = Utils::path_separator();
    return std::filesystem::path(std::string(store_folder) + separator + owner.text() + separator + file_id);
}

Utils::expected<std::filesystem::path, Utils::ConversionError> stored_file_path(const ActorId& owner,
                                                                                const std::string& file_id) {
    if (!is_valid_file_id(file_id)) return Utils::unexpected(Utils::ConversionError::InvalidPath);
    return Utils::to_path(fmt::format("{}/{}/{}", store_folder, owner.text(), file_id));
}

void create_actor_dir(const ActorId& owner) {
    const std::filesystem::path folder = actor_dir_path(owner);
    if (!std::filesystem::exists(folder)) std::filesystem::create_directories(folder);
}

Utils::expected<std::vector<std::uint8_t>, DfsError> read_stored_file(const ActorId& owner,
                                                                      const std::string& file_id) {
    const auto path = stored_file_path(owner, file_id);
    if (!path) {
        LOG_MESSAGE(LogLevel::None, "Invalid path");
        return Utils::unexpected(DfsError::NotReadable);
    }
    auto content = Utils::read_file(*path);
    // An empty file counts as unreadable, so a successful result holds at least one byte.
    if (!content || content->empty()) return Utils::unexpected(DfsError::NotReadable);
    LOG_MESSAGE(LogLevel::None, "[Dfs] Read {} bytes from actor {} and file {}", content->size(), owner, file_id);
    return std::move(*content);
}

std::optional<CollectionTemplate> read_template_file(const ActorId& owner, const std::string& file_id) {
    const auto path = stored_file_path(owner, file_id);
    if (!path) {
        LOG_MESSAGE(LogLevel::None, "Invalid path");
        return std::nullopt;
    }
    const auto content = Utils::read_file(*path);
    if (!content) return std::nullopt;
    auto read = Utils::from_json<CollectionTemplate>(std::string_view(
        reinterpret_cast<const char*>(content->data()), content->size()));
    if (!read) return std::nullopt;
    CollectionTemplate result = *read;
    // The JSON was parsed without knowing where it lay, so the owner and file id are set on the
    // template afterwards.
    result.set_source(owner, file_id);
    return result;
}

// Returns the hash together with the length of the hashed text, which is not the size of the
// database file. An empty hash with size 0 means the path was refused or the database did not
// open.
std::pair<std::string, std::int64_t> stored_database_hash(const ActorId& owner, const std::string& file_id,
                                                          const std::string& order_column) {
    const auto path = stored_file_path(owner, file_id);
    if (!path) return {std::string(), 0};
    DbConnector database(*path, DbConnectorType::Regular);
    if (!database.open()) return {std::string(), 0};
    // Each table's name, then each row encoded with its column names and
    // cells length-prefixed: no cell can run into the next one.
    Utils::SignedText text("dfs database content");
    for (const auto& table : database.table_names()) {
        // The lattice state a vector keeps beside its rows is no content.
        if (table == VectorState::table) continue;
        text.add(table);
        const auto columns = database.table_columns(table);
        // Table and column names cannot be bound as parameters and go straight into the statement,
        // so both must pass as plain identifiers. Sorting by the column keeps insertion order out
        // of the hash.
        const bool ordered = validate_sql_name(table) && validate_sql_name(order_column) &&
                             std::any_of(columns.begin(), columns.end(),
                                         [&](const DBColumn& column) { return column.name == order_column; });
        // A table without the order column contributes its names only.
        if (!ordered) {
            // The count fixes where the list of names ends: a table with two columns adds 2 and
            // then two names.
            text.add(std::uint64_t{columns.size()});
            for (const auto& column : columns) text.add(column.name);
            continue;
        }
        (void)database.for_each_encoded_row(fmt::format("SELECT * FROM {} ORDER BY {}", table, order_column), table, {},
                                            [&text](const DbConnector::EncodedRow& row) { text.add(row.bytes); });
    }
    database.close();
    return {text.hash(), static_cast<std::int64_t>(text.text().size())};
}

// Returns -1 when the space cannot be determined, which is distinct from 0 for a full disk.
std::int64_t data_folder_free_space(const std::filesystem::path& inside) {
    // A decimal value in this environment variable replaces the measurement. Text that
    // parse_decimal refuses is ignored and the disk is asked.
    if (const char* injected = std::getenv("MIRELK_AVAILABLE_DISK_BYTES")) {
        if (const auto value = parse_decimal(injected)) return static_cast<std::int64_t>(*value);
    }
    std::error_code ec;
    const auto space = std::filesystem::space(inside.empty() ? std::filesystem::current_path(ec) : inside, ec);
    if (ec) return -1;
    return static_cast<std::int64_t>(space.available);
}

// A free value of -1, meaning unknown, is printed as 0.
std::string disk_full_text(std::uint64_t needed, std::int64_t free) {
    return fmt::format("Not enough free space on the disk of the data folder: {} bytes needed, {} bytes free", needed,
                       std::max<std::int64_t>(free, 0));
}

// The job holds the counter by reference, so the counter must outlive whatever is still queued.
void post_job(JobCounter& jobs, std::function<void()> job) {
    if (!jobs.begin()) return;
    // The token ends the count whether the pool runs the job or drops it.
    auto token = std::shared_ptr<void>(nullptr, [&jobs](void*) { jobs.end(); });
    // Asked again when the job's turn comes: work queued before a stop is skipped, yet its token
    // still ends the count.
    ThreadPoolBoost::dfs_pool(1)->post([&jobs, token = std::move(token), job = std::move(job)] {
        if (!jobs.stopped()) job();
    });
}

// Wall-clock time, which can step back. A caller that needs growing stamps must compare with the
// previous one, as DfsVector::add_row does.
std::uint64_t now_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::optional<std::uint64_t> parse_decimal(std::string_view text) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits, so longer text is refused
    // even when it is padded with zeros.
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, because unsigned overflow would wrap silently. With value
        // 1844674407370955161, digit 5 passes as the limit is that same number, while digit 6
        // lowers the limit to 1844674407370955160 and is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace Dfs

namespace Dfs {

// First means first in the container's own iteration order; with no receivers the result is an
// empty string.
std::string first_receiver(const Responder& responder) {
    return responder.receiver_identifiers.empty() ? std::string() : *responder.receiver_identifiers.begin();
}

const char* actor_index_error_text(ActorIndexError error) {
    switch (error) {
    case ActorIndexError::NoActor: return "ActorIndexError::NoActor";
    case ActorIndexError::ZeroActor: return "ActorIndexError::ZeroActor";
    default: return "ActorIndexError::Unknown";
    }
}

} // namespace Dfs
