#pragma once

// The front object of the distributed file store: one per node, on the
// node's thread. It owns the directory manager (the catalogue connection and
// directory synchronisation) and the download manager, keeps the store's
// size counters and mode, the sets of (owner, file) pairs that steer
// downloads, and emits the signals through which the storage models and the
// node's services learn of changes. Work arriving from the network that
// touches many files goes to the store's worker pool.
//
// The counters, sets and name cache are reached from the node thread, pool
// threads and user-interface threads; one mutex of the controller guards them.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QObject>

#include "chain/actor_id.h"
#include "dfs/collection_template.h"
#include "dfs/data_security.h"
#include "dfs/dfs_error.h"
#include "dfs/dfs_vector.h"
#include "dfs/dfs_mode.h"
#include "dfs/dir_row.h"
#include "dfs/export_file_error.h"
#include "dfs/historical_collection_row.h"
#include "utils/db_connector.h"
#include "utils/expected.h"
#include "utils/job_counter.h"
#include "utils/ostrel_magic.h"

template <typename Key>
struct Actor;
class DirsManager;
class KeyPrivate;
class LoadManager;
class OstrelNode;
class Responder;

namespace Dfs {

// Result of a size query: bytes of every catalogued row, and of the Ready ones.
struct DfsSize {
    std::uint64_t all = 0;
    std::uint64_t local = 0;

    OSTREL_REFLECT(DfsSize, all, local)
};

namespace Packets {
struct FileState;
struct DfsVectorContentPackage;
}
struct FileLink;

// How a row from a peer is taken in; the network passes Network.
enum class NetworkStoreFile : std::int32_t {
    Network = 0,
};

} // namespace Dfs

class DfsController : public QObject {
    Q_OBJECT

public:
    using FilePair = std::pair<ActorId, std::string>;
    using RowResult = Utils::expected<Dfs::DirRow, Dfs::DfsError>;
    using NameResult = Utils::expected<std::pair<std::string, std::optional<std::string>>, Dfs::DfsError>;

    // Largest file the store takes: 700 MiB.
    static constexpr std::uint64_t max_file_size = Dfs::max_row_size;

    static constexpr std::uint64_t default_max_size = 10995116277760ull; // 10 TiB

    explicit DfsController(OstrelNode* node);
    ~DfsController() override;

    DfsController(const DfsController&) = delete;
    DfsController& operator=(const DfsController&) = delete;

    // Refuses new jobs of the store on the shared pool and waits for those
    // queued or running (the controller's, the directory manager's and the
    // download manager's); the node calls it before it deletes the store.
    void stop_jobs();
    bool jobs_stopped() const { return m_jobs.stopped(); }

    // Stores the mode and writes it into ".settings".
    void set_mode(DfsMode mode);
    DfsMode mode() const { return m_mode.load(); }

    DirsManager& dirs_manager() { return *m_dirs_manager; }
    LoadManager& load_manager() { return *m_load_manager; }
    std::shared_ptr<DbConnector> dirs_db() const;
    OstrelNode* node() const { return m_node; }

    std::optional<std::vector<Dfs::DirRow>> folder_files(const ActorId& owner, const std::string& folder_id);
    std::optional<std::vector<Dfs::DirRow>> files_of_type(const ActorId& owner);

    // Recomputes the counters from the catalogue.
    Dfs::DfsSize update_size();
    std::uint64_t local_size() const;
    std::uint64_t total_size() const;
    std::uint64_t max_size() const { return m_max_size; }

    void request_dfs_size(const ActorId& actor);
    void network_request_dfs_size(const ActorId& actor, const Responder& responder);

    // Queues the start of a synchronisation with a newly active peer.
    void start_sync(std::string peer_identifier);
    // Asks for the state of every row whose content this node should hold
    // and does not; the body of the one-time step of start_sync.
    void check_stored_files(const std::string& peer_identifier);

    void add_awaited_file(const ActorId& owner, const std::string& file_id);
    bool is_synchronized(const ActorId& owner);
    void add_synchronized_owner(const ActorId& owner);

    // --- local file operations ------------------------------------------------

    // Adds a local file for the owner, written by the actor and signed with
    // the owner's key (the actor's when the profile lacks the owner), its
    // content stored as the kind (Dfs::DataSecurity) says. The row carries
    // the hash of each fragment.
    RowResult load_file(const ActorId& owner, const ActorId& actor, const std::filesystem::path& path,
                        const std::string& folder, const std::string& name, int kind,
                        const Dfs::DataSecurityVariant* security);
    // Stores the stored copy of `from`'s row again for `to`, sealed to `to`'s
    // own key under the row's name, as load_file does: in the row's folder
    // when the owner stays, at the top level when it changes (the folders are
    // the old owner's). The row itself does not count as a duplicate of its
    // new copy. The old row stays; the caller removes it once the new one is
    // stored.
    RowResult reseal_file(const ActorId& from, const Dfs::DirRow& row, const ActorId& to);
    // Stores a byte buffer through a temporary file.
    RowResult load_data(const ActorId& owner, const ActorId& actor, std::vector<std::uint8_t> data,
                        const std::string& folder, const std::string& name, int kind,
                        const Dfs::DataSecurityVariant* security);
    // load_file into the kind folder of the type (1..4), else the top level.
    RowResult load_typed_file(const ActorId& owner, const ActorId& actor, const std::filesystem::path& path, int type,
                              const std::string& name, int kind, const Dfs::DataSecurityVariant* security);
    RowResult create_folder(const ActorId& owner, const std::string& name, const std::optional<std::string>& parent,
                            int kind, const Dfs::DataSecurityVariant* security);
    // Copies (or decrypts) a Ready stored file into the output folder under
    // its name; an existing file there is never replaced.
    Utils::expected<void, ExportFileError> export_file(const ActorId& owner, const std::string& file_id,
                                                       const std::filesystem::path& output,
                                                       const std::optional<std::array<std::uint8_t, 32>>& key);
    // Writes the owner's signed removal row, deletes the copy and tells the
    // network.
    bool remove_file(const ActorId& owner, const std::string& file_id);
    // Sets the row Known, deletes the stored copy (a missing one is no
    // error; a refused deletion throws) and emits localRemoved.
    void remove_local_copy(const ActorId& owner, const std::string& file_id);
    // Asks the neighbours for a file.
    void request_file(const ActorId& owner, const std::string& file_id);
    // A file of the current profile's main actor by name, cached once Ready.
    RowResult own_file_by_name(const std::string& name);
    // By file id, plain name or self-decrypted name.
    RowResult file_by_name(const ActorId& owner, const std::string& key);
    RowResult find_by_name(const ActorId& owner, const std::string& name, const std::string& folder_id);
    NameResult protect_name(const std::string& name, const std::optional<std::string>& folder, int kind,
                            const Dfs::DataSecurityVariant* security);
    // 64 hex digits from the text, the time in 100 ns ticks and a generator
    // value seeded from it.
    static std::string unique_file_id(const std::string& text);
    // Whether the stored content of the file matches the hash. A vector's
    // hash is its rows' lattice hash, or for a row signed before that the
    // hash of its content in key order; the signed size, when given, spares
    // working that one out when it cannot match.
    bool verify_stored_file(const ActorId& owner, const std::string& file_id, const std::string& hash,
                            std::optional<std::uint64_t> size = std::nullopt);
    void announce_file(const ActorId& owner, const Dfs::DirRow& row);

    // --- network file handlers ----------------------------------------------------

    std::string network_store_file(const ActorId& owner, const Dfs::DirRow& row, Dfs::NetworkStoreFile mode);
    void network_file_state_request(const ActorId& owner, const std::string& file_id, const Responder& responder);
    void network_file_state_response(const Dfs::Packets::FileState& packet, const Responder& responder);
    void network_file_remove(const ActorId& owner, const std::string& file_id, const std::array<std::uint8_t, 64>& sign,
                             std::uint64_t timestamp);
    void network_continue_upload(const Dfs::FileLink& link, const Responder& responder);

    // --- vectors, dictionaries and historical collections ----------------------

    using OpenedVector = std::optional<std::pair<Dfs::DirRow, DfsVector>>;
    using RowsResult = Utils::expected<std::vector<DbRow>, DfsVectorError>;

    // The vector behind the owner's catalogue row, opened as the actor (the
    // zero id: the profile's main actor), which must be one of the profile's.
    OpenedVector open_vector(const ActorId& owner, const std::string& file_id, bool bare, const ActorId& actor,
                             const Dfs::DataSecurityVariant* security);
    // Adds a signed row, refreshes the catalogue row and tells the network.
    bool add_vector_row(const ActorId& owner, const std::string& file_id, DbRow row, const ActorId& actor,
                        const Dfs::DataSecurityVariant* security, bool flag);
    // Signs again the owner's rows whose signature no longer verifies
    // (signed with an earlier signed text), a millisecond later, so that
    // peers take them again; the owner must be one of the profile's actors.
    // The number of rows signed again.
    std::size_t resign_own_rows(const ActorId& owner);
    // The same with the owner's actor given: a job on another thread takes a
    // copy where the profile changes, since the profile's own actors move
    // when one is added.
    std::size_t resign_own_rows(const Actor<KeyPrivate>& owner);
    // Applies a peer's vector content; runs on the store's worker pool.
    void apply_vector_content(const Dfs::Packets::DfsVectorContentPackage& package);

    // A vector of the owner whose template is the template file (link owner, link file id).
    RowResult create_collection_by_link(const ActorId& owner, const ActorId& author, const std::string& name,
                                        const ActorId& link_owner, const std::string& link_file_id,
                                        Dfs::DataSecurity kind, const Dfs::DataSecurityVariant& security);
    RowResult create_vector(const ActorId& owner, const ActorId& author, const std::string& name,
                            const Dfs::CollectionTemplate& collection_template, Dfs::DataSecurity kind,
                            const Dfs::DataSecurityVariant& security);
    // The rows after the condition (fixed SQL text; outside values only as
    // bound values); an empty condition gives the active rows.
    RowsResult collection_rows(const ActorId& owner, const std::string& file_id, const std::string& condition,
                               const DbRow& bind, const Dfs::DataSecurityVariant& security, Dfs::FileType type);
    Utils::expected<DbRow, DfsVectorError> find_collection_row(const ActorId& owner, const std::string& file_id,
                                                               const std::string& value,
                                                               const Dfs::DataSecurityVariant& security,
                                                               Dfs::FileType type);
    std::optional<std::string> dictionary_value(const ActorId& owner, const std::string& file_id,
                                                const std::string& key, const Dfs::DataSecurityVariant& security);
    // Writes the author's tombstone of the row and tells the network.
    bool remove_vector_row(const ActorId& owner, const std::string& file_id, const std::string& value,
                           const ActorId& actor);

    // --- collection and vector messages ----------------------------------------

    void network_request_collection(const ActorId& owner, const std::string& file_id, const Responder& responder);
    void network_request_vector(const ActorId& owner, const std::string& file_id, const Responder& responder);
    void network_collection_content(const ActorId& owner, const std::string& file_id, const std::vector<DbRow>& rows);
    void network_collection_history(const ActorId& owner, const std::string& file_id,
                                    const std::vector<HistoricalCollectionRow>& rows);
    void network_collection_row_change(const ActorId& owner, const std::string& file_id,
                                       const HistoricalCollectionRow& row, const Responder& responder);
    // Posts the package to the store's worker pool.
    void network_vector_content(const Dfs::Packets::DfsVectorContentPackage& package);
    void network_vector_add(const ActorId& owner, const std::string& file_id, const DbRow& row);

    // Whether the row's sign is its author's signature of the row hash.
    bool verify_history_row(const HistoricalCollectionRow& row) const;
    // Whether the row is written by the collection's owner and carries the
    // owner's signature: only the owner's rows change a collection.
    bool is_owners_history_row(const ActorId& owner, const HistoricalCollectionRow& row) const;

    // Copies of the pair sets, for the download manager and tests.
    std::set<FilePair> requested_files() const;
    std::set<FilePair> priority_files() const;
    std::set<FilePair> awaited_files() const;
    std::set<ActorId> synchronized_owners() const;
    bool take_requested_file(const FilePair& pair);
    // Adds to both size counters.
    void add_sizes(std::uint64_t bytes);
    // Whether the data folder's disk has room for the bytes; when not, the
    // refusal is logged and told through diskFull.
    bool has_room_for(std::uint64_t bytes, const std::string& what);

signals:
    void stored(ActorId owner_id, Dfs::DirRow dir_row);
    void added(ActorId owner_id, Dfs::DirRow dir_row);
    void updated(ActorId owner_id, Dfs::DirRow dir_row);
    void removed(ActorId owner_id, std::string file_id);
    void localRemoved(ActorId owner_id, std::string file_id);
    void uploaded(ActorId owner_id, Dfs::DirRow dir_row);
    void uploadProgress(ActorId owner_id, std::string file_id, int progress);
    void downloaded(ActorId owner_id, Dfs::DirRow dir_row);
    void downloadProgress(ActorId owner_id, std::string file_id, int progress);
    void waitDownloaded(ActorId owner_id, Dfs::DirRow dir_row);
    void collectionDownloaded();
    void collectionChanged(ActorId owner_id, Dfs::DirRow dir_row, HistoricalCollectionRow historical_row);
    void vectorRowAdded(ActorId owner_id, Dfs::DirRow dir_row, DbRow row);
    void vectorRowRemoved(ActorId owner_id, Dfs::DirRow dir_row, DbRow row);
    // The data folder's disk cannot take a download or an addition: the
    // work stopped, nothing of it counts as stored. The text names the
    // figures; the console and the window show it.
    void diskFull(std::string message);

private:
    void on_downloaded(const ActorId& owner, const Dfs::DirRow& row);
    // load_file; a row named `replaced` is passed over by the duplicate check.
    RowResult add_file(const ActorId& owner, const ActorId& actor, const std::filesystem::path& path,
                       const std::string& folder, const std::string& name, int kind,
                       const Dfs::DataSecurityVariant* security, const std::string& replaced);
    // file_by_name, passing over the row whose file id is `except`.
    RowResult named_row(const ActorId& owner, const std::string& key, const std::string& except);
    // The actor of the current profile with that id, or null.
    const Actor<KeyPrivate>* profile_actor(const ActorId& id) const;
    // The folder id a row lies in ("" for the top level), a sealed one opened.
    std::string held_folder(const ActorId& owner, const Dfs::DirRow& row) const;
    // Whether an entry of the owner that is not removed lies in that folder
    // ("" for the top level) under that name as the user reads it (a
    // sealed name opened).
    bool name_held(const ActorId& owner, const std::string& name, const std::string& folder) const;
    // The profile's main actor's id; the zero id without a profile.
    ActorId main_actor_id() const;
    // A vector's catalogue row takes the vector's content hash and size and
    // the time.
    void refresh_vector_row(Dfs::DirRow& row, const DfsVector& vector, std::uint64_t last_modified);
    // Seals or encrypts the name for the kind; base64url text.
    Utils::expected<std::string, Dfs::DfsError> seal_name(const std::string& text, int kind,
                                                          const Dfs::DataSecurityVariant* security);

    OstrelNode* m_node;
    std::uint64_t m_max_size = default_max_size;
    mutable std::mutex m_mutex; // guards the counters, the sets and the name cache
    std::uint64_t m_local_size = 0;
    std::uint64_t m_total_size = 0;
    std::set<ActorId> m_synchronized_owners;
    std::set<FilePair> m_priority_files;
    std::atomic<DfsMode> m_mode{DfsMode::Light};
    std::set<FilePair> m_requested_files;
    std::unique_ptr<DirsManager> m_dirs_manager;
    std::unique_ptr<LoadManager> m_load_manager;
    std::unordered_map<std::string, Dfs::DirRow> m_name_cache;
    std::set<FilePair> m_awaited_files;
    JobCounter m_jobs; // the controller's jobs on the store's pool
};

Q_DECLARE_METATYPE(Dfs::DirRow)
