#pragma once

// Payload of DfsStoreFile: an owner's new or changed catalogue row.

#include "chain/actor_id.h"
#include "dfs/dir_row.h"
#include "utils/ostrel_magic.h"

namespace Dfs {

struct FileData {
    ActorId owner;
    DirRow row;

    OSTREL_REFLECT(FileData, owner, row)
};

} // namespace Dfs
