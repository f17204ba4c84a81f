#pragma once

// Reports the installation, sessions and in-app events to the attribution
// service's server-to-server events interface: one signed JSON POST per
// event. Failed events wait in memory and go out again after the next
// success; the queue holds at most kMaxQueued entries (the oldest dropped
// first) and each entry is sent again at most kMaxRetries times.
//
// The service's address and the developer key are deployment settings; with
// either missing the client sends nothing. Main thread only.

#include <cstdint>
#include <optional>

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QString>
#include <QUrl>

#include "SRC/analytics/retry_queue.h"

class QNetworkReply;

class AppsFlyerClient {
public:
    enum Kind : int { FirstOpen = 0, Session = 1, InApp = 2 };

    static constexpr int kMaxQueued = 500;
    static constexpr int kMaxRetries = 3;
    // What a log line shows of a reply body.
    static constexpr qsizetype kLoggedBodyBytes = 512;
    // Entries of one flush on their way at once; the rest follow as answers
    // come (as many as the network layer opens connections to one host).
    static constexpr int kFlushWindow = 6;

    struct Timings {
        int transferTimeoutMs = 30000;
    };

    // `serviceUrl`: the service's checked address (empty: not configured);
    // the events interface lies below it at "/v1.0/c2s".
    explicit AppsFlyerClient(QUrl serviceUrl);
    AppsFlyerClient(QUrl serviceUrl, Timings timings);
    ~AppsFlyerClient();
    AppsFlyerClient(const AppsFlyerClient&) = delete;
    AppsFlyerClient& operator=(const AppsFlyerClient&) = delete;

    // Stores the key and the application identifier, loads or creates the
    // device identifier, then sends first_open (until once accepted) and
    // session.
    void init(const QString& developerKey, const QString& appId);

    // An in-app event; nothing for an empty name.
    void logEvent(const QString& name, const QJsonObject& parameters);

    // One request for a new event of `kind`.
    void send(int kind, const QJsonObject& body);

    // Sends the queued entries that are not on their way already.
    void flushQueue();

    // The device identifier (36 characters), empty before init.
    const QString& deviceId() const { return m_deviceId; }
    bool configured() const { return m_eventsUrl.isValid() && !m_developerKey.isEmpty(); }
    int queuedCount() const { return m_queue.size(); }

    // A fresh body with the device and application fields.
    QJsonObject baseBody() const;

    static QString kindName(int kind);

private:
    struct Request {
        int kind = InApp;
        QJsonObject body;
    };

    void post(int kind, const QJsonObject& body, std::optional<std::uint64_t> queued);
    void handleReply(QNetworkReply* reply, int kind, const QJsonObject& body, std::optional<std::uint64_t> queued);
    void sendScheduled();

    QString m_developerKey;
    QString m_appId;
    QString m_deviceId;
    QString m_appVersion;
    QUrl m_eventsUrl;
    Timings m_timings;
    bool m_notConfiguredLogged = false;
    QNetworkAccessManager m_manager;
    QSettings m_settings;
    RetryQueue<Request> m_queue;
};
