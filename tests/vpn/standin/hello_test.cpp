#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "hello.h"

namespace {

using namespace tarvel::standin;

struct Hop {
    Inbound inbound;
    Outbound outbound;
};

Hop makeHop() {
    if (::sodium_init() < 0) return {};
    Hop hop;
    ::randombytes_buf(hop.inbound.privateKey.data(), hop.inbound.privateKey.size());
    ::crypto_scalarmult_base(hop.outbound.publicKey.data(), hop.inbound.privateKey.data());
    ::randombytes_buf(hop.outbound.uuid.data(), hop.outbound.uuid.size());
    hop.inbound.users = {Uuid{}, hop.outbound.uuid};
    hop.outbound.shortId = {0x0a, 0x1b};
    hop.inbound.shortIds = {{0xff}, hop.outbound.shortId};
    hop.outbound.serverName = hop.inbound.serverName = "relay.test";
    hop.inbound.tag = "vless-in-1";
    return hop;
}

std::string check(const Inbound& inbound, const std::vector<std::uint8_t>& bytes) {
    Hello hello;
    if (readHello(bytes, hello) != HelloRead::Complete) return "(incomplete)";
    return checkHello(bytes, hello, inbound);
}

TEST(StandinHello, CarriesTheTargetAndPassesTheRightHop) {
    const Hop hop = makeHop();
    const std::vector<std::uint8_t> bytes = makeHello(hop.outbound, "target.test", 7000);
    Hello hello;
    ASSERT_EQ(readHello(bytes, hello), HelloRead::Complete);
    EXPECT_EQ(hello.size, bytes.size());
    EXPECT_EQ(hello.host, "target.test");
    EXPECT_EQ(hello.port, 7000);
    EXPECT_EQ(hello.serverName, "relay.test");
    EXPECT_EQ(hello.uuid, hop.outbound.uuid);
    EXPECT_EQ(checkHello(bytes, hello, hop.inbound), "");
    // Bytes after the hello are not part of it.
    std::vector<std::uint8_t> more = bytes;
    more.push_back(42);
    ASSERT_EQ(readHello(more, hello), HelloRead::Complete);
    EXPECT_EQ(hello.size, bytes.size());
}

TEST(StandinHello, EachWrongValueIsRefusedForItsReason) {
    const Hop hop = makeHop();
    const struct {
        const char* what;
        void (*edit)(Outbound&);
        const char* reason;
    } cases[] = {
        {"user id", [](Outbound& o) { o.uuid[0] ^= 1; }, "unknown user id"},
        {"short id", [](Outbound& o) { o.shortId = {0x0a, 0x1c}; }, "unknown short id"},
        {"server name", [](Outbound& o) { o.serverName = "other.test"; }, "wrong server name"},
        {"key", [](Outbound& o) { o.publicKey[5] ^= 0x40; }, "wrong key"},
    };
    for (const auto& c : cases) {
        Outbound wrong = hop.outbound;
        c.edit(wrong);
        EXPECT_EQ(check(hop.inbound, makeHello(wrong, "target.test", 7000)), c.reason) << c.what;
    }
    // An inbound without short ids takes only the empty one.
    Inbound open = hop.inbound;
    open.shortIds.clear();
    Outbound empty = hop.outbound;
    empty.shortId.clear();
    EXPECT_EQ(check(open, makeHello(empty, "t.test", 1)), "");
    EXPECT_EQ(check(open, makeHello(hop.outbound, "t.test", 1)), "unknown short id");
}

TEST(StandinHello, AChangedByteBreaksTheMac) {
    const Hop hop = makeHop();
    const std::vector<std::uint8_t> bytes = makeHello(hop.outbound, "target.test", 7000);
    // Every byte after the magic is covered (a length byte may also make the
    // frame unreadable).
    for (std::size_t i = 4; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> changed = bytes;
        changed[i] ^= 0x01;
        EXPECT_NE(check(hop.inbound, changed), "") << "byte " << i;
    }
}

TEST(StandinHello, ReadsOnlyWhatHasArrivedAndRefusesStrangers) {
    const Hop hop = makeHop();
    const std::vector<std::uint8_t> bytes = makeHello(hop.outbound, "target.test", 7000);
    Hello hello;
    for (std::size_t size = 4; size < bytes.size(); ++size)
        EXPECT_EQ(readHello(std::span(bytes.data(), size), hello), HelloRead::NeedMore) << size;
    const std::vector<std::uint8_t> http = {'G', 'E', 'T', ' '};
    EXPECT_EQ(readHello(std::span(http.data(), 1), hello), HelloRead::Malformed);
    const std::vector<std::uint8_t> tls = {0x16, 0x03, 0x01};
    EXPECT_EQ(readHello(tls, hello), HelloRead::Malformed);

    // Length bytes out of range: short id over 8, empty server name, port 0.
    const std::size_t shortIdAt = 4 + 32 + 16;
    std::vector<std::uint8_t> longShortId = bytes;
    longShortId[shortIdAt] = 9;
    EXPECT_EQ(readHello(longShortId, hello), HelloRead::Malformed);
    std::vector<std::uint8_t> noName = bytes;
    noName[shortIdAt + 1 + bytes[shortIdAt]] = 0;
    EXPECT_EQ(readHello(noName, hello), HelloRead::Malformed);
    std::vector<std::uint8_t> portZero = bytes;
    portZero[bytes.size() - 34] = 0;
    portZero[bytes.size() - 33] = 0;
    EXPECT_EQ(readHello(portZero, hello), HelloRead::Malformed);
    EXPECT_LE(bytes.size(), kHelloMaxSize);
}

} // namespace
