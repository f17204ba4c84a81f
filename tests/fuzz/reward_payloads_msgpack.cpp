// Fuzz target: reward requests.
// The first byte picks the decoder; see support/payload_families.h.

#include "support/payload_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RewardPayloads::fuzz(data, size);
    return 0;
}
