#pragma once

// A stored DAG for the start-up benchmarks: empty sections 0 .. count - 1 on
// disk in the layout the DAG reads ("dag/<hex(n / 10000)>/<hex(n)>" and the
// range file "dag/range"), and both stores in full mode in ".settings".

#include <filesystem>
#include <fstream>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "chain/section.h"
#include "utils/json_convert.h"

namespace bench_support {

inline void writeDagSections(const std::filesystem::path& dataDir, int count) {
    constexpr int kSectionsPerFolder = 10000;
    const std::string body = json_convert::to_json_string(Section{});
    for (int n = 0; n < count; ++n) {
        const std::filesystem::path folder = dataDir / "dag" / fmt::format("{:x}", n / kSectionsPerFolder);
        if (n % kSectionsPerFolder == 0) std::filesystem::create_directories(folder);
        std::ofstream(folder / fmt::format("{:x}", n), std::ios::binary) << body;
    }
    std::ofstream(dataDir / "dag" / "range", std::ios::binary)
        << fmt::format(R"({{"first":"0","last":"{:x}","last_cached":"-1"}})", count - 1);
    std::ofstream(dataDir / ".settings", std::ios::binary) << R"({"dag_mode":0,"dfs_mode":0})";
}

// The sections files below the data directory's "dag" folder.
inline std::size_t storedDagSections(const std::filesystem::path& dataDir) {
    std::size_t stored = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir / "dag"))
        stored += entry.is_regular_file() && entry.path().parent_path().filename() != "dag" ? 1 : 0;
    return stored;
}

} // namespace bench_support
