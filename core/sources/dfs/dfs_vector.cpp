/*
 * Keeps a table of signed rows in a database file whose columns come from a template. A local
 * write is encrypted if needed, stamped, signed, checked and stored, while a row from elsewhere
 * must verify against the key of the author it names. Conflicts over one key are settled by
 * timestamp and then by signature, and a removal is itself a signed row with status 0, so that it
 * can win over older copies. The template held in the handle decides the key column and the signed
 * text, so it must be set by open, create or apply_content before rows are signed or verified.
 */
#include "dfs/dfs_vector.h"

#include <algorithm>
#include <functional>
#include <mutex>

#include "chain/actor_index.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/db_session.h"
#include "utils/file_io.h"
#include "utils/fs_path.h"
#include "utils/hash.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/signed_text.h"

namespace {

using Dfs::FieldBuilder;
namespace Fields = Dfs::Fields;

Utils::unexpected<DfsVectorError> fail(DfsVectorError error) { return Utils::unexpected(error); }

Cryptography::ByteView bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string text_of(const Cryptography::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A missing column reads as an empty string, so callers cannot tell the two apart.
std::string cell(const DbRow& row, const std::string& name) {
    const auto found = row.find(name);
    return found == row.end() ? std::string() : found->second;
}

// These columns stay in plain text in an encrypted vector: SQL conditions, the age comparison and
// signature checks read them without a decryption key.
bool is_bookkeeping(const std::string& column) {
    return column == "actor" || column == "status" || column == "timestamp" || column == "sign";
}

std::filesystem::path template_file_path(const std::filesystem::path& database, Dfs::FileType type) {
    const std::string_view suffix =
        type == Dfs::FileType::Dictionary ? Dfs::dictionary_file_suffix : Dfs::template_file_suffix;
    const auto path = Utils::to_path(database.string() + std::string(suffix));
    return path ? *path : std::filesystem::path();
}


} // namespace

namespace Dfs {

// Built in code, so a dictionary needs no template file: read_template and template_hash both call
// this instead of reading the disk.
CollectionTemplate dictionary_template() {
    CollectionTemplate result = *make_template("Dictionary");
    result.set_primary_id();
    FieldBuilder value("value", Fields::Bytes);
    value.m_required = true;
    result.append_fields({value});
    return result;
}

} // namespace Dfs

// Either the security kind or a variant index other than 0 marks the vector as encrypted. The last
// initializer reads the member m_security because the parameter has been moved from, which
// requires m_security to be declared before m_encrypted.
DfsVector::DfsVector(OstrelNode* node, Actor<KeyPrivate> actor, ActorId owner, std::string file_id,
                     Dfs::DataSecurity security_kind, Dfs::DataSecurityVariant security, Dfs::FileType type)
    : m_node(node),
      m_actor(std::move(actor)),
      m_owner(std::move(owner)),
      m_file_id(std::move(file_id)),
      m_security_kind(security_kind),
      m_security(std::move(security)),
      m_type(type),
      m_encrypted(security_kind != Dfs::DataSecurity::None || m_security.index() != 0) {
    // If the path is refused, both paths stay empty; open_bare checks the id's form before it
    // constructs a handle.
    if (const auto path = Dfs::stored_file_path(m_owner, m_file_id)) {
        m_path = *path;
        m_template_path = template_file_path(m_path, m_type);
    }
}

// Checks the ids and touches no file. The handle has no template loaded yet; apply_content can
// supply one from a package.
DfsVector::Result DfsVector::open_bare(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                                       const std::string& file_id, Dfs::DataSecurity security_kind,
                                       const Dfs::DataSecurityVariant& security, Dfs::FileType type) {
    if (owner.is_empty() || !Dfs::is_valid_file_id(file_id)) return fail(DfsVectorError::Unknown);
    return DfsVector(node, actor, owner, file_id, security_kind, security, type);
}

// Opens a bare handle and loads its template. When the template file is missing, read_template may
// ask the controller for it, but this call still fails.
DfsVector::Result DfsVector::open(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                                  const std::string& file_id, Dfs::DataSecurity security_kind,
                                  const Dfs::DataSecurityVariant& security, Dfs::FileType type) {
    auto handle = open_bare(node, actor, owner, file_id, security_kind, security, type);
    if (!handle) return handle;
    auto loaded = handle->read_template();
    if (!loaded) return fail(DfsVectorError::Unknown);
    handle->m_collection_template = std::move(*loaded);
    return handle;
}

// The handle keeps the template as the caller gave it, while the one written to disk has its
// fields turned into bytes for an encrypted vector.
DfsVector::Result DfsVector::create(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                                    const std::string& file_id, const Dfs::CollectionTemplate& collection_template,
                                    Dfs::DataSecurity security_kind, const Dfs::DataSecurityVariant& security,
                                    Dfs::FileType type) {
    auto handle = open_bare(node, actor, owner, file_id, security_kind, security, type);
    if (!handle) return handle;
    handle->m_collection_template = collection_template;
    Dfs::CollectionTemplate written = collection_template;
    if (handle->m_encrypted) mark_fields_encrypted(written);
    // Built before anything is written, so a template that yields no SQL leaves no files behind.
    const auto table = handle->vector_table(written);
    if (!table) return fail(DfsVectorError::InvalidTemplate);
    const auto sql = table->to_sql();
    if (!Utils::write_file(handle->m_template_path, json_convert::to_json_string(written)))
        return fail(DfsVectorError::Unknown);
    DbSession db(handle->m_path);
    if (!db.is_open() || !db->query_compacted(*sql)) return fail(DfsVectorError::Unknown);
    if (!Dfs::VectorState::rebuild(db.connector())) return fail(DfsVectorError::Unknown);
    return handle;
}

// Encrypted values are raw bytes whatever the field held before. The primary key is left out
// because transform stores it in plain text.
void DfsVector::mark_fields_encrypted(Dfs::CollectionTemplate& collection_template) {
    for (FieldBuilder& field : collection_template.m_fields) field.m_type = Fields::Bytes;
}

// Without a primary field the author is the key, which means one row per actor.
std::string DfsVector::key_column() const {
    return m_collection_template.primary ? m_collection_template.primary->m_name : std::string("actor");
}

// Puts the columns the vector manages itself in front of the template's fields. The template is
// taken by value because it is changed here.
std::optional<DbTable> DfsVector::vector_table(Dfs::CollectionTemplate collection_template) const {
    FieldBuilder actor("actor", Fields::Actor);
    actor.m_min_length = 40;
    actor.m_max_length = 40;
    actor.m_required = true;
    FieldBuilder sign("sign", Fields::Bytes);
    sign.m_required = true;
    FieldBuilder timestamp("timestamp", Fields::Timestamp);
    timestamp.m_required = true;
    FieldBuilder status("status", Fields::Status);
    status.m_required = true;
    std::vector<FieldBuilder> bookkeeping;
    if (collection_template.primary) {
        bookkeeping.push_back(*collection_template.primary);
    } else {
        // With no primary field, uniqueness on the author is what limits each actor to one row.
        // With one, an actor may own many rows.
        actor.m_unique = true;
    }
    bookkeeping.insert(bookkeeping.end(), {actor, sign, timestamp, status});
    collection_template.prepend_fields(bookkeeping);
    collection_template.m_name = std::string(Dfs::vector_table);
    DbTable table = collection_template.to_table();
    // The SQL is generated here as a test, so callers can dereference to_sql() on the returned
    // table.
    if (!table.to_sql()) return std::nullopt;
    return table;
}

// Tries the file first as a template and then as a link to a template stored elsewhere.
// Dictionaries skip the disk altogether.
std::optional<Dfs::CollectionTemplate> DfsVector::read_template() const {
    if (m_type == Dfs::FileType::Dictionary) return Dfs::dictionary_template();
    const auto content = Utils::read_file(m_template_path);
    if (!content) {
        // Asks for the missing file but does not wait for it: the caller gets no template this
        // time and has to try again later.
        if (DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr) dfs->request_file(m_owner, m_file_id);
        LOG_MESSAGE(LogLevel::Critical, "[DfsVector] Can't find {}", m_template_path.string());
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(content->data()), content->size());
    auto parsed = Utils::from_json<Dfs::CollectionTemplate>(text);
    if (!parsed) {
        LOG_MESSAGE(LogLevel::Critical, "[DfsVector] Can't parse {}", m_template_path.string());
        return std::nullopt;
    }
    if (!parsed->m_fields.empty()) return std::move(*parsed);
    const auto link = Utils::from_json<Dfs::CollectionTemplateLink>(text);
    if (!link) return std::nullopt;
    // One link is followed and no more: read_template_file parses its target as a template, not as
    // another link.
    return Dfs::read_template_file(link->owner_id, link->file_id);
}

// Hashes the template file's bytes as they lie on disk. For a link that is the link's own text,
// not the template it points to.
std::optional<Dfs::HashAndSize> DfsVector::template_hash() const {
    if (m_type == Dfs::FileType::Dictionary) {
        const std::string text = json_convert::to_json_string(Dfs::dictionary_template());
        return Dfs::HashAndSize{Utils::calculate_hash(text), text.size()};
    }
    const auto digest = Utils::calculate_file_hash(m_template_path);
    if (!digest) return std::nullopt;
    const auto size = Utils::file_size(m_template_path);
    // A size that cannot be read becomes 1, so the digest already computed is still returned.
    return Dfs::HashAndSize{*digest, size ? *size : 1};
}

std::optional<Dfs::HashAndSize> DfsVector::content_hash() const {
    DbSession db(m_path);
    if (!db.is_open()) return std::nullopt;
    const auto state = Dfs::VectorState::load(db.connector());
    if (!state) return std::nullopt;
    return state->digest();
}

// Hashes the rows in key order, leaving out the table that holds the lattice state. holds_content
// needs this form for older signed hashes.
std::optional<Dfs::HashAndSize> DfsVector::ordered_content_hash() const {
    DbSession db(m_path);
    if (!db.is_open()) return std::nullopt;
    const auto [hash, size] = db->content_hash(key_column(), {std::string(Dfs::VectorState::table)});
    return Dfs::HashAndSize{hash, static_cast<std::uint64_t>(size)};
}

// Tells whether the rows held here match a signed hash, trying the lattice digest first and the
// ordered hash second.
bool DfsVector::holds_content(const std::string& hash, std::optional<std::uint64_t> size) const {
    std::optional<Dfs::VectorState> state;
    {
        // The inner scope ends this session before ordered_content_hash opens its own on the same
        // file.
        DbSession db(m_path);
        if (!db.is_open()) return false;
        state = Dfs::VectorState::load(db.connector());
    }
    if (!state) return false;
    if (state->digest().hash == hash) return true;
    // Rows signed before the lattice hash carry the ordered one.
    if (size && *size != state->ordered_bytes()) return false;
    // Comes last because it has to go through the rows. A known size spares the work: 500 bytes
    // expected against 480 held is already a mismatch.
    const auto ordered = ordered_content_hash();
    return ordered && ordered->hash == hash;
}

Utils::expected<DbRow, DfsVectorError> DfsVector::encrypt_data(const DbRow& row,
                                                               const Dfs::DataSecurityVariant& security) const {
    return transform(row, security, true);
}

Utils::expected<DbRow, DfsVectorError> DfsVector::decrypt_data(const DbRow& row,
                                                               const Dfs::DataSecurityVariant& security) const {
    return transform(row, security, false);
}

// Does the work of both encrypt_data and decrypt_data. An empty row in a successful result means
// that nothing was changed, so callers must test for it and keep their own row; this happens
// without security, and when opening without a key.
Utils::expected<DbRow, DfsVectorError> DfsVector::transform(const DbRow& row, const Dfs::DataSecurityVariant& security,
                                                            bool seal) const {
    if (security.index() == 0) return DbRow{};
    // A key that cannot be had fails a sealing; an opening leaves the row as stored.
    const auto no_key = [seal]() -> Utils::expected<DbRow, DfsVectorError> {
        if (seal) return fail(DfsVectorError::EncryptionFailed);
        return DbRow{};
    };
    // With a current profile only its actors count, even if the handle's own actor has the wanted
    // id. The handle's actor is used when there is no profile.
    const auto own_actor = [this](const ActorId& id) -> std::optional<Actor<KeyPrivate>> {
        AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
        if (accounts && accounts->has_current_profile()) {
            const auto found = accounts->current_profile().find_actor(id);
            if (found) return found->get();
            return std::nullopt;
        }
        if (id == m_actor.id_) return m_actor;
        return std::nullopt;
    };
    const auto indexed = [this](const ActorId& id) -> std::optional<Cryptography::PublicKey> {
        ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
        if (!index) return std::nullopt;
        const auto found = index->get_actor(id, false);
        if (!found) return std::nullopt;
        return found->key_.public_key();
    };

    std::function<Cryptography::Result<Cryptography::Bytes>(Cryptography::ByteView)> box;
    // Declared outside the branches because box captures them by reference and runs later, in the
    // loop over the cells.
    std::optional<Actor<KeyPrivate>> holder;
    std::optional<Cryptography::PublicKey> other;
    if (const auto* self = std::get_if<Dfs::DataSecuritySelf>(&security)) {
        holder = own_actor(self->actor_id);
        if (!holder) return no_key();
        box = [&](Cryptography::ByteView data) { return seal ? holder->key_.encrypt(data) : holder->key_.decrypt(data); };
    } else if (const auto* pair = std::get_if<Dfs::DataSecurityActor>(&security)) {
        // Sealing needs the sender's private key and the receiver's public key. Opening works from
        // either side: if A wrote to B, A's node uses A's private key with B's public key, and B's
        // node uses B's private key with A's public key.
        if (seal) {
            holder = own_actor(pair->sender_id);
            other = indexed(pair->receiver_id);
        } else if ((holder = own_actor(pair->sender_id))) {
            other = indexed(pair->receiver_id);
        } else if (indexed(pair->receiver_id)) {
            holder = own_actor(pair->receiver_id);
            other = indexed(pair->sender_id);
        }
        if (!holder || !other) return no_key();
        box = [&](Cryptography::ByteView data) {
            return seal ? holder->key_.encrypt_to(data, *other) : holder->key_.decrypt_from(data, *other);
        };
    } else if (const auto* key = std::get_if<Dfs::DataSecurityKey>(&security)) {
        // The pointer is captured by value because the variable goes out of scope with this
        // branch, before box is called. It points into security, which lives for the whole call.
        box = [&, key](Cryptography::ByteView data) {
            return seal ? Cryptography::encrypt_symmetric(data, key->key, false)
                        : Cryptography::decrypt_symmetric(data, key->key, false);
        };
    }

    const std::string key_field = key_column();
    DbRow result;
    for (const auto& [column, value] : row) {
        // The key column must stay readable for lookups by key. Empty values stay empty because
        // encrypting them could give bytes, and signing_hash would then count them as content.
        if (value.empty() || column == key_field || is_bookkeeping(column)) {
            result.emplace(column, value);
            continue;
        }
        const auto boxed = box(bytes_of(value));
        // One cell that fails rejects the whole row, in both directions. That differs from a
        // missing key, which on opening returns the row as stored.
        if (!boxed) return fail(DfsVectorError::EncryptionFailed);
        result.emplace(column, text_of(*boxed));
    }
    return result;
}

// Builds the text that a row's signature covers: status, timestamp, owner, file id, key and then
// the fields in template order. Signer and verifier must hold the same template, since another
// field order gives another hash.
std::optional<std::string> DfsVector::signing_hash(const DbRow& row) const {
    const auto status = row.find("status");
    const auto timestamp = row.find("timestamp");
    if (status == row.end() || timestamp == row.end()) return std::nullopt;
    // A timestamp that is no decimal number could not be compared in older_than_held, so such a
    // row can be neither signed nor verified.
    if ((status->second != "0" && status->second != "1") || !Dfs::parse_decimal(timestamp->second))
        return std::nullopt;
    if (m_collection_template.m_fields.empty()) return std::nullopt;
    // The author is not in the text: the row is checked against the key of
    // the actor it names, so another actor cannot be put in its place.
    Utils::SignedText text("dfs vector row");
    // The owner and file id tie the signature to this vector: the same row copied into another one
    // no longer verifies.
    text.add(status->second).add(timestamp->second).add(m_owner.text()).add(m_file_id);
    if (m_collection_template.primary) {
        const auto key = row.find(m_collection_template.primary->m_name);
        if (key == row.end()) return std::nullopt;
        text.add(key->second);
    }
    // Every field of the template takes its place, a missing one as empty
    // (the file stores both alike), so that a value cannot shift into the
    // next field.
    bool any_value = false;
    for (const FieldBuilder& field : m_collection_template.m_fields) {
        const auto value = row.find(field.m_name);
        const std::string_view held = value == row.end() ? std::string_view() : std::string_view(value->second);
        any_value = any_value || !held.empty();
        text.add(held);
    }
    // A row without a single field value has no hash. This is why remove_row fills its tombstones
    // with a dash instead of emptying them.
    if (!any_value) return std::nullopt;
    return text.hash();
}

// Changes the caller's row in place: on success it holds the stored form, with encrypted cells,
// author, timestamp and signature. After a failure it may be partly changed.
bool DfsVector::add_row(DbRow& row) {
    const auto sealed = encrypt_data(row, m_security);
    if (!sealed) return false;
    if (!sealed->empty()) row = *sealed;
    // Whatever is not an explicit 0 becomes an active row; remove_row relies on its 0 being kept.
    if (cell(row, "status") != "0") row["status"] = "1";
    row["actor"] = m_actor.id_.text();
    DbSession db(m_path);
    if (!db.is_open()) return false;
    // Stamped, signed and written under the file's lock: the row is newer
    // than the one it replaces even when both fall in one millisecond, so
    // that peers take it too.
    std::lock_guard lock(db->database_mutex());
    std::uint64_t stamp = Dfs::now_ms();
    // If the held row has stamp 1000 and the clock also says 1000, the new row gets 1001. A clock
    // that has fallen back to 990 gives 1001 as well.
    if (const auto held = held_row(db.connector(), row))
        if (const auto held_time = Dfs::parse_decimal(cell(*held, "timestamp")); held_time && *held_time >= stamp)
            stamp = *held_time + 1;
    row["timestamp"] = std::to_string(stamp);
    // Comes after the timestamp and the encryption, because the signature covers the stamp and the
    // cells as they will be stored.
    const auto hash = signing_hash(row);
    if (!hash || hash->empty()) return false;
    const auto signature = m_actor.key_.sign(*hash);
    if (!signature) return false;
    row["sign"] = std::string(reinterpret_cast<const char*>(signature->data()), signature->size());
    // The new row must pass the same check store_row applies, so one that would not verify here is
    // not written.
    if (!verify_row(row)) return false;
    return Dfs::VectorState::write_row(db, row, key_column());
}

// Gives the acting actor's rows that fail verification a new timestamp and signature, and returns
// how many were written. A row that fails at some step is skipped and the loop goes on; 0 also
// covers an empty selection or a file that does not open.
std::size_t DfsVector::resign_own_rows() {
    const std::string own = m_actor.id_.text();
    const auto rows = select_rows("WHERE actor = ?1", DbRow{{"actor", own}});
    if (!rows) return 0;
    DbSession db(m_path);
    if (!db.is_open()) return 0;
    std::lock_guard lock(db->database_mutex());
    std::size_t signed_again = 0;
    for (DbRow row : *rows) {
        if (verify_row(row)) continue;
        // The held rows as stored: an opened (decrypted) value is not signed.
        if (m_encrypted) {
            const auto sealed = encrypt_data(row, m_security);
            if (!sealed) continue;
            if (!sealed->empty()) row = *sealed;
        }
        const auto time = Dfs::parse_decimal(cell(row, "timestamp"));
        if (!time) continue;
        // A millisecond later, so that peers holding the earlier form take it.
        row["timestamp"] = std::to_string(*time + 1);
        const auto hash = signing_hash(row);
        if (!hash) continue;
        const auto signature = m_actor.key_.sign(*hash);
        if (!signature) continue;
        row["sign"] = std::string(reinterpret_cast<const char*>(signature->data()), signature->size());
        if (verify_row(row) && Dfs::VectorState::write_row(db, row, key_column())) ++signed_again;
    }
    return signed_again;
}

// Checks a row against the key of the actor it names. It works on the stored form, so encrypted
// cells must still be encrypted.
bool DfsVector::verify_row(const DbRow& row) const {
    const auto actor_cell = row.find("actor");
    const auto sign_cell = row.find("sign");
    if (actor_cell == row.end() || sign_cell == row.end()) return false;
    const auto author = ActorId::from_string(actor_cell->second);
    if (!author || author->is_empty()) return false;
    Cryptography::PublicKey key{};
    // The acting actor's own rows need no look-up: its id is its key's.
    if (*author == m_actor.id_ && id_matches_key(m_actor)) {
        key = m_actor.key_.public_key();
    } else {
        ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
        if (!index) return false;
        // An author other than the acting actor has to be looked up in the index; without a node
        // or index the row counts as unverified.
        key = index->get_actor_requesting(*author).key_.public_key();
    }
    Cryptography::Signature signature{};
    std::copy_n(sign_cell->second.begin(), std::min(signature.size(), sign_cell->second.size()), signature.begin());
    const auto hash = signing_hash(row);
    if (!hash) return false;
    const auto valid = KeyPublic(key).verify(*hash, signature);
    // The check can fail to run or run and say no; both give false.
    return valid && *valid;
}

// Fetches just the two columns needed to compare ages. There is no condition on status, so a
// tombstone is found as well.
std::optional<DbRow> DfsVector::held_row(DbConnector& db, const DbRow& row) const {
    const std::string key = key_column();
    if (!validate_sql_name(key)) return std::nullopt;
    const auto rows = db.select(fmt::format("SELECT timestamp, sign FROM {} WHERE {} = ?1", Dfs::vector_table, key),
                                std::string(Dfs::vector_table), DbRow{{key, cell(row, key)}});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// True means the incoming row must not be written. An unusable key name or timestamp also gives
// true, so such a row is dropped.
bool DfsVector::older_than_held(DbConnector& db, const DbRow& row) const {
    if (!validate_sql_name(key_column())) return true;
    const auto incoming = Dfs::parse_decimal(cell(row, "timestamp"));
    if (!incoming) return true;
    // A tombstone counts like an active row: a replayed older row must not
    // bring back what its author removed or renamed since.
    const auto held = held_row(db, row);
    // Nothing is held under this key, so the row is new.
    if (!held) return false;
    const auto held_time = Dfs::parse_decimal(cell(*held, "timestamp"));
    // Different times decide at once: incoming 900 against held 1000 is older, 1100 is not. A held
    // time that cannot be read lets the incoming row win; equal times go on to the signatures.
    if (!held_time || *incoming != *held_time) return held_time && *incoming < *held_time;
    // Two rows of one time: every node keeps the one with the greater
    // signature, whatever order they came in, so that all hold the same
    // content; the same row again changes nothing.
    return cell(row, "sign") <= cell(*held, "sign");
}

// Stores a row that already carries its author's signature, without encrypting or stamping it,
// since either would break that signature. With check_newer off, a verified row is written
// whatever its age.
bool DfsVector::store_row(const DbRow& row, bool check_newer) {
    // Done before the lock is taken, so looking up the author's key does not hold up other
    // writers.
    if (!verify_row(row)) return false;
    DbSession db(m_path);
    if (!db.is_open()) return false;
    // Checked and written under the file's lock: no other write comes between.
    std::lock_guard lock(db->database_mutex());
    if (check_newer && older_than_held(db.connector(), row)) return true; // older: dropped, reported as stored
    return Dfs::VectorState::write_row(db, row, key_column());
}

// Finds an active row by its key and opens it; a removed row is reported as not found. The value
// is bound as a parameter, unlike the column name.
Utils::expected<DbRow, DfsVectorError> DfsVector::find_row(const std::string& value) const {
    const std::string key = key_column();
    // The key's name comes from a template file: it enters the statement
    // only as a plain identifier.
    if (!validate_sql_name(key)) return fail(DfsVectorError::NotFound);
    DbSession db(m_path);
    if (!db.is_open()) return fail(DfsVectorError::NotOpened);
    const auto rows = db->select(fmt::format("SELECT * FROM {} WHERE {} = ?1 AND status = '1'", Dfs::vector_table, key),
                                 std::string(Dfs::vector_table), DbRow{{key, value}});
    if (rows.empty()) return fail(DfsVectorError::NotFound);
    const auto opened = decrypt_data(rows.front(), m_security);
    // A row that exists but cannot be decrypted is reported as not found too.
    if (!opened) return fail(DfsVectorError::NotFound);
    return opened->empty() ? rows.front() : *opened;
}

// The condition becomes part of the statement as it is, so values belong in bind, as in "WHERE
// actor = ?1" with the actor's id. Tombstones are returned unless the condition excludes them, and
// an empty selection is an error rather than an empty list.
Utils::expected<std::vector<DbRow>, DfsVectorError> DfsVector::select_rows(const std::string& condition,
                                                                          const DbRow& bind) const {
    DbSession db(m_path);
    if (!db.is_open()) return fail(DfsVectorError::NotOpened);
    const std::string sql = condition.empty() ? fmt::format("SELECT * FROM {}", Dfs::vector_table)
                                              : fmt::format("SELECT * FROM {} {}", Dfs::vector_table, condition);
    auto rows = db->select(sql, std::string(Dfs::vector_table), bind);
    if (rows.empty()) return fail(DfsVectorError::NotFound);
    for (DbRow& row : rows) {
        // Copied for each row because the sender may be filled in below, and one row's author must
        // not carry over to the next.
        Dfs::DataSecurityVariant security = m_security;
        // An empty sender means that rows come from different authors, so each row's own actor is
        // taken as the sender for opening it.
        if (auto* pair = std::get_if<Dfs::DataSecurityActor>(&security); pair && pair->sender_id.is_empty()) {
            if (const auto author = ActorId::from_string(cell(row, "actor"))) pair->sender_id = *author;
        }
        const auto opened = decrypt_data(row, security);
        // One row that fails to decrypt fails the whole selection.
        if (!opened) return fail(DfsVectorError::NotFound);
        if (!opened->empty()) row = *opened;
    }
    return rows;
}

// Replaces an active row with a signed tombstone and returns it in its stored form. Removing the
// same key twice gives nothing the second time, since find_row sees active rows only.
std::optional<DbRow> DfsVector::remove_row(const std::string& value) {
    auto found = find_row(value);
    if (!found) return std::nullopt;
    DbRow tomb = std::move(*found);
    // add_row signs as the acting actor, so without this test the tombstone would replace another
    // author's row under its own name.
    if (cell(tomb, "actor") != m_actor.id_.text()) return std::nullopt;
    // The key keeps its value so that the tombstone lands on the same row: key 7 with value "x"
    // becomes key 7 with value "-". The dashes in actor, timestamp and sign are overwritten by
    // add_row.
    const std::string key = key_column();
    for (auto& [column, text] : tomb)
        if (column != key) text = "-";
    tomb["status"] = "0";
    if (!add_row(tomb)) return std::nullopt;
    return tomb;
}

// Gathers the rows, the parsed template and the template's text for apply_content on the receiving
// side.
std::optional<Dfs::Packets::DfsVectorContentPackage> DfsVector::content_package() const {
    Dfs::Packets::DfsVectorContentPackage package;
    package.owner = m_owner;
    package.file_id = m_file_id;
    // A failed selection, which includes a vector without rows, leaves the list empty and does not
    // stop the package.
    if (auto rows = select_rows()) package.rows = std::move(*rows);
    auto loaded = read_template();
    if (!loaded) return std::nullopt;
    package.template_ = std::move(*loaded);
    if (m_type != Dfs::FileType::Dictionary) {
        // The bytes are sent as read, because the receiver compares and hashes this text and a
        // differently formatted JSON would not match.
        const auto content = Utils::read_file(m_template_path);
        if (!content) return std::nullopt;
        package.template_text.assign(content->begin(), content->end());
    }
    return package;
}

// Settles which template applies, verifies the rows under it, and only then writes to disk. A
// template problem refuses the whole package, while a row that does not verify is skipped alone.
// True does not mean that a row was written: what is held may already be newer.
bool DfsVector::apply_content(const Dfs::Packets::DfsVectorContentPackage& package, const std::string& signed_hash,
                              const std::string& signed_template_hash) {
    if (package.template_.m_fields.empty()) return false;
    Dfs::CollectionTemplate copy;
    bool authenticated = true;
    bool write_template = false;
    if (m_type == Dfs::FileType::Dictionary) {
        copy = Dfs::dictionary_template();
    } else if (const auto held = Utils::read_file(m_template_path)) {
        // A vector's template never changes once written: a package that
        // would put another one in its place is refused, so that a peer
        // cannot make the rows held here unverifiable.
        if (std::string(held->begin(), held->end()) != package.template_text) {
            LOG_MESSAGE(LogLevel::Warning, "[DfsVector] Content of {} refused: its template differs",
                        m_template_path.string());
            return false;
        }
        auto loaded = read_template();
        if (!loaded) return false;
        copy = std::move(*loaded);
    } else {
        // The text is what is kept and read again: the template the rows are
        // checked under now must be the one it describes.
        const auto parsed = Utils::from_json<Dfs::CollectionTemplate>(package.template_text);
        if (!parsed || parsed->m_fields.empty() ||
            json_convert::to_json_string(*parsed) != json_convert::to_json_string(package.template_)) {
            LOG_MESSAGE(LogLevel::Warning, "[DfsVector] Content of {} refused: its template text does not describe it",
                        m_template_path.string());
            return false;
        }
        copy = *parsed;
        // Taken over the text as received, not over the parsed template written out again, since
        // formatting changes the hash.
        const std::string text_hash = Utils::calculate_hash(package.template_text);
        if (!signed_template_hash.empty() && text_hash != signed_template_hash) {
            LOG_MESSAGE(LogLevel::Warning, "[DfsVector] Content of {} refused: its template is not the signed one",
                        m_template_path.string());
            return false;
        }
        // A signed template hash that did not match has already been refused above. Without one,
        // the text may instead match signed_hash; if it does not, at least one verified row is
        // required further down.
        authenticated = signed_template_hash.empty() ? text_hash == signed_hash : true;
        write_template = true;
    }
    // Must come before the rows are checked, because signing_hash and key_column read this member.
    // The change to byte fields below is made on the copy, for the table alone.
    m_collection_template = copy;
    if (m_encrypted) mark_fields_encrypted(copy);
    const auto table = vector_table(copy);
    if (!table) return false;

    // Points into package.rows, which stays unchanged and alive for the whole call, so no row is
    // copied.
    std::vector<const DbRow*> verified;
    for (const DbRow& row : package.rows) {
        if (verify_row(row)) {
            verified.push_back(&row);
        } else {
            LOG_MESSAGE(LogLevel::Warning, "[DfsVector] Row of {} skipped: its signature does not verify",
                        m_template_path.string());
        }
    }
    // A template the owner's row does not name is taken only when rows of
    // their authors vouch for it.
    if (!authenticated && verified.empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[DfsVector] Content of {} refused: its template is not the signed one",
                    m_template_path.string());
        return false;
    }
    // Written after the checks: a template file left by a refused package would be the one that
    // later packages are compared with.
    if (write_template && !Utils::write_file(m_template_path, package.template_text)) return false;
    DbSession db(m_path);
    if (!db.is_open() || !db->query_compacted(*table->to_sql())) return false;
    for (const DbRow* row : verified) {
        // Compared with what the table holds at this moment, so the order within the package does
        // not matter: of stamps 20 and 10 for one key, 20 remains either way.
        if (older_than_held(db.connector(), *row)) continue;
        (void)db.write(std::string(Dfs::vector_table), *row, true);
    }
    // A whole package moves many rows: the state is computed again from all.
    // Should that fail, the writes above have left it stale, and the next
    // read computes it.
    (void)Dfs::VectorState::rebuild(db.connector());
    return true;
}
