// The attribution client against a service of the test's own on loopback.

#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QSet>

#include <gtest/gtest.h>

#include "SRC/analytics/apps_flyer_client.h"
#include "app/outside/helpers.h"
#include "support/http_test_server.h"

namespace {

using outside_test::jsonBody;
using outside_test::waitUntil;

const QString kKey = QStringLiteral("abcdefghijk0123456789Z");

// Gives each case empty settings, as on a fresh installation, and a server of its own that checks
// signatures. A case steers the replies through `failing` and `answer`, which the handler reads at
// each request, so they can be changed while a client is running.
class AttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        QSettings().sync();
        ASSERT_TRUE(server.listening());
        // The service checks the signature as the real one would.
        server.handler = [this](const http_test::Request& request) {
            // The signature is the HMAC-SHA256 of the raw body under the key, in hexadecimal. It
            // covers the exact bytes, so JSON that was written out again in another form would not
            // match.
            const QByteArray expected =
                QMessageAuthenticationCode::hash(request.body, kKey.toUtf8(), QCryptographicHash::Sha256).toHex();
            if (request.header("authorization") != expected) return http_test::Response::of(401, "bad signature");
            // Each status listed here is used for one request, in order. Once the list is empty,
            // `answer` applies again. A request with a bad signature uses none of them up.
            if (!failing.empty()) {
                const int status = failing.front();
                failing.erase(failing.begin());
                return http_test::Response::of(status, "busy");
            }
            return http_test::Response::of(answer, "ok", "application/json");
        };
    }

    QUrl url() const { return QUrl(server.base()); }

    // The kind is part of the path, so "first_open", "session" and "inapp" select the requests of
    // one sort.
    std::vector<http_test::Request> events(const QByteArray& kind) const {
        return outside_test::requestsUnder(server, "/v1.0/c2s/" + kind + "/app/nativepc/com.mirelk.vpn");
    }

    static QString requestId(const http_test::Request& request) {
        return jsonBody(request).value(QStringLiteral("request_id")).toString();
    }

    http_test::Server server;
    int answer = 200;
    std::vector<int> failing;
};

TEST_F(AttributionTest, FirstStartSendsFirstOpenAndSessionThenOnlySessions) {
    QString firstId;
    {
        AppsFlyerClient client(url());
        client.init(kKey, QStringLiteral("com.mirelk.vpn"));
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 2; }));
        // The flag is stored after the reply, which comes later than the request the server has
        // just counted, so it needs a wait of its own.
        ASSERT_TRUE(waitUntil([] { return QSettings().value(QStringLiteral("af_first_open_sent")).toBool(); }));
        EXPECT_EQ(events("first_open").size(), 1u);
        EXPECT_EQ(events("session").size(), 1u);
        firstId = client.deviceId();
        EXPECT_EQ(firstId.size(), 36);
        EXPECT_EQ(client.queuedCount(), 0);
        for (const auto& request : server.requests) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.header("content-type"), "application/json");
            const QJsonObject body = jsonBody(request);
            EXPECT_EQ(body.value(QStringLiteral("device_model")).toString(), QStringLiteral("Linux_64-bit"));
            EXPECT_EQ(body.value(QStringLiteral("app_version")).toString(), QStringLiteral("0.5.2.5"));
            // The default is true, so a missing member fails the check as well as a wrong value.
            EXPECT_EQ(body.value(QStringLiteral("limit_ad_tracking")).toBool(true), false);
            const QJsonObject device = body.value(QStringLiteral("device_ids")).toArray().at(0).toObject();
            EXPECT_EQ(device.value(QStringLiteral("type")).toString(), QStringLiteral("custom"));
            EXPECT_EQ(device.value(QStringLiteral("value")).toString(), firstId);
            EXPECT_FALSE(body.contains(QStringLiteral("event_name")));
        }
        EXPECT_NE(requestId(server.requests[0]), requestId(server.requests[1]));
        // The signature depends on the body, and the bodies differ at least in their request_id.
        EXPECT_NE(server.requests[0].header("authorization"), server.requests[1].header("authorization"));
    }
    // The next start: the same device, a session only.
    AppsFlyerClient next(url());
    // The first client is gone by now, so what this one knows about the earlier start comes from
    // the settings.
    next.init(kKey, QStringLiteral("com.mirelk.vpn"));
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 3; }));
    // Leaves time for a second first-open to show up. Without it the exact count below would be
    // taken too early.
    outside_test::spin(100);
    EXPECT_EQ(server.requests.size(), 3u);
    EXPECT_EQ(events("session").size(), 2u);
    EXPECT_EQ(next.deviceId(), firstId);
}

TEST_F(AttributionTest, UnreachableServiceQueuesBothAndFirstOpenStaysUnsent) {
    AppsFlyerClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(outside_test::closedPort())));
    client.init(kKey, QStringLiteral("com.mirelk.vpn"));
    // No connection is handled like a failing status: the first-open and the session both wait in
    // the queue.
    ASSERT_TRUE(waitUntil([&] { return client.queuedCount() == 2; }));
    EXPECT_FALSE(QSettings().value(QStringLiteral("af_first_open_sent"), false).toBool());
}

TEST_F(AttributionTest, TheNextSuccessSendsTheQueuedBodiesUnchanged) {
    // Two failures, one for the first-open and one for the session. The third request is then
    // answered with 200.
    failing = {503, 503};
    AppsFlyerClient client(url());
    client.init(kKey, QStringLiteral("com.mirelk.vpn"));
    ASSERT_TRUE(waitUntil([&] { return client.queuedCount() == 2; }));
    EXPECT_FALSE(QSettings().value(QStringLiteral("af_first_open_sent"), false).toBool());
    // Kept as a set because the two requests may arrive in either order.
    const QSet<QString> failed{requestId(server.requests[0]), requestId(server.requests[1])};

    // The success of this event is what sets the queue going. Requests 0 and 1 failed, 2 is the
    // purchase, and 3 and 4 are the re-sent ones, five in all.
    client.logEvent(QStringLiteral("purchase"), {});
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 5 && client.queuedCount() == 0; }));
    QSet<QString> resent;
    for (std::size_t i = 3; i < 5; ++i) resent.insert(requestId(server.requests[i]));
    EXPECT_EQ(resent, failed);
    // Each re-sent body is byte for byte the one that failed.
    for (std::size_t i = 3; i < 5; ++i) {
        const QByteArray& body = server.requests[i].body;
        EXPECT_TRUE(body == server.requests[0].body || body == server.requests[1].body);
    }
    // The first-open counts as sent once its queued copy gets through, not when it is first tried.
    EXPECT_TRUE(waitUntil([] { return QSettings().value(QStringLiteral("af_first_open_sent")).toBool(); }));
    // Shows that the two successful re-sends do not cause any further sending.
    outside_test::spin(100);
    EXPECT_EQ(server.requests.size(), 5u);
}

TEST_F(AttributionTest, InAppEventsCarryTheirNameAndOnlyNonEmptyParameters) {
    AppsFlyerClient client(url());
    client.init(kKey, QStringLiteral("com.mirelk.vpn"));
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 2; }));
    client.logEvent(QStringLiteral("plain"), {});
    client.logEvent(QStringLiteral("rich"), QJsonObject{{QStringLiteral("a"), 1}});
    // An event without a name is dropped even though it has parameters, so two of the three calls
    // reach the server.
    client.logEvent(QString(), QJsonObject{{QStringLiteral("a"), 1}});
    ASSERT_TRUE(waitUntil([&] { return events("inapp").size() == 2; }));
    outside_test::spin(100);
    EXPECT_EQ(events("inapp").size(), 2u);
    for (const auto& request : events("inapp")) {
        const QJsonObject body = jsonBody(request);
        if (body.value(QStringLiteral("event_name")).toString() == QStringLiteral("plain")) {
            // With no parameters the member is left out altogether, not sent as an empty object.
            EXPECT_FALSE(body.contains(QStringLiteral("event_parameters")));
        } else {
            EXPECT_EQ(body.value(QStringLiteral("event_name")).toString(), QStringLiteral("rich"));
            EXPECT_EQ(body.value(QStringLiteral("event_parameters")).toObject(), QJsonObject({{QStringLiteral("a"), 1}}));
        }
    }
}

TEST_F(AttributionTest, AQueuedEventIsSentAgainAtMostThreeTimes) {
    answer = 500;
    outside_test::QtMessages messages;
    AppsFlyerClient client(url());
    client.init(kKey, QStringLiteral("com.mirelk.vpn"));
    ASSERT_TRUE(waitUntil([&] { return messages.count(QStringLiteral("failed:")) == 2; }));
    EXPECT_EQ(client.queuedCount(), 2);
    // Each round sends both queued events again, so the failures go from 2 to 4, 6 and 8. Waiting
    // for them before the next flush matters, because an event can be sent again only once it is
    // back in the queue.
    for (int round = 1; round <= 3; ++round) {
        client.flushQueue();
        ASSERT_TRUE(waitUntil([&] { return messages.count(QStringLiteral("failed:")) == 2 + 2 * round; })) << round;
    }
    // The third failed re-send drops an event, so both are gone and the last flush has nothing to
    // send. That leaves 8 requests: 2 first tries and 2 for each of the 3 rounds.
    EXPECT_EQ(client.queuedCount(), 0);
    EXPECT_EQ(messages.count(QStringLiteral("[AF] dropping")), 2);
    client.flushQueue();
    outside_test::spin(100);
    EXPECT_EQ(server.requests.size(), 8u);
}

TEST_F(AttributionTest, TheQueueKeepsTheNewest500) {
    answer = 500;
    AppsFlyerClient client(url());
    client.init(kKey, QStringLiteral("com.mirelk.vpn"));
    outside_test::QtMessages messages;
    for (int i = 0; i < 510; ++i) client.logEvent(QStringLiteral("e%1").arg(i), {});
    // 510 events plus the first-open and the session make 512 requests.
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 512u; }, 60000));
    // Each failure beyond the 500 that fit pushes out the oldest entry and logs it: 512 - 500 =
    // 12.
    ASSERT_TRUE(waitUntil([&] { return messages.count(QStringLiteral("retry queue full")) == 12; }, 10000));
    EXPECT_EQ(client.queuedCount(), AppsFlyerClient::kMaxQueued);

    // What remains is the newest: the first-open, the session and the first
    // ten events went.
    answer = 200;
    // The requests before this point are the first tries of all the events. Reading from here on
    // gives just what was still queued.
    const std::size_t before = server.requests.size();
    client.flushQueue();
    ASSERT_TRUE(waitUntil([&] { return client.queuedCount() == 0; }, 60000));
    QSet<QString> names;
    for (std::size_t i = before; i < server.requests.size(); ++i)
        names.insert(jsonBody(server.requests[i]).value(QStringLiteral("event_name")).toString());
    // e10 to e509 are 500 different names. A surviving first-open or session has no event_name and
    // would have added an empty one.
    EXPECT_EQ(names.size(), 500);
    EXPECT_FALSE(names.contains(QStringLiteral("e9")));
    EXPECT_TRUE(names.contains(QStringLiteral("e10")));
    EXPECT_TRUE(names.contains(QStringLiteral("e509")));
}

TEST_F(AttributionTest, NotConfiguredSendsNothingButKeepsTheDevice) {
    outside_test::QtMessages messages;
    // This client lacks an address and the one below lacks a key. Either gap is enough to stop the
    // sending.
    AppsFlyerClient client{QUrl()};
    client.init(kKey, QStringLiteral("com.mirelk.vpn"));
    client.logEvent(QStringLiteral("x"), {});
    AppsFlyerClient keyless(url());
    keyless.init(QString(), QStringLiteral("com.mirelk.vpn"));
    outside_test::spin(100);
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(client.deviceId().size(), 36);
    // Both read the device identifier from the same settings, so the second takes over what the
    // first one stored.
    EXPECT_EQ(keyless.deviceId(), client.deviceId());
    // One message for each client: the event logged on the first one does not repeat it.
    EXPECT_EQ(messages.count(QStringLiteral("attribution is not configured")), 2);
    EXPECT_FALSE(messages.contains(kKey));
}

TEST_F(AttributionTest, LoggedReplyBodiesAreCut) {
    answer = 500;
    // Takes the place of the fixture's handler and returns a body far longer than a log line may
    // be.
    server.handler = [](const http_test::Request&) { return http_test::Response::of(500, QByteArray(5000, 'q')); };
    outside_test::QtMessages messages;
    AppsFlyerClient client(url());
    client.init(kKey, QStringLiteral("com.mirelk.vpn"));
    ASSERT_TRUE(waitUntil([&] { return client.queuedCount() == 2; }));
    for (const auto& line : messages.lines()) {
        EXPECT_LE(line.text.size(), 1024);
        EXPECT_FALSE(line.text.contains(kKey));
    }
    // The cut still leaves at least 512 characters of the reply, enough to tell what the service
    // answered.
    EXPECT_TRUE(messages.contains(QString(512, QLatin1Char('q'))));
}

} // namespace
