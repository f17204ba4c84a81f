#pragma once

// The connections between the node's objects and the client layer's
// objects: the client controller to the network and the node, the socket
// count to the VPN page, the VPN offers request, the sessions and the wallet
// page to the notifications, the wallet page to the node's wallet names, and a
// sensitive clipboard copy to the logout. The root controller makes
// them once the node is initialised; tests make the same ones. A client
// without the VPN page (null `vpnPage` and `connector`, as the client test
// node) gets every other row.

class ClientController;
class ConnectController;
class EtUtils;
class NotificationController;
class OstrelNode;
class VPNConnectorManager;
class WalletUIController;

namespace ClientWiring {

struct Objects {
    OstrelNode* node;
    ClientController* ui;
    WalletUIController* wallet;
    NotificationController* notifications;
    ConnectController* vpnPage;
    VPNConnectorManager* connector;
    // The QML utilities: a sensitive copy goes with the logout.
    EtUtils* utils = nullptr;
};

void connectClientLayer(const Objects& objects);

} // namespace ClientWiring
