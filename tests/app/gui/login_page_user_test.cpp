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

#include "SRC/client/welcome_page.h"
#include "gui_harness.h"
#include "program_run.h"
#include "program_session.h"
#include "support/temp_dir.h"

using gui_test::Program;
using gui_test::waitForWindow;
using gui_test::windowTree;

namespace {

using gui_test::logTail;
using gui_test::logText;
using gui_test::pressKeys;
using gui_test::typeText;
using Session = gui_test::ProgramSession;

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// The program's window as the screen shows it, kept as name.png.
QImage keepWindowPicture(const QString& window, const char* name) {
    return gui_test::keepScreenPicture(gui_test::windowGeometry(window), name);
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
        ASSERT_TRUE(first.logged("--- Prepare, profiles listed: false")) << logTail(first.log());
        ASSERT_TRUE(typeText(login));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        keepWindowPicture(window, "login_user_registration_card");
        ASSERT_TRUE(pressKeys({"Tab"}));
        ASSERT_TRUE(typeText(password));
        ASSERT_TRUE(pressKeys({"Tab"}));
        ASSERT_TRUE(typeText(password));
        // Continue, consent, Register, the acknowledgement's OK.
        ASSERT_TRUE(pressKeys({"Return", "space", "Return"}));
        keepWindowPicture(window, "login_user_acknowledgement");
        ASSERT_TRUE(pressKeys({"Return"}));
        ASSERT_TRUE(first.logged("[Accounts] Created new profile")) << logTail(first.log());
        ASSERT_TRUE(first.logged("[Registration] The recovery phrase screen takes keys")) << logTail(first.log());
        // The two acknowledgements of the recovery phrase, then Continue.
        ASSERT_TRUE(pressKeys({"space", "Tab", "space", "Return"}));
        ASSERT_TRUE(first.logged("--- Auth end")) << logTail(first.log());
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
        ASSERT_TRUE(second.logged("--- Prepare, profiles listed: true")) << logTail(second.log());
        ASSERT_TRUE(second.logged("[keyChain] Error:"));
        ASSERT_TRUE(typeText(login));
        ASSERT_TRUE(pressKeys({"Tab"}));
        ASSERT_TRUE(typeText(wrong));
        ASSERT_TRUE(pressKeys({"Return", "space", "Return"}));
        ASSERT_TRUE(second.logged("--- Login error 0")) << logTail(second.log());
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        keepWindowPicture(window, "login_user_wrong_password");
        EXPECT_EQ(second.log().find("--- Auth end"), std::string::npos);
        EXPECT_EQ(second.program().terminate(), 0);
    }
    {
        Session third(environment, data / "logs");
        const QString window = third.activeWindow();
        ASSERT_FALSE(window.isEmpty()) << windowTree();
        ASSERT_TRUE(third.logged("[keyChain] Error:")) << logTail(third.log());
        ASSERT_TRUE(typeText(login));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        keepWindowPicture(window, "login_user_sign_in_card");
        ASSERT_TRUE(pressKeys({"Tab"}));
        ASSERT_TRUE(typeText(password));
        ASSERT_TRUE(pressKeys({"Return", "space", "Return"}));
        ASSERT_TRUE(third.logged("--- Auth end")) << logTail(third.log());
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
