// Vectors and historical collections between two node processes, each in a
// network namespace of its own: a vector created on A appears on B with its
// content, a row added on A is added on B (vectorRowAdded), and a
// collection's history and content asked for by B arrive and are rebuilt,
// after which a row change made on A reaches B.

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/dfs/store_node.h"
#include "support/node_network.h"

using dfs_test::StoreNode;
using test_support::NodeNetwork;

namespace {

// Whether the node holds a catalogue row of the file within the limit.
bool node_wait_state(StoreNode& node, const std::string& owner, const std::string& file_id) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        node.process().send("dfs-state " + owner + " " + file_id);
        const auto state = node.process().wait_line("DFS_STATE ", 5000);
        if (state && *state != "DFS_STATE -1") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

// The last lines a node printed, for a failure's message; the answers to
// the test's own polling ("VEC_ROWS", "DFS_ROW") left out.
std::string tail(const test_support::LineProcess& process, std::size_t count = 40) {
    std::vector<std::string> kept;
    for (const std::string& line : process.lines())
        if (line.rfind("VEC_ROWS", 0) != 0 && line.rfind("DFS_ROW ", 0) != 0) kept.push_back(line);
    std::string text;
    for (std::size_t i = kept.size() > count ? kept.size() - count : 0; i < kept.size(); ++i)
        text += "  " + kept[i] + "\n";
    return text;
}

// The node's catalogue row of the file as "dfs-row" prints it (state and
// content hash), or what came instead.
std::string catalogue_row(StoreNode& node, const std::string& owner, const std::string& file_id) {
    node.process().send("dfs-row " + owner + " " + file_id);
    return node.process().wait_line("DFS_ROW ", 30000).value_or("no DFS_ROW answer within 30 s");
}

// A line starting with `prefix` within the limit, or what the node printed
// last instead.
testing::AssertionResult said(StoreNode& node, const std::string& name, const std::string& prefix,
                              std::chrono::seconds limit) {
    const auto limit_ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(limit).count());
    if (node.process().wait_line(prefix, limit_ms)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "node " << name << " did not say \"" << prefix << "\" within " << limit.count()
                                       << " s; its last lines:\n"
                                       << tail(node.process());
}

// Whether the node reads `rows` active rows of the vector within the limit,
// asking again as long as it reads fewer; when it never does, the rows it
// read last, its catalogue row of the vector beside the owner's, and the
// last lines it printed.
testing::AssertionResult reads_rows(StoreNode& node, StoreNode& owner_node, const std::string& owner,
                                    const std::string& file_id, const std::string& rows, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string last = "no VEC_ROWS answer";
    do {
        node.process().send("vec-rows " + owner + " " + file_id);
        if (const auto answer = node.process().wait_line("VEC_ROWS", 30000)) last = *answer;
        if (last == "VEC_ROWS " + rows) return testing::AssertionSuccess();
        // Reads what the node prints meanwhile, so that its lines are current.
        node.process().drain(250);
    } while (std::chrono::steady_clock::now() < deadline);
    return testing::AssertionFailure() << "waited " << limit.count() << " s for " << rows << " active rows of vector "
                                       << file_id << " of " << owner << "; the node read \"" << last
                                       << "\", its catalogue row " << catalogue_row(node, owner, file_id)
                                       << " (the owner's " << catalogue_row(owner_node, owner, file_id)
                                       << "); its last lines:\n"
                                       << tail(node.process());
}

} // namespace

TEST(CollectionReplication, ANodeJoiningAfterAVectorChangedSeesItsRows) {
    // Every wait below is for a line or an answer; the limits only end a run
    // that would never get there, and are wide for a loaded machine.
    using std::chrono::seconds;
    // B is the first node; A changes a vector; C joins only afterwards.
    NodeNetwork network(3);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    StoreNode b(network, 0, "full");
    ASSERT_FALSE(b.wait_ready().empty()) << tail(b.process());
    StoreNode a(network, 1, "full");
    const std::string owner = a.wait_ready();
    ASSERT_FALSE(owner.empty()) << tail(a.process());
    ASSERT_TRUE(said(a, "A", "ACTIVE " + network.founder_address(1) + " ", seconds(60)));
    ASSERT_TRUE(said(b, "B", "SYNCED ", seconds(90)));
    ASSERT_TRUE(said(a, "A", "SYNCED ", seconds(90)));

    a.process().send("vec-create Late");
    const auto created = a.process().wait_line("VEC_CREATE", 60000);
    ASSERT_TRUE(created.has_value()) << tail(a.process());
    ASSERT_EQ(created->rfind("VEC_CREATED " + owner + " ", 0), 0u) << *created;
    const std::string file_id = created->substr(std::string("VEC_CREATED ").size() + owner.size() + 1);
    ASSERT_TRUE(said(b, "B", "DFS_DOWNLOADED " + owner + " " + file_id, seconds(90)));
    // Two rows after the creation: the catalogue row changes twice.
    for (const char* wallet : {"w1", "w2"}) {
        a.process().send("vec-add " + owner + " " + file_id + " " + wallet + " name-" + wallet);
        EXPECT_EQ(a.process().wait_line("VEC_ADDED", 30000), std::optional<std::string>("VEC_ADDED 1"));
        ASSERT_TRUE(said(b, "B", "VEC_ROW_ADDED " + owner + " " + file_id + " " + wallet, seconds(60)));
    }
    // B holds both rows before C asks it for them.
    ASSERT_TRUE(reads_rows(b, a, owner, file_id, "2", seconds(60)));

    // C learns the vector from B's catalogue, the row its owner signed last,
    // and fetches its rows.
    StoreNode c(network, 2, "full");
    ASSERT_FALSE(c.wait_ready().empty()) << tail(c.process());
    EXPECT_TRUE(reads_rows(c, a, owner, file_id, "2", seconds(120)));
}

TEST(CollectionReplication, TwoNamespacedNodesShareVectorsAndCollections) {
    // B is the first node, A dials it.
    NodeNetwork network(2);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    const std::string b_from_a = network.founder_address(1);

    StoreNode b(network, 0, "full");
    ASSERT_FALSE(b.wait_ready().empty());
    StoreNode a(network, 1, "full");
    const std::string owner = a.wait_ready();
    ASSERT_FALSE(owner.empty());
    ASSERT_TRUE(a.process().wait_line("ACTIVE " + b_from_a + " ", 20000));
    // B must know A's actor to check the announced rows and vector rows.
    ASSERT_TRUE(b.process().wait_line("SYNCED ", 30000));
    ASSERT_TRUE(a.process().wait_line("SYNCED ", 30000));

    // A vector created on A arrives whole on B.
    a.process().send("vec-create Renames");
    const auto created = a.process().wait_line("VEC_CREATE", 20000);
    ASSERT_TRUE(created.has_value());
    ASSERT_EQ(created->rfind("VEC_CREATED " + owner + " ", 0), 0u) << *created;
    const std::string file_id = created->substr(std::string("VEC_CREATED ").size() + owner.size() + 1);
    ASSERT_TRUE(b.process().wait_line("DFS_DOWNLOADED " + owner + " " + file_id, 30000));
    b.process().send("dfs-state " + owner + " " + file_id);
    EXPECT_EQ(b.process().wait_line("DFS_STATE ", 10000), std::optional<std::string>("DFS_STATE 2"));

    // A row added on A is added on B.
    a.process().send("vec-add " + owner + " " + file_id + " w1 first");
    EXPECT_EQ(a.process().wait_line("VEC_ADDED", 10000), std::optional<std::string>("VEC_ADDED 1"));
    ASSERT_TRUE(b.process().wait_line("VEC_ROW_ADDED " + owner + " " + file_id + " w1", 20000));
    b.process().send("vec-rows " + owner + " " + file_id);
    EXPECT_EQ(b.process().wait_line("VEC_ROWS", 10000), std::optional<std::string>("VEC_ROWS 1"));

    // A collection with one applied row on A; B asks for it and rebuilds it.
    a.process().send("coll-create");
    const auto collection = a.process().wait_line("COLL_CREATED", 20000);
    ASSERT_TRUE(collection.has_value());
    const std::string collection_id = collection->substr(std::string("COLL_CREATED ").size() + owner.size() + 1);
    a.process().send("coll-change " + owner + " " + collection_id + " one");
    a.process().send("coll-rows " + owner + " " + collection_id);
    EXPECT_EQ(a.process().wait_line("COLL_ROWS", 10000), std::optional<std::string>("COLL_ROWS 2 1"));
    // The announced catalogue row reaches B first.
    ASSERT_TRUE(node_wait_state(b, owner, collection_id));
    b.process().send("coll-request " + owner + " " + collection_id);
    ASSERT_TRUE(b.process().wait_line("DFS_DOWNLOADED " + owner + " " + collection_id, 30000));
    b.process().send("coll-rows " + owner + " " + collection_id);
    EXPECT_EQ(b.process().wait_line("COLL_ROWS", 10000), std::optional<std::string>("COLL_ROWS 2 1"));

    // A row change made on A is stored, applied and signalled on B.
    a.process().send("coll-change " + owner + " " + collection_id + " two");
    ASSERT_TRUE(b.process().wait_line("COLL_CHANGED " + owner + " " + collection_id + " 2", 20000));
    b.process().send("coll-rows " + owner + " " + collection_id);
    EXPECT_EQ(b.process().wait_line("COLL_ROWS", 10000), std::optional<std::string>("COLL_ROWS 3 2"));
}
