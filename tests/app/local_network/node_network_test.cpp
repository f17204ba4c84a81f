// The namespaces of the multi-node fixture: made for a network, gone with
// it, and removed by the next network when a killed run left them behind.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/netns.h"
#include "support/node_network.h"

using test_support::NodeNetwork;

namespace {

bool namespace_exists(const std::string& name) { return std::filesystem::exists("/run/netns/" + name); }

} // namespace

TEST(NodeNetworkFixture, NamespacesGoWithTheNetworkAndAfterAKilledRun) {
    std::vector<std::string> names;
    {
        NodeNetwork network(3);
        if (!network.available()) GTEST_SKIP() << network.skip_reason();
        for (int i = 0; i < network.size(); ++i) {
            names.push_back(network.ns(i));
            EXPECT_TRUE(namespace_exists(names.back())) << names.back();
        }
        // A star: each joiner has a link of its own to the founder.
        EXPECT_NE(network.founder_address(1), network.founder_address(2));
        EXPECT_EQ(network.address(0), network.founder_address(1));
        EXPECT_FALSE(network.address(2).empty());
    }
    for (const std::string& name : names) EXPECT_FALSE(namespace_exists(name)) << name;

    // A run that ends without its destructors (as a killed test does).
    const pid_t child = ::fork();
    if (child == 0) {
        test_support::NetnsLab lab(2);
        lab.link(0, 1);
        ::_exit(lab.available() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string left = "mk" + std::to_string(child % 1000000) + "n";
    ASSERT_TRUE(namespace_exists(left + "0"));
    ASSERT_TRUE(namespace_exists(left + "1"));
    {
        NodeNetwork next(1);
        EXPECT_FALSE(namespace_exists(left + "0"));
        EXPECT_FALSE(namespace_exists(left + "1"));
    }
}
