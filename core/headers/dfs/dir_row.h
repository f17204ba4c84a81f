#pragma once

// One catalogue row of the file store: a file, folder or collection of an
// owner, signed by the actor that wrote it. It travels in the store's packets
// as an array of 16; a reader takes 14 or more, so that a row of a node that
// sends no fragment or template hashes still reads, with both left empty.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <msgpack/object_fwd_decl.hpp>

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

// A stored file travels in fragments of this many bytes, numbered from 1.
inline constexpr std::uint64_t fragment_size = 256000;
inline constexpr std::size_t hash_digits = 64;

inline std::uint64_t fragment_count(std::uint64_t size) { return (size + fragment_size - 1) / fragment_size; }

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
    // A File's fragment hashes: the 64 hex digits of each fragment's BLAKE3,
    // in order, so that a fragment is checked before it is written. Empty
    // for other types and for rows signed without them.
    std::string fragment_hashes;
    // A Vector's template hash as its owner created it, so that a node that
    // first receives the vector checks the template it is sent. Empty for
    // other types and for rows signed without it.
    std::string template_hash;

    // The 64 hex digits that `sign` signs: BLAKE3 over the owner and every
    // field the catalogue keeps but the local state (only whether the row
    // is removed), each field length-prefixed, so that no field of a signed
    // row can be changed, nor characters moved between two fields, with
    // the signature still valid. Rows signed with the earlier text, which
    // joined the fields with nothing between, no longer verify.
    std::string signing_hash(const ActorId& owner) const;
    // Whether the type is one the store knows, the size within the cap and
    // the hash fields of the shape the type allows.
    bool within_bounds() const;
    // The signed hash of a File's fragment (counted from 1); empty when the
    // row carries none.
    std::string_view fragment_hash(std::uint64_t number) const;
    // The row as its owner's removal writes it: content fields blanked,
    // state Removed, the removal's time.
    DirRow removal(std::uint64_t time) const;

    OSTREL_REFLECT(DirRow, actor_id, owner_id, file_id, prev_file_id, hash, folder, name, size, created,
                   last_modified, type, encryption, state, sign, fragment_hashes, template_hash)

    // The two trailing hash fields may be missing.
    friend void ostrel_msgpack_read(const msgpack::object& object, DirRow& row);
};

} // namespace Dfs
