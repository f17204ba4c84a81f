// Fuzz target: the json reader of Section.

#include "chain/section.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::json_round_trip<Section>(data, size);
    return 0;
}
