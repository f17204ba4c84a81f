#pragma once

// The root controller's connections between the VPN connector and the VPN
// page controller, made once the node is initialised. The socket count of
// the page comes with the client layer's connections (client_wiring.h).

#include <string>

#include "chain/actor_id.h"
#include "vpn_manager.h"

class ConnectController;
class OstrelNode;
class VPNConnectorManager;

namespace VpnPageWiring {

// Hands the node and the connector to the page and connects the connector's
// reports: the tunnel up, its end (the user disconnect, then the page
// reset), a recovery, the address peers see, and the country offers.
void connectVpnPage(ConnectController& page, OstrelNode* node, VPNConnectorManager& connector);

// A country offer or its withdrawal, as the connector's country_update
// reports it: listed only for a tunnel type the page can use.
void applyCountryUpdate(ConnectController& page, const std::string& country, const ActorId& actor, bool status,
                        tarvel::vpn::VPNManager::VPNType type);

} // namespace VpnPageWiring
