/*
 * Connects the VPN connector's signals to the page controller and turns country reports into
 * changes of the page's country list. connectVpnPage gives the page its node and connector before
 * it makes the connections. From then on each country_update passes through applyCountryUpdate,
 * which adds or removes by status and tunnel type.
 */
#include "SRC/vpnpage/vpn_page_wiring.h"

#include <QString>

#include "SRC/vpnpage/connect_controller.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "utils/logs_manager.h"

namespace VpnPageWiring {

// Meant to run once for a page and connector: Qt keeps duplicate connections, so a second call
// would make each signal run its slots twice.
void connectVpnPage(ConnectController& page, OstrelNode* node, VPNConnectorManager& connector) {
    page.setNode(node);
    page.setVPNConnectorManager(&connector);
    QObject::connect(&connector, &VPNConnectorManager::vpnConnected, &page, &ConnectController::connectedToVpnServer);
    // One disconnectVpn (the watcher's end of the chain, not the user's)
    // runs both, in this order.
    QObject::connect(&connector, &VPNConnectorManager::disconnectVpn, &page, &ConnectController::chainEndedWithoutUser);
    QObject::connect(&connector, &VPNConnectorManager::disconnectVpn, &page, &ConnectController::disconnectVpnOnlyUI);
    QObject::connect(&connector, &VPNConnectorManager::vpnRecoveryStarted, &page,
                     &ConnectController::vpnRecoveryStarted);
    QObject::connect(&connector, &VPNConnectorManager::addressSeenByPeersChanged, &page,
                     &ConnectController::addressSeenByPeers);
    // The page is also the context object, so Qt drops this connection when the page is destroyed
    // and the captured reference is not used after that.
    QObject::connect(&connector, &VPNConnectorManager::country_update, &page,
                     [&page](std::string country, ActorId actor, bool status, tarvel::vpn::VPNManager::VPNType type) {
                         applyCountryUpdate(page, country, actor, status, type);
                     });
}

void applyCountryUpdate(ConnectController& page, const std::string& country, const ActorId& actor, bool status,
                        tarvel::vpn::VPNManager::VPNType type) {
    using VPNType = tarvel::vpn::VPNManager::VPNType;
    // An offer of any other type is handled like a withdrawal, so an actor that changes from BOTH
    // to such a type leaves the list.
    if (status && (type == VPNType::SINGBOX || type == VPNType::BOTH)) {
        LOG_MESSAGE(LogLevel::None, "[Vpn] Country: add {} / {}", country, actor.text());
        page.addCountry(QString::fromStdString(country), actor.text(), static_cast<int>(type));
    } else {
        LOG_MESSAGE(LogLevel::None, "[Vpn] Country: remove {} / {}", country, actor.text());
        page.removeCountry(QString::fromStdString(country), actor.text());
    }
}

} // namespace VpnPageWiring
