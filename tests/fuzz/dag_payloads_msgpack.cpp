// Fuzz target: the DAG's payloads (verdicts, control ranges, hash intervals, sync answers, flags).
// The first byte picks the decoder; see support/payload_families.h.

#include "support/payload_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DagPayloads::fuzz(data, size);
    return 0;
}
