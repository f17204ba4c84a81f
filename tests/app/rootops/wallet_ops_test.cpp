// Wallets and transfers of the root controller, called by name as QML calls
// them, on a real node.

#include <QFile>
#include <QSignalSpy>
#include <QThreadPool>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "chain/dag.h"
#include "chain/dag_packets.h"
#include "utils/logs_manager.h"
#include "utils/variant_model.h"
#include "app/gui/ready_chain.h"
#include "app/rootops/ops_harness.h"

namespace {

using ops_test::OpsRun;

// Forty hex digits: it passes the address check but belongs to no actor here, so a transfer that
// uses it fails at the lookup and not at validation.
constexpr const char* kUnknown = "0123456789abcdef0123456789abcdef01234567";

// Returns what sendTx returns: the transfer's hash, or an empty string when it was refused. A call
// that could not be made gives an empty string as well, and only the EXPECT tells the two apart.
QString callSendTx(TarvelController& c, const QString& from, const QString& to, const QString& coin,
                   const QString& amount) {
    QString result;
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "sendTx", Q_RETURN_ARG(QString, result), Q_ARG(QString, from),
                                          Q_ARG(QString, to), Q_ARG(QString, coin), Q_ARG(QString, amount)));
    return result;
}

// createTx takes no sender and its result is not read, so callers learn the outcome from the
// controller's signals.
void callCreateTx(TarvelController& c, const QString& to, const QString& coin, const QString& amount) {
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "createTx", Q_ARG(QString, to), Q_ARG(QString, coin),
                                          Q_ARG(QString, amount)));
}

// One row of transfer inputs with the error expected from each operation. A null createTxError
// skips createTx, because the fault of that row lies in the sender, which createTx does not take.
struct InputCase {
    const char* from;
    const char* to;
    const char* coin;
    const char* amount;
    const char* createTxError; // of createTx (from unused)
    const char* sendTxError;
};

TEST(RootWallet, TransferInputsAreCheckedFirstMatchWins) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    // Most rows hold several faults, and the expected text shows which check wins. In the second
    // row the sender and the coin are both empty and the coin is reported; in the third the sender
    // and the amount, and the amount is reported. In the fourth only the sender is empty, which
    // sendTx reports with the amount text. The last two move on to addresses that are present but
    // malformed.
    const InputCase cases[] = {
        {"", "", "", "", "Wallet address is empty.", "Wallet address is empty."},
        {"", kUnknown, "", "1", "Coin name error.", "Coin name error."},
        {"", kUnknown, "KELT", "", "Amount empty.", "Amount empty."},
        {"", kUnknown, "KELT", "1", nullptr, "Amount empty."},
        {kUnknown, "not-an-id", "KELT", "1", "Wallet address is not valid.", "Wallet address is not valid."},
        {"zz", kUnknown, "KELT", "1", nullptr, "Wallet address is not valid."},
    };
    for (const InputCase& row : cases) {
        SCOPED_TRACE(std::string(row.to) + "/" + row.coin + "/" + row.amount);
        QSignalSpy errors(&c, &TarvelController::createTxError);
        QSignalSpy failed(&c, &TarvelController::failedTxCreate);
        QSignalSpy sent(&c, &TarvelController::sendedTx);
        if (row.createTxError) {
            callCreateTx(c, row.to, row.coin, row.amount);
            ASSERT_EQ(errors.size(), 1);
            // takeFirst empties the spy, so the count after sendTx is that of sendTx alone.
            EXPECT_EQ(errors.takeFirst().at(0).toString(), row.createTxError);
        }
        EXPECT_TRUE(callSendTx(c, row.from, row.to, row.coin, row.amount).isEmpty());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(), row.sendTxError);
        // Nobody is logged in here, yet failedTxCreate stays silent: the input checks run before
        // the search for a current user, which the next test reaches with well-formed inputs.
        EXPECT_EQ(failed.size(), 0);
        EXPECT_EQ(sent.size(), 0);
    }
}

TEST(RootWallet, TransfersBeforeLoginReportNoCurrentUserAndEndNothing) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    QSignalSpy failed(&c, &TarvelController::failedTxCreate);
    QSignalSpy sent(&c, &TarvelController::sendedTx);
    callCreateTx(c, kUnknown, "KELT", "5");
    EXPECT_TRUE(callSendTx(c, kUnknown, kUnknown, "KELT", "5").isEmpty());
    // One failure from each of the two operations.
    ASSERT_EQ(failed.size(), 2);
    for (const auto& args : failed) EXPECT_EQ(args.at(0).toString(), "Can not create transaction. There no current user.");
    EXPECT_EQ(sent.size(), 0);

    // Nor do the other operations that need a profile end the process.
    QSignalSpy created(&c, &TarvelController::walletCreated);
    QSignalSpy mainChanged(&c, &TarvelController::mainActorChanged);
    QMetaObject::invokeMethod(&c, "addNewWallet", Q_ARG(QString, "w"));
    QMetaObject::invokeMethod(&c, "fillMainActorData");
    // The pool is drained first and the event loop turned after it, so that results posted by pool
    // work are delivered too. Without these two steps the zero counts below could simply be taken
    // too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(created.size(), 0);
    EXPECT_EQ(mainChanged.size(), 0);
    EXPECT_TRUE(c.mainActor().isEmpty());
}

TEST(RootWallet, TransfersOfALoggedInProfile) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    // Two actors of the profile are used: the system actor as a receiver that exists, the main
    // actor as the sender.
    const QString system = QString::fromStdString(ops_test::registerProfile(c));
    ASSERT_FALSE(system.isEmpty());
    const QString main = QString::fromStdString(ops_test::mainActorId(c));
    QSignalSpy failed(&c, &TarvelController::failedTxCreate);
    QSignalSpy sent(&c, &TarvelController::sendedTx);

    // The receiver is looked up trimmed and named as typed.
    const QString typed = QStringLiteral("  %1 ").arg(kUnknown);
    EXPECT_TRUE(callSendTx(c, main, typed, "KELT", "1").isEmpty());
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.takeFirst().at(0).toString(),
              QStringLiteral("User %1 not found.\nEnsure that the username is correct and try again.").arg(typed));

    // A sender that is no wallet of the profile.
    EXPECT_TRUE(callSendTx(c, kUnknown, system, "KELT", "1").isEmpty());
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.takeFirst().at(0).toString(), "No wallet");

    // A fresh chain has no last section: the node's text, from both
    // operations, and no sendedTx.
    EXPECT_TRUE(callSendTx(c, QStringLiteral(" %1").arg(main), system, "KELT", "1").isEmpty());
    callCreateTx(c, main, "KELT", "2.5");
    ASSERT_EQ(failed.size(), 2);
    for (const auto& args : failed) EXPECT_EQ(args.at(0).toString(), "There is no last block in blockchain.");

    // An amount that reads as nothing.
    failed.clear();
    // "abc" is not empty, so it passes the first input check and is reported through
    // failedTxCreate. It is also refused before the chain is asked, or the text would be the one
    // about the last block.
    callCreateTx(c, main, "KELT", "abc");
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), "Can not create transaction without amount.");
    EXPECT_EQ(sent.size(), 0);
}

// The log goes out with a bug report: a transfer's lines name neither wallet
// nor the amount, whatever becomes of the transfer.
TEST(RootWallet, TransferLinesCarryNoAddressOrAmount) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    const QString main = QString::fromStdString(ops_test::mainActorId(c));
    ASSERT_FALSE(main.isEmpty());
    // The lines from here on: the profile's own creation names its wallets.
    QFile log(QString::fromStdString(LogsManager::instance().log_file_path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The check starts reading at this offset, past the lines of the registration, which would
    // contain main.
    const qint64 start = log.size();
    // The receiver and the amount are long and unusual on purpose: a short amount such as "1"
    // would turn up in other log lines by chance.
    const QString receiver = QStringLiteral("5e1ec7ed5e1ec7ed5e1ec7ed5e1ec7ed5e1ec7ed");
    const QString amount = QStringLiteral("7315.0429");
    // The five calls take different ways through the code: an unknown receiver, the own wallet as
    // receiver, an unknown sender, and one wallet on both sides.
    callCreateTx(c, receiver, "KELT", amount);
    callCreateTx(c, main, "KELT", amount);
    (void)callSendTx(c, main, receiver, "KELT", amount);
    (void)callSendTx(c, receiver, main, "KELT", amount);
    (void)callSendTx(c, main, main, "KELT", amount);

    ASSERT_TRUE(log.seek(start));
    const QByteArray lines = log.readAll();
    // Proves that the transfers did write lines, since the search below would also pass on an
    // empty log.
    EXPECT_TRUE(lines.contains("[Wallet] Transfer asked")) << lines.toStdString();
    for (const QString& secret : {receiver, main, amount}) {
        SCOPED_TRACE(secret.toStdString());
        // Searched line by line so that a failure prints just the offending line.
        for (const QByteArray& line : lines.split('\n'))
            EXPECT_FALSE(line.contains(secret.toUtf8())) << line.toStdString();
    }
}

// The founder's verdict on a transfer may reach the node before this
// thread has taken the node's queued notice that the transfer went out (on a
// loaded machine, or at once where this node founded the chain): the
// verdict still reaches the wallet pages, once, for a transfer from the
// withdrawal page (sendTx) as from the send page (createTx).
TEST(RootWallet, AVerdictThatComesBeforeTheSentNoticeReachesThePages) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    const QString system = QString::fromStdString(ops_test::registerProfile(c));
    ASSERT_FALSE(system.isEmpty());
    const QString main = QString::fromStdString(ops_test::mainActorId(c));
    OstrelNode* node = c.node();
    // The chain is prepared on the node's own thread. value_or(false) lets a call that gave no
    // result fail the test just like one that returned false.
    ASSERT_TRUE(Utils::call_on_owner_thread(node, [node] { return gui_test::makeChainReady(node); }).value_or(false));
    // The hash of each transfer as the chain sends it, on the node's thread.
    std::string sentHash;
    // The direct connection runs the lambda inside the emission, so sentHash is set without
    // waiting for an event loop. The test reads it only after the send call has returned.
    QObject::connect(node, &OstrelNode::dagTxSended, node, [&sentHash](SectionId, std::string hash) { sentHash = hash; },
                     Qt::DirectConnection);

    struct Row {
        const char* what;
        bool withdrawal;
        TransactionProveError verdict;
    };
    // Both ways to send, each with an approving and a refusing verdict.
    const Row rows[] = {
        {"a withdrawal approved", true, TransactionProveError::NoError},
        {"a withdrawal refused", true, TransactionProveError::SenderBalanceBelowZero},
        {"a transfer approved", false, TransactionProveError::NoError},
        {"a transfer refused", false, TransactionProveError::SenderBalanceBelowZero},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QSignalSpy approved(&c, &TarvelController::dagTxApproved);
        QSignalSpy refused(&c, &TarvelController::dagTxNotApproved);
        QSignalSpy sent(&c, &TarvelController::sendedTx);
        // Cleared for each row, so that a transfer that never went out cannot pass with the
        // previous row's hash.
        sentHash.clear();
        if (row.withdrawal) {
            // sendTx returns the hash, so it can be compared with the node's; for createTx the
            // node's signal is the only source of it.
            EXPECT_EQ(callSendTx(c, main, system, "KELT", "1").toStdString(), sentHash);
        } else {
            callCreateTx(c, system, "KELT", "1");
        }
        ASSERT_EQ(sent.size(), 1);
        ASSERT_FALSE(sentHash.empty());
        // The founder's verdict, taken by the node before this thread's
        // next turn.
        const std::string hash = sentHash;
        // The test must not turn its event loop between the send and this call, because that would
        // let the sent notice in first and lose the order being tested. hash and row may be
        // captured by reference, as the call waits for the lambda's result.
        ASSERT_TRUE(Utils::call_on_owner_thread(node, [node, &hash, &row] {
                        node->dag()->network_transaction_result({BigNumber(std::string("1"), NumeralBase::Decimal), hash, row.verdict});
                        return true;
                    }).value_or(false));
        QSignalSpy& told = row.verdict == TransactionProveError::NoError ? approved : refused;
        QSignalSpy& other = row.verdict == TransactionProveError::NoError ? refused : approved;
        ASSERT_TRUE(root_test::spinUntil([&] { return told.size() > 0; }, 5000));
        // Nothing more comes on later turns.
        root_test::spinUntil([] { return false; }, 300);
        // The idle turns above gave a second notice time to arrive, so a verdict told both at once
        // and again after the queued sent notice would show up here as two.
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.at(0).at(0).toString().toStdString(), hash);
        EXPECT_EQ(other.size(), 0);
    }
}

TEST(RootWallet, TwoQuickWalletsGiveTwoRowsEachBeforeItsSignal) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    WalletUIController* wallets = c.walletUIController();
    ASSERT_NE(wallets, nullptr);
    const int before = wallets->wallets()->rowCount();
    std::vector<int> rowsAtSignal;
    // Records the number of rows at the moment of each signal; a count taken after the wait could
    // not tell whether the row or the signal came first.
    QObject::connect(&c, &TarvelController::walletCreated, &c,
                     [&] { rowsAtSignal.push_back(wallets->wallets()->rowCount()); });
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "addNewWallet", Q_ARG(QString, "Savings")));
    // Asked for without waiting for the first wallet's signal, so that the two creations may
    // overlap.
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "addNewWallet", Q_ARG(QString, "Trips")));
    ASSERT_TRUE(root_test::spinUntil([&] { return rowsAtSignal.size() == 2; }));
    EXPECT_EQ(wallets->wallets()->rowCount(), before + 2);
    // Each signal finds its own row in the model already.
    EXPECT_GE(rowsAtSignal[0], before + 1);
    // With one row before, the first signal may find two rows or already three, as both wallets
    // can be in the model by then; the second has to find exactly three.
    EXPECT_EQ(rowsAtSignal[1], before + 2);
}

TEST(RootWallet, MainActorIsPublishedOnce) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    QSignalSpy changed(&c, &TarvelController::mainActorChanged);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "fillMainActorData"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "fillMainActorData"));
    // The second call finds the main actor already published and must not signal again. The spy
    // was made after the registration, so earlier changes do not count.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(c.mainActor().toStdString(), ops_test::mainActorId(c));
    EXPECT_EQ(c.property("mainActor").toString(), c.mainActor());
}

TEST(RootWallet, RemoveFileNeedsAStoredFileAndAnActorId) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    const QString system = QString::fromStdString(ops_test::registerProfile(c));
    QSignalSpy removed(&c, &TarvelController::fileRemoved);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "removeFile", Q_ARG(QString, "no id"), Q_ARG(QString, "f")));
    // Here the id is valid and only the file is missing, while the call before has a malformed id;
    // neither may report a removal.
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "removeFile", Q_ARG(QString, system), Q_ARG(QString, "no-such-file")));
    EXPECT_EQ(removed.size(), 0);
}

TEST(RootWallet, SighUpFinishesTheRegistrationStepOnTheNextTurn) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    QSignalSpy ended(c.uiController(), &ClientController::authEnded);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "sighUp", Q_ARG(QString, "10.9.9.9"), Q_ARG(QString, "l"),
                                          Q_ARG(QString, "p"), Q_ARG(QString, "q")));
    // Still zero right after the call: the signal is left to a later turn of the event loop, which
    // the wait below runs.
    EXPECT_EQ(ended.size(), 0);
    ASSERT_TRUE(ended.wait(2000));
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    EXPECT_EQ(ended.at(0).at(1).toInt(), 3);
}

} // namespace
