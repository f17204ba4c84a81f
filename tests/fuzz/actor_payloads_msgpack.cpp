// Fuzz target: the actor index's payloads (new actor, actor lists, id sets, digests, actor request).
// The first byte picks the decoder; see support/payload_families.h.

#include "support/payload_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ActorPayloads::fuzz(data, size);
    return 0;
}
