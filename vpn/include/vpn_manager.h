#pragma once

// The face of the VPN engine: the role a node may take for other nodes and
// the state every implementation shares. Tunnels are started and stopped
// through it by the VPN connector and the console node.

#include <atomic>
#include <cstdint>

#include <QObject>

#include "utils/ostrel_magic.h"

namespace tarvel::vpn {

// The roles this node is allowed to take for other nodes.
enum class VPNPermission : std::int32_t {
    CLIENT = 0,
    PROXY = 1,
    PROXY_SERVER = 2,
};
OSTREL_REFLECT_ENUM(VPNPermission, CLIENT, PROXY, PROXY_SERVER)

class VPNManager : public QObject {
    Q_OBJECT

public:
    enum class WorkingType : std::int32_t { OFF = 0, CLIENT = 1, PROXY = 2, SERVER = 3, PROXY_SERVER = 4 };
    enum class VPNType : std::int32_t { WIREGUARD = 0, SINGBOX = 1, BOTH = 2 };

    explicit VPNManager(QObject* parent = nullptr);
    ~VPNManager() override;

    // Takes effect at the next capacity question; read on several threads.
    void setVpnPermission(VPNPermission permission);
    VPNPermission vpnPermission() const { return m_vpnPermission.load(); }

    VPNType vpnType() const { return m_vpnType.load(); }
    WorkingType workingType() const { return m_workingType.load(); }
    bool isWorking() const { return workingType() != WorkingType::OFF; }

protected:
    std::atomic<WorkingType> m_workingType{WorkingType::OFF};
    std::atomic<VPNPermission> m_vpnPermission{VPNPermission::CLIENT};
    std::atomic<VPNType> m_vpnType{VPNType::SINGBOX};
};

} // namespace tarvel::vpn
