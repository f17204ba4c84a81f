// Fuzz target: ShareConnections answers, a list of packed texts.

#include "support/payload_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fuzz_share_connections(data, size);
    return 0;
}
