// Fuzz target: the file store's payloads (files, fragments, sizes, vectors, collections, directories).
// The first byte picks the decoder; see support/payload_families.h.

#include "support/payload_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DfsPayloads::fuzz(data, size);
    return 0;
}
