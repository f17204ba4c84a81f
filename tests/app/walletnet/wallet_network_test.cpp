// End to end: the founding console node (the real `mirelk` program) pays the
// client test node, which runs the wallet page's objects on the real node;
// each in a network namespace of its own. The receiver lists the transfer
// as approved, says so, and keeps the notification after a restart; an
// upload through the storage page's road is stored and listed.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/console_network.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

namespace {

using test_support::ConsoleNetwork;
using test_support::LineProcess;

std::unique_ptr<LineProcess> startClient(const ConsoleNetwork& network, const std::filesystem::path& data,
                                         std::vector<std::string> extra = {}) {
    std::vector<std::string> command{MIRELK_TEST_CLIENT_NODE, "--data", data.string(), "--first-node",
                                     network.net().founder_address(1)};
    command.insert(command.end(), extra.begin(), extra.end());
    return std::make_unique<LineProcess>(network.net().in_namespace(1, command));
}

// Asks for a model's rows until one holds every one of `parts` or the time is up.
bool rowsHold(LineProcess& client, const std::string& model, const std::vector<std::string>& parts, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    const auto holds = [&](const std::string& line) {
        if (line.rfind("ROW " + model + " ", 0) != 0) return false;
        for (const std::string& part : parts)
            if (line.find(part) == std::string::npos) return false;
        return true;
    };
    while (std::chrono::steady_clock::now() < deadline) {
        client.send("rows " + model);
        if (client.wait_for(holds, 1000)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return false;
}

bool rowsHold(LineProcess& client, const std::string& model, const std::string& part, int limitMs) {
    return rowsHold(client, model, std::vector<std::string>{part}, limitMs);
}

std::string linesOf(const LineProcess& process) {
    std::string text;
    for (const std::string& line : process.lines()) text += line + "\n";
    return text;
}

} // namespace

// A founded network of a console founder and the client test node, each in
// a namespace of its own: the client logged in on a Ready DAG, its main
// wallet's history shown, the founder holding its 1000 coins.
class WalletNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        if (!network.available()) GTEST_SKIP() << network.skip_reason();
        ASSERT_EQ(network.found(0, "1000"), "");
        ASSERT_EQ(network.start(0), "");
        client = startClient(network, data.path());
        const auto ready = client->wait_line("READY ", 120000);
        ASSERT_TRUE(ready.has_value()) << linesOf(*client);
        // The founder is online once a peer is there.
        ASSERT_EQ(network.wait_online_and_ready(0), "");
        wallet = ready->substr(6);
        ASSERT_TRUE(client->wait_line("DAG 1", 180000).has_value()) << linesOf(*client);
        client->send("show");
        founder = network.founder_wallet();
        ASSERT_EQ(network.wait_balance(0, founder, "1000"), "1000") << network.node(0).output();
    }

    ConsoleNetwork network{2, {MIRELK_PROGRAM, MIRELK_FOUND_NETWORK}};
    test_support::TempDir data;
    std::unique_ptr<LineProcess> client;
    std::string wallet;
    std::string founder;
};

TEST_F(WalletNetwork, AReceivedTransferIsApprovedAnnouncedAndKeptAcrossARestart) {
    network.node(0).command("wallet transfer " + founder + " " + wallet + " 2");
    ASSERT_TRUE(network.node(0).wait_for("Transaction sent", std::chrono::seconds(30))) << network.node(0).output();

    const std::string said = "MESSAGE You have received 2 KELT from user " + founder;
    EXPECT_TRUE(client->wait_line(said, 120000).has_value()) << linesOf(*client);
    EXPECT_TRUE(client->wait_line("NOTIFY 0 ", 1000).has_value());
    EXPECT_TRUE(rowsHold(*client, "txs", "statusTx=Approved;", 30000)) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "notifications", "sender=" + founder + ";", 10000)) << linesOf(*client);

    client->send("quit");
    EXPECT_EQ(client->wait_exit(), 0);
    // The second run logs in by the login form's road when asked to.
    client = startClient(network, data.path(), {"--no-login"});
    ASSERT_TRUE(client->wait_line("STARTED", 120000).has_value()) << linesOf(*client);
    client->send("login");
    EXPECT_TRUE(client->wait_line("AUTH 1 3", 60000).has_value()) << linesOf(*client);
    ASSERT_TRUE(client->wait_line("READY " + wallet, 60000).has_value()) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "notifications", "sender=" + founder + ";", 10000)) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "notifications", "amount=2;", 1000));
    client->send("quit");
    EXPECT_EQ(client->wait_exit(), 0);
}

// The client pays back from its main wallet, as the wallet page sends: the
// founder's node approves the transfer, the client says so and lists it
// approved, and both sides count it. Bad input is refused before the node.
TEST_F(WalletNetwork, AnOwnTransferIsApprovedListedAndCountedOnBothSides) {
    // The client layer's network rows reach the client controller.
    EXPECT_TRUE(client->wait_line("NETWORK 1", 1000).has_value()) << linesOf(*client);
    EXPECT_TRUE(client->wait_line("SOCKETS 1", 1000).has_value()) << linesOf(*client);
    network.node(0).command("wallet transfer " + founder + " " + wallet + " 2");
    ASSERT_TRUE(client->wait_line("MESSAGE You have received 2 KELT from user " + founder, 120000).has_value())
        << linesOf(*client);
    ASSERT_TRUE(rowsHold(*client, "wallets", {"wallet_id=" + wallet + ";", "balance=2;"}, 30000)) << linesOf(*client);

    client->send("send " + founder + " x");
    EXPECT_TRUE(client->wait_line("SEND_FAILED not a receiver id, amount or logged-in wallet", 10000).has_value());
    client->send("send " + std::string(40, '7') + " 1");
    EXPECT_TRUE(client->wait_line("SEND_FAILED unknown receiver", 10000).has_value()) << linesOf(*client);
    client->send("pay " + founder);
    EXPECT_TRUE(client->wait_line("ERROR unknown command pay", 10000).has_value());
    client->send("rows nothing");
    EXPECT_TRUE(client->wait_line("ERROR unknown model nothing", 10000).has_value());

    client->send("send " + founder + " 1");
    const auto sent = client->wait_line("SENT ", 30000);
    ASSERT_TRUE(sent.has_value()) << linesOf(*client);
    const std::string hash = sent->substr(5);
    EXPECT_TRUE(client->wait_line("TX_APPROVED " + hash, 120000).has_value()) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "txs", {"hash=" + hash + ";", "statusTx=Approved;"}, 30000)) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "wallets", {"wallet_id=" + wallet + ";", "balance=1;"}, 30000)) << linesOf(*client);
    EXPECT_EQ(network.wait_balance(0, founder, "999"), "999") << network.node(0).output();
    // The send form tells of its own send: no second line covers it.
    EXPECT_FALSE(client->wait_line("MESSAGE You have sent", 1000).has_value()) << linesOf(*client);
    EXPECT_TRUE(client->wait_line("NOTIFY 1 " + hash, 1000).has_value()) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "notifications", {"receiver=" + founder + ";", "amount=1;"}, 10000));

    client->send("quit");
    EXPECT_EQ(client->wait_exit(), 0);
}

// The storage page's upload on the same client: the file is stored, the
// page hears so, and the listing opened at login shows it.
TEST_F(WalletNetwork, AnUploadIsStoredAndListed) {
    test_support::TempDir files;
    const std::filesystem::path path = files.path() / "report.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(4096, 'r');
    }
    client->send("upload " + path.string());
    const auto result = client->wait_line("UPLOAD " + path.string() + "\t", 60000);
    ASSERT_TRUE(result.has_value()) << linesOf(*client);
    EXPECT_NE(result->find("report.txt was successfully uploaded to storage."), std::string::npos) << *result;
    EXPECT_TRUE(rowsHold(*client, "files", std::vector<std::string>{"name=report.txt;", "encrypted=true;", "type=txt;"}, 30000)) << linesOf(*client);

    client->send("upload " + (files.path() / "missing.txt").string());
    const auto missing = client->wait_line("UPLOAD " + (files.path() / "missing.txt").string() + "\t", 60000);
    ASSERT_TRUE(missing.has_value()) << linesOf(*client);
    EXPECT_EQ(missing->find("successfully"), std::string::npos) << *missing;

    client->send("quit");
    EXPECT_EQ(client->wait_exit(), 0);
}

// A peer's file: the founder's console stores one (`dfs add`, sealed for its
// own main actor); the client, a full storage node, learns the row, fetches
// the copy and lists it when the storage page opens that owner, with the
// file's own size (read back from the sealed copy's) and the name as stored,
// since only the owner can open it.
TEST_F(WalletNetwork, APeersFileIsListedWhenItsOwnerIsOpened) {
    client->send("storage full");
    ASSERT_TRUE(client->wait_line("STORAGE full", 30000).has_value()) << linesOf(*client);
    test_support::TempDir files;
    const std::filesystem::path path = files.path() / "peer.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(4096, 'p');
    }
    network.node(0).command("dfs add " + path.string());
    ASSERT_TRUE(network.node(0).wait_for("File: peer.txt added successfully", std::chrono::seconds(60)))
        << network.node(0).output();

    const std::vector<std::string> parts{"isDir=0;", "encrypted=true;", "progress=100;", "size=4096;"};
    bool listed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (!listed && std::chrono::steady_clock::now() < deadline) {
        client->send("open " + founder);
        listed = rowsHold(*client, "files", parts, 1500);
    }
    EXPECT_TRUE(listed) << linesOf(*client);
    for (const std::string& line : client->lines()) {
        if (line.rfind("ROW files ", 0) != 0) continue;
        EXPECT_EQ(line.find("name=peer.txt;"), std::string::npos) << line;
    }

    client->send("quit");
    EXPECT_EQ(client->wait_exit(), 0);
}
