// The committed seeds of the stand-in core's fuzz targets say what their
// names say. The hello seeds were made by an outside implementation
// (Python's X25519, BLAKE2b and ChaCha20-Poly1305), so the accepted one also
// checks the hello format against it.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>
#include <sodium.h>

#include "core_config.h"
#include "dns_message.h"
#include "hello.h"
#include "rule_set.h"
#include "sniff.h"
#include "tarvel_vpn_core.h"

#include "support/file_text.h"

namespace {

using namespace tarvel::standin;

// Target is the directory and name the file: "vpn_core_config" and "client.json" read
// tests/fuzz/corpus/vpn_core_config/client.json under the source directory. Renaming a seed breaks
// the test that names it.
std::string seed(const std::string& target, const std::string& name) {
    return test_support::file_text(std::filesystem::path(MIRELK_SOURCE_DIR) / "tests/fuzz/corpus" / target / name);
}

TEST(StandinFuzzSeeds, DocumentsReadAsNamed) {
    for (const char* name : {"client.json", "relay.json", "exit.json"}) {
        CoreConfig config;
        EXPECT_EQ(validateConfig(seed("vpn_core_config", name), config), 0) << name;
    }
    CoreConfig config;
    // The exact code matters: the seed has to get as far as the tag check, not fail earlier as bad
    // JSON.
    EXPECT_EQ(validateConfig(seed("vpn_core_config", "dangling_tag.json"), config), TARVEL_CORE_BAD_TAG);
}

TEST(StandinFuzzSeeds, HellosReadAsNamed) {
    // sodium_init gives 1 when an earlier test already ran it, so only a negative result is a
    // failure.
    ASSERT_GE(::sodium_init(), 0);
    // The inbound of the hello fuzz target, at the time the seeds were made.
    Inbound inbound;
    // Private key bytes 1, 2, 3 and so on. The seeds are sealed to the matching public key, so
    // changing this pattern makes every sealed seed fail to open.
    for (std::size_t i = 0; i < inbound.privateKey.size(); ++i) inbound.privateKey[i] = static_cast<std::uint8_t>(i + 1);
    inbound.users = {Uuid{0xa3, 0xf9, 0xc2, 0xd7, 0x5e, 0x8b, 0x4c, 0x10, 0xb6, 0xd4, 0x7e, 0x2f, 0x90, 0xa1, 0xc8, 0x5d}};
    inbound.shortIds = {{0x7c, 0x5d}, {}};
    inbound.serverName = "relay.test";
    // The time the accepted seed carries. It is passed to checkHello in place of the real clock,
    // or the seed would soon fall out of the allowed skew.
    constexpr std::int64_t kSeedTime = 1'800'000'000;

    const auto bytesOf = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    // Gives the first reason for a refusal, or empty. checkHello reads what openHello filled in,
    // so it runs only after a clean opening; the caller can then look at the fields.
    const auto check = [&](const std::string& text, OpenedHello& hello) {
        std::string why = openHello(bytesOf(text), inbound.privateKey, hello);
        return why.empty() ? checkHello(hello, inbound, kSeedTime) : why;
    };
    OpenedHello hello;
    EXPECT_EQ(check(seed("vpn_core_hello", "accepted.bin"), hello), "");
    EXPECT_EQ(hello.fields.host, "target.test");
    EXPECT_EQ(hello.fields.port, 7000);
    EXPECT_EQ(hello.fields.time, kSeedTime);
    EXPECT_EQ(check(seed("vpn_core_hello", "wrong_user.bin"), hello), "unknown user id");
    EXPECT_EQ(check(seed("vpn_core_hello", "truncated.bin"), hello), "malformed hello");
    HelloFields fields;
    // This seed is the plain field block without a seal, so it goes straight to the decoder.
    ASSERT_TRUE(decodeHelloFields(bytesOf(seed("vpn_core_hello", "fields.bin")), fields));
    EXPECT_EQ(fields.serverName, "relay.test");
    EXPECT_EQ(fields.shortId, (ShortId{0x7c, 0x5d}));
}

TEST(StandinFuzzSeeds, RuleSetsReadAsNamed) {
    // Most callers pass a temporary string that is gone when the statement ends, while the set is
    // matched later. A decoded RuleSet must therefore own what it keeps and not point into these
    // bytes.
    const auto decode = [](const std::string& bytes) {
        return RuleSet::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    };
    const auto list = decode(seed("vpn_core_rule_set", "list.srs"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->matches("exact.test", {}));
    EXPECT_TRUE(list->matches("www.ads.test", {}));
    EXPECT_FALSE(list->matches("www.exact.test", {}));
    // The address has to match by itself, with no host name known.
    const std::uint8_t listed[4] = {203, 0, 113, 9};
    EXPECT_TRUE(list->matches("", listed));
    EXPECT_FALSE(decode(seed("vpn_core_rule_set", "truncated.srs")));
    // The bodies, behind the head and compression the fuzz target adds.
    const auto wrapped = [&](const std::string& body) {
        // compressBound gives the worst-case size for the buffer. compress then stores the real
        // size in the same variable, and the resize drops the unused zeros that would otherwise
        // trail the stream.
        uLongf size = ::compressBound(static_cast<uLong>(body.size()));
        std::string out(size, '\0');
        ::compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                   static_cast<uLong>(body.size()));
        out.resize(size);
        return decode("SRS\x01" + out);
    };
    const auto body = wrapped(seed("vpn_core_rule_set", "list_body.bin"));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->matches("ads.test", {}));
    const auto logical = wrapped(seed("vpn_core_rule_set", "logical_body.bin"));
    ASSERT_TRUE(logical);
    // Names are checked against two rules, one of them inverted: c.test is taken by the inverted
    // rule, and b.test must slip past both.
    EXPECT_EQ(logical->ruleCount(), 2u);
    EXPECT_TRUE(logical->matches("tracker.example", {}));
    EXPECT_TRUE(logical->matches("c.test", {})) << "the inverted rule";
    EXPECT_FALSE(logical->matches("b.test", {}));
}

TEST(StandinFuzzSeeds, FirstBytesReadAsNamed) {
    const auto bytesOf = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const auto query = bytesOf(seed("vpn_tun_first_bytes", "dns_query.bin"));
    const auto question = readDnsQuestion(query);
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->type, 1);
    // The same host has to come out of a plain HTTP head and out of a TLS client hello.
    EXPECT_EQ(sniffHost(bytesOf(seed("vpn_tun_first_bytes", "http_head.txt"))), "direct.test");
    EXPECT_EQ(sniffHost(bytesOf(seed("vpn_tun_first_bytes", "tls_client_hello.bin"))), "direct.test");
}

} // namespace
