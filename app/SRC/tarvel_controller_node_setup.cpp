// The root controller's set-up once the node is initialised: the client
// objects and models, the VPN connector and the node's signals.

#include "SRC/TarvelController.h"

#include <utility>

#include <QQmlEngine>

#include "SRC/client/client_controller.h"
#include "SRC/client/client_wiring.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/etutils.h"
#include "SRC/wallet/notification_controller.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "SRC/vpnpage/vpn_page_wiring.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/client/context_properties.h"
#include "chain/actor_index.h"
#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "dfs/dirs_manager.h"
#include "managers/ostrel_node.h"
#include "managers/token_manager.h"
#include "network/network_manager.h"
#include "utils/logs_manager.h"

void TarvelController::onNodeInitialised() {
    if (m_nodeInitialised || !node()) return;
    m_nodeInitialised = true;
    OstrelNode* n = node();

    availableFullModeInit();
    storeFirstNodeAtStart();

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

    setContextObject(ContextName::ConnectController, m_connectController);
    setContextObject(ContextName::DfsFileFilterModel, m_dfsFileFilterModel.get());
    setContextObject(ContextName::DfsDirFilterModel, m_dfsDirFilterModel.get());
    setContextObject(ContextName::DfsFolderModel, m_dfsFolderModel.get());
    ContextProperties::set(*m_engine, ContextName::DfsFolderName, QStringLiteral("dfs"));
    ContextProperties::set(*m_engine, ContextName::IsWiped, m_isWiped);
    setContextObject(ContextName::UiController, m_uiController.get());
    setContextObject(ContextName::WelcomePage, m_uiController->welcomePage());

    m_walletUIController = std::make_unique<WalletUIController>(n);
    setContextObject(ContextName::WalletUIController, m_walletUIController.get());
    setContextObject(ContextName::WalletModel, m_walletUIController->wallets());
    setContextObject(ContextName::WalletTxsModel, m_walletUIController->txs());

    m_notificationController = std::make_unique<NotificationController>();
    setContextObject(ContextName::NotificationController, m_notificationController.get());

    connectNodeSignals();
    emit m_uiController->prepare();

    m_placeholderUiController.release()->deleteLater();
    m_placeholderWalletUIController.release()->deleteLater();
    m_placeholderDfsModel.release()->deleteLater();
}

// Stored in the node's settings, where the login's reconnection reads it;
// an address the node refuses is logged there and leaves the stored one.
void TarvelController::storeFirstNodeAtStart() {
    if (m_firstNodeAtStart.isEmpty()) return;
    NetworkManager* network = node() ? node()->network_manager() : nullptr;
    if (!network) return;
    const std::string address = std::exchange(m_firstNodeAtStart, QString()).toStdString();
    LOG_MESSAGE(LogLevel::Info, "[Network] First node from the command line: {}", address);
    QMetaObject::invokeMethod(network, [network, address] { network->set_first_node(address); }, Qt::QueuedConnection);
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
        // The data folder's disk is full: the window's error notice says so, with the figures.
        connect(
            dfs, &DfsController::diskFull, this,
            [this](const std::string& message) {
                emit showMessageErrorBox(tr("Not enough free space"), QString::fromStdString(message));
            },
            Qt::QueuedConnection);
        connect(&dfs->dirs_manager(), &DirsManager::convertion_started, this, &TarvelController::convertionStarted);
    }
}
