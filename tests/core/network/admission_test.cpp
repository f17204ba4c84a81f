// The bookkeeping that keeps strangers from costing a full node its peers:
// budgets of connections waiting for their handshake, the choice of the
// authenticated peer a newcomer may replace, and the log throttle.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "network/connection_admission.h"
#include "network/log_throttle.h"
#include "network/peer_eviction.h"

namespace {

// Yields k1, k2 and so on. These can never equal the key "honest" used below.
std::string key(int i) { return "k" + std::to_string(i); }

} // namespace

// The network is the unit of the shared budget, so these strings decide which connections compete
// with each other. Addresses that differ only in their host part must give the same string.
TEST(ConnectionAdmission, NetworksAreIpv4Slash24AndIpv6Slash64) {
    EXPECT_EQ(ConnectionAdmission::network_of("10.1.2.3"), "10.1.2.0/24");
    EXPECT_EQ(ConnectionAdmission::network_of("10.1.2.250"), "10.1.2.0/24");
    EXPECT_NE(ConnectionAdmission::network_of("10.1.3.3"), ConnectionAdmission::network_of("10.1.2.3"));
    // An IPv4 address written in its mapped IPv6 form falls into the IPv4 network; otherwise one
    // host could draw on two budgets.
    EXPECT_EQ(ConnectionAdmission::network_of("::ffff:10.1.2.3"), "10.1.2.0/24");
    // Only the first four groups, 2001:db8:1:2, count; the remaining 64 bits are ignored.
    EXPECT_EQ(ConnectionAdmission::network_of("2001:db8:1:2:aaaa::1"), ConnectionAdmission::network_of("2001:db8:1:2::9"));
    EXPECT_NE(ConnectionAdmission::network_of("2001:db8:1:3::1"), ConnectionAdmission::network_of("2001:db8:1:2::1"));
    // Text that can't be parsed is returned unchanged and so forms a network of its own.
    EXPECT_EQ(ConnectionAdmission::network_of("not an address"), "not an address");
}

TEST(ConnectionAdmission, AnAddressAndANetworkGetTheirBudgetsOnly) {
    // The total is set far above what the test uses, so only the two smaller budgets can refuse.
    ConnectionAdmission admission({.per_address = 2, .per_network = 3, .total = 100});
    EXPECT_TRUE(admission.admit(key(1), "10.0.0.1", 0).admitted);
    EXPECT_TRUE(admission.admit(key(2), "10.0.0.1", 0).admitted);
    EXPECT_FALSE(admission.admit(key(3), "10.0.0.1", 0).admitted) << "a third from one address";
    // The refused third attempt used up nothing: the network holds two, and this one fills it to
    // its limit of three.
    EXPECT_TRUE(admission.admit(key(4), "10.0.0.2", 0).admitted);
    // This address has nothing pending itself; the full network alone refuses it.
    EXPECT_FALSE(admission.admit(key(5), "10.0.0.3", 0).admitted) << "a fourth from one /24";
    // Another network is not held back by this one's flood.
    EXPECT_TRUE(admission.admit(key(6), "10.0.1.3", 0).admitted);
    // A replayed key is not counted twice.
    EXPECT_FALSE(admission.admit(key(6), "10.0.1.3", 0).admitted);
    // Keys 1, 2, 4 and 6 are held. Neither the refusals nor the replay left an entry.
    EXPECT_EQ(admission.size(), 4u);
    // A settled connection gives its budget back.
    admission.settle(key(1));
    // Settling key 1 took the address down to one and the network to two, so this admission brings
    // them back to exactly 2 and 3.
    EXPECT_TRUE(admission.admit(key(7), "10.0.0.1", 0).admitted);
    // Settling an unknown key does nothing, and keys 2, 4, 6 and 7 remain.
    admission.settle(key(404));
    EXPECT_EQ(admission.size(), 4u);
}

TEST(ConnectionAdmission, AFullTableMakesRoomFromTheMostCrowdedNetworkOldestFirst) {
    // The address and network budgets are too wide to matter, which leaves the total of 4 as the
    // limit being tested.
    ConnectionAdmission admission({.per_address = 10, .per_network = 10, .total = 4});
    ASSERT_TRUE(admission.admit("honest", "10.9.9.9", 0).admitted);
    ASSERT_TRUE(admission.admit(key(1), "10.0.0.1", 10).admitted);
    // Admitted after key 1 but with an earlier time, so the test can tell age by time from order
    // of insertion.
    ASSERT_TRUE(admission.admit(key(2), "10.0.0.2", 5).admitted);
    ASSERT_TRUE(admission.admit(key(3), "10.0.0.3", 20).admitted);
    const auto decision = admission.admit(key(4), "10.0.0.4", 30);
    ASSERT_TRUE(decision.admitted);
    ASSERT_TRUE(decision.displaced.has_value());
    EXPECT_EQ(*decision.displaced, key(2)) << "the oldest of the crowded network, not the older honest one";
    EXPECT_FALSE(admission.pending(key(2)));
    EXPECT_TRUE(admission.pending("honest"));
    // A flood that keeps coming only ever displaces its own.
    for (int i = 5; i < 200; ++i) {
        const auto next = admission.admit(key(i), "10.0.0." + std::to_string(i % 250), 30 + i);
        ASSERT_TRUE(next.admitted);
        ASSERT_NE(next.displaced.value_or(""), "honest") << "at " << i;
    }
    EXPECT_TRUE(admission.pending("honest"));
    EXPECT_EQ(admission.size(), 4u);
}

TEST(ConnectionAdmission, DeadlinesCountFromAcceptOldestFirst) {
    ConnectionAdmission admission;
    admission.admit(key(1), "10.0.0.1", 1000);
    admission.admit(key(2), "10.0.1.1", 500);
    admission.admit(key(3), "10.0.2.1", 9000);
    // At 10499 the oldest entry, accepted at 500, has waited 9999, one short of the limit.
    EXPECT_TRUE(admission.expired(10499, 10000).empty());
    // Key 2 has now waited 10500 and key 1 exactly 10000, so reaching the limit is enough; key 3
    // has waited 2000. The result is sorted by accept time, not by insertion.
    EXPECT_EQ(admission.expired(11000, 10000), (std::vector<std::string>{key(2), key(1)}));
}

namespace {

// A larger activated time means a younger peer; a delivered time of 0 stands for no delivery at
// all.
PeerEviction::Slot peer(const std::string& name, const std::string& network, std::int64_t activated,
                        std::int64_t delivered = 0) {
    return {name, network, activated, delivered};
}

} // namespace

TEST(PeerEviction, ChoosesTheYoungestOfTheMostCrowdedNetworkOrRefusesTheNewcomer) {
    struct Case {
        const char* what;
        std::vector<PeerEviction::Slot> peers;
        PeerEviction::Slot newcomer;
        std::string dropped; // empty: the newcomer is refused
    };
    // Protection comes first and crowding is judged on what is left. With a and b both in n2, a is
    // kept as the longest connected, b is then alone, and nobody is dropped. With b, c and d in n2
    // and a delivery by d, b and c remain and the younger, c, goes.
    const std::vector<Case> cases = {
        {"every peer alone in its network: a stranger from another is refused",
         {peer("a", "n1", 1), peer("b", "n2", 2), peer("c", "n3", 3), peer("d", "n4", 4), peer("e", "n5", 5)},
         peer("x", "n9", 100), ""},
        {"peers crowded in one network: its youngest goes",
         {peer("a", "n1", 1), peer("b", "n2", 2), peer("c", "n2", 3), peer("d", "n2", 4), peer("e", "n5", 5)},
         peer("x", "n9", 100), "d"},
        {"a newcomer from the crowded network itself is refused",
         {peer("a", "n1", 1), peer("b", "n2", 2), peer("c", "n2", 3), peer("d", "n4", 4), peer("e", "n5", 5)},
         peer("x", "n2", 100), ""},
        {"the longest connected is kept even in the crowded network",
         {peer("a", "n2", 1), peer("b", "n2", 2), peer("c", "n3", 3), peer("d", "n4", 4), peer("e", "n5", 5)},
         peer("x", "n9", 100), ""},
        {"those that delivered first are kept",
         {peer("a", "n1", 1), peer("b", "n2", 2, 50), peer("c", "n2", 3, 60), peer("d", "n2", 4), peer("e", "n5", 5)},
         peer("x", "n9", 100), ""},
        {"a delivery protects, the youngest without one goes",
         {peer("a", "n1", 1), peer("b", "n2", 2), peer("c", "n2", 3), peer("d", "n2", 4, 70), peer("e", "n5", 5)},
         peer("x", "n9", 100), "c"},
        {"nothing left once protected",
         {peer("a", "n1", 1, 5), peer("b", "n1", 2, 6)}, peer("x", "n9", 100), ""},
        {"no peer at all", {}, peer("x", "n9", 100), ""},
    };
    for (const Case& c : cases) {
        const auto chosen = PeerEviction::choose(c.peers, c.newcomer);
        // A refusal is an empty optional and turns into the empty string, which no peer in the
        // table uses as its name.
        EXPECT_EQ(chosen.value_or(""), c.dropped) << c.what;
    }
}

TEST(PeerEviction, StrangersFromOneNetworkCannotPushOutPeersOfDistinctNetworks) {
    // Five honest peers of five networks; strangers keep arriving from one
    // network: each is refused, however many come.
    std::vector<PeerEviction::Slot> peers = {peer("a", "n1", 1), peer("b", "n2", 2), peer("c", "n3", 3),
                                             peer("d", "n4", 4), peer("e", "n5", 5)};
    // The list is never changed, so each stranger meets the same five peers, and being refused
    // earlier gives the next one no advantage.
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(PeerEviction::choose(peers, peer("x" + std::to_string(i), "evil", 10 + i)).has_value());
}

// The result has three meanings: empty holds the line back, 0 lets it through with nothing held
// since the last one, and a larger number says how many were held.
TEST(LogThrottle, OneLineASecondPerKindWithTheCountHeldBack) {
    LogThrottle throttle;
    EXPECT_EQ(throttle.pass("a", 0), 0u);
    EXPECT_FALSE(throttle.pass("a", 10).has_value());
    EXPECT_FALSE(throttle.pass("a", 999).has_value());
    EXPECT_EQ(throttle.pass("b", 999), 0u) << "another kind is not held back";
    // Exactly 1000 ms after the first line is late enough; the lines at 10 and 999 make up the 2.
    EXPECT_EQ(throttle.pass("a", 1000), 2u);
    EXPECT_FALSE(throttle.pass("a", 1500).has_value());
    // The count started afresh after the line at 1000, so only the one at 1500 is reported.
    EXPECT_EQ(throttle.pass("a", 5000), 1u);
    EXPECT_EQ(throttle.pass("a", 6000), 0u);
    // With nothing held back the note is empty and adds nothing to the log line.
    EXPECT_EQ(LogThrottle::note(0), "");
    EXPECT_NE(LogThrottle::note(7).find("7"), std::string::npos);
}
