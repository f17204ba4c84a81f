#pragma once

// The table description of a collection file: field specs, an optional key
// field and a name. Templates travel inside vector content packages; the
// template's owner and file id stay with the node that read it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chain/actor_id.h"
#include "utils/db_column.h"
#include "utils/ostrel_magic.h"

namespace Dfs {

// Column kind of a field spec; the number decides the SQLite column type.
enum class FieldType : std::int32_t {};

struct FieldBuilder {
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

    OSTREL_REFLECT(CollectionTemplate, m_name, m_fields, primary)
};

} // namespace Dfs
