/*
 * Keeps the signed-in owner's transaction notifications as list rows and stores them in an SQLite
 * table. signIn sets m_owner, assigns ownerless rows to it and loads the newest ones; after that
 * newTransactionForNotification puts each accepted transaction on top of the list and into the
 * table. A transaction's hash is looked up first in m_notified and then in the table, so that a
 * known one is not shown again. Without an open database the list still works, for the session
 * only.
 */
#include "SRC/wallet/notification_controller.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include <QDate>
#include <QDebug>
#include <QList>

#include "utils/bignumber_float.h"
#include "utils/logs_manager.h"

namespace {

constexpr const char* kFile = "tmp/NotificationCache.db";
constexpr const char* kTable = "Notifications";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS Notifications (type            INT    NOT NULL, amount          TEXT   NOT NULL, "
    "sender          TEXT   NOT NULL, receiver        TEXT   NOT NULL, hash            TEXT   NOT NULL, timestamp   "
    "    INT    NOT NULL, message         TEXT);";
constexpr const char* kCreateIndex = "CREATE INDEX IF NOT EXISTS Notifications_hash ON Notifications (hash);";
// Files written before notifications had an owner lack the column.
constexpr const char* kAddOwner = "ALTER TABLE Notifications ADD COLUMN owner TEXT;";
// The owner comes first, so this index serves both load, which filters by owner alone, and the
// lookup by owner and hash.
constexpr const char* kCreateOwnerIndex =
    "CREATE INDEX IF NOT EXISTS Notifications_owner ON Notifications (owner, hash);";

// makeRow fills a map with these same names, so a role renamed here has to be renamed there too.
const QList<QByteArray> kRoles = {"type", "sender", "receiver", "date", "time", "amount", "is_today", "time_date"};

// Types 0 to 3 pass unchanged and others are shown as 50: 2 stays 2, while 7 and -1 become 50.
int shownType(int type) { return type >= 0 && type <= 3 ? type : 50; }

QString cell(const DbRow& row, const char* column) {
    const auto found = row.find(column);
    return found == row.end() ? QString() : QString::fromStdString(found->second);
}

// A statement's text with "{owner}", "{actor}" ... replaced by the parameter
// numbers the binder gives the row's values (its iteration order).
std::string numbered(std::string sql, const DbRow& bound) {
    // If the row yields owner before sender, "{owner}" becomes ?1 and each "{sender}" becomes ?2.
    // A statement that repeats a mark thus needs its value bound only once.
    int parameter = 1;
    for (const auto& entry : bound) {
        const std::string mark = "{" + entry.first + "}";
        const std::string number = fmt::format("?{}", parameter++);
        // The search goes on from the replaced spot; the inserted number holds no brace, so the
        // loop ends.
        for (std::size_t at = sql.find(mark); at != std::string::npos; at = sql.find(mark, at))
            sql.replace(at, mark.size(), number);
    }
    return sql;
}

} // namespace

NotificationController::NotificationController(QObject* parent)
    : VariantModel(parent, kRoles), m_db(std::string(kFile), DbConnectorType::Regular) {
    // The roles come first: without its file the list still has them.
    std::error_code ec;
    // The data folder's "tmp" is the user's alone.
    if (std::filesystem::create_directory("tmp", ec))
        std::filesystem::permissions("tmp", std::filesystem::perms::owner_all, ec);
    // The methods that use the table check is_open themselves, so an early return here leaves a
    // working list without storage.
    if (!m_db.open()) return;
    if (!m_db.query(kCreateTable))
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to create cache notification table");
    m_db.query(kCreateIndex);
    const auto owner = m_db.select_checked("SELECT 1 AS found FROM pragma_table_info('Notifications') WHERE name = 'owner';");
    // The column is added only when the check gave a result and that result is empty; when the
    // check gives none, the table is left alone.
    if (owner && owner->empty() && !m_db.query(kAddOwner))
        LOG_MESSAGE(LogLevel::Warning, "[Notifications] The file's table takes no owner column");
    // Has to come after the column is added, since an index cannot name a column the table lacks.
    m_db.query(kCreateOwnerIndex);
}

NotificationController::~NotificationController() = default;

QVariantMap NotificationController::makeRow(int type, const QString& sender, const QString& receiver,
                                            const QString& amount, qint64 seconds) {
    // Converted to local time, so that the date, the hour and is_today follow the user's time
    // zone. is_today is worked out once, when the row is made.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    return {{"type", shownType(type)},
            {"sender", sender},
            {"receiver", receiver},
            {"date", when.toString(QStringLiteral("dd MMMM yyyy"))},
            {"time", when.toString(QStringLiteral("hh:mm"))},
            {"amount", amount},
            {"is_today", when.date() == QDate::currentDate()},
            {"time_date", when.toString(QStringLiteral("hh:mm:ss dd/MM/yy")).toLocal8Bit()}};
}

void NotificationController::signIn(const ActorId& owner, const QList<ActorId>& actors) {
    // The list and the known hashes are emptied first, so nothing of a previous owner carries
    // over. m_owner must be set before the two calls below, which read it without a check.
    clear();
    m_notified.clear();
    m_owner = owner;
    if (!m_db.is_open()) return;
    // Runs before load, so that the rows claimed here already appear in the list that load builds.
    claimOwnerless(actors);
    load();
}

void NotificationController::signOut() {
    // With no owner set, newTransactionForNotification drops what arrives until the next signIn.
    m_owner.reset();
    m_notified.clear();
    clear();
}

void NotificationController::claimOwnerless(const QList<ActorId>& actors) {
    // Only rows whose owner is NULL are changed, so a row claimed once stays with that owner even
    // if another owner has the same actor.
    for (const ActorId& actor : actors) {
        const DbRow bound{{"owner", m_owner->text()}, {"sender", actor.text()}};
        // fmt turns the doubled braces into single ones, which leaves {owner} and {sender} in the
        // text for numbered to replace.
        m_db.select_checked(numbered(fmt::format("UPDATE {} SET owner = {{owner}} WHERE owner IS NULL AND "
                                                 "(sender = {{sender}} OR receiver = {{sender}});",
                                                 kTable),
                                     bound),
                            kTable, bound);
    }
}

void NotificationController::load() {
    // The newest rows first, in one insertion; type 3 rows are not shown
    // after a restart.
    const auto rows = m_db.select_checked(
        fmt::format("SELECT * FROM {} WHERE type != 3 AND owner = ?1 ORDER BY rowid DESC LIMIT {};", kTable,
                    kListLimit),
        kTable, {{"owner", m_owner->text()}});
    if (!rows) return;
    QList<QVariantMap> list;
    list.reserve(static_cast<qsizetype>(rows->size()));
    for (const DbRow& row : *rows) {
        // A failed toInt returns 0, which would pass for a valid type; the flag sends such a row
        // to 50 instead.
        bool typeRead = false;
        const int type = cell(row, "type").toInt(&typeRead);
        const qint64 seconds = cell(row, "timestamp").toLongLong();
        list.append(makeRow(typeRead ? type : 50, cell(row, "sender"), cell(row, "receiver"), cell(row, "amount"),
                            seconds));
    }
    // The rows are already newest first, the same order that later single insertions at 0
    // continue.
    insertBatch(0, std::move(list));
}

// Needs a signed-in owner once the database is open. The owner is part of the lookup, so two
// owners sharing the file can each be notified of the same transaction.
bool NotificationController::alreadyNotified(const std::string& hash) {
    if (m_notified.count(hash)) return true;
    if (!m_db.is_open()) return false;
    const DbRow bound{{"hash", hash}, {"owner", m_owner->text()}};
    const auto rows = m_db.select_checked(
        numbered(fmt::format("SELECT 1 AS found FROM {} WHERE hash = {{hash}} AND owner = {{owner}} LIMIT 1;", kTable),
                 bound),
        kTable, bound);
    // A failed query counts as not notified, so an error leads to a repeated notification and not
    // to a lost one.
    return rows && !rows->empty();
}

void NotificationController::newTransactionForNotification(Transaction tx, int notificationType) {
    if (!m_owner) {
        LOG_MESSAGE(LogLevel::Warning, "[Notifications] A notification while nobody is signed in is dropped");
        return;
    }
    const std::string hash = tx.hash();
    if (alreadyNotified(hash)) return;
    if (m_mining && notificationType == 2) return;
    // Noted before the row is stored, so within this session the hash stays known even if the
    // insert fails.
    m_notified.insert(hash);

    const QString amount = QString::fromStdString(tx.amount().to_string(NumeralBase::Decimal));
    // 64-bit seconds: a sender's millisecond timestamp may lie past 2038.
    const qint64 seconds = static_cast<qint64>(tx.timestamp() / 1000);
    if (m_db.is_open()) store(notificationType, amount.toStdString(), tx, seconds);
    insert(0, makeRow(notificationType, QString::fromStdString(tx.sender().text()),
                      QString::fromStdString(tx.receiver().text()), amount, seconds));
    // The oldest rows are at the end, so those are cut from the list; the table keeps them.
    if (rowCount() > kListLimit) remove(kListLimit, rowCount() - kListLimit);
}

void NotificationController::store(int type, const std::string& amount, const Transaction& tx, qint64 seconds) {
    // The texts are bound; the two numbers are ours and written as literals,
    // since the binder reads an INT column as 32 bits.
    const DbRow bound{{"amount", amount},
                      {"sender", tx.sender().text()},
                      {"receiver", tx.receiver().text()},
                      {"hash", tx.hash()},
                      {"owner", m_owner->text()},
                      {"message", std::string()}};
    // The type is stored as given and mapped only in makeRow, so a 7 stays 7 in the table and is
    // shown as 50.
    std::string columns = "type, timestamp";
    std::string values = fmt::format("{}, {}", type, seconds);
    int parameter = 1; // the binder numbers the values in the row's order
    // A column's name and its placeholder are added in the same step, so the two lists stay
    // matched whatever order the row is iterated in.
    for (const auto& entry : bound) {
        columns += ", " + entry.first;
        values += fmt::format(", ?{}", parameter++);
    }
    m_db.select_checked(fmt::format("INSERT INTO {} ({}) VALUES ({});", kTable, columns, values), kTable, bound);
}

void NotificationController::showMiningRewardNotifications(bool isShowRewardMiningNotifications) {
    qDebug() << "Show mining notifications changed" << isShowRewardMiningNotifications;
    m_mining = isShowRewardMiningNotifications;
}
