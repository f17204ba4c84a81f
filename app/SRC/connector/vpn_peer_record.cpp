/*
 * Finds out which VPN record some bytes hold by trying one decoder after another; the first that
 * accepts them decides the type. Only the current country announcement carries a kind to compare,
 * so changing the shape of a record can change which decoder takes another's bytes.
 */
#include "SRC/connector/vpn_peer_record.h"

#include "utils/logs_manager.h"
#include "utils/message_pack.h"

std::optional<VpnPeerRecord> decodeVpnPeerRecord(const std::string& bytes) {
    if (auto message = MessagePack::deserialize<VPNMessage>(bytes)) return VpnPeerRecord(std::move(*message));
    if (auto offers = MessagePack::deserialize<VpnOffers>(bytes)) return VpnPeerRecord(std::move(*offers));

    // Bytes that decode but carry another kind are not refused here; they go on to the older form.
    if (auto capability = MessagePack::deserialize<VpnCountryCapabilityMessage>(bytes);
        capability && capability->kind == kVpnCountryCapabilityKind) {
        // An incomplete announcement ends the search, so it is not tried again as a later type.
        if (capability->actor.is_empty() || capability->country.empty()) {
            LOG_MESSAGE(LogLevel::Critical, "Invalid VpnCountryCapabilityMessage: actor is zero or country is empty");
            return std::nullopt;
        }
        return VpnPeerRecord(std::move(*capability));
    }

    if (auto country = MessagePack::deserialize<VpnCountryMessage>(bytes)) {
        if (country->actor.is_empty() || country->country.empty()) {
            // The country is a peer's text of any length, so the log takes at most 64 bytes of it.
            LOG_MESSAGE(LogLevel::Critical,
                        "Invalid VpnCountryMessage: actor is zero or country is empty. Actor: '{}', country: '{}'",
                        country->actor.text(), country->country.substr(0, 64));
            return std::nullopt;
        }
        return VpnPeerRecord(std::move(*country));
    }

    if (auto request = MessagePack::deserialize<bool>(bytes)) return VpnPeerRecord(VpnOffersRequest{*request});

    LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNMessage deserialize error");
    return std::nullopt;
}
