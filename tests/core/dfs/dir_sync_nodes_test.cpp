// Two nodes as processes, each in a network namespace of its own on the node
// port: once connected and their actors synchronised, each asks the other
// for all its catalogue rows and stores them, and each learns the other's
// store size.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dfs/store_node.h"
#include "support/node_network.h"
#include "support/node_process.h"

using test_support::LineProcess;
using test_support::NodeNetwork;

namespace {

class SyncNode {
public:
    // A node holding `rows` signed catalogue rows of its own.
    SyncNode(const NodeNetwork& network, int node, int rows)
        : m_node(network, node, std::vector<std::string>{"--dfs-seed", std::to_string(rows)}) {}

    bool wait_ready() { return !m_node.wait_ready().empty(); }
    LineProcess& process() { return m_node.process(); }

    // The largest size a peer reported, asked until it reaches `wanted`.
    long long wait_largest(long long wanted, int limit_ms) {
        long long largest = -1;
        for (int waited = 0; waited < limit_ms; waited += 250) {
            process().send("dfs-size");
            const auto line = process().wait_line("DFS_SIZE ", 5000);
            if (line) largest = std::stoll(line->substr(line->rfind(' ') + 1));
            if (largest >= wanted) return largest;
            process().drain(250);
        }
        return largest;
    }

    // The catalogue's row count, asked until it reaches `wanted`.
    long long wait_rows(long long wanted, int limit_ms) {
        long long rows = -1;
        for (int waited = 0; waited < limit_ms; waited += 250) {
            process().send("dfs-rows");
            const auto line = process().wait_line("DFS_ROWS ", 5000);
            if (line) rows = std::stoll(line->substr(9));
            if (rows >= wanted) return rows;
            process().drain(250);
        }
        return rows;
    }

private:
    dfs_test::StoreNode m_node;
};

} // namespace

TEST(DirectorySync, TwoNamespacedNodesExchangeTheirCatalogues) {
    // B is the first node, A dials it.
    NodeNetwork network(2);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    const std::string b_from_a = network.founder_address(1);

    SyncNode b(network, 0, 300);
    ASSERT_TRUE(b.wait_ready());
    SyncNode a(network, 1, 20);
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
