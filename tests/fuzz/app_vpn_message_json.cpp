// Fuzz target: the JSON reader of VPN messages (bodies of the REST channel).

#include "SRC/connector/vpn_message.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::json_round_trip<VPNMessage, fuzz::Bytes::Same>(data, size);
    return 0;
}
