#include "SRC/TarvelController.h"

#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include "SRC/app_analytics.h"
#include "SRC/client_controller.h"
#include "SRC/client_wiring.h"
#include "SRC/connect_controller.h"
#include "SRC/data_path_config.h"
#include "SRC/dfs_file_filter_model.h"
#include "SRC/dfs_folder_model.h"
#include "SRC/etutils.h"
#include "SRC/keychainclass.h"
#include "SRC/log_model.h"
#include "SRC/notification_controller.h"
#include "SRC/tracker_helper.h"
#include "SRC/vpn_connector_manager.h"
#include "SRC/vpn_connector_manager_wrapper.h"
#include "SRC/wallet_ui_controller.h"
#include "SRC/windowshelloutils.h"
#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/transaction.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"
#include "utils/system_info.h"

namespace {

constexpr double kBytesPerGb = 1073741824.0;
// The log page searches the LogModel's fourth role, "text_log".
constexpr int kTextLogRole = Qt::UserRole + 4;

// The product's web site, named by the messages on incompatible peers; a
// setting, empty unless configured.
QString siteText() {
    const QString url = QSettings().value(QStringLiteral("update/downloadPageUrl")).toString().trimmed();
    return QStringLiteral("<b>%1</b>").arg(url.isEmpty() ? QStringLiteral("the Mirelk web site") : url.toHtmlEscaped());
}

} // namespace

TarvelController::TarvelController(QQmlEngine* engine, bool dataDirApplied) : QObject(nullptr), m_engine(engine) {
    AppAnalytics::setup();
    // Tied to the application, not to this controller: the report is the
    // installation's, whatever becomes of the window.
    QTimer::singleShot(kInstallConversionDelayMs, QCoreApplication::instance(), [] { AppAnalytics::reportInstallConversion(); });

    m_connectController = new ConnectController(engine);

    // Linux: QML strips "file://" from file URLs and keeps the absolute path.
    m_engine->rootContext()->setContextProperty(QStringLiteral("filePrefix"), QStringLiteral("file://"));
    m_engine->rootContext()->setContextProperty(QStringLiteral("buildDate"), QString::fromLatin1(kBuildDate));
    LOG_MESSAGE(LogLevel::None, "Build date: {}", kBuildDate);
    LOG_MESSAGE(LogLevel::None, "application_dir_path: {}", QCoreApplication::applicationDirPath().toStdString());

    // The start-up has entered (and locked) the data directory already.
    Utils::data_folder_name("public-data");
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

    const bool isProfilesEmpty = !dataDirApplied || AccountController::profiles_list().empty();
    const bool hashExists = dataDirApplied && QFileInfo::exists(QStringLiteral(".auth_hash"));
    LOG_MESSAGE(LogLevel::None, "Contructor TarvelOnlineController isProfilesEmpty: {}  hashExists: {}",
                isProfilesEmpty, hashExists);
    m_connectController->setSignUpStage(isProfilesEmpty || !hashExists);
    setContextObject("connectController", m_connectController);

    if (dataDirApplied) m_nodeWrapper = std::make_unique<OstrelNodeWrapper>(nullptr, true, true, kNodePort);

    m_etUtils = std::make_shared<EtUtils>(node());
    setContextObject("etUtils", m_etUtils.get());

    // The placeholders get no node: while the node thread runs its set-up,
    // its managers are still being made.
    m_placeholderUiController = std::make_unique<ClientController>();
    setContextObject("uiController", m_placeholderUiController.get());
    m_placeholderWalletUIController = std::make_unique<WalletUIController>();

    m_logModel = std::make_unique<LogModel>();
    m_sortFilterLogModel = std::make_unique<QSortFilterProxyModel>();
    m_sortFilterLogModel->setSourceModel(m_logModel.get());
    m_sortFilterLogModel->setFilterRole(kTextLogRole);
    m_sortFilterLogModel->setFilterCaseSensitivity(Qt::CaseInsensitive);

    QQmlContext* context = m_engine->rootContext();
    setContextObject("walletUIController", m_placeholderWalletUIController.get());
    setContextObject("walletModel", m_placeholderWalletUIController->wallets());
    setContextObject("walletTxsModel", m_placeholderWalletUIController->txs());
    context->setContextProperty(QStringLiteral("arch"), QSysInfo::buildCpuArchitecture());
    context->setContextProperty(QStringLiteral("tarvelVersion"), QString::fromLatin1(kApplicationVersion));
    const std::vector<std::string> seeds = NetworkManager::seed_nodes();
    context->setContextProperty(QStringLiteral("serverIpDefault"),
                                seeds.empty() ? QString() : QString::fromStdString(seeds.front()));
    setContextObject("logModel", m_logModel.get());
    setContextObject("sortFilterLogModel", m_sortFilterLogModel.get());

    m_trackerHelper = new TrackerHelper(this);
    setContextObject("trackerHelper", m_trackerHelper);

    m_placeholderDfsModel = std::make_unique<DfsFileFilterModel>(nullptr, 0);
    setContextObject("dfsFileFilterModel", m_placeholderDfsModel.get());
    setContextObject("dfsDirFilterModel", m_placeholderDfsModel.get());

    m_keyChain = new KeyChainClass(this);
    setContextObject("keyChain", m_keyChain);
    context->setContextProperty(QStringLiteral("isPlayMarket"), false);
    context->setContextProperty(QStringLiteral("localModeSupported"), true);
    context->setContextProperty(QStringLiteral("hasGeoDatabase"), false);

    m_windowsHello = new WindowsHelloUtils(this);
    connect(m_windowsHello, &WindowsHelloUtils::biometricResult, this, &TarvelController::biometricAuth);
    connect(m_windowsHello, &WindowsHelloUtils::availabilityChanged, this,
            &TarvelController::biometricAvailableChanged);

    if (!m_nodeWrapper) return;
    connect(node(), &OstrelNode::nodeInitialised, this, &TarvelController::onNodeInitialised, Qt::QueuedConnection);
    m_nodeWrapper->start(true);
}

TarvelController::~TarvelController() {
    LOG_MESSAGE(LogLevel::None, "[Destructor MirelkController].");
    const bool needWipe = m_uiController && m_uiController->needWipe();

    // Nothing of QML may reach the objects deleted below.
    if (m_engine) {
        for (const char* name : {"uiController", "walletUIController", "walletModel", "walletTxsModel",
                                 "dfsFileFilterModel", "dfsDirFilterModel", "dfsFolderModel", "welcomePage",
                                 "notificationController", "logModel", "sortFilterLogModel", "etUtils"})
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
        m_connectController->setVpnConnectorManager(nullptr);
        m_connectController->setNode(nullptr);
    }
    delete m_vpnConnector;
    m_vpnConnector = nullptr;
    m_etUtils.reset();
    m_nodeWrapper.reset();

    if (needWipe) {
        QFile marker(QString::fromLatin1(DataPathConfig::kWipeMarker));
        if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
            LOG_MESSAGE(LogLevel::Warning, "Could not drop the wipe marker: {}", marker.errorString().toStdString());
        marker.close();
    }
}

OstrelNode* TarvelController::node() const { return m_nodeWrapper ? m_nodeWrapper->node() : nullptr; }

void TarvelController::setContextObject(const char* name, QObject* object) {
    if (!m_engine || !object) {
        if (m_engine) m_engine->rootContext()->setContextProperty(QString::fromLatin1(name), nullptr);
        return;
    }
    m_engine->rootContext()->setContextProperty(QString::fromLatin1(name), object);
}

void TarvelController::setMainActor(const QString& mainActor) {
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

void TarvelController::verifyWithBiometric(QString reason) { m_windowsHello->triggerBiometric(reason); }

bool TarvelController::isBiometricAvailable() const { return m_windowsHello->isAvailable(); }

bool TarvelController::isConverted() const {
    static const QString path = QDir::current().filePath(QStringLiteral("dfs/.converted"));
    return QFileInfo::exists(path);
}

void TarvelController::sendTransactionFromUi(ActorId, BigNumberFloat, ActorId) {}

void TarvelController::retranslate() {
    if (m_engine) m_engine->retranslate();
}

void TarvelController::logEvent(QString eventName, QVariantMap params) {
    AppAnalytics::logEvent(eventName, QJsonObject::fromVariantMap(params));
}

void TarvelController::logEvent2(QString afName, QString mixpanelName, QVariantMap params) {
    AppAnalytics::logEvent(afName, mixpanelName, QJsonObject::fromVariantMap(params));
}

void TarvelController::setUserProperties(QVariantMap props) {
    AppAnalytics::setUserProperties(QJsonObject::fromVariantMap(props));
}

qint64 TarvelController::dataDirAvailableBytes() {
    bool ok = false;
    const qint64 injected = qEnvironmentVariable("MIRELK_AVAILABLE_DISK_BYTES").toLongLong(&ok);
    if (ok) return injected;
    const QStorageInfo volume(QDir::currentPath());
    return volume.isValid() ? volume.bytesAvailable() : -1;
}

// --- Disk check -------------------------------------------------------------

void TarvelController::availableFullModeInit() {
    const double gb = static_cast<double>(dataDirAvailableBytes()) / kBytesPerGb;
    m_availableGB = QString::number(gb, 'f', 2);
    if (gb < kLightModeBelowGb) {
        LOG_MESSAGE(LogLevel::Info, "Warning: available only {} GB, set Dag and Dfs to light mode", gb);
        // The node thread is the one writer of ".settings".
        if (OstrelNode* n = node()) {
            QMetaObject::invokeMethod(
                n,
                [n] {
                    if (Dag* dag = n->dag()) dag->set_mode(DagMode::Light);
                    Utils::update_settings([](OstrelSettings& settings) { settings.dfs_mode = DfsMode::Light; });
                    LOG_MESSAGE(LogLevel::None, "[Dfs] Set mode to {}", DfsMode::Light);
                },
                Qt::QueuedConnection);
        }
        m_isAvailbaleFullMode = false;
    } else {
        // From 15.5 GB up full mode is possible, 35 GB and more included.
        m_isAvailbaleFullMode = true;
    }
    emit isAvailbaleFullModeChanged();
    emit availableGBChanged();
}

// --- Node-initialised set-up --------------------------------------------------

void TarvelController::onNodeInitialised() {
    if (m_nodeInitialised || !node()) return;
    m_nodeInitialised = true;
    OstrelNode* n = node();

    availableFullModeInit();

    m_vpnConnector = new VPNConnectorManagerWrapper(n, this);
    m_connectController->setVpnConnectorManager(m_vpnConnector->manager());
    connect(m_vpnConnector->manager(), &VPNConnectorManager::disconnectVpn, m_connectController,
            &ConnectController::disconnectVpnServer);
    m_connectController->setNode(n);

    m_uiController = std::make_unique<ClientController>();
    m_uiController->setNode(n);
    m_uiController->setEtUtils(m_etUtils);

    m_dfsDirFilterModel = std::make_unique<DfsFileFilterModel>(n, 1);
    m_dfsFileFilterModel = std::make_unique<DfsFileFilterModel>(n, 0);
    m_dfsFolderModel = std::make_unique<DfsFolderModel>(n);

    QQmlContext* context = m_engine->rootContext();
    setContextObject("connectController", m_connectController);
    setContextObject("dfsFileFilterModel", m_dfsFileFilterModel.get());
    setContextObject("dfsDirFilterModel", m_dfsDirFilterModel.get());
    setContextObject("dfsFolderModel", m_dfsFolderModel.get());
    context->setContextProperty(QStringLiteral("dfsFolderName"), QStringLiteral("dfs"));
    context->setContextProperty(QStringLiteral("isWiped"), m_isWiped);
    setContextObject("uiController", m_uiController.get());
    setContextObject("welcomePage", m_uiController->welcomePage());

    m_walletUIController = std::make_unique<WalletUIController>(n);
    setContextObject("walletUIController", m_walletUIController.get());
    setContextObject("walletModel", m_walletUIController->wallets());
    setContextObject("walletTxsModel", m_walletUIController->txs());

    m_notificationController = std::make_unique<NotificationController>();
    setContextObject("notificationController", m_notificationController.get());

    connectNodeSignals();
    emit m_uiController->prepare();

    m_placeholderUiController.release()->deleteLater();
    m_placeholderWalletUIController.release()->deleteLater();
    m_placeholderDfsModel.release()->deleteLater();
}

void TarvelController::connectNodeSignals() {
    OstrelNode* n = node();
    NetworkManager* network = n->network_manager();
    ActorIndex* actors = n->actor_index();
    VPNConnectorManager* connector = m_vpnConnector->manager();
    ClientController* ui = m_uiController.get();

    // The client layer's own rows (to the network, the node, the VPN page
    // and between its objects).
    ClientWiring::connectClientLayer({n, ui, m_walletUIController.get(), m_notificationController.get(),
                                      m_connectController, connector});

    connect(network, &NetworkManager::connectionError, this, &TarvelController::onConnectionError);
    connect(ui->welcomePage(), &WelcomePage::regStarted, n,
            [this](QByteArray hash) { onRegistrationStarted(std::move(hash)); }, Qt::QueuedConnection);
    connect(this, &TarvelController::registrationProfileCreated, ui,
            [ui](QString actorId) {
                const auto id = ActorId::from_string(actorId.toStdString());
                if (id) ui->userRegistrationCompletion(*id, true);
            },
            Qt::QueuedConnection);
    connect(n, &OstrelNode::dagSyncFinish, this, &TarvelController::dagSyncFinish);
    connect(n, &OstrelNode::dagControlStarted, this, &TarvelController::dagControlStarted);
    connect(n, &OstrelNode::dagControlEnded, this, &TarvelController::dagControlEnded);
    connect(n, &OstrelNode::dagSearchControlStarted, this, &TarvelController::dagSearchControlStarted);
    connect(n, &OstrelNode::dagSearchControlEnded, this, &TarvelController::dagSearchControlEnded);
    connect(n, &OstrelNode::dagTxApproved, this, &TarvelController::onDagTxApproved);
    connect(n, &OstrelNode::dagTxNotApproved, this, &TarvelController::onDagTxNotApproved);
    connect(n, &OstrelNode::dagTxSended, this, &TarvelController::onDagTxSended);
    connect(actors, &ActorIndex::firstSyncStarted, this, &TarvelController::actorsStarted);
    connect(actors, &ActorIndex::firstSyncEnded, this, &TarvelController::actorsEnded);
    connect(actors, &ActorIndex::firstSyncProgress, this, &TarvelController::actorsProgress);
    connect(connector, &VPNConnectorManager::vpnRecoveryStarted, m_connectController,
            &ConnectController::vpnRecoveryStarted);
    connect(connector, &VPNConnectorManager::vpnConnected, m_connectController,
            &ConnectController::connectedToVpnServer);
    connect(connector, &VPNConnectorManager::addressSeenByPeersChanged, m_connectController,
            &ConnectController::addressSeenByPeers);
    connect(connector, &VPNConnectorManager::disconnectVpn, m_connectController,
            &ConnectController::disconnectVpnOnlyUI);
    connect(connector, &VPNConnectorManager::country_update, this, &TarvelController::onCountryUpdate);
}

// --- Handlers -----------------------------------------------------------------

void TarvelController::onConnectionError(Network::SocketServiceError error, QString, QString, QString) {
    const QString site = siteText();
    const QString open = tr("<br><br>Click <b>OK</b> to open the website.");
    switch (error) {
    case Network::SocketServiceError::VersionTooOld:
        emit wipeData(2, tr("<b>Update Required</b>"), tr("Please download the latest version from ") + site + open);
        break;
    case Network::SocketServiceError::VersionTooNew:
        emit wipeData(3, tr("<b>Version Mismatch</b>"),
                      tr("Your node version is newer than the other node supports. Please wait for the node to be "
                         "updated or use an older client version from ") +
                          site + open);
        break;
    case Network::SocketServiceError::IncompatibleNetwork:
        emit wipeData(1, tr("<b>Network incompatibility</b>"),
                      tr("Please download the updated client from ") + site + open);
        break;
    default: break;
    }
}

void TarvelController::onRegistrationStarted(QByteArray hash) {
    OstrelNode* n = node();
    if (!n || !n->account_controller()) return;
    AccountController* accounts = n->account_controller();
    accounts->create_profile(hash.toStdString(), ActorType::User, std::nullopt);
    hash.fill('\0');
    if (!accounts->has_current_profile()) return;
    emit registrationProfileCreated(QString::fromStdString(accounts->system_actor().id_.text()));
}

void TarvelController::relayOwnTransaction(const std::string& hash, bool notApproved,
                                           void (TarvelController::*relay)(QString)) {
    OstrelNode* n = node();
    Dag* dag = n ? n->dag() : nullptr;
    if (!dag) return;
    const std::optional<Transaction> tx = notApproved ? dag->not_approved_transaction(hash) : dag->sent_transaction(hash);
    if (!tx || tx->is_empty() || tx->type() == TransactionType::Reward) return;
    emit(this->*relay)(QString::fromStdString(hash));
}

void TarvelController::onDagTxSended(SectionId, std::string hash) {
    relayOwnTransaction(hash, false, &TarvelController::dagTxSended);
}

void TarvelController::onDagTxApproved(SectionId, std::string hash) {
    relayOwnTransaction(hash, false, &TarvelController::dagTxApproved);
}

void TarvelController::onDagTxNotApproved(SectionId, std::string hash) {
    relayOwnTransaction(hash, true, &TarvelController::dagTxNotApproved);
}

void TarvelController::onCountryUpdate(std::string country, ActorId vpnActor, bool status,
                                       tarvel::vpn::VPNManager::VPNType type) {
    using VPNType = tarvel::vpn::VPNManager::VPNType;
    if (status && (type == VPNType::SINGBOX || type == VPNType::BOTH)) {
        LOG_MESSAGE(LogLevel::None, "[Vpn] Country: add {} / {}", country, vpnActor.text());
        m_connectController->addCountry(QString::fromStdString(country), vpnActor.text(), static_cast<int>(type));
    } else {
        LOG_MESSAGE(LogLevel::None, "[Vpn] Country: remove {} / {}", country, vpnActor.text());
        m_connectController->removeCountry(QString::fromStdString(country), vpnActor.text());
    }
}

void TarvelController::onDfsDownloaded(ActorId ownerId, Dfs::DirRow dirRow) {
    OstrelNode* n = node();
    if (!n || !n->actor_index() || !m_uiController) return;
    if (ownerId != n->actor_index()->network_id()) return;
    if (dirRow.folder && dirRow.name == "Usernames") {
        if (*dirRow.folder == ":Vector") m_userNamesVector = true;
        if (*dirRow.folder == ":CollectionTemplate") m_userNamesTemplate = true;
    }
    if (!m_userNamesVector || !m_userNamesTemplate) return;
    m_userNamesVector = m_userNamesTemplate = false;
    // The profile belongs to the node thread: its main id is read there and
    // the user name reloaded back here.
    TarvelController* self = this;
    QMetaObject::invokeMethod(
        n,
        [n, self] {
            AccountController* accounts = n->account_controller();
            if (!accounts || !accounts->has_current_profile()) return;
            const auto main = accounts->current_profile().main();
            if (!main) return;
            const QString id = QString::fromStdString(main->get().id_.text());
            // The controller outlives the node thread, so the answer finds it.
            QMetaObject::invokeMethod(
                self, [self, id] {
                    if (self->m_uiController) self->m_uiController->loadUserName(id);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
