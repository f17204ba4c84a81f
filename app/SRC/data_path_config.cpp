/*
 * Decides which folder holds the node's data, enters it, and empties it on request. apply() is the
 * start-up path: resolveRoot() settles and stores the root, then the data directory below it is
 * created, tested and made the current directory. The wipe builds on that, since
 * wipeDataDirectory() works only on the current directory and the marker name is relative, so
 * wipeAtStart() belongs after apply(). A folder dialog has to be installed with setFolderPrompt()
 * before apply() runs, or the prompt yields nothing.
 */
#include "SRC/data_path_config.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "SRC/app_identity.h"
#include "SRC/shell/single_instance_lock.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

namespace DataPathConfig {

namespace {

constexpr const char* kRootKey = "dataRootPath";
constexpr const char* kPromptShownKey = "dataRootPromptShown";
constexpr const char* kWriteTestFile = ".mirelk-write-test";

std::string text(const QString& s) { return s.toStdString(); }

} // namespace

QString normalized(const QString& path) {
    QString result = path.trimmed();
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    result = QDir::fromNativeSeparators(result);
    if (result.endsWith(QLatin1Char('/'))) result.chop(1);
    return result;
}

QString configuredRoot() {
    // A variable holding only blanks is trimmed to nothing and counts as unset.
    const QString fromEnvironment = normalized(QString::fromLocal8Bit(qgetenv("TARVEL_DATA_ROOT")));
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    QSettings settings;
    return normalized(settings.value(kRootKey).toString());
}

QString defaultRoot() {
    QString root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (root.isEmpty()) root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (root.isEmpty()) root = QDir::homePath() + "/Mirelk";
    root = normalized(root);

    const QString legacy = AppIdentity::legacyRoot(root);
    // The former location wins only when its data folder exists and the current one does not. If
    // both exist, the current one is used and the log names the other, so that data left there can
    // be found.
    if (legacy.isEmpty()) return root;
    const QString legacyDir = dataDirFor(legacy);
    if (!QFileInfo(legacyDir).isDir()) return root;
    const QString currentDir = dataDirFor(root);
    if (QFileInfo(currentDir).isDir()) {
        LOG_MESSAGE(LogLevel::None, "Data root: {} is in use while {} still holds data", text(currentDir),
                    text(legacyDir));
        return root;
    }
    LOG_MESSAGE(LogLevel::None, "Data root: using the pre-rename location {}", text(legacyDir));
    return legacy;
}

QString dataDirFor(const QString& root) { return normalized(root + "/" + Utils::data_folder_name(QString())); }

QString dataDir() {
    const QString root = configuredRoot();
    return dataDirFor(root.isEmpty() ? defaultRoot() : root);
}

bool isWritableDir(const QString& dir) {
    // The result of mkpath() is not needed: the isDir() test decides, and it also catches a plain
    // file lying at that path.
    QDir().mkpath(dir);
    if (!QFileInfo(dir).isDir()) return false;
    QFile probe(dir + "/" + kWriteTestFile);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    probe.write("ok");
    probe.close();
    probe.remove();
    return true;
}

// Precedence runs from `chosen` over the environment and the stored root to the prompt, and last
// to the default.
QString resolveRoot(bool allowPrompt, const QString& chosen) {
    QString root = configuredRoot();
    const QString picked = normalized(chosen);
    QSettings settings;
    if (picked.isEmpty()) {
        if (root.isEmpty() && allowPrompt && !settings.value(kPromptShownKey, false).toBool()) {
            const QString folder = promptForFolder();
            // Set after a cancelled prompt as well, so the question is put once and not at each
            // start.
            settings.setValue(kPromptShownKey, true);
            if (!folder.isEmpty()) root = folder;
        }
    } else {
        root = picked;
        settings.setValue(kRootKey, root);
        settings.setValue(kPromptShownKey, true);
    }
    if (root.isEmpty()) root = defaultRoot();
    // Falls back to the default root without testing that one here; apply() tests the final
    // directory again and reports a failure.
    if (!isWritableDir(dataDirFor(root))) {
        LOG_MESSAGE(LogLevel::None, "Configured data directory is not writable: {}", text(dataDirFor(root)));
        root = defaultRoot();
    }
    QDir().mkpath(dataDirFor(root));
    // Stored whatever its source, so a root taken from the environment, or the fallback, is what
    // configuredRoot() finds at a later start without the variable.
    settings.setValue(kRootKey, root);
    return root;
}

bool apply(bool allowPrompt, const QString& chosen, QString* failure) {
    const QString root = resolveRoot(allowPrompt, chosen);
    const QString dir = normalized(root + "/" + Utils::data_folder_name(QString()));
    // Logs, fills `failure` when the caller wants it, and returns false, so each check below is
    // one statement.
    const auto fail = [&](const char* what) {
        const std::string line = fmt::format("{}: {}", what, text(dir));
        LOG_MESSAGE(LogLevel::None, "{}", line);
        if (failure) *failure = QString::fromStdString(line);
        return false;
    };
    if (!QDir().mkpath(dir)) return fail("Can't create data directory");
    if (!isWritableDir(dir)) return fail("Data directory is not writable");
    if (!QDir::setCurrent(dir)) return fail("Can't create data directory");
    LOG_MESSAGE(LogLevel::None, "Current dir: {}", text(dir));
    return true;
}

namespace {
// A function-local static is built on first use, so a prompt can be installed during static
// initialisation too.
FolderPrompt& folderPrompt() {
    static FolderPrompt prompt;
    return prompt;
}
} // namespace

QString promptForFolder() {
    // A console process has no folder dialog.
    const FolderPrompt& prompt = folderPrompt();
    return prompt ? prompt() : QString();
}

void setFolderPrompt(FolderPrompt prompt) { folderPrompt() = std::move(prompt); }

void clearRootSettings() {
    QSettings settings;
    settings.remove(kRootKey);
    settings.remove(kPromptShownKey);
    // Writes the removal out now instead of leaving it to the event loop.
    settings.sync();
}

bool wipeDataDirectory(const QString& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    // equivalent() compares the directories themselves, so another spelling of the same path is
    // accepted. The error code is read again after the call, because a failed comparison must
    // refuse as well.
    if (ec || dataDir.isEmpty() || !fs::equivalent(here, fs::path(dataDir.toStdString()), ec) || ec) return false;
    for (fs::directory_iterator it(here, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // This run's log file is open in "logs", and the lock keeps a second
        // process away while the data goes.
        if (name == LogsManager::instance().logs_folder() || name == SingleInstanceLock::kFileName) continue;
        std::error_code remove_ec;
        // A link is removed itself; what it points to stays.
        fs::remove_all(it->path(), remove_ec);
        // One entry that resists does not stop the rest, so true means that the wipe ran, not that
        // everything is gone.
        if (remove_ec)
            LOG_MESSAGE(LogLevel::Warning, "Wipe: could not remove {}: {}", name, remove_ec.message());
    }
    return true;
}

bool wipeAtStart(bool requested, const QString& appliedDir) {
    if (!requested && !QFileInfo::exists(kWipeMarker)) return false;
    LOG_MESSAGE(LogLevel::None, "Make wipe...");
    if (!wipeDataDirectory(appliedDir)) {
        LOG_MESSAGE(LogLevel::Info, "Wipe refused: the data directory is not in use ({} is the current directory)",
                    QDir::currentPath().toStdString());
        // The marker and the settings are left alone, so the request still stands at the next
        // start.
        return false;
    }
    QFile::remove(kWipeMarker);
    clearRootSettings();
    return true;
}

} // namespace DataPathConfig
