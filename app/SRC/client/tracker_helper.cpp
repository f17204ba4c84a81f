/*
 * Files a bug report with an issue tracker through a chain of asynchronous requests. sendBug
 * checks the limits and looks up the version, createIssue posts the issue, and uploadAttachment
 * sends the images one by one; each finished handler starts the next stage with its own copy of
 * the report. While the helper lives, a report ends in either one success or one error signal. The
 * class also watches the clipboard for a token and empties the private screenshot folder.
 */
#include "SRC/client/tracker_helper.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrlQuery>

#include "SRC/shell/file_url.h"
#include "SRC/shell/service_url.h"
#include "utils/logs_manager.h"

namespace {

// A transfer is aborted when no bytes move for this long; the limit is not on its total duration.
constexpr int kTransferTimeoutMs = 15000;
constexpr qint64 kMaxReplyBytes = 1024 * 1024;
constexpr int kProjectId = 3;
constexpr int kComponentId = 2;

QUrl joined(const QUrl& base, const QString& tail) {
    if (!base.isValid()) return {};
    QString text = base.toString(QUrl::FullyEncoded);
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return QUrl(text + tail);
}

// The reply's body, or nothing when it is larger than a tracker's answer can be.
QByteArray limitedBody(QNetworkReply* reply) {
    // An empty result parses as an empty document, so callers see no versions or an issue id of 0
    // and need no separate check.
    if (reply->bytesAvailable() > kMaxReplyBytes) return {};
    return reply->read(kMaxReplyBytes);
}

// Accepts a bare array as well as an object with the array under "data". Malformed JSON or another
// shape gives an empty array, so the lookup finds no version.
QJsonArray versionList(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isArray()) return document.array();
    return document.object().value(QStringLiteral("data")).toArray();
}

} // namespace

TrackerSettings TrackerSettings::fromStore() {
    const QSettings store;
    TrackerSettings settings;
    settings.baseUrl = store.value(QStringLiteral("tracker/baseUrl")).toString();
    // The default is the member's initial value, used when the key is absent. A stored empty
    // prefix stays empty and turns token detection off.
    settings.tokenPrefix = store.value(QStringLiteral("tracker/tokenPrefix"), settings.tokenPrefix).toString();
    return settings;
}

TrackerHelper::TrackerHelper(QObject* parent) : TrackerHelper(TrackerSettings::fromStore(), parent) {}

TrackerHelper::TrackerHelper(const TrackerSettings& settings, QObject* parent, PrivateTempFolder screenshots)
    : QObject(parent), m_tokenPrefix(settings.tokenPrefix), m_screenshots(std::move(screenshots)) {
    // An invalid base leaves all three URLs invalid, and sendBug then refuses every report.
    const QUrl base = checkedServiceUrl(settings.baseUrl, "tracker/baseUrl");
    m_issuesUrl = joined(base, QStringLiteral("/api/issues"));
    m_versionsUrl = joined(base, QStringLiteral("/api/versions"));
    if (base.isValid()) {
        m_profileUrl = base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
        m_profileUrl.setPath(QStringLiteral("/profile"));
    }
    m_manager.setTransferTimeout(kTransferTimeoutMs);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TrackerHelper::clipboardChanged);
}

bool TrackerHelper::clipboardHasToken() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The empty prefix must be ruled out here, because every text starts with an empty string.
    if (clipboard == nullptr || m_tokenPrefix.isEmpty()) return false;
    return clipboard->text().trimmed().startsWith(m_tokenPrefix, Qt::CaseSensitive);
}

QString TrackerHelper::profileUrl() const {
    return configured() ? m_profileUrl.toString(QUrl::FullyEncoded) : QString();
}

// Emits the notify signal without a clipboard change, so that QML bindings read clipboardHasToken
// again.
void TrackerHelper::refreshClipboard() { emit clipboardChanged(); }

void TrackerHelper::cleanupOldScreenshots(const QString& tempDir) {
    // QML names the folder; only the private one is ours to empty, and the
    // files go from its own path, never through the name QML gave.
    const std::optional<QString> named = FileUrl::toAbsoluteLocalPath(tempDir);
    // cleanPath lets a spelling with a trailing slash or "." parts still match the private folder.
    if (!named || QDir::cleanPath(*named) != m_screenshots.path()) {
        LOG_MESSAGE(LogLevel::Warning, "[Tracker] Screenshots are cleaned up in the private temporary folder only");
        return;
    }
    if (!m_screenshots.ensure()) return;
    QDir dir(m_screenshots.path());
    const QStringList patterns{QStringLiteral("tracker_screenshot_*.png"), QStringLiteral("bugreport_preview_*.png"),
                               QStringLiteral("bugreport_final_*.png")};
    // QDir::System also lists broken symbolic links; removing a link deletes the link itself, not
    // its target.
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::System | QDir::Hidden, QDir::Unsorted))
        dir.remove(name);
}

QNetworkRequest TrackerHelper::request(const QUrl& url, const QString& token) const {
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // A redirect would carry the token to wherever it points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// Aborts a reply as soon as more than 1 MiB has arrived, so an endless answer cannot fill the
// memory. The abort ends in the finished signal with an error set, so the stage's ordinary handler
// deals with it. The same reply is returned so that the call can wrap a request.
QNetworkReply* TrackerHelper::watch(QNetworkReply* reply) const {
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxReplyBytes) reply->abort();
    });
    return reply;
}

void TrackerHelper::sendBug(const QString& token, const QString& title, const QString& description,
                            const QStringList& screenshotPaths, const QString& appVersion) {
    if (!configured()) {
        emit error(tr("Bug tracker is not configured"));
        return;
    }
    // Empty paths count towards this limit too; they are dropped only after the issue exists.
    if (screenshotPaths.size() > kMaxScreenshots) {
        emit error(tr("A report holds at most %1 images").arg(kMaxScreenshots));
        return;
    }
    for (const QString& path : screenshotPaths) {
        // Exactly 32 MiB passes, one byte more is refused. A missing file has size 0 and passes;
        // uploadAttachment skips it later.
        if (!path.isEmpty() && QFileInfo(path).size() > kMaxScreenshotBytes) {
            emit error(tr("An image is larger than %1 MiB").arg(kMaxScreenshotBytes / (1024 * 1024)));
            return;
        }
    }
    QUrl url = m_versionsUrl;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("project_id"), QString::number(kProjectId));
    url.setQuery(query);
    QNetworkReply* reply = watch(m_manager.get(request(url, token)));
    Report report{token, title, description, screenshotPaths, 0};
    // The lookup is optional: a network error, an unreadable list or an unknown version name
    // leaves versionId at 0, and the issue is still created. Passing this as the context object
    // keeps the handler from running after the helper is gone.
    connect(reply, &QNetworkReply::finished, this, [this, reply, report, appVersion]() mutable {
        reply->deleteLater();
        int versionId = 0;
        if (reply->error() == QNetworkReply::NoError) {
            for (const QJsonValue& entry : versionList(limitedBody(reply))) {
                const QJsonObject version = entry.toObject();
                if (version.value(QStringLiteral("name")).toString() == appVersion) {
                    versionId = version.value(QStringLiteral("id")).toInt();
                    break;
                }
            }
        }
        createIssue(std::move(report), versionId);
    });
}

void TrackerHelper::createIssue(Report report, int versionId) {
    QJsonObject body{{QStringLiteral("title"), report.title},
                     {QStringLiteral("bug_type"), QStringLiteral("visual")},
                     {QStringLiteral("priority"), QStringLiteral("none")},
                     {QStringLiteral("status"), QStringLiteral("new")},
                     {QStringLiteral("platform"), QStringLiteral("linux")},
                     {QStringLiteral("project_id"), kProjectId},
                     {QStringLiteral("component_id"), kComponentId}};
    if (!report.description.isEmpty()) body.insert(QStringLiteral("description"), report.description);
    // An id of 0 means that no version matched, so the field is left out.
    if (versionId > 0) body.insert(QStringLiteral("found_in_version_id"), versionId);

    QNetworkRequest issueRequest = request(m_issuesUrl, report.token);
    issueRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = watch(m_manager.post(issueRequest, QJsonDocument(body).toJson(QJsonDocument::Indented)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, report]() mutable {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            emit error(reply->errorString());
            return;
        }
        // toInt gives 0 for a missing or non-numeric id: {"id": 42} yields 42, but {"id": "42"}
        // yields 0 and takes the error branch.
        report.issueId = QJsonDocument::fromJson(limitedBody(reply)).object().value(QStringLiteral("id")).toInt();
        if (report.issueId <= 0) {
            emit error(tr("Unexpected server response: no issue id"));
            return;
        }
        // With the empty paths gone, a report whose paths were all empty succeeds here without an
        // upload.
        report.screenshotPaths.removeAll(QString());
        if (report.screenshotPaths.isEmpty()) {
            emit success(report.issueId);
            return;
        }
        uploadAttachment(std::move(report), 0);
    });
}

// Sends the first readable image from index on and returns; its finished handler calls this method
// again with the next index. With three paths and the second unreadable, 0 is sent, 1 is skipped
// and 2 is sent as screenshot_2.png; the call with 3 then falls out of the loop and emits success.
// A failed upload emits error and ends the chain, though the issue already exists.
void TrackerHelper::uploadAttachment(Report report, int index) {
    for (; index < report.screenshotPaths.size(); ++index) {
        auto file = std::make_unique<QFile>(report.screenshotPaths.at(index));
        if (!file->open(QIODevice::ReadOnly)) continue; // an unreadable screenshot is skipped

        auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"screenshot_%1.png\"").arg(index));
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
        part.setBodyDevice(file.get());
        // setBodyDevice takes no ownership and the file is read while the upload runs, so it must
        // outlive this function. The multipart owns the file and the reply owns the multipart;
        // deleting the reply frees all three.
        file.release()->setParent(multipart);
        multipart->append(part);

        const QUrl url = joined(m_issuesUrl, QStringLiteral("/%1/attachments").arg(report.issueId));
        QNetworkReply* reply = watch(m_manager.post(request(url, report.token), multipart));
        multipart->setParent(reply);
        connect(reply, &QNetworkReply::finished, this, [this, reply, report, index]() mutable {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                emit error(reply->errorString());
                return;
            }
            uploadAttachment(std::move(report), index + 1);
        });
        return;
    }
    emit success(report.issueId);
}
