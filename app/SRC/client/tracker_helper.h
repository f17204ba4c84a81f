#pragma once

// Sends a bug report to the issue tracker's JSON API: the version lookup, the
// issue, then each screenshot as an attachment, strictly one after another.
// The tracker's address is a setting ("tracker/baseUrl", empty: off); the
// token goes only to that address, over https (http only to loopback), never
// along a redirect and never into a log line.

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "SRC/shell/private_temp_folder.h"

class QNetworkReply;
class QNetworkRequest;

struct TrackerSettings {
    QString baseUrl;
    QString tokenPrefix = QStringLiteral("trk_");

    // "tracker/baseUrl" and "tracker/tokenPrefix" of the program's settings store.
    static TrackerSettings fromStore();
};

class TrackerHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool clipboardHasToken READ clipboardHasToken NOTIFY clipboardChanged)
    Q_PROPERTY(bool configured READ configured CONSTANT)
    Q_PROPERTY(QString tokenPrefix READ tokenPrefix CONSTANT)
    // The tracker's token page: the base's host with "/profile"; empty while
    // no tracker is configured.
    Q_PROPERTY(QString profileUrl READ profileUrl CONSTANT)

public:
    explicit TrackerHelper(QObject* parent = nullptr);
    // Screenshots are cleaned up in `screenshots` only (the client layer's
    // private temporary folder).
    TrackerHelper(const TrackerSettings& settings, QObject* parent,
                  PrivateTempFolder screenshots = PrivateTempFolder::forThisProcess());

    bool clipboardHasToken() const;
    bool configured() const { return m_issuesUrl.isValid(); }
    const QString& tokenPrefix() const { return m_tokenPrefix; }
    QString profileUrl() const;

    // What one report may carry; more is refused before any request.
    static constexpr int kMaxScreenshots = 20;
    static constexpr qint64 kMaxScreenshotBytes = 32 * 1024 * 1024;

    Q_INVOKABLE void refreshClipboard();
    Q_INVOKABLE void sendBug(const QString& token, const QString& title, const QString& description,
                             const QStringList& screenshotPaths, const QString& appVersion);
    // Removes the bug report's screenshots from `tempDir` when it names the
    // private temporary folder; any other folder is left alone.
    Q_INVOKABLE void cleanupOldScreenshots(const QString& tempDir);

signals:
    void success(int issueId);
    void error(QString message);
    void clipboardChanged();

private:
    // What later stages of one report need; each handler holds its own copy.
    struct Report {
        QString token;
        QString title;
        QString description;
        QStringList screenshotPaths;
        int issueId = 0;
    };

    QNetworkRequest request(const QUrl& url, const QString& token) const;
    QNetworkReply* watch(QNetworkReply* reply) const;
    void createIssue(Report report, int versionId);
    void uploadAttachment(Report report, int index);

    QNetworkAccessManager m_manager;
    QString m_tokenPrefix;
    QUrl m_issuesUrl;
    QUrl m_versionsUrl;
    QUrl m_profileUrl;
    PrivateTempFolder m_screenshots;
};
