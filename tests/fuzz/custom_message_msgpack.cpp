// Fuzz target: the Custom message payload of the VPN connector.
// The first byte picks the decoder; see support/payload_families.h.

#include "support/payload_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CustomPayloads::fuzz(data, size);
    return 0;
}
