// Fuzzes what a connecting peer controls at a hop of the stand-in VPN core:
// the bytes of its hello, opened and checked against an inbound with a fixed
// REALITY key, one user id and two short ids; the same bytes read as the
// sealed hello fields; and what follows the hello as the frames of a hop
// stream under a fixed key.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <sodium.h>

#include "chunk_opener.h"
#include "hello.h"

namespace {

// The time the committed seeds were made at.
constexpr std::int64_t kSeedTime = 1'800'000'000;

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
    using namespace tarvel::standin;
    static const bool ready = ::sodium_init() >= 0;
    static const Inbound inbound = makeInbound();
    if (!ready) return 0;
    const std::span<const std::uint8_t> bytes(data, std::min<std::size_t>(size, kHelloSize + 4 * kMaxFrame));

    HelloFields fields;
    if (bytes.size() >= kHelloFieldsSize) (void)decodeHelloFields(bytes.first(kHelloFieldsSize), fields);
    if (bytes.size() < kHelloSize) return 0;
    OpenedHello hello;
    if (openHello(bytes.first(kHelloSize), inbound.privateKey, hello).empty())
        (void)checkHello(hello, inbound, kSeedTime);

    std::span<const std::uint8_t> rest = bytes.subspan(kHelloSize);
    if (rest.size() < kChunkHeaderSize) return 0;
    ChunkOpener opener;
    if (!opener.start(inbound.privateKey, rest.first<kChunkHeaderSize>())) return 0;
    rest = rest.subspan(kChunkHeaderSize);
    std::vector<std::uint8_t> chunk;
    while (rest.size() >= 2) {
        const std::size_t sealed = ChunkOpener::sealedSize(rest.first<2>());
        if (sealed == 0 || rest.size() - 2 < sealed) return 0;
        bool final = false;
        if (!opener.open(rest.subspan(2, sealed), chunk, final) || final) return 0;
        rest = rest.subspan(2 + sealed);
    }
    return 0;
}
