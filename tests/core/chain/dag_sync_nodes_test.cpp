// A network of our own nodes, each a process in a namespace of its own on
// the node port: the founding node (its system actor signed section 0) and
// two joining nodes linked to it. The joiners catch up in batches of
// section files and a light package and end Ready with the founder's files.

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/file_text.h"
#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"
#include "utils/hash.h"

namespace fs = std::filesystem;
using test_support::LineProcess;
using test_support::NetnsLab;

namespace {

class SyncNode {
public:
    struct Options {
        std::string first_node;   // empty: none
        long long found = -1;     // sections a founder founds above section 0
        std::string mode = "full";
        bool raw = false;         // founded sections written straight to their files
        bool log_file = false;
    };

    SyncNode(const std::string& ns, const std::string& first_node, long long found, const std::string& mode = "full")
        : SyncNode(ns, Options{first_node, found, mode, false, false}) {}
    SyncNode(const std::string& ns, const Options& options) : m_ns(ns) { start(options); }
    // A node whose data folder the caller fills before it starts it.
    explicit SyncNode(const std::string& ns) : m_ns(ns) {}

    // Runs the node program (again) on this node's data folder.
    void start(const Options& options) {
        m_process = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", m_ns, MIRELK_DAG_SYNC_NODE, "--data", m_folder.path().string(), "--first-node",
            options.first_node.empty() ? std::string("-") : options.first_node, "--found",
            std::to_string(options.found), "--raw", options.raw ? "1" : "0", "--mode", options.mode,
            "--log-file", options.log_file ? "1" : "0"});
    }
    // Asks the program to end and waits for it.
    int stop() {
        m_process->send("quit");
        return m_process->wait_exit();
    }

    LineProcess& process() { return *m_process; }
    const fs::path& folder() const { return m_folder.path(); }

    // Waits for the status line of Ready at `current` or above: the DAG
    // goes on growing once it is Ready (each Ready node asks for a mining
    // reward every minute, and every node stores it in a new section).
    std::optional<long long> wait_ready_from(long long current, int limit_ms) {
        long long at = -1;
        const auto line = m_process->wait_for(
            [&](const std::string& text) {
                if (text.rfind("STATUS 1 ", 0) != 0) return false;
                at = std::stoll(text.substr(9));
                return at >= current;
            },
            limit_ms);
        if (!line) return std::nullopt;
        return at;
    }

    // Waits for the status line of Ready at exactly `current`.
    bool wait_ready_at(long long current, int limit_ms) {
        const std::string wanted = "STATUS 1 " + std::to_string(current);
        return m_process->wait_for([&](const std::string& line) { return line == wanted; }, limit_ms).has_value();
    }

    // The "DAG" line's numbers: status, current, first saved, cached.
    std::array<long long, 4> dag() {
        m_process->send("dag");
        const auto line = m_process->wait_line("DAG ", 10000);
        std::array<long long, 4> numbers{-9, -9, -9, -9};
        if (line) std::istringstream(line->substr(4)) >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
        return numbers;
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
            files[relative] = test_support::file_text(entry.path());
        }
        return files;
    }

    // Everything this node's program logged so far.
    std::string log_text() const {
        std::string text;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(m_folder.path() / "logs", ec)) {
            text += test_support::file_text(entry.path());
        }
        return text;
    }

private:
    std::string m_ns;
    test_support::TempDir m_folder;
    std::unique_ptr<LineProcess> m_process;
};

// Section n's path below dag/.
std::string path_of(long long n) {
    std::ostringstream path;
    path << std::hex << n / 10000 << "/" << n;
    return path.str();
}

// The section files that differ between two nodes or that only one of
// them holds, by path.
std::vector<std::string> differing_sections(const std::map<std::string, std::string>& a,
                                            const std::map<std::string, std::string>& b) {
    std::vector<std::string> differing;
    for (const auto& [path, bytes] : a) {
        const auto other = b.find(path);
        if (other == b.end() || other->second != bytes) differing.push_back(path);
    }
    for (const auto& entry : b)
        if (!a.contains(entry.first)) differing.push_back(entry.first);
    return differing;
}

// Waits until the joiner is Ready with the founder's DAG line (top, first
// saved and cached section) and holds the founder's section files, byte
// for byte, and no other. Both tops may grow while it waits (mining
// rewards). Empty when they agree; otherwise what differed at the last look.
std::string wait_same_sections(SyncNode& founder, SyncNode& joiner, int limit_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    std::string last;
    for (;;) {
        const auto theirs = founder.dag();
        const auto ours = joiner.dag();
        const auto wanted = founder.section_files();
        const auto held = joiner.section_files();
        const auto differing = differing_sections(wanted, held);
        if (ours[0] == 1 && ours == theirs && differing.empty()) return {};
        const auto line = [](const std::array<long long, 4>& n) {
            return std::to_string(n[0]) + " " + std::to_string(n[1]) + " " + std::to_string(n[2]) + " " +
                   std::to_string(n[3]);
        };
        last = "joiner DAG " + line(ours) + ", founder DAG " + line(theirs) + ", " + std::to_string(differing.size()) +
               " section files differ" + (differing.empty() ? std::string() : ", first " + differing.front());
        if (std::chrono::steady_clock::now() > deadline) return last;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

} // namespace

TEST(DagSyncNodes, JoinersReachReadyWithTheFoundersSectionFiles) {
    NetnsLab lab(3);
    std::string a_to_b, b_to_a, a_to_c, c_to_a;
    if (lab.available()) std::tie(a_to_b, b_to_a) = lab.link(0, 1);
    if (lab.available()) std::tie(a_to_c, c_to_a) = lab.link(0, 2);
    if (!lab.available()) GTEST_SKIP() << "multi-node test skipped: " << lab.error();

    // More sections than one batch carries, so the download takes two. The
    // founder writes them straight to their files: the files the intake
    // would write, in seconds rather than minutes.
    constexpr long long kTop = 2300;
    SyncNode founder(lab.ns(0), SyncNode::Options{"", kTop, "full", true, false});
    ASSERT_TRUE(founder.process().wait_line("FOUNDED " + std::to_string(kTop) + " ", 240000));
    ASSERT_TRUE(founder.process().wait_line("READY ", 30000));

    SyncNode b(lab.ns(1), a_to_b, -1);
    SyncNode c(lab.ns(2), a_to_c, -1);
    ASSERT_TRUE(b.process().wait_line("READY ", 30000));
    ASSERT_TRUE(c.process().wait_line("READY ", 30000));

    EXPECT_TRUE(b.wait_ready_from(kTop, 180000)) << "joiner b never became Ready at the founded top";
    EXPECT_TRUE(c.wait_ready_from(kTop, 180000)) << "joiner c never became Ready at the founded top";

    // Ready from section 0 with every section up to the founder's top as
    // the founder has it, and its cached section.
    const auto founder_dag = founder.dag();
    EXPECT_EQ(founder_dag[0], 1);
    EXPECT_GE(founder_dag[1], kTop);
    EXPECT_EQ(founder_dag[2], 0);
    for (SyncNode* joiner : {&b, &c}) EXPECT_EQ(wait_same_sections(founder, *joiner, 60000), "");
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

namespace {

// "READY <system actor id> <node identifier>" split into its two words.
std::pair<std::string, std::string> ready_words(const std::string& line) {
    std::istringstream words(line);
    std::string ready, actor, identifier;
    words >> ready >> actor >> identifier;
    return {actor, identifier};
}

// Gives every control stored in the sections from `from` to `top` another
// hash, as a DAG that parted from the network's at `from` would hold; the
// number of controls changed.
int part_controls(const fs::path& folder, long long from, long long top) {
    int changed = 0;
    for (long long n = from; n <= top; n += 20) {
        const fs::path path = folder / "dag" / path_of(n);
        if (!fs::is_regular_file(path)) continue;
        std::string bytes = test_support::file_text(path);
        const std::string key = "\"control\":\"";
        const auto at = bytes.find(key);
        if (at == std::string::npos) continue;
        bytes.replace(at + key.size(), 64, Utils::calculate_hash("parted " + std::to_string(n)));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        ++changed;
    }
    return changed;
}

} // namespace

// A joiner whose DAG parted from the founder's at section 100 (each control
// from there up differs) restarts and searches for the place with the
// founder. Its last control's window, 180 .. 480, differs already at its
// lowest control, so it asks its neighbours for the window below it, finds
// 100 as the first control that differs there, and fetches the sections
// from 50 on again, keeping those below. A neighbour that holds the parted
// DAG answers too, and is not heard: a control answer counts only from the
// network id's node, also when it comes unasked.
TEST(DagSyncNodes, AControlSearchFindsWhereAJoinerPartedAndHearsOnlyTheFounder) {
    NetnsLab lab(3);
    std::string a_to_b, b_to_a, b_to_c, c_to_b;
    if (lab.available()) std::tie(a_to_b, b_to_a) = lab.link(0, 1);
    if (lab.available()) std::tie(b_to_c, c_to_b) = lab.link(1, 2);
    if (!lab.available()) GTEST_SKIP() << "multi-node test skipped: " << lab.error();

    // Controls every 20 sections up to the founder's cached section, 480.
    constexpr long long kTop = 500;
    constexpr long long kParted = 100;
    constexpr long long kLastControl = 480;
    SyncNode founder(lab.ns(0), SyncNode::Options{"", kTop, "full", true, false});
    ASSERT_TRUE(founder.process().wait_line("FOUNDED " + std::to_string(kTop) + " ", 120000));
    ASSERT_TRUE(founder.process().wait_line("READY ", 30000));

    SyncNode joiner(lab.ns(1), SyncNode::Options{a_to_b, -1, "full", false, true});
    ASSERT_TRUE(joiner.wait_ready_from(kTop, 120000));
    ASSERT_EQ(wait_same_sections(founder, joiner, 60000), "");
    joiner.stop();

    ASSERT_EQ(part_controls(joiner.folder(), kParted, kLastControl), (kLastControl - kParted) / 20 + 1);
    // The sections below the one the joiner fetches again from.
    constexpr long long kRefetchFrom = kParted - 50;
    std::map<long long, fs::file_time_type> written;
    for (long long n = 0; n < kRefetchFrom; ++n)
        written[n] = fs::last_write_time(joiner.folder() / "dag" / path_of(n));

    // The other node holds the parted DAG and has the joiner as its first node.
    SyncNode other(lab.ns(2));
    fs::copy(joiner.folder() / "dag", other.folder() / "dag", fs::copy_options::recursive);
    other.start(SyncNode::Options{b_to_c, -1, "full", false, false});
    joiner.start(SyncNode::Options{a_to_b, -1, "full", false, true});
    const auto other_ready = other.process().wait_line("READY ", 30000);
    const auto joiner_ready = joiner.process().wait_line("READY ", 30000);
    ASSERT_TRUE(other_ready);
    ASSERT_TRUE(joiner_ready);

    EXPECT_TRUE(joiner.process().wait_line("SEARCH", 60000)) << "the joiner started no control search";
    // 50 below the first differing control, found in the second window.
    EXPECT_TRUE(joiner.process().wait_line("SYNC_START " + std::to_string(kRefetchFrom) + " ", 60000))
        << "the joiner did not fetch again from " << kRefetchFrom;
    EXPECT_TRUE(joiner.wait_ready_from(kTop, 120000)) << "the joiner never became Ready again";
    EXPECT_EQ(wait_same_sections(founder, joiner, 60000), "");
    EXPECT_NE(joiner.log_text().find("[Dag] Direct request: requesting sections [64, a0]"), std::string::npos);
    for (const auto& [n, time] : written)
        EXPECT_EQ(fs::last_write_time(joiner.folder() / "dag" / path_of(n)), time) << "section " << n;

    // The other node's answer, sent unasked, agrees with the joiner's
    // controls up to 80 and differs from 100 on: heard, it would make the
    // joiner clear its sections from 50 and ask the other node for them.
    const std::string other_actor = ready_words(*other_ready).first;
    const std::string joiner_identifier = ready_words(*joiner_ready).second;
    const auto before = joiner.dag();
    bool dropped = false;
    for (int attempt = 0; attempt < 30 && !dropped; ++attempt) {
        other.process().send("answer_controls " + joiner_identifier + " 0 " + std::to_string(kLastControl) + " " +
                             std::to_string(kParted));
        const auto sent = other.process().wait_line("SENT_CONTROLS", 10000);
        ASSERT_TRUE(sent);
        const std::string id = sent->size() > 14 ? sent->substr(14) : std::string();
        const std::string wanted =
            "Dropped MessageType::DagControlRangeResponse " + id + " from " + other_actor + " via ";
        for (int look = 0; look < 10 && !id.empty() && !dropped; ++look) {
            dropped = joiner.log_text().find(wanted) != std::string::npos;
            if (!dropped) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // Not connected to the joiner yet: it dials again every 5 s.
        if (!dropped) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_TRUE(dropped) << "the joiner never refused the other node's control answer";
    const auto after = joiner.dag();
    EXPECT_EQ(after[0], 1);
    EXPECT_GE(after[1], before[1]);
    EXPECT_EQ(wait_same_sections(founder, joiner, 10000), "");
    for (SyncNode* node : {&founder, &joiner, &other}) node->process().send("quit");
}

// Three nodes in a line: the founder, a joiner of the founder, and a joiner
// of that joiner. The second joiner's first node has sent no broadcast yet
// (its luminance there is 1, and its first reward is a minute away): its own
// answers are heard all the same, so the second joiner is Ready about as
// soon after its start as the first was after its own.
TEST(DagSyncNodes, AJoinerOfAJoinerIsReadyAsSoonAsAJoinerOfTheFounder) {
    NetnsLab lab(3);
    std::string a_to_b, b_to_a, b_to_c, c_to_b;
    if (lab.available()) std::tie(a_to_b, b_to_a) = lab.link(0, 1);
    if (lab.available()) std::tie(b_to_c, c_to_b) = lab.link(1, 2);
    if (!lab.available()) GTEST_SKIP() << "multi-node test skipped: " << lab.error();

    constexpr long long kTop = 600;
    SyncNode founder(lab.ns(0), SyncNode::Options{"", kTop, "full", true, false});
    ASSERT_TRUE(founder.process().wait_line("FOUNDED " + std::to_string(kTop) + " ", 240000));
    ASSERT_TRUE(founder.process().wait_line("READY ", 30000));

    using Clock = std::chrono::steady_clock;
    const auto ms_since = [](Clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    const auto b_start = Clock::now();
    SyncNode b(lab.ns(1), SyncNode::Options{a_to_b, -1, "full", false, true});
    const auto b_ready_line = b.process().wait_line("READY ", 30000);
    ASSERT_TRUE(b_ready_line);
    ASSERT_TRUE(b.wait_ready_from(kTop, 180000)) << "the founder's joiner never became Ready at the top";
    const long long b_ms = ms_since(b_start);

    const auto c_start = Clock::now();
    SyncNode c(lab.ns(2), SyncNode::Options{b_to_c, -1, "full", false, true});
    ASSERT_TRUE(c.process().wait_line("READY ", 30000));
    ASSERT_TRUE(c.wait_ready_from(kTop, 180000)) << "the joiner's joiner never became Ready at the top";
    const long long c_ms = ms_since(c_start);
    std::cout << "joiner of the founder Ready after " << b_ms << " ms, joiner of that joiner after " << c_ms
              << " ms\n";
    RecordProperty("founders_joiner_ms", std::to_string(b_ms));
    RecordProperty("joiners_joiner_ms", std::to_string(c_ms));

    // Held back by the first node's luminance, it would wait for that node's
    // first reward broadcast, a minute after its start.
    EXPECT_LT(c_ms, b_ms + 20000) << "the joiner's joiner took " << c_ms << " ms, the founder's joiner " << b_ms
                                  << " ms";
    const std::string b_actor = ready_words(*b_ready_line).first;
    EXPECT_EQ(c.log_text().find("Dropped a last info answer from " + b_actor), std::string::npos)
        << "the first node's own last info answer was dropped";
    EXPECT_EQ(wait_same_sections(b, c, 60000), "");
    for (SyncNode* node : {&founder, &b, &c}) node->process().send("quit");
}
