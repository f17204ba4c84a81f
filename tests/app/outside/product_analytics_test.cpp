// The product-analytics client against a service of the test's own on
// loopback.

#include <algorithm>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/analytics/mixpanel_client.h"
#include "app/outside/helpers.h"
#include "support/http_test_server.h"

namespace {

using outside_test::formData;
using outside_test::waitUntil;

const QString kToken = QStringLiteral("0123456789abcdef0123456789abcdef");

// Each test starts with emptied settings and a server that gives `answer` to every request. The
// handler reads `answer` when a request comes, so a test changes the service's behaviour in
// mid-run by assigning to it, or puts in a handler of its own.
class ProductAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        QSettings().sync();
        ASSERT_TRUE(server.listening());
        server.handler = [this](const http_test::Request&) { return answer; };
    }

    // The client has loaded the stored queue by the time this returns, so a test that needs old
    // events must call storeQueue first. The time-out is per request; tests with a silent service
    // shorten or stretch it.
    std::unique_ptr<MixpanelClient> make(int timeoutMs = 2000) {
        auto client = std::make_unique<MixpanelClient>(QUrl(server.base()), MixpanelClient::Timings{timeoutMs});
        client->init(kToken);
        return client;
    }

    // The queue is kept as JSON text in one setting. A missing key and unreadable text both give
    // an empty array here, so a test that cares whether the key is still there must ask QSettings
    // itself.
    static QJsonArray storedQueue() {
        return QJsonDocument::fromJson(QSettings().value(QStringLiteral("mixpanel_offline_queue")).toString().toUtf8())
            .array();
    }

    static void storeQueue(const QJsonArray& queue) {
        QSettings store;
        store.setValue(QStringLiteral("mixpanel_offline_queue"),
                       QString::fromUtf8(QJsonDocument(queue).toJson(QJsonDocument::Compact)));
        store.sync();
    }

    // The stored form of one queued event: the event itself, wrapped with the number of sends that
    // have failed so far. An event that failed once has retry 1, not 0.
    static QJsonObject storedEvent(const QString& name, int retry) {
        return QJsonObject{{QStringLiteral("event"), QJsonObject{{QStringLiteral("event"), name},
                                                                 {QStringLiteral("properties"), QJsonObject{}}}},
                           {QStringLiteral("retry"), retry}};
    }

    http_test::Server server;
    http_test::Response answer = http_test::Response::of(200, "1", "text/plain");
};

TEST_F(ProductAnalyticsTest, RepliesAreAcceptedOnlyWhenTheServiceSaysSo) {
    struct Case {
        const char* name;
        http_test::Response answer;
        bool accepted;
        const char* logged;
    };
    // No reply comes for this one, so the request ends by the client's own time-out, set to 300 ms
    // below to keep the case short.
    http_test::Response silent;
    silent.silent = true;
    const std::vector<Case> cases = {
        {"one", http_test::Response::of(200, "1"), true, nullptr},
        {"one with spaces", http_test::Response::of(200, " 1 \n"), true, nullptr},
        {"status one", http_test::Response::of(200, R"({"status":1})"), true, nullptr},
        {"status zero", http_test::Response::of(200, R"({"status":0,"error":"token unknown"})"), false, "token unknown"},
        {"zero", http_test::Response::of(200, "0"), false, "[MP] track failed:"},
        {"server error", http_test::Response::of(500, "1"), false, "[MP] track failed:"},
        {"time-out", silent, false, "[MP] track failed:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused case leaves its event in the settings, and the next client would load it:
        // after "status zero" the "zero" case would end with two queued events instead of one.
        QSettings().remove(QStringLiteral("mixpanel_offline_queue"));
        answer = c.answer;
        // Made before the client and anew for each case, so it sees all that this client logs and
        // nothing from the case before.
        outside_test::QtMessages messages;
        auto client = make(300);
        // The server keeps its requests over all cases, so only the difference counts.
        const std::size_t before = server.requests.size();
        client->track(QStringLiteral("opened"), {});
        // The time-out logs this line too, so one wait serves all cases. The checks below do not
        // wait again: the outcome must be logged, queued and stored in the same pass of the event
        // loop.
        ASSERT_TRUE(waitUntil([&] { return messages.contains(QStringLiteral("[MP] response")); }));
        EXPECT_EQ(server.requests.size(), before + 1);
        if (c.accepted) {
            EXPECT_TRUE(messages.contains(QStringLiteral("[MP] track OK")));
            EXPECT_EQ(client->queuedCount(), 0);
        } else {
            EXPECT_TRUE(messages.contains(QString::fromLatin1(c.logged)));
            EXPECT_EQ(client->queuedCount(), 1);
            const QJsonArray stored = storedQueue();
            ASSERT_EQ(stored.size(), 1);
            EXPECT_EQ(stored.at(0).toObject().value(QStringLiteral("retry")).toInt(), 1);
            EXPECT_EQ(stored.at(0).toObject().value(QStringLiteral("event")).toObject().value(QStringLiteral("event")),
                      QStringLiteral("opened"));
        }
    }
}

TEST_F(ProductAnalyticsTest, TheTrackRequestIsAFormWithTheEncodedEvent) {
    auto client = make();
    client->track(QStringLiteral("opened"), QJsonObject{{QStringLiteral("screen"), QStringLiteral("vpn")}});
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
    const http_test::Request& request = server.requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/track");
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    // The fixed items come after the data; formData picks out the data item by name and does not
    // look at them.
    EXPECT_TRUE(request.body.endsWith("&ip=1&verbose=1")) << request.body.toStdString();
    EXPECT_TRUE(request.body.startsWith("data="));
    EXPECT_FALSE(request.body.contains("%3D")); // no padding
    const QJsonObject event = formData(request.body);
    EXPECT_EQ(event.value(QStringLiteral("event")).toString(), QStringLiteral("opened"));
    const QJsonObject properties = event.value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(properties.value(QStringLiteral("token")).toString(), kToken);
    EXPECT_EQ(properties.value(QStringLiteral("distinct_id")).toString(), client->distinctId());
    EXPECT_EQ(properties.value(QStringLiteral("$device_id")).toString(), client->distinctId());
    EXPECT_EQ(properties.value(QStringLiteral("$os")).toString(), QStringLiteral("Linux"));
    EXPECT_EQ(properties.value(QStringLiteral("app_version")).toString(), QStringLiteral("0.5.2.5"));
    EXPECT_EQ(properties.value(QStringLiteral("screen")).toString(), QStringLiteral("vpn"));
    EXPECT_EQ(properties.value(QStringLiteral("$insert_id")).toString().size(), 36);
    // The time is in seconds: a value in milliseconds would be about a thousand times too large.
    // The five seconds leave room for a slow run.
    EXPECT_NEAR(properties.value(QStringLiteral("time")).toDouble(), QDateTime::currentSecsSinceEpoch(), 5);
    // The identity is stored, so that a later client can go on with the same one.
    EXPECT_EQ(client->distinctId(), QSettings().value(QStringLiteral("mixpanel_distinct_id")).toString());
}

TEST_F(ProductAnalyticsTest, ReservedKeysStayAndOsCanBeReplaced) {
    auto client = make();
    // buildEvent is called directly, with no request. Four of the caller's keys clash with the
    // client's own: token, distinct_id and time must lose, $os must win.
    const QJsonObject event = client->buildEvent(
        QStringLiteral("x"), QJsonObject{{QStringLiteral("token"), QStringLiteral("evil")},
                                         {QStringLiteral("distinct_id"), QStringLiteral("someone")},
                                         {QStringLiteral("time"), 1},
                                         {QStringLiteral("$os"), QStringLiteral("Plan 9")}});
    const QJsonObject properties = event.value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(properties.value(QStringLiteral("token")).toString(), kToken);
    EXPECT_EQ(properties.value(QStringLiteral("distinct_id")).toString(), client->distinctId());
    // The caller's 1 fails this, while the present time in seconds is well above the bound.
    EXPECT_GT(properties.value(QStringLiteral("time")).toDouble(), 1000000000.0);
    EXPECT_EQ(properties.value(QStringLiteral("$os")).toString(), QStringLiteral("Plan 9"));
}

TEST_F(ProductAnalyticsTest, AFailingEventIsRetriedThreeTimesThenDropped) {
    answer = http_test::Response::of(500, "no");
    outside_test::QtMessages messages;
    auto client = make();
    client->track(QStringLiteral("x"), {});
    // Each turn waits until the failure is stored before it flushes, since the flush has to find
    // the event back in the queue with its new count. Turn 1 sees retry 1 from the first send and
    // its flush leads to retry 2; the flush of turn 3 leads to the drop.
    for (int retry = 1; retry <= 3; ++retry) {
        ASSERT_TRUE(waitUntil([&] {
            const QJsonArray stored = storedQueue();
            return stored.size() == 1 && stored.at(0).toObject().value(QStringLiteral("retry")).toInt() == retry;
        })) << retry;
        client->flushQueue();
    }
    ASSERT_TRUE(waitUntil([&] { return messages.contains(QStringLiteral("[MP] dropping event (retries: 3")); }));
    EXPECT_EQ(client->queuedCount(), 0);
    // Waited for, so the settings may be rewritten a little after the message.
    EXPECT_TRUE(waitUntil([] { return storedQueue().isEmpty(); }));
    // One send by track and three by the flushes.
    EXPECT_EQ(server.requests.size(), 4u);
}

TEST_F(ProductAnalyticsTest, AFullQueueDropsTheNewFailure) {
    QJsonArray queue;
    // Fills the queue to its limit through the settings, which is quicker than 500 failing
    // requests.
    for (int i = 0; i < 500; ++i) queue.append(storedEvent(QStringLiteral("old%1").arg(i), 1));
    storeQueue(queue);
    answer = http_test::Response::of(500, "no");
    outside_test::QtMessages messages;
    auto client = make();
    EXPECT_EQ(client->queuedCount(), 500);
    // The new event is still sent; the full queue matters only when it fails and would have to be
    // kept.
    client->track(QStringLiteral("new"), {});
    ASSERT_TRUE(waitUntil([&] { return messages.contains(QStringLiteral("[MP] dropping event (queue full: 500")); }));
    // A 501st entry must appear neither in memory nor in the settings.
    EXPECT_EQ(client->queuedCount(), 500);
    EXPECT_EQ(storedQueue().size(), 500);
}

TEST_F(ProductAnalyticsTest, TheStoredQueueIsReloadedAndSentAfterTheNextSuccess) {
    // Two good entries and two broken ones: a bare number and an object with no event. The broken
    // ones are skipped one by one and do not spoil the rest, so the client counts 2.
    storeQueue({storedEvent(QStringLiteral("a"), 1), storedEvent(QStringLiteral("b"), 2), QJsonValue(5),
                QJsonObject{{QStringLiteral("retry"), 1}}});
    auto client = make();
    EXPECT_EQ(client->queuedCount(), 2);
    // Loading alone sends nothing. The accepted "c" is what sets the queue going, which makes
    // three requests in all.
    EXPECT_TRUE(server.requests.empty());
    client->track(QStringLiteral("c"), {});
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 3 && client->queuedCount() == 0; }));
    QStringList names;
    for (const auto& request : server.requests) names << formData(request.body).value(QStringLiteral("event")).toString();
    // Sorted, so the test does not depend on the order in which the requests arrive.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_TRUE(waitUntil([] { return storedQueue().isEmpty(); }));
}

TEST_F(ProductAnalyticsTest, StoredQueueTextsThatAreNotAnArrayAreRemoved) {
    // The second text is valid JSON, but an object where an array is needed, so it must be cleared
    // like the unreadable one.
    for (const char* text : {"not json", "{\"event\":1}"}) {
        SCOPED_TRACE(text);
        QSettings store;
        store.setValue(QStringLiteral("mixpanel_offline_queue"), QString::fromLatin1(text));
        store.sync();
        outside_test::QtMessages messages;
        auto client = make();
        EXPECT_EQ(client->queuedCount(), 0);
        EXPECT_TRUE(messages.contains(QStringLiteral("[MP] offline queue parse failed, clearing")));
        EXPECT_FALSE(QSettings().contains(QStringLiteral("mixpanel_offline_queue")));
    }
    // An empty array is a valid queue: nothing is loaded, and unlike the texts above the key is
    // left in place.
    storeQueue({});
    auto client = make();
    EXPECT_EQ(client->queuedCount(), 0);
    EXPECT_TRUE(QSettings().contains(QStringLiteral("mixpanel_offline_queue")));
}

TEST_F(ProductAnalyticsTest, QueuedEventsStayStoredWhileOnTheirWay) {
    storeQueue({storedEvent(QStringLiteral("a"), 1), storedEvent(QStringLiteral("b"), 1)});
    answer.silent = true;
    {
        // A minute is far longer than the test runs, so no time-out can put the events back and
        // hide whether they stayed stored.
        auto client = make(60000);
        client->flushQueue();
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 2; }));
        // The application ends before any answer.
        EXPECT_EQ(storedQueue().size(), 2);
    }
    answer = http_test::Response::of(200, "1");
    auto next = make();
    // The next client finds both events again. An event whose answer was lost may thus be sent
    // twice, but it is not lost.
    EXPECT_EQ(next->queuedCount(), 2);
}

TEST_F(ProductAnalyticsTest, AFlushSendsAFewAtATimeAndTheRestAsAnswersCome) {
    constexpr std::size_t kWindow = MixpanelClient::kFlushWindow;
    // Must be at least twice the window: the checks below take the second window to hold events
    // that have not been sent before.
    constexpr int kEvents = 20;
    QJsonArray queue;
    for (int i = 0; i < kEvents; ++i) queue.append(storedEvent(QStringLiteral("q%1").arg(i), 1));
    storeQueue(queue);
    // The first window is never answered and times out. What goes meanwhile
    // is held until the client has given up on all of the first, so no answer
    // comes between two of those time-outs, however far apart they fall.
    http_test::Response silent;
    silent.silent = true;
    http_test::Response held;
    held.held = true;
    bool released = false;
    server.handler = [&](const http_test::Request&) {
        // The request in hand is already in the list, so requests 1 to kWindow stay silent and the
        // next one is the first to be held.
        if (server.requests.size() <= kWindow) return silent;
        return released ? answer : held;
    };
    outside_test::QtMessages messages;
    // Requests the server has that have no answer at the client yet: never
    // more than a window, and a full window at some point.
    std::size_t mostOpen = 0;
    const auto watch = [&] {
        // A time-out logs a response line as well, so this counts each finished request, answered
        // or not. With 12 requests and 8 such lines, 4 are open. The min keeps the unsigned
        // subtraction from going below zero.
        const std::size_t answered = static_cast<std::size_t>(messages.count(QStringLiteral("[MP] response")));
        mostOpen = std::max(mostOpen, server.requests.size() - std::min(answered, server.requests.size()));
    };
    const auto failed = [&] { return messages.count(QStringLiteral("[MP] track failed:")); };

    // The held requests run under the same 2500 ms, each from its own start, so they must be
    // released before that is up. That happens as soon as the last of the first window has failed.
    auto client = make(2500);
    client->flushQueue();
    // Time-outs make room for the next ones.
    ASSERT_TRUE(waitUntil(
        [&] {
            watch();
            return failed() == static_cast<int>(kWindow) && server.requests.size() == 2 * kWindow;
        },
        20000))
        << server.requests.size() << " requests, " << failed() << " failures";
    // Equality checks both sides: the client never went over the window, and it did fill it.
    EXPECT_EQ(mostOpen, kWindow);
    // Set before the release: answers make room for more requests, and those would be held with
    // nothing left to release them if the flag were still false.
    released = true;
    server.release(answer);
    ASSERT_TRUE(waitUntil(
        [&] {
            watch();
            return client->queuedCount() == 0;
        },
        30000));
    EXPECT_EQ(mostOpen, kWindow);
    // Every event is accepted once; only the first ones were sent twice, once
    // more after the answers began.
    EXPECT_EQ(messages.count(QStringLiteral("[MP] track OK")), kEvents);
    EXPECT_EQ(failed(), static_cast<int>(kWindow));
    // The silent first window adds kWindow requests that came to nothing; each of the 20 events
    // then has one accepted send.
    ASSERT_EQ(server.requests.size(), kEvents + kWindow);
    const auto name = [&](std::size_t i) {
        return formData(server.requests[i].body).value(QStringLiteral("event")).toString();
    };
    QStringList names;
    for (std::size_t i = 0; i < server.requests.size(); ++i) names.append(name(i));
    for (int i = 0; i < kEvents; ++i) EXPECT_TRUE(names.contains(QStringLiteral("q%1").arg(i))) << i;
    // Skips the silent window and the held one. In what is left, each event of the first window
    // must appear exactly once, as its second send.
    const QStringList afterAnswers = names.mid(static_cast<qsizetype>(2 * kWindow));
    for (std::size_t i = 0; i < kWindow; ++i) EXPECT_EQ(afterAnswers.count(name(i)), 1) << name(i).toStdString();
    EXPECT_TRUE(waitUntil([] { return storedQueue().isEmpty(); }));
}

TEST_F(ProductAnalyticsTest, WithoutATokenNothingIsSentAndTheWarningNamesTheKey) {
    outside_test::QtMessages messages;
    MixpanelClient client{QUrl(server.base())};
    client.init(QString());
    EXPECT_FALSE(client.active());
    EXPECT_TRUE(messages.contains(QStringLiteral("[MP] token is empty (set QSettings key mixpanel_token)")));
    client.track(QStringLiteral("x"), {});
    client.setUserProperties(QJsonObject{{QStringLiteral("a"), 1}});
    client.flushQueue();
    // An absence cannot be waited for, so the loop runs for a while to let a wrongly sent request
    // arrive.
    outside_test::spin(100);
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(ProductAnalyticsTest, TheTokenSettingIsTheFallbackAndNeverLogged) {
    QSettings store;
    store.setValue(QStringLiteral("mixpanel_token"), kToken);
    store.sync();
    outside_test::QtMessages messages;
    MixpanelClient client{QUrl(server.base())};
    // An empty argument makes the client look in the settings, where the token was put above.
    client.init(QString());
    EXPECT_TRUE(client.active());
    // Failing answers make the client log its errors too, which is where a token could slip into
    // the text.
    answer = http_test::Response::of(500, "bad");
    client.track(QStringLiteral("x"), {});
    client.setUserProperties(QJsonObject{{QStringLiteral("plan"), QStringLiteral("pro")}});
    // Two requests but one queued event: a failed user update is not kept for later, only the
    // tracked event is.
    ASSERT_TRUE(waitUntil([&] { return client.queuedCount() == 1 && server.requests.size() == 2; }));
    for (const auto& line : messages.lines()) EXPECT_FALSE(line.text.contains(kToken)) << line.text.toStdString();
}

TEST_F(ProductAnalyticsTest, UserPropertiesGoToEngage) {
    auto client = make();
    // An empty set of properties must send nothing. The spin below gives such a request time to
    // show up next to the real one.
    client->setUserProperties({});
    client->setUserProperties(QJsonObject{{QStringLiteral("plan"), QStringLiteral("pro")}});
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
    outside_test::spin(50);
    ASSERT_EQ(server.requests.size(), 1u);
    const http_test::Request& request = server.requests[0];
    EXPECT_EQ(request.path, "/engage");
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(request.body.endsWith("&verbose=1"));
    EXPECT_FALSE(request.body.contains("ip="));
    // The update has the same form encoding as an event, but its own keys start with a dollar sign
    // and the properties sit under $set.
    const QJsonObject update = formData(request.body);
    EXPECT_EQ(update.value(QStringLiteral("$token")).toString(), kToken);
    EXPECT_EQ(update.value(QStringLiteral("$distinct_id")).toString(), client->distinctId());
    EXPECT_EQ(update.value(QStringLiteral("$set")).toObject(), QJsonObject({{QStringLiteral("plan"), QStringLiteral("pro")}}));
}

TEST_F(ProductAnalyticsTest, WithoutAnAddressTheClientIsInactive) {
    outside_test::QtMessages messages;
    MixpanelClient client{QUrl()};
    // The token is good here, so the missing address alone must keep the client inactive.
    client.init(kToken);
    EXPECT_FALSE(client.active());
    EXPECT_TRUE(messages.contains(QStringLiteral("product analytics is not configured")));
}

} // namespace
