/*
 * Takes seeds as target name, then file name, then bytes, and compares them with one corpus folder
 * per target. A requested rewrite precedes the checks for that target, so freshly written files
 * are read back and tested too.
 */
#pragma once

// The check shared by the seed tests of the fuzz targets: the committed
// seed files of each target are exactly the bytes the test builds, and each
// decodes. MIRELK_WRITE_FUZZ_SEEDS=1 writes them afresh first.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace fuzz {

using SeedFiles = std::map<std::string, std::string>; // file name -> bytes

// A file that cannot be opened yields an empty string, the same as an empty file.
inline std::string read_seed(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Must return void: a failed ASSERT returns at once, leaving later targets unchecked.
inline void check_committed_seeds(const std::map<std::string, SeedFiles>& seeds,
                                  const std::function<bool(const std::string& target, const std::string& seed)>& decodes) {
    namespace fs = std::filesystem;
    const fs::path corpus = fs::path(MIRELK_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
    const char* write = std::getenv("MIRELK_WRITE_FUZZ_SEEDS");
    for (const auto& [target, files] : seeds) {
        const fs::path folder = corpus / target;
        if (write && std::string(write) == "1") {
            // Clears out seeds no longer built, which would otherwise fail the name lookup below.
            fs::remove_all(folder);
            fs::create_directories(folder);
            for (const auto& [name, bytes] : files) {
                std::ofstream(folder / name, std::ios::binary).write(bytes.data(),
                                                                     static_cast<std::streamsize>(bytes.size()));
            }
        }
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        std::size_t committed = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            ++committed;
            const std::string name = entry.path().filename().string();
            const std::string bytes = read_seed(entry.path());
            EXPECT_TRUE(decodes(target, bytes)) << target << "/" << name;
            const auto built = files.find(name);
            // Stops here because built->second must not be read through the end iterator.
            ASSERT_NE(built, files.end()) << target << "/" << name << " is not built by this test";
            EXPECT_EQ(bytes, built->second) << target << "/" << name;
        }
        // Catches missing files: with three seeds built and two committed, the loop can pass, but
        // 2 differs from 3.
        EXPECT_EQ(committed, files.size()) << target;
    }
}

} // namespace fuzz
