#pragma once

// Names of stored files as they travel between nodes: a link to one file, and
// a request for some fragments of it.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

namespace Dfs {

struct FileLink {
    ActorId owner_id;
    std::string file_id;

    friend bool operator==(const FileLink&, const FileLink&) = default;
    friend std::strong_ordering operator<=>(const FileLink&, const FileLink&) = default;

    OSTREL_REFLECT(FileLink, owner_id, file_id)
};

struct FileLinkFragment {
    FileLink link;
    std::set<std::uint64_t> fragments; // fragment numbers, counted from 1

    friend bool operator==(const FileLinkFragment&, const FileLinkFragment&) = default;
    // By owner, file id, then the fragment sets element by element.
    friend std::strong_ordering operator<=>(const FileLinkFragment&, const FileLinkFragment&) = default;

    OSTREL_REFLECT(FileLinkFragment, link, fragments)
};

} // namespace Dfs

// FNV-1a 64 over the owner's text followed by the file id.
template <>
struct std::hash<Dfs::FileLink> {
    std::size_t operator()(const Dfs::FileLink& link) const noexcept {
        return static_cast<std::size_t>(fnv1a_64(link.owner_id.text() + link.file_id));
    }
};
