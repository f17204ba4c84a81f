// The root controller's log files, data folder choice and leaving.

#include "SRC/TarvelController.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <unistd.h>

#include "SRC/data_path_config.h"
#include "SRC/client/quit_signals.h"
#include "SRC/shell/xdg_shell_opener.h"
#include "utils/logs_manager.h"

// Takes ownership of the opener and destroys the previous one. shareLogs reaches it through
// revealInExplorer, which uses it without a check, so it has to be set and not null by then.
void TarvelController::setShellOpener(std::unique_ptr<ShellOpener> shell) { m_shell = std::move(shell); }

QDir TarvelController::logsDir() {
    // A relative logs folder is resolved against the current directory at each call, while an
    // absolute one is used as it is.
    return QDir(QDir::current().filePath(QString::fromStdString(LogsManager::instance().logs_folder())));
}

QFileInfoList TarvelController::logFileInfos() {
    const QDir dir = logsDir();
    if (!dir.exists()) return {};
    // QDir::Time puts the newest file first, which shareLogs relies on when no name is given.
    return dir.entryInfoList({QStringLiteral("*.log"), QStringLiteral("*.log.old")}, QDir::Files, QDir::Time);
}

QVariantList TarvelController::logFiles() const {
    QVariantList rows;
    // Month names stay English whatever language the interface uses.
    const QLocale english(QLocale::English);
    for (const QFileInfo& info : logFileInfos()) {
        const QDateTime modified = info.lastModified();
        rows.append(QVariantMap{{QStringLiteral("name"), info.fileName()},
                                {QStringLiteral("size"), qint64{info.size()}},
                                {QStringLiteral("day"), english.toString(modified, QStringLiteral("dd MMMM yyyy"))},
                                {QStringLiteral("time"), english.toString(modified, QStringLiteral("HH:mm:ss"))}});
    }
    return rows;
}

void TarvelController::shareLogs(QString fileName) {
    const QFileInfoList entries = logFileInfos();
    if (entries.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "No log file to share in {}", logsDir().absolutePath().toStdString());
        return emit exportImportKeystore(tr("No logs found"));
    }
    QString path = entries.constFirst().absoluteFilePath();
    if (!fileName.isEmpty()) {
        // The name is compared with a fresh listing and never joined to a path, so only a file
        // directly in the logs folder can be revealed. A file removed since the list was shown
        // ends in the same notice as an empty folder.
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&fileName](const QFileInfo& info) { return info.fileName() == fileName; });
        if (found == entries.end()) {
            LOG_MESSAGE(LogLevel::Warning, "Log file {} is gone", fileName.toStdString());
            return emit exportImportKeystore(tr("No logs found"));
        }
        path = found->absoluteFilePath();
    }
    LOG_MESSAGE(LogLevel::None, "Sharing log file {}", path.toStdString());
    revealInExplorer(path);
}

void TarvelController::revealInExplorer(const QString& path) { m_shell->revealFile(path); }

QString TarvelController::changeDataFolder() {
    // An empty result ends the change here. The caller gets a non-empty string only when a new
    // root was recorded; an unchanged or refused pick also returns empty.
    const QString picked = DataPathConfig::normalized(DataPathConfig::promptForFolder());
    if (picked.isEmpty()) return {};
    const QString configured = DataPathConfig::configuredRoot();
    if (picked == configured) return {};
    // An unwritable pick records nothing: the next start keeps the root it has.
    if (!DataPathConfig::isWritableDir(DataPathConfig::dataDirFor(picked))) {
        LOG_MESSAGE(LogLevel::Warning, "[DataPath] {} is not writable, kept {}", picked.toStdString(),
                    (configured.isEmpty() ? DataPathConfig::defaultRoot() : configured).toStdString());
        return {};
    }
    const QString root = DataPathConfig::resolveRoot(false, picked);
    // resolveRoot may settle on a root other than the one picked, so success is judged by its
    // answer and not by the earlier check.
    if (root == picked) {
        LOG_MESSAGE(LogLevel::None, "[DataPath] Data root set to {}, applies after restart", root.toStdString());
        return root;
    }
    LOG_MESSAGE(LogLevel::Warning, "[DataPath] {} is not writable, kept {}", picked.toStdString(), root.toStdString());
    return {};
}

void TarvelController::clearData() {
    qDebug() << "Begin clear data";
    DataPathConfig::clearRootSettings();
    // The data goes once the node and the VPN connector have stopped (in
    // the destructor): not from under the running node.
    m_wipeOnExit = true;
    // quit only asks the event loop to end and then returns, so the flag has to be set before it
    // for the destructor to find it.
    QCoreApplication::quit();
}

void TarvelController::closeApp() {
    LOG_MESSAGE(LogLevel::None, "[closeApp] Shutdown timer started: {} seconds", kShutdownWatchdogSeconds);
    QuitSignals::closeApplication();
}
