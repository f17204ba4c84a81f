// The host names a TUN device's connections give in their first bytes.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sniff.h"
#include "support/tls_client_hello.h"

namespace {

using tarvel::standin::sniffHost;
using tarvel::standin::sniffWantsMore;

// Takes one byte for each character. A literal becomes a std::string first, which ends at its
// first NUL, so input with a zero byte inside has to be built another way.
std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// An empty host is the one answer for every input that yields no name, whatever the reason. A
// found name comes back in lower case and without its port: "Direct.Test" and "direct.test:8080"
// both give "direct.test". The m[6] case overwrites the top byte of the handshake length, behind
// the five-byte record header and the type byte.
TEST(Sniff, ReadsTheServerNameAndTheHostHeader) {
    const struct Case {
        const char* what;
        std::vector<std::uint8_t> first;
        std::string host;
    } cases[] = {
        {"TLS", test_support::tls_client_hello("Direct.Test"), "direct.test"},
        {"HTTP", bytes("GET / HTTP/1.1\r\nUser-Agent: x\r\nHost: direct.test:8080\r\n\r\n"), "direct.test"},
        {"HTTP, no host", bytes("GET / HTTP/1.0\r\n\r\n"), ""},
        {"HTTP, an address in brackets", bytes("GET / HTTP/1.1\r\nHost: [::1]:80\r\n\r\n"), ""},
        {"HTTP, head not ended", bytes("GET / HTTP/1.1\r\nHost: direct.test\r\n"), ""},
        {"not a request line", bytes("hello\r\nHost: direct.test\r\n\r\n"), ""},
        {"TLS cut", [] { auto m = test_support::tls_client_hello("direct.test"); m.resize(m.size() - 4); return m; }(), ""},
        {"TLS, a name with a slash", test_support::tls_client_hello("a/b.test"), ""},
        {"TLS, a name over 253 bytes", test_support::tls_client_hello(std::string(254, 'a')), ""},
        {"TLS, lengths past the record",
         [] { auto m = test_support::tls_client_hello("direct.test"); m[6] = 0xff; return m; }(), ""},
        {"nothing", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sniffHost(c.first), c.host) << c.what;
}

// More bytes are wanted only while what has come could still grow into a TLS record or a request
// head. A finished one, or a start that fits neither, ends the wait.
TEST(Sniff, WaitsOnlyForRecordsAndHeadsBegun) {
    const auto hello = test_support::tls_client_hello("direct.test");
    EXPECT_TRUE(sniffWantsMore({}));
    EXPECT_TRUE(sniffWantsMore(std::vector<std::uint8_t>(hello.begin(), hello.begin() + 3)));
    EXPECT_TRUE(sniffWantsMore(std::vector<std::uint8_t>(hello.begin(), hello.end() - 1)));
    EXPECT_FALSE(sniffWantsMore(hello));
    EXPECT_TRUE(sniffWantsMore(bytes("GE")));
    EXPECT_TRUE(sniffWantsMore(bytes("GET / HTTP/1.1\r\n")));
    EXPECT_FALSE(sniffWantsMore(bytes("GET / HTTP/1.1\r\n\r\n")));
    EXPECT_FALSE(sniffWantsMore(bytes("SSH-2.0-client\r\n")));
    EXPECT_FALSE(sniffWantsMore(bytes("\x01\x02\x03")));
}

} // namespace
