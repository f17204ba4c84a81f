#pragma once

// The VPN page's controller (QML "connectController"): the connection state
// the page shows (status, caption, addresses, country, session clock and
// traffic), the country and route models, and the page's requests (connect,
// local filter mode, disconnect, stop) turned into work for the VPN
// connector. Runs on the main thread; the connector answers through queued
// signals and one callback that only queues work here.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QUrl>

#include "SRC/connector/vpn_chain_end.h"
#include "SRC/vpnpage/connect_status.h"
#include "SRC/vpnpage/country_model.h"
#include "SRC/vpnpage/vpn_connection_chain_list.h"

class OstrelNode;
class QTimer;
class VPNConnectorManager;
namespace tarvel::vpn {
class TrafficTotalsReader;
}

class ConnectController : public QObject {
    Q_OBJECT
    Q_PROPERTY(ConnectStatus::StatusConnect connectStatus READ connectStatus WRITE setConnectStatus NOTIFY
                   connectStatusChanged)
    Q_PROPERTY(QString connectTextButton READ connectTextButton WRITE setConnectTextButton NOTIFY
                   connectTextButtonChanged)
    Q_PROPERTY(QString currentConnectedIpAddress READ currentConnectedIpAddress WRITE setCurrentConnectedIpAddress
                   NOTIFY currentConnectedIpAddressChanged)
    Q_PROPERTY(QString currentProxyIpAddress READ currentProxyIpAddress NOTIFY currentProxyIpAddressChanged)
    Q_PROPERTY(QString sessionDownload READ sessionDownload NOTIFY sessionStatsChanged)
    Q_PROPERTY(QString sessionUpload READ sessionUpload NOTIFY sessionStatsChanged)
    Q_PROPERTY(QString sessionUptime READ sessionUptime NOTIFY sessionStatsChanged)
    Q_PROPERTY(bool localModeActive READ localModeActive NOTIFY localModeActiveChanged)
    // A chain ended without the user: its device still holds the machine's
    // traffic (dropping it) until the user connects again or disconnects.
    Q_PROPERTY(bool trafficHeld READ trafficHeld NOTIFY trafficHeldChanged)
    Q_PROPERTY(QString localModeLabel READ localModeLabel NOTIFY localModeActiveChanged)
    Q_PROPERTY(VpnConnectionChainList* chainList READ chainList WRITE setChainList NOTIFY chainListChanged)
    Q_PROPERTY(bool enableConnectButton READ enableConnectButton WRITE setEnableConnectButton NOTIFY
                   enableConnectButtonChanged)
    Q_PROPERTY(bool signUpStage READ signUpStage WRITE setSignUpStage NOTIFY signUpStageChanged)
    Q_PROPERTY(CountryModel* countryModel READ countryModel WRITE setCountryModel NOTIFY countryModelChanged)
    Q_PROPERTY(QString currentCountry READ currentCountry WRITE setCurrentCountry NOTIFY currentCountryChanged)
    Q_PROPERTY(QString selectedCountry READ selectedCountry NOTIFY selectedCountryChanged)
    Q_PROPERTY(QSortFilterProxyModel* sortFilterCountryModel READ sortFilterCountryModel WRITE
                   setSortFilterCountryModel NOTIFY sortFilterCountryModelChanged FINAL)

public:
    // The page's intervals, one table. The program uses the defaults;
    // in-process tests may scale them.
    struct Timings {
        int pingTryMs = 250;             // one ping of the VPN service
        int serviceWaitMs = 5000;        // the service may take this long to answer at a connect
        int firstRetryMs = 10000;        // after the first handshake
        int retryMs = 30000;             // after every later one
        int earlyResendAfterMs = 5000;   // a recovered socket resends a handshake older than this
        int callbackDelayMs = 100;       // the connector's callback runs this long after it came
        int disconnectFallbackMs = 2000; // every tunnel ends at the latest this long after a DISCONNECT
        int noNetworkDelayMs = 2000;     // the page leaves a session without network this long later
        int localModeRetryMs = 500;      // local mode waits for missing filter lists this often
        int localModeAttempts = 16;      // and this many times
        int probeMs = 1500;              // each probe of the network check
        int devLookupMs = 4000;          // the development country look-up
        int serviceFailureLimit = 3;     // failed watchdog pings in a row that end the session
        int maxTries = 3;                // retries for the chosen country before "RANDOM"
    };
    // Endpoints of the network check and of the development look-up
    // (deployment settings, empty by default: the check is off).
    struct Endpoints {
        QString webHost;   // probed on TCP port 80
        QString resolver1; // probed on TCP port 53
        QString resolver2;
        QUrl devLookupBase; // "https://<webHost>" unless given (tests)
        quint16 webPort = 80;
        quint16 resolverPort = 53;
    };
    // Asks the VPN service whether it runs; the reason of a failure goes to
    // the text.
    using ServicePing = std::function<bool(int timeoutMs, std::string* error)>;
    struct Options {
        Timings timings;
        ServicePing ping;                   // empty: the service pipe's ping
        std::optional<Endpoints> endpoints; // empty: the application's settings
    };

    explicit ConnectController(QObject* parent = nullptr);
    ConnectController(QObject* parent, Options options);
    ~ConnectController() override;

    // --- properties ---------------------------------------------------------
    ConnectStatus::StatusConnect connectStatus() const { return connectStatus_; }
    void setConnectStatus(ConnectStatus::StatusConnect status);
    QString connectTextButton() const { return connectTextButton_; }
    void setConnectTextButton(const QString& text);
    QString currentConnectedIpAddress() const { return currentConnectedIpAddress_; }
    void setCurrentConnectedIpAddress(const QString& address);
    QString currentProxyIpAddress() const { return currentProxyIpAddress_; }
    QString sessionDownload() const { return formatTraffic(sessionDownloadBytes); }
    QString sessionUpload() const { return formatTraffic(sessionUploadBytes); }
    QString sessionUptime() const;
    bool localModeActive() const { return localModeActive_; }
    bool trafficHeld() const { return trafficHeld_; }
    QString localModeLabel() const { return tr("Ad blocking active"); }
    VpnConnectionChainList* chainList() const { return chainList_; }
    void setChainList(VpnConnectionChainList* list);
    bool enableConnectButton() const { return enableConnectButton_; }
    void setEnableConnectButton(bool enabled);
    bool signUpStage() const { return signUpStage_; }
    void setSignUpStage(bool signUpStage);
    CountryModel* countryModel() const { return countryModel_; }
    void setCountryModel(CountryModel* model);
    QString currentCountry() const { return currentCountry_; }
    void setCurrentCountry(const QString& country);
    QString selectedCountry() const { return selectedCountry_; }
    QSortFilterProxyModel* sortFilterCountryModel() const { return sortFilterCountryModel_; }
    void setSortFilterCountryModel(QSortFilterProxyModel* model);

    // --- the root controller's operations --------------------------------
    void setNode(OstrelNode* node);
    OstrelNode* node() const { return node_; }
    void setVPNConnectorManager(VPNConnectorManager* connector);
    VPNConnectorManager* vpnConnectorManager() const;
    void addCountry(const QString& country, const std::string& actorId, int vpnType);
    void removeCountry(const QString& country, const std::string& actorId);

    // "1023 B", "2 KB", "1.5 MB", "1.50 GB"; empty for a negative count.
    static QString formatTraffic(std::int64_t bytes);
    // The session clock's text for `elapsedMs` since its start.
    static QString formatUptime(std::int64_t elapsedMs);

    // Read-outs for tests and the test node.
    int countSocketConnections() const { return socketCount; }
    int handshakesSent() const { return handshakeCount; }
    std::int64_t sessionDownloadTotal() const { return sessionDownloadBytes; }
    std::int64_t sessionUploadTotal() const { return sessionUploadBytes; }
    std::int64_t sessionStart() const { return sessionStartMs; }
    bool handshakeIsHeld() const { return handshakeHeld; }
    int serviceFailureCount() const { return serviceFailures; }
    bool retryTimerActive() const;
    int retryInterval() const;
    const Timings& timings() const { return options_.timings; }
    // The uuid of the last handshake this page broadcast.
    const std::string& lastHandshakeUuid() const { return lastHandshakeUuid_; }

public slots:
    void connectToVpnServer(bool random);
    void connectToVpnServer() { connectToVpnServer(false); }
    void connectLocalMode();
    bool stopVpnConnection();
    void disconnectVpnServer();
    // The chain ended without the user's disconnect (the connector's
    // watcher): the same end, logged as such, and a notice saying why and
    // whether the traffic is held back or unprotected.
    void chainEndedWithoutUser(VpnChainEnd why);
    void disconnectVpnOnlyUI();
    void vpnRecoveryStarted();
    void connectedToVpnServer(std::pair<QString, QString> publicIPAndCountry, bool proxy);
    void addressSeenByPeers(QString address, QString country, bool tunnelled);
    std::pair<QString, QString> homeAddressAndCountry() const;
    void resolveCountryForDev(QString ip);
    void saveClientSession() {}
    void clearClientSession() {}
    void restoreClientSession() {}
    void selectConnectCountry(QString country);
    void setUseProxy(bool useProxy);
    void setCountSocketConnections(int count);
    QString getCountryByIndex(int index);
    int getCountByIndex(int index);

signals:
    void connectStatusChanged();
    void connectTextButtonChanged();
    void currentConnectedIpAddressChanged();
    void exitIpShown(QString ip);
    void exitIpHidden();
    void currentProxyIpAddressChanged();
    void sessionStatsChanged();
    void chainListChanged();
    void enableConnectButtonChanged();
    void showRegistrationMenu();
    void signUpStageChanged();
    void countryModelChanged();
    void currentCountryChanged();
    void selectedCountryChanged();
    void errorConnectToVpn();
    void vpnError(QString message);
    void sortFilterCountryModelChanged();
    void closeApp();
    void localModeActiveChanged();
    void trafficHeldChanged();
    void devCountryResolved(QString ip, QString country);

private:
    // A tunnel report of the connector, applied in the order it came.
    struct TunnelReport {
        QString address;
        QString country;
        bool proxy = false;
    };

    // Connecting, retrying and disconnecting.
    void startConnect(bool random);
    void sendHandshake(bool random);
    // A try of the schedule: sent, or only counted while the handshake is
    // held for the first peer socket.
    void tryHandshake(bool random);
    void countTry(bool random);
    void onRetryTimer();
    void onConnectionState(bool connected);
    void startLocalMode(int attempt);
    void shutdownOnce(const std::shared_ptr<std::atomic<bool>>& once);
    void endSession(bool byUser);
    void applyConnectButtonRule();
    bool pingService(std::string* error) const;
    // A tunnel works, or the connector is turning an answer into one.
    bool chainUnderWay() const;
    std::string ownId() const;
    // Part of the page that returns to "Quick connect" after a session.
    void showDisconnected();

    // The network check and the tunnel's reports.
    void takeNextReport();
    void applyReport(const TunnelReport& report);
    void applyNetworkCheck(bool networkPresent);
    void afterNoNetwork();
    Endpoints endpoints() const;
    static bool tcpProbe(const QString& host, quint16 port, int limitMs);
    void refreshSessionStats();
    // Shows the larger of each figure and the one shown.
    void showSessionTotals(std::int64_t download, std::int64_t upload);
    // The hop of a lost chain that no longer carries traffic is offered no
    // more (until it offers itself again): a direct chain's exit at once,
    // behind a proxy the hop that does not answer the connector's ask.
    void forgetDeadExit();
    // trafficHeld as the VPN manager now has it.
    void refreshTrafficHeld();

    Options options_;
    bool localModeActive_ = false;
    bool trafficHeld_ = false;
    OstrelNode* node_ = nullptr;
    std::int64_t sessionDownloadBytes = -1;
    std::int64_t sessionUploadBytes = -1;
    // Reads the client chain's totals each second, made at the first read.
    std::unique_ptr<tarvel::vpn::TrafficTotalsReader> trafficReader_;
    std::int64_t sessionStartMs = -1;
    QTimer* sessionClock = nullptr;
    ConnectStatus::StatusConnect connectStatus_ = ConnectStatus::NotConnected;
    QString connectTextButton_;
    QString currentConnectedIpAddress_;
    QString currentProxyIpAddress_;
    QString currentCountry_;
    VpnConnectionChainList* chainList_ = nullptr;
    bool enableConnectButton_ = false;
    bool signUpStage_ = false;
    int socketCount = 0;
    CountryModel* countryModel_ = nullptr;
    QPointer<VPNConnectorManager> connector_;
    QTimer* retryTimer = nullptr;
    int handshakeCount = 0;
    bool randomTried = false;
    int serviceFailures = 0;
    std::int64_t lastHandshakeMs = 0;
    bool useProxy = true;
    bool handshakeHeld = false;
    bool heldRandom = false;
    QString selectedCountry_;
    // Made without a Qt parent; the controller owns it and deletes it in
    // its destructor.
    std::unique_ptr<QSortFilterProxyModel> ownProxyModel;
    QSortFilterProxyModel* sortFilterCountryModel_ = nullptr;

    // One connect request at a time: startConnect's ping loop runs events.
    bool startingConnect = false;
    bool startAborted = false;
    // A local-mode wait belongs to the request that started it.
    int localModeGeneration = 0;
    std::deque<TunnelReport> reports;
    bool networkCheckRunning = false;
    bool loggedCheckOff = false;
    std::string lastHandshakeUuid_;
};
