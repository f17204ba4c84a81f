#pragma once

// What VPN-offering nodes announce about their exits: the current country
// announcement, the older one without access flags, and the offers table
// (countries to offering nodes). An exit of this program answers a peer's
// offers request with the current announcement; the others it only reads.

#include <cstdint>
#include <map>
#include <string>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

// The kind text of the current announcement; other kinds are not taken as one.
inline constexpr const char* kVpnCountryCapabilityKind = "vpn_country_capability_v1";

struct VpnCountryCapabilityMessage {
    std::string kind = kVpnCountryCapabilityKind;
    ActorId actor;
    std::string country;
    bool status = false;
    // A tarvel::vpn::VPNManager::VPNType, as the number that travels.
    std::int32_t type = 1;
    bool accessFirstHost = false;
    bool accessSecondHost = false;

    friend bool operator==(const VpnCountryCapabilityMessage&, const VpnCountryCapabilityMessage&) = default;

    OSTREL_REFLECT(VpnCountryCapabilityMessage, kind, actor, country, status, type, accessFirstHost,
                   accessSecondHost)
};

struct VpnCountryMessage {
    ActorId actor;
    std::string country;
    bool status = false;
    std::int32_t type = 1;

    friend bool operator==(const VpnCountryMessage&, const VpnCountryMessage&) = default;

    OSTREL_REFLECT(VpnCountryMessage, actor, country, status, type)
};

struct VPNStatus {
    bool status = false;
    std::int32_t type = 1;

    friend bool operator==(const VPNStatus&, const VPNStatus&) = default;

    OSTREL_REFLECT(VPNStatus, status, type)
};

// Country name to offering node to its state. The ids are taken as the peer
// wrote them; check one before it names anything.
using VpnOffers = std::map<std::string, std::map<ActorId, VPNStatus>>;
