#pragma once

// A mirelk_test_node process in a network namespace, with a data folder of
// its own, for the file-store tests between nodes.

#include <filesystem>
#include <sstream>
#include <string>

#include "support/node_process.h"
#include "support/temp_dir.h"

namespace dfs_test {

class StoreNode {
public:
    StoreNode(const std::string& ns, const std::string& first_node, const std::string& mode)
        : m_process({"ip", "netns", "exec", ns, MIRELK_TEST_NODE, "--data", m_folder.path().string(), "--first-node",
                     first_node.empty() ? std::string("-") : first_node, "--custom", "0", "--dfs-mode", mode}) {}

    test_support::LineProcess& process() { return m_process; }
    const std::filesystem::path& folder() const { return m_folder.path(); }

    // The system actor's id from the READY line.
    std::string wait_ready() {
        const auto line = m_process.wait_line("READY ", 30000);
        if (!line) return {};
        std::istringstream in(line->substr(6));
        std::string id;
        in >> id;
        return id;
    }

private:
    test_support::TempDir m_folder;
    test_support::LineProcess m_process;
};

} // namespace dfs_test
