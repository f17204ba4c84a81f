// Fuzzes what a connecting peer controls at a hop of the stand-in VPN core:
// the bytes of its hello, read as they arrive and checked against an inbound
// with a fixed REALITY key, one user id and two short ids.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include <sodium.h>

#include "hello.h"

namespace {

tarvel::standin::Inbound makeInbound() {
    tarvel::standin::Inbound inbound;
    inbound.tag = "vless-in-1";
    for (std::size_t i = 0; i < inbound.privateKey.size(); ++i) inbound.privateKey[i] = static_cast<std::uint8_t>(i + 1);
    inbound.users = {tarvel::standin::Uuid{0xa3, 0xf9, 0xc2, 0xd7, 0x5e, 0x8b, 0x4c, 0x10,
                                           0xb6, 0xd4, 0x7e, 0x2f, 0x90, 0xa1, 0xc8, 0x5d}};
    inbound.shortIds = {{0x7c, 0x5d}, {}};
    inbound.serverName = "relay.test";
    return inbound;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = ::sodium_init() >= 0;
    static const tarvel::standin::Inbound inbound = makeInbound();
    if (!ready) return 0;
    const std::span<const std::uint8_t> bytes(data, std::min(size, tarvel::standin::kHelloMaxSize + 64));
    tarvel::standin::Hello hello;
    // As the hop reads: growing prefixes until the hello is complete or bad.
    for (std::size_t have = 1; have <= bytes.size(); ++have) {
        const auto state = tarvel::standin::readHello(bytes.first(have), hello);
        if (state == tarvel::standin::HelloRead::Malformed) return 0;
        if (state == tarvel::standin::HelloRead::Complete) {
            (void)tarvel::standin::checkHello(bytes.first(have), hello, inbound);
            return 0;
        }
    }
    return 0;
}
