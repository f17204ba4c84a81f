// The notifications list and its file "tmp/NotificationCache.db", in a data
// folder of the test's own; a restart is a new controller on the same file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <QDate>
#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/wallet/notification_controller.h"
#include "app/wallet/wallet_fixture.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"

namespace {

using wallet_test::ModelWatch;

// The signed-in profile's system actor.
const ActorId kOwner(std::string(40, '0'));

// A transfer with a timestamp in milliseconds; its hash follows its content.
Transaction transfer(const std::string& amount, std::uint64_t milliseconds, char receiver = 'b') {
    // Every field has to be set before update_hash(), because the hash covers the content. Two
    // calls with equal arguments therefore give the same hash, which lets a test report "the same"
    // transfer twice.
    Transaction t;
    t.set_type(TransactionType::Regular);
    t.set_sender(ActorId(std::string(40, 'a')));
    t.set_receiver(ActorId(std::string(40, receiver)));
    t.set_amount(BigNumberFloat(amount, NumeralBase::Decimal));
    t.set_timestamp(milliseconds);
    t.update_hash();
    return t;
}

// Counts rows through a connection of its own, so the tests check what really reached the file and
// not what the model shows. An empty hash counts the whole table. A file that cannot be opened
// gives -1, which cannot be mistaken for the 0 of an empty table.
std::int64_t storedRows(const std::string& hash = {}) {
    DbConnector db(std::string("tmp/NotificationCache.db"));
    if (!db.open()) return -1;
    return db.count("Notifications", hash.empty() ? std::string() : "hash = '" + hash + "'");
}

// The database path is relative, so every test has to run inside its own folder. m_cwd takes its
// path from m_dir and must stay declared after it: it is built second and destroyed first, before
// the folder object goes.
class Notifications : public ::testing::Test {
protected:
    test_support::TempDir m_dir;
    test_support::CurrentDirGuard m_cwd{m_dir.path()};
};

// The same transfer is reported three times, twice to one controller and once to its successor,
// and must leave one row both in the list and in the file.
TEST_F(Notifications, OneRowPerTransactionAlsoAfterARestart) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const Transaction coins = transfer("1.5", static_cast<std::uint64_t>(now));
    {
        // The inner scope destroys the first controller before the second one is made, which is
        // what stands for a restart here.
        NotificationController list;
        list.signIn(kOwner, {});
        // The watch is attached after signIn, so it sees the live insertions and not the loading
        // of the list.
        ModelWatch watch(&list);
        list.newTransactionForNotification(coins, 0);
        list.newTransactionForNotification(coins, 0);
        ASSERT_EQ(list.rowCount(), 1);
        const QVariantMap row = list.get(0);
        EXPECT_EQ(row.value("amount").toString(), "1.5");
        EXPECT_EQ(row.value("type").toInt(), 0);
        EXPECT_EQ(row.value("sender").toString(), QString(40, 'a'));
        EXPECT_EQ(row.value("receiver").toString(), QString(40, 'b'));
        EXPECT_TRUE(row.value("is_today").toBool());
        // The expected texts are derived from the same instant and in local time, so the checks
        // hold in whatever time zone the test runs.
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(now).toLocalTime();
        EXPECT_EQ(row.value("time").toString(), when.toString("hh:mm"));
        EXPECT_EQ(row.value("date").toString(), when.toString("dd MMMM yyyy"));
        EXPECT_EQ(row.value("time_date").toByteArray(), when.toString("hh:mm:ss dd/MM/yy").toLocal8Bit());
        EXPECT_EQ(storedRows(coins.hash()), 1);
        EXPECT_EQ(watch.complaints(), 0U);
    }
    NotificationController again;
    again.signIn(kOwner, {});
    ASSERT_EQ(again.rowCount(), 1);
    // The new controller has seen this hash only in the file, so the duplicate must be recognised
    // from stored data.
    again.newTransactionForNotification(coins, 0); // a resync reports it again
    EXPECT_EQ(again.rowCount(), 1);
    EXPECT_EQ(storedRows(coins.hash()), 1);
}

// Type 2 survives a restart unchanged, type 3 is listed live but not loaded again, and a reported
// 7 is listed as 50 both before and after.
TEST_F(Notifications, TypesAfterARestartAndNewestFirst) {
    // Noon of the previous day stays clear of midnight, so is_today is false for these rows. The
    // transfers lie 1 ms apart, while the file keeps whole seconds: the two rows that survive have
    // equal stored timestamps, and their order after the restart cannot come from the timestamp
    // alone.
    const std::uint64_t yesterday = static_cast<std::uint64_t>(
        QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)).toMSecsSinceEpoch());
    {
        NotificationController list;
        list.signIn(kOwner, {});
        list.newTransactionForNotification(transfer("2", yesterday), 2);
        list.newTransactionForNotification(transfer("3", yesterday + 1), 3);
        list.newTransactionForNotification(transfer("7", yesterday + 2), 7);
        ASSERT_EQ(list.rowCount(), 3);
        // Newest first: the transfer of yesterday + 2 ms is at index 0 although it was reported
        // last.
        EXPECT_EQ(list.get(0).value("type").toInt(), 50);
        EXPECT_EQ(list.get(1).value("type").toInt(), 3); // shown when reported
        EXPECT_EQ(list.get(2).value("amount").toString(), "2");
    }
    NotificationController again;
    again.signIn(kOwner, {});
    ModelWatch watch(&again);
    ASSERT_EQ(again.rowCount(), 2); // type 3 is gone
    EXPECT_EQ(again.get(0).value("type").toInt(), 50);
    EXPECT_EQ(again.get(1).value("type").toInt(), 2);
    EXPECT_FALSE(again.get(1).value("is_today").toBool());
    EXPECT_EQ(watch.complaints(), 0U);
}

// A silenced reward must leave no trace, neither a row in the list nor one in the file.
TEST_F(Notifications, MiningRewardsCanBeSilenced) {
    NotificationController list;
    list.signIn(kOwner, {});
    // Passing true is what silences type 2; other types still get through.
    list.showMiningRewardNotifications(true);
    list.newTransactionForNotification(transfer("2", 1700000000000), 2);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(storedRows(), 0);
    // This is the same transfer with the same hash, now reported as type 0. It is accepted, so the
    // silenced report did not mark the hash as already notified.
    list.newTransactionForNotification(transfer("2", 1700000000000), 0);
    EXPECT_EQ(list.rowCount(), 1);
}

// 4102444800 seconds is more than 2147483647, the largest signed 32-bit value, so a narrowing
// anywhere between the transaction, the file and the reloaded row would change the date.
TEST_F(Notifications, SecondsPast2038AreKept) {
    const std::uint64_t in2100 = 4102444800000ULL; // 2100-01-01
    {
        NotificationController list;
        list.signIn(kOwner, {});
        list.newTransactionForNotification(transfer("1", in2100), 0);
    }
    DbConnector db(std::string("tmp/NotificationCache.db"));
    ASSERT_TRUE(db.open());
    const auto rows = db.select("SELECT timestamp FROM Notifications;");
    ASSERT_EQ(rows.size(), 1U);
    // The file holds seconds: 4102444800000 ms is stored as 4102444800.
    EXPECT_EQ(rows[0].at("timestamp"), "4102444800");
    db.close();
    NotificationController again;
    again.signIn(kOwner, {});
    ASSERT_EQ(again.rowCount(), 1);
    // The instant is midnight UTC on 1 January 2100, which is still 31 December 2099 in time zones
    // west of UTC, so both years are accepted.
    EXPECT_TRUE(again.get(0).value("date").toString().endsWith("2100") ||
                again.get(0).value("date").toString().endsWith("2099"));
}

// Losing the storage must cost only persistence: the roles are defined and a live report is still
// listed.
TEST_F(Notifications, WithoutItsFileTheListStillHasItsRoles) {
    // "tmp" is a file here, so the folder and the database cannot be made.
    { std::ofstream("tmp") << "x"; }
    NotificationController list;
    list.signIn(kOwner, {});
    ModelWatch watch(&list);
    EXPECT_EQ(list.roleNames().size(), 8);
    list.newTransactionForNotification(transfer("1", 1700000000000), 1);
    ASSERT_EQ(list.rowCount(), 1);
    // Reads through data() with the role number looked up by name, the way a view does, instead of
    // through get().
    EXPECT_EQ(list.data(list.index(0), list.roleNames().key("type")).toInt(), 1);
    EXPECT_EQ(watch.complaints(), 0U);
}

// The file holds five rows more than the list may show. This checks which rows are loaded, what a
// live row pushes out, and that duplicates are looked for in the file and not just in the list.
TEST_F(Notifications, TheListLoadsTheNewestTenThousand) {
    {
        std::filesystem::create_directory("tmp");
        // Constructing the controller is enough to create the table; no sign-in is needed. It is
        // destroyed before the rows are written.
        NotificationController first; // makes the table
    }
    // The oldest stored row is a real transaction's, beyond the list.
    const Transaction oldest = transfer("0", 1700000000000);
    {
        DbConnector db(std::string("tmp/NotificationCache.db"));
        ASSERT_TRUE(db.open());
        // One transaction surrounds all the inserts; otherwise each of the many rows would be
        // committed on its own.
        ASSERT_TRUE(db.query("BEGIN;"));
        // Amount and timestamp both grow with i, so the amount tells a row's age: 0 is the oldest
        // and kListLimit + 4 the newest. Row 0 carries the hash of the real transfer that is
        // reported again at the end.
        for (int i = 0; i < NotificationController::kListLimit + 5; ++i)
            db.insert("Notifications", {{"type", "0"},
                                        {"amount", std::to_string(i)},
                                        {"sender", std::string(40, 'a')},
                                        {"receiver", std::string(40, 'b')},
                                        {"hash", i == 0 ? oldest.hash() : "h" + std::to_string(i)},
                                        {"timestamp", std::to_string(1700000000 + i)},
                                        {"owner", kOwner.text()},
                                        {"message", ""}});
        ASSERT_TRUE(db.query("COMMIT;"));
    }
    NotificationController list;
    list.signIn(kOwner, {});
    ModelWatch watch(&list);
    ASSERT_EQ(list.rowCount(), NotificationController::kListLimit);
    EXPECT_EQ(list.get(0).value("amount").toString(), QString::number(NotificationController::kListLimit + 4));
    // The amounts run from kListLimit + 4 downwards, so the last of the kListLimit listed rows has
    // amount 5. Rows 0 to 4 are only in the file.
    EXPECT_EQ(list.get(NotificationController::kListLimit - 1).value("amount").toString(), "5");
    // A live row beyond the limit drops the oldest from the list only.
    list.newTransactionForNotification(transfer("99", 1800000000000), 0);
    EXPECT_EQ(list.rowCount(), NotificationController::kListLimit);
    EXPECT_EQ(list.get(0).value("amount").toString(), "99");
    // The new row took index 0 and pushed out amount 5, which leaves 6 as the last one.
    EXPECT_EQ(list.get(NotificationController::kListLimit - 1).value("amount").toString(), "6");
    // The file loses nothing: kListLimit + 5 prepared rows and the live one make kListLimit + 6.
    EXPECT_EQ(storedRows(), NotificationController::kListLimit + 6);
    // A hash stored before, even beyond the list, is not notified again.
    list.newTransactionForNotification(oldest, 0);
    EXPECT_EQ(list.get(0).value("amount").toString(), "99");
    EXPECT_EQ(storedRows(oldest.hash()), 1);
    EXPECT_EQ(watch.complaints(), 0U);
}

// Two profiles on one machine: each lists its own notifications, the list is
// emptied at logout and reloaded at sign-in, also after a restart.
TEST_F(Notifications, EachProfileListsItsOwn) {
    // Ownership follows the profile that is signed in when the report arrives, not the transfer's
    // sender or receiver: none of the receivers used here is the id of Alice or Bob.
    const ActorId alice(std::string(40, '1'));
    const ActorId bob(std::string(40, '2'));
    const Transaction toAlice = transfer("1", 1700000000000, 'c');
    const Transaction toBob = transfer("2", 1700000001000, 'd');
    const Transaction both = transfer("3", 1700000002000, 'e');
    {
        NotificationController list;
        ModelWatch watch(&list);
        // A report without a profile is dropped entirely. It does not count as notified either,
        // since the same transfer is accepted after the sign-in below.
        list.newTransactionForNotification(toAlice, 0); // nobody signed in
        EXPECT_EQ(list.rowCount(), 0);
        EXPECT_EQ(storedRows(), 0);
        list.signIn(alice, {});
        list.newTransactionForNotification(toAlice, 0);
        list.newTransactionForNotification(both, 1);
        ASSERT_EQ(list.rowCount(), 2);
        list.signOut();
        EXPECT_EQ(list.rowCount(), 0);
        list.newTransactionForNotification(toBob, 0);
        EXPECT_EQ(list.rowCount(), 0);
        // Alice's two rows are in the file by now, so an empty list shows that loading filters by
        // owner.
        list.signIn(bob, {});
        EXPECT_EQ(list.rowCount(), 0);
        list.newTransactionForNotification(toBob, 0);
        // A transfer between two profiles of the machine is each one's.
        list.newTransactionForNotification(both, 0);
        ASSERT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.get(0).value("amount").toString(), "3");
        EXPECT_EQ(list.get(1).value("amount").toString(), "2");
        // Switching straight from one profile to another, with no signOut between, must replace
        // the list and not add to it.
        list.signIn(alice, {});
        ASSERT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.get(0).value("amount").toString(), "3");
        // Alice was told of this transfer as type 1 and Bob as type 0; each one's row keeps its
        // own type.
        EXPECT_EQ(list.get(0).value("type").toInt(), 1);
        EXPECT_EQ(list.get(1).value("amount").toString(), "1");
        EXPECT_EQ(watch.complaints(), 0U);
    }
    // One hash may be stored once for each owner, so uniqueness holds for the pair of hash and
    // owner, not for the hash alone.
    EXPECT_EQ(storedRows(both.hash()), 2);
    NotificationController again;
    // A new controller lists nothing until signIn names the owner, although the file already has
    // rows.
    EXPECT_EQ(again.rowCount(), 0);
    again.signIn(bob, {});
    ASSERT_EQ(again.rowCount(), 2);
    EXPECT_EQ(again.get(1).value("amount").toString(), "2");
    again.newTransactionForNotification(toBob, 0); // notified once, across restarts
    EXPECT_EQ(again.rowCount(), 2);
    again.newTransactionForNotification(toAlice, 0); // Alice's row says nothing of Bob's
    // Only Alice's row has this hash, so for Bob it is new and becomes his third.
    EXPECT_EQ(again.rowCount(), 3);
}

// A file of the former layout (no owner column) opens; its rows go to the
// profile whose actor sent or received them, and are shown to nobody else.
TEST_F(Notifications, RowsOfAnOlderFileGoToTheirProfile) {
    // No controller has run in this folder yet, so the test has to make the directory before it
    // can open the database.
    std::filesystem::create_directory("tmp");
    const Transaction toAlice = transfer("4", 1700000000000, 'c');
    // Only the hash of this transfer is used. The sender and receiver that decide whose row it is
    // are written out in the INSERT below.
    const Transaction fromBob = transfer("5", 1700000001000, 'd');
    {
        DbConnector db(std::string("tmp/NotificationCache.db"));
        ASSERT_TRUE(db.open());
        // This table lacks the owner column, and its timestamps are in seconds, as in the current
        // layout.
        ASSERT_TRUE(db.query("CREATE TABLE Notifications (type INT NOT NULL, amount TEXT NOT NULL, sender TEXT NOT "
                             "NULL, receiver TEXT NOT NULL, hash TEXT NOT NULL, timestamp INT NOT NULL, message TEXT);"));
        ASSERT_TRUE(db.query("INSERT INTO Notifications VALUES (0, '4', '" + std::string(40, 'a') + "', '" +
                             std::string(40, 'c') + "', '" + toAlice.hash() + "', 1700000000, '');"));
        ASSERT_TRUE(db.query("INSERT INTO Notifications VALUES (1, '5', '" + std::string(40, 'd') + "', '" +
                             std::string(40, 'f') + "', '" + fromBob.hash() + "', 1700000001, '');"));
    }
    const ActorId alice(std::string(40, '1'));
    const ActorId bob(std::string(40, '2'));
    NotificationController list;
    // The second argument lists the profile's actors. The first row was received by actor 'c', so
    // it becomes Alice's, while the row sent by 'd' stays out of her list.
    list.signIn(alice, {alice, ActorId(std::string(40, 'c'))});
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.get(0).value("amount").toString(), "4");
    list.newTransactionForNotification(toAlice, 0); // already notified to her
    EXPECT_EQ(list.rowCount(), 1);
    // Actor '9' is in neither row, so this profile gets nothing, and its sign-in must not use up
    // the row that Bob still has to claim.
    list.signIn(ActorId(std::string(40, '3')), {ActorId(std::string(40, '9'))});
    EXPECT_EQ(list.rowCount(), 0);
    // Here the match is on the sender: 'd' sent the second row.
    list.signIn(bob, {bob, ActorId(std::string(40, 'd'))});
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.get(0).value("amount").toString(), "5");
    // Alice now names 'd' as well, but a row that has an owner is not handed over again.
    list.signIn(alice, {alice, ActorId(std::string(40, 'd'))}); // Bob's row is his now
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.get(0).value("amount").toString(), "4");
    // Claiming gives the existing rows an owner and makes no copies: there are still the two that
    // were inserted.
    EXPECT_EQ(storedRows(), 2);
}

} // namespace
