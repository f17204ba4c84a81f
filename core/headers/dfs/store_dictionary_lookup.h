#pragma once

// The file store's answer to the DAG's dictionary look-up: the catalogue row
// of the named dictionary (not removed), then the value of its row.

#include "dfs/dictionary_lookup.h"

class DfsController;

namespace Dfs {

class StoreDictionaryLookup final : public DictionaryLookup {
public:
    explicit StoreDictionaryLookup(DfsController& dfs) : m_dfs(dfs) {}

    std::optional<std::string> dictionary_value(const ActorId& owner, const std::string& folder,
                                                const std::string& name, const std::string& key) const override;

private:
    DfsController& m_dfs;
};

} // namespace Dfs
