#pragma once

// The table description of a collection file: field specs, an optional key
// field and a name. Templates travel inside vector content packages; the
// template's owner and file id stay with the node that read it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "chain/actor_id.h"
#include "dfs/collection_template_link.h"
#include "utils/db_column.h"
#include "utils/db_table.h"
#include "utils/ostrel_magic.h"

namespace Dfs {

// Column kind of a field spec; the number decides the SQLite column type
// (see FieldBuilder::to_column). Values outside 0-13 are TEXT columns.
enum class FieldType : std::int32_t {};

// The kinds the store's own columns use.
namespace Fields {
inline constexpr FieldType Actor{1};     // actor ids
inline constexpr FieldType Status{3};    // "1" active, "0" removed
inline constexpr FieldType Key{5};       // the "id" key of dictionaries
inline constexpr FieldType Bytes{6};     // raw bytes: signatures, sealed values
inline constexpr FieldType Timestamp{13}; // milliseconds; default_now applies only here
} // namespace Fields

// The SQLite column type of a field kind.
DbColumnType column_type(FieldType type);

struct FieldBuilder {
    FieldBuilder() = default;
    // A field spec with every optional attribute absent.
    FieldBuilder(std::string name, FieldType type) : m_name(std::move(name)), m_type(type) {}

    // The column of this spec; attributes that only travel with the
    // template (bounds, lengths, pattern, allowed values, depth) add nothing.
    DbColumn to_column() const;

    std::string m_name;
    FieldType m_type{};
    // For the three flags the presence counts, not the value.
    std::optional<bool> m_required;
    std::optional<bool> m_unique;
    std::optional<bool> m_is_primary;
    std::optional<SqlAutoincrement> m_autoincrement;
    std::optional<std::string> m_default;
    std::optional<std::string> m_min;
    std::optional<std::string> m_max;
    std::optional<std::uint64_t> m_min_length;
    std::optional<std::uint64_t> m_max_length;
    std::optional<std::string> m_pattern;
    std::optional<std::vector<std::string>> m_allowed_values;
    std::optional<std::uint64_t> m_max_depth;
    std::optional<bool> m_default_now;

    OSTREL_REFLECT(FieldBuilder, m_name, m_type, m_required, m_unique, m_is_primary, m_autoincrement, m_default,
                   m_min, m_max, m_min_length, m_max_length, m_pattern, m_allowed_values, m_max_depth,
                   m_default_now)
};

struct CollectionTemplate {
    std::optional<FieldBuilder> primary;
    std::string m_name;
    std::vector<FieldBuilder> m_fields;
    // Where the template was read from; neither travels nor is written.
    ActorId m_owner_id;
    std::string m_file_id;

    CollectionTemplate& append_fields(const std::vector<FieldBuilder>& fields);
    CollectionTemplate& prepend_fields(const std::vector<FieldBuilder>& fields);
    // The dictionaries' key: "id", a required and unique text.
    CollectionTemplate& set_primary_id();
    void set_source(const ActorId& owner, const std::string& file_id);
    // The table named m_name with one column per field, in order; the
    // primary field is not added here.
    DbTable to_table() const;

    OSTREL_REFLECT(CollectionTemplate, m_name, m_fields, primary)
};

// A template holding only its name.
std::optional<CollectionTemplate> make_template(const std::string& name);

// A template as it is; a link read from its template file (none when the
// file is missing or holds no template).
std::optional<CollectionTemplate> resolve_template(const std::variant<CollectionTemplateLink, CollectionTemplate>& source);

} // namespace Dfs
