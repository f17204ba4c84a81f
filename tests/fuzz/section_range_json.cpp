// Fuzz target: the json reader of SectionRange.

#include "chain/section.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::json_round_trip<SectionRange, fuzz::Bytes::Same>(data, size);
    return 0;
}
