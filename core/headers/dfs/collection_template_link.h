#pragma once

// A reference to the template of another collection: the template file's
// owner and file id, and a name.

#include <string>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

namespace Dfs {

struct CollectionTemplateLink {
    ActorId owner_id;
    std::string file_id;
    std::string name;

    OSTREL_REFLECT(CollectionTemplateLink, owner_id, file_id, name)
};

} // namespace Dfs
