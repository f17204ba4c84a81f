// Fuzz target: the json reader of Section.

#include "chain/section.h"
#include "support/round_trip.h"

template <>
void fuzz::check_invariants(const Section& value) {
    check_order(value.transactions);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::json_round_trip<Section, fuzz::Bytes::MayDiffer>(data, size);
    return 0;
}
