// Vectors and historical collections between two node processes, each in a
// network namespace of its own: a vector created on A appears on B with its
// content, a row added on A is added on B (vectorRowAdded), and a
// collection's history and content asked for by B arrive and are rebuilt,
// after which a row change made on A reaches B.

#include <chrono>
#include <string>
#include <thread>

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

// Whether the node reads that many active rows of the vector within the limit.
bool node_wait_rows(StoreNode& node, const std::string& owner, const std::string& file_id, const std::string& rows) {
    for (int attempt = 0; attempt < 150; ++attempt) {
        node.process().send("vec-rows " + owner + " " + file_id);
        const auto answer = node.process().wait_line("VEC_ROWS", 5000);
        if (answer == "VEC_ROWS " + rows) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

} // namespace

TEST(CollectionReplication, ANodeJoiningAfterAVectorChangedSeesItsRows) {
    // B is the first node; A changes a vector; C joins only afterwards.
    NodeNetwork network(3);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    StoreNode b(network, 0, "full");
    ASSERT_FALSE(b.wait_ready().empty());
    StoreNode a(network, 1, "full");
    const std::string owner = a.wait_ready();
    ASSERT_FALSE(owner.empty());
    ASSERT_TRUE(a.process().wait_line("ACTIVE " + network.founder_address(1) + " ", 20000));
    ASSERT_TRUE(b.process().wait_line("SYNCED ", 30000));
    ASSERT_TRUE(a.process().wait_line("SYNCED ", 30000));

    a.process().send("vec-create Late");
    const auto created = a.process().wait_line("VEC_CREATE", 20000);
    ASSERT_TRUE(created.has_value());
    ASSERT_EQ(created->rfind("VEC_CREATED " + owner + " ", 0), 0u) << *created;
    const std::string file_id = created->substr(std::string("VEC_CREATED ").size() + owner.size() + 1);
    ASSERT_TRUE(b.process().wait_line("DFS_DOWNLOADED " + owner + " " + file_id, 30000));
    // Two rows after the creation: the catalogue row changes twice.
    for (const char* wallet : {"w1", "w2"}) {
        a.process().send("vec-add " + owner + " " + file_id + " " + wallet + " name-" + wallet);
        EXPECT_EQ(a.process().wait_line("VEC_ADDED", 10000), std::optional<std::string>("VEC_ADDED 1"));
        ASSERT_TRUE(b.process().wait_line("VEC_ROW_ADDED " + owner + " " + file_id + " " + wallet, 20000));
    }

    // C learns the vector from B's catalogue, the row its owner signed last,
    // and fetches its rows.
    StoreNode c(network, 2, "full");
    ASSERT_FALSE(c.wait_ready().empty());
    EXPECT_TRUE(node_wait_rows(c, owner, file_id, "2"));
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
