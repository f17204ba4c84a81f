/*
 * Joins the signals of the client controller, wallet page, network and node to one another's
 * slots, so that these objects need not know each other. It keeps no state: the links live in the
 * objects themselves and end when either side is destroyed. One call per set of objects is enough,
 * as a second would make each signal arrive twice.
 */
#include "SRC/client/client_wiring.h"

#include "SRC/client/client_controller.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/etutils.h"
#include "SRC/wallet/notification_controller.h"
#include "SRC/platform/sensitive_clipboard.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"

namespace ClientWiring {

void connectClientLayer(const Objects& o) {
    // The node is dereferenced at once, so its network manager must already exist.
    NetworkManager* network = o.node->network_manager();
    QObject::connect(o.ui, &ClientController::connectToNode, network, &NetworkManager::connect_to_node);
    QObject::connect(network, &NetworkManager::connectionStatusChanged, o.ui, &ClientController::setNetworkStatus);
    QObject::connect(network, &NetworkManager::connectionsCountChanged, o.ui, &ClientController::setNetworkSockets);
    QObject::connect(o.ui, &ClientController::sendNotificationToken, o.node, &OstrelNode::notificationToken);
    if (o.vpnPage)
        QObject::connect(o.ui, &ClientController::networkSocketsChanged, o.vpnPage,
                         &ConnectController::setCountSocketConnections);
    if (o.connector)
        QObject::connect(o.ui, &ClientController::sendVpnsRequest, o.connector,
                         &VPNConnectorManager::send_vpns_request);
    QObject::connect(o.ui, &ClientController::sessionStarted, o.notifications, &NotificationController::signIn);
    // With receivers in the sender's thread, logout runs its slots in the order connected:
    // notifications, wallet, then clipboard.
    QObject::connect(o.ui, &ClientController::logout, o.notifications, &NotificationController::signOut);
    QObject::connect(o.ui, &ClientController::logout, o.wallet, &WalletUIController::signOut);
    // The clipboard object is fetched now and is itself the receiver, so it must exist before this
    // call.
    if (o.utils)
        QObject::connect(o.ui, &ClientController::logout, o.utils->sensitiveClipboard(),
                         &SensitiveClipboard::dropHeld);
    QObject::connect(o.wallet, &WalletUIController::notificationTx, o.notifications,
                     &NotificationController::newTransactionForNotification);
    QObject::connect(o.node, &OstrelNode::actorRenamed, o.wallet, &WalletUIController::renamedWallet);
    QObject::connect(o.node, &OstrelNode::actorRenamedLoaded, o.wallet, &WalletUIController::renamesLoad);
}

} // namespace ClientWiring
