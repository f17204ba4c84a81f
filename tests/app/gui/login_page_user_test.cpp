// The login page as a user meets it in the real program, with its node on an
// empty data root, on the tests' X server with a window manager, driven by
// the keyboard through xdotool: a registration ends on the main pages; after
// a restart a typed sign-in does too, and a wrong password shows the error
// dialog. No log line holds the password, the credentials hash or the stored
// value. There is no secret service on the session: the credential store
// fails, and the page goes on without automatic sign-in.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "SRC/welcome_page.h"
#include "gui_harness.h"
#include "program_run.h"
#include "support/temp_dir.h"

using gui_test::Program;
using gui_test::waitForWindow;
using gui_test::windowTree;

namespace {

QString run(const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool done = process.waitForFinished(30000);
    if (ok) *ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool waitUntil(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Every log file of a run, with the bytes of each from `from` on (a file
// the map does not name from its start).
std::string logText(const std::filesystem::path& logs, const std::map<std::string, std::size_t>& from = {}) {
    std::string text;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(logs, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".log") continue;
        std::ifstream file(it->path());
        std::stringstream content;
        content << file.rdbuf();
        const std::string whole = content.str();
        const auto seen = from.find(it->path().string());
        const std::size_t start = seen == from.end() ? 0 : std::min(seen->second, whole.size());
        text += whole.substr(start);
    }
    return text;
}

std::map<std::string, std::size_t> logSizes(const std::filesystem::path& logs) {
    std::map<std::string, std::size_t> sizes;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(logs, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        sizes[it->path().string()] = static_cast<std::size_t>(it->file_size(error));
    return sizes;
}

// The last lines of a log, for a failure's message.
std::string tail(const std::string& log) { return log.size() > 5000 ? log.substr(log.size() - 5000) : log; }

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

QRect geometryOf(const QString& id) {
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {"-id", id});
    process.waitForFinished(10000);
    std::map<QString, int> values;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        const QStringList pair = line.trimmed().split(QStringLiteral(": "));
        if (pair.size() == 2) values[pair[0].trimmed()] = pair[1].trimmed().toInt();
    }
    return QRect(values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"]);
}

// The program's window as the screen shows it, kept as name.png.
QImage keepWindowPicture(const QString& window, const char* name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage image = screen ? screen->grabWindow(0).toImage().copy(geometryOf(window)) : QImage();
    image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
    return image;
}

// One run of the program on the case's home and data root.
class Session {
public:
    Session(const std::vector<std::string>& environment, const std::filesystem::path& logs)
        : m_logs(logs), m_before(logSizes(logs)), m_program(environment) {}

    Program& program() { return m_program; }
    // The log written since this run began.
    std::string log() const { return logText(m_logs, m_before); }
    bool logged(const std::string& line, int limitMs = 60000) const {
        return waitUntil([&] { return log().find(line) != std::string::npos; }, limitMs);
    }
    // The program's main window, active, for the keys that follow.
    QString activeWindow() {
        if (!waitForWindow("Mirelk VPN")) return {};
        QString id;
        waitUntil([&] { return !(id = run({"search", "--onlyvisible", "--name", "^Mirelk VPN$"}).section('\n', 0, 0)).isEmpty(); },
                  20000);
        for (int attempt = 0; attempt < 5 && !id.isEmpty(); ++attempt) {
            run({"windowactivate", "--sync", id});
            if (waitUntil([&] { return run({"getactivewindow"}) == id; }, 5000)) return id;
        }
        return {};
    }

private:
    std::filesystem::path m_logs;
    std::map<std::string, std::size_t> m_before;
    Program m_program;
};

bool type(const QString& text) {
    bool ok = false;
    run({"type", "--delay", "40", text}, &ok);
    return ok;
}

bool keys(const QStringList& names) {
    for (const QString& name : names) {
        bool ok = false;
        run({"key", "--clearmodifiers", name}, &ok);
        if (!ok) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
}

} // namespace

class LoginPageUser : public gui_test::ManagedDisplayTest {
protected:
    void SetUp() override {
        ManagedDisplayTest::SetUp();
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    }
};

TEST_F(LoginPageUser, RegisterThenSignInAfterARestartAndAWrongPassword) {
    const test_support::TempDir home;
    const std::filesystem::path data = home / "root" / "public-data";
    std::vector<std::string> environment = gui_test::ownEnvironment(home.path(), (home / "root").string());
    // A session bus that is not there: no secret service, as on a bare desktop.
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home / "no-bus").string());
    const QString login = QStringLiteral("alice");
    const QString password = QStringLiteral("Tr0ub4dour-pass");
    const QString wrong = QStringLiteral("wrong-Pa55word");

    {
        // First start, no profile: the card asks for a registration.
        Session first(environment, data / "logs");
        const QString window = first.activeWindow();
        ASSERT_FALSE(window.isEmpty()) << windowTree();
        ASSERT_TRUE(first.logged("--- Prepare, profiles listed: false")) << tail(first.log());
        ASSERT_TRUE(type(login));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        keepWindowPicture(window, "login_user_registration_card");
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(type(password));
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(type(password));
        // Continue, consent, Register, the acknowledgement's OK.
        ASSERT_TRUE(keys({"Return", "space", "Return"}));
        keepWindowPicture(window, "login_user_acknowledgement");
        ASSERT_TRUE(keys({"Return"}));
        ASSERT_TRUE(first.logged("[Accounts] Created new profile")) << tail(first.log());
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        // The two acknowledgements of the recovery phrase, then Continue.
        ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
        ASSERT_TRUE(first.logged("--- Auth end")) << tail(first.log());
        ASSERT_TRUE(first.logged("begin fill main actor data"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        keepWindowPicture(window, "login_user_after_registration");
        EXPECT_EQ(first.program().terminate(), 0);
    }
    {
        // A restart: the profile is listed, the store has no hash; a wrong
        // password ends in the error dialog.
        Session second(environment, data / "logs");
        const QString window = second.activeWindow();
        ASSERT_FALSE(window.isEmpty()) << windowTree();
        ASSERT_TRUE(second.logged("--- Prepare, profiles listed: true")) << tail(second.log());
        ASSERT_TRUE(second.logged("[keyChain] Error:"));
        ASSERT_TRUE(type(login));
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(type(wrong));
        ASSERT_TRUE(keys({"Return", "space", "Return"}));
        ASSERT_TRUE(second.logged("--- Login error 0")) << tail(second.log());
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        keepWindowPicture(window, "login_user_wrong_password");
        EXPECT_EQ(second.log().find("--- Auth end"), std::string::npos);
        EXPECT_EQ(second.program().terminate(), 0);
    }
    {
        Session third(environment, data / "logs");
        const QString window = third.activeWindow();
        ASSERT_FALSE(window.isEmpty()) << windowTree();
        ASSERT_TRUE(third.logged("[keyChain] Error:")) << tail(third.log());
        ASSERT_TRUE(type(login));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        keepWindowPicture(window, "login_user_sign_in_card");
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(type(password));
        ASSERT_TRUE(keys({"Return", "space", "Return"}));
        ASSERT_TRUE(third.logged("--- Auth end")) << tail(third.log());
        ASSERT_TRUE(third.logged("begin fill main actor data"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        keepWindowPicture(window, "login_user_after_sign_in");
        EXPECT_EQ(third.program().terminate(), 0);
    }

    // Nothing secret in any log of the three runs.
    const std::string log = logText(data / "logs");
    ASSERT_FALSE(log.empty());
    const std::string hash = WelcomePage::credentialsHash(login.toUtf8(), password.toUtf8()).toStdString();
    const std::string wrongHash = WelcomePage::credentialsHash(login.toUtf8(), wrong.toUtf8()).toStdString();
    ASSERT_EQ(hash.size(), 64u);
    for (const std::string& secret : {password.toStdString(), wrong.toStdString(), hash, wrongHash})
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log holds " << secret;
    EXPECT_EQ(occurrences(log, "--- Auth end"), 2u);
}
