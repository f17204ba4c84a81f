// The committed seeds of the stand-in core's fuzz targets say what their
// names say. The hello seeds were made by an outside implementation
// (Python's X25519 and BLAKE2b), so the accepted one also checks the hello
// format against it.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "core_config.h"
#include "hello.h"
#include "tarvel_vpn_core.h"

#include "support/file_text.h"

namespace {

using namespace tarvel::standin;

std::string seed(const std::string& target, const std::string& name) {
    return test_support::file_text(std::filesystem::path(MIRELK_SOURCE_DIR) / "tests/fuzz/corpus" / target / name);
}

TEST(StandinFuzzSeeds, DocumentsReadAsNamed) {
    for (const char* name : {"client.json", "relay.json", "exit.json"}) {
        CoreConfig config;
        EXPECT_EQ(validateConfig(seed("vpn_core_config", name), config), 0) << name;
    }
    CoreConfig config;
    EXPECT_EQ(validateConfig(seed("vpn_core_config", "dangling_tag.json"), config), TARVEL_CORE_BAD_TAG);
}

TEST(StandinFuzzSeeds, HellosReadAsNamed) {
    ASSERT_GE(::sodium_init(), 0);
    // The inbound of the hello fuzz target.
    Inbound inbound;
    for (std::size_t i = 0; i < inbound.privateKey.size(); ++i) inbound.privateKey[i] = static_cast<std::uint8_t>(i + 1);
    inbound.users = {Uuid{0xa3, 0xf9, 0xc2, 0xd7, 0x5e, 0x8b, 0x4c, 0x10, 0xb6, 0xd4, 0x7e, 0x2f, 0x90, 0xa1, 0xc8, 0x5d}};
    inbound.shortIds = {{0x7c, 0x5d}, {}};
    inbound.serverName = "relay.test";

    const auto read = [](const std::string& text, Hello& hello) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        return readHello(bytes, hello);
    };
    const auto check = [&](const std::string& text) {
        Hello hello;
        if (read(text, hello) != HelloRead::Complete) return std::string("(incomplete)");
        return checkHello(std::vector<std::uint8_t>(text.begin(), text.end()), hello, inbound);
    };
    EXPECT_EQ(check(seed("vpn_core_hello", "accepted.bin")), "");
    EXPECT_EQ(check(seed("vpn_core_hello", "wrong_user.bin")), "wrong key"); // the MAC covers the user id
    Hello hello;
    EXPECT_EQ(read(seed("vpn_core_hello", "truncated.bin"), hello), HelloRead::NeedMore);
    ASSERT_EQ(read(seed("vpn_core_hello", "accepted.bin"), hello), HelloRead::Complete);
    EXPECT_EQ(hello.host, "target.test");
    EXPECT_EQ(hello.port, 7000);
}

} // namespace
