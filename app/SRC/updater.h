#pragma once

// Asks the update service whether a newer version exists, reports once per
// installed version that it is in use, downloads the setup program with its
// detached signature into a private folder and starts it once the signature
// verifies, ending the application.
//
// Settings (empty by default: no update is ever found and nothing is
// installed): "update/baseUrl", the service's address ending "/api/", and
// "update/publisherKey", the Ed25519 public key (64 hex digits) that signs
// the setup programs. GUI thread only; the version query runs one at a time
// and answers through its callback from the event loop, never inside a
// nested one.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QString>
#include <QUrl>

#include "utils/ostrel_magic.h"

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// The reply of the version query.
struct UpdaterVersion {
    std::string version;
    OSTREL_REFLECT(UpdaterVersion, version)
};

// Where the owner hears how a download goes.
struct UpdaterEvents {
    std::function<void(qlonglong bytesReceived, qlonglong bytesTotal)> downloadProgress;
    std::function<void(bool success)> downloadFinished;
};

struct UpdaterSettings {
    QUrl baseUrl;         // checked; empty when off
    QString publisherKey; // 64 hex digits
    QString folder;       // the private download folder

    // The store's "update/baseUrl" and "update/publisherKey"; the folder is
    // the user's cache folder + "/updater".
    static UpdaterSettings fromStore();
};

class Updater {
public:
    // Time-outs and bounds; tests scale them.
    struct Limits {
        int transferTimeoutMs = 15000;
        int watchdogMs = 10000;
        qint64 maxDownloadBytes = 512LL * 1024 * 1024;
    };

    static constexpr const char* kAppSystem = "vpn";
    static constexpr const char* kPlatform = "LINUX";
    static constexpr int kMaxVersionLength = 32;

    explicit Updater(UpdaterEvents events);
    Updater(UpdaterEvents events, UpdaterSettings settings, Limits limits);
    ~Updater();
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // Called once with (newer version available, latest version text).
    using CheckAnswer = std::function<void(bool newer, const std::string& latest)>;

    // Asks the service; the answer comes within the transfer time-out, at
    // once when nothing is asked (not configured, or a check is running,
    // which both answer "no update"). Never when the updater goes first.
    void checkForUpdate(CheckAnswer answer);

    // The latest version found is newer than this one.
    bool updateAvailable() const;

    // Downloads the setup program of the latest version; the outcome arrives
    // through the events.
    void downloadUpdate();

    // Starts the downloaded setup program when its signature verifies, then
    // ends the application (a watchdog makes sure it ends).
    void installUpdate();

    // Ends a running version query; it answers "no update".
    void abortCheck();
    bool checking() const { return m_check != nullptr; }

    const std::string& latestVersion() const { return m_latestVersion; }
    bool configured() const { return m_settings.baseUrl.isValid() && !m_settings.baseUrl.isEmpty(); }
    bool downloading() const { return m_download != nullptr; }
    QString installerPath() const;
    QString signaturePath() const;

    // Digits and dots only, at most kMaxVersionLength characters.
    static bool isVersionText(const std::string& text);

private:
    struct Check;
    struct Download;

    std::pair<bool, std::string> versionAnswer(QNetworkReply* reply);
    void finishCheck(bool newer, const std::string& latest);
    void reportStatistic();
    void removeLeftovers() const;
    void startDownload(const QUrl& url, const QString& name, bool reportProgress);
    void finishDownload(bool success);
    QUrl address(const QString& tail) const;
    bool ensureFolder() const;
    void logNotConfigured();

    UpdaterEvents m_events;
    UpdaterSettings m_settings;
    Limits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::string m_latestVersion;
    std::unique_ptr<Check> m_check;
    std::unique_ptr<Download> m_download;
    bool m_notConfiguredLogged = false;
};
