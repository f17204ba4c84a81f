#pragma once

// The VPN records that arrive as the bytes of a Custom message, one decoder
// per selector value (see payload_families.h).

#include "SRC/connector/vpn_peer_record.h"
#include "support/payload_families.h"

namespace fuzz {

using VpnPayloads = Family<Entry<VPNMessage>, Entry<VpnOffers>, Entry<VpnCountryCapabilityMessage>,
                           Entry<VpnCountryMessage>, Entry<bool>>;

} // namespace fuzz
