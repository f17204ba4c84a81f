// Two nodes as processes, each in a network namespace of its own on the node
// port: once connected and their actors synchronised, each asks the other
// for all its catalogue rows and stores them, and each learns the other's
// store size.

#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

using test_support::LineProcess;
using test_support::NetnsLab;

namespace {

class SyncNode {
public:
    SyncNode(const std::string& ns, const std::string& first_node, int rows)
        : m_process({"ip", "netns", "exec", ns, MIRELK_TEST_NODE, "--data", m_folder.path().string(), "--first-node",
                     first_node.empty() ? std::string("-") : first_node, "--custom", "0", "--dfs-seed",
                     std::to_string(rows)}) {}

    bool wait_ready() { return m_process.wait_line("READY ").has_value(); }
    LineProcess& process() { return m_process; }

    // The largest size a peer reported, asked until it reaches `wanted`.
    long long wait_largest(long long wanted, int limit_ms) {
        long long largest = -1;
        for (int waited = 0; waited < limit_ms; waited += 250) {
            m_process.send("dfs-size");
            const auto line = m_process.wait_line("DFS_SIZE ", 5000);
            if (line) largest = std::stoll(line->substr(line->rfind(' ') + 1));
            if (largest >= wanted) return largest;
            m_process.drain(250);
        }
        return largest;
    }

    // The catalogue's row count, asked until it reaches `wanted`.
    long long wait_rows(long long wanted, int limit_ms) {
        long long rows = -1;
        for (int waited = 0; waited < limit_ms; waited += 250) {
            m_process.send("dfs-rows");
            const auto line = m_process.wait_line("DFS_ROWS ", 5000);
            if (line) rows = std::stoll(line->substr(9));
            if (rows >= wanted) return rows;
            m_process.drain(250);
        }
        return rows;
    }

private:
    test_support::TempDir m_folder;
    LineProcess m_process;
};

} // namespace

TEST(DirectorySync, TwoNamespacedNodesExchangeTheirCatalogues) {
    NetnsLab lab(2);
    std::string a_to_b, b_from_a;
    if (lab.available()) std::tie(a_to_b, b_from_a) = lab.link(0, 1);
    if (!lab.available()) GTEST_SKIP() << "namespaced node test skipped: " << lab.error();

    SyncNode b(lab.ns(1), "", 300);
    ASSERT_TRUE(b.wait_ready());
    SyncNode a(lab.ns(0), b_from_a, 20);
    ASSERT_TRUE(a.wait_ready());
    ASSERT_TRUE(a.process().wait_line("ACTIVE " + b_from_a + " ", 20000));

    // A's synchronisation brings B's 300 rows; B's brings A's 20.
    EXPECT_EQ(a.wait_rows(320, 60000), 320);
    EXPECT_EQ(b.wait_rows(320, 60000), 320);

    // On connecting each asked the other for its size: the answer is the
    // bytes held there (B: 300 rows of 1000 + i bytes, A: 20).
    EXPECT_EQ(a.wait_largest(344850, 30000), 344850);
    EXPECT_EQ(b.wait_largest(20190, 30000), 20190);
}
