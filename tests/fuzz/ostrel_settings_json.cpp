// Fuzz target: the json reader of OstrelSettings.

#include "utils/ostrel_settings.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::json_round_trip<OstrelSettings, fuzz::Bytes::Same>(data, size);
    return 0;
}
