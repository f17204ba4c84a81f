// The analytics facade and the desktop provider, with both services served
// by one server of the test's own on loopback. The set-up runs once per
// process; ctest runs every case in a process of its own.

#include <thread>

#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/analytics/app_analytics.h"
#include "SRC/analytics/apps_flyer_client.h"
#include "SRC/analytics/i_app_analytics_provider.h"
#include "SRC/analytics/mixpanel_client.h"
#include "app/outside/analytics_teardown_child.h"
#include "app/outside/helpers.h"
#include "support/http_test_server.h"

namespace {

using outside_test::formData;
using outside_test::jsonBody;
using outside_test::waitUntil;

// Made on first use and never deleted, so it serves until the process ends. Both services get this
// one address, and the cases tell their requests apart by path.
http_test::Server& services() {
    static http_test::Server* server = [] {
        auto* made = new http_test::Server;
        made->handler = [](const http_test::Request&) { return http_test::Response::of(200, "1", "text/plain"); };
        return made;
    }();
    return *server;
}

// Points the settings at the test's services and runs the set-up once.
void setUpOnce() {
    // An existing client marks the set-up as done, so cases that share a process can each call
    // this.
    if (AppAnalytics::appsFlyerClient() != nullptr) return;
    QSettings store;
    // Leftover settings could say that the first-open was already sent. Then a session alone would
    // arrive, and the wait for two requests below would fail.
    store.clear();
    store.setValue(QStringLiteral("analytics/attributionUrl"), services().base());
    store.setValue(QStringLiteral("analytics/attributionKey"), QStringLiteral("abcdefghijk0123456789Z"));
    store.setValue(QStringLiteral("analytics/productUrl"), services().base());
    store.setValue(QStringLiteral("analytics/productToken"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    store.sync();
    AppAnalytics::setup();
    // The start-up's first-open and session.
    ASSERT_TRUE(waitUntil([] { return services().requests.size() >= 2; }));
    // Lets late traffic of the start-up settle before a case takes its starting counts.
    outside_test::spin(50);
}

std::size_t countUnder(const QByteArray& prefix) { return outside_test::requestsUnder(services(), prefix).size(); }

TEST(AnalyticsFacade, BeforeTheSetUpNothingIsSentAndNothingFails) {
    // The clients belong to the process, not to the case, so the state before the set-up cannot be
    // had again once another case has run it.
    if (AppAnalytics::appsFlyerClient() != nullptr) GTEST_SKIP() << "the set-up ran earlier in this process";
    AppAnalytics::logEvent(QStringLiteral("x"));
    AppAnalytics::logEvent(QStringLiteral("a"), QStringLiteral("b"), {});
    AppAnalytics::setUserProperties(QJsonObject{{QStringLiteral("a"), 1}});
    std::thread([] { AppAnalytics::logEvent(QStringLiteral("from a worker")); }).join();
    // Gives the worker's call time to reach the main thread before the checks.
    outside_test::spin(100);
    EXPECT_TRUE(AppAnalytics::appsFlyerId().isEmpty());
    EXPECT_EQ(AppAnalytics::mixpanelClient(), nullptr);
    EXPECT_TRUE(services().requests.empty());
}

TEST(AnalyticsFacade, NamesRouteToTheirServices) {
    setUpOnce();
    // Cases may share the process and the server, so the checks are made against these starting
    // counts and not against zero.
    const std::size_t inapp = countUnder("/v1.0/c2s/inapp/");
    const std::size_t track = countUnder("/track");

    // The first name goes to the attribution service and the second to the product service. An
    // empty name leaves that service out.
    AppAnalytics::logEvent(QString(), QStringLiteral("mp_only"), {});
    ASSERT_TRUE(waitUntil([&] { return countUnder("/track") == track + 1; }));
    AppAnalytics::logEvent(QStringLiteral("af_only"), QString(), {});
    ASSERT_TRUE(waitUntil([&] { return countUnder("/v1.0/c2s/inapp/") == inapp + 1; }));
    // The form with one name sends it to both services, so both counts rise by one.
    AppAnalytics::logEvent(QStringLiteral("both"), QJsonObject{{QStringLiteral("a"), 1}});
    ASSERT_TRUE(waitUntil([&] { return countUnder("/track") == track + 2 && countUnder("/v1.0/c2s/inapp/") == inapp + 2; }));
    // With both names empty nothing is sent. There is no event to wait for, so the case waits a
    // fixed time and compares the counts again.
    AppAnalytics::logEvent(QString(), QString(), {});
    outside_test::spin(100);
    EXPECT_EQ(countUnder("/track"), track + 2);
    EXPECT_EQ(countUnder("/v1.0/c2s/inapp/"), inapp + 2);

    // Counts do not show which event went where, so the names are read back: from the form field
    // "event" here and from the JSON member "event_name" below.
    QStringList tracked;
    for (const auto& request : outside_test::requestsUnder(services(), "/track"))
        tracked << formData(request.body).value(QStringLiteral("event")).toString();
    EXPECT_TRUE(tracked.contains(QStringLiteral("mp_only")));
    EXPECT_TRUE(tracked.contains(QStringLiteral("both")));
    EXPECT_FALSE(tracked.contains(QStringLiteral("af_only")));
    QStringList attributed;
    for (const auto& request : outside_test::requestsUnder(services(), "/v1.0/c2s/inapp/"))
        attributed << jsonBody(request).value(QStringLiteral("event_name")).toString();
    EXPECT_TRUE(attributed.contains(QStringLiteral("af_only")));
    EXPECT_TRUE(attributed.contains(QStringLiteral("both")));
    EXPECT_FALSE(attributed.contains(QStringLiteral("mp_only")));
}

TEST(AnalyticsFacade, UserPropertiesGoToTheProductServiceOnly) {
    setUpOnce();
    // Counts requests on every path, so a copy sent to the attribution service would show in the
    // total.
    const std::size_t before = services().requests.size();
    AppAnalytics::setUserProperties(QJsonObject{{QStringLiteral("plan"), QStringLiteral("pro")}});
    ASSERT_TRUE(waitUntil([&] { return countUnder("/engage") == 1; }));
    outside_test::spin(50);
    EXPECT_EQ(services().requests.size(), before + 1);
}

TEST(AnalyticsFacade, QueriesAnswerTheDeviceAndEmptyTexts) {
    setUpOnce();
    const QString id = AppAnalytics::appsFlyerId();
    EXPECT_EQ(id.size(), 36);
    // Asking again must not make a new identifier: the facade, the stored setting and the provider
    // agree on one value.
    EXPECT_EQ(AppAnalytics::appsFlyerId(), id);
    EXPECT_EQ(QSettings().value(QStringLiteral("af_device_id")).toString(), id);
    EXPECT_EQ(AppAnalytics::provider()->appsFlyerId(), id);
    EXPECT_TRUE(AppAnalytics::advertisingId().isEmpty());
    EXPECT_TRUE(AppAnalytics::appsFlyerConversionData().isEmpty());
    EXPECT_TRUE(AppAnalytics::installReferrer().isEmpty());
    EXPECT_EQ(AppAnalytics::appsFlyerPlatform(), QStringLiteral("desktop"));
    EXPECT_TRUE(AppAnalytics::aioVisitId().isEmpty());
    // A second set-up keeps the clients.
    AppsFlyerClient* attribution = AppAnalytics::appsFlyerClient();
    // Comparing the pointers shows that the same client object is kept, not an equal new one.
    AppAnalytics::setup();
    EXPECT_EQ(AppAnalytics::appsFlyerClient(), attribution);
}

TEST(AnalyticsFacade, ConversionStatusOfAFreshInstallation) {
    QSettings store;
    // Removing a group name from QSettings removes the keys below it too, which gives the state of
    // an installation that has reported nothing.
    store.remove(QStringLiteral("aio"));
    store.sync();
    EXPECT_EQ(AppAnalytics::aioReportStatus(),
              QStringLiteral("visit: none (not an AIO install)\ninstall reported: no\n\nno reports yet"));
    store.setValue(QStringLiteral("aio/install_reported"), true);
    store.setValue(QStringLiteral("aio/pending_conversion"), QStringLiteral("registration"));
    // The reports are printed in their stored order, one to a line, in place of "no reports yet".
    // The pending line appears when a conversion is waiting.
    store.setValue(QStringLiteral("aio/last_reports"), QStringList{QStringLiteral("r2"), QStringLiteral("r1")});
    store.sync();
    EXPECT_EQ(AppAnalytics::aioReportStatus(),
              QStringLiteral("visit: none (not an AIO install)\ninstall reported: yes\npending retry: registration\n\nr2\nr1"));
    store.remove(QStringLiteral("aio"));
    // With the group gone again there is no visit to report. The case asks of these two calls that
    // they return.
    AppAnalytics::reportInstallConversion();
    AppAnalytics::reportRegistrationConversion(QStringLiteral("registration"));
}

TEST(AnalyticsFacade, VisitIdentifiersComeFromConversionDataOrTheReferrer) {
    struct Case {
        const char* conversion;
        const char* referrer;
        const char* expected;
    };
    const QString long65(65, QLatin1Char('v'));
    // The conversion data goes first and its value is trimmed: " v1 " gives "v1" and the referrer
    // is ignored. A number is not accepted as the value, so the third row falls back to the
    // referrer, takes the first af_sub1 and decodes caf%C3%A9%20x to "café x". In the last row the
    // data is not JSON and the upper-case key does not match, so nothing is found.
    const Case cases[] = {
        {"", "", ""},
        {R"({"af_sub1":" v1 "})", "af_sub1=ignored", "v1"},
        {R"({"af_sub1":5})", "a=1&af_sub1=caf%C3%A9%20x&af_sub1=second", "café x"},
        {"not json", "AF_SUB1=x&b=2", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppAnalytics::visitIdFrom(QString::fromUtf8(c.conversion), QString::fromUtf8(c.referrer)),
                  QString::fromUtf8(c.expected))
            << c.conversion << " / " << c.referrer;
    // A value of 65 characters is refused, not shortened, whichever of the two sources it comes
    // from.
    EXPECT_TRUE(AppAnalytics::visitIdFrom(QStringLiteral("{\"af_sub1\":\"%1\"}").arg(long65), QString()).isEmpty());
    EXPECT_TRUE(AppAnalytics::visitIdFrom(QString(), QStringLiteral("af_sub1=") + long65).isEmpty());
}

TEST(AnalyticsFacade, CallsFromAWorkerRunOnTheMainThreadInOrder) {
    setUpOnce();
    // Installed after the set-up, so the lines of the start-up are not among those collected.
    outside_test::QtMessages messages;
    std::thread worker([] {
        for (int i = 0; i < 20; ++i) AppAnalytics::logEvent(QString(), QStringLiteral("w%1").arg(i), {});
    });
    // Joining first means that the worker has made its 20 calls before the main thread makes its
    // own. The expected order, w0 to w19 and then main, rests on this.
    worker.join();
    // A main-thread call made after them runs after them.
    AppAnalytics::logEvent(QString(), QStringLiteral("main"), {});
    ASSERT_TRUE(waitUntil([&] { return messages.count(QStringLiteral("[MP] track ")) >= 21; }));
    QStringList order;
    for (const auto& line : messages.lines()) {
        // Lines about successful replies start with the same prefix but name no event, so they are
        // left out of the order.
        if (!line.text.startsWith(QStringLiteral("[MP] track ")) || line.text.startsWith(QStringLiteral("[MP] track OK")))
            continue;
        EXPECT_TRUE(line.mainThread) << line.text.toStdString();
        // The prefix "[MP] track " is 11 characters long, and the event's name follows it.
        order << line.text.mid(11);
    }
    QStringList expected;
    for (int i = 0; i < 20; ++i) expected << QStringLiteral("w%1").arg(i);
    expected << QStringLiteral("main");
    EXPECT_EQ(order, expected);
}

// The clients' network threads must not outlive the application object:
// left running into the process's exit, they meet a half torn-down process.
TEST(AnalyticsFacade, TheClientsAndTheirThreadsGoWithTheApplicationObject) {
    // The case needs an application object that is destroyed while the process lives on, which the
    // running test cannot do to its own. It therefore starts its own executable again, with a
    // variable that marks the child.
    QProcess child;
    // Starts from the current environment because the set given to the child replaces the
    // inherited one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIRELK_TEST_ANALYTICS_TEARDOWN_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForFinished(60000));
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), outside_test::kTeardownClean)
        << "3: no network thread was seen while the clients sent, 4: a client was left, 5: a network thread was left";
}

} // namespace
