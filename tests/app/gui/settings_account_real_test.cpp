// The account sections as a user reaches them in the main window, against
// the real root and client controllers with the node on a fresh data root,
// under the tests' X server with a window manager, driven by xdotool: the
// user registers at the login card, opens Settings, Account, the user name
// page, then Login and password, types a mismatched repeat (refused on the
// page), then a new pair, and the profile opens with the new pair only.
// The disconnect page is visited and left. Then the real program starts on
// that data root: at its login card the old pair is refused and the new one
// signs in. No Qt message and no log line holds a password.
// A second case exports the profile as a file into the folder chosen at HOME.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/data_path_config.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "program_session.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::keys;
using gui_test::type;
using gui_test::sceneRect;
using gui_test::clickOnceStill;
using gui_test::DataRoot;

namespace {

// Walks the visual tree depth first, a parent before its children and siblings in their order. A
// hidden item ends its branch, so nothing below it is found. A match is searched further, since
// items of the same name may be nested.
void collect(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) found.push_back(child);
        collect(child, name, found);
    }
}

// A null start gives an empty list, so the result of one lookup can be the start of the next.
std::vector<QQuickItem*> shownItems(QQuickItem* under, const char* name) {
    std::vector<QQuickItem*> found;
    if (under) collect(under, QString::fromLatin1(name), found);
    return found;
}

// The first match in the walk's order, or null when nothing of that name is visible.
QQuickItem* shownItem(QQuickItem* under, const char* name) {
    const std::vector<QQuickItem*> found = shownItems(under, name);
    return found.empty() ? nullptr : found.front();
}

QQuickItem* shownItem(QQuickWindow* window, const char* name) { return shownItem(window->contentItem(), name); }

// The stack's sections, bottom first, by object name.
QStringList sections(QQuickItem* stack) {
    // Asks the stack for each entry by index. An entry without an item, for example one not loaded
    // yet, becomes "?", so the list is always as long as the stack is deep and cannot be mistaken
    // for a shorter one.
    QStringList names;
    const int depth = stack->property("depth").toInt();
    for (int index = 0; index < depth; ++index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        names << (item ? item->objectName() : QStringLiteral("?"));
    }
    return names;
}

} // namespace

namespace {

// Every Qt message of the case, kept beside the usual output.
QStringList g_messages;
// Qt calls the handler on whichever thread logs, so both the append and the copy take this lock.
QMutex g_messagesLock;
QtMessageHandler g_previousHandler = nullptr;

// Only the append is under the lock; the earlier handler runs after it is released, so its output
// does not hold up other threads that log.
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        QMutexLocker lock(&g_messagesLock);
        g_messages << text;
    }
    // Null is possible for a moment: the handler is installed first, and the variable is set only
    // when that call returns.
    if (g_previousHandler) g_previousHandler(type, context, text);
}

// Captures from construction to destruction. The list and the earlier handler are globals, so only
// one capture may exist at a time; each new one starts with an empty list.
struct MessageCapture {
    MessageCapture() {
        g_messages.clear();
        g_previousHandler = qInstallMessageHandler(keepMessage);
    }
    ~MessageCapture() { qInstallMessageHandler(g_previousHandler); }
    // Hands out a copy made under the lock, so the caller can go through it while other threads
    // still log.
    QStringList messages() const {
        QMutexLocker lock(&g_messagesLock);
        return g_messages;
    }
};

// Clicks the field for focus, then types. The condition in between is never true, so that call is
// a plain pause of 200 ms that lets the focus settle before the first key. Without focus the text
// would go to another field.
bool typeInto(QQuickWindow* window, QQuickItem* field, const QString& text) {
    if (!clickOnceStill(window, field)) return false;
    spinUntil([] { return false; }, 200);
    return type(text);
}

// Registers "alice" with `password` at the login card, as a user types it,
// and waits until the main pages show; `menuSettings` is the menu's entry.
void registerAtTheCard(QQuickWindow* window, const QString& password, QQuickItem*& menuSettings) {
    // The function returns nothing because the ASSERT macros need that, so the menu entry goes out
    // through the reference. A failed assertion leaves only this function: callers must check
    // HasFatalFailure before they use the entry.
    QQuickItem* login = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (login = shownItem(window, "loginField")) != nullptr; }, 30000));
    // The field can be visible while the waiter still is, so the click is held back until the
    // waiter has gone.
    ASSERT_TRUE(spinUntil([&] { return !shownItem(window, "loginWaiter"); }, 30000));
    ASSERT_TRUE(clickOnceStill(window, login));
    ASSERT_TRUE(type(QStringLiteral("alice")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(password));
    ASSERT_TRUE(keys({"Tab"}));
    // The same text again for the repeat field, which Tab has just reached.
    ASSERT_TRUE(type(password));
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    ASSERT_TRUE(keys({"Return"}));
    // The keys below are meant for the phrase's screen; sent earlier they would go to whatever had
    // the focus before it.
    ASSERT_TRUE(gui_test::phraseScreenTakesKeys(window)) << "the recovery phrase's screen";
    ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
    // Found by findChild, not by shownItem, because the wait below needs the page after it has
    // been hidden.
    QQuickItem* loginPage = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(loginPage, nullptr);
    // The entry is looked up only once the login page is hidden, so success means both that the
    // page has gone and that the menu is there.
    ASSERT_TRUE(spinUntil([&] {
        return !loginPage->isVisible() && (menuSettings = shownItem(window, "menuSettings")) != nullptr;
    }, 60000)) << "signed in: the menu shows";
}

} // namespace

class SettingsAccountReal : public gui_test::ManagedDisplayStoreTest {};

// The first half runs the window inside this process and changes the pair; the second starts the
// program itself twice on the same data root. The order matters: the second half can pass only
// with what the first has stored.
TEST_F(SettingsAccountReal, SignInChangeLoginAndPasswordVisitTheAccountPagesAndSignInAgainAfterARestart) {
    const QString oldPassword = QStringLiteral("Tr0ub4dour-pass");
    const QString newPassword = QStringLiteral("Qz7-new-secret");
    // Differs from the new password in its last character only, so one BackSpace and a "t" put it
    // right later.
    const QString mismatched = QStringLiteral("Qz7-new-secreX");
    {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }
    // Declared outside the block below, since the program started afterwards needs the same
    // directory.
    DataRoot dataRoot;
    ASSERT_TRUE(dataRoot.applied());
    {
        // This block ends the window, the controller and its node before another process opens the
        // data root.
        MessageCapture capture;
        std::unique_ptr<TarvelController> controller;
        gui_test::WindowRun run(
            QStringLiteral("qrc:/Main.qml"),
            [&](QQmlEngine& engine, QQmlContext& context) {
                // The controller needs the engine, so it is made here and not before the run.
                controller = std::make_unique<TarvelController>(&engine, dataRoot.applied());
                context.setContextProperty("tarvelController", controller.get());
            },
            {QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/Settings.qml")});
        // Locals are destroyed in reverse order. The controller is declared before the run and
        // would outlive the engine it was made with; this object, declared after the run, resets
        // it while the engine still exists.
        struct Teardown {
            std::unique_ptr<TarvelController>& controller;
            ~Teardown() { controller.reset(); }
        } teardown{controller};
        QQuickWindow* window = run.window();
        ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
        ASSERT_TRUE(run.shown());
        ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
        // The keys come from outside the program and go to the active window, so this one has to
        // be active before any typing.
        ASSERT_TRUE(gui_test::activate(window));

        QQuickItem* menuSettings = nullptr;
        registerAtTheCard(window, oldPassword, menuSettings);
        if (HasFatalFailure()) return;
        ClientController* client = controller->uiController();
        // Shows that the old pair does open the profile now, which gives the later refusal its
        // meaning.
        ASSERT_TRUE(client->verifyPassword(QStringLiteral("alice"), oldPassword));

        // Settings, Account.
        ASSERT_TRUE(clickOnceStill(window, menuSettings));
        QQuickItem* page = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "settingsPage")) != nullptr; }));
        QQuickItem* stack = shownItem(page, "stackview");
        ASSERT_NE(stack, nullptr);
        // Waits for exactly these sections, bottom first, and for the end of the stack's
        // transition. The names alone may already match while the pages still slide, and a click
        // would then aim at a moving item. The long limit also covers the change of the pair,
        // which ends with a return to the account page.
        const auto settledOn = [&](const QStringList& names) {
            return spinUntil([&] { return sections(stack) == names && !stack->property("busy").toBool(); }, 60000);
        };
        const QString mainList = QStringLiteral("settingsMainList");
        const QString account = QStringLiteral("accountPage");
        ASSERT_TRUE(spinUntil([&] { return shownItem(page, "accountCard") != nullptr; }));
        ASSERT_TRUE(clickOnceStill(window, shownItem(page, "accountCard")));
        ASSERT_TRUE(settledOn({mainList, account}));
        QQuickItem* cards = shownItem(page, "accountCards");
        ASSERT_NE(cards, nullptr);
        EXPECT_EQ(cards->width(), 420);
        // A pause only, so that the picture shows the page at rest.
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, "settings_account_page", sceneRect(page));

        // The user name page: a refused name shows its line and sends nothing.
        ASSERT_TRUE(clickOnceStill(window, shownItem(page, "accountUsernameCard")));
        ASSERT_TRUE(settledOn({mainList, account, QStringLiteral("usernamePage")}));
        QQuickItem* nameField = shownItem(page, "usernameTf");
        ASSERT_NE(nameField, nullptr);
        // Whether the field can be used depends on the state of the node, so both outcomes are
        // accepted; a disabled field only leaves a note in the output.
        if (nameField->isEnabled()) {
            // Five characters, the longest name that "longer than 5" still refuses.
            ASSERT_TRUE(typeInto(window, nameField, QStringLiteral("abcde")));
            ASSERT_TRUE(clickOnceStill(window, shownItem(page, "usernameSave")));
            EXPECT_TRUE(spinUntil([&] {
                return shownItem(page, "txtUsernameError")->property("text").toString()
                       == QStringLiteral("Username must be longer than 5 characters");
            }));
        } else {
            std::cout << "[ NOTE     ] the name register is not ready on this node: the field stays disabled\n";
        }
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, "settings_account_username", sceneRect(page));
        ASSERT_TRUE(clickOnceStill(window, shownItem(page, "sectionBack")));
        ASSERT_TRUE(settledOn({mainList, account}));

        // Login and password: a mismatched repeat keeps Change off.
        ASSERT_TRUE(clickOnceStill(window, shownItem(page, "accountCredentialsCard")));
        const QString credentials = QStringLiteral("credentialsPage");
        ASSERT_TRUE(settledOn({mainList, account, credentials}));
        // The fields are looked up below this page and not the whole settings page, so an item of
        // the same name in another section cannot be taken.
        QQuickItem* credentialsPage = shownItem(page, "credentialsPage");
        ASSERT_TRUE(typeInto(window, shownItem(credentialsPage, "currentLoginTf"), QStringLiteral("alice")));
        ASSERT_TRUE(typeInto(window, shownItem(credentialsPage, "currentPasswordTf"), oldPassword));
        // Spaces on both sides on purpose: the checks after the change expect the stored login to
        // be "bob".
        ASSERT_TRUE(typeInto(window, shownItem(credentialsPage, "newLoginTf"), QStringLiteral("  bob ")));
        ASSERT_TRUE(typeInto(window, shownItem(credentialsPage, "newPasswordTf"), newPassword));
        ASSERT_TRUE(typeInto(window, shownItem(credentialsPage, "repeatPasswordTf"), mismatched));
        // The note about the mismatch is waited for first, so that the button is judged after the
        // page has dealt with the whole repeat.
        ASSERT_TRUE(spinUntil([&] { return shownItem(credentialsPage, "mismatchText") != nullptr; }));
        QQuickItem* change = shownItem(credentialsPage, "credentialsChange");
        ASSERT_NE(change, nullptr);
        EXPECT_FALSE(change->isEnabled());
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, "settings_account_credentials_mismatch", sceneRect(page));
        // The repeat field still has the focus with the cursor at the end: "secreX" loses its X
        // and the "t" makes it "secret". Any click added between would send these keys elsewhere.
        ASSERT_TRUE(keys({"BackSpace"}));
        ASSERT_TRUE(type(QStringLiteral("t")));
        ASSERT_TRUE(spinUntil([&] { return change->isEnabled(); })) << "the repeat matches";
        EXPECT_EQ(shownItem(credentialsPage, "mismatchText"), nullptr);
        ASSERT_TRUE(clickOnceStill(window, change));
        // Fetched before the wait so that its message can be part of the failure text if the page
        // does not go back.
        QObject* toolTip = window->findChild<QObject*>(QStringLiteral("notificationToolTip"));
        ASSERT_NE(toolTip, nullptr);
        // The page leaves the stack by itself after the change; no back button is pressed here.
        ASSERT_TRUE(settledOn({mainList, account}))
            << sections(stack).join(",").toStdString() << "; notice: \""
            << toolTip->property("message").toString().toStdString() << "\"; Change enabled: " << change->isEnabled();
        EXPECT_EQ(toolTip->property("message").toString(), QStringLiteral("Login and password changed"));
        // The profile opens with the new pair (the login trimmed) and no longer with the old.
        EXPECT_TRUE(client->verifyPassword(QStringLiteral("bob"), newPassword));
        EXPECT_FALSE(client->verifyPassword(QStringLiteral("alice"), oldPassword));
        // The check itself does not trim: the login as typed, spaces included, must not open the
        // profile.
        EXPECT_FALSE(client->verifyPassword(QStringLiteral("  bob "), newPassword));
        // A key that is absent reads as false too, so this holds both when autologin was switched
        // off and when it was never set.
        EXPECT_FALSE(QSettings().value(QStringLiteral("autologin")).toBool());

        // The disconnect page, and back without a step.
        ASSERT_TRUE(clickOnceStill(window, shownItem(page, "accountDisconnectCard")));
        ASSERT_TRUE(settledOn({mainList, account, QStringLiteral("disconnectPage")}));
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, "settings_account_disconnect", sceneRect(page));
        // Searched below the disconnect page, since the back button has the same name in the other
        // sections.
        ASSERT_TRUE(clickOnceStill(window, shownItem(shownItem(page, "disconnectPage"), "sectionBack")));
        ASSERT_TRUE(settledOn({mainList, account}));
        EXPECT_TRUE(client->verifyPassword(QStringLiteral("bob"), newPassword)) << "still on the device";

        EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
        // The mismatched repeat is searched for as well: it is one character away from the real
        // password and would give it away almost as surely.
        for (const QString& message : capture.messages())
            for (const QString& secret : {oldPassword, newPassword, mismatched})
                EXPECT_FALSE(message.contains(secret)) << message.toStdString();
    }
    if (HasFatalFailure()) return;

    // A restart of the real program on that data root: at the login card the
    // old pair is refused and the new one signs in.
    const test_support::TempDir home;
    std::vector<std::string> environment = gui_test::ownEnvironment(home.path(), dataRoot.path().string());
    // No secret service on the session: the card asks for the pair.
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home / "no-bus").string());
    const std::filesystem::path logs = dataRoot.path() / "public-data" / "logs";
    // One start of the program, from its window to its exit. The outcome is a piece of the log
    // that must appear after the typing; the picture is only kept. As with the helper above, a
    // failed assertion leaves just this function, so each call is followed by a check.
    const auto signIn = [&](const QString& login, const QString& password, const char* outcome, const char* picture) {
        gui_test::ProgramSession session(environment, logs);
        const QString id = session.activeWindow();
        ASSERT_FALSE(id.isEmpty()) << gui_test::windowTree();
        // Both lines are awaited before typing: the first shows that the profiles were read, the
        // second that no stored pair could be fetched, so the card is left waiting for the user.
        ASSERT_TRUE(session.logged("--- Prepare, profiles listed: true")) << gui_test::logTail(session.log());
        ASSERT_TRUE(session.logged("[keyChain] Error:")) << gui_test::logTail(session.log());
        ASSERT_TRUE(gui_test::typeSignIn(login, password));
        ASSERT_TRUE(session.logged(outcome)) << gui_test::logTail(session.log());
        // The log line may come before the window has drawn the result, so the picture waits a
        // little longer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        gui_test::keepScreenPicture(gui_test::windowGeometry(id), picture);
        // The program must end with code 0 here, also because the next start uses the same data
        // root.
        EXPECT_EQ(session.program().terminate(), 0);
    };
    // The refusal comes first, so the later sign-in also shows that a refused attempt does not
    // lock out the right pair.
    signIn(QStringLiteral("alice"), oldPassword, "--- Login error 0", "settings_account_restart_old_pair");
    if (HasFatalFailure()) return;
    signIn(QStringLiteral("bob"), newPassword, "--- Auth end", "settings_account_restart_new_pair");
    if (HasFatalFailure()) return;

    // No log line of the three runs holds a password used.
    const std::string log = gui_test::logText(logs);
    // Without this an empty log would pass the searches below without proving anything.
    ASSERT_FALSE(log.empty());
    // The first and the last place are equal only if the text occurs once. Both would also be
    // equal if it were absent, but the first start has already waited for it.
    EXPECT_EQ(log.find("--- Login error 0"), log.rfind("--- Login error 0")) << "one refusal";
    for (const QString& secret : {oldPassword, newPassword, mismatched})
        EXPECT_EQ(log.find(secret.toStdString()), std::string::npos) << "the log holds " << secret.toStdString();
}

namespace {

// A button of a window's scene, overlay included, by its text.
QQuickItem* buttonWithText(QQuickItem* under, const QString& text) {
    // Goes depth first through visible items and stops at the first button whose text is exactly
    // the one given. The type is compared by name, since the button's class has no public header.
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->inherits("QQuickAbstractButton") && child->property("text").toString() == text) return child;
        if (QQuickItem* found = buttonWithText(child, text)) return found;
    }
    return nullptr;
}

// HOME set for the case (where the folder chooser starts), the previous one
// back after it.
class HomeFolder {
public:
    explicit HomeFolder(const QString& path) : m_previous(qgetenv("HOME")) {
        ::setenv("HOME", QFile::encodeName(path).constData(), 1);
    }
    ~HomeFolder() { ::setenv("HOME", m_previous.constData(), 1); }

private:
    // Kept as raw bytes, so the path goes back exactly as it was, whatever its encoding.
    QByteArray m_previous;
};

} // namespace

// Signed in, Settings, Account, Export profile, As a file: both boxes
// ticked, the folder chooser opens at HOME, a folder whose name holds a
// space and a non-ASCII letter, and HOME is accepted; the file appears there.
TEST_F(SettingsAccountReal, ExportTheProfileAsAFileIntoTheFolderChosenAtHome) {
    const QString password = QStringLiteral("Tr0ub4dour-pass");
    {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }
    // Declared first and so destroyed last: messages logged while the controller and the window
    // are taken down still pass through the capture.
    MessageCapture capture;
    // Declared before the HOME change below, so HOME points back to its earlier place before this
    // directory is removed.
    const test_support::TempDir homes;
    const QString home = QString::fromStdString(homes.path().string()) + QStringLiteral("/My Docs \u00e9");
    ASSERT_TRUE(QDir().mkpath(home));
    // HOME belongs to the whole process and is set before the window is made, so whatever reads it
    // later sees the new folder.
    const HomeFolder homeFolder(home);
    DataRoot dataRoot;
    ASSERT_TRUE(dataRoot.applied());
    std::unique_ptr<TarvelController> controller;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            controller = std::make_unique<TarvelController>(&engine, dataRoot.applied());
            context.setContextProperty("tarvelController", controller.get());
        },
        {QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/Settings.qml"),
         QStringLiteral("/UI/Pages/ExportColumn.qml"), QStringLiteral("/UI/Pages/ExportPage.qml")});
    // Resets the controller before the run and its engine are destroyed, as in the first case.
    struct Teardown {
        std::unique_ptr<TarvelController>& controller;
        ~Teardown() { controller.reset(); }
    } teardown{controller};
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    ASSERT_TRUE(gui_test::activate(window));
    QQuickItem* menuSettings = nullptr;
    registerAtTheCard(window, password, menuSettings);
    if (HasFatalFailure()) return;

    // Settings, Account, Export profile, As a file.
    ASSERT_TRUE(clickOnceStill(window, menuSettings));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "settingsPage")) != nullptr; }));
    QQuickItem* stack = shownItem(page, "stackview");
    ASSERT_NE(stack, nullptr);
    const auto settledOn = [&](const QStringList& names) {
        return spinUntil([&] { return sections(stack) == names && !stack->property("busy").toBool(); }, 60000);
    };
    ASSERT_TRUE(spinUntil([&] { return shownItem(page, "accountCard") != nullptr; }));
    ASSERT_TRUE(clickOnceStill(window, shownItem(page, "accountCard")));
    ASSERT_TRUE(settledOn({"settingsMainList", "accountPage"}));
    ASSERT_TRUE(clickOnceStill(window, shownItem(page, "accountExportCard")));
    ASSERT_TRUE(settledOn({"settingsMainList", "accountPage", "exportMethodsPage"}));
    spinUntil([] { return false; }, 300);
    ASSERT_TRUE(clickOnceStill(window, shownItem(page, "exportFileCard")));
    // The export dialog is a window of its own, found through the object tree of the main one;
    // from here on clicks and lookups name the dialog.
    auto* dialog = window->findChild<QQuickWindow*>(QStringLiteral("exportDialog"));
    ASSERT_NE(dialog, nullptr);
    // A window can exist before it is on the screen, and a real click only reaches it once it is
    // exposed.
    ASSERT_TRUE(spinUntil([&] { return dialog->isExposed(); })) << "the export window opens";
    spinUntil([] { return false; }, 500);

    // Both boxes, then Export profile.
    QQuickItem* exportButton = shownItem(dialog, "exportAction");
    ASSERT_NE(exportButton, nullptr);
    // Nothing is ticked yet, so the button must be off; it is checked again after both boxes.
    EXPECT_FALSE(exportButton->isEnabled());
    for (const char* box : {"protectCheckBox", "protectCheckBox2"}) {
        QQuickItem* item = shownItem(dialog, box);
        ASSERT_NE(item, nullptr) << box;
        // The click goes to the small box inside the item and not to the middle of the whole item,
        // which may be its text.
        ASSERT_TRUE(clickOnceStill(dialog, shownItem(item, "box"))) << box;
        // Each tick is awaited before the next click, so a click that did not register is reported
        // with the name of its box.
        ASSERT_TRUE(spinUntil([&] { return item->property("checked").toBool(); }, 5000)) << box;
    }
    ASSERT_TRUE(spinUntil([&] { return exportButton->isEnabled(); }, 5000));
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(dialog, "export_real_file_ticked", sceneRect(exportButton));
    ASSERT_TRUE(clickOnceStill(dialog, exportButton));

    // The folder chooser opens at HOME; accepted there.
    auto* chooser = window->findChild<QQuickWindow*>(QStringLiteral("exportFolderChooser"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(spinUntil([&] { return chooser->isExposed(); })) << "the folder chooser opens";
    // The search starts one level above the content item where there is one, so that buttons
    // placed beside the content are found too.
    QQuickItem* scene = chooser->contentItem()->parentItem() ? chooser->contentItem()->parentItem() : chooser->contentItem();
    QQuickItem* accept = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (accept = buttonWithText(scene, QStringLiteral("Save here"))) != nullptr; }));
    spinUntil([] { return false; }, 500);
    gui_test::keepPicture(chooser, "export_real_chooser", sceneRect(accept));
    // HOME is empty: the folder shown is the answer, so "Save here" is
    // enabled there, and stays so once the chooser has listed it.
    ASSERT_TRUE(spinUntil([&] { return accept->isEnabled(); }, 10000)) << "the empty HOME itself can be chosen";
    spinUntil([] { return false; }, 500);
    // Checked a second time after the pause, because the listing of an empty folder could switch
    // the button off again after the first look.
    EXPECT_TRUE(accept->isEnabled()) << "still enabled after the listing";
    gui_test::keepPicture(chooser, "export_real_chooser_home_picked", sceneRect(accept));
    ASSERT_TRUE(clickOnceStill(chooser, accept));

    // The file, in HOME, private, holding what the controller exports.
    QStringList files;
    // The file is written some time after the click, so the folder is listed again on each poll;
    // the names of the last listing stay in the list for the checks below.
    ASSERT_TRUE(spinUntil([&] {
        files = QDir(home).entryList({QStringLiteral("Mirelk_*.profile")}, QDir::Files);
        return !files.isEmpty();
    }, 15000)) << "no profile file in " << home.toStdString();
    ASSERT_EQ(files.size(), 1);
    // Four digits, then five groups of an underscore and two digits:
    // Mirelk_0000_11_22_33_44_55.profile would match, a name with one group fewer would not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Mirelk_\\d{4}(_\\d\\d){5}\\.profile$")).match(files.first()).hasMatch())
        << files.first().toStdString();
    const QString path = home + "/" + files.first();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Asked for after the file was written, so the equality below also needs the controller to
    // export the same text each time.
    const QByteArray exported = controller->exportedData().toUtf8();
    // Two empty texts would be equal, and an empty text counts as contained in every message, so
    // both this comparison and the last loop rest on the content not being empty.
    EXPECT_FALSE(written.isEmpty());
    EXPECT_EQ(written, exported);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type and keeps the permission bits; 0600 means that the owner can
    // read and write and nobody else has access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Hidden entries are listed too, so a leftover temporary file or a settings folder created in
    // HOME would make this fail.
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files) << "nothing else";
    EXPECT_TRUE(spinUntil([&] { return !dialog->isVisible() && !chooser->isVisible(); }, 5000));
    QObject* toolTip = window->findChild<QObject*>(QStringLiteral("notificationToolTip"));
    ASSERT_NE(toolTip, nullptr);
    EXPECT_EQ(toolTip->property("message").toString(), QStringLiteral("Profile successfully saved to file!"));

    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
    // Here the exported text is searched for besides the password, since the whole profile in a
    // message would reveal as much as the file does.
    for (const QString& message : capture.messages()) {
        EXPECT_FALSE(message.contains(password)) << message.toStdString();
        EXPECT_FALSE(message.toUtf8().contains(exported)) << "the exported text in a message";
    }
}
