#pragma once

// One catalogue row of the file store: a file, folder or collection of an
// owner, signed by the actor that wrote it. It travels in the store's packets
// as a record list of 14.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

namespace Dfs {

enum class FileType : std::int32_t {
    Folder = 0,
    File = 10,
    Collection = 20,
    Vector = 30,
    Dictionary = 40,
};
OSTREL_REFLECT_ENUM(FileType, Folder, File, Collection, Vector, Dictionary)

enum class FileState : std::int32_t {
    Removed = 0,
    Known = 1,
    Ready = 2,
    Partial = 3,
    Processing = 4,
    Unknown = 100, // reported for a row that is not in the catalogue; never stored
};
OSTREL_REFLECT_ENUM(FileState, Removed, Known, Ready, Partial, Processing, Unknown)

// Largest content a row may describe: 700 MiB. A peer's row beyond it is
// refused, so that no announced size can make this node plan or count more.
inline constexpr std::uint64_t max_row_size = 734003200ull;

struct DirRow {
    ActorId actor_id;
    ActorId owner_id;
    std::string file_id;
    std::optional<std::string> prev_file_id;
    std::string hash;
    std::optional<std::string> folder;
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t created = 0;
    std::uint64_t last_modified = 0;
    FileType type = FileType::File;
    bool encryption = false;
    FileState state = FileState::Known;
    std::array<std::uint8_t, 64> sign{};

    // The 64 hex digits that `sign` signs: BLAKE3 over the owner and every
    // field the catalogue keeps but the local state, with "removed" for a
    // removed row.
    std::string signing_hash(const ActorId& owner) const;
    // Whether the type is one the store knows and the size within the cap.
    bool within_bounds() const;
    // The row as its owner's removal writes it: content fields blanked,
    // state Removed, the removal's time.
    DirRow removal(std::uint64_t time) const;

    OSTREL_REFLECT(DirRow, actor_id, owner_id, file_id, prev_file_id, hash, folder, name, size, created,
                   last_modified, type, encryption, state, sign)
};

} // namespace Dfs
