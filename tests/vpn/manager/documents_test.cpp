// The document each role hands to the backend, and connect's failures.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/singbox_templates.h"
#include "manager_fixture.h"
#include "singbox_filter_rules.h"

namespace {

using namespace manager_test;
namespace json = boost::json;

// The reference points into the caller's document, so the tests keep lastDocument()'s result in a
// named local before they navigate it. as_object() throws on any other kind, which turns a wrong
// shape into a failed test.
const json::object& obj(const json::value& value) { return value.as_object(); }
std::string str(const json::value& value) { return std::string(value.as_string()); }

// Keeps the order of the strings, and JSON arrays compare element by element, so a reordered
// short_id list counts as a mismatch.
json::array ids(const std::vector<std::string>& values) {
    json::array array;
    for (const auto& value : values) array.emplace_back(value);
    return array;
}

// Takes the serialized text, as the backend received it, because findPlaceholder searches a
// string. A null result means nothing was left unfilled; otherwise the failure names the entry
// found and prints the whole document.
void expectNoPlaceholder(const std::string& document) {
    const auto* placeholder = tarvel::vpn::SingBoxTemplates::findPlaceholder(document);
    EXPECT_EQ(placeholder, nullptr) << (placeholder ? placeholder->what : "") << " in " << document;
}

// The access flags of one connect and the two values they must lead to. Server name and resolver
// change together: the first host goes with the first resolver, the second host with the second.
struct ClientCase {
    AccessHost access;
    const char* serverName;
    const char* resolver;
};

// When both flags are set the first host wins, so the first two cases expect the same names. Only
// a lone second flag selects camouflage-b.test and 10.213.250.2.
TEST_F(ManagerTest, ClientServerNameAndResolverFollowTheAccessHost) {
    const ClientCase cases[] = {
        {{true, false}, "camouflage-a.test", "10.213.250.1"},
        {{true, true}, "camouflage-a.test", "10.213.250.1"},
        {{false, true}, "camouflage-b.test", "10.213.250.2"},
    };
    // Each round starts chain 5 anew with a new random user id, so the checks below compare
    // against this round's config.
    for (const ClientCase& c : cases) {
        SCOPED_TRACE(c.serverName);
        const auto config = clientConfig(5, nextHop.publicKey);
        manager->connectAsClient(config, c.access);
        ASSERT_EQ(manager->workingType(), WorkingType::CLIENT) << capture->all();
        const json::object document = lastDocument();
        expectNoPlaceholder(documents().back());

        // The statistics port is 52900 plus the chain index, here 52905. The secret must be the
        // one statisticsApi() returns for the same chain, or a reader of the statistics could not
        // authenticate.
        const json::object& api = obj(obj(document.at("experimental")).at("clash_api"));
        EXPECT_EQ(str(api.at("external_controller")), "127.0.0.1:52905");
        EXPECT_EQ(str(api.at("secret")), manager->statisticsApi(5)->secret);
        EXPECT_EQ(api.at("secret").as_string().size(), 32u);

        const json::array& servers = obj(document.at("dns")).at("servers").as_array();
        EXPECT_EQ(str(obj(servers[0]).at("server")), c.resolver);
        // The resolver is already an IP address, so no second server is needed to look it up. The
        // DNS-over-HTTPS test below covers the opposite case.
        EXPECT_FALSE(obj(servers[0]).contains("domain_resolver"));
        EXPECT_EQ(str(obj(servers[0]).at("detour")), "proxy");
        EXPECT_EQ(str(obj(servers[1]).at("server")), c.resolver);
        // With no allowed domains stored there is nothing to resolve apart from the rest, so the
        // rule list is present but empty.
        EXPECT_TRUE(obj(document.at("dns")).at("rules").as_array().empty());

        // The tun device is the second inbound. For chain 5 the fixture composes 100.1 + 05 +
        // .0.1, and the document carries that address with a /28 prefix beside an IPv6 one.
        const json::object& tun = obj(document.at("inbounds").as_array()[1]);
        EXPECT_EQ(str(tun.at("interface_name")), "TARVEL_VPN_5");
        EXPECT_EQ(tun.at("address").as_array(), (json::array{"100.105.0.1/28", "fdfe:dcba:9876::1/126"}));

        const json::object& out = obj(document.at("outbounds").as_array()[0]);
        EXPECT_EQ(str(out.at("server")), "10.213.0.2");
        EXPECT_EQ(out.at("server_port").as_int64(), 51800);
        EXPECT_EQ(str(out.at("uuid")), config.singBox.outboundUuid);
        const json::object& tls = obj(out.at("tls"));
        EXPECT_EQ(str(tls.at("server_name")), c.serverName);
        EXPECT_EQ(str(obj(tls.at("reality")).at("public_key")), nextHop.publicKey);
        // The config offers two short ids, "a1b2c3d4e5f6" and "00"; the outbound takes the first.
        EXPECT_EQ(str(obj(tls.at("reality")).at("short_id")), "a1b2c3d4e5f6");
        // Frees chain 5 for the next case, since connecting an index that is still active throws.
        manager->disconnect(5);
    }
}

// Four refusals on the same chain index, each with a different cause. None may reach the backend
// or leave an entry, which is also why chain 1 can be used again each time.
TEST_F(ManagerTest, ClientWithoutAHostOrResolverIsNotBuilt) {
    manager->connectAsClient(clientConfig(1, nextHop.publicKey), {false, false});
    EXPECT_EQ(capture->containing("cannot connect because no access to any host providers.").size(), 1u);
    EXPECT_EQ(capture->containing("cannot connect because no access").front().type, QtCriticalMsg);

    // An empty host counts as not reachable.
    auto endpoints = testEndpoints();
    endpoints.camouflageHost2.clear();
    manager->setTunnelEndpoints(endpoints);
    manager->connectAsClient(clientConfig(1, nextHop.publicKey), {false, true});
    // The capture is not cleared in between, so this second refusal raises the count from one to
    // two.
    EXPECT_EQ(capture->containing("cannot connect because no access to any host providers.").size(), 2u);

    endpoints = testEndpoints();
    // The host is reachable here and only its resolver is blank, so the refusal must carry the
    // resolver's message and not the host's.
    endpoints.resolver1.clear();
    manager->setTunnelEndpoints(endpoints);
    manager->connectAsClient(clientConfig(1, nextHop.publicKey), {true, false});
    EXPECT_EQ(capture->containing("no DNS resolver configured").size(), 1u);

    // Restores complete endpoints, so that the empty short id list is the one remaining reason to
    // refuse.
    manager->setTunnelEndpoints(testEndpoints());
    auto config = clientConfig(1, nextHop.publicKey);
    config.singBox.outboundShortIds.clear();
    manager->connectAsClient(config, {true, false});
    EXPECT_EQ(capture->containing("config has empty shortIDs").size(), 1u);

    // Checked once for all four attempts: no document was handed over, no chain is active and the
    // working type never left OFF.
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
}

// The provider is a host name, so the client needs a plain resolver to find it first. Lookups
// still take the proxy detour, as they do with an ordinary resolver.
TEST_F(ManagerTest, ClientWithDnsOverHttpsKeepsItsDetour) {
    tarvel::vpn::storeDnsProvider({"dns.provider.test", "10.213.250.9"});
    manager->connectAsClient(clientConfig(2, nextHop.publicKey), {false, true});
    // The provider is stored outside the manager and would carry over into later tests. Clearing
    // it here does not affect the checks, as connecting has already built the document.
    tarvel::vpn::storeDnsProvider({});
    const json::object document = lastDocument();
    const json::array& servers = obj(document.at("dns")).at("servers").as_array();
    EXPECT_EQ(str(obj(servers[0]).at("server")), "dns.provider.test");
    EXPECT_EQ(str(obj(servers[0]).at("detour")), "proxy");
    // A resolver the document defines.
    EXPECT_EQ(str(obj(servers[0]).at("domain_resolver")), "dns-resolver");
    EXPECT_EQ(str(obj(servers[1]).at("tag")), "dns-resolver");
    EXPECT_EQ(str(obj(servers[1]).at("server")), "10.213.250.2");
}

// One stored list has two effects: a route rule sends the domains around the tunnel, and a DNS
// rule resolves them through the plain resolver. Without the second, their lookups would still go
// to the default server.
TEST_F(ManagerTest, ClientAllowedDomainsGoDirect) {
    tarvel::vpn::storeAllowedDomains({"example.test", "bank.test"});
    manager->connectAsClient(clientConfig(2, nextHop.publicKey), {true, false});
    // Stored outside the manager like the DNS provider, so it is emptied as soon as the document
    // exists.
    tarvel::vpn::storeAllowedDomains({});
    const json::object document = lastDocument();
    const json::array& rules = obj(document.at("route")).at("rules").as_array();
    ASSERT_EQ(rules.size(), 6u);
    // Rule order matters to sing-box, so the position is checked as well as the content. Both
    // domains share one suffix rule.
    EXPECT_EQ(obj(rules[1]), (json::object{{"domain_suffix", {"example.test", "bank.test"}}, {"outbound", "direct"}}));
    const json::array& dnsRules = obj(document.at("dns")).at("rules").as_array();
    ASSERT_EQ(dnsRules.size(), 1u);
    EXPECT_EQ(str(obj(dnsRules[0]).at("server")), "dns-resolver");
}

// A proxy is a server to the previous hop and a client to the next. The two access arguments
// differ on purpose: the inbound gets the second host and the outbound the first, so swapping them
// would show.
TEST_F(ManagerTest, ProxyDocument) {
    auto config = proxyConfig(12, nextHop.publicKey);
    manager->connectAsProxy(config, {false, true}, {true, false});
    ASSERT_EQ(manager->workingType(), WorkingType::PROXY) << capture->all();
    expectNoPlaceholder(documents().back());
    const json::object document = lastDocument();
    EXPECT_EQ(str(obj(obj(document.at("experimental")).at("clash_api")).at("external_controller")), "127.0.0.1:52912");
    const json::object& in = obj(document.at("inbounds").as_array()[0]);
    // The fixture's "518" + "12" arrives as a number, not as the string held in the config.
    EXPECT_EQ(in.at("listen_port").as_int64(), 51812);
    EXPECT_EQ(str(obj(in.at("users").as_array()[0]).at("uuid")), config.singBox.inboundUuid);
    const json::object& inTls = obj(in.at("tls"));
    EXPECT_EQ(str(inTls.at("server_name")), "camouflage-b.test");
    const json::object& inReality = obj(inTls.at("reality"));
    EXPECT_EQ(str(obj(inReality.at("handshake")).at("server")), "camouflage-b.test");
    // The config supplies no inbound key pair, so the first start of a new manager uses pool entry
    // 0. The log line checked below reports that index.
    EXPECT_EQ(str(inReality.at("private_key")), manager->realityKeyPair(0)->second);
    EXPECT_EQ(inReality.at("short_id").as_array(), ids(config.singBox.inboundShortIds));
    const json::object& out = obj(document.at("outbounds").as_array()[0]);
    // 51900 is the port of the next hop's inbound; the proxy's own listen port is the 51812 above.
    EXPECT_EQ(out.at("server_port").as_int64(), 51900);
    EXPECT_EQ(str(obj(out.at("tls")).at("server_name")), "camouflage-a.test");
    EXPECT_EQ(str(obj(obj(out.at("tls")).at("reality")).at("short_id")), "a1b2c3d4e5f6");
    EXPECT_EQ(capture->containing("Private key index set: 0").size(), 1u);
    EXPECT_EQ(capture->containing("Starting PROXY VPN...").size(), 1u);
    // The recorded config repeats the supplied values, with instanceId filled in from the start: 1
    // for this manager's first instance.
    EXPECT_EQ(*manager->chainSingBoxConfig(12), (VPNManager::SingBoxConfig{1, config.singBox.inboundUuid,
                                                                           config.singBox.inboundShortIds,
                                                                           config.singBox.outboundPublicKey,
                                                                           config.singBox.outboundShortIds,
                                                                           config.singBox.outboundAddress, 51900,
                                                                           config.singBox.outboundUuid, {}}));
    // Without a requester's address the inbound takes any.
    EXPECT_FALSE(document.contains("route"));
}

// The hop before this one alone may use the inbound's user id; every other
// address meets a reject rule.
TEST_F(ManagerTest, AProxyTakesItsUserOnlyFromTheRequestersAddress) {
    auto config = proxyConfig(12, nextHop.publicKey);
    // The one change from the previous test. A non-empty source is what makes the document gain a
    // route section.
    config.singBox.inboundSource = "198.51.100.6";
    manager->connectAsProxy(config, {false, true}, {true, false});
    ASSERT_EQ(manager->workingType(), WorkingType::PROXY) << capture->all();
    const json::object document = lastDocument();
    // Tags are read from the document, so the rules are checked against the names in use there
    // rather than against literals repeated here.
    const json::string in = obj(document.at("inbounds").as_array()[0]).at("tag").as_string();
    const json::string out = obj(document.at("outbounds").as_array()[0]).at("tag").as_string();
    const json::array& rules = obj(document.at("route")).at("rules").as_array();
    // Exactly two rules, and the order carries the meaning: the accepting rule has to come before
    // the reject, which matches the whole inbound and would otherwise refuse the requester too.
    ASSERT_EQ(rules.size(), 2u);
    // A bare address becomes a /32, a range of exactly one host.
    EXPECT_EQ(obj(rules[0]), (json::object{{"inbound", {in}},
                                           {"source_ip_cidr", {"198.51.100.6/32"}},
                                           {"action", "route"},
                                           {"outbound", out}}));
    EXPECT_EQ(obj(rules[1]), (json::object{{"inbound", {in}}, {"action", "reject"}}));
}

// An empty list must still be written as an empty JSON array. A missing key would make at() throw
// here, and a null would make as_array() throw.
TEST_F(ManagerTest, ProxyWithoutShortIdsHasAnEmptyArray) {
    auto config = proxyConfig(3, nextHop.publicKey);
    config.singBox.inboundShortIds.clear();
    EXPECT_NO_THROW(manager->connectAsProxy(config, {true, false}, {true, false}));
    const json::object document = lastDocument();
    EXPECT_TRUE(obj(obj(obj(document.at("inbounds").as_array()[0]).at("tls")).at("reality"))
                    .at("short_id")
                    .as_array()
                    .empty());
}

// Each string breaks a different rule: empty, not a number, below 1, one above 65535, beyond 32
// bits, negative, and digits followed by other characters. The last kind would pass a parser that
// stops at the first non-digit, reading "5180x" as 5180.
TEST_F(ManagerTest, ProxyListenPortMustBeAPort) {
    for (const char* port : {"", "abc", "0", "65536", "99999999999", "-5", "518 1", "5180x"}) {
        auto config = proxyConfig(3, nextHop.publicKey);
        config.listenPort = port;
        EXPECT_NO_THROW(EXPECT_FALSE(manager->connect(config, WorkingType::PROXY, {true, false}, {true, false})))
            << port;
        // Chain 3 is reused by each round and by the final connect, which works only if a refusal
        // leaves no entry behind.
        EXPECT_TRUE(manager->activeChainIndexes().empty()) << port;
    }
    EXPECT_TRUE(documents().empty());
    auto config = proxyConfig(3, nextHop.publicKey);
    // The highest valid port is accepted, so the upper bound is inclusive.
    config.listenPort = "65535";
    EXPECT_TRUE(manager->connect(config, WorkingType::PROXY, {true, false}, {true, false}));
}

// Valid indexes end at 99; -1 and 100 lie just outside the range on either side. Both the proxy
// and the exit role must refuse them.
TEST_F(ManagerTest, ChainIndexOutsideTheRangeIsRefused) {
    for (const int chain : {-1, 100, 1000}) {
        // Built for chain 0 and changed afterwards, so that only the index is wrong. Building it
        // for chain 100 would give the listen port "518100", and the refusal could then come from
        // the port.
        auto config = proxyConfig(0, nextHop.publicKey);
        config.chainIndex = chain;
        config.listenPort = "51800";
        EXPECT_FALSE(manager->connect(config, WorkingType::PROXY, {true, false}, {true, false})) << chain;
        EXPECT_FALSE(manager->connect(exitConfig(chain), WorkingType::SERVER, {true, false}, {true, false}));
    }
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_TRUE(documents().empty());
    // The last index in range starts normally.
    EXPECT_TRUE(manager->connect(exitConfig(99), WorkingType::SERVER, {true, false}, {true, false}));
}

// tags and ports run in parallel: ports[i] is the listen port of the inbound tagged tags[i], in
// document order.
struct ExitCase {
    AccessHost access;
    std::vector<std::string> tags;
    std::vector<std::int64_t> ports;
    const char* logText;
};

// The exit has one inbound for each camouflage host and keeps those whose flag is set. The kept
// ones hold their own port and order, so the second alone still listens on 51901.
TEST_F(ManagerTest, ExitKeepsTheInboundsItsHostsAllow) {
    const ExitCase cases[] = {
        {{true, false}, {"vless-in-google"}, {51900}, "Starting SERVER VPN (YANDEX)..."},
        {{false, true}, {"vless-in-yandex"}, {51901}, "Starting SERVER VPN ( AND GOOGLE)..."},
        {{true, true}, {"vless-in-google", "vless-in-yandex"}, {51900, 51901}, "Starting SERVER VPN ()..."},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.logText);
        // Each round counts its own start message, so lines from earlier rounds must be gone.
        capture->clear();
        manager->connectAsServer(exitConfig(4), c.access);
        ASSERT_EQ(manager->workingType(), WorkingType::SERVER) << capture->all();
        EXPECT_EQ(capture->containing(c.logText).size(), 1u) << capture->all();
        expectNoPlaceholder(documents().back());
        const json::object document = lastDocument();
        // The exit's statistics port is 53000 although the chain index is 4; clients and proxies
        // use 52900 plus their index.
        EXPECT_EQ(str(obj(obj(document.at("experimental")).at("clash_api")).at("external_controller")),
                  "127.0.0.1:53000");
        const json::array& inbounds = document.at("inbounds").as_array();
        // Fatal on purpose: the loop indexes c.tags and c.ports by the position in this array.
        ASSERT_EQ(inbounds.size(), c.tags.size());
        for (std::size_t i = 0; i < inbounds.size(); ++i) {
            EXPECT_EQ(str(obj(inbounds[i]).at("tag")), c.tags[i]);
            EXPECT_EQ(obj(inbounds[i]).at("listen_port").as_int64(), c.ports[i]);
            // Looked up by tag and not by position, because a lone inbound sits at index 0
            // whichever host it belongs to.
            const std::string host = c.tags[i] == "vless-in-google" ? "camouflage-a.test" : "camouflage-b.test";
            EXPECT_EQ(str(obj(obj(inbounds[i]).at("tls")).at("server_name")), host);
        }
        manager->disconnect(4);
    }
    capture->clear();
    // With neither host the exit would have no inbound left, so it is refused. Chain 4 was
    // released by the last round, so no earlier entry can satisfy or spoil the checks.
    manager->connectAsServer(exitConfig(4), {false, false});
    EXPECT_EQ(capture->containing("cannot connect because no access to any host providers.").size(), 1u);
    EXPECT_FALSE(manager->chainSingBoxConfig(4));
    EXPECT_TRUE(manager->activeChainIndexes().empty());
}

// exitConfig sets only the chain index, so the user id and short ids have to come from the
// manager. The previous hop needs the same values, hence the comparison of the recorded config
// with the document.
TEST_F(ManagerTest, ExitGeneratesAndRecordsItsUserIdAndShortIds) {
    manager->connectAsServer(exitConfig(6), {true, true});
    const auto recorded = manager->chainSingBoxConfig(6);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->inboundUuid.size(), 36u);
    ASSERT_EQ(recorded->inboundShortIds.size(), 3u);
    // Six random bytes each, written as twelve hex digits.
    for (const auto& id : recorded->inboundShortIds) EXPECT_EQ(id.size(), 12u);
    const json::object document = lastDocument();
    // Both inbounds share one user id, one list of short ids and one private key, so a previous
    // hop can use either with the same credentials.
    for (const json::value& inbound : document.at("inbounds").as_array()) {
        EXPECT_EQ(str(obj(obj(inbound).at("users").as_array()[0]).at("uuid")), recorded->inboundUuid);
        const json::object& reality = obj(obj(obj(inbound).at("tls")).at("reality"));
        EXPECT_EQ(reality.at("short_id").as_array(), ids(recorded->inboundShortIds));
        EXPECT_EQ(str(reality.at("private_key")), manager->realityKeyPair(0)->second);
    }
}

// Two proxies run first, so that the exit's turn falls on pool entry 2. The supplied pair must
// then appear there and at entry 0, while entry 1 keeps its generated pair.
TEST_F(ManagerTest, SuppliedKeyPairIsPooledOnceTheStartSucceeded) {
    manager->connectAsProxy(proxyConfig(1, nextHop.publicKey), {true, false}, {true, false}); // N = 0 for the next
    manager->connectAsProxy(proxyConfig(2, nextHop.publicKey), {true, false}, {true, false}); // N = 1 for the next
    const auto supplied = test_support::make_reality_keys();
    auto config = exitConfig(3);
    config.inboundPublicKey = supplied.publicKey;
    config.inboundPrivateKey = supplied.privateKey;
    const auto pair = std::make_pair(supplied.publicKey, supplied.privateKey);

    // A failed start leaves the pool as it was.
    const auto before = manager->realityKeyPairs();
    // The queued answer covers one start. The first attempt below fails on it, and the second,
    // with the same config and chain index, succeeds.
    record->queueStart({false, -1, "start refused by the test"});
    manager->connectAsServer(config, {true, false});
    EXPECT_EQ(manager->realityKeyPairs(), before);
    EXPECT_FALSE(manager->chainSingBoxConfig(3));

    manager->connectAsServer(config, {true, false});
    ASSERT_TRUE(manager->chainSingBoxConfig(3)) << capture->all();
    EXPECT_EQ(manager->realityKeyPair(2), pair);
    EXPECT_EQ(manager->realityKeyPair(0), pair);
    EXPECT_EQ(manager->realityKeyPair(1), before[1]);
    const json::object document = lastDocument();
    const json::object& reality = obj(obj(obj(document.at("inbounds").as_array()[0]).at("tls")).at("reality"));
    EXPECT_EQ(str(reality.at("private_key")), supplied.privateKey);
}

// The public half comes from one pair and the private half from another. A start with them would
// leave the previous hop holding a key this inbound cannot answer for, so the mismatch is refused
// before the backend is asked.
TEST_F(ManagerTest, SuppliedKeyPairMustBelongTogether) {
    const auto a = test_support::make_reality_keys();
    const auto b = test_support::make_reality_keys();
    auto config = proxyConfig(1, nextHop.publicKey);
    config.inboundPublicKey = a.publicKey;
    config.inboundPrivateKey = b.privateKey;
    const auto before = manager->realityKeyPairs();
    EXPECT_FALSE(manager->connect(config, WorkingType::PROXY, {true, false}, {true, false}));
    EXPECT_EQ(capture->containing("supplied inbound public key does not belong to its private key").size(), 1u);
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_EQ(manager->realityKeyPairs(), before);
    // Reporting the mismatch must not write the private key to the log, at whatever message level.
    for (const auto& message : capture->messages()) EXPECT_EQ(message.text.find(b.privateKey), std::string::npos);
}

// Three failures that return false without an entry: the backend refuses, OFF is no role to start,
// and there is no backend at all.
TEST_F(ManagerTest, BackendRefusalLeavesNoEntry) {
    record->queueStart({false, -1, "start refused by the test"});
    EXPECT_FALSE(manager->connect(proxyConfig(1, nextHop.publicKey), WorkingType::PROXY, {true, false}, {true, false}));
    EXPECT_EQ(capture->containing("Failed to start VPN with type:  PROXY start refused by the test").size(), 1u)
        << capture->all();
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_FALSE(manager->connect(exitConfig(1), WorkingType::OFF, {true, false}, {true, false}));
    EXPECT_TRUE(manager->activeChainIndexes().empty());

    // The braces make the argument a null pointer object; with empty parentheses the line would
    // declare a function. Endpoints are set so that they cannot be the cause of the refusal.
    VPNManagerSingBox without(std::unique_ptr<tarvel::vpn::SingBoxBackend>{});
    without.setTunnelEndpoints(testEndpoints());
    EXPECT_FALSE(without.connect(exitConfig(1), WorkingType::SERVER, {true, false}, {true, false}));
    EXPECT_TRUE(without.activeChainIndexes().empty());
}

// A duplicate index throws, unlike the other refusals, which return false. The chain that already
// runs must stay as it was.
TEST_F(ManagerTest, ChainIndexAlreadyExists) {
    ASSERT_TRUE(manager->connect(proxyConfig(1, nextHop.publicKey), WorkingType::PROXY, {true, false}, {true, false}));
    try {
        manager->connect(exitConfig(1), WorkingType::SERVER, {true, false}, {true, false});
        // Reached only if connect returns; without it the test would pass when nothing is thrown.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "VPNManagerLinux::connect, chain index already exists!");
    }
    // Still the first instance and still a single document: the rejected exit neither replaced the
    // proxy nor reached the backend.
    EXPECT_EQ(manager->chainSingBoxConfig(1)->instanceId, 1);
    EXPECT_EQ(documents().size(), 1u);
}

// The first exit drops one inbound from its document. If that altered the shared template, the
// second exit, allowed both hosts, would find only one inbound left.
TEST_F(ManagerTest, DocumentsOfOneTemplateAreIndependent) {
    manager->connectAsServer(exitConfig(1), {true, false});
    manager->disconnect(1);
    manager->connectAsServer(exitConfig(1), {true, true});
    EXPECT_EQ(lastDocument().at("inbounds").as_array().size(), 2u);
}

TEST_F(ManagerTest, PortHeldOverThreeSecondsFailsWithoutEntry) {
    // Occupies the statistics port of chain 8, 52900 + 8, the way an instance that is still
    // shutting down would.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(52908);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    // The steady clock is unaffected by changes to the system time, so the lower bound on the wait
    // holds.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(manager->connect(proxyConfig(8, nextHop.publicKey), WorkingType::PROXY, {true, false}, {true, false}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    EXPECT_EQ(capture->containing("clash api port still busy: 52908 - the previous instance has not released it").size(),
              1u)
        << capture->all();
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_TRUE(documents().empty());
    ::close(holder);
    // With the holder closed the same chain connects, so the timeout left nothing behind that
    // blocks a retry.
    EXPECT_TRUE(manager->connect(proxyConfig(8, nextHop.publicKey), WorkingType::PROXY, {true, false}, {true, false}));
}

} // namespace
