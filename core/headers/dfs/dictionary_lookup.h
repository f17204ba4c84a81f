#pragma once

// Reading one value of a dictionary file of the file store: the DAG's
// token-allocation check asks it without knowing the file store's tables.
// The file store implements it; with none attached every file is missing.

#include <optional>
#include <string>

#include "chain/actor_id.h"

namespace Dfs {

class DictionaryLookup {
public:
    virtual ~DictionaryLookup() = default;

    // The "value" of the active row whose "id" is `key`, in the owner's
    // dictionary file `name` in `folder` (a file that is not removed); empty
    // when the file or the row does not exist.
    virtual std::optional<std::string> dictionary_value(const ActorId& owner, const std::string& folder,
                                                        const std::string& name, const std::string& key) const = 0;
};

} // namespace Dfs
