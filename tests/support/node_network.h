#pragma once

// A network of node processes for the multi-node tests: one network
// namespace per node, node 0 (the founding node) linked to every other node
// by a veth pair of its own, so each joiner reaches the founder and every
// node listens on the node port as in the field. Namespaces that an earlier
// run of a test left behind (its process killed before it could clean up)
// are removed first; everything this object makes goes with it, also when a
// test fails half-way. Needs root; `available()` says why not.

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/netns.h"

namespace test_support {

class NodeNetwork {
public:
    explicit NodeNetwork(int nodes) {
        remove_orphaned_namespaces();
        m_lab = std::make_unique<NetnsLab>(nodes);
        m_founder_side.resize(static_cast<std::size_t>(nodes));
        m_node_side.resize(static_cast<std::size_t>(nodes));
        for (int i = 1; i < nodes && m_lab->available(); ++i) {
            auto [founder, node] = m_lab->link(0, i);
            m_founder_side[static_cast<std::size_t>(i)] = founder;
            m_node_side[static_cast<std::size_t>(i)] = node;
        }
        if (nodes > 1) m_node_side[0] = m_founder_side[1];
    }

    bool available() const { return m_lab->available(); }
    std::string skip_reason() const { return "namespaced node test skipped: " + m_lab->error(); }
    int size() const { return static_cast<int>(m_node_side.size()); }
    const std::string& ns(int node) const { return m_lab->ns(node); }

    // The founder's address on its link to `node`: what that node dials.
    const std::string& founder_address(int node) const { return m_founder_side.at(static_cast<std::size_t>(node)); }
    // The node's own address on its link to the founder (the founder's: on
    // its link to node 1).
    const std::string& address(int node) const { return m_node_side.at(static_cast<std::size_t>(node)); }

    // A command line that runs `argv` inside the node's namespace.
    std::vector<std::string> in_namespace(int node, std::vector<std::string> argv) const {
        argv.insert(argv.begin(), {kIp, "netns", "exec", ns(node)});
        return argv;
    }

    static constexpr const char* kIp = "/usr/sbin/ip";

private:
    // NetnsLab names its namespaces "mk<pid>n<i>": those whose process is
    // gone are what a killed test run left.
    static void remove_orphaned_namespaces() {
        if (::geteuid() != 0) return;
        const std::string command = std::string(kIp) + " netns list 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> list(::popen(command.c_str(), "r"), ::pclose);
        if (!list) return;
        const std::regex name("(mk([0-9]+)n[0-9]+)( .*)?");
        std::vector<std::string> orphans;
        std::array<char, 256> line{};
        while (std::fgets(line.data(), static_cast<int>(line.size()), list.get())) {
            std::smatch match;
            std::string text(line.data());
            while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
            if (!std::regex_match(text, match, name)) continue;
            const pid_t owner = static_cast<pid_t>(std::stol(match[2].str()));
            if (owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) orphans.push_back(match[1].str());
        }
        for (const std::string& orphan : orphans) run_quietly_here(std::string(kIp) + " netns del " + orphan);
    }
    static void run_quietly_here(const std::string& command) {
        [[maybe_unused]] const int status = std::system((command + " >/dev/null 2>&1").c_str());
    }

    std::unique_ptr<NetnsLab> m_lab;
    std::vector<std::string> m_founder_side;
    std::vector<std::string> m_node_side;
};

} // namespace test_support
