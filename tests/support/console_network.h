#pragma once

// A small network of real `mirelk` console nodes, each in a network namespace
// of its own on the node port (NodeNetwork): node 0 founds the network and
// the others join it through --connect-to-node with the founder's address.
// The console node has no founding step of its own, so the founding program
// (tests/tools/found_network.cpp) first writes, in node 0's data directory,
// the profile its console opens and section 0 signed by that profile's
// system actor (the network id), optionally further sections and a minting
// of coins to its main wallet. Processes end before their namespaces go.

#include <chrono>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/netns_console_node.h"
#include "support/node_network.h"
#include "support/node_process.h"

namespace test_support {

class ConsoleNetwork {
public:
    static constexpr const char* kOnline = "Ostrel decentralized network is online";
    static constexpr const char* kReady = "Veltrine ready - mining is active";

    struct Programs {
        std::string console;  // the mirelk program
        std::string founding; // the founding program
    };

    ConsoleNetwork(int nodes, Programs programs) : m_net(nodes), m_programs(std::move(programs)) {
        for (int i = 0; i < nodes && m_net.available(); ++i)
            m_nodes.push_back(std::make_unique<NetnsConsoleNode>(m_programs.console, m_net.ns(i),
                                                                 "node" + std::to_string(i)));
    }
    // The nodes end (killed when still running) before the namespaces go.
    ~ConsoleNetwork() { m_nodes.clear(); }
    ConsoleNetwork(const ConsoleNetwork&) = delete;
    ConsoleNetwork& operator=(const ConsoleNetwork&) = delete;

    bool available() const { return m_net.available(); }
    std::string skip_reason() const { return m_net.skip_reason(); }
    const NodeNetwork& net() const { return m_net; }
    int size() const { return static_cast<int>(m_nodes.size()); }
    NetnsConsoleNode& node(int i) { return *m_nodes.at(static_cast<std::size_t>(i)); }

    // The founder's system actor (the network id) and main wallet.
    const std::string& network_id() const { return m_network_id; }
    const std::string& founder_wallet() const { return m_founder_wallet; }

    // Founds the network in node 0's data directory; an error text, empty
    // on success.
    std::string found(long long sections, const std::string& coins) {
        NetnsConsoleNode& founder = node(0);
        std::error_code ec;
        std::filesystem::create_directories(founder.data(), ec);
        LineProcess tool({m_programs.founding, "--data", founder.data().string(), "--login", founder.login(),
                          "--password", founder.password(), "--sections", std::to_string(sections), "--coins",
                          coins});
        // Thousands of signed sections: a minute alone, five and more on a
        // loaded sanitizer run; the cases' own time limit is fifteen.
        const auto line = tool.wait_line("FOUND", 600000);
        if (!line || line->rfind("FOUNDED ", 0) != 0)
            return "founding failed: " + line.value_or("no answer within 600 s");
        std::istringstream words(line->substr(8));
        words >> m_network_id >> m_founder_wallet;
        return tool.wait_exit() == 0 ? std::string() : "the founding program failed";
    }

    // The options node i starts with: joiners name the founder.
    std::vector<std::string> options(int i, std::vector<std::string> extra = {}) const {
        if (i > 0) extra.insert(extra.begin(), {"--connect-to-node", m_net.founder_address(i)});
        return extra;
    }

    // Starts node i; an error text, empty once it is at its prompt.
    std::string start(int i, std::vector<std::string> extra = {}) {
        if (!node(i).start(options(i, std::move(extra)))) return "node " + std::to_string(i) + " did not start";
        if (!node(i).wait_for("> ", std::chrono::seconds(90)))
            return "node " + std::to_string(i) + " reached no prompt:\n" + node(i).output();
        return {};
    }

    // Waits until node i reports the network online and its ledger ready;
    // when it does not, which of the two lines it waited for and how long,
    // and the end of its console and of its log, where what held it back
    // stands.
    std::string wait_online_and_ready(int i, std::chrono::seconds limit = std::chrono::seconds(180)) {
        const auto started = std::chrono::steady_clock::now();
        for (const char* text : {kOnline, kReady}) {
            if (node(i).wait_for(text, limit)) continue;
            const auto waited =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
            return "node " + std::to_string(i) + " never said \"" + text + "\" (waited " +
                   std::to_string(waited.count()) + " s, " + std::to_string(limit.count()) +
                   " s for each line)\nthe end of its console:\n" + ending(node(i).output()) +
                   "\nthe end of its log:\n" + ending(node(i).logs());
        }
        return {};
    }

    // Founds, starts the founder and every joiner, and waits until all of
    // them are online and ready; an error text, empty on success.
    std::string start_all(long long sections = 0, const std::string& coins = "1000") {
        if (std::string error = found(sections, coins); !error.empty()) return error;
        for (int i = 0; i < size(); ++i)
            if (std::string error = start(i); !error.empty()) return error;
        for (int i = 0; i < size(); ++i)
            if (std::string error = wait_online_and_ready(i); !error.empty()) return error;
        return {};
    }

    // The wallets `wallet list` shows on node i, with their balances as the
    // console prints them.
    std::vector<std::pair<std::string, std::string>> wallets(int i) {
        NetnsConsoleNode& n = node(i);
        n.command("wallet list");
        n.wait_for(" KELT", std::chrono::seconds(30));
        n.settle(std::chrono::milliseconds(500));
        std::vector<std::pair<std::string, std::string>> found;
        const std::string text = n.since_mark();
        const std::regex row("([0-9a-f]{40}) ([0-9.]+) KELT");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
            found.emplace_back((*it)[1].str(), (*it)[2].str());
        return found;
    }

    // Node i's balance of `wallet` as `wallet list` shows it, asked until it
    // is `wanted` or the time is up; the last one seen.
    std::string wait_balance(int i, const std::string& wallet, const std::string& wanted,
                             std::chrono::seconds limit = std::chrono::seconds(90)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::string seen;
        do {
            for (const auto& [id, amount] : wallets(i))
                if (id == wallet) seen = amount;
            if (seen == wanted) return seen;
            node(i).settle(std::chrono::seconds(1));
        } while (std::chrono::steady_clock::now() < deadline);
        return seen;
    }

private:
    // The last part of a long text, whole lines, for a failure's message.
    static std::string ending(const std::string& text, std::size_t size = 8000) {
        if (text.size() <= size) return text;
        const std::size_t from = text.find('\n', text.size() - size);
        return "...\n" + text.substr(from == std::string::npos ? text.size() - size : from + 1);
    }

    NodeNetwork m_net;
    Programs m_programs;
    std::vector<std::unique_ptr<NetnsConsoleNode>> m_nodes;
    std::string m_network_id;
    std::string m_founder_wallet;
};

} // namespace test_support
