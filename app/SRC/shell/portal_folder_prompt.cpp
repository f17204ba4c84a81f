/*
 * Asks the desktop portal for a folder and makes its asynchronous answer look like a plain call.
 * ask() subscribes to the request object, sends OpenFile and runs a local event loop; the answer,
 * a failed call or the loss of the portal each end in finish(), which stores the result and quits
 * that loop. m_done marks the question as settled, so the first outcome wins and later ones are
 * ignored. m_requestPath names the one subscription in force and is empty when there is none.
 */
#include "SRC/shell/portal_folder_prompt.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QUrl>

#include "utils/logs_manager.h"

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kChooser = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequest = "org.freedesktop.portal.Request";

QString service() { return QString::fromLatin1(kService); }

// The request object the portal makes for this caller and token: the
// caller's unique name without ':' and with '.' as '_'.
QString requestPathFor(const QString& uniqueName, const QString& token) {
    // For example ":1.42" with the token "mirelk7" gives a path ending in "request/1_42/mirelk7".
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':'))) sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

} // namespace

PortalFolderPrompt::PortalFolderPrompt(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

QString PortalFolderPrompt::ask(const QString& currentFolder) {
    if (!m_bus.isConnected()) {
        LOG_MESSAGE(LogLevel::Warning, "[Folder prompt] No session bus");
        return {};
    }
    // Clears what an earlier ask() left; with m_done still true, finish() would ignore the new
    // answer.
    m_done = false;
    m_folder.clear();
    QDir().mkpath(currentFolder);

    // The request object is listened to before the call, so an answer that
    // comes at once is not missed.
    const QString token = QStringLiteral("mirelk%1").arg(QRandomGenerator::global()->generate());
    // The path can be worked out beforehand because the token is sent along as "handle_token".
    listen(requestPathFor(m_bus.baseService(), token));

    QByteArray folderBytes = QFile::encodeName(currentFolder);
    // The portal expects this path as bytes ended by a NUL, not as a D-Bus string.
    folderBytes.append('\0');
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("directory"), true);
    options.insert(QStringLiteral("modal"), true);
    options.insert(QStringLiteral("accept_label"), QStringLiteral("Use this folder"));
    options.insert(QStringLiteral("current_folder"), folderBytes);

    QDBusMessage call =
        QDBusMessage::createMethodCall(service(), QString::fromLatin1(kPath), QString::fromLatin1(kChooser),
                                       QStringLiteral("OpenFile"));
    call << QString() << QStringLiteral("Choose Mirelk data folder") << options;

    QEventLoop loop;
    // Lets finish() reach the loop, which lives on this stack frame only.
    m_loop = &loop;
    QDBusPendingCallWatcher watcher(m_bus.asyncCall(call));
    // Capturing the local watcher by reference works because its signal is handled while the loop
    // below runs, before ask() returns.
    connect(&watcher, &QDBusPendingCallWatcher::finished, this, [this, &watcher] {
        const QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            LOG_MESSAGE(LogLevel::Warning, "[Folder prompt] The desktop portal is not available: {}",
                        reply.error().message().toStdString());
            // No request was made, so no Response will come; the wait has to end here.
            finish({});
            return;
        }
        // A portal older than the handle token names another request object.
        const QString handle = reply.value().path();
        // The Response may overtake this reply, in which case nothing is left to wait for. When
        // the path is the expected one, the subscription already stands.
        if (!m_done && handle != m_requestPath) listen(handle);
    });
    // A portal that goes away while the user chooses answers nothing.
    QDBusServiceWatcher gone(service(), m_bus, QDBusServiceWatcher::WatchForUnregistration);
    connect(&gone, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        LOG_MESSAGE(LogLevel::Warning, "[Folder prompt] The desktop portal went away");
        finish({});
    });
    // A quit() sent before exec() is lost, so entering the loop after finish() has run would wait
    // for an answer already given.
    if (!m_done) loop.exec();
    // The loop is about to go out of scope, and a later finish() must not touch it.
    m_loop = nullptr;
    stopListening();
    return m_folder;
}

void PortalFolderPrompt::onResponse(uint response, const QVariantMap& results) {
    // Ignores a Response that comes after the question is settled, for instance after the portal
    // went away.
    if (m_done) return;
    // Only 0 means that the user confirmed a choice; a cancelled dialog lands here too.
    if (response != 0) {
        LOG_MESSAGE(LogLevel::None, "[Folder prompt] No folder chosen");
        finish({});
        return;
    }
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    // One folder is asked for, so only the first entry counts. An empty list gives an empty URL,
    // which the local file test below refuses.
    const QUrl url = uris.isEmpty() ? QUrl() : QUrl(uris.first());
    if (!url.isLocalFile()) {
        LOG_MESSAGE(LogLevel::Warning, "[Folder prompt] The portal answered no local folder");
        finish({});
        return;
    }
    finish(url.toLocalFile());
}

void PortalFolderPrompt::listen(const QString& requestPath) {
    // Drops the previous request first, so that one subscription at most is in force.
    stopListening();
    m_requestPath = requestPath;
    // Only the portal's own Response on this request counts.
    m_bus.connect(service(), m_requestPath, QString::fromLatin1(kRequest), QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
}

void PortalFolderPrompt::stopListening() {
    if (m_requestPath.isEmpty()) return;
    // The arguments must match those of the connect in listen(), or the subscription stays; hence
    // the path is cleared only afterwards.
    m_bus.disconnect(service(), m_requestPath, QString::fromLatin1(kRequest), QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalFolderPrompt::finish(const QString& folder) {
    // Keeps the first result: a late error cannot replace a folder already chosen.
    if (m_done) return;
    m_done = true;
    m_folder = folder;
    if (m_loop) m_loop->quit();
}
