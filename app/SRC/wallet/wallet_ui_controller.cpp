/*
 * Fills two models, the profile's wallets and the shown wallet's transactions, from signals of the
 * node and its DAG. startControl builds the wallet list together with the map from id to row that
 * balances and announcements rely on. History is asked for by requestPage and comes back later in
 * response, with counters that tell pages of a cleared list from current ones. Live transactions
 * enter through newTx, and verdicts through onTxApproved and onTxNotApproved. Both paths share the
 * status cache, which keeps a transaction's state by hash beyond the life of its row.
 */
#include "SRC/wallet/wallet_ui_controller.h"

#include <exception>
#include <optional>
#include <utility>

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QVariantList>

#include "SRC/wallet/trx_status_cache.h"
#include "chain/actor_index.h"
#include "chain/chain_constants.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/profile_snapshot.h"
#include "utils/bignumber_float.h"
#include "utils/logs_manager.h"
#include "utils/owner_thread.h"

namespace {

// The field names of the two models. startControl, addWallet and txRow build rows with these keys,
// and set(), findIndexByField() and the row loops look them up as plain strings, so a renamed key
// has to change in all of them.
const QList<QByteArray> kWalletRoles = {"wallet_id", "balance", "name", "status"};
const QList<QByteArray> kTxRoles = {"wallet", "dateTx", "participant", "amount", "is_deposit",
                                    "token",  "typeTx", "hash",        "section", "statusTx"};

// Built at the first call and then shared, as the id is compared for every balance and every page.
const TokenId& coinToken() {
    static const TokenId coin{std::string(chain::kNativeCoinTokenId)};
    return coin;
}

QString text(const ActorId& id) { return QString::fromStdString(id.text()); }

QString amountText(const BigNumberFloat& amount) {
    return QString::fromStdString(amount.to_string(NumeralBase::Decimal));
}

// A status outside -1 ... 2 is shown and stored as -1.
int knownStatus(int status) { return status < -1 || status > 2 ? -1 : status; }

// Conversions count as rewards for announcements and for the hide-rewards filter. The status cache
// tests for Reward alone, so a Conversion's state is stored.
bool isRewardLike(TransactionType type) {
    return type == TransactionType::Reward || type == TransactionType::Conversion;
}

// Surrounding spaces are dropped before parsing; text that is no actor id gives none.
std::optional<ActorId> actorOf(const QString& text) {
    auto id = ActorId::from_string(text.trimmed().toStdString());
    if (!id) return std::nullopt;
    return *id;
}

// dateTx stays a number because cleanUp computes with it; the amount and the section become text,
// decimal and hexadecimal.
QVariantMap txRow(const QString& wallet, const Transaction& tx, const QString& participant, bool isDeposit,
                  const QString& token, const QString& hash, const QString& status) {
    return {{"wallet", wallet},
            {"dateTx", QVariant::fromValue<qulonglong>(tx.timestamp())},
            {"participant", participant},
            {"amount", amountText(tx.amount())},
            {"is_deposit", isDeposit},
            {"token", token},
            {"typeTx", static_cast<int>(tx.type())},
            {"hash", hash},
            {"section", QString::fromStdString(tx.section().to_string(NumeralBase::Hexadecimal))},
            {"statusTx", status}};
}

} // namespace

// The part that needs no node: models, cache object and clock. The cache's file is not opened yet;
// the other constructor, which delegates here, does that. m_clock gives milliseconds since the
// epoch, the unit in which cleanUp measures a row's age.
WalletUIController::WalletUIController()
    : m_wallets(std::make_unique<VariantModel>(nullptr, kWalletRoles)),
      m_txs(std::make_unique<VariantModel>(nullptr, kTxRoles)),
      m_cache(std::make_unique<TrxStatusCache>(std::string(chain::kTransactionStatusCacheDb))),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {}

WalletUIController::WalletUIController(OstrelNode* node, QObject* parent) : WalletUIController() {
    setParent(parent);
    m_node = node;
    // The page signal is connected as queued, so its arguments are stored until delivery, which Qt
    // does through their registered metatypes.
    qRegisterMetaType<std::vector<TransactionInfo>>();
    qRegisterMetaType<TransactionInfo>();

    // Single shot, and newTx starts it anew for each transaction: a burst leads to one recount,
    // kBalanceRefresh after its last transaction, rather than one per transaction.
    m_balanceTimer = new QTimer(this);
    m_balanceTimer->setSingleShot(true);
    m_balanceTimer->setInterval(Timing::kBalanceRefresh);
    connect(m_balanceTimer, &QTimer::timeout, this, &WalletUIController::updateBalances);

    if (m_node) {
        connect(m_node, &OstrelNode::selfTxAdded, this, &WalletUIController::newTx);
        // Queued explicitly, so response runs from the event loop and never inside the emit that
        // produced the page.
        if (Dag* dag = m_node->dag())
            connect(&dag->transaction_cache(), &TransactionCache::response, this, &WalletUIController::response,
                    Qt::QueuedConnection);
        connect(m_node, &OstrelNode::dagSyncStart, this, &WalletUIController::syncStarted);
        connect(m_node, &OstrelNode::dagSyncProgress, this, &WalletUIController::syncProgress);
        // Shares the handler of dagSyncProgress: both kinds of progress write the same m_progress.
        connect(m_node, &OstrelNode::dagControlProgress, this, &WalletUIController::syncProgress);
        // Raises the flag without touching the balances; syncStatus lowers it at Ready and counts
        // them then.
        if (ActorIndex* actors = m_node->actor_index())
            connect(actors, &ActorIndex::firstSyncStarted, this, [this] {
                m_syncing = true;
                emit syncingChanged();
            });
        connect(m_node, &OstrelNode::dagStatus, this, &WalletUIController::syncStatus);
        if (AccountController* accounts = m_node->account_controller())
            connect(accounts, &AccountController::dogenerated, this, &WalletUIController::startControl);
        connect(m_node, &OstrelNode::dagTxSended, this, &WalletUIController::onTxSended);
        connect(m_node, &OstrelNode::dagTxApproved, this, &WalletUIController::onTxApproved);
        connect(m_node, &OstrelNode::dagTxNotApproved, this, &WalletUIController::onTxNotApproved);
    }

    // The controller also runs without the file: status() then answers none, so response shows
    // what the DAG says, and store() only logs.
    m_cache->open();

    connect(&m_cleanUpTimer, &QTimer::timeout, this, &WalletUIController::cleanUp);
    m_cleanUpTimer.start(Timing::kCleanUpInterval);
}

// Defined here, where TrxStatusCache is a complete type, as unique_ptr needs that to destroy it.
WalletUIController::~WalletUIController() = default;

// False also without a node or a DAG, so a caller that got true may use both unchecked, as
// calcBalance does.
bool WalletUIController::dagReady() const {
    return m_node && m_node->dag() && m_node->dag()->status() == DagStatus::Ready;
}

bool WalletUIController::lightChain() const {
    return m_node && m_node->dag() && m_node->dag()->mode() == DagMode::Light;
}

// --- Balances -------------------------------------------------------------------

QVariantMap WalletUIController::calcBalance() {
    // Gives a decimal text for each wallet id plus the total under "all", or an empty map while
    // the DAG is not ready. Wallets holding 1.5 and nothing give 1.5, 0 and an "all" of 1.5. An
    // empty map thus means "not known", which differs from zero.
    QVariantMap balances;
    if (!dagReady() || !m_node->account_controller()) return balances;
    const ProfileSnapshot profile = m_node->account_controller()->snapshot();
    std::vector<ActorId> ids;
    ids.reserve(profile.actors.size());
    for (const auto& actor : profile.actors) ids.push_back(actor.first);

    BigNumberFloat sum(0);
    // The result is keyed by actor and token; only the native coin enters the rows and the sum.
    for (const auto& [key, balance] : m_node->dag()->calculate_balances(ids, std::nullopt)) {
        if (key.second != coinToken()) continue;
        balances.insert(text(key.first), amountText(balance));
        sum += balance;
    }
    // A wallet without any coin entry has to be listed as "0", or hasSufficientBalance and the
    // wallet rows would take it for unknown.
    for (const ActorId& id : ids)
        if (!balances.contains(text(id))) balances.insert(text(id), QStringLiteral("0"));
    balances.insert(QStringLiteral("all"), amountText(sum));
    return balances;
}

// Counts the balances afresh instead of reading the shown ones. An unknown wallet, a DAG that is
// not ready and an unreadable amount all answer false.
bool WalletUIController::hasSufficientBalance(QString walletId, QString amount) {
    const QVariantMap balances = calcBalance();
    const auto found = balances.constFind(walletId);
    if (found == balances.constEnd()) return false;
    // The amount is typed text, and parsing it may throw; the exception must not leave this call.
    try {
        const BigNumberFloat balance(found.value().toString().toStdString(), NumeralBase::Decimal);
        const BigNumberFloat asked(amount.trimmed().toStdString(), NumeralBase::Decimal);
        if (balance.is_nan() || asked.is_nan()) return false;
        // The whole balance may be spent: 5 of 5 passes, 5.1 of 5 does not. Zero and negative
        // amounts are refused.
        return asked > 0 && !(balance < asked);
    } catch (const std::exception&) {
        return false;
    }
}

void WalletUIController::updateBalances() {
    // A light chain's figures are unknown ("~", as the login lists them)
    // until its synchronisation has brought them; then they count as a full
    // chain's, whichever of the login or a refresh comes first.
    const bool light = lightChain() && !dagReady();
    // A full chain that is not ready yields an empty map here, so its rows and the total become
    // empty texts rather than "~".
    const QVariantMap balances = light ? QVariantMap() : calcBalance();
    // The row numbers hold because rows are only appended, and the list is cleared together with
    // this map. Removing or reordering single wallets would require renumbering it.
    for (const auto& [id, row] : m_walletRows)
        m_wallets->set(row, "balance",
                       light ? QStringLiteral("~") : balances.value(QString::fromStdString(id)).toString());
    m_estimatedBalance = light ? QStringLiteral("~") : balances.value(QStringLiteral("all")).toString();
    emit estimatedBalanceChanged();
}

// --- Wallets --------------------------------------------------------------------

void WalletUIController::signOut() {
    // Emptying the current wallet also shuts out pages still on their way: response compares their
    // wallet with it. m_answersPending is left alone, since those answers still arrive and are
    // counted down there.
    m_wallets->clear();
    m_walletRows.clear();
    m_txs->clear();
    m_currentWallet = ActorId();
    m_sentHere.clear();
    m_estimatedBalance = QStringLiteral("~");
    emit estimatedBalanceChanged();
}

// Rebuilds the whole wallet list from a snapshot of the profile, each time the account controller
// emits dogenerated. Without a profile the old list stays; signOut is what empties it.
void WalletUIController::startControl() {
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    const ProfileSnapshot profile = accounts ? accounts->snapshot() : ProfileSnapshot{};
    if (profile.empty()) {
        // The seed actors' signal can come while nobody is logged in.
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No wallet list without a current profile");
        return;
    }
    const bool light = lightChain() && !dagReady();
    const QVariantMap balances = calcBalance();

    m_wallets->clear();
    m_walletRows.clear();
    QVariantList rows;
    int number = 0;
    for (const auto& [id, type] : profile.actors) {
        const auto name = profile.wallet_names.find(id);
        // The first match wins, so the actor's type outranks its role: a Service actor that is
        // also the main one gets 3, and an actor that is both main and system gets 2. A plain
        // wallet keeps 0.
        int status = 0;
        if (type == ActorType::Service) {
            status = 3;
        } else if (type == ActorType::DAppMaster) {
            status = 4;
        } else if (id == profile.main) {
            status = 2;
        } else if (id == profile.system) {
            status = 1;
        }
        rows.append(QVariantMap{
            {"wallet_id", text(id)},
            {"name", name != profile.wallet_names.end() ? QString::fromStdString(name->second) : QString()},
            {"balance", light ? QStringLiteral("~") : balances.value(text(id)).toString()},
            {"status", status}});
        // Counted from 0 in the order of rows; this matches the model's numbering only because the
        // model was cleared above and gets the rows in one go.
        m_walletRows[id.text()] = number++;
    }
    m_wallets->appends(rows);
    m_estimatedBalance = light ? QStringLiteral("~") : balances.value(QStringLiteral("all")).toString();
    emit estimatedBalanceChanged();
}

void WalletUIController::addWallet(ActorId actorId, QString name) {
    const auto recorded = m_walletRows.find(actorId.text());
    if (recorded != m_walletRows.end()) {
        // Already listed: one row per wallet.
        m_wallets->set(recorded->second, "name", name);
        return;
    }
    // Read before the append, when the count equals the index the new row will get: with three
    // wallets listed, the fourth gets row 3. Its balance stays "0" until the next refresh.
    const int row = m_wallets->rowCount();
    m_wallets->append({{"wallet_id", text(actorId)}, {"name", name}, {"balance", QStringLiteral("0")}, {"status", 0}});
    m_walletRows[actorId.text()] = row;
}

// An id that is not listed is passed over, so renamesLoad can hand in every name the node knows.
void WalletUIController::setWalletName(const QString& walletId, const QString& name) {
    const int row = m_wallets->findIndexByField("wallet_id", walletId);
    if (row >= 0) m_wallets->set(row, "name", name);
}

void WalletUIController::renameWallet(QString walletId, QString nameWallet, int index) {
    LOG_MESSAGE(LogLevel::None, "{} {}", walletId.toStdString(), nameWallet.toStdString());
    const std::optional<ActorId> id = actorOf(walletId);
    if (!id) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No rename: the wallet id is not valid");
        return;
    }
    if (!m_node) return;
    const std::string name = nameWallet.toStdString();
    // The lambda runs on the node's thread, so it takes copies of the pointer, the id and the name
    // and does not touch this object.
    OstrelNode* node = m_node;
    const std::optional<bool> accepted =
        Utils::call_on_owner_thread(node, [node, id = *id, name] { return node->rename_wallet(id, name); });
    // An empty result, when the node's thread did not run the call, counts as a refusal too. The
    // shown name changes only once the node has accepted it.
    if (accepted.value_or(false)) {
        m_wallets->set(index, "name", nameWallet);
        return;
    }
    // The names are kept in a file of the network's making: without it (no
    // peer reached yet) the name cannot be kept, and the user is told so.
    emit message(tr("The wallet name was not saved: the network is not reached yet."));
}

void WalletUIController::renamedWallet(ActorId actorId, std::string name) {
    setWalletName(text(actorId), QString::fromStdString(name));
}

void WalletUIController::renamesLoad() {
    if (!m_node) return;
    OstrelNode* node = m_node;
    const auto renames = Utils::call_on_owner_thread(node, [node] { return node->renames(); });
    // No result means the call did not run; an empty set of names is a result and simply changes
    // no row.
    if (!renames) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] No wallet names: the node's thread does not run");
        return;
    }
    for (const auto& [id, name] : *renames) setWalletName(text(id), QString::fromStdString(name));
    LOG_MESSAGE(LogLevel::None, "[Wallet] Wallet names loaded: {}", renames->size());
}

void WalletUIController::copyWalletAddress(QString value) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(value, QClipboard::Clipboard);
}

// --- Synchronisation ------------------------------------------------------------

void WalletUIController::syncStarted(BigNumber from, BigNumber to) {
    m_syncFrom = QString::fromStdString(from.to_string(NumeralBase::Decimal));
    emit syncFromChanged();
    // Progress begins at the start of the range, not at zero: a run from 500 to 800 first shows
    // 500.
    m_progress = m_syncFrom;
    emit progressChanged();
    m_syncTo = QString::fromStdString(to.to_string(NumeralBase::Decimal));
    emit syncToChanged();
}

void WalletUIController::syncEnded() {}

void WalletUIController::syncProgress(BigNumber progress) {
    m_progress = QString::fromStdString(progress.to_string(NumeralBase::Decimal));
    emit progressChanged();
}

void WalletUIController::syncStatus(DagStatus status) {
    // Every state other than Ready counts as synchronising.
    const bool syncing = status != DagStatus::Ready;
    // Ready with the figures still unknown (a chain ready before its first
    // synchronisation was seen to start): they are counted now, not at the
    // first payment.
    if (!syncing && !m_syncing && m_estimatedBalance == QStringLiteral("~") && !m_walletRows.empty()) {
        updateBalances();
        return;
    }
    // Repeated reports of the same state end here. Only a change is signalled, and only the change
    // to Ready recounts the balances.
    if (syncing == m_syncing) return;
    m_syncing = syncing;
    emit syncingChanged();
    if (!m_syncing) updateBalances();
}

// --- Transactions ---------------------------------------------------------------

void WalletUIController::setTransactionState(bool newTransactionState) {
    // While this flag is false, newTx lists transactions of the native coin only;
    // showWalletTransactions sets it.
    if (m_transactionState == newTransactionState) return;
    m_transactionState = newTransactionState;
    emit transactionStateChanged();
}

void WalletUIController::setTxLoading(bool loading) {
    if (m_txLoading == loading) return;
    m_txLoading = loading;
    emit txLoadingChanged();
}

// A from_time of 0 asks for the first page. m_answersPending grows by one for each answer to
// expect, and response lowers it; a request that is counted but never answered, or the reverse,
// would make later pages be dropped or mixed up.
void WalletUIController::requestPage(std::uint64_t from_time) {
    if (!m_node || !m_node->dag()) return;
    // The cache answers every request but one without a wallet.
    if (!m_currentWallet.is_empty()) ++m_answersPending;
    emit m_node->dag()->transaction_cache().request(m_currentWallet, coinToken(), m_hideRewards, from_time);
}

void WalletUIController::showWalletTransactions(QString actor_id, bool hidden_reward) {
    // An empty id keeps the wallet already shown and reloads it with the new reward filter. An
    // invalid one returns before anything is cleared, so the present list stays.
    std::optional<ActorId> wallet;
    if (!actor_id.isEmpty()) {
        wallet = actorOf(actor_id);
        if (!wallet) {
            LOG_MESSAGE(LogLevel::Warning, "[Wallet] No history: the wallet id is not valid");
            return;
        }
    }
    m_txs->clear();
    setTransactionState(true);
    if (wallet) m_currentWallet = *wallet;
    m_hideRewards = hidden_reward;
    // Every answer still on its way belongs to the list just cleared: it is
    // dropped (the same wallet's would list its transfers twice), and the
    // next page may be asked.
    m_answersToDrop = m_answersPending;
    setTxLoading(false);
    // Asked only after the drop count is taken, so this page is not among those dropped. With two
    // pages outstanding, the drop count is 2 and the pending count becomes 3: the first two
    // answers are discarded and the third fills the list.
    requestPage(0);
}

void WalletUIController::loadTransactions(quint64 from_time) {
    // One page at a time: a second request before the answer would bring the same rows twice.
    // response or a newly shown wallet lowers the flag.
    if (m_txLoading) return;
    LOG_MESSAGE(LogLevel::None, "loadTransactions {}", from_time);
    setTxLoading(true);
    requestPage(from_time);
}

void WalletUIController::response(ActorId actor_id, TokenId token, int, std::vector<TransactionInfo> txs) {
    // Answers come in the order of the requests.
    if (m_answersPending > 0) --m_answersPending;
    if (m_answersToDrop > 0) {
        // The loading flag is not touched on this path, since it may already stand for a page
        // asked for the new list.
        --m_answersToDrop;
        LOG_MESSAGE(LogLevel::None, "[Wallet] A page asked for a list since cleared is dropped");
        return;
    }
    // A late page of another wallet or token belongs to no list shown now.
    if (actor_id != m_currentWallet || token != coinToken()) {
        LOG_MESSAGE(LogLevel::None, "[Wallet] A page of {} is not of the wallet shown", actor_id);
        return;
    }
    const QString wallet = text(actor_id);
    const QString tokenText = text(token);
    Dag* dag = m_node ? m_node->dag() : nullptr;
    QVariantList rows;
    rows.reserve(static_cast<qsizetype>(txs.size()));
    for (const TransactionInfo& entry : txs) {
        const Transaction& tx = entry.transaction;
        // The other party as seen from the shown wallet: the sender for what it received,
        // otherwise the receiver.
        const QString participant = tx.receiver() == actor_id ? text(tx.sender()) : text(tx.receiver());
        // The DAG knows only refused or not here, so history yields 2 or 0 and never "Processing"
        // by itself.
        const int checked = dag && dag->not_approved_transaction(tx.hash()) ? 2 : 0;
        QString status = statusText(checked);
        const bool reward = tx.type() == TransactionType::Reward;
        // Rewards take the DAG's answer alone and are kept out of the cache, as in newTx.
        if (!reward) {
            // The stored state is read before the next line overwrites it, and it decides the text
            // of this row. With 1 stored and no refusal known, the row says "Processing" and the
            // file then holds 0.
            if (const std::optional<int> stored = m_cache->status(entry.hash)) status = statusText(*stored);
            m_cache->store(entry.hash, checked);
        }
        rows.append(txRow(wallet, tx, participant, !entry.outgoing, tokenText, QString::fromStdString(entry.hash),
                          status));
    }
    // Pages extend the list at its end, while newTx inserts at the top. The loading flag falls
    // only after the rows are in.
    m_txs->appends(rows);
    setTxLoading(false);
}

// These texts also serve as keys: onTxApproved, onTxNotApproved and cleanUp find pending rows by
// comparing with statusText(1). They must therefore stay distinct and untranslated.
QString WalletUIController::statusText(int status) {
    switch (status) {
    case 0:
        return QStringLiteral("Approved");
    case 1:
        return QStringLiteral("Processing");
    case 2:
        return QStringLiteral("Failed");
    case -1:
        return QStringLiteral("-1");
    default:
        return {};
    }
}

QString WalletUIController::shortAmount(const BigNumberFloat& amount) {
    QString value = amountText(amount);
    const qsizetype point = value.indexOf(QLatin1Char('.'));
    // Keeps three decimals by cutting, not rounding: in "12.34567" the point is at 2, so six
    // characters remain, "12.345". "12.3" is short enough to stay, and 0.0004 shows as "0.000".
    if (point >= 0 && value.size() > point + 4) value.truncate(point + 4);
    return value;
}

// Emits notificationTx with kind 0 for received, 1 for sent and 2 for rewards, and a line of text
// for the user. Uses the node and its DAG unchecked, so it must follow a dagReady() test, as it
// does in newTx.
void WalletUIController::announce(const Transaction& tx, const QString& amount) {
    const TransactionType type = tx.type();
    if (type == TransactionType::Repeatable) return;
    if (isRewardLike(type)) {
        // Once, for the receiving wallet, however many wallets the profile has.
        const bool full = m_node->dag()->mode() == DagMode::Full;
        if (full && m_walletRows.count(tx.receiver().text())) {
            emit notificationTx(tx, 2);
            emit miningMessage(tr("You have received %1 KELT in mining rewards").arg(amount));
        }
        return;
    }
    const ActorId zero;
    const bool sentHere = m_sentHere.count(tx.hash()) != 0;
    // Each wallet is judged by itself: a transfer between two wallets of the profile is signalled
    // twice, once as sent and once as received. The receiver is tested first, so a transfer from a
    // wallet to itself counts once, as received.
    for (const auto& entry : m_walletRows) {
        const std::string& wallet = entry.first;
        QString line;
        int kind = 0;
        // The amounts are decimal: the coin's ticker reads right for any.
        if (type == TransactionType::Minting && tx.receiver().text() == wallet) {
            line = tr("You have received %1 minted KELT").arg(amount);
        } else if (tx.receiver().text() == wallet) {
            line = tr("You have received %1 KELT from user %2").arg(amount, text(tx.sender()));
        } else if (tx.sender().text() == wallet) {
            // A send of this window is told by its own form ("sent for
            // approval", then the verdict); a second line would cover those.
            if (!sentHere) line = tr("You have sent %1 KELT to user %2").arg(amount, text(tx.receiver()));
            kind = 1;
        } else if (tx.receiver() == zero) {
            line = tr("You have received %1 KELT").arg(amount);
        } else {
            continue;
        }
        // Sent even when line is empty: a transfer started in this window still reaches the
        // notifications, and only the message is held back.
        emit notificationTx(tx, kind);
        if (!line.isEmpty()) emit message(line);
    }
}

// Takes a transaction whose state is 0 approved, 1 processing or 2 failed. The balance refresh and
// the announcement happen for any wallet; the filters below decide only about the list and the
// cache. Nothing happens until the DAG is ready.
void WalletUIController::newTx(Transaction tx, StatusTrx::StatusTrxType status) {
    if (!dagReady()) return;
    m_balanceTimer->start();
    announce(tx, shortAmount(tx.amount()));
    // Has to follow announce, which looks the hash up. The copy with status 1 leaves the hash in
    // place, so the later one with status 0 is also recognised as this window's send.
    if (status == 0) m_sentHere.erase(tx.hash());

    const TransactionType type = tx.type();
    if (m_hideRewards && isRewardLike(type)) return;
    if (!m_transactionState && tx.token() != coinToken()) return;
    if (tx.sender() != m_currentWallet && tx.receiver() != m_currentWallet) return;

    const int shown = knownStatus(status);
    // Only Regular and Repeatable transactions can count as outgoing; any other type sent by the
    // shown wallet is listed as a deposit.
    const bool outgoing = tx.sender() == m_currentWallet &&
                          (type == TransactionType::Regular || type == TransactionType::Repeatable);
    const QString hash = QString::fromStdString(tx.hash());
    // Placed at the top as the newest. Unlike in response, the wallet and participant fields hold
    // the sender and the receiver whichever side is shown.
    m_txs->insert(0, txRow(text(tx.sender()), tx, text(tx.receiver()), !outgoing, text(tx.token()), hash,
                           statusText(shown)));
    if (type != TransactionType::Reward) m_cache->store(tx.hash(), shown);
}

// Marks the hash as sent from here, then lists the transaction as "Processing". The mark has to
// come before newTx, whose announcement would otherwise tell the send a second time.
void WalletUIController::onTxSended(SectionId section_id, std::string hash) {
    const std::optional<Transaction> sent = m_node->dag()->sent_transaction(hash);
    if (sent && (sent->is_empty() || sent->type() == TransactionType::Reward)) return;
    // Bounded: a hash leaves once its stored copy is announced.
    if (m_sentHere.size() >= kSentHereLimit) m_sentHere.clear();
    // Without the chain's record too: the founder's verdict, which drops it,
    // may have come before this queued notice, and the stored copy that
    // follows is still this window's send.
    m_sentHere.insert(hash);
    if (!sent) {
        LOG_MESSAGE(LogLevel::None, "[Ttt] No tx {} {}", section_id, hash);
        return;
    }
    newTx(*sent, 1);
}

// Takes the "Processing" row out instead of relabelling it; the stored copy enters the list
// through newTx as a row of its own.
void WalletUIController::onTxApproved(SectionId, std::string hash) {
    const QString key = QString::fromStdString(hash);
    for (int row = 0; row < m_txs->rowCount();) {
        const QVariantMap values = m_txs->get(row);
        if (values.value("hash").toString() == key && values.value("statusTx").toString() == statusText(1)) {
            LOG_MESSAGE(LogLevel::None, "[Ttt] remove");
            // The row index stays put after a removal, because the next row moves into the gap:
            // once row 2 is gone, the former row 3 is row 2 and is looked at next.
            m_txs->remove(row, 1);
        } else {
            ++row;
        }
    }
    // By hash, whether or not the list still shows it (cleaned up, or
    // another wallet shown), so that history never keeps it "Processing".
    m_cache->store(hash, 0);
    emit txApproved(key);
}

// Turns the pending row into "Failed" where it stands, or adds a failed row through newTx when
// none is listed. txRejected is emitted on every path, so whoever waits for the verdict gets it.
void WalletUIController::onTxNotApproved(SectionId, std::string hash) {
    const QString key = QString::fromStdString(hash);
    const std::optional<Transaction> refused = m_node->dag()->not_approved_transaction(hash);
    // Without the DAG's record of the refusal there is no transaction to show, so the list and the
    // cache stay as they are.
    if (!refused) {
        emit txRejected(key);
        return;
    }
    for (int row = 0; row < m_txs->rowCount(); ++row) {
        const QVariantMap values = m_txs->get(row);
        if (values.value("hash").toString() == key && values.value("statusTx").toString() == statusText(1)) {
            LOG_MESSAGE(LogLevel::None, "[Ttt] change to error, {}", hash);
            m_txs->set(row, "statusTx", statusText(2));
            m_cache->store(hash, 2);
            emit txRejected(key);
            return;
        }
    }
    LOG_MESSAGE(LogLevel::None, "[Wallet] Add fail {}", hash);
    newTx(*refused, 2);
    // newTx writes its row only for a Ready DAG and the wallet shown; the
    // state belongs to the hash in any case.
    if (refused->type() != TransactionType::Reward) m_cache->store(hash, 2);
    // Dropped only now, since newTx's announcement needs the mark to hold back the "You have sent"
    // line for a refused transfer.
    m_sentHere.erase(hash);
    emit txRejected(key);
}

// Removes rows that have been "Processing" for longer than kProcessingAge. The cache is not
// changed, and a later verdict is still stored by hash.
void WalletUIController::cleanUp() {
    const qint64 now = m_clock();
    // Runs from the last row up, so a removal shifts only rows already visited.
    for (int row = m_txs->rowCount() - 1; row >= 0; --row) {
        const QVariantMap values = m_txs->get(row);
        if (values.value("statusTx").toString() != statusText(1)) continue;
        // Signed arithmetic: a timestamp 1000 ms ahead of this clock gives an age of -1000 and the
        // row stays, where an unsigned difference would wrap to a huge age and remove it.
        const qint64 age = now - static_cast<qint64>(values.value("dateTx").toULongLong());
        if (age > Timing::kProcessingAge) {
            LOG_MESSAGE(LogLevel::None, "[Wallet] Clear");
            m_txs->remove(row, 1);
        }
    }
}
