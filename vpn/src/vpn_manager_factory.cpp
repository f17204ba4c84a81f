/*
 * Creates a sing-box manager for the SINGBOX type and returns an empty pointer for others.
 */
#include "vpn_manager.h"
#include "vpn_manager_singbox.h"

namespace tarvel::vpn {

std::shared_ptr<VPNManager> createVPNManager(VPNManager::VPNType type) {
    if (type != VPNManager::VPNType::SINGBOX) return {};
    return std::make_shared<VPNManagerSingBox>();
}

} // namespace tarvel::vpn
