// A new user as the issue met one: the program's own start-up on a fresh data
// root, under the tests' X server with a window manager, driven by xdotool.
// With no peer at all, after a registration at the real login card, every
// page that waits on the network says why and how to join one: the VPN
// page's location pop-up, the Locations page, the user-name field, and the
// storage page's New Folder (whose refusal shows the error look). Then the
// real program joins a founded console network by the way the README gives,
// `--connect-to-node <address>` alone on its command line: it stores the
// address, dials it at the sign-in, takes the founder's network id, and
// dials it again at a later start without the option.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/client/gui_startup.h"
#include "gui_harness.h"
#include "window_input.h"
#include "program_run.h"
#include "program_session.h"
#include "support/console_network.h"
#include "support/temp_dir.h"

using gui_test::spinUntil;
using gui_test::keys;
using gui_test::type;
using gui_test::clickOnceStill;

namespace {

const QString kNoPeer = QStringLiteral("No peer yet. To join a network, start Mirelk with a node's address:");
const QString kJoin = QStringLiteral("mirelk --connect-to-node <address>");

QQuickItem* shown(QObject* under, const char* name) { return under ? gui_test::shownItem(under, name) : nullptr; }

QRect whole(QQuickWindow* window) { return QRect(0, 0, window->width(), window->height()); }

// The window at a size, once its content has taken it.
bool resizeTo(QQuickWindow* window, int width, int height) {
    window->resize(width, height);
    return spinUntil([&] {
        return window->contentItem()->width() == width && window->contentItem()->height() == height;
    }, 10000);
}

// The theme as the window's own document sets it at start from the store.
bool setDarkTheme(QQuickWindow* window, bool dark) {
    QQmlExpression set(qmlContext(window), window,
                       QStringLiteral("Colors.isDarkTheme = ") + (dark ? "true" : "false") + "; Colors.isDarkTheme");
    const bool now = set.evaluate().toBool();
    spinUntil([] { return false; }, 300);
    return !set.hasError() && now == dark;
}

// The window's picture at 1280 x 800 and at 400 x 800, kept as
// name_<width>_<theme>; back at 1280 x 800 after it.
void keepBothWidths(QQuickWindow* window, const std::string& name, const char* theme) {
    for (const int width : {1280, 400}) {
        ASSERT_TRUE(resizeTo(window, width, 800)) << width;
        spinUntil([] { return false; }, 600);
        gui_test::keepPicture(window, (name + "_" + std::to_string(width) + "_" + theme).c_str(), whole(window));
    }
    ASSERT_TRUE(resizeTo(window, 1280, 800));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void finishTours(QSettings& settings) {
    for (const char* key : {"onboard_finished", "onboard_vpn_finished", "onboard_dfs_finished",
                            "onboard_wallet_finished"})
        settings.setValue(QString::fromLatin1(key), true);
    settings.sync();
}

} // namespace

class NewUserReal : public gui_test::ManagedDisplayStoreTest {
protected:
    void SetUp() override {
        ManagedDisplayStoreTest::SetUp();
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    }
    void TearDown() override { ::unsetenv("TARVEL_DATA_ROOT"); }
};

TEST_F(NewUserReal, WithNoPeerEveryWaitingPageSaysWhyAndHowToJoin) {
    {
        QSettings settings;
        finishTours(settings);
    }
    const test_support::TempDir root;
    ::setenv("TARVEL_DATA_ROOT", root.path().c_str(), 1);
    GuiStartup startup;
    startup.prepare();
    startup.load();
    ASSERT_EQ(startup.firstWindow(), GuiStartup::FirstWindow::Main);
    ASSERT_FALSE(startup.engine()->rootObjects().isEmpty());
    auto* window = qobject_cast<QQuickWindow*>(startup.engine()->rootObjects().first());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(spinUntil([&] { return window->isExposed(); }));
    ASSERT_TRUE(resizeTo(window, 1280, 800));
    TarvelController* controller = startup.controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    ASSERT_TRUE(gui_test::activate(window));

    // Registration at the card, typed.
    QQuickItem* login = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (login = shown(window, "loginField")) != nullptr; }, 30000));
    ASSERT_TRUE(spinUntil([&] { return !shown(window, "loginWaiter"); }, 30000));
    ASSERT_TRUE(clickOnceStill(window, login));
    const QString password = QStringLiteral("Tr0ub4dour-pass");
    ASSERT_TRUE(type(QStringLiteral("alice")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(password));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(password));
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(gui_test::phraseScreenTakesKeys(window)) << "the recovery phrase's screen";
    ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
    QQuickItem* loginPage = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(loginPage, nullptr);
    ASSERT_TRUE(spinUntil([&] { return !loginPage->isVisible() && shown(window, "menuSettings"); }, 60000))
        << "signed in: the menu shows";
    ClientController* ui = controller->uiController();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->networkSockets(), 0) << "this case's namespace holds no peer";
    gui_test::keepPicture(window, "new_user_signed_in", whole(window));
    // A registration starts the welcome tour and the pages' tours afresh;
    // they are marked done as their last steps mark them, so the pages
    // take clicks.
    QObject* appSettings = window->property("appSettings").value<QObject*>();
    ASSERT_NE(appSettings, nullptr);
    for (const char* key : {"onboard_finished", "onboard_vpn_finished", "onboard_dfs_finished",
                            "onboard_wallet_finished"})
        ASSERT_TRUE(appSettings->setProperty(key, true)) << key;
    spinUntil([] { return false; }, 800);

    const auto noteSays = [&](QObject* under, const char* name) {
        QQuickItem* note = nullptr;
        const bool there = spinUntil([&] { return (note = shown(under, name)) != nullptr; }, 15000);
        QQuickItem* command = there ? shown(note, "networkWaitCommand") : nullptr;
        return there && note->property("text").toString() == kNoPeer && note->height() > 0 && command &&
               command->property("text").toString() == kJoin;
    };

    for (const bool dark : {true, false}) {
        const char* theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        ASSERT_TRUE(setDarkTheme(window, dark));

        // The VPN page's location pop-up: no country, and why.
        ASSERT_TRUE(clickOnceStill(window, shown(window, "menuVpn")));
        QQuickItem* card = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (card = shown(window, "locationCardMouse")) != nullptr; }));
        ASSERT_TRUE(clickOnceStill(window, card));
        QObject* popup = window->findChild<QObject*>(QStringLiteral("selectLocationPopup"));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(spinUntil([&] { return popup->property("opened").toBool(); })) << "the pop-up opens";
        EXPECT_TRUE(shown(popup, "popupSpinner"));
        EXPECT_TRUE(noteSays(popup, "popupWaitNote")) << "the pop-up says why it waits";
        gui_test::keepPicture(window, (std::string("new_user_location_popup_1280_") + theme).c_str(), whole(window));
        ASSERT_TRUE(keys({"Escape"}));
        ASSERT_TRUE(spinUntil([&] { return !popup->property("visible").toBool(); }));

        // The Locations page.
        ASSERT_TRUE(clickOnceStill(window, shown(window, "menuLocations")));
        QQuickItem* locations = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (locations = shown(window, "locationsPage")) != nullptr; }));
        EXPECT_TRUE(noteSays(locations, "locationsWaitNote")) << "the Locations page says why it waits";
        keepBothWidths(window, "new_user_locations", theme);

        // The storage page: New Folder opens nothing and says why, with the
        // error look.
        ASSERT_TRUE(clickOnceStill(window, shown(window, "menuStorage")));
        QQuickItem* storage = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (storage = shown(window, "dfsPage")) != nullptr; }));
        QQuickItem* newFolder = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (newFolder = shown(storage, "newFolderMouse")) != nullptr; }, 30000));
        QObject* banner = window->findChild<QObject*>(QStringLiteral("notificationToolTip"));
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(clickOnceStill(window, newFolder));
        ASSERT_TRUE(spinUntil([&] { return banner->property("visible").toBool(); }));
        EXPECT_EQ(banner->property("message").toString(),
                  QStringLiteral("Waiting for network connection\nNo peer yet. The Locations page says how to join a "
                                 "network."));
        EXPECT_EQ(banner->property("currentType").toInt(), 7) << "the error look, not the success mark";
        EXPECT_FALSE(shown(window, "newFolderDialog")) << "no dialog without a peer";
        gui_test::keepPicture(window, (std::string("new_user_storage_new_folder_1280_") + theme).c_str(),
                              whole(window));

        // Settings, Account, the user name: the field waits, and says why.
        ASSERT_TRUE(clickOnceStill(window, shown(window, "menuSettings")));
        QQuickItem* settings = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (settings = shown(window, "settingsPage")) != nullptr; }));
        // The stack takes no click while a section slides in, and on a loaded
        // machine the slide can stall long enough to look still.
        QQuickItem* stack = shown(settings, "stackview");
        ASSERT_NE(stack, nullptr);
        const auto settled = [&] { return spinUntil([&] { return !stack->property("busy").toBool(); }); };
        ASSERT_TRUE(settled());
        if (!shown(settings, "usernamePage")) {
            ASSERT_TRUE(spinUntil([&] { return shown(settings, "accountCard") != nullptr; }));
            ASSERT_TRUE(clickOnceStill(window, shown(settings, "accountCard")));
            ASSERT_TRUE(spinUntil([&] { return shown(settings, "accountUsernameCard") != nullptr; }));
            ASSERT_TRUE(settled());
            ASSERT_TRUE(clickOnceStill(window, shown(settings, "accountUsernameCard")));
        }
        ASSERT_TRUE(spinUntil([&] { return shown(settings, "usernamePage") != nullptr; }));
        QQuickItem* field = shown(settings, "usernameTf");
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(noteSays(settings, "usernameWaitNote")) << "the user-name field says why it waits";
        keepBothWidths(window, "new_user_username", theme);
    }
    EXPECT_TRUE(setDarkTheme(window, true));
}

TEST_F(NewUserReal, JoinsTheNetworkNamedOnTheCommandLine) {
    test_support::ConsoleNetwork network(2, {MIRELK_PROGRAM, MIRELK_FOUND_NETWORK});
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(0, "1000"), "");
    ASSERT_EQ(network.start(0), "");
    const std::string founder = network.net().founder_address(1);

    const test_support::TempDir home;
    const std::filesystem::path data = home / "root" / "public-data";
    std::vector<std::string> environment = gui_test::ownEnvironment(home.path(), (home / "root").string());
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home / "no-bus").string());
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    {
        // Tours done, in the program's own store.
        std::filesystem::create_directories(home / "config" / "Velmor Group");
        QSettings settings(QString::fromStdString((home / "config" / "Velmor Group" / "MirelkVpn.conf").string()),
                           QSettings::IniFormat);
        finishTours(settings);
    }
    const auto inSecondNamespace = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), MIRELK_PROGRAM);
        return network.net().in_namespace(1, arguments);
    };
    const QString login = QStringLiteral("alice");
    const QString password = QStringLiteral("Tr0ub4dour-pass");
    {
        // The README's way: the window with that option alone.
        gui_test::ProgramSession first(environment, data / "logs", inSecondNamespace({"--connect-to-node", founder}));
        const QString window = first.activeWindow();
        ASSERT_FALSE(window.isEmpty()) << gui_test::windowTree();
        ASSERT_TRUE(first.logged("--- Prepare, profiles listed: false")) << gui_test::logTail(first.log());
        EXPECT_TRUE(first.logged("[Network] First node from the command line: " + founder));
        ASSERT_TRUE(gui_test::typeText(login));
        ASSERT_TRUE(gui_test::pressKeys({"Tab"}));
        ASSERT_TRUE(gui_test::typeText(password));
        ASSERT_TRUE(gui_test::pressKeys({"Tab"}));
        ASSERT_TRUE(gui_test::typeText(password));
        ASSERT_TRUE(gui_test::pressKeys({"Return", "space", "Return"}));
        ASSERT_TRUE(gui_test::pressKeys({"Return"}));
        ASSERT_TRUE(first.logged("[Accounts] Created new profile")) << gui_test::logTail(first.log());
        ASSERT_TRUE(first.logged("[Registration] The recovery phrase screen takes keys")) << gui_test::logTail(first.log());
        ASSERT_TRUE(gui_test::pressKeys({"space", "Tab", "space", "Return"}));
        ASSERT_TRUE(first.logged("--- Auth end")) << gui_test::logTail(first.log());
        // Dialled, and in the founder's network.
        EXPECT_TRUE(first.logged("[NetworkManager] Connect to " + founder)) << gui_test::logTail(first.log());
        EXPECT_TRUE(first.logged("[ActorIndex] Save network id: " + network.network_id(), 120000))
            << gui_test::logTail(first.log());
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        gui_test::keepScreenPicture(gui_test::windowGeometry(window), "new_user_joined");
        EXPECT_EQ(first.program().terminate(), 0);
    }
    const std::string stored = readFile(data / ".settings");
    EXPECT_NE(stored.find("first_node"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"" + founder + "\""), std::string::npos) << stored;
    {
        // A later start needs no option: the sign-in dials the stored node.
        gui_test::ProgramSession second(environment, data / "logs", inSecondNamespace({}));
        const QString window = second.activeWindow();
        ASSERT_FALSE(window.isEmpty()) << gui_test::windowTree();
        ASSERT_TRUE(second.logged("--- Prepare, profiles listed: true")) << gui_test::logTail(second.log());
        EXPECT_EQ(second.log().find("First node from the command line"), std::string::npos);
        ASSERT_TRUE(gui_test::typeSignIn(login, password));
        ASSERT_TRUE(second.logged("--- Auth end")) << gui_test::logTail(second.log());
        EXPECT_TRUE(second.logged("[NetworkManager] Connect to " + founder)) << gui_test::logTail(second.log());
        EXPECT_EQ(second.program().terminate(), 0);
    }
}
