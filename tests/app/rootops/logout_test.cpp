// A logout ends the session for the node as well as for the interface: the
// node has no current profile afterwards, the wallet models are empty, the
// login form and the held hash are forgotten, the main actor is gone, and
// the operations that act for a profile refuse until the next login.

#include <QDir>
#include <QSignalSpy>
#include <QThreadPool>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/client/welcome_page.h"
#include "app/rootops/ops_harness.h"
#include "support/temp_dir.h"
#include "utils/variant_model.h"

namespace {

using ops_test::OpsRun;

// Registers a profile, fills the wallet models and the login form, logs out, and checks that this
// state is gone and that operations needing a profile refuse. nodeHasProfile asks the node on the
// thread that owns it, and a call without a result counts as no profile. The state is filled first
// because an empty model or field would prove nothing afterwards. Refusals show in two ways:
// transfers report a failure, while the other operations leave no wallet, file or text behind.
bool nodeHasProfile(TarvelController& c) {
    OstrelNode* node = c.node();
    const auto current = Utils::call_on_owner_thread(node, [node] { return node->account_controller()->has_current_profile(); });
    return current && *current;
}

TEST(RootLogout, AfterLogOutTheProfileOperationsRefuse) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    ClientController* ui = c.uiController();
    WalletUIController* wallets = c.walletUIController();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(wallets, nullptr);
    // Kept before the logout, since mainActor() is empty after it and the refused calls still need
    // a valid id.
    const QString main = QString::fromStdString(ops_test::mainActorId(c));
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "fillMainActorData"));
    // The wallet rows may arrive after the call returns, so wait for one before logging out.
    ASSERT_TRUE(root_test::spinUntil([&] { return wallets->wallets()->rowCount() > 0; }));
    EXPECT_EQ(c.mainActor(), main);
    WelcomePage* form = ui->welcomePage();
    form->setEmail(ops_test::kLogin);
    form->setPassword(ops_test::kPassword);
    form->newUserHash(QByteArray(64, 'a'));

    QSignalSpy loggedOut(ui, &ClientController::logout);
    ui->logOut();
    // No waiting here: the signal and the clearing are done when logOut() returns.
    ASSERT_EQ(loggedOut.size(), 1);
    EXPECT_FALSE(nodeHasProfile(c));
    EXPECT_EQ(wallets->wallets()->rowCount(), 0);
    EXPECT_EQ(wallets->txs()->rowCount(), 0);
    EXPECT_TRUE(form->email().isEmpty());
    EXPECT_TRUE(form->password().isEmpty());
    EXPECT_TRUE(form->hash().isEmpty());
    EXPECT_TRUE(ui->authHash().isEmpty());
    EXPECT_TRUE(c.mainActor().isEmpty());

    // Transfers: no current user.
    QSignalSpy failed(&c, &TarvelController::failedTxCreate);
    QSignalSpy sent(&c, &TarvelController::sendedTx);
    QString result;
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "sendTx", Q_RETURN_ARG(QString, result), Q_ARG(QString, main),
                                          Q_ARG(QString, main), Q_ARG(QString, "KELT"), Q_ARG(QString, "1")));
    EXPECT_TRUE(result.isEmpty());
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "createTx", Q_ARG(QString, main), Q_ARG(QString, "KELT"),
                                          Q_ARG(QString, "1")));
    // One failure each from sendTx and createTx, both reported during the call; the empty result
    // of sendTx is its other sign of refusal.
    ASSERT_EQ(failed.size(), 2);
    for (const auto& args : failed) EXPECT_EQ(args.at(0).toString(), "Can not create transaction. There no current user.");
    EXPECT_EQ(sent.size(), 0);

    // No wallet, no token, no export for the last user.
    QSignalSpy created(&c, &TarvelController::walletCreated);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "addNewWallet", Q_ARG(QString, "After logout")));
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "createToken", Q_ARG(QString, "100"), Q_ARG(QString, "Gold"),
                                          Q_ARG(QString, "GLD"), Q_ARG(QString, main), Q_ARG(QString, "#fff")));
    const test_support::TempDir out;
    const QString folder = QString::fromStdString(out.path().string());
    QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportProfile", Q_ARG(QString, folder), Q_ARG(QString, "p.profile")));
    QString exported;
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "exportedData", Q_RETURN_ARG(QString, exported)));
    // Work may still be running on the thread pool, and its signals may be queued. Both are let
    // finish first, or the checks for nothing could pass too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(created.size(), 0);
    EXPECT_EQ(wallets->wallets()->rowCount(), 0);
    // Hidden files are listed too, so a leftover file with a leading dot would be seen.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(exported.isEmpty());
    // Other messages are allowed on this signal; just the success text must not appear.
    for (const auto& args : keystore) EXPECT_NE(args.at(0).toString(), "Profile successfully saved to file!");
    EXPECT_FALSE(nodeHasProfile(c));
}

} // namespace
