#pragma once

// The main UI controller (QML "uiController"). The root controller makes one
// without a node at start, for QML to bind to until the node is initialised,
// and the real one afterwards. This form has the members the start-up and the
// wiring use; the login, the session and the rest come with its own work, and
// until then such calls log that they are not built and change nothing.

#include <memory>

#include <QObject>
#include <QString>

#include "SRC/welcome_page.h"
#include "chain/actor_id.h"
#include "network/socket_types.h"

class EtUtils;
class OstrelNode;

class ClientController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString authHash READ authHash WRITE setAuthHash NOTIFY authHashChanged)
    Q_PROPERTY(bool networkStatus READ networkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(int networkSockets READ networkSockets NOTIFY networkSocketsChanged)
    Q_PROPERTY(bool hasNode READ hasNode CONSTANT)

public:
    explicit ClientController(QObject* parent = nullptr);
    ~ClientController() override;

    // Picks the UI language (the code, else the system's UI languages, else
    // the format locale) and installs its translation for the process.
    static void installTranslator(const QString& lang);
    // The language installTranslator chose; "en" when none was found.
    static QString installedLanguage();

    void setNode(OstrelNode* node);
    OstrelNode* node() const { return m_node; }
    bool hasNode() const { return m_node != nullptr; }
    void setEtUtils(std::shared_ptr<EtUtils> etUtils);
    WelcomePage* welcomePage() { return &m_welcomePage; }

    QString authHash() const { return m_authHash; }
    void setAuthHash(const QString& hash);
    bool networkStatus() const { return m_networkStatus; }
    int networkSockets() const { return m_networkSockets; }
    bool needWipe() const { return m_needWipe; }

    QString loadUserName(QString actorId);
    Q_INVOKABLE void setBlockchainLight(bool isLight);
    Q_INVOKABLE void setDfsLight(bool isLight);

public slots:
    void logIn();
    void setNeedWipe(bool needWipe);
    void setNetworkStatus(bool status);
    void setNetworkSockets(int sockets);
    void userRegistrationCompletion(ActorId userId, bool isUser);

signals:
    void authEnded(bool status, int type);
    void prepare();
    void authHashChanged();
    void networkStatusChanged();
    void networkSocketsChanged(int networkSockets);
    void connectToNode(QString ip, Network::Protocol protocol, bool request, bool isConstant, bool isLight);
    void sendNotificationToken(QString os, QString actorId, QString token);
    void sendVpnsRequest();

private:
    WelcomePage m_welcomePage;
    OstrelNode* m_node = nullptr;
    std::shared_ptr<EtUtils> m_etUtils;
    QString m_authHash;
    bool m_networkStatus = false;
    int m_networkSockets = 0;
    bool m_needWipe = false;
};
