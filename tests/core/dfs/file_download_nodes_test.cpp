// A file travels between two node processes, each in a network namespace of
// its own: A adds a 5 MB file; B stores the announced row as Known, fetches
// the fragments A serves, checks the content and marks the row Ready; the
// file B then exports is byte for byte the original. A reports its upload
// progress up to 100.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/dfs/store_node.h"
#include "support/node_network.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

using test_support::LineProcess;
using test_support::NodeNetwork;

namespace {

namespace fs = std::filesystem;

using dfs_test::StoreNode;

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

TEST(FileDownload, TwoNamespacedNodesMoveAFiveMegabyteFile) {
    // B is the first node, A dials it.
    NodeNetwork network(2);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    const std::string b_from_a = network.founder_address(1);

    StoreNode b(network, 0, "full");
    ASSERT_FALSE(b.wait_ready().empty());
    StoreNode a(network, 1, "light");
    const std::string owner = a.wait_ready();
    ASSERT_FALSE(owner.empty());
    ASSERT_TRUE(a.process().wait_line("ACTIVE " + b_from_a + " ", 20000));
    // B must know A's actor to check the announced row's signature.
    ASSERT_TRUE(b.process().wait_line("SYNCED ", 30000));
    ASSERT_TRUE(a.process().wait_line("SYNCED ", 30000));

    // 5 MB, not a multiple of the fragment size: the last fragment is short.
    const fs::path source = a.folder() / "original.bin";
    std::string content(5 * 1000 * 1000 + 123, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2654435761u) >> 24);
    {
        std::ofstream out(source, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    a.process().send("dfs-load " + source.string());
    const auto loaded = a.process().wait_line("DFS_LOAD", 30000);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->rfind("DFS_LOADED ", 0), 0u) << *loaded;
    const std::string file_id = loaded->substr(11);

    const auto downloaded = b.process().wait_line("DFS_DOWNLOADED " + owner + " " + file_id, 120000);
    ASSERT_TRUE(downloaded.has_value());
    b.process().send("dfs-state " + owner + " " + file_id);
    EXPECT_EQ(b.process().wait_line("DFS_STATE ", 10000), std::optional<std::string>("DFS_STATE 2"));

    const fs::path out = b.folder() / "exported";
    fs::create_directories(out);
    b.process().send("dfs-export " + owner + " " + file_id + " " + out.string());
    EXPECT_EQ(b.process().wait_line("DFS_EXPORT", 10000), std::optional<std::string>("DFS_EXPORTED"));
    EXPECT_TRUE(read_all(out / "original.bin") == content);

    // A's upload progress: 0 when added, rising, 100 after the last fragment.
    EXPECT_TRUE(a.process().wait_line("DFS_UPLOAD " + file_id + " 0", 5000));
    EXPECT_TRUE(a.process().wait_line("DFS_UPLOAD " + file_id + " 100", 10000));
}
