// The root controller's analytics: set up while it is made, and its QML
// invokables handed to the analytics facade, with both services served by
// one server of the test's own on loopback. The set-up runs once per
// process; ctest runs every case in a process of its own.

#include <QJsonDocument>
#include <QSettings>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/analytics/app_analytics.h"
#include "SRC/shell/app_version.h"
#include "app/outside/helpers.h"
#include "root_harness.h"
#include "support/http_test_server.h"

using root_test::ControllerRun;

namespace {

// Serves both analytics services from one local server and tells them apart by path: the
// attribution calls arrive under /v1.0/c2s/, the product calls under /track and /engage. A test
// makes a controller, which is configured through QSettings, calls it, waits until enough requests
// have arrived, and then reads their bodies. The server is a fixture member and the controller a
// local of the test body, so the server outlives the controller.
class AnalyticsWiring : public ::testing::Test {
protected:
    AnalyticsWiring() {
        // One answer serves all paths, so a test tells requests apart by what was sent, not by the
        // reply.
        m_services.handler = [](const http_test::Request&) { return http_test::Response::of(200, "1", "text/plain"); };
    }

    // A controller whose set-up finds the services configured.
    std::unique_ptr<ControllerRun> makeController() {
        // The settings are written in a callback handed to the run, because the values must be
        // stored before the controller's set-up reads them.
        return std::make_unique<ControllerRun>([this] {
            QSettings store;
            store.setValue(QStringLiteral("analytics/attributionUrl"), m_services.base());
            store.setValue(QStringLiteral("analytics/attributionKey"), QStringLiteral("abcdefghijk0123456789Z"));
            store.setValue(QStringLiteral("analytics/productUrl"), m_services.base());
            store.setValue(QStringLiteral("analytics/productToken"), QStringLiteral("0123456789abcdef0123456789abcdef"));
            store.sync();
        });
    }

    std::vector<http_test::Request> under(const QByteArray& prefix) const {
        return outside_test::requestsUnder(m_services, prefix);
    }
    // Filters the server's requests afresh on each call, so a wait that polls it sees new
    // arrivals.
    std::size_t count(const QByteArray& prefix) const { return under(prefix).size(); }

    http_test::Server m_services;
};

// The last product event of that name, or an empty object.
QJsonObject tracked(const std::vector<http_test::Request>& requests, const QString& name) {
    // Later matches overwrite earlier ones. With no match the object stays empty, which the
    // callers use as the test for "never sent".
    QJsonObject found;
    for (const auto& request : requests) {
        const QJsonObject event = outside_test::formData(request.body);
        if (event.value(QStringLiteral("event")).toString() == name) found = event;
    }
    return found;
}

TEST_F(AnalyticsWiring, TheControllerSetsUpAnalyticsWhileItIsMade) {
    // Without this precondition, a client left from an earlier set-up would let the checks below
    // pass whatever the controller did.
    ASSERT_EQ(AppAnalytics::appsFlyerClient(), nullptr);
    auto run = makeController();
    EXPECT_NE(AppAnalytics::appsFlyerClient(), nullptr);
    EXPECT_NE(AppAnalytics::mixpanelClient(), nullptr);
    // The attribution client's first open and session.
    EXPECT_TRUE(outside_test::waitUntil([&] { return count("/v1.0/c2s/first_open/") == 1 && count("/v1.0/c2s/session/") == 1; }))
        << m_services.requests.size();
    EXPECT_EQ(run->value("tarvelVersion").toString(), QString::fromLatin1(AppVersion::kApplication));
}

TEST_F(AnalyticsWiring, InvokablesReachBothServices) {
    auto run = makeController();
    TarvelController& controller = run->controller();

    controller.logEvent(QStringLiteral("plain"));
    controller.logEvent(QStringLiteral("with_params"), QVariantMap{{QStringLiteral("a"), 1}});
    // Two names for one event: the first is expected only at the attribution service, the second
    // only at the product service.
    controller.logEvent2(QStringLiteral("af_name"), QStringLiteral("mp_name"), QVariantMap{{QStringLiteral("b"), QStringLiteral("two")}});
    controller.setUserProperties(QVariantMap{{QStringLiteral("plan"), QStringLiteral("pro")}});
    // Each of the three log calls should add one request per service, hence 3 and 3, plus one for
    // the user properties. Further requests are tolerated. The assertion also guarantees that
    // front() below has an element.
    ASSERT_TRUE(outside_test::waitUntil([&] { return count("/track") >= 3 && count("/v1.0/c2s/inapp/") >= 3 && count("/engage") >= 1; }))
        << m_services.requests.size();

    const auto track = under("/track");
    EXPECT_FALSE(tracked(track, QStringLiteral("plain")).isEmpty());
    // A missing event or property reads as 0 here, so the logged value 1 cannot match by default.
    EXPECT_EQ(tracked(track, QStringLiteral("with_params")).value(QStringLiteral("properties")).toObject().value(QStringLiteral("a")).toInt(), 1);
    EXPECT_EQ(tracked(track, QStringLiteral("mp_name")).value(QStringLiteral("properties")).toObject().value(QStringLiteral("b")).toString(),
              QStringLiteral("two"));
    EXPECT_TRUE(tracked(track, QStringLiteral("af_name")).isEmpty());

    QStringList attributed;
    for (const auto& request : under("/v1.0/c2s/inapp/"))
        attributed << outside_test::jsonBody(request).value(QStringLiteral("event_name")).toString();
    EXPECT_TRUE(attributed.contains(QStringLiteral("plain")));
    EXPECT_TRUE(attributed.contains(QStringLiteral("with_params")));
    EXPECT_TRUE(attributed.contains(QStringLiteral("af_name")));
    EXPECT_FALSE(attributed.contains(QStringLiteral("mp_name")));

    const QJsonObject engage = outside_test::formData(under("/engage").front().body);
    EXPECT_EQ(engage.value(QStringLiteral("$set")).toObject().value(QStringLiteral("plan")).toString(), QStringLiteral("pro"));
}

} // namespace
