// Several nodes as processes, each in a network namespace of its own on the
// node port, linked in a line A - B - C so that A and C reach each other only
// through B: connection to the first node, relaying of broadcasts, sender
// checks across a hop, and reconnection after the first node went away.

#include <memory>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

using test_support::LineProcess;
using test_support::NetnsLab;

namespace {

// One test node in its namespace and data folder.
class NodeProc {
public:
    NodeProc(const std::string& ns, const std::string& first_node, bool custom)
        : m_process({"ip", "netns", "exec", ns, MIRELK_TEST_NODE, "--data", m_folder.path().string(), "--first-node",
                     first_node.empty() ? std::string("-") : first_node, "--custom", custom ? "1" : "0"}) {}

    // The node's system actor id, once it is up.
    std::string wait_ready() {
        const auto line = m_process.wait_line("READY ");
        if (!line) return {};
        std::istringstream in(line->substr(6));
        in >> m_actor >> m_identifier;
        return m_actor;
    }
    LineProcess& process() { return m_process; }
    const std::string& actor() const { return m_actor; }

private:
    test_support::TempDir m_folder;
    LineProcess m_process;
    std::string m_actor;
    std::string m_identifier;
};

class MultiNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        lab = std::make_unique<NetnsLab>(3);
        if (lab->available()) std::tie(a_to_b, b_from_a) = lab->link(0, 1);
        if (lab->available()) std::tie(b_from_c, c_to_b) = lab->link(1, 2);
        if (!lab->available()) GTEST_SKIP() << "multi-node test skipped: " << lab->error();
    }

    std::unique_ptr<NetnsLab> lab;
    std::string a_to_b, b_from_a, b_from_c, c_to_b;
};

} // namespace

TEST_F(MultiNodeTest, BroadcastCrossesARelayAndReachesTheFarNodeOnce) {
    NodeProc b(lab->ns(1), "", false); // takes no custom messages: relays them
    ASSERT_FALSE(b.wait_ready().empty());
    NodeProc a(lab->ns(0), b_from_a, true);
    NodeProc c(lab->ns(2), b_from_c, true);
    ASSERT_FALSE(a.wait_ready().empty());
    ASSERT_FALSE(c.wait_ready().empty());
    ASSERT_TRUE(a.process().wait_line("ACTIVE " + b_from_a + " ", 20000));
    ASSERT_TRUE(c.process().wait_line("ACTIVE " + b_from_c + " ", 20000));

    a.process().send("broadcast hello from a");
    const auto line = c.process().wait_line("CUSTOM ", 30000);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->rfind("CUSTOM " + a.actor() + " ", 0), 0u) << *line;
    EXPECT_NE(line->find("hello from a"), std::string::npos);

    // Once only, and never back to its creator.
    c.process().drain(1500);
    a.process().drain(200);
    int copies = 0;
    for (const auto& text : c.process().lines()) copies += text.rfind("CUSTOM ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(copies, 1);
    for (const auto& text : a.process().lines()) EXPECT_NE(text.rfind("CUSTOM ", 0), 0u) << text;
}

TEST_F(MultiNodeTest, NodesReconnectToTheirFirstNodeWhenItReturns) {
    auto b = std::make_unique<NodeProc>(lab->ns(1), "", false);
    ASSERT_FALSE(b->wait_ready().empty());
    NodeProc a(lab->ns(0), b_from_a, true);
    ASSERT_FALSE(a.wait_ready().empty());
    ASSERT_TRUE(a.process().wait_line("ACTIVE " + b_from_a + " ", 20000));

    b->process().kill_now();
    ASSERT_TRUE(a.process().wait_line("COUNT 0", 20000));
    b = std::make_unique<NodeProc>(lab->ns(1), "", false);
    ASSERT_FALSE(b->wait_ready().empty());
    // The reconnection pass dials the first node again within a few passes.
    EXPECT_TRUE(a.process().wait_line("ACTIVE " + b_from_a + " ", 30000));
}
