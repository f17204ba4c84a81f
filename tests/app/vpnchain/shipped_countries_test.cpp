// A chain to an exit that was given no country file: it unpacks the one the
// program ships, names its country from it, and the client reaches it by
// that country. The shipped data set places the
// documentation ranges the lab's links use in Australia.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/vpn_chain_lab.h"

namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ShippedCountries, AnExitWithoutACountryFileOfItsOwnNamesItsCountryFromTheProgram) {
    test_support::vpn_chain::VpnChainLab chain(false);
    if (!chain.available()) GTEST_SKIP() << chain.unavailable();
    chain.exitUsesShippedCountries = true;
    const std::string prepared = chain.prepare();
    ASSERT_TRUE(prepared.empty()) << prepared;
    const auto placed = chain.exitHome->data() / "ip-to-country.mmdb";
    ASSERT_FALSE(std::filesystem::exists(placed));
    const std::string started = chain.startAll();
    ASSERT_TRUE(started.empty()) << started;

    const std::string connected = chain.connect("direct", "Australia");
    ASSERT_TRUE(connected.empty()) << connected;
    EXPECT_TRUE(chain.clientNode->out().holds("Australia", 1000));
    // What the exit read is the file the build made, copied whole.
    const std::string shipped = bytesOf(MIRELK_GEOIP_SHIPPED);
    ASSERT_GT(shipped.size(), 1000000u);
    EXPECT_EQ(bytesOf(placed), shipped);
    EXPECT_TRUE(chain.bytesPass(1 << 16)) << chain.outputs();
}
