/*
 * Offers the manager interface on a platform where it starts no tunnel itself: the connect methods
 * and disconnect do nothing, and queries for configurations or traffic come back empty.
 * Construction still fills the key pool and sets the type to SINGBOX. The two role checks are real
 * and combine the permission, the working type and the number of stored chain configurations.
 */
#include "vpn_manager_mobile.h"

#include <stdexcept>

#include <QDebug>

#include "random_generator.h"

namespace tarvel::vpn {

VPNManagerMobile::VPNManagerMobile(QObject* parent)
    : VPNManager(parent), m_generator(std::make_unique<RandomGenerator>()) {
    // The generator is built in the initialiser list because createKeys dereferences it. Without
    // keys the exception leaves the constructor, so no half-ready manager exists.
    if (!createKeys())
        throw std::runtime_error("VPNManagerSingBox::VPNManagerSingBox, cannot generate Public and Private keys!");
    qDebug() << "VPN Public and Private keys created.";
    m_vpnType.store(VPNType::SINGBOX);
}

VPNManagerMobile::~VPNManagerMobile() { m_workingType.store(WorkingType::OFF); }

void VPNManagerMobile::connectAsClient(const Config&, AccessHost) {}
void VPNManagerMobile::connectAsProxy(const Config&, const AccessHost&, const AccessHost&) {}
void VPNManagerMobile::connectAsServer(const Config&, AccessHost) {}
bool VPNManagerMobile::connectLocal(AccessHost) { return false; }

// Needs an idle manager or one already acting as PROXY; a working type of SERVER or PROXY_SERVER
// is refused, whatever the count.
bool VPNManagerMobile::canActAsProxy() {
    const VPNPermission permission = m_vpnPermission.load();
    const WorkingType working = m_workingType.load();
    return (permission == VPNPermission::PROXY || permission == VPNPermission::PROXY_SERVER) &&
           (working == WorkingType::OFF || working == WorkingType::PROXY) &&
           chainConfigCount() < static_cast<std::size_t>(maxProxyInstances);
}

bool VPNManagerMobile::canActAsServer() {
    const WorkingType working = m_workingType.load();
    return m_vpnPermission.load() == VPNPermission::PROXY_SERVER &&
           (working == WorkingType::OFF || working == WorkingType::SERVER) &&
           chainConfigCount() < static_cast<std::size_t>(maxServerInstances);
}

std::optional<VPNManager::SingBoxConfig> VPNManagerMobile::chainSingBoxConfig(int) { return std::nullopt; }
std::optional<VPNManager::SingBoxConfig> VPNManagerMobile::newInboundAccess() { return std::nullopt; }
std::optional<VPNManager::SingBoxActiveData> VPNManagerMobile::getSignBoxActiveData(const int) {
    return std::nullopt;
}
void VPNManagerMobile::disconnect(std::optional<int>) {}
bool VPNManagerMobile::createKeys() { return fillKeyPool(*m_generator); }

} // namespace tarvel::vpn
