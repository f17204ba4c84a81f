#pragma once

// One queued download of the download manager: the announced row, the
// fragments still missing and the peers asked for them.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "dfs/dir_row.h"

struct LoadInfo {
    struct Peer {
        std::string identifier;
        // +1 per request sent to this peer for the file, -1 per fragment
        // received from it; it can fall below 0.
        std::int32_t requests = 0;
        std::int64_t last_request = 0; // 100 ns ticks; 0 before the first request
    };

    Dfs::DirRow row;                 // the announced row, state Known
    std::uint64_t fragments_count = 0; // 0 until the first fragment arrives
    std::set<std::uint64_t> pending; // numbers still to be received
    std::int64_t last_activity = 0;  // 100 ns ticks of the last fragment
    bool announce = false;           // offer the finished file to the neighbours
    std::set<std::string> known_peers;
    std::vector<Peer> peers;
};
