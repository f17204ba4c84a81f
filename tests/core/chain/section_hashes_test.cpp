// The hashes a section gives the DAG: its own hash, the hashes of its
// transactions and the earlier hashes they refer to.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "chain/section.h"
#include "chain/transaction.h"
#include "utils/hash.h"

namespace {

Transaction with(std::uint64_t timestamp, std::set<std::string> earlier) {
    Transaction t;
    t.set_timestamp(timestamp);
    t.set_prev_hashs(std::move(earlier));
    t.update_hash();
    return t;
}

} // namespace

TEST(SectionHashes, EmptySectionHashesTheEmptyText) {
    const Section section;
    EXPECT_EQ(section.hash(), Utils::calculate_hash(""));
    EXPECT_TRUE(section.hashes().empty());
    EXPECT_TRUE(section.prev_hashes().empty());
}

TEST(SectionHashes, JoinsTheTransactionHashesInSetOrder) {
    const Transaction later = with(2, {"c"});
    const Transaction earlier = with(1, {"a", "b"});
    Section section;
    section.transactions = {later, earlier};
    // The set orders by timestamp within a section: earlier first.
    EXPECT_EQ(section.hash(), Utils::calculate_hash(earlier.hash() + later.hash()));
    EXPECT_EQ(section.hashes(), (std::set<std::string>{earlier.hash(), later.hash()}));
    EXPECT_EQ(section.prev_hashes(), (std::set<std::string>{"a", "b", "c"}));
}
