#include "SRC/vpn_connector_manager.h"

#include "utils/logs_manager.h"

VPNConnectorManager::VPNConnectorManager(OstrelNode* node) : m_node(node) {}

VPNConnectorManager::~VPNConnectorManager() {
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::~VPNConnectorManager start destruction.");
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::~VPNConnectorManager destruction finished.");
}

void VPNConnectorManager::Init() {
    // The VPN engine's manager, its worker thread, the peer-message wiring
    // and the REST channel are set up here once the engine is part of the
    // build; until then the connector holds no manager and the role waits.
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManager::Init");
}

void VPNConnectorManager::setVpnPermission(tarvel::vpn::VPNPermission permission) {
    std::lock_guard lock(m_mutex);
    if (m_vpnManager) {
        m_vpnManager->setVpnPermission(permission);
        return;
    }
    m_pendingPermission = permission;
    LOG_MESSAGE(LogLevel::None, "[VPN] No VPN manager yet; {} kept for it", permission);
}

std::shared_ptr<tarvel::vpn::VPNManager> VPNConnectorManager::vpnManager() const {
    std::lock_guard lock(m_mutex);
    return m_vpnManager;
}

std::string VPNConnectorManager::addressSeenByPeers() const {
    std::lock_guard lock(m_mutex);
    return m_addressSeenByPeers;
}

void VPNConnectorManager::clearAddressSeenByPeers() {
    std::lock_guard lock(m_mutex);
    m_addressSeenByPeers.clear();
}

void VPNConnectorManager::send_vpns_request() {
    // The peer messages of the VPN offers come with the chain negotiation.
    LOG_MESSAGE(LogLevel::None, "[VPN] Requesting VPN offers is not built yet");
}
