/*
 * Posts signed JSON events to the attribution service and keeps the failed ones for another try.
 * init must come first, since the bodies carry the device identifier and the signature needs the
 * key. New events pass through send to post, and the answers end in handleReply. A success there
 * starts a flush, in which sendScheduled posts stored bodies again under their queue ids, so each
 * answer finds its entry.
 */
#include "SRC/analytics/apps_flyer_client.h"

#include <utility>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>

#include "SRC/shell/app_version.h"

namespace {

const QString kDeviceIdKey = QStringLiteral("af_device_id");
const QString kFirstOpenSentKey = QStringLiteral("af_first_open_sent");

// An empty result is an invalid address, which configured() takes as not set up. Trailing slashes
// go first: a path "/api//" becomes "/api/v1.0/c2s".
QUrl eventsBase(const QUrl& serviceUrl) {
    if (!serviceUrl.isValid() || serviceUrl.isEmpty()) return {};
    QString text = serviceUrl.toString(QUrl::FullyEncoded);
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return QUrl(text + QStringLiteral("/v1.0/c2s"));
}

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace

AppsFlyerClient::AppsFlyerClient(QUrl serviceUrl) : AppsFlyerClient(std::move(serviceUrl), Timings{}) {}

AppsFlyerClient::AppsFlyerClient(QUrl serviceUrl, Timings timings)
    : m_eventsUrl(eventsBase(serviceUrl)), m_timings(timings) {}

// Requests still running end with the manager; none of their answers may
// reach the members already gone.
AppsFlyerClient::~AppsFlyerClient() {
    for (QNetworkReply* reply : m_manager.findChildren<QNetworkReply*>()) QObject::disconnect(reply, nullptr, nullptr, nullptr);
}

// These names are also a path segment of the request address, so changing one changes where the
// events go.
QString AppsFlyerClient::kindName(int kind) {
    switch (kind) {
    case FirstOpen: return QStringLiteral("first_open");
    case Session: return QStringLiteral("session");
    default: return QStringLiteral("inapp");
    }
}

void AppsFlyerClient::init(const QString& developerKey, const QString& appId) {
    m_developerKey = developerKey;
    m_appId = appId;
    m_deviceId = m_settings.value(kDeviceIdKey).toString();
    if (m_deviceId.isEmpty()) {
        m_deviceId = newUuid();
        m_settings.setValue(kDeviceIdKey, m_deviceId);
        m_settings.sync();
    }
    m_appVersion = QString::fromLatin1(AppVersion::kApplication);
    // The flag is set only when a first_open is accepted, so one that failed and was lost with the
    // in-memory queue goes out again at the next start.
    if (!m_settings.value(kFirstOpenSentKey, false).toBool()) send(FirstOpen, baseBody());
    send(Session, baseBody());
}

// Each call draws a new request_id. A retry posts the stored body, so it keeps the identifier of
// its first attempt.
QJsonObject AppsFlyerClient::baseBody() const {
    return QJsonObject{
        {QStringLiteral("device_ids"),
         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("custom")},
                                {QStringLiteral("value"), m_deviceId}}}},
        {QStringLiteral("request_id"), newUuid()},
        {QStringLiteral("device_os_version"), QSysInfo::productVersion()},
        {QStringLiteral("device_model"), QStringLiteral("Linux_64-bit")},
        {QStringLiteral("app_version"), m_appVersion},
        {QStringLiteral("limit_ad_tracking"), false},
    };
}

void AppsFlyerClient::logEvent(const QString& name, const QJsonObject& parameters) {
    if (name.isEmpty()) return;
    QJsonObject body = baseBody();
    body.insert(QStringLiteral("event_name"), name);
    if (!parameters.isEmpty()) body.insert(QStringLiteral("event_parameters"), parameters);
    send(InApp, body);
}

void AppsFlyerClient::send(int kind, const QJsonObject& body) { post(kind, body, std::nullopt); }

// `queued` is empty for a new event and holds the queue id for a retry. Without configuration the
// event is dropped here, not queued.
void AppsFlyerClient::post(int kind, const QJsonObject& body, std::optional<std::uint64_t> queued) {
    if (!configured()) {
        if (!m_notConfiguredLogged) {
            qInfo().noquote() << "[AF] attribution is not configured (analytics/attributionUrl, "
                                 "analytics/attributionKey); nothing is sent";
            m_notConfiguredLogged = true;
        }
        return;
    }
    // All three values go into one arg call, so percent sequences inside the encoded address are
    // not taken for placeholders.
    const QUrl url(QStringLiteral("%1/%2/app/nativepc/%3")
                       .arg(m_eventsUrl.toString(QUrl::FullyEncoded), kindName(kind),
                            QString::fromLatin1(QUrl::toPercentEncoding(m_appId))));
    // Serialised once, because the signature must cover exactly the bytes that are sent.
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization",
                         QMessageAuthenticationCode::hash(bytes, m_developerKey.toUtf8(), QCryptographicHash::Sha256)
                             .toHex());
    // A stalled transfer is aborted after this time (30 seconds by default) and finishes as a
    // failure, so its event is kept for a retry.
    request.setTransferTimeout(m_timings.transferTimeoutMs);
    qDebug().noquote() << "[AF]" << kindName(kind) << url.toString();
    QNetworkReply* reply = m_manager.post(request, bytes);
    QObject::connect(reply, &QNetworkReply::finished, &m_manager,
                     [this, reply, kind, body, queued] { handleReply(reply, kind, body, queued); });
}

void AppsFlyerClient::handleReply(QNetworkReply* reply, int kind, const QJsonObject& body,
                                  std::optional<std::uint64_t> queued) {
    reply->deleteLater();
    // Without an HTTP answer, as after a timeout, the status is 0 and the failure path below is
    // taken.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray shown = reply->isOpen() ? reply->read(kLoggedBodyBytes) : QByteArray();
    if (status >= 200 && status <= 299) {
        qDebug().noquote() << "[AF]" << kindName(kind) << status;
        if (kind == FirstOpen) {
            m_settings.setValue(kFirstOpenSentKey, true);
            m_settings.sync();
        }
        if (queued) {
            m_queue.erase(*queued);
            sendScheduled();
        }
        // Deferred to the event loop, so the flush starts after this handler has returned; with
        // the manager as context, it is cancelled if the client goes first.
        if (m_queue.hasWaiting() && !m_queue.flushRunning())
            QTimer::singleShot(0, &m_manager, [this] { flushQueue(); });
        return;
    }
    qWarning().noquote() << "[AF]" << kindName(kind) << "failed:" << status << QString::fromUtf8(shown);
    if (queued) {
        auto* entry = m_queue.find(*queued);
        if (!entry) return; // dropped meanwhile to make room
        // sendScheduled counts a retry before posting it, so an entry is dropped when its third
        // retry fails, after four posts in all.
        if (entry->retries >= kMaxRetries) {
            qWarning().noquote() << "[AF] dropping" << kindName(kind) << "after" << entry->retries << "retries";
            m_queue.erase(*queued);
        } else {
            entry->inFlight = false;
        }
        sendScheduled();
        return;
    }
    m_queue.push(Request{kind, body}, 0);
    // The 501st entry pushes out the front one. If that one is on its way, its answer finds no
    // entry above and is ignored.
    if (m_queue.size() > kMaxQueued) {
        qWarning().noquote() << "[AF] retry queue full (" << kMaxQueued << "), dropping the oldest"
                             << kindName(m_queue.front().payload.kind);
        m_queue.popFront();
    }
}

void AppsFlyerClient::flushQueue() {
    if (m_queue.flushRunning() || !m_queue.hasWaiting()) return;
    qDebug().noquote() << "[AF] Flushing" << m_queue.size() << "queued requests";
    // Entries already on their way wait for their own answers.
    m_queue.scheduleAll();
    sendScheduled();
}

void AppsFlyerClient::sendScheduled() {
    for (const std::uint64_t id : m_queue.startScheduled(kFlushWindow)) {
        auto* entry = m_queue.find(id);
        ++entry->retries;
        post(entry->payload.kind, entry->payload.body, id);
    }
}
