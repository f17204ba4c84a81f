// A file travels between two node processes, each in a network namespace of
// its own: A adds a 5 MB file; B stores the announced row as Known, fetches
// the fragments A serves, checks the content and marks the row Ready; the
// file B then exports is byte for byte the original. A reports its upload
// progress up to 100. Between three nodes, a peer that serves other bytes
// than the signed ones is refused fragment by fragment and an honest one
// completes the file, and a file one device of a profile adds reaches the
// profile's other device online at the time.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// B, the first node, takes A's 12 MB file. A is killed while B holds only
// part of it; once B's download has left its queue, A starts again on its
// data folder. B, which runs on, takes the rest from A and finishes the file.
TEST(FileDownload, AHolderKilledMidTransferAndStartedAgainLetsTheDownloaderFinish) {
    NodeNetwork network(2);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    StoreNode b(network, 0, "full");
    ASSERT_FALSE(b.wait_ready().empty());
    StoreNode a(network, 1, "light");
    const std::string owner = a.wait_ready();
    ASSERT_FALSE(owner.empty());
    ASSERT_TRUE(b.process().wait_line("SYNCED ", 30000));
    ASSERT_TRUE(a.process().wait_line("SYNCED ", 30000));

    const fs::path source = a.folder() / "cut.bin";
    std::string content(12 * 1000 * 1000 + 77, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2246822519u) >> 24);
    {
        std::ofstream out(source, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    a.process().send("dfs-load " + source.string());
    const auto loaded = a.process().wait_line("DFS_LOAD", 30000);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->rfind("DFS_LOADED ", 0), 0u) << *loaded;
    const std::string file_id = loaded->substr(11);

    // Part of the file at B, not all.
    const auto part = b.process().wait_for(
        [&](const std::string& line) {
            const std::string prefix = "DFS_DOWNLOAD " + file_id + " ";
            if (line.rfind(prefix, 0) != 0) return false;
            const int progress = std::stoi(line.substr(prefix.size()));
            return progress >= 5 && progress < 60;
        },
        120000);
    ASSERT_TRUE(part.has_value()) << "B never held part of the file";
    a.kill_now();
    // B's download leaves its queue once no peer is left to ask.
    bool left = false;
    for (int i = 0; i < 60 && !left; ++i) {
        b.process().send("dfs-queued " + owner + " " + file_id);
        const auto queued = b.process().wait_line("DFS_QUEUED ", 10000);
        ASSERT_TRUE(queued.has_value());
        left = *queued == "DFS_QUEUED 0";
        if (!left) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ASSERT_TRUE(left) << "B's download should leave the queue when its only peer is gone";
    b.process().send("dfs-state " + owner + " " + file_id);
    ASSERT_EQ(b.process().wait_line("DFS_STATE ", 10000), std::optional<std::string>("DFS_STATE 1"));

    // The test node signs in with a profile of its own each start; the
    // catalogue and the stored copy of the first one stay in its folder.
    a.start_again();
    ASSERT_FALSE(a.wait_ready().empty());
    const auto downloaded = b.process().wait_line("DFS_DOWNLOADED " + owner + " " + file_id, 180000);
    ASSERT_TRUE(downloaded.has_value()) << "B did not finish the file after A came back";
    const fs::path out = b.folder() / "exported";
    fs::create_directories(out);
    b.process().send("dfs-export " + owner + " " + file_id + " " + out.string());
    EXPECT_EQ(b.process().wait_line("DFS_EXPORT", 10000), std::optional<std::string>("DFS_EXPORTED"));
    EXPECT_TRUE(read_all(out / "cut.bin") == content) << "the exported file differs from the original";
}

// C is the first node; H, the owner, and L dial it. Both C and L take H's
// file. L then changes a byte of each fragment of its copy, keeps it Ready,
// and announces the file again with its own hashes under its own key. C
// drops its copy and asks again while H answers that it does not hold the
// file: only L offers it. C refuses L's first fragment before writing it and
// marks L; its download stays queued, goes on to H once H holds the file
// again, and ends with the original bytes under the owner's row.
TEST(FileDownload, ALyingPeersFragmentsAndRowAreRefusedAndAnHonestPeerCompletesTheFile) {
    NodeNetwork network(3);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();

    StoreNode c(network, 0, "full");
    ASSERT_FALSE(c.wait_ready().empty());
    StoreNode h(network, 1, "full");
    const std::string owner = h.wait_ready();
    ASSERT_FALSE(owner.empty());
    StoreNode l(network, 2, "full");
    ASSERT_FALSE(l.wait_ready().empty());
    const auto h_seen = c.process().wait_line("ACTIVE " + network.address(1) + " ", 20000);
    const auto l_seen = c.process().wait_line("ACTIVE " + network.address(2) + " ", 20000);
    ASSERT_TRUE(h_seen && l_seen);
    const std::string h_id = h_seen->substr(h_seen->rfind(' ') + 1);
    const std::string l_id = l_seen->substr(l_seen->rfind(' ') + 1);
    for (StoreNode* node : {&c, &h, &l}) ASSERT_TRUE(node->process().wait_line("SYNCED ", 30000));

    // Three fragments, the last one short.
    const fs::path source = h.folder() / "contested.bin";
    std::string content(2 * 256000 + 4321, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2246822519u) >> 24);
    {
        std::ofstream out(source, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    h.process().send("dfs-load " + source.string());
    const auto loaded = h.process().wait_line("DFS_LOAD", 30000);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->rfind("DFS_LOADED ", 0), 0u) << *loaded;
    const std::string file_id = loaded->substr(11);
    const std::string link = owner + " " + file_id;
    ASSERT_TRUE(c.process().wait_line("DFS_DOWNLOADED " + link, 60000));
    ASSERT_TRUE(l.process().wait_line("DFS_DOWNLOADED " + link, 60000));
    c.process().send("dfs-row " + link);
    const auto signed_row = c.process().wait_line("DFS_ROW ", 10000);
    ASSERT_TRUE(signed_row.has_value());
    ASSERT_EQ(signed_row->rfind("DFS_ROW 2 ", 0), 0u) << *signed_row;

    l.process().send("dfs-corrupt " + link);
    EXPECT_EQ(l.process().wait_line("DFS_CORRUPTED ", 10000), std::optional<std::string>("DFS_CORRUPTED 3"));
    l.process().send("dfs-forge-row " + link);
    ASSERT_TRUE(l.process().wait_line("DFS_FORGED_ROW", 10000));
    h.process().send("dfs-hold " + link + " 0");
    ASSERT_TRUE(h.process().wait_line("DFS_HELD", 10000));
    c.process().send("dfs-drop " + link);
    ASSERT_TRUE(c.process().wait_line("DFS_DROPPED", 10000));
    c.process().send("dfs-request " + link);
    ASSERT_TRUE(c.process().wait_line("DFS_REQUESTED", 10000));

    bool marked = false;
    for (int i = 0; i < 60 && !marked; ++i) {
        c.process().send("dfs-marked " + link + " " + l_id);
        const auto answer = c.process().wait_line("DFS_MARKED ", 10000);
        ASSERT_TRUE(answer.has_value());
        marked = *answer == "DFS_MARKED 1";
        if (!marked) c.process().drain(500);
    }
    ASSERT_TRUE(marked) << "C never refused L's bytes";
    h.process().send("dfs-hold " + link + " 1");
    ASSERT_TRUE(h.process().wait_line("DFS_HELD", 10000));

    ASSERT_TRUE(c.process().wait_line("DFS_DOWNLOADED " + link, 90000));
    c.process().send("dfs-row " + link);
    // The owner's row, not the one L signed.
    EXPECT_EQ(c.process().wait_line("DFS_ROW ", 10000), signed_row);
    c.process().send("dfs-marked " + link + " " + h_id);
    EXPECT_EQ(c.process().wait_line("DFS_MARKED ", 10000), std::optional<std::string>("DFS_MARKED 0"));
    const fs::path out = c.folder() / "exported";
    fs::create_directories(out);
    c.process().send("dfs-export " + link + " " + out.string());
    EXPECT_EQ(c.process().wait_line("DFS_EXPORT", 10000), std::optional<std::string>("DFS_EXPORTED"));
    EXPECT_TRUE(read_all(out / "contested.bin") == content);
}

// One profile signed in on two nodes, A and B, both dialling the first node
// F: the rows A adds while B is online are announced through F, and B, which
// keeps its own profile's files, lists each row and fetches the file. The
// announcements carry the profile's system actor as their creator, the same
// actor B signs its own messages with.
TEST(FileDownload, ARowAddedOnOneDeviceOfAProfileReachesItsOtherDeviceWhileOnline) {
    NodeNetwork network(3);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    const std::vector<std::string> light_device{"--dfs-mode", "light", "--seed", std::string(64, '7')};

    StoreNode f(network, 0, "full");
    ASSERT_FALSE(f.wait_ready().empty());
    StoreNode a(network, 1, light_device);
    const std::string owner = a.wait_ready();
    ASSERT_FALSE(owner.empty());
    StoreNode b(network, 2, light_device);
    ASSERT_EQ(b.wait_ready(), owner) << "both devices should sign in as the seed's profile";
    ASSERT_TRUE(f.process().wait_line("ACTIVE " + network.address(1) + " ", 20000));
    ASSERT_TRUE(f.process().wait_line("ACTIVE " + network.address(2) + " ", 20000));
    for (StoreNode* node : {&f, &a, &b}) ASSERT_TRUE(node->process().wait_line("SYNCED ", 30000));

    // Two files, one after the other, each of two fragments.
    for (int i = 0; i < 2; ++i) {
        const std::string name = "device" + std::to_string(i) + ".bin";
        std::string content(256000 + 999 * (i + 1), '\0');
        for (std::size_t j = 0; j < content.size(); ++j)
            content[j] = static_cast<char>(((j + static_cast<std::size_t>(i)) * 2654435761u) >> 24);
        {
            std::ofstream out(a.folder() / name, std::ios::binary);
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
        }
        a.process().send("dfs-load " + (a.folder() / name).string());
        const auto loaded = a.process().wait_line("DFS_LOAD", 30000);
        ASSERT_TRUE(loaded.has_value());
        ASSERT_EQ(loaded->rfind("DFS_LOADED ", 0), 0u) << *loaded;
        const std::string link = owner + " " + loaded->substr(11);

        ASSERT_TRUE(b.process().wait_line("DFS_DOWNLOADED " + link, 90000))
            << "B never fetched " << name << " that A added while B was online";
        b.process().send("dfs-state " + link);
        EXPECT_EQ(b.process().wait_line("DFS_STATE ", 10000), std::optional<std::string>("DFS_STATE 2"));
        const fs::path out = b.folder() / ("exported" + std::to_string(i));
        fs::create_directories(out);
        b.process().send("dfs-export " + link + " " + out.string());
        EXPECT_EQ(b.process().wait_line("DFS_EXPORT", 10000), std::optional<std::string>("DFS_EXPORTED"));
        EXPECT_TRUE(read_all(out / name) == content) << name << " differs at B from what A added";
    }
}
