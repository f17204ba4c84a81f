#include "vpn_manager.h"

namespace tarvel::vpn {

VPNManager::VPNManager(QObject* parent) : QObject(parent) {}

VPNManager::~VPNManager() = default;

void VPNManager::setVpnPermission(VPNPermission permission) { m_vpnPermission.store(permission); }

} // namespace tarvel::vpn
