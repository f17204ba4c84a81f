#include "SRC/TarvelController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <mutex>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QJsonObject>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUdpSocket>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SRC/analytics/app_analytics.h"
#include "SRC/client/client_controller.h"
#include "SRC/client/client_wiring.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/data_path_config.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/vpnpage/dns_probe.h"
#include "SRC/etutils.h"
#include "SRC/shell/file_url.h"
#include "SRC/vpnpage/filter_list_downloads.h"
#include "SRC/platform/keychainclass.h"
#include "SRC/client/log_filter_model.h"
#include "SRC/client/log_model.h"
#include "SRC/wallet/notification_controller.h"
#include "SRC/client/quit_signals.h"
#include "SRC/client/tracker_helper.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "SRC/vpnpage/vpn_page_wiring.h"
#include "SRC/wallet/wallet_transfer.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/platform/windowshelloutils.h"
#include "SRC/shell/xdg_shell_opener.h"
#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/transaction.h"
#include "dfs/dfs_controller.h"
#include "dfs/dirs_manager.h"
#include "filter_settings.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/token_manager.h"
#include "managers/profile_transfer_errors.h"
#include "network/network_manager.h"
#include "singbox_filter_rules.h"
#include "utils/encoding.h"
#include "utils/fs_path.h"
#include "utils/logs_manager.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"

namespace {

constexpr double kBytesPerGb = 1073741824.0;
// The log page searches the LogModel's fourth role, "text_log".

// The product's web site, named by the messages on incompatible peers; a
// setting, empty unless configured.
QString siteText() {
    const QString url = QSettings().value(QStringLiteral("update/downloadPageUrl")).toString().trimmed();
    return QStringLiteral("<b>%1</b>").arg(url.isEmpty() ? QStringLiteral("the Mirelk web site") : url.toHtmlEscaped());
}

} // namespace

TarvelController::TarvelController(QQmlEngine* engine, bool dataDirApplied)
    : QObject(nullptr), m_engine(engine), m_shell(std::make_unique<XdgShellOpener>()),
      m_filterDownloads(std::make_unique<FilterListDownloads>()),
      m_convertedMarker(QDir::current().filePath(QStringLiteral("dfs/.converted"))) {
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
    m_sortFilterLogModel.reset(m_logModel->createFilterModel(nullptr));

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
        m_connectController->setVPNConnectorManager(nullptr);
        m_connectController->setNode(nullptr);
    }
    delete m_vpnConnector;
    m_vpnConnector = nullptr;
    m_etUtils.reset();
    // Wallet creations on the pool use the node's account controller.
    QThreadPool::globalInstance()->waitForDone();
    m_nodeWrapper.reset();

    // Asked for by clearData: the node and the VPN connector have stopped.
    if (m_wipeOnExit && !DataPathConfig::wipeDataDirectory(QDir::currentPath()))
        LOG_MESSAGE(LogLevel::Warning, "Wipe refused: {} is not the data directory", QDir::currentPath().toStdString());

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

bool TarvelController::isConverted() const { return QFileInfo::exists(m_convertedMarker); }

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
            QPointer<TarvelController> self(this);
            QMetaObject::invokeMethod(
                n,
                [n, self] {
                    if (Dag* dag = n->dag()) dag->set_mode(DagMode::Light);
                    if (DfsController* dfs = n->dfs_controller()) dfs->set_mode(DfsMode::Light);
                    // The mining panel follows the chain's mode.
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [self] {
                            TarvelController* controller = self.data();
                            if (controller && controller->m_uiController) controller->m_uiController->setMiningActive(false);
                        },
                        Qt::QueuedConnection);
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
    publishStorageCapacity(gb);
}

void TarvelController::publishStorageCapacity(double freeGb) {
    if (!m_dfsFileFilterModel || !m_dfsDirFilterModel) return;
    // What the store may still take plus what it holds, in whole GB.
    const double total = std::max(0.0, freeGb) + std::max(0.0, m_dfsFileFilterModel->usedSpace());
    const int capacity = static_cast<int>(std::min(std::floor(total), static_cast<double>(INT_MAX)));
    m_dfsFileFilterModel->setMaxSpace(capacity);
    m_dfsDirFilterModel->setMaxSpace(capacity);
}

// --- Node-initialised set-up --------------------------------------------------

void TarvelController::onNodeInitialised() {
    if (m_nodeInitialised || !node()) return;
    m_nodeInitialised = true;
    OstrelNode* n = node();

    availableFullModeInit();

    // A role chosen before the set-up is the connector's before its thread
    // starts (as the console gives its own), so Init hands it to the VPN
    // manager and a chain an earlier run saved is restored in that role. The
    // page is wired before the thread starts too, so a restored chain's first
    // signals reach it.
    auto* vpnConnector = new VPNConnectorManager(n);
    if (m_pendingVpnMode) vpnConnector->setVpnPermission(static_cast<tarvel::vpn::VPNPermission>(*m_pendingVpnMode));
    VpnPageWiring::connectVpnPage(*m_connectController, n, *vpnConnector);
    m_vpnConnector = new VPNConnectorManagerWrapper(vpnConnector, this);

    m_uiController = std::make_unique<ClientController>();
    m_uiController->setNode(n);
    m_uiController->setEtUtils(m_etUtils);

    m_dfsDirFilterModel = std::make_unique<DfsFileFilterModel>(n, 1);
    m_dfsFileFilterModel = std::make_unique<DfsFileFilterModel>(n, 0);
    m_dfsFolderModel = std::make_unique<DfsFolderModel>(n);
    // The check above came before the models.
    publishStorageCapacity(m_availableGB.toDouble());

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
                                      m_connectController, connector, m_etUtils.get()});

    connect(network, &NetworkManager::connectionError, this, &TarvelController::onConnectionError);
    // The last user's main actor goes with the logout.
    connect(ui, &ClientController::logout, this, [this] { setMainActor(QString()); });
    connect(ui->welcomePage(), &WelcomePage::regStarted, n,
            [this](QByteArray hash) { onRegistrationStarted(std::move(hash)); }, Qt::QueuedConnection);
    if (TokenManager* tokens = n->token_manager()) {
        connect(tokens, &TokenManager::errorNameTokenExist, this, &TarvelController::errorNameTokenExist);
        connect(tokens, &TokenManager::errorTickerTokenExist, this, &TarvelController::errorSymbolTokenExist);
        connect(tokens, &TokenManager::added, this, [this](ActorId, TokenId) { emit addedToken(); });
    }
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
    if (DfsController* dfs = n->dfs_controller()) {
        connect(dfs, &DfsController::downloaded, this, &TarvelController::onDfsDownloaded, Qt::QueuedConnection);
        connect(&dfs->dirs_manager(), &DirsManager::convertion_started, this, &TarvelController::convertionStarted);
    }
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
    const QString actorId = QString::fromStdString(accounts->system_actor().id_.text());
    // The client controller takes the new profile as its session first: a
    // page that reads the recovery words on the announcement, after a
    // logout too, gets this profile's.
    QMetaObject::invokeMethod(this, [this, actorId] { announceRegistration(actorId); }, Qt::QueuedConnection);
}

void TarvelController::announceRegistration(const QString& actorId) {
    if (ClientController* ui = m_uiController.get()) {
        const auto id = ActorId::from_string(actorId.toStdString());
        if (id) ui->userRegistrationCompletion(*id, true);
    }
    emit registrationProfileCreated(actorId);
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

void TarvelController::rememberOwnTransaction(const std::string& hash) {
    constexpr std::size_t kMaxAwaiting = 1000;
    if (!m_awaitingVerdict.insert(hash).second) return;
    m_awaitingOrder.push_back(hash);
    while (m_awaitingOrder.size() > kMaxAwaiting) {
        m_awaitingVerdict.erase(m_awaitingOrder.front());
        m_awaitingOrder.pop_front();
    }
}

bool TarvelController::takeOwnTransaction(const std::string& hash) {
    if (m_awaitingVerdict.erase(hash) == 0) return false;
    std::erase(m_awaitingOrder, hash);
    return true;
}

void TarvelController::onDagTxSended(SectionId, std::string hash) {
    OstrelNode* n = node();
    Dag* dag = n ? n->dag() : nullptr;
    const std::optional<Transaction> tx = dag ? dag->sent_transaction(hash) : std::nullopt;
    if (tx && !tx->is_empty() && tx->type() != TransactionType::Reward) rememberOwnTransaction(hash);
    relayOwnTransaction(hash, false, &TarvelController::dagTxSended);
}

void TarvelController::onDagTxApproved(SectionId, std::string hash) {
    if (takeOwnTransaction(hash)) return emit dagTxApproved(QString::fromStdString(hash));
    relayOwnTransaction(hash, false, &TarvelController::dagTxApproved);
}

void TarvelController::onDagTxNotApproved(SectionId, std::string hash) {
    if (takeOwnTransaction(hash)) return emit dagTxNotApproved(QString::fromStdString(hash));
    relayOwnTransaction(hash, true, &TarvelController::dagTxNotApproved);
}

void TarvelController::onCountryUpdate(std::string country, ActorId vpnActor, bool status,
                                       tarvel::vpn::VPNManager::VPNType type) {
    VpnPageWiring::applyCountryUpdate(*m_connectController, country, vpnActor, status, type);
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

// --- Wallets and transfers ------------------------------------------------------

namespace {

std::optional<ActorId> actorOf(const QString& text) {
    auto id = ActorId::from_string(text.toStdString());
    if (!id) return std::nullopt;
    return *id;
}

} // namespace

void TarvelController::addNewWallet(QString nameWallet) {
    OstrelNode* n = node();
    if (!n || !m_walletUIController || !n->account_controller()) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No wallet can be made before the node's set-up");
        return;
    }
    AccountController* accounts = n->account_controller();
    QPointer<WalletUIController> wallets(m_walletUIController.get());
    QPointer<TarvelController> self(this);
    QThreadPool::globalInstance()->start([accounts, wallets, self, name = nameWallet] {
        if (accounts->has_current_profile()) {
            const Actor<KeyPrivate> wallet = accounts->create_wallet(ActorId(), name.toStdString());
            const ActorId id = wallet.id_;
            // Queued before walletCreated below, so the row comes first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [wallets, id, name] {
                    if (wallets) wallets->addWallet(id, name);
                },
                Qt::QueuedConnection);
            LOG_MESSAGE(LogLevel::None, "Wallet created");
            LOG_MESSAGE(LogLevel::None, "Wallet created");
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self] {
                    if (self) emit self->walletCreated();
                },
                Qt::QueuedConnection);
            return;
        }
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No wallet made: nobody is logged in");
    });
}

void TarvelController::createTx(QString walletTo, QString coinName, QString amount, QString) {
    // The log goes out with bug reports: no wallet or amount in it.
    LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer asked (createTx)");
    if (walletTo.isEmpty()) return emit createTxError(tr("Wallet address is empty."));
    if (coinName.isEmpty()) return emit createTxError(tr("Coin name error."));
    if (amount.isEmpty()) return emit createTxError(tr("Amount empty."));
    const std::optional<ActorId> to = actorOf(walletTo);
    if (!to) return emit createTxError(tr("Wallet address is not valid."));
    OstrelNode* n = node();
    if (!n || !m_nodeInitialised) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No transfer before the node's set-up");
        return;
    }
    const BigNumberFloat value(amount.toStdString(), NumeralBase::Decimal);
    const auto outcome = Utils::call_on_owner_thread(
        n, [n, &to, &value] { return transferOnNode(n, std::nullopt, *to, value, ActorId()); });
    if (!outcome) return;
    using Kind = TransferOutcome::Kind;
    switch (outcome->kind) {
    case Kind::Sent:
        LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer sent: {}", outcome->hash);
        rememberOwnTransaction(outcome->hash);
        emit sendedTx();
        break;
    case Kind::NoProfile:
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] Transfer asked while nobody is logged in");
        emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(TransactionError::NoCurrentUser)));
        break;
    default: emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(outcome->error))); break;
    }
}

QString TarvelController::sendTx(QString walletFrom, QString walletTo, QString coinName, QString amount,
                                 QString) {
    LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer asked (sendTx)");
    if (walletTo.isEmpty()) {
        emit createTxError(tr("Wallet address is empty."));
        return {};
    }
    if (coinName.isEmpty()) {
        emit createTxError(tr("Coin name error."));
        return {};
    }
    if (amount.isEmpty() || walletFrom.isEmpty()) {
        emit createTxError(tr("Amount empty."));
        return {};
    }
    const std::optional<ActorId> to = actorOf(walletTo.trimmed());
    const std::optional<ActorId> from = actorOf(walletFrom.trimmed());
    if (!to || !from) {
        emit createTxError(tr("Wallet address is not valid."));
        return {};
    }
    OstrelNode* n = node();
    if (!n || !m_nodeInitialised) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No transfer before the node's set-up");
        return {};
    }
    const BigNumberFloat value(amount.toStdString(), NumeralBase::Decimal);
    const ActorId native = *actorOf(QString::fromLatin1(kNativeTokenId));
    const auto outcome = Utils::call_on_owner_thread(
        n, [n, &from, &to, &value, &native] { return transferOnNode(n, from, *to, value, native); });
    if (!outcome) return {};
    using Kind = TransferOutcome::Kind;
    switch (outcome->kind) {
    case Kind::Sent:
        LOG_MESSAGE(LogLevel::None, "[Wallet] Transfer sent: {}", outcome->hash);
        emit sendedTx();
        return QString::fromStdString(outcome->hash);
    case Kind::NoProfile:
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] Transfer asked while nobody is logged in");
        emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(TransactionError::NoCurrentUser)));
        break;
    case Kind::UnknownReceiver:
        emit failedTxCreate(tr("User %1 not found.\nEnsure that the username is correct and try again.").arg(walletTo));
        break;
    case Kind::CreateFailed: emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(outcome->error))); break;
    case Kind::NoWallet: emit failedTxCreate(tr("No wallet")); break;
    // The DAG's reason, not a bare "NoLastBlock": the user reads it.
    case Kind::SendFailed:
        emit failedTxCreate(QString::fromStdString(OstrelNode::transaction_error_message(outcome->error)));
        break;
    }
    return {};
}

void TarvelController::createToken(QString tokenCount, QString tokenName, QString symbol, QString relAddress,
                                   QString color) {
    // The count is decimal text, as every amount the user types.
    const auto count = BigNumberFloat::create(tokenCount.toStdString(), NumeralBase::Decimal);
    if (!count) {
        LOG_MESSAGE(LogLevel::Warning, "[Token] The count is not a decimal number");
        return;
    }
    const std::optional<ActorId> owner = actorOf(relAddress);
    if (!owner) {
        LOG_MESSAGE(LogLevel::Warning, "[Token] The ruling address is not an actor id");
        return;
    }
    OstrelNode* n = node();
    if (!n || !m_nodeInitialised || !n->token_manager()) {
        LOG_MESSAGE(LogLevel::Warning, "[Token] No token before the node's set-up");
        return;
    }
    // The manager makes an actor in the profile and reads the network: on
    // the node's thread, as every other change of the profile.
    (void)Utils::call_on_owner_thread(n, [n, &owner, &count, name = tokenName.toStdString(),
                                         ticker = symbol.toStdString(), colour = color.toStdString()] {
        return n->token_manager()->create_token(*owner, name, ticker, *count, colour, std::string()).has_value();
    });
}

void TarvelController::removeFile(QString actor, QString fileName) {
    LOG_MESSAGE(LogLevel::None, "Begin remove file. Actor - {}  filename: {}", actor.toStdString(),
                fileName.toStdString());
    const std::optional<ActorId> owner = actorOf(actor);
    OstrelNode* n = node();
    if (!owner) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Not removed: {} is no actor id", actor.toStdString());
        return;
    }
    if (!n || !n->dfs_controller()) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Not removed: the file store is not running");
        return;
    }
    DfsController* dfs = n->dfs_controller();
    const std::string id = fileName.toStdString();
    const auto removed = Utils::call_on_owner_thread(dfs, [dfs, &owner, &id] { return dfs->remove_file(*owner, id); });
    if (removed && *removed) emit fileRemoved();
}

void TarvelController::fillMainActorData() {
    LOG_MESSAGE(LogLevel::None, "begin fill main actor data");
    OstrelNode* n = node();
    if (!n || !n->account_controller()) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No main actor before the node's set-up");
        return;
    }
    AccountController* accounts = n->account_controller();
    const auto id = Utils::call_on_owner_thread(n, [accounts]() -> QString {
        if (!accounts->has_current_profile()) return {};
        const auto main = accounts->current_profile().main();
        return main ? QString::fromStdString(main->get().id_.text()) : QString();
    });
    if (!id || id->isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No main actor: nobody is logged in");
        return;
    }
    setMainActor(*id);
    if (m_walletUIController) m_walletUIController->startControl();
}

void TarvelController::sighUp(QString, QString, QString, QString) {
    if (!node() || !m_uiController) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] Registration step before the node's set-up");
        return;
    }
    // The EtUtils address, as after a login.
    m_uiController->reconnectFirstNode();
    QTimer::singleShot(0, this, [this] {
        if (m_uiController) emit m_uiController->authEnded(true, 3);
    });
}

// --- Profile import and export -------------------------------------------------------

namespace {

// Writes a secret file whole or not at all: a private temporary file in the
// same folder (mode 0600), synced, then renamed over the target.
enum class PrivateWrite { Done, Access, Write };

PrivateWrite writePrivateFile(const QString& path, const QByteArray& content) {
    const QFileInfo target(path);
    QByteArray pattern = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                           QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return PrivateWrite::Access;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
        if (n <= 0) break;
        written += n;
    }
    const bool ok = written == content.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed || ::rename(pattern.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(pattern.constData());
        return PrivateWrite::Write;
    }
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return PrivateWrite::Done;
}

const char* exportErrorName(ImportError error) {
    switch (error) {
    case ImportError::NoNetworkId: return "NoNetworkId";
    case ImportError::EmptyProfile: return "EmptyProfile";
    case ImportError::CryptoError: return "CryptoError";
    case ImportError::NoActor: return "NoActor";
    case ImportError::FileError: return "FileError";
    }
    return "";
}

struct ExportResult {
    Utils::expected<std::string, ImportError> data = Utils::unexpected(ImportError::EmptyProfile);
    // The text of the export file: a seed profile's file as it is, else
    // the sealed document in base64url.
    std::string fileText() const {
        return seed ? *data : Utils::to_base64url(*data);
    }
    bool seed = false;
};

std::optional<ExportResult> exportOnNode(OstrelNode* node) {
    if (!node) return std::nullopt;
    return Utils::call_on_owner_thread(node, [node] {
        ExportResult result;
        result.data = node->export_profile();
        result.seed = node->account_controller() && node->account_controller()->profile_kind() == 1;
        return result;
    });
}

} // namespace

void TarvelController::emitImportError(int code) {
    QString message;
    switch (code) {
    case 0: message = tr("Import data is empty"); break;
    case 1: message = tr("Login and password is empty."); break;
    case 2: message = tr("The username or password you entered is incorrect. Please try again."); break;
    case 3: message = tr("Json data is empty"); break;
    default: break;
    }
    emit showMessageErrorBox(tr("Import error"), message);
}

namespace {

// Imports on the node's thread; the credentials are cleared there after use.
std::optional<Utils::expected<std::string, ImportProfileError>> importOnNode(OstrelNode* node, std::string data,
                                                                            std::string login, std::string password) {
    auto result = Utils::call_on_owner_thread(node, [node, &data, &login, &password] {
        return node->import_profile(data, login, password);
    });
    std::fill(password.begin(), password.end(), '\0');
    std::fill(data.begin(), data.end(), '\0');
    return result;
}

} // namespace

void TarvelController::importProfile(QString pathToFile, QString login, QString password) {
    LOG_MESSAGE(LogLevel::None, "{}", pathToFile.toStdString());
    if (login.isEmpty() || password.isEmpty())
        return emit showMessageErrorBox(tr("Import error"), tr("Login and password is empty."));
    OstrelNode* n = node();
    if (!n || !m_uiController) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileImport] No import before the node's set-up");
        return;
    }
    QFile file(FileUrl::toLocalPath(pathToFile));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "Unable to open the file!" << std::endl;
        return emit exportImportKeystore(tr("Import operation failed: file access"));
    }
    // An exported profile is small: a larger file is none.
    const QByteArray content = file.read(kMaxImportFileBytes + 1);
    file.close();
    if (content.isEmpty() || content.size() > kMaxImportFileBytes)
        return emit exportImportKeystore(tr("Import operation failed: file content"));
    const auto decoded = Utils::from_base64url(content.trimmed().toStdString());
    if (!decoded) return emit exportImportKeystore(tr("Import operation failed: base64"));
    const auto imported = importOnNode(n, *decoded, login.toStdString(), password.toStdString());
    if (!imported) return;
    if (!*imported) return emitImportError(static_cast<int>(imported->error()));
    const QString hash = QString::fromStdString(**imported);
    emit exportImportKeystore(tr("Profile successfully imported!"));
    m_uiController->setAuthHash(hash);
    m_uiController->logIn();
    emit updateHash(hash);
}

void TarvelController::importProfileForIos(QString fileContent, QString login, QString password) {
    if (fileContent.isEmpty()) return emit exportImportKeystore(tr("Import operation failed: file content"));
    OstrelNode* n = node();
    if (!n || !m_uiController) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileImport] No import before the node's set-up");
        return;
    }
    QString text = fileContent;
    const qsizetype first = text.indexOf(u'"');
    const qsizetype last = text.lastIndexOf(u'"');
    if (first >= 0 && last != first) text = text.mid(first + 1, last - first - 1);
    const auto decoded = Utils::from_base64url(text.toStdString());
    if (!decoded) {
        qDebug() << "Base64 decoding failed: " << static_cast<int>(decoded.error());
        return;
    }
    const auto imported = importOnNode(n, *decoded, login.toStdString(), password.toStdString());
    if (!imported) return;
    if (!*imported) return emitImportError(static_cast<int>(imported->error()));
    qDebug() << "Profile successfully imported!";
    emit exportImportKeystore(tr("Profile successfully imported!"));
    // The import hashed the credentials as UTF-8; the login form must too.
    m_uiController->welcomePage()->setEmail(login.toUtf8());
    m_uiController->welcomePage()->setPassword(password.toUtf8());
    m_uiController->setAuthHash(QString::fromStdString(**imported));
    m_uiController->logIn();
}

void TarvelController::exportProfile(QString folderExport, QString nameFileExport) {
    if (folderExport.isEmpty() || nameFileExport.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileExport] Folder or name is empty. Folder: {}, name: {}",
                    folderExport.toStdString(), nameFileExport.toStdString());
        return;
    }
    LOG_MESSAGE(LogLevel::None, "Start export profile");
    LOG_MESSAGE(LogLevel::None, "{} {}", folderExport.toStdString(), nameFileExport.toStdString());
    const auto exported = exportOnNode(node());
    if (!exported) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileExport] No export before the node's set-up");
        return;
    }
    if (!exported->data) {
        const QString message = tr("Export operation failed: ") + QString::fromLatin1(exportErrorName(exported->data.error()));
        LOG_MESSAGE(LogLevel::Warning, "{}", message.toStdString());
        return emit exportImportKeystore(message);
    }
    // The name is one plain name: joined unchecked, "../x" would write
    // outside the chosen folder.
    if (!FileUrl::isPlainName(nameFileExport)) {
        emit exportImportKeystore(tr("Export operation failed: file path"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file path");
        return;
    }
    // A folder given as a file URL is its local path.
    const QString folder = FileUrl::toLocalPath(folderExport);
    LOG_MESSAGE(LogLevel::None, "Start export to {}/{}", folder.toStdString(), nameFileExport.toStdString());
    const std::optional<QString> path = FileUrl::toAbsoluteLocalPath(QStringLiteral("%1/%2").arg(folder, nameFileExport));
    if (!path || !Utils::to_path(path->toStdString())) {
        emit exportImportKeystore(tr("Export operation failed: file path"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file path");
        return;
    }
    std::string text = exported->fileText();
    const QByteArray content = QByteArray::fromStdString(text);
    std::fill(text.begin(), text.end(), '\0');
    switch (writePrivateFile(*path, content)) {
    case PrivateWrite::Access:
        emit exportImportKeystore(tr("Export operation failed: file access"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file access");
        return;
    case PrivateWrite::Write:
        emit exportImportKeystore(tr("Export operation failed: file write"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file write");
        return;
    case PrivateWrite::Done: break;
    }
    emit exportImportKeystore(tr("Profile successfully saved to file!"));
    LOG_MESSAGE(LogLevel::None, "Profile successfully saved to file");
}

QString TarvelController::exportedData() {
    const auto exported = exportOnNode(node());
    if (!exported) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileExport] No export before the node's set-up");
        return {};
    }
    if (!exported->data) {
        emit exportImportKeystore(tr("Export operation failed: ") +
                                  QString::fromLatin1(exportErrorName(exported->data.error())));
        return {};
    }
    return QString::fromStdString(exported->fileText());
}

// --- VPN filter lists ------------------------------------------------------------------

namespace {

QStringList storedFilterLists() {
    QStringList urls;
    for (const std::string& url : tarvel::vpn::filterLists()) urls << QString::fromStdString(url);
    return urls;
}

} // namespace

QString TarvelController::filterListsPath() const { return FilterListDownloads::folder(); }

void TarvelController::setFilterLists(QStringList urls) {
    // Checks, logs and stores the lists and their folder.
    QStringList accepted;
    for (const std::string& url : tarvel::vpn::setFilterLists(urls)) accepted << QString::fromStdString(url);
    downloadFilterLists(accepted, false);
    refreshFilterStatus();
}

void TarvelController::forceRefreshFilterLists() {
    const QStringList urls = storedFilterLists();
    qDebug() << "Forcing a filter refresh for" << urls.size() << "lists";
    QPointer<TarvelController> self(this);
    m_filterDownloads->download(urls, true, [self](bool changed) {
        qDebug() << "Forced refresh finished, changed:" << (changed ? 1 : 0);
        if (self) self->refreshFilterStatus();
    });
    refreshFilterStatus();
}

void TarvelController::downloadFilterLists(const QStringList& urls, bool force) {
    QPointer<TarvelController> self(this);
    m_filterDownloads->download(urls, force, [self](bool) {
        if (self) self->refreshFilterStatus();
    });
}

void TarvelController::refreshFilterStatus() {
    const FilterListDownloads::Status status = FilterListDownloads::status(storedFilterLists());
    if (status.lists == 0) {
        m_filterBuildState = tr("No filters selected");
        m_filterFileSize.clear();
        m_filterUpdatedAt.clear();
    } else {
        m_filterBuildState = status.present < status.lists
                                 ? tr("Downloading\u2026 %1 of %2 lists on disk").arg(status.present).arg(status.lists)
                                 : tr("Ready");
        m_filterFileSize = status.size;
        m_filterUpdatedAt = status.updatedAt;
    }
    emit filterStatusChanged();
}

QVariantList TarvelController::filterListDetails() const { return FilterListDownloads::details(storedFilterLists()); }

// --- VPN tunnel options and the DNS server check ----------------------------------------

namespace {

std::mutex g_excludedAppsMutex;
std::vector<std::string> g_excludedApps;

} // namespace

std::vector<std::string> TarvelController::excludedApps() {
    std::lock_guard lock(g_excludedAppsMutex);
    return g_excludedApps;
}

void TarvelController::setDnsProvider(QString doh, QString plain) { tarvel::vpn::setDnsProvider(doh, plain); }

void TarvelController::setAllowedDomains(QStringList domains) { tarvel::vpn::setAllowedDomains(domains); }

bool TarvelController::isAllowedDomain(QString text) const { return tarvel::vpn::isAllowedDomain(text); }

void TarvelController::setExcludedApps(QStringList packages) {
    std::vector<std::string> apps;
    apps.reserve(static_cast<std::size_t>(packages.size()));
    for (const QString& package : packages) apps.push_back(package.toStdString());
    qDebug() << "Set excluded apps:" << apps.size();
    std::lock_guard lock(g_excludedAppsMutex);
    g_excludedApps = std::move(apps);
}

void TarvelController::requestInstalledApps() {
    QPointer<TarvelController> self(this);
    QThreadPool::globalInstance()->start([self] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self) emit self->installedAppsReady(QVariantList());
            },
            Qt::QueuedConnection);
    });
}

void TarvelController::changeVpnMode(int mode) {
    qDebug() << "Set vpn mode" << mode;
    using tarvel::vpn::VPNPermission;
    VPNPermission role = VPNPermission::CLIENT;
    switch (mode) {
    case 0: LOG_MESSAGE(LogLevel::None, "Selected Permission Vpn - CLIENT"); break;
    case 1:
        role = VPNPermission::PROXY;
        LOG_MESSAGE(LogLevel::None, "Selected Permission Vpn - PROXY");
        break;
    case 2:
        role = VPNPermission::PROXY_SERVER;
        LOG_MESSAGE(LogLevel::None, "Selected Permission Vpn - PROXY_SERVER");
        break;
    default: LOG_MESSAGE(LogLevel::Warning, "SOMETHING WRONG. SET PERMISSION VPN TYPE - CLIENT BY DEFAULT."); break;
    }
    if (m_vpnConnector) {
        m_vpnConnector->manager()->setVpnPermission(role);
        return;
    }
    // Given to the connector when the set-up makes it.
    m_pendingVpnMode = static_cast<int>(role);
}

void TarvelController::checkDnsServer(QString address) {
    QHostAddress host;
    switch (DnsProbe::classify(address, &host)) {
    case DnsProbe::Target::Refused:
        QTimer::singleShot(0, this, [this, address] { emit dnsCheckResult(address, false); });
        return;
    case DnsProbe::Target::Address: probeDnsServer(address, host); return;
    case DnsProbe::Target::HostName:
        QHostInfo::lookupHost(address, this, [this, address](const QHostInfo& info) {
            if (info.error() == QHostInfo::NoError && !info.addresses().isEmpty())
                probeDnsServer(address, info.addresses().constFirst());
            else
                emit dnsCheckResult(address, false);
        });
        return;
    }
}

void TarvelController::probeDnsServer(QString address, QHostAddress host) {
    auto* socket = new QUdpSocket(this);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    // A coarse timer may fire a few percent early: the server gets its whole time.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(DnsProbe::kTimeoutMs);
    // Only the server's own reply to this query counts, not any datagram
    // that reaches the port.
    connect(socket, &QUdpSocket::readyRead, this, [this, socket, timer, address, host] {
        bool answered = false;
        while (socket->hasPendingDatagrams()) {
            QHostAddress sender;
            quint16 port = 0;
            QByteArray datagram(static_cast<qsizetype>(std::max<qint64>(socket->pendingDatagramSize(), 0)), '\0');
            const qint64 size = socket->readDatagram(datagram.data(), datagram.size(), &sender, &port);
            if (size < 0) continue;
            datagram.truncate(size);
            if (port == DnsProbe::kPort && sender.isEqual(host, QHostAddress::ConvertV4MappedToIPv4) &&
                DnsProbe::isReply(datagram))
                answered = true;
        }
        if (!answered || !timer->isActive()) return;
        timer->stop();
        socket->deleteLater();
        emit dnsCheckResult(address, true);
    });
    connect(timer, &QTimer::timeout, this, [this, socket, address] {
        socket->deleteLater();
        emit dnsCheckResult(address, false);
    });
    timer->start();
    if (socket->writeDatagram(DnsProbe::query(), host, DnsProbe::kPort) != DnsProbe::query().size()) {
        timer->stop();
        socket->deleteLater();
        QTimer::singleShot(0, this, [this, address] { emit dnsCheckResult(address, false); });
    }
}

// --- Log files, data folder and leaving ---------------------------------------------------

void TarvelController::setShellOpener(std::unique_ptr<ShellOpener> shell) { m_shell = std::move(shell); }

QDir TarvelController::logsDir() {
    return QDir(QDir::current().filePath(QString::fromStdString(LogsManager::instance().logs_folder())));
}

QFileInfoList TarvelController::logFileInfos() {
    const QDir dir = logsDir();
    if (!dir.exists()) return {};
    return dir.entryInfoList({QStringLiteral("*.log"), QStringLiteral("*.log.old")}, QDir::Files, QDir::Time);
}

QVariantList TarvelController::logFiles() const {
    QVariantList rows;
    const QLocale english(QLocale::English);
    for (const QFileInfo& info : logFileInfos()) {
        const QDateTime modified = info.lastModified();
        rows.append(QVariantMap{{QStringLiteral("name"), info.fileName()},
                                {QStringLiteral("size"), qint64{info.size()}},
                                {QStringLiteral("day"), english.toString(modified, QStringLiteral("dd MMMM yyyy"))},
                                {QStringLiteral("time"), english.toString(modified, QStringLiteral("HH:mm:ss"))}});
    }
    return rows;
}

void TarvelController::shareLogs(QString fileName) {
    const QFileInfoList entries = logFileInfos();
    if (entries.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "No log file to share in {}", logsDir().absolutePath().toStdString());
        return emit exportImportKeystore(tr("No logs found"));
    }
    QString path = entries.constFirst().absoluteFilePath();
    if (!fileName.isEmpty()) {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&fileName](const QFileInfo& info) { return info.fileName() == fileName; });
        if (found == entries.end()) {
            LOG_MESSAGE(LogLevel::Warning, "Log file {} is gone", fileName.toStdString());
            return emit exportImportKeystore(tr("No logs found"));
        }
        path = found->absoluteFilePath();
    }
    LOG_MESSAGE(LogLevel::None, "Sharing log file {}", path.toStdString());
    revealInExplorer(path);
}

void TarvelController::revealInExplorer(const QString& path) { m_shell->revealFile(path); }

QString TarvelController::changeDataFolder() {
    const QString picked = DataPathConfig::normalized(DataPathConfig::promptForFolder());
    if (picked.isEmpty()) return {};
    const QString configured = DataPathConfig::configuredRoot();
    if (picked == configured) return {};
    // An unwritable pick records nothing: the next start keeps the root it has.
    if (!DataPathConfig::isWritableDir(DataPathConfig::dataDirFor(picked))) {
        LOG_MESSAGE(LogLevel::Warning, "[DataPath] {} is not writable, kept {}", picked.toStdString(),
                    (configured.isEmpty() ? DataPathConfig::defaultRoot() : configured).toStdString());
        return {};
    }
    const QString root = DataPathConfig::resolveRoot(false, picked);
    if (root == picked) {
        LOG_MESSAGE(LogLevel::None, "[DataPath] Data root set to {}, applies after restart", root.toStdString());
        return root;
    }
    LOG_MESSAGE(LogLevel::Warning, "[DataPath] {} is not writable, kept {}", picked.toStdString(), root.toStdString());
    return {};
}

void TarvelController::clearData() {
    qDebug() << "Begin clear data";
    DataPathConfig::clearRootSettings();
    // The data goes once the node and the VPN connector have stopped (in
    // the destructor): not from under the running node.
    m_wipeOnExit = true;
    QCoreApplication::quit();
}

void TarvelController::closeApp() {
    LOG_MESSAGE(LogLevel::None, "[closeApp] Shutdown timer started: {} seconds", kShutdownWatchdogSeconds);
    QuitSignals::closeApplication();
}
