#pragma once

// A mirelk_test_node process in its namespace of a NodeNetwork, with a data
// folder of its own, for the file-store tests between nodes: node 0 starts
// without a first node, every other node names the founder as its first node.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/node_network.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

namespace dfs_test {

class StoreNode {
public:
    StoreNode(const test_support::NodeNetwork& network, int node, const std::vector<std::string>& options)
        : m_argv(network.in_namespace(node, command(network, node, m_folder.path(), options))),
          m_process(std::make_unique<test_support::LineProcess>(m_argv)) {}
    // A node whose file store runs in the given mode ("full" or "light").
    StoreNode(const test_support::NodeNetwork& network, int node, const std::string& mode)
        : StoreNode(network, node, std::vector<std::string>{"--dfs-mode", mode}) {}

    test_support::LineProcess& process() { return *m_process; }
    // Ends the node at once, as a crash would, and starts it again on the
    // same data folder.
    void kill_now() { m_process->kill_now(); }
    void start_again() {
        m_process.reset();
        m_process = std::make_unique<test_support::LineProcess>(m_argv);
    }
    const std::filesystem::path& folder() const { return m_folder.path(); }

    // The system actor's id from the READY line.
    std::string wait_ready() {
        const auto line = m_process->wait_line("READY ", 30000);
        if (!line) return {};
        std::istringstream in(line->substr(6));
        std::string id;
        in >> id;
        return id;
    }

private:
    static std::vector<std::string> command(const test_support::NodeNetwork& network, int node,
                                            const std::filesystem::path& folder,
                                            const std::vector<std::string>& options) {
        std::vector<std::string> argv{MIRELK_TEST_NODE, "--data", folder.string(), "--first-node",
                                      node == 0 ? std::string("-") : network.founder_address(node), "--custom", "0"};
        argv.insert(argv.end(), options.begin(), options.end());
        return argv;
    }

    test_support::TempDir m_folder;
    std::vector<std::string> m_argv;
    std::unique_ptr<test_support::LineProcess> m_process;
};

} // namespace dfs_test
