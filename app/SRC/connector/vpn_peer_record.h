#pragma once

// Tells apart the VPN records that arrive as the bytes of a Custom message:
// a VPN message, an offers table, a country announcement (current or older
// form) or an offers request (one boolean). The decoders are tried in that
// order; announcements without an actor or a country are refused.

#include <optional>
#include <string>
#include <variant>

#include "SRC/connector/vpn_country_messages.h"
#include "SRC/connector/vpn_message.h"

struct VpnOffersRequest {
    bool value = false;
    friend bool operator==(const VpnOffersRequest&, const VpnOffersRequest&) = default;
};

using VpnPeerRecord =
    std::variant<VPNMessage, VpnOffers, VpnCountryCapabilityMessage, VpnCountryMessage, VpnOffersRequest>;

// The record the bytes hold, or nothing (each refusal logged at level
// Critical). Never throws.
std::optional<VpnPeerRecord> decodeVpnPeerRecord(const std::string& bytes);
