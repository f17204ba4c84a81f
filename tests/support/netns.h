#pragma once

// A small network of our own for multi-node tests: one network namespace per
// node and veth links between chosen pairs, each link a /24 of its own in
// 10.213.0.0/16 with interfaces named eth0, eth1, ... in link order (or,
// with the public plan, a /30 each from 198.51.100.0/24 and then
// 203.0.113.0/24: documentation ranges that count as public addresses and
// are routed nowhere, for nodes that only take VPN roles there). No
// namespace forwards, so a node reaches only the nodes it is linked to.
// Everything is made and removed by the object; nothing touches the host's
// own interfaces. Needs root (CAP_NET_ADMIN).

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class NetnsLab {
public:
    enum class AddressPlan { Private, Public };

    explicit NetnsLab(int nodes, AddressPlan plan = AddressPlan::Private)
        : m_prefix("mk" + std::to_string(::getpid() % 1000000)), m_plan(plan) {
        if (::geteuid() != 0) {
            m_error = "not running as root: network namespaces cannot be made";
            return;
        }
        for (int i = 0; i < nodes; ++i) {
            const std::string ns = m_prefix + "n" + std::to_string(i);
            if (!run("ip netns add " + ns)) {
                m_error = "ip netns add failed (no CAP_NET_ADMIN?)";
                return;
            }
            m_namespaces.push_back(ns);
            m_interfaces.push_back(0);
            if (!run("ip -n " + ns + " link set lo up")) m_error = "loopback set-up failed";
        }
        // Running a program inside needs mounts some containers refuse.
        if (m_error.empty() && nodes > 0 && !run("ip netns exec " + m_namespaces.front() + " true"))
            m_error = "ip netns exec failed (no permission to mount inside the namespace?)";
    }
    ~NetnsLab() {
        for (const std::string& ns : m_namespaces) run("ip netns del " + ns);
    }
    NetnsLab(const NetnsLab&) = delete;
    NetnsLab& operator=(const NetnsLab&) = delete;

    bool available() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    const std::string& ns(int node) const { return m_namespaces.at(static_cast<std::size_t>(node)); }

    // Links two nodes; their addresses on the new link, or empty texts (and
    // available() false) when it could not be made.
    std::pair<std::string, std::string> link(int a, int b) {
        const int number = m_links++;
        const auto [net, first, second, bits] = addresses(number);
        const std::string end_a = m_prefix + "l" + std::to_string(number) + "a";
        const std::string end_b = m_prefix + "l" + std::to_string(number) + "b";
        const auto place = [&](const std::string& end, int node, const std::string& address) {
            const std::string& space = ns(node);
            const std::string name = "eth" + std::to_string(m_interfaces[static_cast<std::size_t>(node)]++);
            return run("ip link set " + end + " netns " + space) &&
                   run("ip -n " + space + " link set " + end + " name " + name) &&
                   run("ip -n " + space + " addr add " + address + bits + " dev " + name) &&
                   run("ip -n " + space + " link set " + name + " up");
        };
        const bool ok = run("ip link add " + end_a + " type veth peer name " + end_b) &&
                        place(end_a, a, net + first) && place(end_b, b, net + second);
        if (!ok) {
            m_error = "veth set-up failed";
            return {};
        }
        return {net + first, net + second};
    }

private:
    struct LinkAddresses {
        std::string net; // the first three parts, with the dot
        std::string first;
        std::string second;
        std::string bits;
    };
    LinkAddresses addresses(int number) const {
        if (m_plan == AddressPlan::Private)
            return {"10.213." + std::to_string(number) + ".", "1", "2", "/24"};
        const int base = (number % 64) * 4;
        return {number < 64 ? "198.51.100." : "203.0.113.", std::to_string(base + 1), std::to_string(base + 2), "/30"};
    }

    static bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

    std::string m_prefix;
    AddressPlan m_plan;
    std::string m_error;
    std::vector<std::string> m_namespaces;
    std::vector<int> m_interfaces;
    int m_links = 0;
};

} // namespace test_support
