#pragma once

// One row of the catalogue's Dirs table: when an owner's directory last
// changed. It travels in the directory synchronisation as a record list of 2.

#include <cstdint>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

namespace Dfs::Tables::DirsFile::DirsSpace {

struct DirsRow {
    ActorId actor_id;
    std::uint64_t last_modified = 0; // milliseconds since the Unix epoch

    OSTREL_REFLECT(DirsRow, actor_id, last_modified)
};

} // namespace Dfs::Tables::DirsFile::DirsSpace
