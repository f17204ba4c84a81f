#pragma once

// A vector of the file store: a small replicated table (one table "Vector"
// in an SQLite file dfs/<owner>/<file id>) whose rows carry their author, a
// timestamp, a status ("1" active, "0" removed) and the author's signature;
// a row replaces the stored row with the same key. A dictionary is a vector
// with the built-in template that maps an "id" to a "value".
//
// A DfsVector is a short-lived handle made for one operation: every
// operation opens its own connection and closes it again. It signs,
// verifies, seals and opens rows, computes the hashes the catalogue keeps,
// and builds and applies the content package vectors travel in.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "dfs/collection_template.h"
#include "dfs/data_security.h"
#include "dfs/dir_row.h"
#include "dfs/packets.h"
#include "dfs/vector_state.h"
#include "utils/db_connector.h"
#include "utils/expected.h"
#include "utils/ostrel_magic.h"

class OstrelNode;

enum class DfsVectorError : std::int32_t {
    Unknown = 0,          // no vector
    NotOpened = 1,        // the database could not be opened
    NotFound = 2,         // no row matched, or a row could not be opened
    InvalidTemplate = 4,  // the template gives no valid table
    EncryptionFailed = 8, // a value could not be sealed or opened
};
OSTREL_REFLECT_ENUM(DfsVectorError, Unknown, NotOpened, NotFound, InvalidTemplate, EncryptionFailed)

namespace Dfs {

inline constexpr std::string_view vector_table = "Vector";
inline constexpr std::string_view dictionary_file_suffix = ".dictionary";

// "Dictionary": key "id" (a required, unique text) and a required "value" of bytes.
CollectionTemplate dictionary_template();

} // namespace Dfs

class DfsVector {
public:
    using Result = Utils::expected<DfsVector, DfsVectorError>;

    // A handle without template; the file id must give a valid stored path.
    DfsVector(OstrelNode* node, Actor<KeyPrivate> actor, ActorId owner, std::string file_id,
              Dfs::DataSecurity security_kind, Dfs::DataSecurityVariant security, Dfs::FileType type);

    // With the template loaded (the built-in one for a dictionary).
    static Result open(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                       const std::string& file_id, Dfs::DataSecurity security_kind,
                       const Dfs::DataSecurityVariant& security, Dfs::FileType type);
    // Without a template, for a content package about to be applied.
    static Result open_bare(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                            const std::string& file_id, Dfs::DataSecurity security_kind,
                            const Dfs::DataSecurityVariant& security, Dfs::FileType type);
    // A new database and template file.
    static Result create(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                         const std::string& file_id, const Dfs::CollectionTemplate& collection_template,
                         Dfs::DataSecurity security_kind, const Dfs::DataSecurityVariant& security,
                         Dfs::FileType type);

    std::optional<Dfs::CollectionTemplate> read_template() const;
    // Describes a vector with no rows yet.
    std::optional<Dfs::HashAndSize> template_hash() const;
    // Describes the vector's rows: the lattice hash of Dfs::VectorState,
    // kept in the file and moved by each row stored.
    std::optional<Dfs::HashAndSize> content_hash() const;
    // The hash rows were signed with before: BLAKE3 over the whole content
    // in key order; computed over the whole file.
    std::optional<Dfs::HashAndSize> ordered_content_hash() const;
    // Whether the rows held are those a catalogue row signed with this hash
    // and size describes, by either definition. The ordered hash is worked
    // out only when the size is the number of bytes it would cover.
    bool holds_content(const std::string& hash, std::optional<std::uint64_t> size) const;

    // An empty row means "no security: leave the row as it is".
    Utils::expected<DbRow, DfsVectorError> encrypt_data(const DbRow& row, const Dfs::DataSecurityVariant& security) const;
    Utils::expected<DbRow, DfsVectorError> decrypt_data(const DbRow& row, const Dfs::DataSecurityVariant& security) const;
    std::optional<std::string> signing_hash(const DbRow& row) const;

    // Seals, stamps, signs and stores the row, which is completed in place.
    bool add_row(DbRow& row);
    bool verify_row(const DbRow& row) const;
    // Signs again, a millisecond later, the acting actor's rows whose
    // signature no longer verifies (signed with an earlier signed text).
    // The number of rows signed again.
    std::size_t resign_own_rows();
    // With check_newer a row older than the one held under its key, active
    // or removed, is dropped and reported as stored.
    bool store_row(const DbRow& row, bool check_newer);
    Utils::expected<DbRow, DfsVectorError> find_row(const std::string& value) const;
    // The condition is fixed SQL text of the caller; outside values go into
    // it only as the bound values (parameters ?1, ?2 ... in their order).
    Utils::expected<std::vector<DbRow>, DfsVectorError> select_rows(const std::string& condition = {},
                                                                   const DbRow& bind = {}) const;
    // Only the row's author removes it; the stored tombstone.
    std::optional<DbRow> remove_row(const std::string& value);

    std::optional<Dfs::Packets::DfsVectorContentPackage> content_package() const;
    // Takes a peer's package. A template not held yet is taken when its text
    // hashes to signed_template_hash, the template hash the owner's row
    // signs. A row signed without one names no template: then the text must
    // hash to signed_hash (the row's content hash, the template's own at
    // creation), or at least one row of the package must verify under it.
    // The text must describe the package's template. Rows are taken when
    // they verify and are not older than the row held under their key.
    bool apply_content(const Dfs::Packets::DfsVectorContentPackage& package, const std::string& signed_hash,
                       const std::string& signed_template_hash = {});

    // Every field becomes bytes: the form of an encrypted vector's template.
    static void mark_fields_encrypted(Dfs::CollectionTemplate& collection_template);

    const std::filesystem::path& path() const { return m_path; }
    const std::filesystem::path& template_path() const { return m_template_path; }
    const ActorId& owner() const { return m_owner; }
    const std::string& file_id() const { return m_file_id; }
    const Dfs::CollectionTemplate& collection_template() const { return m_collection_template; }
    Dfs::FileType type() const { return m_type; }
    bool encrypted() const { return m_encrypted; }
    // The primary field's name, else "actor".
    std::string key_column() const;

private:
    // The timestamp and signature held under the row's key, active or removed.
    std::optional<DbRow> held_row(DbConnector& db, const DbRow& row) const;
    // Whether a row held under the row's key, active or removed, is newer
    // (or of the same time with a signature not less).
    bool older_than_held(DbConnector& db, const DbRow& row) const;
    // The template with the bookkeeping columns in front, as the table "Vector".
    std::optional<DbTable> vector_table(Dfs::CollectionTemplate collection_template) const;
    // Seals (true) or opens (false) every value but the key and bookkeeping cells.
    Utils::expected<DbRow, DfsVectorError> transform(const DbRow& row, const Dfs::DataSecurityVariant& security,
                                                     bool seal) const;

    OstrelNode* m_node;
    std::filesystem::path m_path;
    std::filesystem::path m_template_path;
    Actor<KeyPrivate> m_actor;
    ActorId m_owner;
    std::string m_file_id;
    Dfs::DataSecurity m_security_kind;
    Dfs::DataSecurityVariant m_security;
    Dfs::CollectionTemplate m_collection_template;
    Dfs::FileType m_type;
    bool m_encrypted;
};
