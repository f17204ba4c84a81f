#pragma once

// Sends usage events and user properties to the product-analytics service's
// ingestion interface ("/track" and "/engage"). An event that is not
// accepted is kept in a queue of at most kMaxQueued entries, stored in the
// settings store and reloaded at the next start, and sent again after the
// next accepted event, at most three times. A queued event stays stored
// while it is on its way: only its acceptance or its drop removes it, so a
// flush at quit loses nothing.
//
// The service's address and the project token are deployment settings;
// without them the client is inactive. Main thread only.

#include <cstdint>
#include <optional>

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QString>
#include <QUrl>

#include "SRC/analytics/retry_queue.h"

class QNetworkReply;

class MixpanelClient {
public:
    static constexpr int kMaxQueued = 500;
    // An event is dropped when it fails with a retry count above this.
    static constexpr int kMaxRetryCount = 2;
    static constexpr qsizetype kLoggedBodyBytes = 512;
    // Events of one flush on their way at once; the rest follow as answers
    // come, so a long queue neither stalls the main thread nor floods the
    // service (as many as the network layer opens connections to one host).
    static constexpr int kFlushWindow = 6;

    struct Timings {
        int transferTimeoutMs = 30000;
    };

    // `serviceUrl`: the service's checked address (empty: not configured).
    explicit MixpanelClient(QUrl serviceUrl);
    MixpanelClient(QUrl serviceUrl, Timings timings);
    ~MixpanelClient();
    MixpanelClient(const MixpanelClient&) = delete;
    MixpanelClient& operator=(const MixpanelClient&) = delete;

    // Takes the token (else the setting "mixpanel_token"), the distinct
    // identifier and the stored queue; sends nothing yet.
    void init(const QString& token);

    void track(const QString& name, const QJsonObject& parameters);
    void setUserProperties(const QJsonObject& properties);

    // One request for one event.
    void send(const QJsonObject& event, int retryCount);

    // Sends the queued events that are not on their way already.
    void flushQueue();

    bool active() const { return m_active; }
    const QString& distinctId() const { return m_distinctId; }
    int queuedCount() const { return m_queue.size(); }

    // The event object `track` would send (without sending it).
    QJsonObject buildEvent(const QString& name, const QJsonObject& parameters) const;

private:
    QJsonObject baseProperties() const;
    void post(const QJsonObject& event, int retryCount, std::optional<std::uint64_t> queued);
    void handleReply(QNetworkReply* reply, const QJsonObject& event, int retryCount,
                     std::optional<std::uint64_t> queued);
    void loadQueue();
    void storeQueue();
    // Stores the queue once the current event-loop turn has ended (for
    // removals: a removal not yet stored only sends an event twice).
    void storeQueueSoon();
    void sendScheduled();
    QUrl endpoint(const QString& path) const;

    QString m_token;
    QString m_distinctId;
    QString m_appVersion;
    QUrl m_serviceUrl;
    Timings m_timings;
    bool m_active = false;
    QNetworkAccessManager m_manager;
    QSettings m_settings;
    bool m_storeScheduled = false;
    // Events with the retry count they go out with next.
    RetryQueue<QJsonObject> m_queue;
};
