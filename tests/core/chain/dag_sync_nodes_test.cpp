// A network of our own nodes, each a process in a namespace of its own on
// the node port: the founding node (its system actor signed section 0) and
// two joining nodes linked to it. The joiners catch up in batches of
// section files and a light package and end Ready with the founder's files.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::LineProcess;
using test_support::NetnsLab;

namespace {

class SyncNode {
public:
    SyncNode(const std::string& ns, const std::string& first_node, long long found, const std::string& mode = "full")
        : m_process({"ip", "netns", "exec", ns, MIRELK_DAG_SYNC_NODE, "--data", m_folder.path().string(),
                     "--first-node", first_node.empty() ? std::string("-") : first_node, "--found",
                     std::to_string(found), "--mode", mode}) {}

    LineProcess& process() { return m_process; }
    const fs::path& folder() const { return m_folder.path(); }

    // Waits for the status line of Ready at `current`.
    bool wait_ready_at(long long current, int limit_ms) {
        const std::string wanted = "STATUS 1 " + std::to_string(current);
        return m_process.wait_for([&](const std::string& line) { return line == wanted; }, limit_ms).has_value();
    }

    // The section files below dag/ by their path inside it (range file and
    // caches left out).
    std::map<std::string, std::string> section_files() const {
        std::map<std::string, std::string> files;
        const fs::path dag = m_folder.path() / "dag";
        for (const auto& entry : fs::recursive_directory_iterator(dag)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = fs::relative(entry.path(), dag).string();
            if (relative == "range" || relative.rfind("cache", 0) == 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[relative] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }

private:
    test_support::TempDir m_folder;
    LineProcess m_process;
};

} // namespace

TEST(DagSyncNodes, JoinersReachReadyWithTheFoundersSectionFiles) {
    NetnsLab lab(3);
    std::string a_to_b, b_to_a, a_to_c, c_to_a;
    if (lab.available()) std::tie(a_to_b, b_to_a) = lab.link(0, 1);
    if (lab.available()) std::tie(a_to_c, c_to_a) = lab.link(0, 2);
    if (!lab.available()) GTEST_SKIP() << "multi-node test skipped: " << lab.error();

    // More sections than one batch carries, so the download takes two.
    constexpr long long kTop = 2300;
    SyncNode founder(lab.ns(0), "", kTop);
    ASSERT_TRUE(founder.process().wait_line("FOUNDED " + std::to_string(kTop) + " ", 240000));
    ASSERT_TRUE(founder.process().wait_line("READY ", 30000));

    SyncNode b(lab.ns(1), a_to_b, -1);
    SyncNode c(lab.ns(2), a_to_c, -1);
    ASSERT_TRUE(b.process().wait_line("READY ", 30000));
    ASSERT_TRUE(c.process().wait_line("READY ", 30000));

    EXPECT_TRUE(b.wait_ready_at(kTop, 180000)) << "joiner b never became Ready at the top";
    EXPECT_TRUE(c.wait_ready_at(kTop, 180000)) << "joiner c never became Ready at the top";

    founder.process().send("dag");
    const auto founder_line = founder.process().wait_line("DAG ", 10000);
    ASSERT_TRUE(founder_line);
    EXPECT_EQ(founder_line->rfind("DAG 1 " + std::to_string(kTop) + " 0 ", 0), 0u) << *founder_line;
    for (SyncNode* joiner : {&b, &c}) {
        joiner->process().send("dag");
        const auto line = joiner->process().wait_line("DAG ", 10000);
        ASSERT_TRUE(line);
        // Ready, at the top, from section 0, with the founder's cached section.
        EXPECT_EQ(line->substr(0, line->rfind(' ')), founder_line->substr(0, founder_line->rfind(' '))) << *line;
        EXPECT_EQ(*line, *founder_line);
    }

    const auto expected = founder.section_files();
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kTop + 1));
    for (SyncNode* joiner : {&b, &c}) {
        const auto got = joiner->section_files();
        ASSERT_EQ(got.size(), expected.size());
        std::size_t differing = 0;
        for (const auto& [path, bytes] : expected) {
            const auto it = got.find(path);
            if (it == got.end() || it->second != bytes) ++differing;
        }
        EXPECT_EQ(differing, 0u);
    }
    for (SyncNode* node : {&founder, &b, &c}) node->process().send("quit");
}

// A joiner in Light mode takes a light package from the founder: the cached
// balances, section 0 and the sections from the cached one to the top, and
// the control below them. It ends Ready at the top with those sections as
// the founder has them and the founder's balances.
TEST(DagSyncNodes, ALightJoinerHoldsTheTopSectionsAndTheFoundersBalances) {
    NetnsLab lab(2);
    std::string a_to_b, b_to_a;
    if (lab.available()) std::tie(a_to_b, b_to_a) = lab.link(0, 1);
    if (!lab.available()) GTEST_SKIP() << "multi-node test skipped: " << lab.error();

    constexpr long long kTop = 130;
    SyncNode founder(lab.ns(0), "", kTop);
    ASSERT_TRUE(founder.process().wait_line("FOUNDED " + std::to_string(kTop) + " ", 240000));
    const auto founder_ready = founder.process().wait_line("READY ", 30000);
    ASSERT_TRUE(founder_ready);
    // "READY <system actor id> <node identifier>"
    std::istringstream words(*founder_ready);
    std::string ready_word, founder_actor;
    words >> ready_word >> founder_actor;
    ASSERT_FALSE(founder_actor.empty());

    SyncNode light(lab.ns(1), a_to_b, -1, "light");
    ASSERT_TRUE(light.process().wait_line("READY ", 30000));
    EXPECT_TRUE(light.wait_ready_at(kTop, 180000)) << "the light joiner never became Ready at the top";

    founder.process().send("dag");
    const auto founder_line = founder.process().wait_line("DAG ", 10000);
    ASSERT_TRUE(founder_line);
    long long status = 0, top = 0, first = 0, cached = 0;
    std::istringstream(founder_line->substr(4)) >> status >> top >> first >> cached;
    ASSERT_EQ(top, kTop) << *founder_line;
    ASSERT_GT(cached, 0) << *founder_line;
    ASSERT_EQ(cached % 20, 0) << *founder_line;

    light.process().send("dag");
    const auto light_line = light.process().wait_line("DAG ", 10000);
    ASSERT_TRUE(light_line);
    // Ready, at the top, from the cached section on, with the founder's
    // cached section.
    EXPECT_EQ(*light_line, "DAG 1 " + std::to_string(kTop) + " " + std::to_string(cached) + " " +
                               std::to_string(cached))
        << *light_line;

    // The founder's balance, one reward per section, is the light node's.
    for (SyncNode* node : {&founder, &light}) node->process().send("balance " + founder_actor);
    const auto founder_balance = founder.process().wait_line("BALANCE ", 10000);
    const auto light_balance = light.process().wait_line("BALANCE ", 10000);
    ASSERT_TRUE(founder_balance);
    ASSERT_TRUE(light_balance);
    ASSERT_EQ(founder_balance->rfind("BALANCE " + founder_actor + " ", 0), 0u) << *founder_balance;
    EXPECT_DOUBLE_EQ(std::stod(founder_balance->substr(founder_balance->rfind(' ') + 1)), static_cast<double>(kTop));
    EXPECT_EQ(*light_balance, *founder_balance);

    // Section 0 and the sections from the cached one up hold the founder's
    // bytes; the control below them is the founder's; nothing else is held.
    const auto expected = founder.section_files();
    const auto got = light.section_files();
    const auto path_of = [](long long n) {
        std::ostringstream path;
        path << std::hex << n / 10000 << "/" << n;
        return path.str();
    };
    std::set<std::string> wanted{path_of(0), path_of(cached - 20)};
    for (long long n = cached; n <= kTop; ++n) wanted.insert(path_of(n));
    std::set<std::string> held;
    for (const auto& entry : got) held.insert(entry.first);
    EXPECT_EQ(held, wanted);
    for (const auto& [path, bytes] : got) {
        if (path == path_of(cached - 20)) continue;
        const auto it = expected.find(path);
        ASSERT_NE(it, expected.end()) << path;
        EXPECT_EQ(bytes, it->second) << path;
    }
    const auto control_of = [](const std::string& bytes) {
        const auto at = bytes.find("\"control\"");
        return at == std::string::npos ? std::string() : bytes.substr(at, bytes.find_first_of(",}", at) - at);
    };
    const auto below = got.find(path_of(cached - 20));
    ASSERT_NE(below, got.end());
    EXPECT_FALSE(control_of(below->second).empty()) << below->second;
    EXPECT_EQ(control_of(below->second), control_of(expected.at(path_of(cached - 20))));
    for (SyncNode* node : {&founder, &light}) node->process().send("quit");
}
