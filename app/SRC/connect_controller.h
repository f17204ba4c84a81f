#pragma once

// The VPN page's controller (QML "connectController"). This form holds what
// the root controller hands it: the sign-up flag, the node, the connector,
// the peers' country offers and the socket count. Connecting, retrying and
// disconnecting are not built yet: those calls log that and change nothing.

#include <map>
#include <set>
#include <string>
#include <utility>

#include <QObject>
#include <QString>

#include "SRC/connect_status.h"

class OstrelNode;
class QQmlEngine;
class VPNConnectorManager;

class ConnectController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool signUpStage READ signUpStage WRITE setSignUpStage NOTIFY signUpStageChanged)
    Q_PROPERTY(ConnectStatus::StatusConnect connectStatus READ connectStatus NOTIFY connectStatusChanged)
    Q_PROPERTY(bool enableConnectButton READ enableConnectButton NOTIFY enableConnectButtonChanged)
    Q_PROPERTY(int countSocketConnections READ countSocketConnections NOTIFY countSocketConnectionsChanged)

public:
    explicit ConnectController(QQmlEngine* engine);

    bool signUpStage() const { return m_signUpStage; }
    void setSignUpStage(bool signUpStage);
    ConnectStatus::StatusConnect connectStatus() const { return m_connectStatus; }
    bool enableConnectButton() const { return m_enableConnectButton; }
    int countSocketConnections() const { return m_countSocketConnections; }

    void setNode(OstrelNode* node);
    OstrelNode* node() const { return m_node; }
    void setVpnConnectorManager(VPNConnectorManager* manager);
    VPNConnectorManager* vpnConnectorManager() const { return m_connector; }

    // Peers offering an exit in each country (actor ids by country).
    void addCountry(const QString& country, const std::string& actorId, int vpnType);
    void removeCountry(const QString& country, const std::string& actorId);
    const std::map<QString, std::set<std::string>>& countries() const { return m_countries; }

public slots:
    void setCountSocketConnections(int count);
    void vpnRecoveryStarted();
    void connectedToVpnServer(std::pair<QString, QString> addressAndCountry, bool proxy);
    void addressSeenByPeers(QString address, QString country, bool tunnelled);
    void disconnectVpnServer();
    void disconnectVpnOnlyUI();

signals:
    void signUpStageChanged();
    void connectStatusChanged();
    void enableConnectButtonChanged();
    void countSocketConnectionsChanged();
    void countriesChanged();
    void closeApp();

private:
    void setEnableConnectButton(bool enabled);

    bool m_signUpStage = false;
    ConnectStatus::StatusConnect m_connectStatus = ConnectStatus::NotConnected;
    bool m_enableConnectButton = false;
    int m_countSocketConnections = 0;
    OstrelNode* m_node = nullptr;
    VPNConnectorManager* m_connector = nullptr;
    std::map<QString, std::set<std::string>> m_countries;
};
