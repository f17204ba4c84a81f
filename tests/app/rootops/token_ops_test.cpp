// The root controller's createToken on the node's token manager, and the
// relay of the manager's signals.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/token_manager.h"
#include "support/log_capture.h"
#include "app/rootops/ops_harness.h"

namespace {

using ops_test::OpsRun;

// invokeMethod finds the method by name and argument types at run time, so a changed signature of
// createToken fails here and not at compile time. The count travels as text too.
void callCreateToken(TarvelController& c, const QString& count, const QString& name, const QString& symbol,
                     const QString& owner, const QString& color) {
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "createToken", Q_ARG(QString, count), Q_ARG(QString, name),
                                          Q_ARG(QString, symbol), Q_ARG(QString, owner), Q_ARG(QString, color)));
}

TEST(RootToken, CreateTokenReachesTheManagerWithItsInputsRead) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    ASSERT_FALSE(ops_test::registerProfile(c).empty());
    const QString main = QString::fromStdString(ops_test::mainActorId(c));
    OstrelNode* node = c.node();
    AccountController* accounts = node->account_controller();
    // Taken after registration, so the profile's own actors are in it and a later difference could
    // only come from createToken.
    const auto before = accounts->actor_ids().size();
    {
        // Unreadable counts and addresses end here.
        test_support::LogCapture log;
        // Each of these calls differs from the accepted one below in a single argument: the count
        // twice, then the owner.
        callCreateToken(c, "inf", "Gold", "GLD", main, "#fff");
        callCreateToken(c, "ten", "Gold", "GLD", main, "#fff");
        callCreateToken(c, "100", "Gold", "GLD", "not-an-id", "#fff");
        EXPECT_EQ(log.text().find("[TokenManager]"), std::string::npos) << log.text();
    }
    {
        // A decimal count reaches the manager, which needs peers first.
        test_support::LogCapture log;
        callCreateToken(c, "100", "Gold", "GLD", main, "#fff");
        EXPECT_NE(log.text().find("[TokenManager] No connections"), std::string::npos) << log.text();
    }
    // Not even the call that reached the manager may leave a new actor behind.
    EXPECT_EQ(accounts->actor_ids().size(), before);
}

TEST(RootToken, TheManagersSignalsReachQml) {
    OpsRun run;
    ASSERT_TRUE(run.initialised);
    TarvelController& c = run.controller();
    TokenManager* tokens = c.node()->token_manager();
    ASSERT_NE(tokens, nullptr);
    QSignalSpy names(&c, &TarvelController::errorNameTokenExist);
    QSignalSpy symbols(&c, &TarvelController::errorSymbolTokenExist);
    QSignalSpy added(&c, &TarvelController::addedToken);
    // The test emits the manager's signals itself, so the relay is checked without creating a
    // token. The ticker error arrives under another name, errorSymbolTokenExist.
    emit tokens->errorNameTokenExist(QStringLiteral("exists"));
    emit tokens->errorTickerTokenExist(QStringLiteral("name"));
    emit tokens->added(ActorId(), ActorId());
    ASSERT_TRUE(names.wait(2000) || names.size() == 1);
    EXPECT_EQ(names.at(0).at(0).toString(), "exists");
    // The size comes first because wait() reports only emissions made while it runs; this signal
    // may already have arrived during the wait for names.
    ASSERT_TRUE(symbols.size() == 1 || symbols.wait(2000));
    EXPECT_EQ(symbols.at(0).at(0).toString(), "name");
    EXPECT_TRUE(added.size() == 1 || added.wait(2000));
}

} // namespace
