#pragma once

// The node's VPN connector: negotiates VPN chains with other nodes and
// drives the VPN manager that runs the tunnels. Lives on a thread of its
// own (see VPNConnectorManagerWrapper).

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <QObject>

#include "vpn_manager.h"

class OstrelNode;

class VPNConnectorManager : public QObject {
    Q_OBJECT

public:
    explicit VPNConnectorManager(OstrelNode* node);
    ~VPNConnectorManager() override;

    // Forwards the node's VPN role to the VPN manager; callable from any
    // thread. A role given before the manager exists is handed to it when
    // Init creates it.
    void setVpnPermission(tarvel::vpn::VPNPermission permission);
    std::shared_ptr<tarvel::vpn::VPNManager> vpnManager() const;

    // The last public address of this node that a peer reported.
    std::string addressSeenByPeers() const;
    void clearAddressSeenByPeers();

public slots:
    // Runs once on the connector's thread when it starts.
    void Init();

private:
    mutable std::mutex m_mutex; // guards the manager, the pending role and the address
    std::shared_ptr<tarvel::vpn::VPNManager> m_vpnManager;
    std::optional<tarvel::vpn::VPNPermission> m_pendingPermission;
    std::string m_addressSeenByPeers;
    OstrelNode* m_node;
};
