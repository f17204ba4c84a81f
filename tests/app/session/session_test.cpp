// The client controller on a real node: its frame, the login roads with
// their signals in order, registration, logout and the account operations.
// Secrets used here never reach the log file or a Qt message.

#include <QJSEngine>
#include <QSignalSpy>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "SRC/vpnpage/connect_controller.h"
#include "chain/actor_index.h"
#include "session_harness.h"
#include "support/log_capture.h"
#include "support/qt_message_capture.h"
#include "utils/hash.h"

using session_test::contains;
using session_test::RecordingProvider;
using session_test::SessionRun;
using session_test::spinFor;
using session_test::spinUntil;

namespace {

// The credentials hash is taken over login and password joined with nothing between them, which is
// why the tests pass kLogin + kPassword to calculate_hash.
const std::string kLogin = "walker@example.org";
const std::string kPassword = "Orchid7Lantern";

// The names of the controller's session signals, in the order they came.
struct SignalOrder {
    // The connections capture this and have no receiver object that would end them, so the
    // recorder must stay at its address and outlive the last signal it can get. The slots run
    // directly inside each emit, which makes the list follow the order of emission.
    explicit SignalOrder(ClientController& ui, RecordingProvider* analytics = nullptr) {
        const auto add = [this, analytics](const QString& name) {
            // Analytics events are not signals, so they are picked up late: before a signal's name
            // goes in, one "analytics" is added for each event recorded since the last signal. An
            // event that no signal follows does not appear in the list.
            if (analytics)
                for (; seenEvents < analytics->events.size(); ++seenEvents) names.push_back("analytics");
            names.push_back(name);
        };
        QObject::connect(&ui, &ClientController::requestProfile, [add](QString) { add("requestProfile"); });
        QObject::connect(&ui, &ClientController::authStatus,
                         [add](int s, int t) { add(QString("authStatus(%1,%2)").arg(s).arg(t)); });
        QObject::connect(&ui, &ClientController::authEnded,
                         [add](bool s, int t) { add(QString("authEnded(%1,%2)").arg(s ? "true" : "false").arg(t)); });
        QObject::connect(&ui, &ClientController::sendNotificationToken,
                         [add](QString, QString, QString) { add("sendNotificationToken"); });
        QObject::connect(&ui, &ClientController::loginError, [add](int e) { add(QString("loginError(%1)").arg(e)); });
        QObject::connect(&ui, &ClientController::logout, [add] { add("logout"); });
        QObject::connect(&ui, &ClientController::authHashChanged, [add] { add("authHashChanged"); });
    }
    QStringList names;
    // It is kept apart from names so that a test can clear the names between two logins without
    // old events being listed again.
    std::size_t seenEvents = 0;
};

// Neighbouring words of a seed phrase, as secrets: a single word ("file",
// "open") may stand in any log line, two in the phrase's order do not.
void addPhraseNeighbours(std::vector<std::string>& secrets, const QStringList& phrase) {
    // The bound is written as i + 1 < size so that an empty phrase or a single word adds nothing;
    // 24 words give 23 pairs.
    for (qsizetype i = 0; i + 1 < phrase.size(); ++i)
        secrets.push_back((phrase[i] + QLatin1Char(' ') + phrase[i + 1]).toStdString());
}

// The fields stay filled until the next call, and filled fields take precedence over a handed-in
// hash, so a test that wants the hash used must clear them with two empty strings.
void setForm(ClientController& ui, const std::string& login, const std::string& password) {
    ui.welcomePage()->setEmail(QByteArray::fromStdString(login));
    ui.welcomePage()->setPassword(QByteArray::fromStdString(password));
}

// None of the texts is in the log file or among the Qt messages.
void expectNotLogged(const std::vector<std::string>& secrets, const test_support::QtMessageCapture& qt) {
    const std::string log = session_test::logFileText();
    // An empty log would let every search below pass without proving anything, so it counts as a
    // failure. The assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(log.empty());
    for (const std::string& secret : secrets) {
        // An empty string is found in any text and would always be reported as logged.
        if (secret.empty()) continue;
        EXPECT_FALSE(contains(log, secret)) << "in the log file: " << secret;
        for (const auto& message : qt.messages()) EXPECT_FALSE(contains(message.text, secret)) << message.text;
    }
}

} // namespace

TEST(ClientFrame, InitialValuesAuthHashFileAndFixedAnswers) {
    // The file holds 70 characters while the hash read back below has 64, so this also checks that
    // the surplus is cut off.
    const std::string stored(70, 'd');
    // The callback runs in the data folder before the node and the controller exist, so the hash
    // is already there when they start. The temporary stream closes at the end of the statement,
    // which flushes the file.
    SessionRun run([&] { std::ofstream(".auth_hash") << stored; });
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    // Until someone logs in the user id is forty zeros, not an empty string.
    EXPECT_EQ(ui.myId(), QString(40, u'0'));
    EXPECT_EQ(static_cast<const QByteArrayList&>(ui.profile()), static_cast<const QByteArrayList&>(Profile()));
    EXPECT_FALSE(ui.networkStatus());
    EXPECT_EQ(ui.networkSockets(), 0);
    EXPECT_FALSE(ui.miningActive());
    EXPECT_FALSE(ui.serverError());
    EXPECT_FALSE(ui.usernameActive());
    EXPECT_EQ(ui.authType(), -1);
    EXPECT_FALSE(ui.needWipe());
    EXPECT_EQ(ui.authHash(), QString(64, u'd'));
    EXPECT_EQ(ui.calcKeltSummary(), "---");
    EXPECT_EQ(ui.calcActiveUsers(), "---");
    EXPECT_TRUE(ui.testButton("x").isEmpty());
    EXPECT_TRUE(ui.idByUsername("name").isEmpty());
    EXPECT_EQ(ui.appsFlyerPlatform(), "desktop");
    EXPECT_TRUE(ui.advertisingId().isEmpty());
    EXPECT_TRUE(ui.aioVisitId().isEmpty());
    EXPECT_EQ(ui.firstId(), "-");
    EXPECT_FALSE(ui.isFirst(QString(40, u'a')));
    EXPECT_TRUE(ui.isFirst(QString(40, u'0'))); // no network id yet: the zero id
    ui.setNeedWipe(true);
    EXPECT_TRUE(ui.needWipe());

}

TEST(ClientFrame, NoAuthHashFileReadsEmpty) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    EXPECT_TRUE(run.ui().authHash().isEmpty());
    QSignalSpy changed(&run.ui(), &ClientController::authHashChanged);
    // The signal is sent for a non-empty hash although the value the getter returns does not move;
    // the empty hash passed next adds no second signal.
    run.ui().setAuthHash(QString(64, u'e'));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(run.ui().authHash().isEmpty()); // the held hash stays
    run.ui().setAuthHash(QString());
    EXPECT_EQ(changed.count(), 1);
}

TEST(ClientFrame, SendProfilePublishesThenSavesAndSetProfileOnlyOnChange) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    QStringList order;
    QByteArrayList saved;
    // These slots run inside the emit, so the order can be compared right after it without
    // spinning the event loop.
    QObject::connect(&ui, &ClientController::profileChanged, [&](Profile) { order << "profileChanged"; });
    QObject::connect(&ui, &ClientController::saveProfile, [&](QByteArrayList list) {
        order << "saveProfile";
        saved = list;
    });
    // The test emits the signal itself; the controller listens to its own sendProfile and answers
    // with the two signals checked here, first the change and then the save.
    emit ui.sendProfile();
    EXPECT_EQ(order, (QStringList{"profileChanged", "saveProfile"}));
    EXPECT_EQ(saved, static_cast<const QByteArrayList&>(Profile()));

    order.clear();
    // The controller already holds a default profile, so an equal one must cause no signal.
    ui.setProfile(Profile());
    EXPECT_TRUE(order.isEmpty());
    Profile other;
    other.setBio("changed");
    ui.setProfile(other);
    EXPECT_EQ(order, QStringList{"profileChanged"});
    EXPECT_EQ(ui.profile().bio(), "changed");

    // profileRe replaces only the user's own record.
    order.clear();
    Profile third;
    third.setBio("third");
    ui.profileRe(QString(20, u'1'), third);
    EXPECT_TRUE(order.isEmpty());
    // Nobody is logged in, so myId() is the zero id here; equality with it is what lets the record
    // through.
    ui.profileRe(ui.myId(), third);
    EXPECT_EQ(order, QStringList{"profileChanged"});
}

TEST(ClientFrame, NetworkSettersEmitOnChangeAndTheSocketCountReachesTheVpnPage) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    ConnectController vpnPage(nullptr);
    // The test makes this connection itself, so it checks that the signal's argument fits the
    // page's setter and arrives there unchanged.
    QObject::connect(&ui, &ClientController::networkSocketsChanged, &vpnPage,
                     &ConnectController::setCountSocketConnections);
    QSignalSpy sockets(&ui, &ClientController::networkSocketsChanged);
    QSignalSpy status(&ui, &ClientController::networkStatusChanged);
    QSignalSpy server(&ui, &ClientController::serverErrorChanged);
    QSignalSpy width(&ui, &ClientController::appWidthChanged);
    QSignalSpy app(&ui, &ClientController::isAppChanged);
    ui.setNetworkSockets(3);
    ui.setNetworkSockets(3);
    ui.setNetworkStatus(true);
    ui.setNetworkStatus(true);
    ui.setServerError(true);
    ui.setServerError(true);
    ui.setAppWidth(800.0);
    // A difference of 1e-10 is treated as no change, so the three calls from here back and onward
    // to 801 give two signals: one for 800 and one for 801.
    ui.setAppWidth(800.0 + 1e-10);
    ui.setAppWidth(801.0);
    {
        test_support::LogCapture log;
        ui.setIsApp(true);
        ui.setIsApp(true);
        EXPECT_TRUE(contains(log.text(), "Is App? true"));
    }
    EXPECT_EQ(sockets.count(), 1);
    EXPECT_EQ(sockets.at(0).at(0).toInt(), 3);
    EXPECT_EQ(vpnPage.countSocketConnections(), 3);
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(server.count(), 1);
    EXPECT_EQ(width.count(), 2);
    EXPECT_EQ(app.count(), 1);
    EXPECT_TRUE(ui.networkConnections().isEmpty());
    // The expected count is read on the node's thread, because the actor index belongs to the
    // node, while the controller is asked from the GUI thread.
    EXPECT_EQ(ui.actorsCount(), run.onNode([&] { return run.node()->actor_index()->actors_count(); }));

    QSignalSpy notify(&ui, &ClientController::notify);
    Notification n;
    n.type = 4;
    // The data is 23 characters long and only the first 20 are passed on as the id, so the "XYZ"
    // at the end must be gone.
    n.data = QByteArray("0123456789abcdefghijXYZ");
    ui.newNotification(n);
    ASSERT_EQ(notify.count(), 1);
    EXPECT_EQ(notify.at(0).at(0).toString(), "0123456789abcdefghij");
    EXPECT_EQ(notify.at(0).at(1).toInt(), 4);
}

TEST(ClientLogin, TwoProfilesOneCredentialPairThenChosenProfile) {
    // The capture and the provider are made before the run and destroyed after it, so they cover
    // the node's start and shutdown too.
    test_support::QtMessageCapture qt;
    RecordingProvider analytics;
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    const ActorId first = run.createProfile(kLogin, kPassword);
    const ActorId second = run.createProfile(kLogin, kPassword);
    ClientController& ui = run.ui();
    SignalOrder order(ui, &analytics);
    setForm(ui, kLogin, kPassword);
    test_support::LogCapture log;
    ui.logIn();
    EXPECT_TRUE(order.names.isEmpty()); // the keys are derived off the GUI thread
    ASSERT_TRUE(spinUntil([&] { return !order.names.isEmpty(); }));
    // The first signal has arrived; the extra wait gives any further one time to show up, so that
    // the comparison below proves the error came alone.
    spinFor(100);
    // Code 2 means that the credentials open more than one profile. It is not a wrong password, so
    // the log must not carry that line, and no login event is sent.
    EXPECT_EQ(order.names, QStringList{"loginError(2)"});
    EXPECT_FALSE(contains(log.text(), "Error: Incorrect login or password"));
    EXPECT_TRUE(analytics.events.empty());

    const QVariantList ids = ui.multipleProfiles();
    // The set sorts the two ids as text, so the controller's list is expected in that order
    // whichever profile was made first.
    const std::set<std::string> made{first.text(), second.text()};
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0].toString().toStdString(), *made.begin());
    EXPECT_EQ(ids[1].toString().toStdString(), *made.rbegin());

    order.names.clear();
    ui.logInTo(ids[1].toString());
    ASSERT_TRUE(spinUntil([&] { return order.names.contains("authEnded(true,3)"); }));
    // No sendNotificationToken stands in this order because the data folder has no "top-secret"
    // file.
    EXPECT_EQ(order.names, (QStringList{"requestProfile", "authStatus(2,-1)", "authEnded(true,3)"}));
    EXPECT_EQ(ui.myId(), ids[1].toString());
    EXPECT_TRUE(analytics.events.empty()); // no event for a chosen profile
    log.text();
    expectNotLogged({kPassword, Utils::calculate_hash(kLogin + kPassword)}, qt);
}

TEST(ClientLogin, ChosenProfileHashRules) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    const ActorId id = run.createProfile(kLogin, kPassword);
    ClientController& ui = run.ui();
    // An empty form with a handed-in hash uses the hash.
    ui.welcomePage()->newUserHash(QByteArray::fromStdString(Utils::calculate_hash(kLogin + kPassword)));
    EXPECT_EQ(ui.multipleProfiles(), QVariantList{QString::fromStdString(id.text())});
    // Both fields filled: their hash, whatever was handed in.
    setForm(ui, kLogin, "wrong");
    EXPECT_TRUE(ui.multipleProfiles().isEmpty());
    QSignalSpy failed(&ui, &ClientController::loginError);
    // The id is a real one, but the form's hash does not open it, so knowing an id is not enough
    // to log in: the answer is code 0.
    ui.logInTo(QString::fromStdString(id.text()));
    ASSERT_TRUE(spinUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed.at(0).at(0).toInt(), 0);
    // One field empty: the form's hash is that of the fields, and the
    // credentials hash does not tell login from password.
    setForm(ui, "", kLogin + kPassword);
    QSignalSpy ended(&ui, &ClientController::authEnded);
    ui.logInTo(QString::fromStdString(id.text()));
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 1; }));
    // Not an id: a failure, no crash.
    ui.logInTo("not an id");
    // The earlier failure is still counted, so the second one brings the count to 2.
    ASSERT_TRUE(spinUntil([&] { return failed.count() == 2; }));
}

TEST(ClientLogin, WrongPasswordAndNoProfilesWithTheirLines) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    QSignalSpy failed(&ui, &ClientController::loginError);
    setForm(ui, kLogin, kPassword);
    {
        test_support::LogCapture log;
        ui.logIn();
        ASSERT_TRUE(spinUntil([&] { return failed.count() == 1; }));
        // Code 1 is for a folder without profile files; once a profile exists, the same kind of
        // failed login gives code 0 and a different log line.
        EXPECT_EQ(failed.at(0).at(0).toInt(), 1);
        EXPECT_TRUE(contains(log.text(), "Error: No profile files"));
    }
    run.createProfile(kLogin, kPassword);
    setForm(ui, kLogin, "not the password");
    {
        test_support::LogCapture log;
        ui.logIn();
        ASSERT_TRUE(spinUntil([&] { return failed.count() == 2; }));
        EXPECT_EQ(failed.at(1).at(0).toInt(), 0);
        EXPECT_TRUE(contains(log.text(), "Error: Incorrect login or password"));
    }
    // The form still holds the wrong password and this hash matches no profile either, so the
    // automatic login ends in code 0 whichever of the two it uses.
    ui.welcomePage()->newUserHash(QByteArray(64, 'f'));
    ui.autoLogIn();
    ASSERT_TRUE(spinUntil([&] { return failed.count() == 3; }));
    EXPECT_EQ(failed.at(2).at(0).toInt(), 0);
}

TEST(ClientLogin, SuccessOrderPushTokenAndReconnect) {
    test_support::QtMessageCapture qt;
    RecordingProvider analytics;
    // Not hex, and long enough that no id in the log holds it by chance.
    const std::string pushToken = " q z x w v k y j\n";
    SessionRun run([&] { std::ofstream("top-secret") << pushToken; });
    ASSERT_TRUE(run.initialised());
    const ActorId id = run.createProfile(kLogin, kPassword);
    ClientController& ui = run.ui();
    ClientController::Timings timings;
    // The reconnect after a login is cut to 200 ms, so the waits of 400 and 500 ms below are long
    // enough to see it happen, or happen only once.
    timings.reconnectAfterLoginMs = 200;
    ui.setTimings(timings);
    SignalOrder order(ui, &analytics);
    QSignalSpy token(&ui, &ClientController::sendNotificationToken);
    QString requested;
    QObject::connect(&ui, &ClientController::requestProfile, [&](QString user) { requested = user; });
    setForm(ui, kLogin, kPassword);
    test_support::LogCapture log;
    ui.logIn();
    ASSERT_TRUE(spinUntil([&] { return order.names.contains("authEnded(true,3)"); }));
    // The token signal is listed before authEnded although authEnded sets it off: the controller
    // connected its own slot to authEnded before the recorder did, so the token is sent and
    // recorded while the recorder's slot still waits its turn.
    EXPECT_EQ(order.names, (QStringList{"analytics", "requestProfile", "authStatus(2,-1)", "sendNotificationToken",
                                        "authEnded(true,3)"}));
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0], R"(af_login|Login Completed|{"method":"manual"})");
    EXPECT_EQ(requested, QString::fromStdString(id.text()));
    EXPECT_EQ(ui.myId(), QString::fromStdString(id.text()));
    ASSERT_EQ(token.count(), 1);
    EXPECT_EQ(token.at(0).at(0).toString(), QSysInfo::productType());
    EXPECT_EQ(token.at(0).at(1).toString(), ui.myId());
    // The token is read from the file and all its white space is removed, inner spaces as well as
    // the final line break.
    EXPECT_EQ(token.at(0).at(2).toString(), "qzxwvkyj");
    // No first node is configured: the reconnect says so once and does nothing.
    spinFor(400);
    const std::string text = log.text();
    // The first and last position being equal rules out a second line, but both are also equal
    // when the text is absent, so the next check is needed as well.
    EXPECT_EQ(text.find("No first node configured"), text.rfind("No first node configured"));
    EXPECT_TRUE(contains(text, "No first node configured"));

    // With a first node, the reconnect after the next login asks the network for it.
    ASSERT_TRUE(run.utils().setServerIp("127.0.0.9"));
    test_support::LogCapture second;
    ui.welcomePage()->newUserHash(QByteArray::fromStdString(Utils::calculate_hash(kLogin + kPassword)));
    // Both fields are emptied so that the hash handed in on the line before is the one used for
    // the automatic login.
    setForm(ui, "", "");
    // Without this the "authEnded(true,3)" of the first login would end the wait below at once.
    order.names.clear();
    ui.autoLogIn();
    ASSERT_TRUE(spinUntil([&] { return order.names.contains("authEnded(true,3)"); }));
    EXPECT_EQ(analytics.events.back(), R"(af_login|Login Completed|{"method":"auto"})");
    spinFor(500);
    EXPECT_TRUE(contains(second.text(), "[NetworkManager] Connect to 127.0.0.9")) << second.text();
    EXPECT_FALSE(contains(second.text(), "No first node configured"));
    // The token is looked for in its cleaned form, the one that is sent, along with the password
    // and the credentials hash.
    expectNotLogged({kPassword, Utils::calculate_hash(kLogin + kPassword), "qzxwvkyj"}, qt);
}

TEST(ClientLogin, EmptyPushTokenFileStillSendsAndMissingSendsNothing) {
    SessionRun run([] { std::ofstream("top-secret"); });
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    QSignalSpy token(&ui, &ClientController::sendNotificationToken);
    // Emitting the signal by hand is enough, since the token is sent by the controller's own slot
    // on authEnded; no login is needed.
    emit ui.authEnded(true, 3);
    ASSERT_EQ(token.count(), 1);
    EXPECT_TRUE(token.at(0).at(2).toString().isEmpty());
    // The path is relative to the data folder, which stays the current directory while the run
    // lives. The file is looked up at each authEnded, so removing it takes effect for the next
    // one.
    std::filesystem::remove("top-secret");
    emit ui.authEnded(true, 3);
    EXPECT_EQ(token.count(), 1);
}

TEST(ClientLogin, SkipAuthLogOutAndPrivateProfile) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    ClientController::Timings timings;
    // The report that ends a skipped login is delayed by this time, which is why ended is still 0
    // right after skipAuth() while the connection request has already gone out.
    timings.skipAuthReportMs = 100;
    ui.setTimings(timings);
    QSignalSpy connectTo(&ui, &ClientController::connectToNode);
    QSignalSpy none(&ui, &ClientController::noMoreServiceAndPrivate);
    QSignalSpy ended(&ui, &ClientController::authEnded);
    test_support::LogCapture log;
    ui.skipAuth();
    EXPECT_TRUE(contains(log.text(), "skipAuth"));
    ASSERT_EQ(connectTo.count(), 1);
    EXPECT_EQ(connectTo.at(0).at(1).value<Network::Protocol>(), Network::Protocol::WebSocket);
    EXPECT_EQ(connectTo.at(0).at(2).toBool(), true);
    EXPECT_EQ(connectTo.at(0).at(3).toBool(), true);
    EXPECT_EQ(connectTo.at(0).at(4).toBool(), false);
    EXPECT_EQ(none.count(), 1);
    EXPECT_EQ(ended.count(), 0);
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 1; }));
    // The type is -1 here, where a login with a profile reports 3.
    EXPECT_EQ(ended.at(0).at(1).toInt(), -1);

    // Without a profile nothing reaches the lookups that would end the process.
    EXPECT_FALSE(ui.isNewProfile());
    EXPECT_TRUE(ui.getPhrase().isEmpty());
    EXPECT_TRUE(ui.importedHex({}).isEmpty());
    EXPECT_FALSE(ui.verifyPassword(QString::fromStdString(kLogin), QString::fromStdString(kPassword)));
    EXPECT_FALSE(ui.deleteCurrentProfile());
    EXPECT_FALSE(ui.changeCredentials("a", "b", "c", "d"));
    QSignalSpy sent(&ui, &ClientController::sendProfile);
    // The completion names a well-formed id for which no profile exists; it must be dropped
    // without a profile being sent.
    ui.userRegistrationCompletion(ActorId(std::string(40, 'a')), true);
    EXPECT_EQ(sent.count(), 0);
    EXPECT_TRUE(ui.isProfileEmpty());

    SignalOrder order(ui);
    const QString privateId(40, u'b');
    // Both arguments are plain bytes and no key has to be derived, so the signals have all been
    // sent by the time the call returns and no waiting is needed.
    ui.loginPrivateProfile(privateId.toLatin1(), {});
    EXPECT_EQ(ui.myId(), privateId);
    EXPECT_EQ(order.names, (QStringList{"requestProfile", "authStatus(2,-1)", "authEnded(true,3)"}));

    // Log out: the page hears it, the profile goes back to default silently.
    Profile p;
    p.setBio("mine");
    ui.setProfile(p);
    QSignalSpy profileChanged(&ui, &ClientController::profileChanged);
    order.names.clear();
    ui.logOut();
    EXPECT_EQ(order.names, QStringList{"logout"}); // no auth hash held: no authHashChanged
    // The record is reset without profileChanged, so a listener has to take the logout signal as
    // its cue to read the profile again.
    EXPECT_EQ(profileChanged.count(), 0);
    EXPECT_TRUE(ui.profile().bio().isEmpty());
}

TEST(ClientLogin, RegistrationMakesTheProfileOnTheNodeThread) {
    RecordingProvider analytics;
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    OstrelNode* node = run.node();
    ClientController* controller = &ui;
    // As the root controller wires it: the form's hash to the node thread, the
    // new id back here.
    QObject::connect(ui.welcomePage(), &WelcomePage::regStarted, node,
                     [node, controller](QByteArray hash) {
                         // This runs on the node's thread, where the account controller has to be
                         // used; the queued connection with the node as receiver moves it there.
                         EXPECT_EQ(QThread::currentThread(), node->thread());
                         AccountController* accounts = node->account_controller();
                         accounts->create_profile(hash.toStdString(), ActorType::User);
                         const ActorId id = accounts->system_actor().id_;
                         // The new id is copied into the call and queued back, because the
                         // controller must be used on its own thread.
                         QMetaObject::invokeMethod(
                             controller, [controller, id] { controller->userRegistrationCompletion(id, true); },
                             Qt::QueuedConnection);
                     },
                     Qt::QueuedConnection);
    QStringList order;
    QObject::connect(&ui, &ClientController::profileChanged, [&](Profile) { order << "profileChanged"; });
    QObject::connect(&ui, &ClientController::saveProfile, [&](QByteArrayList) { order << "saveProfile"; });
    ui.welcomePage()->startReg(QByteArray::fromStdString(kLogin), QByteArray::fromStdString(kPassword));
    // Completion goes through two threads, so the test waits for both signals; the save is the
    // second, and by then the id, the profile and the event are in place.
    ASSERT_TRUE(spinUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QStringList{"profileChanged", "saveProfile"}));
    const std::string id = run.onNode([&] { return node->account_controller()->system_actor().id_.text(); });
    EXPECT_EQ(ui.myId().toStdString(), id);
    EXPECT_EQ(ui.profile().userId().toStdString(), id);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0], "af_complete_registration|Registration Completed|{}");
    EXPECT_TRUE(ui.isNewProfile());
    EXPECT_FALSE(ui.isProfileEmpty());
    EXPECT_EQ(ui.getPhrase().size(), 24);

    QSignalSpy ignored(&ui, &ClientController::sendProfile);
    // The same valid id with a false flag must do nothing, so the flag alone decides here.
    ui.userRegistrationCompletion(ActorId(id), false);
    EXPECT_EQ(ignored.count(), 0);
}

TEST(ClientAccounts, CredentialsVerifyDeleteAndLogOutHidesTheProfile) {
    test_support::QtMessageCapture qt;
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    run.createProfile(kLogin, kPassword);
    ClientController& ui = run.ui();
    setForm(ui, kLogin, kPassword);
    QSignalSpy ended(&ui, &ClientController::authEnded);
    ui.logIn();
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 1; }));
    const QString login = QString::fromStdString(kLogin);
    const QString password = QString::fromStdString(kPassword);
    const QString newPassword = QStringLiteral("Juniper9Quartz");

    EXPECT_TRUE(ui.verifyPassword(login, password));
    EXPECT_FALSE(ui.verifyPassword(login, newPassword));
    // The current credentials are checked before anything changes: with the wrong old password the
    // call fails, and the next line can still use the original one.
    EXPECT_FALSE(ui.changeCredentials(login, newPassword, login, newPassword));
    EXPECT_TRUE(ui.changeCredentials(login, password, login, newPassword));
    EXPECT_TRUE(ui.verifyPassword(login, newPassword));
    // The profile is sealed under the new pair now, so the old password no longer opens it.
    EXPECT_FALSE(ui.verifyPassword(login, password));
    const QStringList phrase = ui.getPhrase();
    EXPECT_EQ(phrase.size(), 24);
    EXPECT_FALSE(ui.importedHex({}).isEmpty());

    // After logOut the last user's secrets and profile are out of reach.
    ui.logOut();
    EXPECT_TRUE(ui.getPhrase().isEmpty());
    EXPECT_TRUE(ui.importedHex({}).isEmpty());
    EXPECT_FALSE(ui.isNewProfile());
    EXPECT_FALSE(ui.verifyPassword(login, newPassword));
    EXPECT_FALSE(ui.changeCredentials(login, newPassword, login, password));
    EXPECT_FALSE(ui.deleteCurrentProfile());
    // The profile still exists in the folder after logging out; it is only out of reach until the
    // next login, so this stays false while the delete above it fails.
    EXPECT_FALSE(ui.isProfileEmpty());

    // The next login opens it again, under the new credentials; then delete it.
    setForm(ui, kLogin, newPassword.toStdString());
    ui.logIn();
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 2; }));
    // The phrase belongs to the profile and not to the credentials, so it is the same after the
    // password change and a new login.
    EXPECT_EQ(ui.getPhrase(), phrase);
    EXPECT_TRUE(ui.deleteCurrentProfile());
    EXPECT_TRUE(ui.isProfileEmpty());
    EXPECT_TRUE(ui.getPhrase().isEmpty());
    // There is no current profile left, so a second delete reports failure instead of touching
    // another one.
    EXPECT_FALSE(ui.deleteCurrentProfile());
    std::vector<std::string> secrets{kPassword, newPassword.toStdString(), Utils::calculate_hash(kLogin + kPassword)};
    addPhraseNeighbours(secrets, phrase);
    expectNotLogged(secrets, qt);
}

TEST(ClientAccounts, PhraseAndHexExportImportUnderNewCredentials) {
    test_support::QtMessageCapture qt;
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    const ActorId original = run.createProfile(kLogin, kPassword);
    ClientController& ui = run.ui();
    setForm(ui, kLogin, kPassword);
    QSignalSpy ended(&ui, &ClientController::authEnded);
    ui.logIn();
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 1; }));
    const QStringList phrase = ui.getPhrase();
    ASSERT_EQ(phrase.size(), 24);
    // The argument has no effect on the result; the tests pass an empty string elsewhere and get a
    // seed as well.
    const QString hex = ui.importedHex(QStringLiteral("ignored"));
    ASSERT_FALSE(hex.isEmpty());
    // Spaces, line breaks and tabs around and between the words must not matter, as in a phrase
    // pasted from elsewhere; the same text is imported below.
    const QString spaced = "  " + phrase.join("   \n ") + "\t";
    EXPECT_TRUE(ui.validatePhrase(spaced));
    EXPECT_FALSE(ui.validatePhrase(""));
    EXPECT_FALSE(ui.validatePhrase("not a phrase at all"));

    // Deleted here, brought back under other credentials from the phrase.
    ASSERT_TRUE(ui.deleteCurrentProfile());
    EXPECT_TRUE(ui.importPhrase("phrase@example.org", "Maple3Harbor", spaced));
    setForm(ui, "phrase@example.org", "Maple3Harbor");
    ui.logIn();
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 2; }));
    // The id comes from the phrase, so the profile keeps it although its login and password are
    // new.
    EXPECT_EQ(ui.myId().toStdString(), original.text());
    EXPECT_FALSE(ui.importPhrase("x", "y", "no such words"));

    // And from the hex seed, which is sealed under the credentials it was
    // exported with.
    ASSERT_TRUE(ui.deleteCurrentProfile());
    // The failed import leaves nothing behind that would hinder the next one, which uses the
    // credentials in force at the export.
    EXPECT_FALSE(ui.importHex("hex@example.org", "Cedar5River", hex));
    EXPECT_TRUE(ui.importHex(QString::fromStdString(kLogin), QString::fromStdString(kPassword), hex));
    setForm(ui, kLogin, kPassword);
    ui.logIn();
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 3; }));
    EXPECT_EQ(ui.myId().toStdString(), original.text());
    // The exported hex seed counts as a secret too, and so does the password given with the
    // phrase.
    std::vector<std::string> secrets{kPassword, "Maple3Harbor", hex.toStdString()};
    addPhraseNeighbours(secrets, phrase);
    expectNotLogged(secrets, qt);
}

TEST(ClientProfiles, RequestCallbacksAreFiledOnlyForShortIdsAndBounded) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    QJSEngine engine;
    const QJSValue callback = engine.evaluate("(function () {})");
    // Filing a few is silent and harmless; bounds hold whatever QML sends.
    for (int i = 0; i < 6000; ++i)
        ui.requestQProfile(QString("%1").arg(i % 300, 20, 10, QLatin1Char('a')), callback);
    // Neither of these may be filed: the first id has 40 characters instead of 20, and the second
    // is the zero id.
    ui.requestQProfile(QString(40, u'a'), callback);
    ui.requestQProfile(QString(20, u'0'), callback);
    // The loop sends 300 different ids of 20 characters, each 20 times, for example nineteen "a"
    // and a "7". Both limits are reached, so the count is exactly their product.
    EXPECT_EQ(ui.profileCallbackCount(),
              static_cast<std::size_t>(ClientController::kMaxCallbackUsers * ClientController::kMaxCallbacksPerUser));
    // An answer for one user releases all callbacks filed under that id at once. The id is the
    // loop's first, so it was filed before the limit on users was reached, and the total falls by
    // one user's share.
    ui.profileRe(QString("%1").arg(0, 20, 10, QLatin1Char('a')), Profile());
    EXPECT_EQ(ui.profileCallbackCount(), static_cast<std::size_t>((ClientController::kMaxCallbackUsers - 1) *
                                                                  ClientController::kMaxCallbacksPerUser));
    test_support::LogCapture log;
    ui.needProfile(QString(20, u'2'));
    EXPECT_TRUE(contains(log.text(), "---------------- Start future2 22222222222222222222"));
}
