/*
 * Checks the sing-box JSON templates from which configuration documents are made: the order of
 * their members, their fixed values, and the placeholders that must be replaced before use. The
 * parsed templates are read in place or copied; a copy may be edited, and the stored one must not
 * change with it. The placeholder checks run both ways, from the table to the template texts and
 * from the templates' values back to the table, and then look for leftovers in filled documents.
 * Other tests edit these documents by index, so the order of array entries matters beyond this
 * suite.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/singbox_templates.h"
#include "support/vpn_documents.h"

namespace {

using tarvel::vpn::SingBoxTemplates;
namespace json = boost::json;

// Boost.JSON walks an object in the order its members were inserted, as long as none is erased, so
// the result shows the order of the template text.
std::vector<std::string> keys(const json::object& object) {
    std::vector<std::string> out;
    for (const auto& member : object) out.emplace_back(member.key());
    return out;
}

using Keys = std::vector<std::string>;

// Comparing whole key lists catches a missing, added or moved member in one check. The position
// has to be tested here because comparing two JSON objects with == ignores it.
TEST(SingBoxTemplates, MembersComeInTheirStoredOrder) {
    const SingBoxTemplates templates;
    const json::object& client = templates.client();
    const json::object& relay = templates.relay();
    const json::object& exit = templates.exit();
    // Holds a reference, not a copy, so the objects named above must live until the loop has
    // ended.
    struct Case {
        const char* what;
        const json::object& object;
        Keys expected;
    };
    // at() reports a missing member as an error, where operator[] on a non-const object would
    // quietly add it.
    const json::object& clientOut = client.at("outbounds").as_array()[0].as_object();
    const json::object& relayIn = relay.at("inbounds").as_array()[0].as_object();
    const json::object& relayOut = relay.at("outbounds").as_array()[0].as_object();
    const json::object& exitIn = exit.at("inbounds").as_array()[1].as_object();
    const Case cases[] = {
        {"client", client, {"experimental", "dns", "inbounds", "log", "outbounds", "route"}},
        {"client dns", client.at("dns").as_object(), {"servers", "independent_cache", "final", "strategy"}},
        {"client dns-main", client.at("dns").at("servers").as_array()[0].as_object(),
         {"type", "tag", "server", "domain_resolver", "detour"}},
        {"client mixed", client.at("inbounds").as_array()[0].as_object(), {"listen", "listen_port", "tag", "type"}},
        {"client tun", client.at("inbounds").as_array()[1].as_object(),
         {"auto_route", "address", "interface_name", "mtu", "stack", "strict_route", "tag", "type"}},
        {"client outbound", clientOut,
         {"domain_strategy", "packet_encoding", "server", "server_port", "tag", "tls", "multiplex", "type", "uuid"}},
        {"client tls", clientOut.at("tls").as_object(), {"enabled", "reality", "server_name", "utls"}},
        {"client route", client.at("route").as_object(), {"auto_detect_interface", "default_domain_resolver", "final", "rules"}},
        {"relay", relay, {"experimental", "log", "inbounds", "outbounds"}},
        {"relay inbound", relayIn, {"type", "tag", "listen", "listen_port", "multiplex", "users", "tls"}},
        {"relay inbound tls", relayIn.at("tls").as_object(), {"enabled", "server_name", "reality"}},
        {"relay inbound reality", relayIn.at("tls").at("reality").as_object(),
         {"enabled", "handshake", "private_key", "short_id"}},
        {"relay outbound", relayOut, {"type", "tag", "server", "server_port", "uuid", "tls"}},
        {"relay outbound tls", relayOut.at("tls").as_object(), {"enabled", "server_name", "utls", "reality"}},
        {"exit", exit, {"experimental", "log", "inbounds", "outbounds", "route"}},
        {"exit second inbound", exitIn, {"type", "tag", "listen", "listen_port", "multiplex", "users", "tls"}},
    };
    for (const Case& c : cases) EXPECT_EQ(keys(c.object), c.expected) << c.what;

    // Compact serialisation keeps the order and drops the white space.
    const std::string text = json::serialize(client);
    // rfind with position 0 tries the start of the text only, which makes this a prefix test. The
    // brace right after the controller address shows that the template has no secret yet; a
    // builder has to add one.
    EXPECT_EQ(text.rfind(R"({"experimental":{"clash_api":{"external_controller":"127.0.0.1:52900"}},"dns":{"servers":)", 0), 0u);
    // Holds only while no string value in the client template contains a space itself.
    EXPECT_EQ(text.find(' '), std::string::npos);
}

// Pins the values that no builder is expected to replace. Where a whole object is compared with
// parsed JSON, its members may come in any order, but array entries must match one by one.
TEST(SingBoxTemplates, FixedValuesAreTheDocumentedOnes) {
    const SingBoxTemplates templates;
    const json::object& client = templates.client();
    const json::object& tun = client.at("inbounds").as_array()[1].as_object();
    EXPECT_EQ(client.at("inbounds").as_array()[0].at("listen_port").as_int64(), 2080);
    EXPECT_EQ(tun.at("mtu").as_int64(), 9000);
    EXPECT_EQ(tun.at("stack").as_string(), "gvisor");
    EXPECT_EQ(tun.at("address"), json::parse(R"(["172.19.0.1/28", "fdfe:dcba:9876::1/126"])"));
    // Order matters in this list. Rules are tried from the top, and the tests insert theirs at
    // index 1, right behind sniff, so that they come before the reject rules.
    EXPECT_EQ(client.at("route").at("rules"), json::parse(R"([
        {"action": "sniff"}, {"protocol": "dns", "action": "hijack-dns"},
        {"network": "udp", "action": "reject", "port": [135, 137, 138, 139, 5353]},
        {"ip_cidr": ["224.0.0.0/3", "ff00::/8"], "action": "reject"},
        {"action": "reject", "source_ip_cidr": ["224.0.0.0/3", "ff00::/8"]}])"));
    EXPECT_EQ(client.at("outbounds").as_array()[0].at("multiplex"),
              json::parse(R"({"enabled": true, "protocol": "smux", "max_streams": 32})"));
    const json::array& exitInbounds = templates.exit().at("inbounds").as_array();
    EXPECT_EQ(exitInbounds[0].at("listen_port").as_int64(), 443);
    // The exit template has two inbounds, on ports 443 and 444, and the next test removes the
    // second from a copy.
    EXPECT_EQ(exitInbounds[1].at("listen_port").as_int64(), 444);
    EXPECT_EQ(exitInbounds[1].at("tls").at("reality").at("short_id").as_array().size(), 3u);
    EXPECT_EQ(templates.exit().at("route"), json::parse(R"({"final": "direct", "rules": [{"action": "sniff"}]})"));
    // With no route section, traffic through the relay has just its outbound to go to.
    EXPECT_FALSE(templates.relay().contains("dns"));
    EXPECT_FALSE(templates.relay().contains("route"));
}

// Makes the kinds of edit a builder needs, erasing, adding and inserting, at several depths. A
// shallow copy would let such changes leak into the next document.
TEST(SingBoxTemplates, EditedCopiesStayApart) {
    const SingBoxTemplates templates;
    // The texts are taken before any edit, so the comparison at the end covers every member and
    // its position.
    const std::string exitBefore = json::serialize(templates.exit());
    const std::string clientBefore = json::serialize(templates.client());

    json::object first = templates.exit();
    // Erases the second inbound in the copy; the next copy must still have two.
    first["inbounds"].as_array().erase(first["inbounds"].as_array().begin() + 1);
    json::object client = templates.client();
    client["route"].as_object()["rule_set"] = json::array{json::object{{"tag", "filter"}}};
    json::array& rules = client["route"].as_object()["rules"].as_array();
    rules.emplace(rules.begin() + 1, json::object{{"domain_suffix", json::array{"a.test"}}});

    const json::object second = templates.exit();
    EXPECT_EQ(second.at("inbounds").as_array().size(), 2u);
    EXPECT_EQ(json::serialize(templates.exit()), exitBefore);
    EXPECT_EQ(json::serialize(templates.client()), clientBefore);
    // Appended members come last.
    EXPECT_EQ(keys(client.at("route").as_object()).back(), "rule_set");
}

// Every value a builder must replace is in the one table, and the table
// holds nothing the templates lack.
TEST(SingBoxTemplates, PlaceholderTableCoversTheTemplates) {
    const std::vector<std::string_view> texts = {SingBoxTemplates::kClientText, SingBoxTemplates::kRelayText,
                                                 SingBoxTemplates::kExitText};
    // Guards against stale entries: a table value that occurs in none of the three texts would
    // never be found in a document either. One text that has it is enough, as the templates differ
    // in their members.
    for (const auto& placeholder : SingBoxTemplates::placeholders()) {
        bool found = false;
        for (const std::string_view text : texts) found |= text.find(placeholder.value) != std::string_view::npos;
        EXPECT_TRUE(found) << placeholder.what;
    }
    const SingBoxTemplates templates;
    // The value is serialised first so that findPlaceholder gets the same form, quotes and escapes
    // included, as when it searches a whole document. Anything but a string counts as no
    // placeholder.
    const auto isPlaceholder = [](const json::value& value) {
        return value.is_string() && SingBoxTemplates::findPlaceholder(json::serialize(value)) != nullptr;
    };
    // Addresses, ids and keys of the templates, wherever they sit.
    const std::vector<std::string> replaced = {"server", "uuid", "public_key", "private_key", "short_id", "server_name"};
    // A std::function, because the lambda calls itself and an auto variable could not be used in
    // its own initialiser.
    std::function<void(const json::value&)> walk = [&](const json::value& value) {
        if (value.is_array())
            for (const json::value& entry : value.as_array()) walk(entry);
        if (!value.is_object()) return;
        for (const auto& member : value.as_object()) {
            // The name is looked up at any depth. For a list such as short_id each entry must be a
            // placeholder by itself, so one real id among several is reported.
            if (std::find(replaced.begin(), replaced.end(), std::string(member.key())) != replaced.end()) {
                if (member.value().is_array()) {
                    for (const json::value& entry : member.value().as_array())
                        EXPECT_TRUE(isPlaceholder(entry)) << member.key() << " " << json::serialize(entry);
                } else if (member.value().is_string()) {
                    EXPECT_TRUE(isPlaceholder(member.value())) << member.key() << " " << json::serialize(member.value());
                }
            }
            // Goes on below members that were just checked too, so objects and arrays under a
            // listed name are also covered.
            walk(member.value());
        }
    };
    walk(templates.client());
    walk(templates.relay());
    walk(templates.exit());
}

// Searches the full text of each filled document, so a placeholder is found under any member name,
// including ones that the walk above does not list.
TEST(SingBoxTemplates, FilledDocumentsCarryNoPlaceholder) {
    const auto keysOfHop = test_support::make_reality_keys();
    const test_support::HopTarget target{"10.213.0.2", 51800, test_support::random_uuid(), "0a1b2c3d", "relay.test",
                                         keysOfHop.publicKey};
    const test_support::HopInbound inbound{51800, target.uuid, {"0a1b2c3d"}, "relay.test", keysOfHop.privateKey};
    const std::string secret = test_support::random_hex(16);
    for (const json::object& document :
         {test_support::client_document(52900, secret, 2080, target),
          test_support::relay_document(52901, secret, inbound, target),
          test_support::exit_document(53000, secret, inbound)}) {
        const auto* found = SingBoxTemplates::findPlaceholder(json::serialize(document));
        EXPECT_EQ(found, nullptr) << (found != nullptr ? found->what : "");
    }
    // A document that kept one is caught.
    json::object kept = test_support::client_document(52900, secret, 2080, target);
    kept["outbounds"].as_array()[0].as_object()["server"] = "240.0.0.1";
    const auto* found = SingBoxTemplates::findPlaceholder(json::serialize(kept));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, "240.0.0.1");
}

// Two kinds of text are refused with one exception type: broken syntax, where trailing commas and
// comments count too, and correct JSON whose root is an array or a string. A caller therefore
// needs to catch only system_error.
TEST(SingBoxTemplates, TextsThatAreNoObjectRaiseTheLibraryError) {
    for (const char* text : {"[1, 2]", "{\"a\": 1,}", "{", "\"text\"", "{/* c */}"})
        EXPECT_THROW(SingBoxTemplates::parse(text), boost::system::system_error) << text;
}

} // namespace
