#pragma once

// The wallet notifications ("notificationController"): coins received, coins
// sent and mining rewards, newest first. Every notification is kept in
// "tmp/NotificationCache.db" (table Notifications) so the list survives a
// restart; the list shows the newest 10 000 of them. A notification belongs
// to the profile that received it (column "owner", its system actor): the
// list holds the signed-in profile's rows only, is reloaded at sign-in and
// emptied at logout. A transaction is notified once per profile, also across
// restarts. Lives on the GUI thread; the wallet controller's notificationTx
// reaches newTransactionForNotification.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariantMap>

#include "chain/actor_id.h"
#include "chain/transaction.h"
#include "utils/db_connector.h"
#include "utils/variant_model.h"

class NotificationController : public VariantModel {
    Q_OBJECT

public:
    // Rows the list holds at most; the file keeps every notification.
    static constexpr int kListLimit = 10000;

    explicit NotificationController(QObject* parent = nullptr);
    ~NotificationController() override;

    // A model row for a stored or reported notification; the shown type is
    // 0 ... 3 as given, anything else 50.
    static QVariantMap makeRow(int type, const QString& sender, const QString& receiver, const QString& amount,
                               qint64 seconds);

public slots:
    // The list of `owner`'s rows. Rows of files older than the owner column
    // name nobody; those whose sender or receiver is one of `actors` (the
    // profile's own) become the owner's, the others stay unshown.
    void signIn(const ActorId& owner, const QList<ActorId>& actors);
    void signOut();
    // Kept for the signed-in profile; dropped when nobody is signed in.
    void newTransactionForNotification(Transaction tx, int notificationType);
    void showMiningRewardNotifications(bool isShowRewardMiningNotifications);

private:
    void load();
    void claimOwnerless(const QList<ActorId>& actors);
    bool alreadyNotified(const std::string& hash);
    void store(int type, const std::string& amount, const Transaction& tx, qint64 seconds);

    DbConnector m_db;
    std::optional<ActorId> m_owner;
    // Hashes notified to the owner in this session; earlier ones are found in
    // the file.
    std::unordered_set<std::string> m_notified;
    bool m_mining = false;
};
