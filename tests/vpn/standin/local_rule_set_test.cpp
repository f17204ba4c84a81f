// Rule sets of source ranges, and local rule sets read again when their
// file changes: the shared exit takes its user ids from the addresses its
// admission list names, as the list stands, without a restart; a list that
// no longer reads admits nobody rather than anyone it named before.

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core_config.h"
#include "local_rule_set.h"
#include "rule_set.h"
#include "support/srs_writer.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"

namespace {

using namespace tarvel::standin;
using test_support::SrsWriter;
namespace json = boost::json;

std::shared_ptr<const RuleSet> decode(const std::string& bytes) {
    return RuleSet::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// A list of source ranges, as the exit's admission file holds it.
std::string sources(const std::vector<std::string>& cidrs) {
    return SrsWriter::file({SrsWriter::plainRule({SrsWriter::rangesItem(cidrs, 5)})});
}

TEST(StandinRuleSet, SourceRangesMatchTheSourceAlone) {
    const std::vector<std::uint8_t> listed{198, 51, 100, 2};
    const std::vector<std::uint8_t> other{198, 51, 100, 3};
    const std::vector<std::uint8_t> listed6{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    const std::string source = SrsWriter::rangesItem({"198.51.100.2/32", "2001:db8::/64"}, 5);
    const std::string names = SrsWriter::namesItem({}, {"a.test"});
    const struct {
        const char* what;
        std::string rule;
        std::string name;
        std::vector<std::uint8_t> destination;
        std::vector<std::uint8_t> source;
        bool matched;
    } cases[] = {
        {"a listed source", SrsWriter::plainRule({source}), "", {}, listed, true},
        {"a listed IPv6 source", SrsWriter::plainRule({source}), "", {}, listed6, true},
        {"another source", SrsWriter::plainRule({source}), "", {}, other, false},
        {"no source", SrsWriter::plainRule({source}), "", {}, {}, false},
        {"the listed address as destination", SrsWriter::plainRule({source}), "", listed, {}, false},
        {"inverted, another source", SrsWriter::plainRule({source}, true), "", {}, other, true},
        // Source ranges beside other items: a rule the stand-in does not match.
        {"beside names", SrsWriter::plainRule({source, names}), "a.test", {}, listed, false},
        {"beside a regular expression", SrsWriter::plainRule({source, std::string("\x04\x01\x02.*", 5)}), "a.test", {},
         listed, false},
    };
    for (const auto& c : cases) {
        const auto set = decode(SrsWriter::file({c.rule}));
        ASSERT_TRUE(set) << c.what;
        EXPECT_EQ(set->matches(c.name, c.destination, c.source), c.matched) << c.what;
    }
}

class StandinLocalRuleSet : public ::testing::Test {
protected:
    // Rewrites the file in place, as the manager does, with a modification
    // time of its own so that the change shows whatever the clock's grain.
    void write(const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        ++stamps;
        const timespec times[2] = {{stamps, 0}, {stamps, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    bool admits(const std::shared_ptr<const RuleSet>& set, std::uint8_t last) {
        const std::array<std::uint8_t, 4> address{198, 51, 100, last};
        return set && set->matches({}, {}, address);
    }

    test_support::TempDir folder;
    std::string path = (folder / "exit-admitted.srs").string();
    long stamps = 1000;
};

TEST_F(StandinLocalRuleSet, AChangedFileIsReadAgainAtItsNextUse) {
    write(sources({"198.51.100.2/32"}));
    const std::shared_ptr<LocalRuleSet> local = LocalRuleSet::open(path);
    ASSERT_TRUE(local);
    const auto start = LocalRuleSet::Clock::now();
    EXPECT_TRUE(admits(local->currentAt(start), 2));
    EXPECT_FALSE(admits(local->currentAt(start), 3));

    write(sources({"198.51.100.2/32", "198.51.100.3/32"}));
    EXPECT_TRUE(admits(local->currentAt(start), 3));

    // A removed address is refused once the change is seen.
    write(sources({"198.51.100.3/32"}));
    const std::shared_ptr<const RuleSet> now = local->currentAt(start);
    EXPECT_FALSE(admits(now, 2));
    EXPECT_TRUE(admits(now, 3));
}

TEST_F(StandinLocalRuleSet, AFileThatNoLongerReadsAdmitsNobodyUntilItReadsAgain) {
    write(sources({"198.51.100.2/32"}));
    const std::shared_ptr<LocalRuleSet> local = LocalRuleSet::open(path);
    ASSERT_TRUE(local);
    auto at = LocalRuleSet::Clock::now();
    const std::string good = sources({"198.51.100.2/32"});
    for (const std::string& bad : {std::string("SRS\x01rules"), good.substr(0, good.size() - 3), std::string()}) {
        write(bad);
        EXPECT_FALSE(local->currentAt(at)) << "a file of " << bad.size() << " bytes";
        EXPECT_FALSE(local->currentAt(at += LocalRuleSet::kCheckEvery)) << "read again, still " << bad.size();
        write(good);
        EXPECT_TRUE(admits(local->currentAt(at), 2)) << "after a file of " << bad.size() << " bytes";
    }
    // A file that cannot be read when the document is checked is refused.
    write("SRS\x01rules");
    EXPECT_FALSE(LocalRuleSet::open(path));
    EXPECT_FALSE(LocalRuleSet::open((folder / "none.srs").string()));
    EXPECT_FALSE(LocalRuleSet::open("relative.srs"));
}

// The exit's document: its inbound routes the hop's users only from the
// addresses of its admission list, and refuses the rest.
TEST_F(StandinLocalRuleSet, TheExitAdmitsItsUsersFromTheListAsItStands) {
    write(sources({"198.51.100.2/32"}));
    const test_support::RealityKeys keys = test_support::make_reality_keys();
    const test_support::HopInbound in{51900, test_support::random_uuid(), {"0a1b2c3d"}, "exit.test", keys.privateKey};
    json::object document = test_support::exit_document(53000, test_support::random_hex(16), in);
    json::object& route = document["route"].as_object();
    route["rule_set"] = json::array{
        json::object{{"tag", "exit-admitted"}, {"type", "local"}, {"format", "binary"}, {"path", path}}};
    const json::array inbound{document["inbounds"].as_array()[0].as_object()["tag"]};
    route["rules"].as_array().push_back(
        json::object{{"inbound", inbound}, {"rule_set", "exit-admitted"}, {"action", "route"}, {"outbound", "direct"}});
    route["rules"].as_array().push_back(json::object{{"inbound", inbound}, {"action", "reject"}});
    CoreConfig config;
    ASSERT_EQ(validateConfig(json::serialize(document), config), 0);
    const std::string tag(inbound[0].as_string());
    const auto verdict = [&](std::uint8_t last) {
        const std::array<std::uint8_t, 4> source{198, 51, 100, last};
        const PacketRule* rule = config.hopRule(tag, source);
        if (rule == nullptr) return std::string("any");
        return rule->action == PacketRule::Action::Reject ? std::string("reject") : rule->outbound;
    };
    EXPECT_EQ(verdict(2), "direct");
    EXPECT_EQ(verdict(3), "reject");

    write(sources({"198.51.100.3/32"}));
    EXPECT_EQ(verdict(3), "direct");
    EXPECT_EQ(verdict(2), "reject") << "a removed address";

    write("SRS\x01rules");
    EXPECT_EQ(verdict(3), "reject") << "a list that does not read admits nobody";
    EXPECT_EQ(verdict(2), "reject");
}

} // namespace
