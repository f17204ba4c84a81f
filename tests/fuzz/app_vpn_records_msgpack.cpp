// Fuzz target: the VPN records of Custom messages. The first byte picks the
// decoder (support/vpn_families.h); the receiver's decode order runs on the
// payload as well.

#include "support/vpn_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::VpnPayloads::fuzz(data, size);
    if (size > 0) (void)decodeVpnPeerRecord(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
