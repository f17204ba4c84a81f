// Binary rule sets as the stand-in core reads them: what a list names is
// matched, by name and by address; a file that is not a whole rule set is
// refused, never half read; and a document's route and DNS rules refuse
// what their rule sets name, in the order the rules give.

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include "core_config.h"
#include "rule_set.h"
#include "support/srs_writer.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"
#include "tarvel_vpn_core.h"

namespace {

using namespace tarvel::standin;
using test_support::SrsWriter;
namespace json = boost::json;

// Views the string's bytes in place, so binary content with zero bytes passes whole by its length.
// The result is null for a file that is refused, which is why the tests below check the pointer
// before they call matches on it.
std::shared_ptr<const RuleSet> decode(const std::string& bytes) {
    return RuleSet::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) { return {a, b, c, d}; }

// Packs a hand-made body into a zlib stream, so that a test can put wrong bytes inside a stream
// that is itself sound. An empty body still gives a stream of a few bytes.
std::string compressed(const std::string& body) {
    // Holds the room available on the way into compress and the length written on the way out.
    // compressBound gives the worst case, so out starts larger than it needs to be.
    uLongf size = ::compressBound(static_cast<uLong>(body.size()));
    std::string out(size, '\0');
    ::compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
               static_cast<uLong>(body.size()));
    // Cuts the unused tail. Zero bytes left behind the stream would get the file refused for
    // those, as in the case of bytes after the stream, and hide what a test means to check.
    out.resize(size);
    return out;
}

// One rule holds names, keywords and ranges, and meeting any one of them is enough: other.test is
// not listed, yet it matches together with 203.0.113.7. An empty name with an empty address meets
// none.
TEST(StandinRuleSet, NamesSuffixesKeywordsAndRangesMatch) {
    const std::string file = SrsWriter::file({SrsWriter::plainRule(
        {SrsWriter::namesItem({"exact.test", "Mixed.Case.test"}, {"ads.test"}, {"tracker.test"}),
         SrsWriter::keywordsItem({"doubleclick"}),
         SrsWriter::rangesItem({"203.0.113.7/32", "198.51.100.0/24", "2001:db8::/32"})})});
    const auto set = decode(file);
    ASSERT_TRUE(set);
    const struct {
        const char* name;
        std::vector<std::uint8_t> address;
        bool matched;
    } cases[] = {
        {"exact.test", {}, true},
        {"EXACT.test.", {}, true},
        {"www.exact.test", {}, false},
        {"mixed.case.test", {}, true},
        {"ads.test", {}, true},
        {"a.b.ads.test", {}, true},
        {"badads.test", {}, false},
        {"tracker.test", {}, false},
        {"x.tracker.test", {}, true},
        {"ad.doubleclick.example", {}, true},
        {"other.test", {}, false},
        {"", v4(203, 0, 113, 7), true},
        {"", v4(203, 0, 113, 8), false},
        {"", v4(198, 51, 100, 0), true},
        {"", v4(198, 51, 100, 255), true},
        {"", v4(198, 51, 101, 0), false},
        {"", {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, true},
        {"", {0x20, 0x01, 0x0d, 0xb9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
        {"other.test", v4(203, 0, 113, 7), true},
        {"", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set->matches(c.name, c.address), c.matched) << "'" << c.name << "' " << c.address.size();
}

TEST(StandinRuleSet, InvertedLogicalAndUnmatchableRules) {
    const std::string names = SrsWriter::namesItem({}, {"a.test"});
    const std::string other = SrsWriter::namesItem({}, {"b.test"});
    // The item's type byte comes first, then the count as a uvarint, then the port in two bytes
    // with the high one first: 443 is 01 bb.
    std::string port(1, '\x09'); // a port item: one port, 443
    SrsWriter::uvarint(port, 1);
    SrsWriter::big(port, 443, 2);
    // The first argument of logicalRule chooses between any (true) and all (false), and a last
    // true inverts the outcome. One unmatchable child spoils the whole logical rule: b.test is
    // refused a match beside the inverted port, though its own child would match by itself.
    const struct {
        const char* what;
        std::string rule;
        const char* name;
        bool matched;
    } cases[] = {
        {"inverted: another name", SrsWriter::plainRule({names}, true), "c.test", true},
        {"inverted: its own name", SrsWriter::plainRule({names}, true), "a.test", false},
        {"all of two: one only", SrsWriter::logicalRule(false, {SrsWriter::plainRule({names}), SrsWriter::plainRule({other})}), "a.test", false},
        {"any of two", SrsWriter::logicalRule(true, {SrsWriter::plainRule({names}), SrsWriter::plainRule({other})}), "b.test", true},
        {"any of two, inverted", SrsWriter::logicalRule(true, {SrsWriter::plainRule({names}), SrsWriter::plainRule({other})}, true), "b.test", false},
        // A condition the stand-in cannot see matches nothing, inverted or not.
        {"a port beside the name", SrsWriter::plainRule({names, port}), "a.test", false},
        {"a port, inverted", SrsWriter::plainRule({port}, true), "c.test", false},
        {"inside a logical rule", SrsWriter::logicalRule(true, {SrsWriter::plainRule({port}, true), SrsWriter::plainRule({other})}), "b.test", false},
        {"a regular expression only", SrsWriter::plainRule({std::string("\x04\x01\x02.*", 5)}, true), "c.test", false},
    };
    for (const auto& c : cases) {
        const auto set = decode(SrsWriter::file({c.rule}));
        // Rules that can match nothing still decode. Only the answer of matches shows the
        // difference, so a null set here would be a failure of the reader.
        ASSERT_TRUE(set) << c.what;
        EXPECT_EQ(set->matches(c.name, {}), c.matched) << c.what;
    }
}

TEST(StandinRuleSet, AnythingButAWholeRuleSetIsRefused) {
    const std::string good = SrsWriter::list({"exact.test"}, {"ads.test"}, {"203.0.113.0/24"});
    // The uncut file has to decode first, or the refusals below would prove nothing.
    ASSERT_TRUE(decode(good));
    // Every cut of a good file, of its compressed body and of its rules.
    for (std::size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(decode(good.substr(0, size))) << size;
    // The same kind of content before compression: a rule count of one, then the rule. The cases
    // below reuse it to add a stray byte.
    std::string body;
    SrsWriter::uvarint(body, 1);
    body += SrsWriter::plainRule({SrsWriter::namesItem({"exact.test"}, {"ads.test"}), SrsWriter::rangesItem({"203.0.113.0/24"})});
    // Each cut is compressed anew, so the stream is complete and the refusal has to come from
    // reading the rules. Size 0 is a body without even a count.
    for (std::size_t size = 0; size < body.size(); ++size)
        EXPECT_FALSE(decode("SRS\x01" + compressed(body.substr(0, size)))) << size;

    std::string deep = SrsWriter::plainRule({SrsWriter::namesItem({"a.test"}, {})});
    // Wraps the plain rule in one logical rule more than kMaxDepth.
    for (int i = 0; i < RuleSet::kMaxDepth + 1; ++i) deep = SrsWriter::logicalRule(true, {deep});
    std::string manyRules;
    // Claims 2^40 rules and supplies none, so the count has to be held against the bytes that are
    // left before anything is sized by it.
    SrsWriter::uvarint(manyRules, std::uint64_t{1} << 40);
    // A plain rule with a range item whose count is 2^64 - 1. Multiplied by the size of an entry,
    // such a count would wrap around and could look small.
    std::string bigCount("\x00\x06\x01", 3);
    SrsWriter::big(bigCount, ~std::uint64_t{0}, 8);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"lower-case magic", "srs\x01" + good.substr(4)},
        {"version 0", std::string("SRS\x00", 4) + good.substr(4)},
        {"version 128", "SRS\x80" + good.substr(4)},
        {"not compressed", std::string("SRS\x01\x01\x00\xff\x00", 8)},
        {"bytes after the stream", good + "x"},
        {"bytes after the rules", "SRS\x01" + compressed(body + "x")},
        {"an unknown rule type", "SRS\x01" + compressed(std::string("\x01\x07", 2))},
        {"an unknown item", SrsWriter::file({SrsWriter::plainRule({std::string("\x10\x00", 2)})})},
        {"an invert byte of 2", "SRS\x01" + compressed(std::string("\x01\x00\x03\x01\x01" "a\xff\x02", 8))},
        {"a logical mode of 2", SrsWriter::file({std::string("\x01\x02\x00\x00", 4)})},
        {"rules nested too deep", SrsWriter::file({deep})},
        {"a count beyond the body", "SRS\x01" + compressed(manyRules)},
        {"a range count beyond the body", "SRS\x01" + compressed(std::string("\x01", 1) + bigCount)},
        {"a range of five bytes", "SRS\x01" + compressed(std::string("\x01\x00\x06\x01", 4) +
                                                         std::string("\x00\x00\x00\x00\x00\x00\x00\x01", 8) +
                                                         std::string("\x05\x01\x02\x03\x04\x05\x05\x01\x02\x03\x04\x05", 12) +
                                                         std::string("\xff\x00", 2))},
        {"a range that ends before it starts",
         "SRS\x01" + compressed(std::string("\x01\x00\x06\x01", 4) + std::string("\x00\x00\x00\x00\x00\x00\x00\x01", 8) +
                                std::string("\x04\x0a\x00\x00\x02\x04\x0a\x00\x00\x01", 10) + std::string("\xff\x00", 2))},
        {"a body beyond its bound", "SRS\x01" + compressed(std::string(RuleSet::kMaxBodySize + 1, '\0'))},
    };
    for (const auto& c : cases) EXPECT_FALSE(decode(c.bytes)) << c.what;
}

TEST(StandinRuleSet, AChildBitmapThatEndsEarlyOrLabelsLeftOverAreRefused) {
    // Builds a names item straight from its bitmap words and labels, so that a test can write
    // shapes a sound writer would not. In the child bitmap a 0 is an edge, which uses up one
    // label, and a 1 ends a node.
    const auto trie = [](const std::vector<std::uint64_t>& children, const std::string& labels) {
        std::string item("\x02\x01\x00", 3);
        // Every node a leaf.
        SrsWriter::uvarint(item, children.size());
        // As many leaf words as child words is always enough: n nodes take n leaf bits but 2n - 1
        // child bits, one for each edge and one for each node's end.
        for (std::size_t i = 0; i < children.size(); ++i) SrsWriter::big(item, ~std::uint64_t{0}, 8);
        SrsWriter::uvarint(item, children.size());
        for (const std::uint64_t word : children) SrsWriter::big(item, word, 8);
        SrsWriter::uvarint(item, labels.size());
        item += labels;
        return SrsWriter::file({SrsWriter::plainRule({item})});
    };
    // Root with one edge 'a' to a leaf: bits 0 (edge), 1 (root ends), 1 (leaf ends).
    ASSERT_TRUE(decode(trie({0b110}, "a")));
    EXPECT_TRUE(decode(trie({0b110}, "a"))->matches("a", {}));
    EXPECT_FALSE(decode(trie({0b110}, "ab"))) << "a label no edge uses";
    // The first 0 takes the only label, and the next 0 finds none left.
    EXPECT_FALSE(decode(trie({0b000}, "a"))) << "edges without labels";
    // Even a root without edges needs the bit that ends it.
    EXPECT_FALSE(decode(trie({}, ""))) << "no bits at all";
    // A chain deeper than any name.
    std::vector<std::uint64_t> chain(10, 0);
    std::string labels(300, 'a');
    // Gives node i a pair of bits, the edge at 2i and the end at 2i + 1. For node 70 the end is
    // bit 141, which is bit 13 of word 2.
    for (std::size_t i = 0; i < 300; ++i) chain[(2 * i + 1) / 64] |= std::uint64_t{1} << ((2 * i + 1) % 64);
    EXPECT_FALSE(decode(trie(chain, labels)));
    // More names than a set may hold: a root with that many leaves.
    const auto wide = [&](std::size_t leaves) {
        // The layout needs 2 * leaves + 1 bits: the root's edges as zeros from bit 0, its end at
        // bit leaves, then one end for each leaf. With 1000 leaves that is 2001 bits in 32 words.
        std::vector<std::uint64_t> bits((2 * leaves + 1) / 64 + 1, 0);
        for (std::size_t i = leaves; i <= 2 * leaves; ++i) bits[i / 64] |= std::uint64_t{1} << (i % 64);
        return trie(bits, std::string(leaves, 'a'));
    };
    // A small set of the same layout has to decode, so that the refusal of kMaxNames + 1 below
    // comes from the number of names. All the labels are alike, so it is leaves that count here,
    // not distinct names.
    const auto few = decode(wide(1000));
    ASSERT_TRUE(few);
    EXPECT_TRUE(few->matches("a", {}));
    EXPECT_FALSE(decode(wide(RuleSet::kMaxNames + 1)));
}

class StandinRuleSetRules : public ::testing::Test {
protected:
    // The stream is a temporary, closed at the end of its statement, so the bytes are in the file
    // before the path is handed on.
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }
    // The client document with a filter list as the engine injects it:
    // allowed domains go direct first, then the list's names are refused.
    json::object filtered(const std::string& path) {
        json::object document = test_support::client_document(52900, test_support::random_hex(16), 2080, target);
        json::object& route = document["route"].as_object();
        json::array& rules = route["rules"].as_array();
        // Both insertions count from a fresh begin(), since the first may move the array's
        // storage. The document's own first rule stays in front, then comes the allowed domain,
        // then the list.
        rules.emplace(rules.begin() + 1, json::object{{"domain_suffix", json::array{"allowed.ads.test"}}, {"outbound", "direct"}});
        rules.emplace(rules.begin() + 2, json::object{{"rule_set", json::array{"filter-ads"}}, {"action", "reject"}});
        // Adding a key can move the object's members and leave the reference rules dangling, so
        // this comes after its last use.
        route["rule_set"] =
            json::array{json::object{{"tag", "filter-ads"}, {"type", "local"}, {"format", "binary"}, {"path", path}}};
        // Replaces the DNS rules with the same order as the route rules: the allowed name is
        // answered by dns-resolver before the list can refuse it.
        document["dns"].as_object()["rules"] = json::array{
            json::object{{"domain_suffix", json::array{"allowed.ads.test"}}, {"server", "dns-resolver"}},
            json::object{{"rule_set", json::array{"filter-ads"}}, {"action", "reject"}}};
        return document;
    }

    test_support::TempDir folder;
    test_support::RealityKeys keys = test_support::make_reality_keys();
    // Copies the public key out of keys, so it has to be declared after it: members are
    // initialised in the order of their declaration.
    test_support::HopTarget target{"10.213.0.2", 51800, test_support::random_uuid(), "0a1b2c3d", "relay.test",
                                   keys.publicKey};
};

TEST_F(StandinRuleSetRules, ConnectionsAndQuestionsForListedNamesAreRefusedInTheRulesOrder) {
    const std::string path = write("ads.srs", SrsWriter::list({}, {"ads.test"}, {"203.0.113.7/32"}));
    CoreConfig config;
    ASSERT_EQ(validateConfig(json::serialize(filtered(path)), config), 0);
    const auto connection = [](const std::string& name, std::array<std::uint8_t, 4> destination, bool known) {
        PacketFacts facts;
        facts.connection = true;
        facts.inbound = "mixed-in";
        facts.destinationPort = 443;
        facts.name = name;
        facts.destination = destination;
        facts.hasDestination = known;
        return facts;
    };
    // Turns the chosen rule into a word to compare: "final" when no rule applies, "reject", or
    // else the tag of the outbound.
    const auto action = [&](const PacketFacts& facts) {
        const PacketRule* rule = config.packetRule(facts);
        if (rule == nullptr) return std::string("final");
        return rule->action == PacketRule::Action::Reject ? std::string("reject") : rule->outbound;
    };
    EXPECT_EQ(action(connection("www.ads.test", {}, false)), "reject");
    EXPECT_EQ(action(connection("ads.test", {10, 0, 0, 1}, true)), "reject");
    EXPECT_EQ(action(connection("allowed.ads.test", {}, false)), "direct") << "the earlier rule holds";
    EXPECT_EQ(action(connection("", {203, 0, 113, 7}, true)), "reject");
    EXPECT_EQ(action(connection("news.test", {203, 0, 113, 7}, true)), "reject");
    EXPECT_EQ(action(connection("", {203, 0, 113, 8}, true)), "final");
    EXPECT_EQ(action(connection("news.test", {}, false)), "final");
    // A bare packet meets no names rule: only its connection does.
    PacketFacts packet = connection("", {203, 0, 113, 7}, true);
    packet.connection = false;
    EXPECT_EQ(action(packet), "final");

    EXPECT_TRUE(config.dnsRefused("www.ads.test"));
    // Questions are compared like connections, without regard to case or a final dot.
    EXPECT_TRUE(config.dnsRefused("ADS.test."));
    EXPECT_FALSE(config.dnsRefused("allowed.ads.test"));
    EXPECT_FALSE(config.dnsRefused("news.test"));
}

TEST_F(StandinRuleSetRules, AListThatDoesNotReadIsRefusedWithItsCode) {
    // The first file has a right header with no zlib stream behind it. The second keeps the four
    // header bytes and only eight of the stream, which breaks off there.
    for (const std::string& bytes : {std::string("SRS\x01rules"), SrsWriter::list({"a.test"}, {}).substr(0, 12)}) {
        CoreConfig config;
        EXPECT_EQ(validateConfig(json::serialize(filtered(write("bad.srs", bytes))), config), TARVEL_CORE_BAD_RULE_SET);
    }
    // A list that would read, padded with zeros until it is longer than kMaxFileSize by its own
    // length. It has to give the same code as a broken list.
    std::string large = SrsWriter::list({"a.test"}, {});
    large.append(RuleSet::kMaxFileSize, '\0');
    CoreConfig config;
    EXPECT_EQ(validateConfig(json::serialize(filtered(write("large.srs", large))), config), TARVEL_CORE_BAD_RULE_SET);
}

} // namespace
