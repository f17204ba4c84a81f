#pragma once

// The node settings record and its file ".settings" in the data directory
// (the process's current directory): one compact JSON object holding only
// the members that are set, in the order of the record.
//
// Every writer changes one member and keeps the others; use
// Utils::update_settings for that, so that two threads changing different
// members at once both keep their change. Writes replace the file as a whole
// (a temporary file renamed over it), so a reader or a crash never meets a
// half-written file.

#include <functional>
#include <optional>
#include <string>

#include "chain/dag_types.h"
#include "dfs/dfs_mode.h"
#include "utils/ostrel_magic.h"

struct OstrelSettings {
    std::optional<std::string> first_node;      // first node to connect to: an address or a host name
    std::optional<DagMode> dag_mode;
    std::optional<DfsMode> dfs_mode;
    std::optional<std::string> node_identifier; // 64 lower-case hex digits, made once per data folder
    std::optional<std::string> minting_authority; // actor id allowed to mint; the network id when unset

    OSTREL_REFLECT(OstrelSettings, first_node, dag_mode, dfs_mode, node_identifier, minting_authority)
};

namespace Utils {

// The stored record; all members empty when the file is missing, empty or
// unreadable (a malformed file logs a warning with its text).
OstrelSettings load_settings();

// Replaces the file with the record; true when the new file is in place.
bool save_settings(const OstrelSettings& settings);

// Loads, applies `change` and saves, all under the process-wide settings
// lock; true when the file was written.
bool update_settings(const std::function<void(OstrelSettings&)>& change);

} // namespace Utils
