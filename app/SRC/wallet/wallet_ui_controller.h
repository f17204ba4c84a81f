#pragma once

// The wallet pages' controller (QML "walletUIController") with its two list
// models: the profile's wallets ("walletModel") and the transactions of the
// selected wallet ("walletTxsModel"). It computes the platform coin's
// balances through the DAG's balance cache, mirrors the DAG's
// synchronisation into properties, applies wallet names, follows the
// states of the user's own transactions (Processing, Approved, Failed) and
// remembers them by hash in "tmp/TrxCache.db", and turns own transactions
// into texts and notification events. It lives on the GUI thread; the
// node's signals reach it queued. The default-constructed one is the root
// controller's placeholder until the node is initialised and opens nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include "chain/actor_id.h"
#include "chain/dag_records.h"
#include "chain/dag_types.h"
#include "chain/transaction.h"
#include "chain/transaction_cache.h"
#include "managers/status_trx.h"
#include "utils/bignumber.h"
#include "utils/variant_model.h"

class OstrelNode;
class TrxStatusCache;

class WalletUIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool transactionState READ transactionState WRITE setTransactionState NOTIFY transactionStateChanged)
    Q_PROPERTY(QString estimatedBalance READ estimatedBalance NOTIFY estimatedBalanceChanged)
    Q_PROPERTY(bool txLoading READ txLoading NOTIFY txLoadingChanged)
    Q_PROPERTY(bool syncing READ syncing NOTIFY syncingChanged)
    Q_PROPERTY(QString syncFrom READ syncFrom NOTIFY syncFromChanged)
    Q_PROPERTY(QString syncTo READ syncTo NOTIFY syncToChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)

public:
    // The controller's times (milliseconds).
    struct Timing {
        static constexpr int kBalanceRefresh = 500;
        static constexpr int kCleanUpInterval = 15000;
        // A "Processing" row older than this is removed by the clean-up.
        static constexpr qint64 kProcessingAge = 10000;
    };
    // Milliseconds since the epoch; the clean-up's "now".
    using Clock = std::function<qint64()>;

    WalletUIController();
    explicit WalletUIController(OstrelNode* node, QObject* parent = nullptr);
    ~WalletUIController() override;

    Q_INVOKABLE VariantModel* wallets() const { return m_wallets.get(); }
    Q_INVOKABLE VariantModel* txs() const { return m_txs.get(); }
    Q_INVOKABLE QVariantMap calcBalance();
    Q_INVOKABLE bool hasSufficientBalance(QString walletId, QString amount);

    OstrelNode* node() const { return m_node; }
    bool transactionState() const { return m_transactionState; }
    QString estimatedBalance() const { return m_estimatedBalance; }
    bool txLoading() const { return m_txLoading; }
    bool syncing() const { return m_syncing; }
    QString syncFrom() const { return m_syncFrom; }
    QString syncTo() const { return m_syncTo; }
    QString progress() const { return m_progress; }
    ActorId currentWallet() const { return m_currentWallet; }

    // Tests step the clean-up's clock; the program keeps the system's.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // The clean-up of old "Processing" rows, as its timer runs it.
    void cleanUp();

    // The text of a status code: 0 "Approved", 1 "Processing", 2 "Failed",
    // -1 "-1", anything else empty.
    static QString statusText(int status);
    // The decimal text cut (not rounded) to three digits after the point.
    static QString shortAmount(const BigNumberFloat& amount);

signals:
    void transactionStateChanged();
    void totalBalanceChanged();
    void syncingChanged();
    void syncToChanged();
    void syncFromChanged();
    void progressChanged();
    void message(QString message);
    void miningMessage(QString message);
    void estimatedBalanceChanged();
    void txLoadingChanged();
    void notificationTx(Transaction tx, int notificationType);
    void txApproved(QString hash);
    void txRejected(QString hash);

public slots:
    void newTx(Transaction tx, StatusTrx::StatusTrxType status);
    void setTransactionState(bool newTransactionState);
    void showWalletTransactions(QString actor_id, bool hidden_reward);
    // 64 bits that QML can pass (a std::uint64_t is unsigned long here).
    void loadTransactions(quint64 from_time);
    void response(ActorId actor_id, TokenId token, int offset, std::vector<TransactionInfo> txs);
    void renameWallet(QString walletId, QString nameWallet, int index);
    void renamedWallet(ActorId actorId, std::string name);
    void renamesLoad();
    void syncStarted(BigNumber from, BigNumber to);
    void syncEnded();
    void syncProgress(BigNumber progress);
    void syncStatus(DagStatus status);
    void startControl();
    void copyWalletAddress(QString text);
    // Logout: the wallets and transactions of the last user go.
    void signOut();
    void updateBalances();
    void addWallet(ActorId actorId, QString name);

private:
    void onTxSended(SectionId section_id, std::string hash);
    void onTxApproved(SectionId section_id, std::string hash);
    void onTxNotApproved(SectionId section_id, std::string hash);
    void setTxLoading(bool loading);
    void setWalletName(const QString& walletId, const QString& name);
    void requestPage(std::uint64_t from_time);
    // Per wallet of the index: the text and notification of an own transfer.
    void announce(const Transaction& tx, const QString& amount);
    bool dagReady() const;
    bool lightChain() const;

    OstrelNode* m_node = nullptr;
    bool m_transactionState = false;
    bool m_hideRewards = false;
    QTimer* m_balanceTimer = nullptr;
    bool m_syncing = false;
    QString m_syncFrom;
    QString m_syncTo;
    QString m_progress;
    QTimer m_cleanUpTimer;
    QString m_estimatedBalance = QStringLiteral("~");
    std::unique_ptr<VariantModel> m_wallets;
    ActorId m_currentWallet;
    std::unique_ptr<VariantModel> m_txs;
    // Wallet id -> its row in the wallets model, walked in key order.
    std::map<std::string, int> m_walletRows;
    bool m_txLoading = false;
    // History pages asked and not yet answered, and how many of those
    // belong to a list cleared since.
    int m_answersPending = 0;
    int m_answersToDrop = 0;
    std::unique_ptr<TrxStatusCache> m_cache;
    Clock m_clock;
    // Hashes this node sent, until their stored copy comes: the send form
    // tells of those itself.
    static constexpr std::size_t kSentHereLimit = 1000;
    std::set<std::string> m_sentHere;
};
