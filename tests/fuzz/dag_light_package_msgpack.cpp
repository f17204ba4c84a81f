// Fuzz target: the msgpack reader of DagLightPackage.

#include "chain/section_sync.h"
#include "support/round_trip.h"

// Adds an order check on light_transactions to the round trip; it must be declared before a use
// that would instantiate the primary template.
template <>
void fuzz::check_invariants(const DagLightPackage& value) {
    check_order(value.light_transactions);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::msgpack_round_trip<DagLightPackage, fuzz::Bytes::MayDiffer>(data, size);
    return 0;
}
