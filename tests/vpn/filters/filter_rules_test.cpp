// Rule-set tags and file paths of filter lists, and what injecting the
// filter state adds to a client document.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/singbox_templates.h"
#include "singbox_filter_rules.h"
#include "support/temp_dir.h"

namespace {

namespace json = boost::json;
using tarvel::vpn::filterRuleSetPath;
using tarvel::vpn::filterRuleSetTag;
using tarvel::vpn::injectFilterRuleSets;

// The expected tags fit one procedure: take what follows the last slash, cut it at its last
// ".srs", replace the bytes that are not kept with "_", and put "filter-" in front. So
// "a.srs.b.srs" becomes "a.srs.b", and "ads.srs?v=2" loses its query only because that follows
// ".srs"; in "a b:c*?.txt" the question mark stays and turns into "_". An empty name becomes
// "list". Percent escapes are not decoded, and the two bytes of a UTF-8 "é" give two underscores.
TEST(FilterRuleSetTag, TagsOfListAddresses) {
    struct Case {
        std::string address;
        std::string tag;
    };
    const Case cases[] = {
        {"https://lists.test/ads.srs", "filter-ads"},
        {"https://lists.test/ads.srs.gz", "filter-ads"},
        {"https://lists.test/", "filter-list"},
        {"https://lists.test/.srs", "filter-list"},
        {"https://lists.test/abc", "filter-abc"},
        {"https://lists.test/srs", "filter-srs"},
        {"https://lists.test/x.srs", "filter-x"},
        {"https://lists.test/a.srs.b.srs", "filter-a.srs.b"},
        {"ads.srs", "filter-ads"},
        {"https://lists.test/ads.srs?v=2", "filter-ads"},
        {"https://lists.test/a b:c*?.txt", "filter-a_b_c__.txt"},
        {"https://lists.test/a%2F..%2Fb.srs", "filter-a_2F.._2Fb"},
        {"https://lists.test/..", "filter-.."},
        {"https://lists.test/r\xc3\xa9seau.srs", "filter-r__seau"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(filterRuleSetTag(c.address), c.tag);
        // The path is built from the same tag, so two addresses with equal tags also share one
        // local file.
        EXPECT_EQ(filterRuleSetPath("/data/vpn/filters", c.address), "/data/vpn/filters/" + c.tag + ".srs");
    }
}

// The name here has 104 characters, 100 times "x" plus "-one", and the part after "filter-" may
// have 64. The tag keeps 55 of them and a dash, which leaves 8 characters to tell the addresses
// apart. Both names begin with the same 100 characters, so a plain cut at 64 would give them one
// tag and one file.
TEST(FilterRuleSetTag, LongNamesAreCutAndKeepTheirAddressApart) {
    const std::string stem(100, 'x');
    const std::string first = "https://lists.test/" + stem + "-one.srs";
    const std::string second = "https://lists.test/" + stem + "-two.srs";
    const std::string tag = filterRuleSetTag(first);
    EXPECT_EQ(tag.size(), std::string("filter-").size() + 64);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(tag.rfind("filter-" + std::string(55, 'x') + "-", 0), 0u) << tag;
    EXPECT_NE(tag, filterRuleSetTag(second));
    // The same address has to give the same tag on each call, or a file stored under it would not
    // be found again.
    EXPECT_EQ(tag, filterRuleSetTag(first));
    // Exactly 64 characters stay as they are.
    EXPECT_EQ(filterRuleSetTag("https://lists.test/" + std::string(64, 'y') + ".srs"), "filter-" + std::string(64, 'y'));
}

TEST(FilterRuleSetTag, ThePathNeverLeavesTheFolder) {
    const std::filesystem::path folder = "/data/vpn/filters";
    // The explicit length 17 keeps the NUL byte and the text after it in the last address; without
    // it the string would end at "a".
    const std::vector<std::string> addresses{"https://h/../../etc/passwd", "https://h/..", "https://h/.", "../x.srs",
                                             "https://h/%2e%2e", "..", "https://h/a\\..\\b.srs",
                                             std::string("https://h/a\0b.srs", 17)};
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        // Normalising is purely textual and needs no such folder on disk. It resolves ".."
        // components, so an address that slipped one into the path would change the parent folder
        // compared below.
        const std::filesystem::path path = std::filesystem::path(filterRuleSetPath(folder, address)).lexically_normal();
        EXPECT_EQ(path.parent_path(), folder);
        EXPECT_EQ(path.filename().string().rfind("filter-", 0), 0u);
        EXPECT_EQ(path.extension(), ".srs");
    }
}

// Each test gets its own fixture object, and with it a fresh client document and its own temporary
// folder, so files written by one test are not seen by another.
class InjectFilterRuleSets : public ::testing::Test {
protected:
    void SetUp() override { document = templates.client(); }

    std::string folder() const { return dir.path().string(); }
    // The local file of `address` with the given first bytes.
    std::string write(const std::string& address, const std::string& bytes) {
        // Asking the code under test for the path puts the file exactly where the injection will
        // look for it.
        const std::string path = filterRuleSetPath(folder(), address);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the path is returned. Opening it also truncates an earlier file, which lets a
        // loop rewrite the same list.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The version is the fourth byte, directly after the "SRS" magic. The cast appends it as one
    // raw byte, so 128 and 255 reach the file unchanged.
    static std::string srs(unsigned char version) { return std::string("SRS") + static_cast<char>(version) + "rules"; }

    // The reference points into the document, so fetch it again after the document has been
    // reassigned. A missing member throws here and does not count as an empty array.
    json::array& routeRules() { return document.at("route").at("rules").as_array(); }
    json::array& dnsRules() { return document.at("dns").at("rules").as_array(); }
    std::vector<std::string> ruleSetTags() {
        std::vector<std::string> tags;
        // Unlike the two accessors above, a missing "rule_set" is no error and gives an empty list
        // of tags.
        if (const json::value* sets = document.at("route").as_object().if_contains("rule_set"))
            for (const json::value& set : sets->as_array()) tags.emplace_back(set.at("tag").as_string());
        return tags;
    }

    tarvel::vpn::SingBoxTemplates templates;
    test_support::TempDir dir;
    json::object document;
    const std::string ads = "https://lists.test/ads.srs";
    const std::string malware = "https://lists.test/malware.srs";
    const std::vector<std::string> domains{"bank.test", "shop.test"};
};

TEST_F(InjectFilterRuleSets, NothingToInjectAddsOnlyAnEmptyDnsRulesArray) {
    injectFilterRuleSets(document, {ads}, folder(), {}); // no file for the list
    // Boost.JSON compares objects without regard to the order of their members, so this shows
    // which members were added but not where.
    json::object expected = templates.client();
    expected.at("dns").as_object()["rules"] = json::array();
    EXPECT_EQ(document, expected);
    EXPECT_FALSE(document.at("route").as_object().contains("rule_set"));
}

TEST_F(InjectFilterRuleSets, AllowedDomainsOnly) {
    injectFilterRuleSets(document, {}, folder(), domains);
    // The template has five route rules, and the allowed domains add one. It goes to index 1,
    // right behind the sniff rule.
    ASSERT_EQ(routeRules().size(), 6u);
    EXPECT_EQ(routeRules().at(1), json::parse(R"({"domain_suffix":["bank.test","shop.test"],"outbound":"direct"})"));
    // "dns-resolver" is the tag of the last entry in the template's DNS servers, which is where
    // the injection takes it from.
    EXPECT_EQ(json::value(dnsRules()),
              json::parse(R"([{"domain_suffix":["bank.test","shop.test"],"server":"dns-resolver"}])"));
    EXPECT_FALSE(document.at("route").as_object().contains("rule_set"));
    EXPECT_EQ(json::serialize(document).find("reject\",\"rule_set"), std::string::npos);
}

TEST_F(InjectFilterRuleSets, ListsOnlyRejectAtPositionOne) {
    const std::string adsPath = write(ads, srs(3));
    injectFilterRuleSets(document, {ads}, folder(), {});
    // The definition under "route" gives the tag its local file; the reject rules for routing and
    // DNS then refer to it by that tag alone.
    EXPECT_EQ(document.at("route").at("rule_set"),
              json::value(json::array{json::object{
                  {"tag", "filter-ads"}, {"type", "local"}, {"format", "binary"}, {"path", adsPath}}}));
    ASSERT_EQ(routeRules().size(), 6u);
    EXPECT_EQ(routeRules().at(1), json::parse(R"({"rule_set":["filter-ads"],"action":"reject"})"));
    EXPECT_EQ(json::value(dnsRules()), json::parse(R"([{"rule_set":["filter-ads"],"action":"reject"}])"));
}

TEST_F(InjectFilterRuleSets, BothInTheirOrderAndRuleSetLast) {
    write(ads, srs(1));
    write(malware, srs(3));
    injectFilterRuleSets(document, {ads, malware}, folder(), domains);
    // sing-box takes the first matching rule, so the order matters: with the direct rule ahead of
    // the reject rule, an allowed domain still connects when a list contains it. The DNS rules
    // follow the same order for the same reason. Arrays are compared in order, so a swap fails
    // here.
    const json::value expectedRoute = json::parse(R"([
        {"action":"sniff"},
        {"domain_suffix":["bank.test","shop.test"],"outbound":"direct"},
        {"rule_set":["filter-ads","filter-malware"],"action":"reject"},
        {"protocol":"dns","action":"hijack-dns"},
        {"network":"udp","action":"reject","port":[135,137,138,139,5353]},
        {"ip_cidr":["224.0.0.0/3","ff00::/8"],"action":"reject"},
        {"action":"reject","source_ip_cidr":["224.0.0.0/3","ff00::/8"]}])");
    EXPECT_EQ(json::value(routeRules()), expectedRoute);
    EXPECT_EQ(json::value(dnsRules()), json::parse(R"([
        {"domain_suffix":["bank.test","shop.test"],"server":"dns-resolver"},
        {"rule_set":["filter-ads","filter-malware"],"action":"reject"}])"));
    // rule_set is appended after the route's own members.
    const json::object& route = document.at("route").as_object();
    EXPECT_EQ((route.end() - 1)->key(), "rule_set");
    EXPECT_EQ(ruleSetTags(), (std::vector<std::string>{"filter-ads", "filter-malware"}));
}

TEST_F(InjectFilterRuleSets, FilesThatAreNoUsableRuleSetAreLeftOut) {
    struct Case {
        const char* what;
        std::string bytes;
        bool used;
    };
    // The accepted versions run from 1 to 127, with both ends and their neighbours covered. "SRS"
    // alone has the magic but no version byte. In the literals, "\x03" ends before "r" because
    // that is no hex digit; a following letter from a to f would become part of the escape.
    const Case cases[] = {
        {"version 1", srs(1), true},         {"version 3", srs(3), true},
        {"version 127", srs(127), true},     {"version 0", srs(0), false},
        {"version 128", srs(128), false},    {"version 255", srs(255), false},
        {"three bytes", "SRS", false},       {"two bytes", "SR", false},
        {"empty", "", false},                {"wrong magic", "SRX\x03rules", false},
        {"lower case", "srs\x03rules", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Injection edits the document in place, so without a fresh copy the rules of earlier
        // cases would add up and spoil the counts.
        document = templates.client();
        write(ads, c.bytes);
        injectFilterRuleSets(document, {ads}, folder(), {});
        EXPECT_EQ(ruleSetTags().size(), c.used ? 1u : 0u);
        EXPECT_EQ(routeRules().size(), c.used ? 6u : 5u);
        EXPECT_EQ(dnsRules().size(), c.used ? 1u : 0u);
    }
    // A folder in the file's place is left out too.
    document = templates.client();
    // The file of the last case still holds this name, and a directory cannot be created until it
    // is gone.
    std::filesystem::remove(filterRuleSetPath(folder(), ads));
    std::filesystem::create_directory(filterRuleSetPath(folder(), ads));
    injectFilterRuleSets(document, {ads}, folder(), {});
    EXPECT_TRUE(ruleSetTags().empty());
}

TEST_F(InjectFilterRuleSets, ListOrderIsKeptAndSkippedListsLeaveNoTrace) {
    const std::string a = "https://lists.test/a.srs", b = "https://lists.test/b.srs", c = "https://lists.test/c.srs";
    const std::string bad = "https://lists.test/bad.srs", missing = "https://lists.test/missing.srs";
    write(a, srs(1));
    write(b, srs(2));
    write(c, srs(3));
    write(bad, srs(0));
    // The order comes from this argument, not from the tags or the order of writing. "bad" has a
    // file with version 0 and "missing" has no file; both sit between good lists, so a gap or a
    // shift would show.
    injectFilterRuleSets(document, {c, bad, a, missing, b}, folder(), {});
    EXPECT_EQ(ruleSetTags(), (std::vector<std::string>{"filter-c", "filter-a", "filter-b"}));
    EXPECT_EQ(routeRules().at(1), json::parse(R"({"rule_set":["filter-c","filter-a","filter-b"],"action":"reject"})"));
    // Searching the whole serialized text also covers paths and DNS rules, not just the tags in
    // the definitions.
    const std::string text = json::serialize(document);
    EXPECT_EQ(text.find("filter-bad"), std::string::npos);
    EXPECT_EQ(text.find("filter-missing"), std::string::npos);
}

// Both addresses end in "ads.srs", so they get one tag and one path, and the single file written
// below serves both. The tag must appear once in the definitions and once in the rule.
TEST_F(InjectFilterRuleSets, ListsSharingATagShareOneDefinition) {
    const std::string one = "https://one.test/ads.srs", two = "https://two.test/lists/ads.srs";
    ASSERT_EQ(filterRuleSetPath(folder(), one), filterRuleSetPath(folder(), two));
    write(one, srs(1));
    injectFilterRuleSets(document, {one, two}, folder(), {});
    EXPECT_EQ(ruleSetTags(), std::vector<std::string>{"filter-ads"});
    EXPECT_EQ(routeRules().at(1), json::parse(R"({"rule_set":["filter-ads"],"action":"reject"})"));
}

// The old array is dropped as a whole and not extended, in contrast to existing DNS rules, which
// are kept.
TEST_F(InjectFilterRuleSets, AnEarlierRuleSetMemberIsReplaced) {
    write(ads, srs(1));
    document.at("route").as_object()["rule_set"] = json::array{json::object{{"tag", "old"}}};
    injectFilterRuleSets(document, {ads}, folder(), {});
    EXPECT_EQ(ruleSetTags(), std::vector<std::string>{"filter-ads"});
}

TEST_F(InjectFilterRuleSets, ADnsDomainRuleOnlyWhenTheLastServerHasATag) {
    // The last server without a tag: only the route rule.
    document.at("dns").at("servers").as_array().back().as_object().erase("tag");
    // The injection does not fall back to another server when the last one lacks a tag. It still
    // creates the empty rules array, so reading it below does not throw.
    injectFilterRuleSets(document, {}, folder(), domains);
    EXPECT_EQ(routeRules().at(1).at("outbound"), "direct");
    EXPECT_TRUE(dnsRules().empty());

    // No servers at all: the same.
    document = templates.client();
    document.at("dns").as_object()["servers"] = json::array();
    injectFilterRuleSets(document, {}, folder(), domains);
    EXPECT_EQ(routeRules().size(), 6u);
    EXPECT_TRUE(dnsRules().empty());

    // An existing DNS rules array is kept, the domain rule goes first.
    document = templates.client();
    document.at("dns").as_object()["rules"] = json::array{json::object{{"server", "dns-main"}}};
    injectFilterRuleSets(document, {}, folder(), domains);
    ASSERT_EQ(dnsRules().size(), 2u);
    EXPECT_EQ(dnsRules().at(0).at("server"), "dns-resolver");
    EXPECT_EQ(dnsRules().at(1).at("server"), "dns-main");
}

// Both sections are required even when there are no lists and no domains to inject.
TEST_F(InjectFilterRuleSets, ADocumentWithoutRouteOrDnsRaises) {
    json::object noRoute = templates.client();
    noRoute.erase("route");
    EXPECT_ANY_THROW(injectFilterRuleSets(noRoute, {}, folder(), {}));
    json::object noDns = templates.client();
    noDns.erase("dns");
    EXPECT_ANY_THROW(injectFilterRuleSets(noDns, {}, folder(), {}));
    // Servers are needed only when there are domains to resolve.
    json::object noServers = templates.client();
    noServers.at("dns").as_object().erase("servers");
    EXPECT_NO_THROW(injectFilterRuleSets(noServers, {}, folder(), {}));
    // A missing "servers" member raises once domains are given, while an empty servers array
    // merely skips the DNS rule.
    EXPECT_ANY_THROW(injectFilterRuleSets(noServers, {}, folder(), domains));
}

} // namespace
