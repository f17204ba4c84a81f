// Fuzzes what a program on the machine controls at the stand-in core's TUN
// inbound before any hop is dialled: a DNS query's bytes (its question read,
// an empty answer made from it) and a connection's first bytes as the
// sniffer reads them for a host name.

#include <cstddef>
#include <cstdint>
#include <span>

#include "dns_message.h"
#include "sniff.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto question = tarvel::standin::readDnsQuestion(bytes)) {
        const auto answer = tarvel::standin::emptyDnsAnswer(bytes, *question, size % 2 == 0);
        if (!tarvel::standin::answersDnsQuestion(answer, *question)) __builtin_trap();
    }
    const std::string host = tarvel::standin::sniffHost(bytes);
    if (host.size() > 253) __builtin_trap();
    (void)tarvel::standin::sniffWantsMore(bytes);
    return 0;
}
