#pragma once

// The root object of the graphical application (QML "tarvelController").
// It enters the data directory, opens the run's log file, owns the node and
// its thread, shows QML placeholder objects until the node is initialised,
// then makes the real UI controllers and models and wires them to the node.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <QFileInfoList>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "SRC/shell/app_version.h"
#include "chain/actor_id.h"
#include "chain/dag_types.h"
#include "dfs/dir_row.h"
#include "network/socket_types.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"
#include "vpn_manager.h"

enum class ContextName : int;
class ClientController;
class ConnectController;
class DfsFileFilterModel;
class DfsFolderModel;
class EtUtils;
class FilterListDownloads;
class KeyChainClass;
class LogModel;
class NotificationController;
class OstrelNode;
class OstrelNodeWrapper;
class QQmlEngine;
class QDir;
class LogFilterModel;
class ShellOpener;
class TrackerHelper;
class VPNConnectorManagerWrapper;
class WalletUIController;
class WindowsHelloUtils;

using SectionId = BigNumber;

class TarvelController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mainActor READ mainActor WRITE setMainActor NOTIFY mainActorChanged)
    Q_PROPERTY(bool isAvailbaleFullMode READ isAvailbaleFullMode NOTIFY isAvailbaleFullModeChanged)
    Q_PROPERTY(double fullDagModeMinSize READ fullDagModeMinSize CONSTANT)
    Q_PROPERTY(QString availableGB READ availableGB NOTIFY availableGBChanged)
    Q_PROPERTY(QString filterUpdatedAt READ filterUpdatedAt NOTIFY filterStatusChanged)
    Q_PROPERTY(QString filterFileSize READ filterFileSize NOTIFY filterStatusChanged)
    Q_PROPERTY(QString filterBuildState READ filterBuildState NOTIFY filterStatusChanged)
    Q_PROPERTY(QString filterListsPath READ filterListsPath CONSTANT)

public:
    static constexpr const char* kApplicationVersion = AppVersion::kApplication;
    static constexpr const char* kCoreVersion = AppVersion::kCore;
    // After this long the install conversion is reported (when there is one).
    static constexpr int kInstallConversionDelayMs = 15000;
    static constexpr const char* kBuildDate = "09.03";
    static constexpr quint16 kNodePort = 17593;
    static constexpr double kLightModeBelowGb = 15.5;
    static constexpr double kFullModeBandEndGb = 35.0;
    // The native coin's token; sendTx always sends in it.
    static constexpr const char* kNativeTokenId = "468faf2f1be6504a9a26f7f027f7e43380b0d77d";
    // closeApp's watchdog ends a shutdown that hangs after this long.
    static constexpr int kShutdownWatchdogSeconds = 10;
    // An exported profile is small; a larger file is not one.
    static constexpr qint64 kMaxImportFileBytes = 1 << 20;

    // `dataDirApplied` false: the start-up could not enter a data directory,
    // so no node is made (it would write into whatever folder is current).
    explicit TarvelController(QQmlEngine* engine, bool dataDirApplied = true);
    ~TarvelController() override;

    QString mainActor() const { return m_mainActor; }
    void setMainActor(const QString& mainActor);
    bool isAvailbaleFullMode() const { return m_isAvailbaleFullMode; }
    double fullDagModeMinSize() const { return kLightModeBelowGb; }
    QString availableGB() const { return m_availableGB; }
    QString filterUpdatedAt() const { return m_filterUpdatedAt; }
    QString filterFileSize() const { return m_filterFileSize; }
    QString filterBuildState() const { return m_filterBuildState; }
    QString filterListsPath() const;

    // The desktop shell that shows files (tests put a recording one here).
    void setShellOpener(std::unique_ptr<ShellOpener> shell);
    // The excluded-apps list (nothing reads it on this platform).
    static std::vector<std::string> excludedApps();
    // The VPN role asked for before the VPN connector existed.
    std::optional<int> pendingVpnMode() const { return m_pendingVpnMode; }
    // The first node the window was started with (--connect-to-node): the
    // node stores it once it is set up, as the console does.
    void setFirstNodeAtStart(const QString& address) { m_firstNodeAtStart = address; }

    // The objects behind the context properties (null where not made yet).
    OstrelNodeWrapper* nodeWrapper() const { return m_nodeWrapper.get(); }
    OstrelNode* node() const;
    ConnectController* connectController() const { return m_connectController; }
    ClientController* uiController() const { return m_uiController.get(); }
    WalletUIController* walletUIController() const { return m_walletUIController.get(); }
    NotificationController* notificationController() const { return m_notificationController.get(); }
    DfsFileFilterModel* dfsFileFilterModel() const { return m_dfsFileFilterModel.get(); }
    DfsFileFilterModel* dfsDirFilterModel() const { return m_dfsDirFilterModel.get(); }
    DfsFolderModel* dfsFolderModel() const { return m_dfsFolderModel.get(); }
    VPNConnectorManagerWrapper* vpnConnector() const { return m_vpnConnector; }
    LogModel* logModel() const { return m_logModel.get(); }
    std::shared_ptr<EtUtils> etUtils() const { return m_etUtils; }
    bool nodeInitialised() const { return m_nodeInitialised; }

    // The free space of the data directory's volume in bytes;
    // MIRELK_AVAILABLE_DISK_BYTES replaces it (tests).
    static qint64 dataDirAvailableBytes();

public slots:
    void sighUp(QString ip, QString login, QString password, QString confirmPassword);
    Network::Protocol getNetworkProtocol() const { return Network::Protocol::WebSocket; }
    void importProfile(QString pathToFile, QString login, QString password);
    void importProfileForIos(QString fileContent, QString login, QString password);
    void exportProfile(QString folderExport, QString nameFileExport);
    void fillMainActorData();
    void removeFile(QString actor, QString fileName);
    void clearData();
    QString changeDataFolder();
    QString exportedData();
    void kill();
    void changeVpnMode(int mode);
    void setFilterLists(QStringList urls);
    void setDnsProvider(QString doh, QString plain);
    void setAllowedDomains(QStringList domains);
    void checkDnsServer(QString address);
    void probeDnsServer(QString address, QHostAddress host);
    void setExcludedApps(QStringList packages);
    void requestInstalledApps();
    void verifyWithBiometric(QString reason = {});
    bool isBiometricAvailable() const;
    bool isConverted() const;
    void sendTransactionFromUi(ActorId reciever, BigNumberFloat actor, ActorId token);
    void addNewWallet(QString nameWallet);
    void createTx(QString walletTo, QString coinName, QString amount, QString newtwork = {});
    QString sendTx(QString walletFrom, QString walletTo, QString coinName, QString amount, QString newtwork = {});
    // Asks the node's token manager for a token; its answer comes through
    // the relayed token signals.
    void createToken(QString tokenCount, QString tokenName, QString symbol, QString relAddress, QString color);
    void availableFullModeInit();

    // Handlers the wiring installs.
    void onNodeInitialised();
    void onConnectionError(Network::SocketServiceError error, QString ip, QString identifier, QString errorData);
    void onRegistrationStarted(QByteArray hash);
    // On the GUI thread: the client controller's completion, then the signal.
    void announceRegistration(const QString& actorId);
    void onDagTxSended(SectionId section, std::string hash);
    void onDagTxApproved(SectionId section, std::string hash);
    void onDagTxNotApproved(SectionId section, std::string hash);
    void onCountryUpdate(std::string country, ActorId vpnActor, bool status,
                         tarvel::vpn::VPNManager::VPNType type);
    void onDfsDownloaded(ActorId ownerId, Dfs::DirRow dirRow);

public:
    Q_INVOKABLE int statusHeight() const { return 0; }
    // The allowed-domain list's own rule, so that a page refuses what the
    // list would drop.
    Q_INVOKABLE bool isAllowedDomain(QString text) const;
    Q_INVOKABLE void refreshFilterStatus();
    Q_INVOKABLE QVariantList filterListDetails() const;
    Q_INVOKABLE void forceRefreshFilterLists();
    Q_INVOKABLE void closeApp();
    Q_INVOKABLE void requestClose() { emit closeRequested(); }
    Q_INVOKABLE bool isBatteryOptimized() const { return false; }
    Q_INVOKABLE void requestBatteryExemption() {}
    Q_INVOKABLE QVariantList logFiles() const;
    Q_INVOKABLE void shareLogs(QString fileName = {});
    Q_INVOKABLE void retranslate();
    Q_INVOKABLE void appActivated() {}
    Q_INVOKABLE void logEvent(QString eventName, QVariantMap params = {});
    Q_INVOKABLE void logEvent2(QString afName, QString mixpanelName, QVariantMap params = {});
    Q_INVOKABLE void setUserProperties(QVariantMap props);

signals:
    void installedAppsReady(QVariantList apps);
    void dnsCheckResult(QString address, bool reachable);
    void walletCreated();
    void decryptedKeystore(bool hashLoaded = false, QString message = {});
    void exportImportKeystore(QString message = {});
    void showMessageErrorBox(QString title, QString message);
    void createTxError(QString error);
    void sendedTx();
    void failedTxCreate(QString error);
    void mainActorChanged();
    void errorNameTokenExist(QString name);
    void errorSymbolTokenExist(QString symbol);
    void addedToken();
    void wipeData(int type, QString title, QString message);
    void updateHash(QString hash);
    void fileRemoved();
    void dagSyncFinish();
    void dagControlStarted();
    void dagControlEnded();
    void dagSearchControlStarted();
    void dagSearchControlEnded();
    void dagTxSended(QString hash);
    void dagTxApproved(QString hash);
    void dagTxNotApproved(QString hash);
    void actorsStarted();
    void actorsEnded();
    void actorsProgress(int progress, int all);
    void registrationProfileCreated(QString actorId);
    void isAvailbaleFullModeChanged();
    void availableGBChanged();
    void filterStatusChanged();
    void closeRequested();
    void convertionStarted();
    void biometricAvailableChanged();
    void biometricAuth(bool result);

private:
    // The storage capacity both file models publish: the free space given
    // plus the used space as last computed, in whole GB.
    void publishStorageCapacity(double freeGb);
    void downloadFilterLists(const QStringList& urls, bool force);
    static QDir logsDir();
    static QFileInfoList logFileInfos();
    void revealInExplorer(const QString& path);
    void emitImportError(int code);

    void connectNodeSignals();
    void storeFirstNodeAtStart();
    void setContextObject(ContextName name, QObject* object);
    void relayOwnTransaction(const std::string& hash, bool notApproved, void (TarvelController::*relay)(QString));
    // The node drops a transaction from its sent ones when the verdict comes,
    // before the verdict reaches this thread: the controller keeps its own
    // record of the transfers awaiting one (bounded, oldest dropped).
    void rememberOwnTransaction(const std::string& hash);
    bool takeOwnTransaction(const std::string& hash);
    std::unordered_set<std::string> m_awaitingVerdict;
    std::deque<std::string> m_awaitingOrder;

    QQmlEngine* m_engine;
    ConnectController* m_connectController = nullptr;      // Qt child of the engine
    std::unique_ptr<OstrelNodeWrapper> m_nodeWrapper;      // owns the node and its thread
    std::shared_ptr<EtUtils> m_etUtils;                    // shared with the ClientController
    std::unique_ptr<ClientController> m_uiController;
    std::unique_ptr<DfsFileFilterModel> m_dfsDirFilterModel;
    std::unique_ptr<DfsFileFilterModel> m_dfsFileFilterModel;
    std::unique_ptr<DfsFolderModel> m_dfsFolderModel;
    std::unique_ptr<LogModel> m_logModel;
    std::unique_ptr<LogFilterModel> m_sortFilterLogModel;
    TrackerHelper* m_trackerHelper = nullptr; // Qt child
    bool m_isWiped = false;
    QString m_mainActor;
    std::unique_ptr<WalletUIController> m_walletUIController;
    KeyChainClass* m_keyChain = nullptr; // Qt child
    std::unique_ptr<NotificationController> m_notificationController;
    VPNConnectorManagerWrapper* m_vpnConnector = nullptr; // Qt child
    WindowsHelloUtils* m_windowsHello = nullptr;          // Qt child
    bool m_isAvailbaleFullMode = false;
    QString m_availableGB;
    bool m_nodeInitialised = false;
    // clearData asked for a wipe; it runs once the node has stopped.
    bool m_wipeOnExit = false;
    std::optional<int> m_pendingVpnMode;
    QString m_firstNodeAtStart;
    std::unique_ptr<ShellOpener> m_shell;
    std::unique_ptr<FilterListDownloads> m_filterDownloads;
    QString m_filterUpdatedAt;
    QString m_filterFileSize;
    QString m_filterBuildState;
    // The storage conversion's marker in the data directory this controller
    // was made in (the current directory then).
    const QString m_convertedMarker;

    // What QML sees until the node is initialised; released (deleteLater)
    // once the six names point to the real objects.
    std::unique_ptr<ClientController> m_placeholderUiController;
    std::unique_ptr<WalletUIController> m_placeholderWalletUIController;
    std::unique_ptr<DfsFileFilterModel> m_placeholderDfsModel;

    // "Usernames" of the network id arrived as vector and as template.
    bool m_userNamesVector = false;
    bool m_userNamesTemplate = false;
};
