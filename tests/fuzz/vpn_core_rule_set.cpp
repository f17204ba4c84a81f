// Fuzzes the stand-in VPN core's rule-set reader: a filter list is a file a
// web server chose. Each input is read twice: as a whole file, and as the
// rules behind a valid head and compression (so the fuzzer reaches the
// rules without forging zlib checksums); what reads is then matched.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "rule_set.h"

namespace {

void readAndMatch(std::span<const std::uint8_t> bytes) {
    const auto set = tarvel::standin::RuleSet::decode(bytes);
    if (!set) return;
    const std::uint8_t v4[4] = {203, 0, 113, 7};
    const std::uint8_t v6[16] = {0x20, 0x01, 0x0d, 0xb8};
    for (const std::string_view name : {"exact.test", "www.ads.test", "B.TEST.", "", "a..b"}) {
        (void)set->matches(name, {});
        (void)set->matches(name, v4);
        (void)set->matches(name, v6);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readAndMatch(std::span(data, size));
    if (size > (1u << 20)) return 0;
    std::vector<std::uint8_t> file{'S', 'R', 'S', 1};
    uLongf room = ::compressBound(static_cast<uLong>(size));
    file.resize(4 + room);
    if (::compress(file.data() + 4, &room, data, static_cast<uLong>(size)) != Z_OK) return 0;
    file.resize(4 + room);
    readAndMatch(file);
    return 0;
}
