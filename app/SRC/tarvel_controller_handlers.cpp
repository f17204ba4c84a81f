// The root controller's handlers of the node's signals: peers' version
// errors, the registration, the ledger's verdicts on own transfers and the
// store's downloads.

#include "SRC/TarvelController.h"

#include <optional>

#include <QMetaObject>
#include <QSettings>

#include "SRC/client/client_controller.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/vpnpage/vpn_page_wiring.h"
#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/transaction.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"

namespace {

// The product's web site, named by the messages on incompatible peers; a
// setting, empty unless configured.
QString siteText() {
    const QString url = QSettings().value(QStringLiteral("update/downloadPageUrl")).toString().trimmed();
    // The address is escaped because it goes into rich text, where characters such as & or < in
    // the setting would be read as markup.
    return QStringLiteral("<b>%1</b>").arg(url.isEmpty() ? QStringLiteral("the Mirelk web site") : url.toHtmlEscaped());
}

} // namespace

void TarvelController::onConnectionError(Network::SocketServiceError error, QString, QString, QString) {
    const QString site = siteText();
    const QString open = tr("<br><br>Click <b>OK</b> to open the website.");
    // The first argument of wipeData tells the three cases apart: 2 for a version too old, 3 for
    // one too new, 1 for an incompatible network. Any other error is dropped without a message.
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

// Runs on the node's thread, since the welcome page's signal is connected with the node as its
// context. The profile is created here, and the announcement is posted back to the controller's
// own thread.
void TarvelController::onRegistrationStarted(QByteArray hash) {
    OstrelNode* n = node();
    if (!n || !n->account_controller()) return;
    AccountController* accounts = n->account_controller();
    accounts->create_profile(hash.toStdString(), ActorType::User, std::nullopt);
    hash.fill('\0');
    // If no profile is current after the creation, nothing is announced.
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
        // An id that doesn't parse skips the session step, but the signal below is still emitted.
        if (id) ui->userRegistrationCompletion(*id, true);
    }
    emit registrationProfileCreated(actorId);
}

// Looks the hash up in the chain and emits the given signal only if a transaction is found that is
// neither empty nor a reward. notApproved picks which of the chain's two lookups is asked; relay
// is a pointer to the signal to emit.
void TarvelController::relayOwnTransaction(const std::string& hash, bool notApproved,
                                           void (TarvelController::*relay)(QString)) {
    OstrelNode* n = node();
    Dag* dag = n ? n->dag() : nullptr;
    if (!dag) return;
    const std::optional<Transaction> tx = notApproved ? dag->not_approved_transaction(hash) : dag->sent_transaction(hash);
    if (!tx || tx->is_empty() || tx->type() == TransactionType::Reward) return;
    emit(this->*relay)(QString::fromStdString(hash));
}

// Keeps the hashes of sent transactions until their verdict comes. The set answers lookups and the
// queue holds the order of arrival; both must contain the same hashes, so each change is made to
// both. A hash already present keeps its place in the queue.
void TarvelController::rememberOwnTransaction(const std::string& hash) {
    constexpr std::size_t kMaxAwaiting = 1000;
    if (!m_awaitingVerdict.insert(hash).second) return;
    m_awaitingOrder.push_back(hash);
    // The bound keeps transactions that never get a verdict from piling up: the 1001st hash pushes
    // out the oldest one.
    while (m_awaitingOrder.size() > kMaxAwaiting) {
        m_awaitingVerdict.erase(m_awaitingOrder.front());
        m_awaitingOrder.pop_front();
    }
}

// Returns true once per remembered hash, because the entry is removed from the set and the queue
// together. A second verdict for the same hash gets false and goes through the chain lookup
// instead.
bool TarvelController::takeOwnTransaction(const std::string& hash) {
    if (m_awaitingVerdict.erase(hash) == 0) return false;
    std::erase(m_awaitingOrder, hash);
    return true;
}

void TarvelController::onDagTxSended(SectionId, std::string hash) {
    OstrelNode* n = node();
    Dag* dag = n ? n->dag() : nullptr;
    const std::optional<Transaction> tx = dag ? dag->sent_transaction(hash) : std::nullopt;
    // The same test as in relayOwnTransaction, made here as well so that rewards don't take up
    // room among the awaited hashes.
    if (tx && !tx->is_empty() && tx->type() != TransactionType::Reward) rememberOwnTransaction(hash);
    relayOwnTransaction(hash, false, &TarvelController::dagTxSended);
}

void TarvelController::onDagTxApproved(SectionId, std::string hash) {
    // A remembered hash is announced without asking the chain again, so the verdict gets through
    // even if the sent lookup no longer finds it. Other hashes, such as one pushed out by the
    // limit, still have to pass the lookup.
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
    // Only the network's own files matter here; a "Usernames" row of another owner is ignored.
    if (ownerId != n->actor_index()->network_id()) return;
    if (dirRow.folder && dirRow.name == "Usernames") {
        // The two files may arrive in either order. Each sets its flag, and the first to come
        // stops at the check below until the other is there.
        if (*dirRow.folder == ":Vector") m_userNamesVector = true;
        if (*dirRow.folder == ":CollectionTemplate") m_userNamesTemplate = true;
    }
    if (!m_userNamesVector || !m_userNamesTemplate) return;
    // Both flags are cleared before the reload, so the next reload again waits for a fresh copy of
    // both files.
    m_userNamesVector = m_userNamesTemplate = false;
    // The profile belongs to the node thread: its main id is read there and
    // the user name reloaded back here.
    TarvelController* self = this;
    QMetaObject::invokeMethod(
        n,
        [n, self] {
            AccountController* accounts = n->account_controller();
            // The profile is checked on the node's thread because a logout may have happened since
            // this was queued.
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
