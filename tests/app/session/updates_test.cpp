// The controller's update operations against an update service of the
// test's own on loopback; the download reports through its signals.

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/shell/app_version.h"
#include "SRC/client/client_controller.h"
#include "session_harness.h"
#include "support/http_test_server.h"
#include "support/temp_dir.h"

using session_test::spinUntil;

namespace {

// Runs update checks and downloads through a controller, with a local HTTP server as the update
// service. The handler captures this, so a Service must stay where it was built. It reads version
// at request time: assigning version changes the next answer and the installer paths served, such
// as /api/assets/apps/Mirelk_Setup_0.5.3.run. PATCH is answered before the path is looked at, and
// an unknown path gets 404. The controller takes its settings from the running server's address,
// and checked() turns the signal it answers with into a string.
struct Service {
    Service() {
        server.handler = [this](const http_test::Request& request) {
            if (request.method == "PATCH") return http_test::Response::of(200, "{}", "application/json");
            if (request.path.startsWith("/api/vpn/actual-version"))
                return http_test::Response::of(200, "{\"version\":\"" + version + "\"}", "application/json");
            if (request.path == "/api/assets/apps/Mirelk_Setup_" + version + ".run")
                return http_test::Response::of(200, QByteArray(4096, 'i'), "application/octet-stream");
            if (request.path == "/api/assets/apps/Mirelk_Setup_" + version + ".run.sig")
                return http_test::Response::of(200, QByteArray(64, 's'), "application/octet-stream");
            return http_test::Response::of(404, "none");
        };
    }
    UpdaterSettings settings(const test_support::TempDir& dir) const {
        UpdaterSettings s;
        s.baseUrl = QUrl(server.base() + QStringLiteral("/api/"));
        s.publisherKey = QString(64, u'0');
        s.folder = QString::fromStdString((dir / "updater").string());
        return s;
    }
    http_test::Server server;
    QByteArray version = "0.5.3";
};

// The version a check of `ui` answers (empty: none newer); "no answer" when
// none came.
QString checked(ClientController& ui) {
    // The spy must exist before the check starts, or an answer emitted during the call would be
    // missed.
    QSignalSpy answered(&ui, &ClientController::updateChecked);
    ui.checkUpdate();
    if (!spinUntil([&] { return answered.count() >= 1; }, 10000)) return QStringLiteral("no answer");
    // A double answer becomes a text that matches neither a version nor the empty string, so the
    // caller's expectation fails.
    return answered.count() == 1 ? answered.at(0).at(0).toString() : QStringLiteral("answered twice");
}

} // namespace

TEST(ClientUpdates, NewerVersionIsFoundAndDownloadedThroughTheSignals) {
    test_support::TempDir dir;
    Service service;
    ASSERT_TRUE(service.server.listening());
    ClientController ui(service.settings(dir), Updater::Limits{3000, 10000, 1 << 20});
    QSignalSpy progress(&ui, &ClientController::updaterDownloadProgress);
    QSignalSpy finished(&ui, &ClientController::updaterDownloadFinished);
    // Holds while the application's own version is older than 0.5.3; from then on the check would
    // answer empty.
    EXPECT_EQ(checked(ui), "0.5.3");
    EXPECT_TRUE(ui.downloadUpdate());
    ASSERT_TRUE(spinUntil([&] { return finished.count() >= 1; }, 10000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    ASSERT_GE(progress.count(), 1);
    EXPECT_EQ(progress.last().at(0).toLongLong(), 4096);

    // Offering the running version again must also cancel the earlier find: the download is
    // refused although 0.5.3 was fetched before.
    service.version = AppVersion::kApplication;
    EXPECT_TRUE(checked(ui).isEmpty());
    EXPECT_FALSE(ui.downloadUpdate());
}

TEST(ClientUpdates, UnconfiguredOrSilentServiceMeansNoUpdate) {
    test_support::TempDir dir;
    QSettings().clear();
    ClientController unconfigured;
    EXPECT_TRUE(checked(unconfigured).isEmpty());
    EXPECT_FALSE(unconfigured.downloadUpdate());
    unconfigured.installUpdate(); // no installer: nothing happens

    Service service;
    service.server.handler = [](const http_test::Request&) {
        http_test::Response r;
        r.silent = true;
        return r;
    };
    ClientController silent(service.settings(dir), Updater::Limits{300, 10000, 1 << 20});
    // Empty here means the signal did come, without a version; a check that stayed unanswered
    // would give "no answer" and fail.
    EXPECT_TRUE(checked(silent).isEmpty());
}
