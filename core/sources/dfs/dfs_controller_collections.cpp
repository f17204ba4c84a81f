// The controller's operations on vectors, dictionaries and historical
// collections, and the handlers of their messages.

#include <algorithm>
#include <tuple>

#include "chain/actor_index.h"
#include "chain/key_public.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "dfs/file_link.h"
#include "dfs/historical_collection.h"
#include "dfs/historical_collection_row_forms.h"
#include "dfs/load_manager.h"
#include "dfs/packets.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/pellam_manager.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/db_session.h"
#include "utils/fs_path.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/thread_pool_boost.h"

namespace {

using namespace Dfs::Tables::DirsFile;
using Dfs::DfsError;

// Lets a method that returns an expected value write `return fail(...)` without naming its own
// result type.
Utils::unexpected<DfsError> fail(DfsError error) { return Utils::unexpected(error); }

// An opened vector's handle is never told which kind protected it, only
// whether its row is encrypted.
Dfs::DataSecurity security_of(const Dfs::DirRow& row) {
    // create_vector saves only whether the kind differs from None, so a row cannot give back the
    // exact kind.
    return row.encryption ? Dfs::DataSecurity{1} : Dfs::DataSecurity::None;
}

// A missing column reads as an empty string, so callers can compare or parse without a check of
// their own. A row without a status therefore takes the "removed" branch wherever the status is
// compared with "1".
std::string cell(const DbRow& row, const char* name) {
    const auto found = row.find(name);
    return found == row.end() ? std::string() : found->second;
}

} // namespace

// Gives an empty id when there is no node, account controller, current profile or main actor.
// Callers then look the id up with profile_actor and stop if no key comes back.
ActorId DfsController::main_actor_id() const {
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return {};
    const auto main = accounts->current_profile().main();
    return main ? main->get().id_ : ActorId();
}

// Brings the catalogue row in line with the vector after its rows changed: recompute hash and
// size, sign, store, then tell the directory manager and peers. A failure at one of the first
// steps leaves both the stored row and the caller's row as they were, so callers need no result to
// check.
void DfsController::refresh_vector_row(Dfs::DirRow& row, const DfsVector& vector, std::uint64_t last_modified) {
    // Only the owner can sign the row again. Elsewhere the row stays as its
    // owner last signed it, so that it still verifies when passed on to a
    // node that joins later; that node takes the rows themselves from the
    // content package, each signed by its author.
    const Actor<KeyPrivate>* owner_actor = profile_actor(row.owner_id);
    if (!owner_actor) return;
    const auto digest = vector.content_hash();
    if (!digest) return;
    // The work is done on a copy, so the caller never holds a row with a new hash under an old
    // signature.
    Dfs::DirRow changed = row;
    changed.hash = digest->hash;
    changed.size = digest->size;
    // Peers take a row only when it is not older than theirs.
    changed.last_modified = std::max(row.last_modified, last_modified);
    // The signing hash is computed from the changed copy, so hash, size and time must be set
    // before this line; a field changed afterwards would not be what was signed.
    const auto sign = owner_actor->key_.sign(changed.signing_hash(changed.owner_id));
    if (!sign) return;
    changed.sign = *sign;
    // The caller's row, the directory time and the announcement move only after the database took
    // the row, so peers are not told of a state that is not stored here.
    if (!ActorSpace::update_signed_content(dirs_db(), changed)) return;
    row = changed;
    m_dirs_manager->update_dirs(row.owner_id, row.last_modified);
    announce_file(row.owner_id, row);
}

// Returns 0 when the profile holds no key for this owner. The actor is copied, so the long pass
// over the rows does not depend on the looked-up pointer staying valid.
std::size_t DfsController::resign_own_rows(const ActorId& owner) {
    const Actor<KeyPrivate>* owner_actor = profile_actor(owner);
    return owner_actor ? resign_own_rows(Actor<KeyPrivate>(*owner_actor)) : 0;
}

// Goes through the owner's catalogue rows and signs again those whose signature no longer
// verifies, or whose vector had inner rows signed again. The result counts catalogue rows stored,
// not inner rows. Rows are not announced one by one here; the directory time is updated once at
// the end.
std::size_t DfsController::resign_own_rows(const Actor<KeyPrivate>& owner_actor) {
    const ActorId& owner = owner_actor.id_;
    const auto rows = ActorSpace::read_rows_since(dirs_db(), owner, 0, "");
    if (!rows) return 0;
    const KeyPublic key(owner_actor.key_.public_key());
    std::size_t signed_again = 0;
    std::uint64_t newest = 0;
    // The clock is read once, so the rows are measured against the same moment however long the
    // pass takes.
    const std::uint64_t now = Dfs::now_ms();
    // One day in milliseconds (24 * 60 * 60 * 1000). A row dated 23 hours ahead can still be
    // signed again; one dated 25 hours ahead is skipped.
    constexpr std::uint64_t max_ahead_ms = 86400000;
    // Each row is a copy, so the changes made below are lost harmlessly if signing or storing
    // fails.
    for (Dfs::DirRow row : *rows) {
        // Stops between rows when the node is being switched off; the rows already stored are
        // still counted and reported after the loop.
        if (!node_enabled) break;
        const bool vector = row.type == Dfs::FileType::Vector || row.type == Dfs::FileType::Dictionary;
        const auto path = Dfs::stored_file_path(owner, row.file_id);
        // A vector can be opened only if its file is really here. Rows that are not held are still
        // candidates for a new signature, but with the hash and size they already carry.
        const bool held = row.state == Dfs::FileState::Ready && path && Utils::path_exists(*path);
        // The owner's own rows inside its vectors first: their content hash
        // moves, and the catalogue row with it.
        std::size_t inner = 0;
        // This handle lives only for the statement. The vector is opened afresh further down,
        // after the inner rows have changed, to compute the hash.
        if (vector && held)
            if (auto opened = DfsVector::open(m_node, owner_actor, owner, row.file_id, security_of(row), {}, row.type))
                inner = opened->resign_own_rows();
        // A row is left alone only if its signature verifies and nothing inside it moved. With a
        // valid signature but inner == 3, the stored hash describes the old content, so the row
        // goes on to be hashed and signed. A check that could not be carried out counts as not
        // valid.
        const auto valid = key.verify(row.signing_hash(owner), row.sign);
        if (valid && *valid && inner == 0) continue;
        // A row out of bounds or dated ahead is no form this owner wrote:
        // it is not made valid by a signature of its own.
        if (!row.within_bounds() || row.created > now + max_ahead_ms || row.last_modified > now + max_ahead_ms)
            continue;
        // Signed again, a vector's row takes the content hash of today's definition.
        if (vector && held) {
            // If the vector cannot be opened or hashed, the row keeps its previous hash and size
            // and is still signed.
            const auto opened =
                DfsVector::open(m_node, owner_actor, owner, row.file_id, security_of(row), {}, row.type);
            const auto digest = opened ? opened->content_hash() : std::nullopt;
            if (digest) {
                row.hash = digest->hash;
                row.size = digest->size;
            }
        }
        // One millisecond later than the form it replaces, so that peers
        // holding that form take this one at their next synchronisation.
        ++row.last_modified;
        // Signing comes after the hash, size and time are final. On failure the stored row stays
        // as it was and the loop goes on with the next one.
        const auto sign = owner_actor.key_.sign(row.signing_hash(owner));
        if (!sign) continue;
        row.sign = *sign;
        // Only a stored row is counted and can raise `newest`, so the time passed on after the
        // loop belongs to a row that is in the database.
        if (!ActorSpace::update_signed_content(dirs_db(), row)) continue;
        ++signed_again;
        newest = std::max(newest, row.last_modified);
    }
    // With nothing stored, `newest` is still 0 and the directory time must not be touched.
    if (signed_again > 0) {
        m_dirs_manager->update_dirs(owner, newest);
        LOG_MESSAGE(LogLevel::None, "[Dfs] {} rows of {} signed again", signed_again, owner);
    }
    return signed_again;
}

// Common entry for the operations that need both the catalogue row and its vector. The row
// supplies the type and whether the vector is encrypted, so callers pass only ids. An empty actor
// means the main one, and a null security means a default-constructed value. A missing row, a
// missing key and a failed open all give nullopt.
DfsController::OpenedVector DfsController::open_vector(const ActorId& owner, const std::string& file_id, bool bare,
                                                       const ActorId& actor, const Dfs::DataSecurityVariant* security) {
    const auto row = ActorSpace::read_row(dirs_db(), owner, file_id, "file_id");
    if (!row) return std::nullopt;
    const ActorId acting = actor.is_empty() ? main_actor_id() : actor;
    const Actor<KeyPrivate>* key = profile_actor(acting);
    if (!key) return std::nullopt;
    const Dfs::DataSecurityVariant none;
    // `given` may refer to the local `none`, so `none` has to stay alive until the vector has been
    // opened.
    const auto& given = security ? *security : none;
    auto vector = bare ? DfsVector::open_bare(m_node, *key, owner, file_id, security_of(*row), given, row->type)
                       : DfsVector::open(m_node, *key, owner, file_id, security_of(*row), given, row->type);
    if (!vector) return std::nullopt;
    // The returned row is a copy of the catalogue's state at opening; refresh_vector_row is what
    // brings it up to date after a change.
    return std::pair<Dfs::DirRow, DfsVector>{*row, std::move(*vector)};
}

// Handles a row added on this node: store it, refresh the catalogue row, signal it locally, then
// broadcast it. A row that cannot be stored is neither signalled nor sent. `flag` has no effect
// here and only travels in the packet.
bool DfsController::add_vector_row(const ActorId& owner, const std::string& file_id, DbRow row, const ActorId& actor,
                                   const Dfs::DataSecurityVariant* security, bool flag) {
    LOG_MESSAGE(LogLevel::None, "[Dfs] add_vector_row: owner={}, file_id={}", owner, file_id);
    auto opened = open_vector(owner, file_id, false, actor, security);
    if (!opened) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't find vector {} / {}", owner, file_id);
        return false;
    }
    auto& [dir_row, vector] = *opened;
    // Everything below reads this same row object after the call, so the timestamp, the signals
    // and the packet agree with one another.
    if (!vector.add_row(row)) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't store to vector {} / {}", owner, file_id);
        return false;
    }
    // A missing or unreadable timestamp becomes 0, which refresh_vector_row ignores by taking the
    // later time: with a catalogue time of 900, max(900, 0) stays 900.
    refresh_vector_row(dir_row, vector, Dfs::parse_decimal(cell(row, "timestamp")).value_or(0));
    // Removal travels as a row too: status "1" is a live row, and other values are reported as a
    // removal.
    if (cell(row, "status") == "1")
        emit vectorRowAdded(owner, dir_row, row);
    else
        emit vectorRowRemoved(owner, dir_row, row);
    // The row is already stored here, so having no network, or a failed send, does not change the
    // result.
    if (NetworkManager* network = m_node ? m_node->network_manager() : nullptr)
        (void)network->send(Dfs::Packets::VectorRowAdd{owner, file_id, row, flag}, MessageType::DfsVectorAdd,
                            SendMode::Broadcast, MessageStatus::NoStatus, Responder{});
    return true;
}

// Applies a whole vector received from a peer, and ends its download only if the result is the
// content named by the catalogue row. It runs as a job queued by network_vector_content.
void DfsController::apply_vector_content(const Dfs::Packets::DfsVectorContentPackage& package) {
    // This is the one caller that asks for a bare open.
    auto opened = open_vector(package.owner, package.file_id, true, ActorId(), nullptr);
    if (!opened) return;
    auto& [dir_row, vector] = *opened;
    // Only content that was applied marks the file Ready: a refused package
    // leaves it to be fetched again.
    if (!vector.apply_content(package, dir_row.hash, dir_row.template_hash)) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Vector content {} / {} not applied", package.owner, package.file_id);
        return;
    }
    // Ready only with the content its owner signed. A package of a peer
    // that is behind the owner, or whose rows' authors are not known here
    // yet, adds only the rows that verify (each its author's, the newer
    // kept) and is not taken as the vector: it is asked again, of another
    // peer where there is one.
    const auto template_digest = vector.template_hash();
    // Two cases count as complete: the owner signed the row while its hash was still that of the
    // template, or the content now held matches the signed hash and size. For a signed hash H and
    // size 40, content with hash H but size 39 is not accepted by the second test.
    const bool signed_template = template_digest && template_digest->hash == dir_row.hash;
    if (!signed_template && !vector.holds_content(dir_row.hash, dir_row.size)) {
        LOG_MESSAGE(LogLevel::Warning,
                    "[Dfs] Vector content {} / {} kept aside: it is not the content its owner signed; asked again",
                    package.owner, package.file_id);
        // The download is left open on this path. When ask_elsewhere returns false, the file is
        // requested in the ordinary way.
        if (!m_load_manager->ask_elsewhere(Dfs::FileLink{package.owner, package.file_id}))
            request_file(package.owner, package.file_id);
        return;
    }
    // The pending request is cancelled before the download is finished; network_collection_content
    // ends a collection's download with the same two calls in the same order.
    m_load_manager->cancel_download(Dfs::FileLinkFragment{Dfs::FileLink{package.owner, package.file_id}, {1}});
    m_load_manager->finish_download(package.owner, dir_row);
}

// Turns a link to a template file into the template itself before create_vector sees it. The file
// must be readable and the link must resolve, otherwise nothing is created.
DfsController::RowResult DfsController::create_collection_by_link(const ActorId& owner, const ActorId& author,
                                                                  const std::string& name, const ActorId& link_owner,
                                                                  const std::string& link_file_id,
                                                                  Dfs::DataSecurity kind,
                                                                  const Dfs::DataSecurityVariant& security) {
    if (!Dfs::read_template_file(link_owner, link_file_id)) return fail(DfsError::Unknown);
    const auto resolved = Dfs::resolve_template(Dfs::CollectionTemplateLink{link_owner, link_file_id, ""});
    if (!resolved) return fail(DfsError::Unknown);
    return create_vector(owner, author, name, *resolved, kind, security);
}

// Creates an empty vector and its catalogue row, then publishes both. The keys of the owner and of
// the author must both be in the profile: the owner's creates the vector and signs the row, while
// the author is recorded by id.
DfsController::RowResult DfsController::create_vector(const ActorId& owner, const ActorId& author,
                                                      const std::string& name,
                                                      const Dfs::CollectionTemplate& collection_template,
                                                      Dfs::DataSecurity kind, const Dfs::DataSecurityVariant& security) {
    const auto db = dirs_db();
    const std::string folder(Dfs::vector_folder);
    // For Self the name is looked up through file_by_name, which takes no folder, so the folder is
    // compared afterwards: the same name in another folder is not a duplicate.
    if (kind == Dfs::DataSecurity::Self) {
        const auto found = file_by_name(owner, name);
        if (found && found->folder && *found->folder == folder) return fail(DfsError::DirDuplicate);
    } else if (ActorSpace::find_by_name(db, owner, folder, name)) {
        return fail(DfsError::DirDuplicate);
    }
    const std::string file_id = unique_file_id("db");
    const Actor<KeyPrivate>* owner_actor = profile_actor(owner);
    if (!owner_actor) return fail(DfsError::Unknown);
    try {
        Dfs::create_actor_dir(owner);
    } catch (const std::exception& error) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Failed to create directory: {}", error.what());
        return fail(DfsError::NotWritable);
    }
    const auto vector = DfsVector::create(m_node, *owner_actor, owner, file_id, collection_template, kind, security,
                                          Dfs::FileType::Vector);
    if (!vector) return fail(DfsError::Unknown);
    const Actor<KeyPrivate>* author_actor = profile_actor(author);
    if (!author_actor) return fail(DfsError::NoAuthorActor);
    // The catalogue keeps the name in the form returned here, not the plain one, so the name gets
    // the same kind of protection as the content.
    const auto protected_name = protect_name(name, std::nullopt, static_cast<int>(kind), &security);
    if (!protected_name) return fail(DfsError::Unknown);
    const auto digest = vector->template_hash();
    // Taken after creation, so the row describes the vector as it stands before its first added
    // row.
    const auto content = vector->content_hash();
    if (!digest || !content) return fail(DfsError::Unknown);

    Dfs::DirRow row;
    row.actor_id = author;
    row.owner_id = owner;
    row.file_id = file_id;
    row.prev_file_id = std::string();
    row.hash = content->hash;
    // Signed for good: the rows added later change the content hash, not this.
    row.template_hash = digest->hash;
    row.folder = folder;
    row.name = protected_name->first;
    row.size = content->size;
    row.type = Dfs::FileType::Vector;
    row.encryption = kind != Dfs::DataSecurity::None;
    row.state = Dfs::FileState::Ready;
    // Peers check a catalogue row against its owner's key, whoever wrote it.
    if (!ActorSpace::add_dir_row(db, owner, row, *owner_actor)) return fail(DfsError::DirError);

    // Nothing above sets last_modified in this function, so it is read only after add_dir_row has
    // had the row.
    m_dirs_manager->update_dirs(owner, row.last_modified);
    emit stored(owner, row);
    announce_file(owner, row);
    const auto package = vector->content_package();
    if (!package) {
        LOG_MESSAGE(LogLevel::Critical, "[DfsCollection] Can't find row for {} and {}", owner, file_id);
        return fail(DfsError::Unknown);
    }
    if (NetworkManager* network = m_node ? m_node->network_manager() : nullptr)
        (void)network->send(*package, MessageType::DfsVectorCreation, SendMode::Broadcast, MessageStatus::NoStatus,
                            Responder{});
    return row;
}

// Reads rows as the system actor, with the type given by the caller rather than taken from the
// catalogue. An empty condition means live rows only, and `bind` is then unused.
DfsController::RowsResult DfsController::collection_rows(const ActorId& owner, const std::string& file_id,
                                                         const std::string& condition, const DbRow& bind,
                                                         const Dfs::DataSecurityVariant& security, Dfs::FileType type) {
    if (!node_enabled) return Utils::unexpected(DfsVectorError::Unknown);
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return Utils::unexpected(DfsVectorError::Unknown);
    const auto vector =
        DfsVector::open(m_node, accounts->system_actor(), owner, file_id, Dfs::DataSecurity::None, security, type);
    if (!vector) return Utils::unexpected(DfsVectorError::Unknown);
    if (condition.empty()) return vector->select_rows("where status = '1'");
    // A caller's condition replaces the default one entirely, so it must filter on status itself
    // if removed rows are unwanted. Values belong in `bind`, as the condition is passed on as
    // query text.
    return vector->select_rows(condition, bind);
}

// Differs from collection_rows in acting as the main actor instead of the system one, and leaves
// the search to the vector's find_row.
Utils::expected<DbRow, DfsVectorError> DfsController::find_collection_row(const ActorId& owner,
                                                                          const std::string& file_id,
                                                                          const std::string& value,
                                                                          const Dfs::DataSecurityVariant& security,
                                                                          Dfs::FileType type) {
    if (!node_enabled) return Utils::unexpected(DfsVectorError::Unknown);
    const Actor<KeyPrivate>* main = profile_actor(main_actor_id());
    if (!main) return Utils::unexpected(DfsVectorError::Unknown);
    const auto vector = DfsVector::open(m_node, *main, owner, file_id, Dfs::DataSecurity::None, security, type);
    if (!vector) return Utils::unexpected(DfsVectorError::Unknown);
    return vector->find_row(value);
}

// Reads the live rows and returns the value of the first one whose id equals the key, so each
// lookup costs a pass over the dictionary. A failed read and an absent key look the same to the
// caller.
std::optional<std::string> DfsController::dictionary_value(const ActorId& owner, const std::string& file_id,
                                                           const std::string& key,
                                                           const Dfs::DataSecurityVariant& security) {
    const auto rows = collection_rows(owner, file_id, "", {}, security, Dfs::FileType::Dictionary);
    if (!rows) return std::nullopt;
    for (const DbRow& row : *rows) {
        const auto value = row.find("value");
        // A row with the right id but no "value" column is passed over, while an empty value that
        // is present is returned as a valid answer.
        if (cell(row, "id") == key && value != row.end()) return value->second;
    }
    return std::nullopt;
}

// Removing a row yields a tomb row, which is sent in the same packet type as an addition; the
// receiver tells the two apart by the row's status.
bool DfsController::remove_vector_row(const ActorId& owner, const std::string& file_id, const std::string& value,
                                      const ActorId& actor) {
    auto opened = open_vector(owner, file_id, false, actor, nullptr);
    if (!opened) return false;
    auto& [dir_row, vector] = *opened;
    const auto tomb = vector.remove_row(value);
    if (!tomb) return false;
    // The tomb's own timestamp moves the catalogue time, just as an added row's does.
    refresh_vector_row(dir_row, vector, Dfs::parse_decimal(cell(*tomb, "timestamp")).value_or(0));
    if (NetworkManager* network = m_node ? m_node->network_manager() : nullptr)
        (void)network->send(Dfs::Packets::VectorRowAdd{owner, file_id, *tomb, false}, MessageType::DfsVectorAdd,
                            SendMode::Broadcast, MessageStatus::NoStatus, Responder{});
    return true;
}

// ---------------------------------------------------------------------------
// Messages

bool DfsController::verify_history_row(const HistoricalCollectionRow& row) const {
    // Checks only that the row was signed by the actor it names. It does not say whether that
    // actor may write to the collection; is_owners_history_row adds that condition.
    ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
    if (!index || row.actor_id.is_empty()) return false;
    const Actor<KeyPublic> author = index->get_actor_requesting(row.actor_id);
    const auto valid = author.key_.verify(HistoricalCollection::row_hash(row), row.sign);
    // A failed check and a signature that does not match both count as unverified.
    return valid && *valid;
}

bool DfsController::is_owners_history_row(const ActorId& owner, const HistoricalCollectionRow& row) const {
    // The ids are compared first, so a row naming someone else is turned down without looking up a
    // key or checking a signature.
    return row.actor_id == owner && verify_history_row(row);
}

// Answers a peer's request for a whole vector, to that peer alone. A vector that is unknown or
// cannot be opened here gets no answer.
void DfsController::network_request_vector(const ActorId& owner, const std::string& file_id,
                                           const Responder& responder) {
    const auto row = ActorSpace::read_row(dirs_db(), owner, file_id, "file_id");
    if (!row) return;
    const Actor<KeyPrivate>* main = profile_actor(main_actor_id());
    if (!main) return;
    const auto vector = DfsVector::open(m_node, *main, owner, file_id, security_of(*row), {}, row->type);
    if (!vector) return;
    const auto package = vector->content_package();
    if (!package) {
        LOG_MESSAGE(LogLevel::Critical, "[DfsCollection] Can't find row for {} and {}", owner, file_id);
        return;
    }
    (void)responder.send(*package, MessageType::DfsVectorContent, SendMode::Focused, MessageStatus::Response);
}

// Answers with two messages, history first and data rows second. The order matters: the receiver
// creates the collection from the history, and then accepts data rows only where they match
// history it has stored.
void DfsController::network_request_collection(const ActorId& owner, const std::string& file_id,
                                               const Responder& responder) {
    if (!ActorSpace::read_row(dirs_db(), owner, file_id, "file_id")) return;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return;
    const auto collection =
        HistoricalCollection::open(m_node, accounts->system_actor(), owner, file_id, Dfs::DataSecurity::None, {});
    if (!collection) return;
    const auto history = Dfs::history_rows(*collection);
    if (!history) {
        LOG_MESSAGE(LogLevel::Critical, "[DfsCollection] Can't find historical for {} and {}", owner, file_id);
        return;
    }
    auto data = collection->read_rows();
    // Having no data rows is a normal state, as when the history holds only its genesis. An empty
    // list is then sent, so the receiver can still end its download.
    if (!data && data.error() != CollectionError::NoRows) {
        LOG_MESSAGE(LogLevel::Critical, "[DfsCollection] Can't find row for {} and {}", owner, file_id);
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[Dfs] Response for request collection: {} / {}", owner, file_id);
    (void)responder.send(std::tuple<ActorId, std::string, std::vector<HistoricalCollectionRow>>{owner, file_id, *history},
                         MessageType::DfsCollectionHistory, SendMode::Focused, MessageStatus::Response);
    (void)responder.send(
        std::tuple<ActorId, std::string, std::vector<DbRow>>{owner, file_id, data ? *data : std::vector<DbRow>{}},
        MessageType::DfsCollectionContent, SendMode::Focused, MessageStatus::Response);
}

// Fills the data table from a peer's answer. The collection's history must be stored first,
// because both the table's definition and the proof for each row come from it. The early returns
// leave the download unfinished.
void DfsController::network_collection_content(const ActorId& owner, const std::string& file_id,
                                               const std::vector<DbRow>& rows) {
    const auto dir_row = ActorSpace::read_row(dirs_db(), owner, file_id, "file_id");
    if (!dir_row) return;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return;
    const auto collection =
        HistoricalCollection::open(m_node, accounts->system_actor(), owner, file_id, Dfs::DataSecurity::None, {});
    if (!collection) return;
    // The genesis row leads to the template, and the template to the SQL of the table that the
    // rows are written into.
    const auto genesis = collection->genesis_template();
    if (!genesis) return;
    const auto collection_template = Dfs::resolve_template(*genesis);
    if (!collection_template) return;
    const auto sql = collection_template->to_table().to_sql();
    if (!sql) return;

    // A data row is taken only as the verified history row of its id
    // writes it: the content itself carries no signature.
    const auto history = Dfs::history_rows(*collection);
    if (!history) return;
    {
        // The enclosing block closes this session before the download is reported as finished.
        DbSession data(collection->data_path());
        if (!data.is_open()) return;
        (void)data->query_compacted(*sql);
        for (const DbRow& row : rows) {
            const auto id = Dfs::parse_decimal(cell(row, "id"));
            // An id that cannot be parsed matches nothing, and id 0 is excluded because that
            // history row is the genesis, which holds a template and not data.
            const auto source = std::find_if(history->begin(), history->end(), [&](const HistoricalCollectionRow& h) {
                return id && h.id == *id && h.id != 0;
            });
            // The cells are rebuilt from the history row and must equal the received ones exactly.
            // If history row 7 writes {id: 7, name: a}, then {id: 7, name: b} is skipped, and so
            // is a row with an extra column. The signature is checked last, only for rows that
            // already match.
            const auto expected_cells =
                source == history->end() ? std::nullopt : HistoricalCollection::applied_cells(*source);
            if (!expected_cells || *expected_cells != row || !is_owners_history_row(owner, *source)) {
                LOG_MESSAGE(LogLevel::Warning, "[DfsCollection] Row {} of {} / {} skipped: no verified history row",
                            cell(row, "id"), owner, file_id);
                continue;
            }
            (void)data.write(collection->table(), row, false);
        }
    }
    m_load_manager->cancel_download(Dfs::FileLinkFragment{Dfs::FileLink{owner, file_id}, {1}});
    m_load_manager->finish_download(owner, *dir_row);
}

// Creates the collection from its genesis row, then stores the history rows that its owner signed.
// No data rows are written here; they follow in network_collection_content.
void DfsController::network_collection_history(const ActorId& owner, const std::string& file_id,
                                               const std::vector<HistoricalCollectionRow>& rows) {
    if (!ActorSpace::read_row(dirs_db(), owner, file_id, "file_id")) return;
    // The first row must be the genesis, because its template decides which tables are created.
    // The test for an empty list comes first, as front() may not be called on one.
    if (rows.empty() || rows.front().id != 0 || !is_owners_history_row(owner, rows.front())) {
        LOG_MESSAGE(LogLevel::Warning, "[DfsCollection] History of {} / {} refused: no genesis of its owner", owner,
                    file_id);
        return;
    }
    const HistoricalCollectionRow& first = rows.front();
    Dfs::CollectionTemplate collection_template;
    // The operation of the genesis tells how the template is carried: 1 holds the template itself
    // as JSON, 0 holds a link to a template file.
    switch (static_cast<std::int32_t>(first.operation)) {
    case 1: {
        auto parsed = Utils::from_json<Dfs::CollectionTemplate>(first.data);
        if (!parsed) return;
        collection_template = std::move(*parsed);
        break;
    }
    case 0: {
        const auto link = Utils::from_json<Dfs::CollectionTemplateLink>(first.data);
        if (!link) return;
        // The linked template must be readable on this node at this point, otherwise the history
        // is not taken.
        auto linked = Dfs::read_template_file(link->owner_id, link->file_id);
        if (!linked) return;
        collection_template = std::move(*linked);
        break;
    }
    default: break;
    }
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return;
    const auto collection = HistoricalCollection::create(m_node, accounts->system_actor(), owner, file_id,
                                                         collection_template, Dfs::DataSecurity::None, {});
    if (!collection) return;
    if (!Utils::path_exists(collection->data_path())) return;
    DbSession history(collection->history_path());
    if (!history.is_open()) return;
    // Rows are judged one at a time, so a row that fails is left out without losing the others.
    for (const HistoricalCollectionRow& row : rows) {
        if (!is_owners_history_row(owner, row)) {
            LOG_MESSAGE(LogLevel::Warning, "[DfsCollection] History row {} of {} / {} skipped: not its owner's", row.id,
                        owner, file_id);
            continue;
        }
        (void)history.write(std::string(Dfs::historical_table), DbConnector::to_row(row), true);
    }
}

// Takes in one change to a collection: verify, store in the history, apply to the data, pass on,
// signal.
void DfsController::network_collection_row_change(const ActorId& owner, const std::string& file_id,
                                                  const HistoricalCollectionRow& row, const Responder& responder) {
    const auto dir_row = ActorSpace::read_row(dirs_db(), owner, file_id, "file_id");
    if (!dir_row) return;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return;
    auto collection =
        HistoricalCollection::open(m_node, accounts->system_actor(), owner, file_id, Dfs::DataSecurity::None, {});
    if (!collection) return;
    // This must come before the row is stored or forwarded, so that a row not signed by the owner
    // neither enters the history nor spreads to other peers.
    if (!is_owners_history_row(owner, row)) return;
    collection->store_row(row);
    // The directory time moves only if the row was applied. Forwarding and the signal below do not
    // depend on that result.
    if (collection->apply_row(row)) m_dirs_manager->update_dirs(owner, row.timestamp);
    // The row is passed on only when the responder carries a network manager.
    if (responder.network_manager)
        (void)responder.send(std::tuple<ActorId, std::string, HistoricalCollectionRow>{owner, file_id, row},
                             MessageType::DfsCollectionRowChange, SendMode::Except, MessageStatus::NoStatus);
    emit collectionChanged(owner, *dir_row, row);
}

void DfsController::network_vector_content(const Dfs::Packets::DfsVectorContentPackage& package) {
    // The package is captured by value because the job may run after this call has returned. The
    // job also holds `this`, so the controller must outlive its queued jobs.
    Dfs::post_job(m_jobs, [this, package] { apply_vector_content(package); });
}

// The receiving side of the broadcasts sent by add_vector_row and remove_vector_row. It stores the
// row and signals it, but does not broadcast it again from here.
void DfsController::network_vector_add(const ActorId& owner, const std::string& file_id, const DbRow& row) {
    auto opened = open_vector(owner, file_id, false, ActorId(), nullptr);
    if (!opened) return;
    auto& [dir_row, vector] = *opened;
    // A row that fails its checks changes nothing, not even the catalogue's
    // time; an older row reported as stored does not move the time back.
    if (!vector.store_row(row, true)) return;
    // With a catalogue time of 1000, a row stamped 800 leaves it at 1000 and one stamped 1200
    // moves it to 1200. A row without a readable timestamp counts as 0.
    const std::uint64_t time =
        std::max(dir_row.last_modified, Dfs::parse_decimal(cell(row, "timestamp")).value_or(0));
    // On a node without the owner's key this returns at once, and the signals below carry the
    // catalogue row as it was read.
    refresh_vector_row(dir_row, vector, time);
    // The Pellam manager hears only of live rows; a removal is reported through the signal alone.
    if (cell(row, "status") == "1") {
        emit vectorRowAdded(owner, dir_row, row);
        if (PellamManager* pellam = m_node ? m_node->pellam_manager() : nullptr)
            pellam->vector_row_added(owner, file_id, row);
    } else {
        emit vectorRowRemoved(owner, dir_row, row);
    }
}
