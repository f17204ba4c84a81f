#pragma once

// Fixed names of the file store and the paths of its stored content. Stored
// paths are formed only from valid ids: an owner (a checked ActorId) and a
// file id of 64 lower-case hex digits, so no text from a row or a peer can
// lead a path out of the store's folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chain/actor_id.h"
#include "dfs/collection_template.h"
#include "dfs/dfs_error.h"
#include "utils/expected.h"
#include "utils/fs_path.h"

enum class ActorIndexError : std::uint32_t;
class JobCounter;
class Responder;

namespace Dfs {

inline constexpr std::string_view store_folder = "dfs";
inline const std::wstring store_folder_wide = L"dfs";
inline constexpr std::string_view catalogue_file = "dfs/.dirs";
inline constexpr std::string_view file_table = "ActorsFiles";
inline constexpr std::string_view owner_table = "Dirs";
inline constexpr std::string_view historical_table = "historical_chain";
inline constexpr std::string_view history_file_suffix = ".collection";
inline constexpr std::string_view template_file_suffix = ".vector";
inline constexpr std::string_view collection_folder = ":Collection";
inline constexpr std::string_view collection_template_folder = ":CollectionTemplate";
inline constexpr std::string_view contracts_folder = ":Contracts";
inline constexpr std::string_view chat_folder = ":Chat";
inline constexpr std::string_view vector_folder = ":Vector";

// The owner whose files every node keeps, whatever its mode: a setting of
// the process (40 lower-case hex digits), the zero id unless configured.
ActorId synchronized_owner();
void set_synchronized_owner(const ActorId& owner);

// Exactly 64 characters, each '0'-'9' or 'a'-'f'.
bool is_valid_file_id(std::string_view file_id);

std::filesystem::path actor_dir_path(const ActorId& owner);
// dfs/<owner>/<file id>; the empty path for an invalid file id.
std::filesystem::path actor_file_path(const ActorId& owner, const std::string& file_id);
// The path every reader and writer of stored content uses; InvalidPath (1)
// for an invalid file id.
Utils::expected<std::filesystem::path, Utils::ConversionError> stored_file_path(const ActorId& owner,
                                                                                const std::string& file_id);
// Creates dfs/<owner> with its parents; a failure throws the file-system error.
void create_actor_dir(const ActorId& owner);
Utils::expected<std::vector<std::uint8_t>, DfsError> read_stored_file(const ActorId& owner, const std::string& file_id);
std::optional<CollectionTemplate> read_template_file(const ActorId& owner, const std::string& file_id);
// The content digest of a stored database, its rows in the order of the
// given column, every name and cell length-prefixed; an empty digest and 0
// for an invalid file id.
std::pair<std::string, std::int64_t> stored_database_hash(const ActorId& owner, const std::string& file_id,
                                                          const std::string& order_column);

// Bytes this user may still write on the volume of the data folder (the
// current directory while the node runs), not of the program's; -1 when it
// cannot be read. MIRELK_AVAILABLE_DISK_BYTES replaces the reading (tests).
// A folder inside the data folder may be named: the disk it lies on.
std::int64_t data_folder_free_space(const std::filesystem::path& inside = {});
// What the store says when the data folder's disk cannot take what a
// download or an addition needs, with the figures.
std::string disk_full_text(std::uint64_t needed, std::int64_t free);

// "ActorIndexError::NoActor" and so on, as the store's log lines print it.
const char* actor_index_error_text(ActorIndexError error);

// The identifier of the peer a received message came from; empty when unknown.
std::string first_receiver(const Responder& responder);

// Runs the job on the store's pool unless the counter has stopped. The
// counter counts the job until it has run, been passed over after a stop,
// or been dropped by the pool, so that the job's owner can wait for it
// before it goes away.
void post_job(JobCounter& jobs, std::function<void()> job);

// Milliseconds since 1970-01-01 UTC.
std::uint64_t now_ms();

// An unsigned decimal number that is the whole text; none otherwise.
std::optional<std::uint64_t> parse_decimal(std::string_view text);

} // namespace Dfs
