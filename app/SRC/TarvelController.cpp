/*
 * Sets up and tears down the objects behind the graphical interface. The constructor settles the
 * data directory and the log, publishes placeholder objects to QML and starts the node last; the
 * node's nodeInitialised signal then leads to onNodeInitialised. The destructor first detaches
 * QML, then deletes the users of the node before the node itself, and wipes last. Without a data
 * directory there is no node wrapper, node() returns null and QML keeps the placeholders. Much of
 * this relies on the current directory being the data directory.
 */
#include "SRC/TarvelController.h"

#include "SRC/connector/geo_ip_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>

#include <unistd.h>

#include "SRC/analytics/app_analytics.h"
#include "SRC/client/client_controller.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/data_path_config.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/etutils.h"
#include "SRC/vpnpage/filter_list_downloads.h"
#include "SRC/platform/keychainclass.h"
#include "SRC/client/log_filter_model.h"
#include "SRC/client/log_model.h"
#include "SRC/wallet/notification_controller.h"
#include "SRC/client/tracker_helper.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/platform/windowshelloutils.h"
#include "SRC/shell/xdg_shell_opener.h"
#include "SRC/client/context_properties.h"
#include "chain/transaction.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

// The engine is kept as a raw pointer that the destructor still uses, so it must outlive this
// object. The marker's path is made absolute here, so a later change of the current directory does
// not affect isConverted().
TarvelController::TarvelController(QQmlEngine* engine, bool dataDirApplied)
    : QObject(nullptr), m_engine(engine), m_shell(std::make_unique<XdgShellOpener>()),
      m_filterDownloads(std::make_unique<FilterListDownloads>()),
      m_convertedMarker(QDir::current().filePath(QStringLiteral("dfs/.converted"))) {
    AppAnalytics::setup();
    // Tied to the application, not to this controller: the report is the
    // installation's, whatever becomes of the window.
    QTimer::singleShot(kInstallConversionDelayMs, QCoreApplication::instance(), [] { AppAnalytics::reportInstallConversion(); });

    // Belongs to the engine, not to this class, which is why the destructor detaches it instead of
    // deleting it.
    m_connectController = new ConnectController(engine);

    // Linux: QML strips "file://" from file URLs and keeps the absolute path.
    ContextProperties::set(*m_engine, ContextName::FilePrefix, QStringLiteral("file://"));
    ContextProperties::set(*m_engine, ContextName::BuildDate, QString::fromLatin1(kBuildDate));
    LOG_MESSAGE(LogLevel::None, "Build date: {}", kBuildDate);
    LOG_MESSAGE(LogLevel::None, "application_dir_path: {}", QCoreApplication::applicationDirPath().toStdString());

    // The start-up has entered (and locked) the data directory already.
    Utils::data_folder_name("public-data");
    // Without a directory the constructor still finishes, so the window can open, but it leaves
    // out the wipe, the log file and the node.
    if (!dataDirApplied)
        LOG_MESSAGE(LogLevel::Critical, "No data directory could be entered; the node is not started");
    else
        DataPathConfig::wipeAtStart(false, QDir::currentPath());

    LogsManager& logs = LogsManager::instance();
    if (dataDirApplied) {
        logs.remove_old_logs(7);
        logs.enable_file_output();
    }
    LOG_MESSAGE(LogLevel::None, "Mirelk {}, core {}", kApplicationVersion, kCoreVersion);

    // The flag is tested first, so that profiles lying in some unrelated current folder are never
    // counted.
    const bool isProfilesEmpty = !dataDirApplied || AccountController::profiles_list().empty();
    const bool hashExists = dataDirApplied && QFileInfo::exists(QStringLiteral(".auth_hash"));
    LOG_MESSAGE(LogLevel::None, "Contructor TarvelOnlineController isProfilesEmpty: {}  hashExists: {}",
                isProfilesEmpty, hashExists);
    // The sign-up stage is skipped only if there are both a profile and a stored hash. Profiles
    // without .auth_hash still lead to it.
    m_connectController->setSignUpStage(isProfilesEmpty || !hashExists);
    setContextObject(ContextName::ConnectController, m_connectController);

    if (dataDirApplied) m_nodeWrapper = std::make_unique<OstrelNodeWrapper>(nullptr, true, true, kNodePort);

    // node() is null when no wrapper was made, so EtUtils then starts without a node.
    m_etUtils = std::make_shared<EtUtils>(node());
    setContextObject(ContextName::EtUtils, m_etUtils.get());

    // The placeholders get no node: while the node thread runs its set-up,
    // its managers are still being made.
    m_placeholderUiController = std::make_unique<ClientController>();
    setContextObject(ContextName::UiController, m_placeholderUiController.get());
    m_placeholderWalletUIController = std::make_unique<WalletUIController>();

    m_logModel = std::make_unique<LogModel>();
    // The returned model is owned here from now on. It filters m_logModel, so the destructor
    // releases it before that one.
    m_sortFilterLogModel.reset(m_logModel->createFilterModel(nullptr));

    setContextObject(ContextName::WalletUIController, m_placeholderWalletUIController.get());
    // These two models come from the placeholder controller, so both names must be pointed
    // elsewhere before that controller is deleted.
    setContextObject(ContextName::WalletModel, m_placeholderWalletUIController->wallets());
    setContextObject(ContextName::WalletTxsModel, m_placeholderWalletUIController->txs());
    ContextProperties::set(*m_engine, ContextName::Arch, QSysInfo::buildCpuArchitecture());
    ContextProperties::set(*m_engine, ContextName::TarvelVersion, QString::fromLatin1(kApplicationVersion));
    const std::vector<std::string> seeds = NetworkManager::seed_nodes();
    // front() is undefined on an empty vector, hence the check.
    ContextProperties::set(*m_engine, ContextName::ServerIpDefault,
                           seeds.empty() ? QString() : QString::fromStdString(seeds.front()));
    setContextObject(ContextName::LogModel, m_logModel.get());
    setContextObject(ContextName::SortFilterLogModel, m_sortFilterLogModel.get());

    m_trackerHelper = new TrackerHelper(this);
    setContextObject(ContextName::TrackerHelper, m_trackerHelper);

    // One empty model stands behind both the file and the folder name until the real ones exist.
    m_placeholderDfsModel = std::make_unique<DfsFileFilterModel>(nullptr, 0);
    setContextObject(ContextName::DfsFileFilterModel, m_placeholderDfsModel.get());
    setContextObject(ContextName::DfsDirFilterModel, m_placeholderDfsModel.get());

    m_keyChain = new KeyChainClass(this);
    setContextObject(ContextName::KeyChain, m_keyChain);
    ContextProperties::set(*m_engine, ContextName::IsPlayMarket, false);
    ContextProperties::set(*m_engine, ContextName::LocalModeSupported, true);
    ContextProperties::set(*m_engine, ContextName::HasGeoDatabase, GeoIpDatabase::shipped());

    m_windowsHello = new WindowsHelloUtils(this);
    connect(m_windowsHello, &WindowsHelloUtils::biometricResult, this, &TarvelController::biometricAuth);
    connect(m_windowsHello, &WindowsHelloUtils::availabilityChanged, this,
            &TarvelController::biometricAvailableChanged);

    // Everything QML looks up has been published by now. Without a node there is nothing left to
    // start.
    if (!m_nodeWrapper) return;
    // Connected before the start so that the signal cannot be missed. Queued, so the slot runs in
    // this object's thread from its event loop and not in the node's thread.
    connect(node(), &OstrelNode::nodeInitialised, this, &TarvelController::onNodeInitialised, Qt::QueuedConnection);
    m_nodeWrapper->start(true);
}

TarvelController::~TarvelController() {
    LOG_MESSAGE(LogLevel::None, "[Destructor MirelkController].");
    // Read now because the UI controller is deleted below, long before the marker is written.
    const bool needWipe = m_uiController && m_uiController->needWipe();

    // Nothing of QML may reach the objects deleted below.
    if (m_engine) {
        // Names absent from this list, such as the key chain and the tracker helper, belong to Qt
        // parents and outlive this body.
        for (ContextName name :
             {ContextName::UiController, ContextName::WalletUIController, ContextName::WalletModel,
              ContextName::WalletTxsModel, ContextName::DfsFileFilterModel, ContextName::DfsDirFilterModel,
              ContextName::DfsFolderModel, ContextName::WelcomePage, ContextName::NotificationController,
              ContextName::LogModel, ContextName::SortFilterLogModel, ContextName::EtUtils})
            setContextObject(name, nullptr);
    }
    // The client objects and models first, then the VPN connector (its
    // thread ends), then the node (its thread ends): each still uses the
    // ones after it.
    m_notificationController.reset();
    m_walletUIController.reset();
    m_dfsFolderModel.reset();
    m_dfsFileFilterModel.reset();
    m_dfsDirFilterModel.reset();
    m_uiController.reset();
    m_placeholderDfsModel.reset();
    m_placeholderWalletUIController.reset();
    m_placeholderUiController.reset();
    m_sortFilterLogModel.reset();
    m_logModel.reset();
    if (m_connectController) {
        // The connect controller lives on with the engine, so it must let go of the connector and
        // the node before they are deleted.
        m_connectController->setVPNConnectorManager(nullptr);
        m_connectController->setNode(nullptr);
    }
    // As a Qt child it would otherwise be deleted only by the QObject destructor, after the node
    // it uses. Deleting it by hand also takes it off the parent's list, so it is not deleted
    // twice.
    delete m_vpnConnector;
    m_vpnConnector = nullptr;
    m_etUtils.reset();
    // Wallet creations on the pool use the node's account controller.
    QThreadPool::globalInstance()->waitForDone();
    m_nodeWrapper.reset();

    // Asked for by clearData: the node and the VPN connector have stopped.
    if (m_wipeOnExit && !DataPathConfig::wipeDataDirectory(QDir::currentPath()))
        LOG_MESSAGE(LogLevel::Warning, "Wipe refused: {} is not the data directory", QDir::currentPath().toStdString());

    // Done after the wipe above, which could otherwise remove the marker again. The file is
    // created in the current directory, and a failure is only logged.
    if (needWipe) {
        QFile marker(QString::fromLatin1(DataPathConfig::kWipeMarker));
        if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
            LOG_MESSAGE(LogLevel::Warning, "Could not drop the wipe marker: {}", marker.errorString().toStdString());
        marker.close();
    }
}

// Null without a data directory, so callers have to check.
OstrelNode* TarvelController::node() const { return m_nodeWrapper ? m_nodeWrapper->node() : nullptr; }

void TarvelController::setContextObject(ContextName name, QObject* object) {
    if (m_engine) ContextProperties::set(*m_engine, name, object);
}

void TarvelController::setMainActor(const QString& mainActor) {
    // Setting the same value again emits nothing, so QML bindings are not evaluated for no reason.
    if (m_mainActor == mainActor) return;
    m_mainActor = mainActor;
    LOG_MESSAGE(LogLevel::None, "main actor is {}", mainActor.toStdString());
    emit mainActorChanged();
}

void TarvelController::kill() {
    // Other threads still run: static destructors would race them. Every log
    // line is flushed as it is written.
    ::_exit(0);
}

// The answer does not come back from this call but later, through the biometricAuth signal
// connected in the constructor.
void TarvelController::verifyWithBiometric(QString reason) { m_windowsHello->triggerBiometric(reason); }

bool TarvelController::isBiometricAvailable() const { return m_windowsHello->isAvailable(); }

// Looks at the disk on each call, so a marker written while the program runs is noticed.
bool TarvelController::isConverted() const { return QFileInfo::exists(m_convertedMarker); }

void TarvelController::sendTransactionFromUi(ActorId, BigNumberFloat, ActorId) {}

void TarvelController::retranslate() {
    // Makes QML evaluate its translated strings again, for use after the translator has been
    // changed.
    if (m_engine) m_engine->retranslate();
}

void TarvelController::logEvent(QString eventName, QVariantMap params) {
    AppAnalytics::logEvent(eventName, QJsonObject::fromVariantMap(params));
}

void TarvelController::logEvent2(QString afName, QString mixpanelName, QVariantMap params) {
    // Passes two names for one event, while logEvent uses a single name.
    AppAnalytics::logEvent(afName, mixpanelName, QJsonObject::fromVariantMap(params));
}

void TarvelController::setUserProperties(QVariantMap props) {
    AppAnalytics::setUserProperties(QJsonObject::fromVariantMap(props));
}

// The data directory is the current one; the storage page measures the same
// volume the same way.
qint64 TarvelController::dataDirAvailableBytes() {
    // If no data directory was entered, this measures the volume of whichever folder is current.
    return DfsFileFilterModel::availableBytesAt(QDir::currentPath());
}
