// Fuzz target: the msgpack reader of SectionSync.

#include "chain/section_sync.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::msgpack_round_trip<SectionSync>(data, size);
    return 0;
}
