#pragma once

// The wallet page's controller (QML "walletUIController") with its two list
// models, "walletModel" and "walletTxsModel". The default-constructed one is
// the root controller's placeholder until the node is initialised and opens
// nothing. This form keeps the wallet rows it is given; balances,
// transactions and their cache come with the wallet page's own work.

#include <string>

#include <QObject>
#include <QString>

#include "chain/actor_id.h"
#include "chain/transaction.h"
#include "utils/variant_model.h"

class OstrelNode;

class WalletUIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(VariantModel* wallets READ wallets CONSTANT)
    Q_PROPERTY(VariantModel* txs READ txs CONSTANT)

public:
    WalletUIController();
    explicit WalletUIController(OstrelNode* node);
    ~WalletUIController() override;

    VariantModel* wallets() { return &m_wallets; }
    VariantModel* txs() { return &m_txs; }
    OstrelNode* node() const { return m_node; }

public slots:
    void addWallet(ActorId actorId, QString name);
    void startControl();
    void renamedWallet(ActorId actorId, std::string name);
    void renamesLoad();

signals:
    void notificationTx(Transaction tx, int notificationType);

private:
    OstrelNode* m_node = nullptr;
    VariantModel m_wallets;
    VariantModel m_txs;
};
