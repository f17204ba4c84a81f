// End to end: the founding console node (the real `mirelk` program) pays the
// client test node, which runs the wallet page's objects on the real node;
// each in a network namespace of its own. The receiver lists the transfer
// as approved, says so, and keeps the notification after a restart.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/console_network.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

namespace {

using test_support::ConsoleNetwork;
using test_support::LineProcess;

std::unique_ptr<LineProcess> startClient(const ConsoleNetwork& network, const std::filesystem::path& data) {
    return std::make_unique<LineProcess>(network.net().in_namespace(
        1, {MIRELK_TEST_CLIENT_NODE, "--data", data.string(), "--first-node", network.net().founder_address(1)}));
}

// Asks for a model's rows until one holds `part` or the time is up.
bool rowsHold(LineProcess& client, const std::string& model, const std::string& part, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        client.send("rows " + model);
        if (client.wait_for([&](const std::string& line) { return line.rfind("ROW " + model, 0) == 0 &&
                                                                      line.find(part) != std::string::npos; },
                            1000))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return false;
}

std::string linesOf(const LineProcess& process) {
    std::string text;
    for (const std::string& line : process.lines()) text += line + "\n";
    return text;
}

} // namespace

TEST(WalletNetwork, AReceivedTransferIsApprovedAnnouncedAndKeptAcrossARestart) {
    ConsoleNetwork network(2, {MIRELK_PROGRAM, MIRELK_FOUND_NETWORK});
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(0, "1000"), "");
    ASSERT_EQ(network.start(0), "");
    test_support::TempDir data;
    auto client = startClient(network, data.path());
    const auto ready = client->wait_line("READY ", 120000);
    ASSERT_TRUE(ready.has_value()) << linesOf(*client);
    // The founder is online once a peer is there.
    ASSERT_EQ(network.wait_online_and_ready(0), "");
    const std::string wallet = ready->substr(6);
    ASSERT_TRUE(client->wait_line("DAG 1", 180000).has_value()) << linesOf(*client);
    client->send("show");

    const std::string founder = network.founder_wallet();
    ASSERT_EQ(network.wait_balance(0, founder, "1000"), "1000") << network.node(0).output();
    network.node(0).command("wallet transfer " + founder + " " + wallet + " 2");
    ASSERT_TRUE(network.node(0).wait_for("Transaction sent", std::chrono::seconds(30))) << network.node(0).output();

    const std::string said = "MESSAGE You have received 2 coins from user " + founder;
    EXPECT_TRUE(client->wait_line(said, 120000).has_value()) << linesOf(*client);
    EXPECT_TRUE(client->wait_line("NOTIFY 0 ", 1000).has_value());
    EXPECT_TRUE(rowsHold(*client, "txs", "statusTx=Approved;", 30000)) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "notifications", "sender=" + founder + ";", 10000)) << linesOf(*client);

    client->send("quit");
    EXPECT_EQ(client->wait_exit(), 0);
    client = startClient(network, data.path());
    ASSERT_TRUE(client->wait_line("READY " + wallet, 120000).has_value()) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "notifications", "sender=" + founder + ";", 10000)) << linesOf(*client);
    EXPECT_TRUE(rowsHold(*client, "notifications", "amount=2;", 1000));
    client->send("quit");
    EXPECT_EQ(client->wait_exit(), 0);
}
