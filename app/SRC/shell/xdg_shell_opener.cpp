/*
 * Opens folders with xdg-open and shows files through the file manager's D-Bus interface.
 * revealFile() sends its call without waiting for the reply; if the reply is an error, the file's
 * folder is opened through openFolder() instead. m_pending owns the watchers of calls still under
 * way.
 */
#include "SRC/shell/xdg_shell_opener.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "SRC/shell/file_url.h"
#include "utils/logs_manager.h"

XdgShellOpener::XdgShellOpener() : m_pending(std::make_unique<QObject>()) {}

XdgShellOpener::XdgShellOpener(QDBusConnection bus) : m_bus(std::move(bus)), m_pending(std::make_unique<QObject>()) {}

XdgShellOpener::~XdgShellOpener() = default;

bool XdgShellOpener::openFolder(const QString& folder) {
    // True means that xdg-open was started, not that a folder was shown.
    return startProgram(QStringLiteral("xdg-open"), {folder});
}

bool XdgShellOpener::revealFile(const QString& path) {
    const QString file = QFileInfo(FileUrl::toLocalPath(path)).absoluteFilePath();
    // The path is captured by value because the reply handler runs after revealFile() has
    // returned.
    const auto openItsFolder = [this, file] { return openFolder(QFileInfo(file).absolutePath()); };
    // The session bus is looked up on first use, unless a bus was given to the constructor.
    if (!m_bus) m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected()) return openItsFolder();

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), m_pending.get());
    // With m_pending as the context, the handler is dropped when the opener is destroyed, so it
    // cannot use a dead `this`.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_pending.get(),
                     [watcher, openItsFolder](QDBusPendingCallWatcher*) {
                         // The watcher is still emitting its signal here, so its deletion is left
                         // to the event loop.
                         watcher->deleteLater();
                         if (!watcher->isError()) return;
                         LOG_MESSAGE(LogLevel::None, "[Shell] No file manager on the bus ({}); opening the folder",
                                     watcher->error().name().toStdString());
                         openItsFolder();
                     });
    // Only says that the call was sent; a later failure is handled above and does not reach the
    // caller.
    return true;
}

bool XdgShellOpener::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}
