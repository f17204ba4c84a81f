/*
 * Looks for a newer version on the update service, downloads the setup program with its detached
 * signature, and starts it. A check keeps the service's answer in m_latestVersion, from which the
 * download address, the file names and the install step are built, so a check has to come first.
 * Replies are handled in callbacks bound to the network manager, with at most one check and one
 * download at a time. A download is two requests in a row, setup program then signature, and
 * downloadFinished(true) comes only after both. Installing hands both files to VerifiedInstaller
 * and ends the application.
 */
#include "SRC/updater.h"

#include <chrono>
#include <thread>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

#include "SRC/shell/app_version.h"
#include "SRC/shell/private_temp_folder.h"
#include "SRC/shell/service_url.h"
#include "SRC/updater/verified_installer.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

namespace {

const QString kPatchKey = QStringLiteral("TarvelVersionPatch");
constexpr qint64 kMaxVersionReplyBytes = 64 * 1024;
constexpr qint64 kMaxSignatureBytes = 1024;

QString installerName(const std::string& version) {
    return QStringLiteral("Mirelk_Setup_%1.run").arg(QString::fromStdString(version));
}

// Drops every connection of the replies still running, so that nothing of
// theirs reaches a half-destroyed updater while they are deleted.
void silenceReplies(QNetworkAccessManager& manager) {
    // The manager is the parent of its replies, so they are found as its children, including the
    // statistics reports, which no member points to.
    for (QNetworkReply* reply : manager.findChildren<QNetworkReply*>()) QObject::disconnect(reply, nullptr, nullptr, nullptr);
}

} // namespace

struct Updater::Check {
    QPointer<QNetworkReply> reply;
    CheckAnswer answer;
};

// State of one request, either the setup program or the signature. The callbacks compare reply
// with their own, so a late signal of an earlier request cannot write into the file of the next
// one.
struct Updater::Download {
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QFile> file;
    qint64 limit = 0;
    bool reportProgress = false;
    // Set before abort, because abort emits finished, and that callback must see the download as
    // failed.
    bool failed = false;
};

UpdaterSettings UpdaterSettings::fromStore() {
    const QSettings store;
    UpdaterSettings settings;
    settings.baseUrl = checkedServiceUrl(store.value(QStringLiteral("update/baseUrl")).toString(), "update/baseUrl");
    settings.publisherKey = store.value(QStringLiteral("update/publisherKey")).toString().trimmed();
    settings.folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/updater");
    return settings;
}

Updater::Updater(UpdaterEvents events) : Updater(std::move(events), UpdaterSettings::fromStore(), Limits{}) {}

Updater::Updater(UpdaterEvents events, UpdaterSettings settings, Limits limits)
    : m_events(std::move(events)), m_settings(std::move(settings)), m_limits(limits),
      m_manager(std::make_unique<QNetworkAccessManager>()) {
    m_manager->setTransferTimeout(m_limits.transferTimeoutMs);
}

Updater::~Updater() {
    // The owner goes: the running check ends without an answer.
    if (QNetworkReply* const reply = m_check ? m_check->reply.data() : nullptr) {
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    m_check.reset();
    // The order matters: connections are cut while the replies are still there, then the open file
    // goes, and the manager with its replies last.
    silenceReplies(*m_manager);
    m_download.reset();
    m_manager.reset();
}

// Only length, digits and dots are tested, not the shape: 1.2.3 passes, while 1.2-b, an empty text
// or one with a slash does not.
bool Updater::isVersionText(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(kMaxVersionLength)) return false;
    for (const char c : text)
        if (c != '.' && (c < '0' || c > '9')) return false;
    return true;
}

void Updater::logNotConfigured() {
    if (m_notConfiguredLogged) return;
    m_notConfiguredLogged = true;
    LOG_MESSAGE(LogLevel::Info, "[Updater] The update service is not configured (update/baseUrl); no update is looked for");
}

QUrl Updater::address(const QString& tail) const {
    // The tail is joined as text: a base ending in /api gives /api/assets/apps/..., where
    // QUrl::resolved would replace the last part of a base without a final slash.
    QString base = m_settings.baseUrl.toString(QUrl::FullyEncoded);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return QUrl(base + tail);
}

QString Updater::installerPath() const {
    if (!isVersionText(m_latestVersion)) return {};
    return m_settings.folder + QLatin1Char('/') + installerName(m_latestVersion);
}

QString Updater::signaturePath() const {
    const QString installer = installerPath();
    return installer.isEmpty() ? QString() : installer + QStringLiteral(".sig");
}

bool Updater::ensureFolder() const {
    if (m_settings.folder.isEmpty() || !QDir::isAbsolutePath(m_settings.folder)) return false;
    // mkpath makes the parents only; the last folder itself is left to PrivateTempFolder, whose
    // ensure decides the result.
    const QString parent = QFileInfo(m_settings.folder).path();
    if (!QDir().mkpath(parent)) return false;
    return PrivateTempFolder(m_settings.folder).ensure();
}

// Finished setup programs match the patterns too, so a check made between downloadUpdate and
// installUpdate means downloading again. System and Hidden widen the list beyond plain files, to
// broken symbolic links for one.
void Updater::removeLeftovers() const {
    if (m_settings.folder.isEmpty() || !PrivateTempFolder(m_settings.folder).ensure()) return;
    QDir folder(m_settings.folder);
    const QStringList leftovers =
        folder.entryList({QStringLiteral("Mirelk_Setup_*.run"), QStringLiteral("Mirelk_Setup_*.run.sig")},
                         QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : leftovers) folder.remove(name);
}

void Updater::abortCheck() {
    if (!m_check) return;
    // The connections are cut before abort, which would emit finished and so end the check from
    // inside this block. finishCheck then gives the waiting caller a plain no.
    if (QNetworkReply* const reply = m_check->reply.data()) {
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    finishCheck(false, {});
}

void Updater::finishCheck(bool newer, const std::string& latest) {
    // The answer may start the next check: the finished one is gone first.
    const std::unique_ptr<Check> done = std::move(m_check);
    if (done && done->answer) done->answer(newer, latest);
}

bool Updater::updateAvailable() const {
    // Compared anew at each call from the stored text, so it needs no running check; an empty
    // version gives false.
    return isVersionText(m_latestVersion) && Utils::is_older_version(AppVersion::kApplication, m_latestVersion);
}

// answer is called at once with false when nothing is configured or a check is running, otherwise
// from finishCheck, when the reply or abortCheck ends the check. Destroying the updater drops it
// unanswered.
void Updater::checkForUpdate(CheckAnswer answer) {
    if (!configured()) {
        logNotConfigured();
        if (answer) answer(false, {});
        return;
    }
    if (m_check) {
        LOG_MESSAGE(LogLevel::Warning, "[Updater] A version check is running already");
        if (answer) answer(false, {});
        return;
    }
    // A file being written now is not a leftover.
    if (!downloading()) removeLeftovers();
    reportStatistic();

    m_check = std::make_unique<Check>();
    m_check->answer = std::move(answer);
    QNetworkRequest request(address(QStringLiteral("%1/actual-version?app_system=%2")
                                        .arg(QLatin1String(kAppSystem), QLatin1String(kPlatform))));
    request.setTransferTimeout(m_limits.transferTimeoutMs);
    QNetworkReply* reply = m_manager->get(request);
    m_check->reply = reply;
    QObject::connect(reply, &QNetworkReply::finished, m_manager.get(), [this, reply] {
        reply->deleteLater();
        const auto [newer, latest] = versionAnswer(reply);
        finishCheck(newer, latest);
    });
}

std::pair<bool, std::string> Updater::versionAnswer(QNetworkReply* reply) {
    if (reply->error() != QNetworkReply::NoError) {
        LOG_MESSAGE(LogLevel::Critical, "[Updater] Network error: {}", reply->errorString().toStdString());
        return {false, {}};
    }
    const QByteArray body = reply->read(kMaxVersionReplyBytes);
    const auto parsed = json_convert::from_json_string<UpdaterVersion>(std::string_view(body.constData(), body.size()));
    if (!parsed) return {false, {}};
    const std::string& version = parsed->version;
    // An empty version from the service clears what an earlier check found, whereas a network
    // error, an unreadable body or a bad text leaves it. After such a failure an earlier find can
    // still be downloaded.
    if (version.empty()) {
        m_latestVersion.clear();
        return {false, {}};
    }
    // The text becomes part of the download address and of a file name.
    if (!isVersionText(version)) {
        LOG_MESSAGE(LogLevel::Warning, "[Updater] The service's version is not a version text: {}",
                    json_convert::detail::logged_input(version));
        return {false, {}};
    }
    m_latestVersion = version;
    return {Utils::is_older_version(AppVersion::kApplication, m_latestVersion), m_latestVersion};
}

void Updater::reportStatistic() {
    QSettings store;
    const std::string reported = store.value(kPatchKey).toString().toStdString();
    // Reports once per version: with 1.2.0 stored and 1.3.0 running the request goes out, with
    // 1.3.0 stored it does not. The key is written only after a reply without error, so a failed
    // report is tried again at the next check.
    if (!reported.empty() && !Utils::is_older_version(reported, AppVersion::kApplication)) return;
    LOG_MESSAGE(LogLevel::None, "[Updater] Patch version... {}", kPlatform);
    QNetworkRequest request(address(QStringLiteral("%1/increment-statistic?app_system=%2")
                                        .arg(QLatin1String(kAppSystem), QLatin1String(kPlatform))));
    request.setTransferTimeout(m_limits.transferTimeoutMs);
    QNetworkReply* reply = m_manager->sendCustomRequest(request, "PATCH");
    QObject::connect(reply, &QNetworkReply::finished, m_manager.get(), [reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            LOG_MESSAGE(LogLevel::None, "[Updater] Failed to update data: {}", reply->errorString().toStdString());
            return;
        }
        LOG_MESSAGE(LogLevel::None, "[Updater] Data updated successfully");
        QSettings settings;
        settings.setValue(kPatchKey, QString::fromLatin1(AppVersion::kApplication));
        settings.sync();
    });
}

void Updater::downloadUpdate() {
    LOG_MESSAGE(LogLevel::Info, "[Updater] Downloading update...");
    // No downloadFinished(false) here: the running download will send its own result, and a
    // listener would take the false as that one's end.
    if (downloading()) {
        LOG_MESSAGE(LogLevel::Warning, "[Updater] A download is running already");
        return;
    }
    if (!configured() || !isVersionText(m_latestVersion)) {
        if (!configured()) logNotConfigured();
        if (m_events.downloadFinished) m_events.downloadFinished(false);
        return;
    }
    const QString name = installerName(m_latestVersion);
    startDownload(address(QStringLiteral("assets/apps/") + name), name, true);
}

// Serves both requests; reportProgress also tells them apart, true for the setup program and false
// for the signature, and picks the limit.
void Updater::startDownload(const QUrl& url, const QString& name, bool reportProgress) {
    auto download = std::make_unique<Download>();
    download->reportProgress = reportProgress;
    download->limit = reportProgress ? m_limits.maxDownloadBytes : kMaxSignatureBytes;
    // The file first: when it cannot be made, nothing is asked of the network.
    if (ensureFolder()) download->file = PrivateTempFolder(m_settings.folder).createFile(name);
    if (!download->file) {
        LOG_MESSAGE(LogLevel::Warning, "[Updater] The file {} cannot be created in {}", name.toStdString(),
                    m_settings.folder.toStdString());
        m_download.reset();
        if (m_events.downloadFinished) m_events.downloadFinished(false);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_limits.transferTimeoutMs);
    QNetworkReply* reply = m_manager->get(request);
    download->reply = reply;
    m_download = std::move(download);

    QObject::connect(reply, &QNetworkReply::downloadProgress, m_manager.get(),
                     [this, reply](qint64 received, qint64 total) {
                         if (!m_download || m_download->reply != reply) return;
                         // Both numbers are tested, since total is what the server announces and
                         // is -1 when unknown; received then still stops the download. For the
                         // signature, 1025 bytes against a limit of 1024 are too many.
                         if (received > m_download->limit || total > m_download->limit) {
                             LOG_MESSAGE(LogLevel::Warning, "[Updater] The download exceeds {} bytes; it is stopped",
                                         m_download->limit);
                             m_download->failed = true;
                             // abort emits finished, whose callback resets m_download, so nothing
                             // of it may be used after this line.
                             reply->abort();
                             return;
                         }
                         if (m_download->reportProgress && m_events.downloadProgress)
                             m_events.downloadProgress(received, total);
                     });
    QObject::connect(reply, &QNetworkReply::readyRead, m_manager.get(), [this, reply] {
        if (!m_download || m_download->reply != reply || m_download->failed) return;
        const QByteArray data = reply->readAll();
        if (m_download->file->size() + data.size() > m_download->limit || m_download->file->write(data) != data.size() ||
            !m_download->file->flush()) {
            m_download->failed = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, m_manager.get(), [this, reply] {
        reply->deleteLater();
        if (!m_download || m_download->reply != reply) return;
        bool success = !m_download->failed && reply->error() == QNetworkReply::NoError;
        if (success) {
            // Bytes may still wait when finished comes, so the rest goes through the same limit
            // test.
            const QByteArray rest = reply->readAll();
            success = m_download->file->size() + rest.size() <= m_download->limit &&
                      m_download->file->write(rest) == rest.size() && m_download->file->flush();
        }
        if (!success && reply->error() != QNetworkReply::NoError)
            LOG_MESSAGE(LogLevel::Warning, "[Updater] Download failed: {}", reply->errorString().toStdString());
        m_download->file->close();
        const bool installer = m_download->reportProgress;
        // m_download is dropped before the next request is made or the listener is called, so both
        // start from an empty state.
        m_download.reset();
        if (success && installer) {
            // The detached signature lies beside the setup program.
            const QString signature = installerName(m_latestVersion) + QStringLiteral(".sig");
            startDownload(address(QStringLiteral("assets/apps/") + signature), signature, false);
            return;
        }
        finishDownload(success);
    });
}

void Updater::finishDownload(bool success) {
    if (m_events.downloadFinished) m_events.downloadFinished(success);
}

void Updater::installUpdate() {
    if (!configured() || m_settings.publisherKey.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning,
                    "[Updater] Updates are not configured (update/baseUrl, update/publisherKey); nothing is installed");
        return;
    }
    if (downloading()) {
        LOG_MESSAGE(LogLevel::Warning, "[Updater] The download has not finished; nothing is installed");
        return;
    }
    const QString installer = installerPath();
    if (installer.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "[Updater] No setup program has been downloaded; nothing is installed");
        return;
    }
    const VerifiedInstaller::Result result =
        VerifiedInstaller::start(installer, signaturePath(), m_settings.publisherKey, m_settings.folder);
    if (result != VerifiedInstaller::Result::Started) {
        LOG_MESSAGE(LogLevel::Warning, "[Updater] The setup program is not started: {}",
                    VerifiedInstaller::describe(result));
        return;
    }
    LOG_MESSAGE(LogLevel::Info, "[Updater] Setup program started; the application closes");
    // Copied out because the thread outlives this call and perhaps the updater.
    const int watchdogMs = m_limits.watchdogMs;
    // Whatever state the shutdown is in, the process ends.
    std::thread([watchdogMs] {
        // _exit skips destructors and exit handlers, so a shutdown that hangs in one of them
        // cannot hold the process after this wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(watchdogMs));
        ::_exit(0);
    }).detach();
    // Only asks the event loop to end; the normal clean-up follows and has watchdogMs to finish.
    QCoreApplication::exit(0);
}
