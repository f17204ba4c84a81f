#pragma once

// The node's VPN connector: negotiates VPN chains with other nodes and
// drives the VPN manager that runs the tunnels. Lives on a thread of its
// own (see VPNConnectorManagerWrapper).

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <QObject>
#include <QString>

#include "chain/actor_id.h"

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
    // Asks the peers for their VPN offers.
    void send_vpns_request();

signals:
    void vpnRecoveryStarted();
    void vpnConnected(std::pair<QString, QString> addressAndCountry, bool proxy);
    void addressSeenByPeersChanged(QString address, QString country, bool tunnelled);
    void disconnectVpn();
    void country_update(std::string country, ActorId vpn_actor, bool status, tarvel::vpn::VPNManager::VPNType type);
    void closeApp();

private:
    mutable std::mutex m_mutex; // guards the manager, the pending role and the address
    std::shared_ptr<tarvel::vpn::VPNManager> m_vpnManager;
    std::optional<tarvel::vpn::VPNPermission> m_pendingPermission;
    std::string m_addressSeenByPeers;
    OstrelNode* m_node;
};
