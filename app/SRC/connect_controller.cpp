/*
 * Keeps the state shown on the VPN page and passes the connector's request to close the app on to
 * its own listeners. The setters behind properties ignore an unchanged value and emit only after
 * storing, so bindings read the new one. Country offers are kept as sets of actor ids, changed by
 * addCountry and removeCountry. The node and the connector are plain pointers that this class does
 * not delete.
 */
#include "SRC/connect_controller.h"

#include <QQmlEngine>

#include "SRC/vpn_connector_manager.h"
#include "utils/logs_manager.h"

ConnectController::ConnectController(QQmlEngine* engine) : QObject(engine) {}

void ConnectController::setSignUpStage(bool signUpStage) {
    if (m_signUpStage == signUpStage) return;
    m_signUpStage = signUpStage;
    emit signUpStageChanged();
}

void ConnectController::setEnableConnectButton(bool enabled) {
    if (m_enableConnectButton == enabled) return;
    m_enableConnectButton = enabled;
    emit enableConnectButtonChanged();
}

void ConnectController::setNode(OstrelNode* node) {
    m_node = node;
    setEnableConnectButton(false);
}

void ConnectController::setVpnConnectorManager(VPNConnectorManager* manager) {
    // The old manager must still be alive here. Without this step its closeApp would still be
    // forwarded after a replacement, and setting the same manager twice would forward each signal
    // twice.
    if (m_connector) disconnect(m_connector, nullptr, this, nullptr);
    m_connector = manager;
    if (manager) connect(manager, &VPNConnectorManager::closeApp, this, &ConnectController::closeApp);
}

void ConnectController::addCountry(const QString& country, const std::string& actorId, int vpnType) {
    if (country.isEmpty() || actorId.empty()) return;
    // The set keeps a repeated offer of one actor once, though countriesChanged is emitted again.
    // The type is only logged, not stored.
    m_countries[country].insert(actorId);
    LOG_MESSAGE(LogLevel::None, "[ConnectController] Offer of {} in {} (type {})", actorId, country.toStdString(),
                vpnType);
    emit countriesChanged();
}

void ConnectController::removeCountry(const QString& country, const std::string& actorId) {
    const auto it = m_countries.find(country);
    // Removing an unknown country or actor changes nothing and emits nothing.
    if (it == m_countries.end() || it->second.erase(actorId) == 0) return;
    // An emptied country goes too, so countries() lists only those with at least one peer.
    if (it->second.empty()) m_countries.erase(it);
    emit countriesChanged();
}

void ConnectController::setCountSocketConnections(int count) {
    if (m_countSocketConnections == count) return;
    m_countSocketConnections = count;
    emit countSocketConnectionsChanged();
}

void ConnectController::vpnRecoveryStarted() {
    LOG_MESSAGE(LogLevel::None, "[ConnectController] VPN recovery is not built yet");
}

void ConnectController::connectedToVpnServer(std::pair<QString, QString>, bool) {
    LOG_MESSAGE(LogLevel::None, "[ConnectController] Showing a VPN connection is not built yet");
}

void ConnectController::addressSeenByPeers(QString, QString, bool) {
    LOG_MESSAGE(LogLevel::None, "[ConnectController] The address seen by peers is not shown yet");
}

void ConnectController::disconnectVpnServer() {
    LOG_MESSAGE(LogLevel::None, "[ConnectController] Disconnecting the VPN is not built yet");
}

void ConnectController::disconnectVpnOnlyUI() {
    LOG_MESSAGE(LogLevel::None, "[ConnectController] Disconnecting the VPN page is not built yet");
}
