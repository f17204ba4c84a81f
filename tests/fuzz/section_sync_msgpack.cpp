// Fuzz target: the msgpack reader of SectionSync.

#include "chain/section_sync.h"
#include "support/round_trip.h"

// Round-trips a SectionSync, where the repacked bytes may differ from the input, with an added
// check on the order of section_transactions.
template <>
void fuzz::check_invariants(const SectionSync& value) {
    check_order(value.section_transactions);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::msgpack_round_trip<SectionSync, fuzz::Bytes::MayDiffer>(data, size);
    return 0;
}
