/*
 * Feeds whole configuration documents as text to validateConfig and checks the code it returns, 0
 * for accepted, and the CoreConfig it fills. Documents supplies valid client, relay and exit
 * documents; the tests edit a copy, serialise it and validate the text, so a refusal can be traced
 * to the one edit. The last two tests go a step further and ask the filled configuration for
 * routing decisions, by host name and by packet facts. A configuration is read only after its
 * return code has been asserted to be 0.
 */
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core_config.h"
#include "support/srs_writer.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"
#include "tarvel_vpn_core.h"

namespace {

namespace json = boost::json;
using tarvel::standin::CoreConfig;
using tarvel::standin::validateConfig;

// Valid documents that belong together: the inbound takes its uuid from the target, and both use
// halves of one key pair. Members are initialised in the order they are declared, so keys must
// stay above target, and target above inbound; otherwise the initialisers would read members that
// don't exist yet.
struct Documents {
    test_support::RealityKeys keys = test_support::make_reality_keys();
    test_support::HopTarget target{"10.213.0.2", 51800, test_support::random_uuid(), "0a1b2c3d", "relay.test",
                                   keys.publicKey};
    test_support::HopInbound inbound{51800, target.uuid, {"0a1b2c3d", ""}, "relay.test", keys.privateKey};
    std::string secret = test_support::random_hex(16);

    // Each call builds a new document, so a test may change what it gets without touching the next
    // one. The ports differ from document to document while the secret is shared.
    json::object client() const { return test_support::client_document(52900, secret, 2080, target); }
    json::object relay() const { return test_support::relay_document(52901, secret, inbound, target); }
    json::object exit() const { return test_support::exit_document(53000, secret, inbound); }
};

// For tests that need the code alone. The configuration is new on each call, so nothing read from
// an earlier document can influence a later result.
int validate(const std::string& text) {
    CoreConfig config;
    return validateConfig(text, config);
}

// Acceptance alone would not show that values land in the right fields, so the client and relay
// are validated again and their contents compared with what went in.
TEST(StandinValidator, AcceptsFilledTemplatesAndReadsThem) {
    const Documents documents;
    for (const json::object& document : {documents.client(), documents.relay(), documents.exit()})
        EXPECT_EQ(validate(json::serialize(document)), 0) << json::serialize(document);

    CoreConfig client;
    // ASSERT rather than EXPECT: if the document is refused, the checks below would index into
    // lists that may be empty.
    ASSERT_EQ(validateConfig(json::serialize(documents.client()), client), 0);
    EXPECT_EQ(client.apiPort, 52900);
    EXPECT_EQ(client.secret, documents.secret);
    // The order of the inbounds is kept from the document, mixed first and TUN second. The packet
    // rule test relies on this when it takes inbounds[1] as the TUN device.
    ASSERT_EQ(client.inbounds.size(), 2u);
    EXPECT_EQ(client.inbounds[0].kind, tarvel::standin::Inbound::Kind::Mixed);
    EXPECT_EQ(client.inbounds[0].port, 2080);
    EXPECT_EQ(client.inbounds[1].kind, tarvel::standin::Inbound::Kind::Tun);
    ASSERT_EQ(client.outbounds.size(), 2u);
    EXPECT_EQ(client.outbounds[0].server, "10.213.0.2");
    // The hex digits are read in pairs, so "0a1b2c3d" becomes the bytes 0x0a, 0x1b, 0x2c and 0x3d.
    EXPECT_EQ(client.outbounds[0].shortId, (tarvel::standin::ShortId{0x0a, 0x1b, 0x2c, 0x3d}));
    // No rule of the client document names this host, so the answer is the final outbound.
    EXPECT_EQ(client.route("anything.test")->tag, "proxy");

    CoreConfig relay;
    ASSERT_EQ(validateConfig(json::serialize(documents.relay()), relay), 0);
    EXPECT_EQ(relay.inbounds[0].shortIds.size(), 2u);
    EXPECT_EQ(relay.route("x.test")->tag, "proxy-to-server2"); // no route: the only outbound
}

// Each row breaks one thing in an otherwise valid document and expects the code of that fault, so
// a new row should change as little as possible. If an edit causes a second fault, the result
// depends on which check comes first.
TEST(StandinValidator, RefusesEachFaultWithItsCode) {
    const Documents documents;
    using Edit = std::function<void(json::object&)>;
    // These helpers spell out the reference in their return type because a lambda without it would
    // return a copy, and the edit would then never reach the document. This one gives the first
    // outbound, the one that leads to the hop.
    const auto clientOut = [](json::object& d) -> json::object& { return d["outbounds"].as_array()[0].as_object(); };
    const auto api = [](json::object& d) -> json::object& {
        return d["experimental"].as_object()["clash_api"].as_object();
    };
    // The first DNS server, whose domain_resolver and detour both name other entries by tag. The
    // rows set each of them to a tag that the document does not define.
    const auto dns0 = [](json::object& d) -> json::object& {
        return d["dns"].as_object()["servers"].as_array()[0].as_object();
    };
    const auto relayIn = [](json::object& d) -> json::object& { return d["inbounds"].as_array()[0].as_object(); };
    // The relay flag picks the relay document instead of the client one, for faults in parts such
    // as users and private_key. Several rows sit right at a limit: port 65536 is one more than 16
    // bits hold, the 16-letter interface name is one longer than Linux allows beside the ending
    // NUL, and prefix /33 is one bit more than an IPv4 address has.
    const struct Case {
        const char* what;
        bool relay;
        Edit edit;
        int code;
    } cases[] = {
        {"unknown top-level member", false, [](json::object& d) { d["providers"] = json::array(); }, TARVEL_CORE_UNKNOWN_MEMBER},
        {"dangling domain_resolver", false, [&](json::object& d) { dns0(d)["domain_resolver"] = "dns-direct"; }, TARVEL_CORE_BAD_TAG},
        {"dangling detour", false, [&](json::object& d) { dns0(d)["detour"] = "nowhere"; }, TARVEL_CORE_BAD_TAG},
        {"dangling route final", false, [](json::object& d) { d["route"].as_object()["final"] = "nowhere"; }, TARVEL_CORE_BAD_TAG},
        {"dangling dns final", false, [](json::object& d) { d["dns"].as_object()["final"] = "nowhere"; }, TARVEL_CORE_BAD_TAG},
        {"dangling rule outbound", false,
         [](json::object& d) {
             // The rule is well formed and its matcher is known, which leaves the outbound's tag
             // as the one thing to refuse.
             d["route"].as_object()["rules"].as_array().push_back(
                 json::object{{"domain_suffix", json::array{"a.test"}}, {"outbound", "nowhere"}});
         },
         TARVEL_CORE_BAD_TAG},
        {"dangling rule set", false,
         [](json::object& d) {
             // Here the outbound is replaced by an action, so the undefined tag is that of the
             // rule set. The same code covers both kinds of dangling reference.
             d["route"].as_object()["rules"].as_array().push_back(
                 json::object{{"rule_set", json::array{"missing"}}, {"action", "reject"}});
         },
         TARVEL_CORE_BAD_TAG},
        {"tag defined twice", false, [](json::object& d) { d["outbounds"].as_array()[1].as_object()["tag"] = "proxy"; }, TARVEL_CORE_BAD_TAG},
        {"no statistics API", false, [](json::object& d) { d.erase("experimental"); }, TARVEL_CORE_BAD_API},
        {"API on every address", false, [&](json::object& d) { api(d)["external_controller"] = "0.0.0.0:52900"; }, TARVEL_CORE_BAD_API},
        {"API on another loopback address", false, [&](json::object& d) { api(d)["external_controller"] = "127.0.0.2:52900"; }, TARVEL_CORE_BAD_API},
        {"API port out of range", false, [&](json::object& d) { api(d)["external_controller"] = "127.0.0.1:70000"; }, TARVEL_CORE_BAD_PORT},
        {"API without secret", false, [&](json::object& d) { api(d).erase("secret"); }, TARVEL_CORE_BAD_SECRET},
        {"empty secret", false, [&](json::object& d) { api(d)["secret"] = ""; }, TARVEL_CORE_BAD_SECRET},
        {"secret with a space", false, [&](json::object& d) { api(d)["secret"] = "a b"; }, TARVEL_CORE_BAD_SECRET},
        {"short key", false,
         [&](json::object& d) { clientOut(d)["tls"].as_object()["reality"].as_object()["public_key"] = "abc"; },
         TARVEL_CORE_BAD_KEY},
        {"key with a foreign character", false,
         [&](json::object& d) {
             // The text has 43 characters, the length of 32 bytes in unpadded base64url, so the
             // length check cannot be what refuses it. The final "+" belongs to plain base64 and
             // not to the URL alphabet, which has "-" and "_" instead.
             clientOut(d)["tls"].as_object()["reality"].as_object()["public_key"] =
                 "Kd7Wp2Nx9Qr4Tz6Vb1Mc8Hs3Jy5Lf0Ge_Ua7Oi2Ek9+";
         },
         TARVEL_CORE_BAD_KEY},
        {"private key of 31 bytes", true,
         [&](json::object& d) {
             // 42 base64 characters carry 42 * 6 = 252 bits, which is 31 whole bytes and 4 bits
             // over. One more character would be needed for 32 bytes.
             relayIn(d)["tls"].as_object()["reality"].as_object()["private_key"] = std::string(42, 'A');
         },
         TARVEL_CORE_BAD_KEY},
        {"odd short id", false,
         [&](json::object& d) { clientOut(d)["tls"].as_object()["reality"].as_object()["short_id"] = "abc"; },
         TARVEL_CORE_BAD_SHORT_ID},
        {"short id of 18 digits", true,
         [&](json::object& d) {
             // 18 digits make nine bytes. They are all hex and even in number, so unlike the "abc"
             // and "zz" rows this one can fail only by its length. The inbound holds a list of ids
             // where the client outbound has a single string.
             relayIn(d)["tls"].as_object()["reality"].as_object()["short_id"] = json::array{"0123456789abcdef01"};
         },
         TARVEL_CORE_BAD_SHORT_ID},
        {"short id not hex", false,
         [&](json::object& d) { clientOut(d)["tls"].as_object()["reality"].as_object()["short_id"] = "zz"; },
         TARVEL_CORE_BAD_SHORT_ID},
        {"uuid of the wrong shape", false, [&](json::object& d) { clientOut(d)["uuid"] = "a3f9c2d75e8b4c10b6d47e2f90a1c85d"; }, TARVEL_CORE_BAD_UUID},
        {"uuid not hex", true,
         [&](json::object& d) {
             // The hyphens stand where they should and only the first letter is no hex digit. The
             // row above is the reverse: all hex digits, but no hyphens.
             relayIn(d)["users"].as_array()[0].as_object()["uuid"] = "g3f9c2d7-5e8b-4c10-b6d4-7e2f90a1c85d";
         },
         TARVEL_CORE_BAD_UUID},
        {"listen port 0", false, [](json::object& d) { d["inbounds"].as_array()[0].as_object()["listen_port"] = 0; }, TARVEL_CORE_BAD_PORT},
        {"listen port 65536", true, [&](json::object& d) { relayIn(d)["listen_port"] = 65536; }, TARVEL_CORE_BAD_PORT},
        {"port as text", false, [&](json::object& d) { clientOut(d)["server_port"] = "443"; }, TARVEL_CORE_BAD_PORT},
        {"listen on a name", false, [](json::object& d) { d["inbounds"].as_array()[0].as_object()["listen"] = "localhost"; }, TARVEL_CORE_BAD_ADDRESS},
        {"hop server by name", false, [&](json::object& d) { clientOut(d)["server"] = "relay.test"; }, TARVEL_CORE_BAD_ADDRESS},
        {"unknown inbound type", false, [](json::object& d) { d["inbounds"].as_array()[0].as_object()["type"] = "socks"; }, TARVEL_CORE_UNKNOWN_MEMBER},
        {"unknown outbound type", false, [](json::object& d) { d["outbounds"].as_array()[1].as_object()["type"] = "wireguard"; }, TARVEL_CORE_UNKNOWN_MEMBER},
        {"vless without reality", false, [&](json::object& d) { clientOut(d)["tls"].as_object().erase("reality"); }, TARVEL_CORE_BAD_OUTBOUND},
        {"no outbound", true, [](json::object& d) { d["outbounds"] = json::array(); }, TARVEL_CORE_BAD_OUTBOUND},
        {"TUN name too long", false,
         [](json::object& d) { d["inbounds"].as_array()[1].as_object()["interface_name"] = "abcdefghijklmnop"; },
         TARVEL_CORE_BAD_TUN},
        {"TUN prefix too long", false,
         [](json::object& d) { d["inbounds"].as_array()[1].as_object()["address"] = json::array{"172.19.0.1/33"}; },
         TARVEL_CORE_BAD_TUN},
        {"TUN without an IPv4 range", false,
         [](json::object& d) { d["inbounds"].as_array()[1].as_object()["address"] = json::array{"fdfe:dcba:9876::1/126"}; },
         TARVEL_CORE_BAD_TUN},
        {"TUN range of the whole address space", false,
         [](json::object& d) { d["inbounds"].as_array()[1].as_object()["address"] = json::array{"172.19.0.1/0"}; },
         TARVEL_CORE_BAD_TUN},
        {"TUN range with no room for the stack", false,
         [](json::object& d) { d["inbounds"].as_array()[1].as_object()["address"] = json::array{"172.19.0.1/31"}; },
         TARVEL_CORE_BAD_TUN},
        {"TUN name with a colon", false,
         [](json::object& d) { d["inbounds"].as_array()[1].as_object()["interface_name"] = "tun:0"; },
         TARVEL_CORE_BAD_TUN},
        {"rule network neither TCP nor UDP", false,
         [](json::object& d) { d["route"].as_object()["rules"].as_array()[2].as_object()["network"] = "icmp"; },
         TARVEL_CORE_BAD_ROUTE},
        {"plain DNS server by name", false,
         [](json::object& d) { d["dns"].as_object()["servers"].as_array()[1].as_object()["server"] = "resolver.test"; },
         TARVEL_CORE_BAD_DNS},
        {"unknown DNS server type", false, [&](json::object& d) { dns0(d)["type"] = "quic"; }, TARVEL_CORE_BAD_DNS},
        {"bad rule CIDR", false,
         [](json::object& d) {
             // An address without a prefix length is no CIDR, even where a single host could be
             // meant. Index 3 counts on the rule order of the client template, where this rule
             // already has an ip_cidr; the network row relies on index 2 in the same way.
             d["route"].as_object()["rules"].as_array()[3].as_object()["ip_cidr"] = json::array{"224.0.0.0"};
         },
         TARVEL_CORE_BAD_ROUTE},
        {"unknown rule matcher", false,
         [](json::object& d) {
             // The outbound "direct" exists, so the refusal must come from the matcher's name. A
             // matcher the validator does not know is an error and is not skipped, since skipping
             // it would leave a rule that matches more than its writer meant.
             d["route"].as_object()["rules"].as_array().push_back(json::object{{"geosite", "x"}, {"outbound", "direct"}});
         },
         TARVEL_CORE_UNKNOWN_MEMBER},
        {"unknown rule action", false,
         [](json::object& d) { d["route"].as_object()["rules"].as_array()[0].as_object()["action"] = "bypass"; },
         TARVEL_CORE_UNKNOWN_MEMBER},
        {"remote rule set", false,
         [](json::object& d) {
             // Tag, format and path are given as for a local set; the type is what this row
             // changes.
             d["route"].as_object()["rule_set"] = json::array{json::object{
                 {"tag", "f"}, {"type", "remote"}, {"format", "binary"}, {"path", "/tmp/x.srs"}}};
         },
         TARVEL_CORE_BAD_RULE_SET},
        {"missing rule-set file", false,
         [](json::object& d) {
             // The path is absolute and the type and format are the accepted ones, so what remains
             // to refuse is the file that cannot be opened. The validator thus looks at the disk
             // and not only at the document.
             d["route"].as_object()["rule_set"] = json::array{json::object{
                 {"tag", "f"}, {"type", "local"}, {"format", "binary"}, {"path", "/nonexistent-mirelk/f.srs"}}};
         },
         TARVEL_CORE_BAD_RULE_SET},
        {"too many inbounds", false,
         [](json::object& d) {
             // The copies also repeat one tag and one port, yet the code expected is the one for
             // size. The count therefore has to be judged before tags are compared, or this row
             // would report another fault.
             json::array many;
             for (int i = 0; i < 300; ++i) many.push_back(d["inbounds"].as_array()[0]);
             // The list is replaced only after the loop, because the loop reads its first entry on
             // each pass.
             d["inbounds"] = std::move(many);
         },
         TARVEL_CORE_TOO_LARGE},
    };
    // A new document for each row keeps one row's edit out of the next.
    for (const Case& c : cases) {
        json::object document = c.relay ? documents.relay() : documents.client();
        c.edit(document);
        EXPECT_EQ(validate(json::serialize(document)), c.code) << c.what;
    }

    const std::string valid = json::serialize(documents.client());
    // Two of these texts are correct JSON, "[]" and "\"text\"", but their root is not an object;
    // they share the code with broken syntax. The trailing comma in "{\"a\": 1,}" is refused as
    // well, so the parser is a strict one.
    for (const char* text : {"", "{", "[]", "\"text\"", "{\"a\": 1,}", "nul"}) EXPECT_EQ(validate(text), TARVEL_CORE_NOT_JSON) << text;
    // White space after the document is legal JSON, so the padded text differs from an accepted
    // one in its length alone. It is the limit plus the length of the valid text, and so surely
    // above the limit.
    std::string padded = valid;
    padded.append(tarvel::standin::kMaxDocumentSize, ' ');
    EXPECT_EQ(validate(padded), TARVEL_CORE_TOO_LARGE);
    // The brackets are balanced, 40 opening and 40 closing. Boost.JSON's parser stops at 32 levels
    // by default, and nesting must end in an error code, not in an exception that leaves
    // validateConfig.
    std::string deep(40, '[');
    deep += std::string(40, ']');
    EXPECT_EQ(validate(deep), TARVEL_CORE_NOT_JSON);
}

// Writes small files, names each in a client document as a local rule set, and checks that the
// validator judges the file's content and not just its path.
TEST(StandinValidator, RuleSetsMustBeLocalSrsFiles) {
    const Documents documents;
    // Declared before the cases so that it outlives them: the files must still be there when
    // validate opens them in the loop.
    test_support::TempDir folder;
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before the path is returned. Binary mode keeps the bytes as given on platforms that would
    // translate line ends.
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    // The write calls run while this table is built, so all the files exist before the first
    // validation. Heads are built with an explicit length: without the 4, "SRS\x00" would end at
    // its NUL and become a three-byte file, which tests something else than version 0.
    const struct {
        const char* what;
        std::string path;
        int code;
    } cases[] = {
        {"SRS version 1", write("good.srs", test_support::SrsWriter::list({"a.test"}, {}, {}, 1)), 0},
        {"SRS version 3", write("newer.srs", test_support::SrsWriter::list({}, {"b.test"}, {"203.0.113.0/24"}, 3)), 0},
        {"SRS head, no rules behind it", write("head.srs", std::string("SRS\x01rest", 8)), TARVEL_CORE_BAD_RULE_SET},
        {"SRS head alone", write("short.srs", std::string("SRS\x03", 4)), TARVEL_CORE_BAD_RULE_SET},
        {"a folder", folder.path().string(), TARVEL_CORE_BAD_RULE_SET},
        {"no such file", (folder / "missing.srs").string(), TARVEL_CORE_BAD_RULE_SET},
        {"SRS version 0", write("zero.srs", std::string("SRS\x00", 4)), TARVEL_CORE_BAD_RULE_SET},
        {"not SRS", write("text.srs", "domain:a.test"), TARVEL_CORE_BAD_RULE_SET},
        {"empty", write("empty.srs", ""), TARVEL_CORE_BAD_RULE_SET},
        {"relative path", "good.srs", TARVEL_CORE_BAD_RULE_SET},
    };
    for (const auto& c : cases) {
        json::object document = documents.client();
        // The reference stays valid because the later lines only look up members that document
        // already has. Adding a new member to document itself could move its storage and leave
        // route dangling.
        json::object& route = document["route"].as_object();
        // The set is used by a route rule here and by a DNS rule below, so the accepted rows also
        // prove that both places can refer to a tag defined under route.
        route["rules"].as_array().push_back(json::object{{"rule_set", json::array{"filter"}}, {"action", "reject"}});
        route["rule_set"] = json::array{
            json::object{{"tag", "filter"}, {"type", "local"}, {"format", "binary"}, {"path", c.path}}};
        // The client's dns object has no rules member of its own; operator[] creates it.
        document["dns"].as_object()["rules"] =
            json::array{json::object{{"rule_set", json::array{"filter"}}, {"action", "reject"}}};
        EXPECT_EQ(validate(json::serialize(document)), c.code) << c.what;
    }
}

// Checks the choice by host name alone: a suffix rule sends its names to "direct" and the rest go
// to the final outbound.
TEST(StandinValidator, DomainRulesChooseTheOutboundOfAHost) {
    const Documents documents;
    json::object document = documents.client();
    // The position behind the first rule puts the new one after sniff and ahead of the template's
    // other rules.
    document["route"].as_object()["rules"].as_array().emplace(
        document["route"].as_object()["rules"].as_array().begin() + 1,
        json::object{{"domain_suffix", json::array{"allowed.test"}}, {"outbound", "direct"}});
    CoreConfig config;
    ASSERT_EQ(validateConfig(json::serialize(document), config), 0);
    EXPECT_EQ(config.route("allowed.test")->tag, "direct");
    EXPECT_EQ(config.route("www.allowed.test")->tag, "direct");
    // A suffix matches whole labels. "notallowed.test" ends in the letters of "allowed.test", but
    // the character before them is "t" and not a dot, so the rule passes it by.
    EXPECT_EQ(config.route("notallowed.test")->tag, "proxy");
    // An address given as text is no domain name to the suffix rule and falls through to the final
    // outbound.
    EXPECT_EQ(config.route("10.0.0.1")->tag, "proxy");
}

// A TUN connection meets the route rules in document order, by its address
// and by the name sniffed from it alike: a name rule does not jump an
// address rule above it.
TEST(StandinValidator, PacketRulesMatchAddressesAndSniffedNamesInDocumentOrder) {
    const Documents documents;
    json::object document = documents.client();
    json::array& rules = document["route"].as_object()["rules"].as_array();
    // Inserting at 1, 2 and 3 gives the order sniff, address rule, direct, blocked, then the
    // template's rest. begin() is taken anew each time because an insertion can invalidate earlier
    // iterators.
    rules.emplace(rules.begin() + 1, json::object{{"ip_cidr", json::array{"10.77.0.0/16"}}, {"outbound", "proxy"}});
    rules.emplace(rules.begin() + 2,
                  json::object{{"domain_suffix", json::array{"direct.test"}}, {"outbound", "direct"}});
    rules.emplace(rules.begin() + 3, json::object{{"domain_suffix", json::array{"blocked.test"}}, {"action", "reject"}});
    CoreConfig config;
    ASSERT_EQ(validateConfig(json::serialize(document), config), 0);
    const struct Case {
        const char* what;
        std::array<std::uint8_t, 4> destination;
        std::string name;
        const char* outbound; // null: no rule matches (the final outbound)
        bool reject;
    } cases[] = {
        {"an address rule above a name rule wins", {10, 77, 0, 1}, "www.direct.test", "proxy", false},
        {"a name rule matches a sniffed name", {10, 78, 0, 1}, "www.direct.test", "direct", false},
        {"the suffix itself", {10, 78, 0, 1}, "direct.test", "direct", false},
        {"a name only ending in the same letters", {10, 78, 0, 1}, "indirect.test", nullptr, false},
        {"no name: name rules never match", {10, 78, 0, 1}, "", nullptr, false},
        {"a reject rule by name", {10, 78, 0, 1}, "a.blocked.test", nullptr, true},
    };
    for (const Case& c : cases) {
        tarvel::standin::PacketFacts facts;
        facts.destination = c.destination;
        facts.destinationPort = 443;
        facts.inbound = config.inbounds[1].tag;
        facts.name = c.name;
        facts.connection = true; // a name is sniffed from a connection
        const tarvel::standin::PacketRule* rule = config.packetRule(facts);
        // Both fields must be asked, since a reject row has a null outbound too.
        if (c.outbound == nullptr && !c.reject) {
            EXPECT_EQ(rule, nullptr) << c.what;
            continue;
        }
        // Ends the test on null, since the lines below read through the pointer.
        ASSERT_NE(rule, nullptr) << c.what;
        if (c.reject) {
            EXPECT_EQ(rule->action, tarvel::standin::PacketRule::Action::Reject) << c.what;
        } else {
            EXPECT_EQ(rule->action, tarvel::standin::PacketRule::Action::Route) << c.what;
            EXPECT_EQ(rule->outbound, c.outbound) << c.what;
        }
    }
}

} // namespace
