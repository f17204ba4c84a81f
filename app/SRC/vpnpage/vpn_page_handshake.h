#pragma once

// The handshake the VPN page broadcasts to ask the node network for an exit
// (or a proxy hop first) in a country.

#include <set>
#include <string>

#include "SRC/connector/vpn_message.h"
#include "vpn_manager.h"

struct VpnPageHandshakeRequest {
    std::string countryEndpoint; // a country name or "RANDOM"
    bool viaProxy = true;
    std::string publicIP;      // this node's address as the network layer knows it; may be empty
    std::string ownId;         // the current profile's system actor id
    tarvel::vpn::VPNManager::AccessHost access;
    std::set<std::string> blockedSenders;
};

// A HANDSHAKE with a fresh uuid. The sender fields (`senderID` and
// `initialSender`) name the system actor, since peers take a request only
// when they name the envelope's signer.
VPNMessage makeVpnPageHandshake(const VpnPageHandshakeRequest& request);
