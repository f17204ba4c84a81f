// A full node keeps its honest peers through a flood of strangers: real node
// processes, each in a network namespace of its own, and a namespace of 256
// stranger addresses in 16 networks that opens WebSocket upgrades at about
// a thousand a second (dropped at once, held open silently, answered with a
// replayed or unopenable handshake, and, once the node is full, completed
// handshakes from strangers), every session reopened as soon as it ends.
// Four honest peers stay connected throughout, a broadcast of one of them
// reaches the other three within a second each time, and a joiner that
// arrives during the flood takes the last slot and syncs the chain.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/node_network.h"
#include "support/node_process.h"
#include "support/peer_flood.h"
#include "support/temp_dir.h"

using test_support::LineProcess;

namespace {

constexpr int kFounder = 0;
constexpr int kPeers = 4;          // nodes 1 .. 4
constexpr int kJoiner = 5;
constexpr int kStrangers = 6;
constexpr long long kTop = 1500;   // sections above section 0
constexpr int kFloodSeconds = 20;

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Lines of `process` that start with `prefix`.
std::vector<std::string> lines_with(LineProcess& process, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : process.lines())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++count;
    return count;
}

} // namespace

TEST(StrangerFlood, AFullNodeKeepsItsHonestPeersAndABroadcastArrivesWithinASecond) {
    test_support::NodeNetwork network(7);
    if (!network.available()) GTEST_SKIP() << network.skip_reason();

    // 256 stranger addresses, 16 of each of 16 networks, routed to the
    // founder through the strangers' link.
    std::vector<std::string> sources;
    const std::string& strangers_ns = network.ns(kStrangers);
    for (int net = 0; net < 16; ++net)
        for (int host = 1; host <= 16; ++host) {
            const std::string address = "10.214." + std::to_string(net) + "." + std::to_string(host);
            ASSERT_TRUE(run("ip -n " + strangers_ns + " addr add " + address + "/32 dev eth0")) << address;
            sources.push_back(address);
        }
    ASSERT_TRUE(run("ip -n " + network.ns(kFounder) + " route add 10.214.0.0/16 via " + network.address(kStrangers)));

    // The founder's log goes to files and its standard error (Qt's own
    // warnings) to one more, so that what a flood makes it write is counted.
    test_support::TempDir founder_folder;
    const std::string founder_errors = (founder_folder.path() / "stderr.txt").string();
    const auto founder_started = std::chrono::steady_clock::now();
    LineProcess founder(network.in_namespace(
        kFounder, {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>" + founder_errors, MIRELK_DAG_SYNC_NODE, "--data",
                   founder_folder.path().string(), "--first-node", "-", "--found", std::to_string(kTop), "--raw", "1",
                   "--mode", "full", "--log-file", "1"}));
    ASSERT_TRUE(founder.wait_line("FOUNDED ", 600000)) << "the founder founded no chain";
    ASSERT_TRUE(founder.wait_line("READY ", 60000));

    std::vector<std::unique_ptr<test_support::TempDir>> folders;
    std::vector<std::unique_ptr<LineProcess>> peers;
    std::vector<std::string> actors;
    for (int i = 1; i <= kPeers; ++i) {
        folders.push_back(std::make_unique<test_support::TempDir>());
        peers.push_back(std::make_unique<LineProcess>(network.in_namespace(
            i, {MIRELK_TEST_NODE, "--data", folders.back()->path().string(), "--first-node",
                network.founder_address(i), "--custom", "1"})));
        const auto ready = peers.back()->wait_line("READY ", 60000);
        ASSERT_TRUE(ready) << "peer " << i << " did not start";
        std::istringstream words(ready->substr(6));
        std::string actor;
        words >> actor;
        actors.push_back(actor);
    }
    for (int i = 1; i <= kPeers; ++i)
        ASSERT_TRUE(peers[static_cast<std::size_t>(i - 1)]->wait_line("ACTIVE " + network.founder_address(i) + " ", 60000))
            << "peer " << i << " never reached the founder";

    test_support::PeerFlood flood(strangers_ns, sources, network.founder_address(kStrangers), 17593, 1000, 16);
    ASSERT_TRUE(flood.start()) << "the strangers' threads could not enter their namespace";

    test_support::TempDir joiner_folder;
    std::unique_ptr<LineProcess> joiner;
    bool joined = false;
    const auto flood_start = std::chrono::steady_clock::now();
    int round = 0;
    std::vector<std::string> late;
    while (std::chrono::steady_clock::now() - flood_start < std::chrono::seconds(kFloodSeconds)) {
        if (round == 2) {
            joiner = std::make_unique<LineProcess>(network.in_namespace(
                kJoiner, {MIRELK_DAG_SYNC_NODE, "--data", joiner_folder.path().string(), "--first-node",
                          network.founder_address(kJoiner), "--mode", "full"}));
        }
        if (joiner && !joined) {
            joiner->drain(10);
            joined = !lines_with(*joiner, "SYNC_START ").empty();
            // The node is full from here on: strangers now complete their
            // handshakes too, and may take no one's place.
            if (joined) flood.set_strangers(true);
        }
        const std::string tag = "round-" + std::to_string(round);
        peers[0]->send("broadcast " + tag);
        for (int i = 2; i <= kPeers; ++i) {
            LineProcess& peer = *peers[static_cast<std::size_t>(i - 1)];
            const auto line = peer.wait_for(
                [&](const std::string& text) {
                    return text.rfind("CUSTOM " + actors[0] + " ", 0) == 0 && text.find(" " + tag) != std::string::npos;
                },
                5000);
            if (!line) {
                late.push_back(tag + " never reached peer " + std::to_string(i));
                continue;
            }
            std::istringstream words(line->substr(7));
            std::string creator;
            long long sent = 0, received = 0;
            words >> creator >> sent >> received;
            if (received - sent > 1000000)
                late.push_back(tag + " reached peer " + std::to_string(i) + " after " +
                               std::to_string((received - sent) / 1000) + " ms");
        }
        ++round;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const bool strangers_came = flood.counts().good_handshakes > 0;
    flood.stop();

    EXPECT_TRUE(late.empty()) << late.size() << " broadcasts late or lost, first: " << late.front();
    for (int i = 1; i <= kPeers; ++i) {
        LineProcess& peer = *peers[static_cast<std::size_t>(i - 1)];
        peer.drain(10);
        // One ACTIVE at the start, and the count never fell back to 0.
        EXPECT_EQ(lines_with(peer, "ACTIVE " + network.founder_address(i) + " ").size(), 1u)
            << "peer " << i << " was dropped and came back";
        EXPECT_TRUE(lines_with(peer, "COUNT 0").empty()) << "peer " << i << " lost the founder";
    }
    ASSERT_TRUE(joiner);
    EXPECT_TRUE(joined) << "the joiner never started its synchronisation during the flood";
    EXPECT_TRUE(strangers_came) << "no stranger completed a handshake: the rule of a full node went untried";
    const auto synced = joiner->wait_for(
        [&](const std::string& line) { return line.rfind("STATUS 1 ", 0) == 0 && std::stoll(line.substr(9)) >= kTop; },
        600000);
    EXPECT_TRUE(synced) << "the joiner did not sync the chain";

    // What the flood made the founder write: no warning of Qt's per dropped
    // stranger, and each kind of connection line at most once a second.
    const double lifetime =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - founder_started).count();
    const std::string errors = read_all(founder_errors);
    EXPECT_EQ(errors.find("QSocketNotifier"), std::string::npos) << errors.substr(0, 2000);
    std::string log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(founder_folder.path() / "logs"))
        if (entry.is_regular_file()) log += read_all(entry.path().string());
    for (const char* kind : {"[WS] New service", "Failed to decode message", "[Socket] First message",
                             "[NetworkManager] Error socket", "[WS] Removed", "NetworkManager::onNewWsConnection()"}) {
        const std::size_t lines = occurrences(log, kind);
        EXPECT_LE(static_cast<double>(lines), lifetime + 2) << kind << ": " << lines << " lines in " << lifetime << " s";
    }
    EXPECT_NE(log.find("like it held back"), std::string::npos) << "no line said how many were held back";

    const auto& counts = flood.counts();
    // On a loaded machine the rate falls short of a thousand a second; the
    // flood must still have been one.
    EXPECT_GT(counts.attempts.load(), 100u * kFloodSeconds) << "the flood was too thin to prove anything";
    EXPECT_GT(counts.bad_handshakes.load(), 0u);
    EXPECT_GT(counts.held.load(), 0u);
    std::printf("flood: %llu attempts, %llu upgraded, %llu refused, %llu bad handshakes, %llu good, %llu held\n",
                static_cast<unsigned long long>(counts.attempts.load()),
                static_cast<unsigned long long>(counts.upgraded.load()),
                static_cast<unsigned long long>(counts.refused.load()),
                static_cast<unsigned long long>(counts.bad_handshakes.load()),
                static_cast<unsigned long long>(counts.good_handshakes.load()),
                static_cast<unsigned long long>(counts.held.load()));
}
