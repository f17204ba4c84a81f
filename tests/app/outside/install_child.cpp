/*
 * Runs a real updater against a loopback service inside one process, so that an install can end
 * the application without ending the test program. The server reads its files from the given
 * folder at each request, so an absent file becomes a 404. The chain starts once the event loop
 * runs: a check, a download if the version is newer, then an install when the download ends,
 * whatever its result. The exit code tells the caller which way it went.
 */
#include "app/outside/install_child.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "SRC/updater.h"
#include "support/http_test_server.h"
#include "utils/logs_manager.h"

namespace outside_test {

namespace {

// A file that cannot be opened counts as missing; an empty one that opens still sets `exists` and
// is served with 200.
QByteArray readOrEmpty(const QString& path, bool* exists) {
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    return *exists ? file.readAll() : QByteArray();
}

} // namespace

int runInstallChild(int argc, char** argv, const char* folderText) {
    LogsManager::instance();
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(folderText);

    http_test::Server server;
    server.handler = [folder](const http_test::Request& request) {
        if (request.path.startsWith("/api/vpn/actual-version"))
            return http_test::Response::of(200, R"({"version":"0.6.0"})", "application/json");
        if (request.method == "PATCH") return http_test::Response::of(200, "{}", "application/json");
        bool exists = false;
        if (request.path == "/api/assets/apps/Mirelk_Setup_0.6.0.run") {
            const QByteArray bytes = readOrEmpty(folder + QStringLiteral("/artefact"), &exists);
            return exists ? http_test::Response::of(200, bytes, "application/octet-stream")
                          : http_test::Response::of(404, "none");
        }
        if (request.path == "/api/assets/apps/Mirelk_Setup_0.6.0.run.sig") {
            const QByteArray bytes = readOrEmpty(folder + QStringLiteral("/artefact.sig"), &exists);
            return exists ? http_test::Response::of(200, bytes, "application/octet-stream")
                          : http_test::Response::of(404, "none");
        }
        return http_test::Response::of(404, "none");
    };

    bool exists = false;
    UpdaterSettings settings;
    settings.baseUrl = QUrl(server.base() + QStringLiteral("/api/"));
    settings.publisherKey = QString::fromLatin1(readOrEmpty(folder + QStringLiteral("/key"), &exists)).trimmed();
    settings.folder = folder + QStringLiteral("/updater");

    // The callback needs the updater that is built from these very events, so it holds this
    // pointer by reference and the pointer is filled in after construction.
    Updater* updater = nullptr;
    UpdaterEvents events;
    events.downloadFinished = [&updater](bool) {
        // After the reply's own handling, as the update page would.
        QTimer::singleShot(0, [&updater] { updater->installUpdate(); });
    };
    Updater owned(std::move(events), settings, Updater::Limits{});
    updater = &owned;

    QTimer::singleShot(0, [&owned] {
        owned.checkForUpdate([&owned](bool newer, const std::string&) {
            if (newer) owned.downloadUpdate();
        });
    });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(kStayedExitCode); });
    return app.exec();
}

} // namespace outside_test
