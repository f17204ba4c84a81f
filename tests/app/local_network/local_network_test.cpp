// A network made only of our own console nodes, end to end: each node the
// real `mirelk` program in a network namespace of its own on the node port,
// driven through its console as a user would.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_constants.h"
#include "chain/dag.h"
#include "support/console_network.h"
#include "support/file_text.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::ConsoleNetwork;
using test_support::file_text;

namespace {

ConsoleNetwork::Programs programs() { return {MIRELK_PROGRAM, MIRELK_FOUND_NETWORK}; }

// A section file's path below a node's data directory.
fs::path section_file(const fs::path& data, long long section) {
    return data / Dag::section_path(BigNumber(std::to_string(section), NumeralBase::Decimal));
}

// The section files of a node (dag/<folder>/<section>, both hexadecimal),
// by name, with their contents.
std::map<std::string, std::string> section_files(const fs::path& data) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    const fs::path folder = data / chain::kDagFolder;
    const std::regex hex("[0-9a-f]+");
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && path.parent_path().parent_path() == folder &&
            std::regex_match(path.filename().string(), hex) &&
            std::regex_match(path.parent_path().filename().string(), hex))
            files[fs::relative(path, folder).string()] = file_text(path);
    }
    return files;
}

// The highest section number among files named as `section_files` names
// them (the file name is the section's number).
long long last_section(const std::map<std::string, std::string>& files) {
    long long last = -1;
    for (const auto& [name, content] : files)
        last = std::max(last, std::stoll(fs::path(name).filename().string(), nullptr, 16));
    return last;
}

// Every section file of a node, one after another.
std::string all_sections(const fs::path& data) {
    std::string text;
    for (const auto& [name, content] : section_files(data)) text += content;
    return text;
}

// How often `text` stands in the node's log files, asked until it is at
// least `wanted` or the time is up.
std::size_t wait_log_count(test_support::NetnsConsoleNode& node, const std::string& text, std::size_t wanted) {
    std::size_t count = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const std::string logs = node.logs();
        count = 0;
        for (std::size_t at = logs.find(text); at != std::string::npos; at = logs.find(text, at + 1)) ++count;
        if (count >= wanted) return count;
        node.settle(std::chrono::milliseconds(500));
    }
    return count;
}

// The node's current section as `section count` prints it; -1 when it
// printed none in time.
long long section_count(test_support::NetnsConsoleNode& node) {
    node.command("section count");
    const std::regex count("Sections count: ([0-9]+)\r?\n");
    std::smatch match;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const std::string text = node.since_mark();
        if (std::regex_search(text, match, count)) return std::stoll(match[1].str());
        node.settle(std::chrono::milliseconds(500));
    }
    return -1;
}

} // namespace

// The founder makes the network (section 0 signed by its system actor),
// three nodes join it, complete their handshakes with the founder, take its
// actors and its chain, and say that the network is online and ready.
TEST(LocalNetwork, AFoundingNodeAndThreeJoinersComeOnlineAndReady) {
    ConsoleNetwork network(4, programs());
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.start_all(20), "");

    const std::string genesis = file_text(section_file(network.node(0).data(), 0));
    ASSERT_NE(genesis.find(network.network_id()), std::string::npos)
        << section_file(network.node(0).data(), 0) << " " << genesis << network.node(0).output();
    for (int i = 1; i < network.size(); ++i) {
        SCOPED_TRACE("joiner " + std::to_string(i));
        const std::string logs = network.node(i).logs();
        // The handshake with the founder carried the network id.
        EXPECT_NE(logs.find("network id: " + network.network_id()), std::string::npos) << logs;
        EXPECT_EQ(logs.find("network id mismatch"), std::string::npos);
        // The chain arrived whole: every section file is the founder's.
        for (long long s = 0; s <= 21; ++s)
            EXPECT_EQ(file_text(section_file(network.node(i).data(), s)),
                      file_text(section_file(network.node(0).data(), s)))
                << "section " << s;
        // The ledger reaches the minting in section 21 (mining rewards, one
        // a minute from each node, may lie beyond it).
        EXPECT_GE(section_count(network.node(i)), 21) << network.node(i).since_mark();
    }
    // The founder met all three.
    const std::string founder_logs = network.node(0).logs();
    std::size_t peers = 0;
    for (std::size_t at = founder_logs.find("[WS] Start sync..."); at != std::string::npos;
         at = founder_logs.find("[WS] Start sync...", at + 1))
        ++peers;
    EXPECT_GE(peers, 3u) << founder_logs;
}

// A transfer typed at a console: the founder pays a joiner, who pays the
// other joiner in turn. Each is proved by the network id's node (the
// founder), reaches the receiver's balance and the consoles' histories, and
// lies in the ledger of every node.
TEST(LocalNetwork, TransfersTypedAtConsolesReachTheReceiverAndEveryLedger) {
    ConsoleNetwork network(3, programs());
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    const std::string started = network.start_all(0, "1000");
    ASSERT_TRUE(started.empty()) << started;

    const std::string founder = network.founder_wallet();
    const auto first = network.wallets(1);
    const auto second = network.wallets(2);
    ASSERT_FALSE(first.empty()) << network.node(1).output();
    ASSERT_FALSE(second.empty()) << network.node(2).output();
    const std::string payee = first.front().first;
    const std::string last = second.front().first;
    ASSERT_EQ(network.wait_balance(0, founder, "1000"), "1000") << network.node(0).output();

    // 0x64 = 100 KELT from the founder to the first joiner.
    network.node(0).command("wallet transfer " + founder + " " + payee + " 64");
    ASSERT_TRUE(network.node(0).wait_for("Transaction sent", std::chrono::seconds(30))) << network.node(0).output();
    EXPECT_EQ(network.wait_balance(1, payee, "100"), "100") << network.node(1).output();
    EXPECT_EQ(network.wait_balance(0, founder, "900"), "900") << network.node(0).output();

    // 0x28 = 40 KELT, typed at the first joiner, to the second.
    network.node(1).command("wallet transfer " + payee + " " + last + " 28");
    ASSERT_TRUE(network.node(1).wait_for("Transaction sent", std::chrono::seconds(30))) << network.node(1).output();
    EXPECT_EQ(network.wait_balance(2, last, "40"), "40") << network.node(2).output();
    EXPECT_EQ(network.wait_balance(1, payee, "60"), "60") << network.node(1).output();

    // The histories: the sender's console shows its debit, the receiver's
    // the credit.
    const auto history = [](const std::string& from, const std::string& to, const std::string& amount) {
        return "\u2714 Transaction. Sender: " + from + ", receiver: " + to + ", amount: " + amount;
    };
    EXPECT_NE(network.node(0).output().find(history(founder, payee, "-100")), std::string::npos)
        << network.node(0).output();
    EXPECT_NE(network.node(1).output().find(history(founder, payee, "100")), std::string::npos)
        << network.node(1).output();
    EXPECT_NE(network.node(1).output().find(history(payee, last, "-40")), std::string::npos)
        << network.node(1).output();
    EXPECT_NE(network.node(2).output().find(history(payee, last, "40")), std::string::npos) << network.node(2).output();
    // Every node's ledger holds both transfers.
    for (int i = 0; i < network.size(); ++i) {
        const std::string sections = all_sections(network.node(i).data());
        EXPECT_NE(sections.find(payee), std::string::npos) << "node " << i;
        EXPECT_NE(sections.find(last), std::string::npos) << "node " << i;
    }
}

// A file added at one console is announced, fetched by a node that keeps
// full storage, checked against its hash there and stored byte for byte as
// the adding node holds it.
TEST(LocalNetwork, AFileAddedOnOneNodeIsStoredWholeOnAnother) {
    ConsoleNetwork network(2, programs());
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.start_all(), "");
    const auto wallets = network.wallets(1);
    ASSERT_FALSE(wallets.empty());

    // 1 MB and a little, not a multiple of the fragment size.
    const fs::path source = network.node(1).root() / "report.bin";
    std::string content(1000 * 1000 + 321, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2654435761u) >> 24);
    std::ofstream(source, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));

    network.node(0).command("dfs count size");
    ASSERT_TRUE(network.node(0).wait_for("Total dfs size: ", std::chrono::seconds(30)));
    network.node(1).command("dfs add " + source.string());
    ASSERT_TRUE(network.node(1).wait_for("File: report.bin added successfully", std::chrono::seconds(60)))
        << network.node(1).output();

    // The adding node's copy: dfs/<owner>/<file id>, the owner one of its
    // wallets.
    std::vector<fs::path> stored;
    for (const auto& [wallet, amount] : wallets) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(network.node(1).data() / "dfs" / wallet, ec))
            if (entry.is_regular_file()) stored.push_back(entry.path());
    }
    ASSERT_EQ(stored.size(), 1u);
    const std::string owner = stored.front().parent_path().filename().string();
    const std::string original = file_text(stored.front());
    ASSERT_GE(original.size(), content.size());

    const fs::path copy = network.node(0).data() / "dfs" / owner / stored.front().filename();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (file_text(copy) != original && std::chrono::steady_clock::now() < deadline)
        network.node(0).settle(std::chrono::seconds(1));
    EXPECT_TRUE(file_text(copy) == original) << "no whole copy at " << copy;
    // The receiving node counts it in its store.
    network.node(0).command("dfs count size");
    EXPECT_TRUE(network.node(0).wait_for("Total dfs size: ", std::chrono::seconds(30)));
    network.node(0).settle(std::chrono::milliseconds(500));
    EXPECT_EQ(network.node(0).since_mark().find("Total dfs size: 0\r"), std::string::npos)
        << network.node(0).since_mark();
}

// The profile node 1 registered, exported with "export file", is imported
// and signed in on node 2. A file node 1 adds while node 2 is online reaches
// node 2 through the founder, whole, as every file of its own profile does.
TEST(LocalNetwork, AFileAddedOnOneDeviceOfAProfileReachesItsOtherDeviceWhileOnline) {
    ConsoleNetwork network(3, programs());
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(0, "1000"), "");
    ASSERT_EQ(network.start(0), "");
    ASSERT_EQ(network.start(1), "");
    ASSERT_EQ(network.wait_online_and_ready(0), "");
    ASSERT_EQ(network.wait_online_and_ready(1), "");
    test_support::NetnsConsoleNode& first = network.node(1);
    test_support::NetnsConsoleNode& second = network.node(2);

    test_support::TempDir exports;
    first.command("export file " + exports.path().string());
    ASSERT_TRUE(first.wait_for("Exported profile to file", std::chrono::seconds(30))) << first.since_mark();
    std::vector<fs::path> exported;
    for (const auto& entry : fs::directory_iterator(exports.path()))
        if (entry.path().extension() == ".profile") exported.push_back(entry.path());
    ASSERT_EQ(exported.size(), 1u);
    // The last credentials given count: node 1's, those the file is sealed with.
    ASSERT_EQ(network.start(2, {"--login", first.login(), "--password", first.password(), "--import-profile",
                                exported.front().string()}),
              "");
    ASSERT_EQ(network.wait_online_and_ready(2), "");
    const auto wallets = network.wallets(1);
    ASSERT_FALSE(wallets.empty());
    const auto ids = [](const std::vector<std::pair<std::string, std::string>>& listed) {
        std::vector<std::string> out;
        for (const auto& [wallet, amount] : listed) out.push_back(wallet);
        std::sort(out.begin(), out.end());
        return out;
    };
    ASSERT_EQ(ids(network.wallets(2)), ids(wallets)) << "node 2 should hold node 1's profile";

    const fs::path source = first.root() / "later.bin";
    std::string content(300 * 1000 + 17, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2246822519u) >> 24);
    std::ofstream(source, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    first.command("dfs add " + source.string());
    ASSERT_TRUE(first.wait_for("File: later.bin added successfully", std::chrono::seconds(60))) << first.output();

    std::vector<fs::path> stored;
    for (const auto& [wallet, amount] : wallets) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(first.data() / "dfs" / wallet, ec))
            if (entry.is_regular_file()) stored.push_back(entry.path());
    }
    ASSERT_EQ(stored.size(), 1u);
    const std::string original = file_text(stored.front());
    const fs::path copy =
        second.data() / "dfs" / stored.front().parent_path().filename() / stored.front().filename();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (file_text(copy) != original && std::chrono::steady_clock::now() < deadline)
        second.settle(std::chrono::seconds(1));
    EXPECT_TRUE(file_text(copy) == original) << "no whole copy at node 2: " << copy;
}

// A joiner killed with SIGKILL while it downloads the chain starts again on
// the same data directory: its profile and wallets are the same, and it
// catches up to the founder's chain, every section file equal to the
// founder's. Both nodes mint a mining reward a minute, each in a section of
// its own, so the chain grows while the case runs: what must arrive is every
// section the founder held at the kill.
TEST(LocalNetwork, AJoinerKilledDuringSynchronisationCatchesUpAfterARestart) {
    // The joiner reports progress once a download batch is stored. The batches
    // after the first must outlast the test's own way to the kill (the wallet
    // list below, a loaded machine's scheduling): six of them take seconds.
    constexpr long long kSections = 6 * Dag::kDownloadBatch;
    ConsoleNetwork network(2, programs());
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(kSections, "1000"), "");
    ASSERT_EQ(network.start(0), "");
    ASSERT_EQ(network.start(1), "");
    const auto before = network.wallets(1);
    ASSERT_FALSE(before.empty());
    // Killed as soon as the first batch has arrived (perhaps while the wallets
    // were listed, before the mark that waits start from).
    ASSERT_TRUE(network.node(1).output().find("Progress: ") != std::string::npos ||
                network.node(1).wait_for("Progress: ", std::chrono::seconds(180)))
        << network.node(1).output();
    network.node(1).kill();
    const auto at_kill = section_files(network.node(0).data());
    const auto partial = section_files(network.node(1).data());
    ASSERT_LT(partial.size(), at_kill.size()) << "the download had ended before the kill";
    ASSERT_FALSE(at_kill.empty());
    const long long last_at_kill = last_section(at_kill);

    ASSERT_EQ(network.start(1), "");
    EXPECT_NE(network.node(1).output().find("Login successfully"), std::string::npos) << network.node(1).output();
    // The same wallets, listed before the joiner is ready and so before any
    // reward of its own: the list leaves out wallets without a balance once
    // one of them has one.
    EXPECT_EQ(network.wallets(1), before);
    ASSERT_EQ(network.wait_online_and_ready(1, std::chrono::seconds(300)), "");
    // The founded chain, the minting on top of it and any reward the founder
    // had added by the kill count here; the founder's files were all written
    // whole (each is replaced at once), so the copy at the kill is theirs.
    long long count = section_count(network.node(1));
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         count < last_at_kill && std::chrono::steady_clock::now() < deadline; count = section_count(network.node(1)))
        network.node(1).settle(std::chrono::seconds(1));
    EXPECT_GE(last_at_kill, kSections + 1);
    EXPECT_GE(count, last_at_kill) << network.node(1).since_mark();
    const auto caught_up = section_files(network.node(1).data());
    for (const auto& [name, content] : at_kill) {
        const auto here = caught_up.find(name);
        ASSERT_NE(here, caught_up.end()) << name;
        EXPECT_TRUE(here->second == content) << name;
    }
}

// A peer that sends forged traffic to the founder: a message whose envelope
// names the peer's system actor but is signed with another key, a
// file-sections answer the founder never asked for, a signed message cut to
// half its length and one shorter than a signature. The founder drops and logs each, and its honest joiner stays
// connected: a transfer still reaches it.
TEST(LocalNetwork, ForgedTrafficIsDroppedAndLoggedWhileHonestPeersStay) {
    ConsoleNetwork network(3, programs());
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(0, "1000"), "");
    ASSERT_EQ(network.start(0), "");
    ASSERT_EQ(network.start(1), "");
    ASSERT_EQ(network.wait_online_and_ready(1), "");
    const auto wallets = network.wallets(1);
    ASSERT_FALSE(wallets.empty());

    // The forger: a node of the node library in the third namespace.
    test_support::TempDir forger_folder;
    const std::string founder = network.net().founder_address(2);
    test_support::LineProcess forger(network.net().in_namespace(
        2, {MIRELK_TEST_NODE, "--data", forger_folder.path().string(), "--first-node", founder, "--custom", "0"}));
    ASSERT_TRUE(forger.wait_line("READY ", 60000));
    ASSERT_TRUE(forger.wait_line("ACTIVE " + founder + " ", 60000));
    // The founder knows the forger's actor: its signature is checked, not
    // waited for.
    ASSERT_TRUE(forger.wait_line("SYNCED ", 60000));

    test_support::NetnsConsoleNode& victim = network.node(0);
    const std::string forged_signature = "signature check failed";
    const std::string untrusted = "an answer from an untrusted node";
    const std::size_t signatures_before = wait_log_count(victim, forged_signature, 0);

    forger.send("forge signature");
    EXPECT_EQ(forger.wait_line("FORGED signature", 10000), std::optional<std::string>("FORGED signature 1"));
    EXPECT_GT(wait_log_count(victim, forged_signature, signatures_before + 1), signatures_before);

    forger.send("forge sections");
    EXPECT_EQ(forger.wait_line("FORGED sections", 10000), std::optional<std::string>("FORGED sections 1"));
    EXPECT_GE(wait_log_count(victim, untrusted, 1), 1u);

    const std::string before_cut = victim.logs();
    forger.send("forge truncated");
    EXPECT_EQ(forger.wait_line("FORGED truncated", 10000), std::optional<std::string>("FORGED truncated 1"));
    bool cut_dropped = false;
    for (int attempt = 0; attempt < 60 && !cut_dropped; ++attempt) {
        const std::string added = victim.logs().substr(before_cut.size());
        cut_dropped =
            added.find("deserializ") != std::string::npos || added.find(forged_signature) != std::string::npos;
        if (!cut_dropped) victim.settle(std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(cut_dropped) << victim.logs().substr(before_cut.size());

    forger.send("forge short");
    EXPECT_EQ(forger.wait_line("FORGED short", 10000), std::optional<std::string>("FORGED short 1"));
    EXPECT_GE(wait_log_count(victim, "Dropped a message of 10 bytes", 1), 1u);

    // Nothing forged reached the ledger, and the honest joiner is still
    // there: a transfer of 0x0a = 10 KELT reaches it.
    network.node(0).command("wallet transfer " + network.founder_wallet() + " " + wallets.front().first + " a");
    ASSERT_TRUE(network.node(0).wait_for("Transaction sent", std::chrono::seconds(30))) << network.node(0).output();
    EXPECT_EQ(network.wait_balance(1, wallets.front().first, "10"), "10") << network.node(1).output();
    EXPECT_EQ(network.node(0).output().find("network is offline"), std::string::npos) << network.node(0).output();
    EXPECT_EQ(network.node(1).output().find("network is offline"), std::string::npos) << network.node(1).output();
}
