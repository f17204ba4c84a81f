#pragma once

// Payloads of the file store's file, size and vector messages. Each is a
// record list (ids validated, at least as many elements as fields) except the
// two size packets, which are define lists read as far as they reach.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chain/actor_id.h"
#include "dfs/collection_template.h"
#include "dfs/dir_row.h"
#include "utils/db_connector.h"
#include "utils/ostrel_magic.h"

namespace Dfs::Packets {

// Answer to a file-state request, and the offer of a stored file.
struct FileState {
    ActorId owner;
    std::string file_id;
    Dfs::FileState state = Dfs::FileState::Unknown;
    std::string hash;
    bool announce = false; // the receiver offers the finished download on

    OSTREL_REFLECT(FileState, owner, file_id, state, hash, announce)
};

// One fragment of a stored file.
struct FragmentData {
    ActorId owner_id;
    std::string file_id;
    std::string data;         // the fragment's bytes, carried in a str
    std::uint64_t offset = 0; // (number - 1) x 256000
    std::uint64_t size = 0;
    std::uint64_t number = 0; // counted from 1
    std::uint64_t count = 0;  // fragments of the whole file

    OSTREL_REFLECT(FragmentData, owner_id, file_id, data, offset, size, number, count)
};

struct RemoveFile {
    ActorId owner;
    std::string file_id;
    std::array<std::uint8_t, 64> sign{};
    std::uint64_t timestamp = 0; // milliseconds since the Unix epoch

    OSTREL_REFLECT(RemoveFile, owner, file_id, sign, timestamp)
};

struct VectorRowAdd {
    ActorId owner;
    std::string file_id;
    DbRow row;
    bool flag = false; // passed through; the receiver does not read it

    OSTREL_REFLECT(VectorRowAdd, owner, file_id, row, flag)
};

struct DfsVectorContentPackage {
    ActorId owner;
    std::string file_id;
    Dfs::CollectionTemplate template_;
    std::string template_text; // the sender's template file; empty for a dictionary
    std::vector<DbRow> rows;

    OSTREL_REFLECT(DfsVectorContentPackage, owner, file_id, template_, template_text, rows)
};

// Define list of 1: a missing element leaves the zero id.
struct RequestDfsSize {
    ActorId actor;

    OSTREL_REFLECT(RequestDfsSize, actor)
    OSTREL_DEFINE_LIST(RequestDfsSize)
};

// Define list of 2: missing elements keep the zero id and 0.
struct ResponseDfsSize {
    ActorId actor;
    std::uint64_t size = 0; // bytes

    OSTREL_REFLECT(ResponseDfsSize, actor, size)
    OSTREL_DEFINE_LIST(ResponseDfsSize)
};

} // namespace Dfs::Packets
