// The bug report as a tester sends it from the real program, on the tests'
// X server with a window manager, driven through xdotool: with bug reports
// switched on and the tracker at a server of the test's own on loopback, the
// bug button captures the login page, the token and a title are typed, and
// the report arrives with the picture. No log line holds the token.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "program_run.h"
#include "program_session.h"
#include "support/http_test_server.h"
#include "support/temp_dir.h"

using gui_test::Program;
using gui_test::windowTree;
using http_test::Request;
using http_test::Response;

namespace {

const QString kToken = QStringLiteral("trk_user-level-token-5150");

QString xdotool(const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool done = process.waitForFinished(30000);
    if (ok) *ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Waits with the test's own event loop running (the tracker server lives on it).
bool waitUntil(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void pause(int ms) {
    waitUntil([] { return false; }, ms);
}

std::string logText(const std::filesystem::path& logs) {
    std::string text;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(logs, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::ifstream file(it->path());
        std::stringstream content;
        content << file.rdbuf();
        text += content.str();
    }
    return text;
}

QByteArray pathOf(const Request& request) {
    const qsizetype mark = request.path.indexOf('?');
    return mark < 0 ? request.path : request.path.left(mark);
}

// The PNG file inside a multipart body.
QByteArray pngIn(const QByteArray& body) {
    const qsizetype start = body.indexOf("\x89PNG");
    const qsizetype end = body.indexOf("IEND", start);
    return start < 0 || end < 0 ? QByteArray() : body.mid(start, end + 8 - start);
}

} // namespace

class BugReportUser : public gui_test::ManagedDisplayTest {
protected:
    void SetUp() override {
        ManagedDisplayTest::SetUp();
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    }
};

TEST_F(BugReportUser, TheBugButtonSendsAReportWithThePictureOfTheLoginPage) {
    http_test::Server tracker;
    ASSERT_TRUE(tracker.listening());
    tracker.handler = [](const Request& request) {
        if (request.header("authorization") != "Bearer " + kToken.toUtf8()) return Response::of(401, "{}", "application/json");
        if (pathOf(request) == "/api/versions") return Response::of(200, "[]", "application/json");
        if (request.method == "POST" && pathOf(request) == "/api/issues")
            return Response::of(201, R"({"id": 7})", "application/json");
        if (request.method == "POST" && pathOf(request) == "/api/issues/7/attachments")
            return Response::of(201, "{}", "application/json");
        return Response::of(404, "", "application/json");
    };

    const test_support::TempDir home;
    std::vector<std::string> environment = gui_test::ownEnvironment(home.path(), (home / "root").string());
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home / "no-bus").string());
    {
        QSettings settings(QString::fromStdString((home / "config" / "Velmor Group" / "MirelkVpn.conf").string()),
                           QSettings::IniFormat);
        settings.setValue("bugReportEnabled", true);
        settings.setValue("tracker/baseUrl", tracker.base());
    }

    Program program(environment);
    ASSERT_TRUE(gui_test::waitForWindow("Mirelk VPN")) << windowTree();
    QString id;
    ASSERT_TRUE(waitUntil([&] {
        return !(id = xdotool({"search", "--onlyvisible", "--name", "^Mirelk VPN$"}).section('\n', 0, 0)).isEmpty();
    }, 20000));
    const std::filesystem::path logs = home / "root" / "public-data" / "logs";
    ASSERT_TRUE(waitUntil([&] { return logText(logs).find("--- Prepare, profiles listed") != std::string::npos; }, 60000))
        << logText(logs);
    xdotool({"windowactivate", "--sync", id});
    pause(1500);
    const QRect window = gui_test::windowGeometry(id);
    // On a busy machine the first frames come late: the button is clicked
    // once it shows (its glyph is the only yellow-green on the page), and the
    // token is typed once the dialog shows (its light blue Save pill).
    const auto pixelsLike = [&](const char* picture, const QRect& area, const std::function<bool(QColor)>& like) {
        const QImage image = gui_test::keepScreenPicture(window, picture);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.valid(x, y) && like(image.pixelColor(x, y))) ++count;
        return count;
    };
    const QRect buttonArea(window.width() / 2 - 28, 6, 56, 56);
    ASSERT_TRUE(waitUntil([&] {
        return pixelsLike("bug_report_user_button", buttonArea,
                          [](QColor c) { return c.green() > 120 && c.green() > c.blue() + 60; }) > 20;
    }, 60000)) << "the bug button does not show";
    pause(500);

    // The bug button: 56 px round, centred, 6 px below the window's top.
    const QPoint button = window.topLeft() + QPoint(window.width() / 2, 6 + 28);
    bool ok = false;
    xdotool({"mousemove", "--sync", QString::number(button.x()), QString::number(button.y()), "sleep", "0.3", "click", "1"},
            &ok);
    ASSERT_TRUE(ok);
    const QRect middle(window.width() / 3, window.height() / 3, window.width() / 3, window.height() / 3);
    ASSERT_TRUE(waitUntil([&] {
        return pixelsLike("bug_report_user_token_screen", middle,
                          [](QColor c) { return c.blue() > 200 && c.green() > 150 && c.red() < 170; }) > 500;
    }, 60000)) << "the bug report does not open";
    pause(500);
    gui_test::keepScreenPicture(window, "bug_report_user_token_screen");
    // The token screen has the keyboard; Return saves.
    xdotool({"type", "--delay", "30", kToken}, &ok);
    ASSERT_TRUE(ok);
    xdotool({"key", "--clearmodifiers", "Return"}, &ok);
    pause(800);
    xdotool({"type", "--delay", "30", "The login card overlaps"}, &ok);
    ASSERT_TRUE(ok);
    pause(500);
    gui_test::keepScreenPicture(window, "bug_report_user_form");
    xdotool({"key", "--clearmodifiers", "Return"}, &ok);

    ASSERT_TRUE(waitUntil([&] {
        for (const Request& r : tracker.requests)
            if (pathOf(r) == "/api/issues/7/attachments") return true;
        return false;
    }, 30000)) << [&] {
        std::string paths;
        for (const Request& r : tracker.requests) paths += r.method.toStdString() + " " + r.path.toStdString() + "\n";
        return "requests:\n" + paths;
    }() << logText(logs).substr(logText(logs).size() > 4000 ? logText(logs).size() - 4000 : 0);
    pause(500);
    gui_test::keepScreenPicture(window, "bug_report_user_sent");

    int issues = 0;
    QByteArray picture;
    for (const Request& r : tracker.requests) {
        if (r.method == "POST" && pathOf(r) == "/api/issues") {
            ++issues;
            EXPECT_NE(r.body.indexOf("The login card overlaps"), -1);
        }
        if (pathOf(r) == "/api/issues/7/attachments") picture = pngIn(r.body);
    }
    EXPECT_EQ(issues, 1);
    const QImage sent = QImage::fromData(picture, "PNG");
    ASSERT_FALSE(sent.isNull());
    sent.save(QString(MIRELK_GUI_OUTPUT) + "/bug_report_user_attachment.png");
    // The login page fills the window; a picture of it, not of a blank item.
    EXPECT_GT(sent.width(), window.width() / 2);
    EXPECT_GT(sent.height(), window.height() / 2);
    EXPECT_NE(sent.pixel(sent.width() / 4, sent.height() / 2), sent.pixel(sent.width() / 2, sent.height() / 2));

    // The dialog closes by itself two seconds after the success.
    pause(2500);
    gui_test::keepScreenPicture(window, "bug_report_user_closed");
    EXPECT_EQ(program.terminate(), 0);
    EXPECT_EQ(logText(logs).find(kToken.toStdString()), std::string::npos) << "the log holds the token";
}
