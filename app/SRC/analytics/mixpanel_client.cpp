/*
 * Delivers events and user properties as form posts through one network manager and keeps refused
 * events in a bounded queue mirrored in the settings store. Nothing is sent until init has set
 * m_active. An event goes from track through buildEvent and send to post, and its answer reaches
 * handleReply, which drops it, queues it or, on acceptance, starts a flush of what waits. A flush
 * schedules entries, and sendScheduled hands them to post a window at a time, each with its queue
 * id so that the answer finds its entry again.
 */
#include "SRC/analytics/mixpanel_client.h"

#include <utility>

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>

#include "SRC/shell/app_version.h"

namespace {

const QString kTokenKey = QStringLiteral("mixpanel_token");
const QString kDistinctIdKey = QStringLiteral("mixpanel_distinct_id");
const QString kQueueKey = QStringLiteral("mixpanel_offline_queue");

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Compact JSON in the URL-safe base64 alphabet without padding: the 7 bytes of {"a":1} become 10
// characters, not 12.
QByteArray encoded(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(QByteArray::Base64UrlEncoding |
                                                                         QByteArray::OmitTrailingEquals);
}

// A form body with every name and value fully percent-encoded.
QByteArray formBody(const QList<QPair<QString, QString>>& items) {
    // The only bare '&' and '=' are the ones added here: the name "a b" with the value "1&2" gives
    // "a%20b=1%262".
    QByteArray body;
    for (const auto& [name, value] : items) {
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// A 2xx status alone is not enough: the body must be a bare "1" or an object whose status is 1. A
// 200 with {"status":0,"error":"x"} is logged and refused, so the caller keeps the event for
// another try.
bool isAccepted(int status, const QByteArray& body) {
    if (status < 200 || status > 299) return false;
    if (body.trimmed() == "1") return true;
    // Text that is not JSON gives a null document, which the object test refuses.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) return false;
    const QJsonObject object = document.object();
    const QJsonValue value = object.value(QStringLiteral("status"));
    if (value.isDouble() && value.toDouble() == 1.0) return true;
    qWarning().noquote() << "[MP] track failed:" << object.value(QStringLiteral("error")).toString().left(512);
    return false;
}

} // namespace

MixpanelClient::MixpanelClient(QUrl serviceUrl) : MixpanelClient(std::move(serviceUrl), Timings{}) {}

MixpanelClient::MixpanelClient(QUrl serviceUrl, Timings timings)
    : m_serviceUrl(std::move(serviceUrl)), m_timings(timings) {}

// Requests still running end with the manager; none of their answers may
// reach the members already gone.
MixpanelClient::~MixpanelClient() {
    // Replies are children of the manager, and the queue and settings are declared after it, so
    // they are destroyed before it. A reply aborted by the manager's destructor would otherwise
    // call handleReply on a queue that no longer exists.
    for (QNetworkReply* reply : m_manager.findChildren<QNetworkReply*>()) QObject::disconnect(reply, nullptr, nullptr, nullptr);
}

void MixpanelClient::init(const QString& token) {
    m_token = token;
    // A token passed in wins over the stored one and is not written back.
    if (m_token.isEmpty()) m_token = m_settings.value(kTokenKey).toString();
    if (m_token.isEmpty()) {
        qWarning().noquote() << "[MP] token is empty (set QSettings key mixpanel_token)";
        return;
    }
    // Leaving before the identifier is made means an unconfigured client writes nothing to the
    // settings store.
    if (!m_serviceUrl.isValid() || m_serviceUrl.isEmpty()) {
        qInfo().noquote() << "[MP] product analytics is not configured (analytics/productUrl); nothing is sent";
        return;
    }
    m_distinctId = m_settings.value(kDistinctIdKey).toString();
    // Made once and synced at once, so that later starts report under the same identifier.
    if (m_distinctId.isEmpty()) {
        m_distinctId = newUuid();
        m_settings.setValue(kDistinctIdKey, m_distinctId);
        m_settings.sync();
    }
    m_appVersion = QString::fromLatin1(AppVersion::kApplication);
    // Set only after token, address and identifier are in place, because track, setUserProperties
    // and post test nothing else.
    m_active = true;
    loadQueue();
}

void MixpanelClient::loadQueue() {
    if (!m_settings.contains(kQueueKey)) return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(m_settings.value(kQueueKey).toString().toUtf8(), &error);
    // Text that cannot be read is removed, or each later start would fail on it again.
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qWarning().noquote() << "[MP] offline queue parse failed, clearing";
        m_settings.remove(kQueueKey);
        m_settings.sync();
        return;
    }
    for (const QJsonValue& element : document.array()) {
        // The limit holds for stored text too: elements past the 500th are not loaded and vanish
        // with the next store.
        if (m_queue.size() >= kMaxQueued) break;
        if (!element.isObject()) continue;
        const QJsonObject stored = element.toObject();
        const QJsonObject event = stored.value(QStringLiteral("event")).toObject();
        if (event.isEmpty()) continue;
        // Ids are not stored, so each entry gets a new one. A missing count becomes 0, which gives
        // the event its full number of tries.
        m_queue.push(event, stored.value(QStringLiteral("retry")).toInt(0));
    }
}

void MixpanelClient::storeQueueSoon() {
    // Removals within one event-loop turn share a single write.
    if (m_storeScheduled) return;
    m_storeScheduled = true;
    // The flag is tested again because a direct storeQueue in the meantime has already written the
    // queue and cleared it.
    QTimer::singleShot(0, &m_manager, [this] {
        if (m_storeScheduled) storeQueue();
    });
}

// Writes the whole queue but not the in-flight and scheduled marks, so after a restart an event
// whose answer never came is simply waiting again.
void MixpanelClient::storeQueue() {
    m_storeScheduled = false;
    QJsonArray stored;
    for (const auto& entry : m_queue)
        stored.append(QJsonObject{{QStringLiteral("event"), entry.payload}, {QStringLiteral("retry"), entry.retries}});
    m_settings.setValue(kQueueKey, QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
    m_settings.sync();
}

QJsonObject MixpanelClient::baseProperties() const {
    return QJsonObject{
        {QStringLiteral("token"), m_token},
        {QStringLiteral("distinct_id"), m_distinctId},
        {QStringLiteral("app_version"), m_appVersion},
        {QStringLiteral("$os"), QStringLiteral("Linux")},
        {QStringLiteral("$os_version"), QSysInfo::productVersion()},
        {QStringLiteral("$app_version_string"), m_appVersion},
        {QStringLiteral("$device_id"), m_distinctId},
    };
}

QJsonObject MixpanelClient::buildEvent(const QString& name, const QJsonObject& parameters) const {
    QJsonObject properties = baseProperties();
    // The order of inserts decides who wins: a parameter "app_version" replaces the base value,
    // while "token", "distinct_id", "time" and "$insert_id" are written afterwards and cannot be
    // replaced by a parameter.
    for (auto it = parameters.begin(); it != parameters.end(); ++it) properties.insert(it.key(), it.value());
    properties.insert(QStringLiteral("token"), m_token);
    properties.insert(QStringLiteral("distinct_id"), m_distinctId);
    properties.insert(QStringLiteral("time"), static_cast<double>(QDateTime::currentSecsSinceEpoch()));
    // Made once per event and kept in the queued payload, so every repeat carries the same id and
    // the service can recognise it.
    properties.insert(QStringLiteral("$insert_id"), newUuid());
    return QJsonObject{{QStringLiteral("event"), name}, {QStringLiteral("properties"), properties}};
}

void MixpanelClient::track(const QString& name, const QJsonObject& parameters) {
    // Events tracked before init has succeeded are dropped, not queued.
    if (name.isEmpty() || !m_active) return;
    send(buildEvent(name, parameters), 0);
}

// Trailing slashes go first, so a service path "/api/" and "/track" give "/api/track" and not
// "/api//track".
QUrl MixpanelClient::endpoint(const QString& path) const {
    QString text = m_serviceUrl.toString(QUrl::FullyEncoded);
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return QUrl(text + path);
}

void MixpanelClient::send(const QJsonObject& event, int retryCount) { post(event, retryCount, std::nullopt); }

// `queued` is the queue id of an event that is already stored, or empty for a fresh one. The
// answer's lambda holds the id and a copy of the event rather than a pointer, as the entry can be
// removed before the answer comes.
void MixpanelClient::post(const QJsonObject& event, int retryCount, std::optional<std::uint64_t> queued) {
    if (!m_active) return;
    QNetworkRequest request(endpoint(QStringLiteral("/track")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_timings.transferTimeoutMs);
    const QByteArray body = formBody({{QStringLiteral("data"), QString::fromLatin1(encoded(event))},
                                      {QStringLiteral("ip"), QStringLiteral("1")},
                                      {QStringLiteral("verbose"), QStringLiteral("1")}});
    qDebug().noquote() << "[MP] track" << event.value(QStringLiteral("event")).toString();
    QNetworkReply* reply = m_manager.post(request, body);
    QObject::connect(reply, &QNetworkReply::finished, &m_manager, [this, reply, event, retryCount, queued] {
        handleReply(reply, event, retryCount, queued);
    });
}

// Settles one answer. A fresh event goes out with count 0; its failure queues it with 1, further
// failures raise that to 2 and 3, and a failure with 3 drops it, which makes four sends in all.
void MixpanelClient::handleReply(QNetworkReply* reply, const QJsonObject& event, int retryCount,
                                 std::optional<std::uint64_t> queued) {
    reply->deleteLater();
    // Without an HTTP answer, as after a timeout or a refused connection, the attribute is missing
    // and the status is 0, so the event counts as failed.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A verdict is a few bytes; more is not an answer of the service.
    const QByteArray body = reply->isOpen() ? reply->read(64 * 1024) : QByteArray();
    const QString shown = QString::fromUtf8(body.left(kLoggedBodyBytes));
    qDebug().noquote() << "[MP] response" << status << shown;
    if (isAccepted(status, body)) {
        qDebug().noquote() << "[MP] track OK" << status;
        // Leaving the queue frees a place in the window, which sendScheduled fills with the next
        // entry of the flush.
        if (queued) {
            if (m_queue.erase(*queued)) storeQueueSoon();
            sendScheduled();
        }
        // An accepted event shows that the service answers, so the waiting ones are tried now.
        // flushQueue tests both conditions again because several answers may each have posted a
        // call.
        if (m_queue.hasWaiting() && !m_queue.flushRunning())
            QTimer::singleShot(0, &m_manager, [this] { flushQueue(); });
        return;
    }
    qWarning().noquote() << "[MP] track failed:" << status << shown;
    auto* entry = queued ? m_queue.find(*queued) : nullptr;
    // The entry was removed while the request ran, so there is nothing left to retry.
    if (queued && !entry) return;
    if (retryCount > kMaxRetryCount) {
        qWarning().noquote() << "[MP] dropping event (retries:" << retryCount << "queue:" << m_queue.size() << ")";
        if (queued) {
            m_queue.erase(*queued);
            storeQueueSoon();
            sendScheduled();
        }
        return;
    }
    if (entry) {
        // The entry becomes waiting, not scheduled: the running flush does not try it again, only
        // a later one does. Storing at once keeps the raised count across a sudden end.
        entry->retries = retryCount + 1;
        entry->inFlight = false;
        storeQueue();
        sendScheduled();
        return;
    }
    // A full queue turns away the new event and keeps the older ones.
    if (m_queue.size() >= kMaxQueued) {
        qWarning().noquote() << "[MP] dropping event (queue full:" << m_queue.size() << ")";
        return;
    }
    m_queue.push(event, retryCount + 1);
    storeQueue();
}

// One flush runs at a time. With 10 waiting entries, 6 go out and 4 stay scheduled, which keeps
// flushRunning true until the last of them has started.
void MixpanelClient::flushQueue() {
    if (m_queue.flushRunning() || !m_queue.hasWaiting()) return;
    qDebug().noquote() << "[MP] Flushing" << m_queue.size() << "queued events";
    m_queue.scheduleAll();
    sendScheduled();
}

void MixpanelClient::sendScheduled() {
    for (const std::uint64_t id : m_queue.startScheduled(kFlushWindow)) {
        // Not null: startScheduled has just returned this id, and post removes no entries.
        const auto* entry = m_queue.find(id);
        post(entry->payload, entry->retries, id);
    }
}

// Unlike events, an update is sent once: its answer is not read and a failure is not queued.
void MixpanelClient::setUserProperties(const QJsonObject& properties) {
    if (properties.isEmpty() || !m_active) return;
    const QJsonObject update{{QStringLiteral("$token"), m_token},
                             {QStringLiteral("$distinct_id"), m_distinctId},
                             {QStringLiteral("$set"), properties}};
    QNetworkRequest request(endpoint(QStringLiteral("/engage")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_timings.transferTimeoutMs);
    const QByteArray body = formBody({{QStringLiteral("data"), QString::fromLatin1(encoded(update))},
                                      {QStringLiteral("verbose"), QStringLiteral("1")}});
    qDebug().noquote() << "[MP] engage"
                       << QString::fromUtf8(QJsonDocument(properties).toJson(QJsonDocument::Compact).left(512));
    QNetworkReply* reply = m_manager.post(request, body);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
