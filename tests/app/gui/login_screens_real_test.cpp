// The login page's registration, welcome and chooser screens as a user meets
// them in the main window, against the real root controller with its node on
// a fresh data root, under the tests' X server with a window manager, clicked
// through xdotool: a first start on a narrow window greets the user; Get
// started leads to the card, which registers a profile; the recovery phrase
// screen shows the profile's 24 words and HEX, copies the words to the
// clipboard alone (not the selection) marked secret, and Continue signs in.
// After a logout the same credentials register a second profile, and after
// another a sign-in with them opens the chooser with both; a pick signs in
// to it and is remembered. There is no secret service on the session: the
// credential store fails, and the page goes on. A profile is restored from
// a seed phrase made by python3-mnemonic, pasted into the import screen: a
// phrase with two words swapped is refused, the right one imports, signs in
// once the auto-login question is answered, and its words come back.

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/data_path_config.h"
#include "gui_harness.h"
#include "managers/account_controller.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::sceneRect;
using gui_test::DataRoot;

namespace {

constexpr int kNodeLimitMs = 90000;

// Walks the item tree: a repeater's rows have no object parent to search.
void collectShown(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& found) {
    if (!item || !item->isVisible()) return;
    if (item->objectName() == name) found.push_back(item);
    for (QQuickItem* child : item->childItems()) collectShown(child, name, found);
}

std::vector<QQuickItem*> shownItems(QQuickWindow* window, const char* name) {
    std::vector<QQuickItem*> items;
    collectShown(window->contentItem(), QString::fromLatin1(name), items);
    return items;
}

QQuickItem* shownItem(QQuickWindow* window, const char* name) {
    const std::vector<QQuickItem*> items = shownItems(window, name);
    return items.empty() ? nullptr : items.front();
}

QPoint screenPoint(QQuickWindow* window, QQuickItem* item) {
    return window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// The mouse over the item, as a user's.
bool hover(QQuickWindow* window, QQuickItem* item) {
    const QPoint at = screenPoint(window, item);
    return gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

// A click where a user would click: the middle of the item, on the screen.
bool clickOn(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    const QPoint at = screenPoint(window, item);
    return gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The shown item of that name, once there, clicked.
bool click(QQuickWindow* window, const char* name) {
    QQuickItem* item = nullptr;
    if (!spinUntil([&] { return (item = shownItem(window, name)) != nullptr; }, 15000)) return false;
    // The layout settles before the pointer goes there.
    spinUntil([] { return false; }, 150);
    return clickOn(window, shownItem(window, name));
}

// The main window with the real root controller and the real login page.
class RealWindow {
public:
    RealWindow()
        : m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) {
                    m_controller = std::make_unique<TarvelController>(&engine, m_root.applied());
                    context.setContextProperty("tarvelController", m_controller.get());
                },
                {QStringLiteral("/UI/Pages/LoginPage.qml")}) {}
    ~RealWindow() { m_controller.reset(); }

    bool applied() const { return m_root.applied(); }
    TarvelController* controller() const { return m_controller.get(); }
    gui_test::WindowRun& run() { return m_run; }

private:
    DataRoot m_root;
    std::unique_ptr<TarvelController> m_controller;
    gui_test::WindowRun m_run;
};

class LoginScreensReal : public gui_test::ManagedDisplayStoreTest {
protected:
    void SetUp() override {
        ManagedDisplayStoreTest::SetUp();
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
        // No secret service, as on a bare desktop.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (m_home / "no-bus").string()).c_str(), 1);
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }

    test_support::TempDir m_home;
};

QQuickItem* loginPage(QQuickWindow* window) { return window->findChild<QQuickItem*>(QStringLiteral("loginPage")); }

// The card's credentials, as typed.
void fillIn(QQuickWindow* window, const QString& login, const QString& password, bool confirm) {
    const char* names[] = {"loginField", "passwordField", "confirmPasswordField"};
    for (const char* name : names) {
        if (!confirm && QString::fromLatin1(name) == "confirmPasswordField") continue;
        QQuickItem* field = shownItem(window, name);
        ASSERT_NE(field, nullptr) << name;
        field->setProperty("text", QString::fromLatin1(name) == "loginField" ? login : password);
    }
}

// The HEX shown whole in its box, beside the copy button and not under it,
// in both themes at the window's width and at a phone's (400×800); each
// photographed. The window goes back to its size.
void expectWholeHex(QQuickWindow* window, const QString& hex, const char* picture) {
    const QSize before = window->size();
    const struct Look {
        const char* name;
        bool dark;
        int width;
    } looks[] = {{"dark", true, before.width()}, {"light", false, before.width()}, {"dark_phone", true, 400},
                 {"light_phone", false, 400}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        QQmlExpression theme(qmlContext(window), window,
                             QStringLiteral("Colors.isDarkTheme = %1").arg(look.dark ? "true" : "false"));
        theme.evaluate();
        EXPECT_FALSE(theme.hasError()) << theme.error().toString().toStdString();
        window->resize(look.width, before.height());
        ASSERT_TRUE(spinUntil([&] { return window->width() == look.width; }, 10000)) << window->width();
        spinUntil([] { return false; }, 500);
        QQuickItem* field = shownItem(window, "hexField");
        QQuickItem* copy = field ? field->findChild<QQuickItem*>(QStringLiteral("copyIcon")) : nullptr;
        ASSERT_NE(field, nullptr);
        ASSERT_NE(copy, nullptr);
        // The item that draws the HEX, a text or an input line.
        QQuickItem* text = nullptr;
        for (QQuickItem* item : field->findChildren<QQuickItem*>())
            if ((item->inherits("QQuickText") || item->inherits("QQuickTextInput")) && item->isVisible()
                && item->property("text").toString() == hex)
                text = item;
        ASSERT_NE(text, nullptr) << "no item shows the HEX";
        const double left = text->property("leftPadding").toDouble();
        const double right = text->property("rightPadding").toDouble();
        const double top = text->property("topPadding").toDouble();
        const double bottom = text->property("bottomPadding").toDouble();
        const double contentWidth = text->property("contentWidth").toDouble();
        const double contentHeight = text->property("contentHeight").toDouble();
        EXPECT_LE(contentWidth, text->width() - left - right + 1.5) << "wider than its line: cut";
        EXPECT_LE(contentHeight, text->height() - top - bottom + 1.5) << "taller than its box: cut";
        EXPECT_FALSE(text->property("truncated").toBool());
        const QRectF ink = text->mapRectToScene(QRectF(left, top, contentWidth, contentHeight));
        const QRectF box = field->mapRectToScene(field->boundingRect());
        const QRectF icon = copy->mapRectToScene(copy->boundingRect());
        EXPECT_TRUE(box.contains(ink)) << "the HEX runs out of its box";
        EXPECT_FALSE(ink.intersects(icon)) << "the HEX runs under the copy button: " << ink.right() << " > "
                                           << icon.left();
        EXPECT_TRUE(box.contains(icon));
        gui_test::keepPicture(window, (std::string(picture) + "_hex_" + look.name).c_str(), box.toAlignedRect());
    }
    QQmlExpression dark(qmlContext(window), window, QStringLiteral("Colors.isDarkTheme = true"));
    dark.evaluate();
    window->resize(before);
    ASSERT_TRUE(spinUntil([&] { return window->size() == before; }, 10000));
    spinUntil([] { return false; }, 500);
}

// The recovery words the screen shows, in order.
QStringList shownWords(QQuickWindow* window) {
    QStringList words;
    for (QQuickItem* chip : shownItems(window, "phraseChip")) words << chip->property("word").toString();
    return words;
}

// From the card in registration mode to a signed-in new profile; the
// phrase screen's words come back.
QStringList registerThroughTheScreens(QQuickWindow* window, TarvelController* controller, const QString& login,
                                      const QString& password, const char* picture) {
    fillIn(window, login, password, true);
    EXPECT_TRUE(click(window, "actionButton"));
    EXPECT_TRUE(click(window, "consentBox"));
    EXPECT_TRUE(click(window, "actionButton"));
    EXPECT_TRUE(click(window, "noticeOk"));
    // The node's thread makes the profile; the screen follows its announcement.
    EXPECT_TRUE(spinUntil([&] { return shownItems(window, "phraseChip").size() == 24; }, 60000));
    const QStringList words = shownWords(window);
    QQuickItem* hex = shownItem(window, "hexField");
    EXPECT_NE(hex, nullptr);
    ClientController* ui = controller->uiController();
    EXPECT_EQ(words, ui->getPhrase());
    if (hex) {
        EXPECT_EQ(hex->property("text").toString(), ui->importedHex(QString()));
        EXPECT_FALSE(hex->property("text").toString().isEmpty());
        expectWholeHex(window, hex->property("text").toString(), picture);
    }
    EXPECT_TRUE(window->property("secretOnScreen").toBool()) << "the capture refuses";
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, picture, sceneRect(shownItem(window, "phraseChips")));

    // The words go to the clipboard alone, marked secret.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Selection);
    EXPECT_TRUE(click(window, "phraseCopyArea"));
    EXPECT_TRUE(spinUntil([&] { return clipboard->text(QClipboard::Clipboard) == words.join(' '); }, 5000));
    if (clipboard->supportsSelection()) {
        EXPECT_NE(clipboard->text(QClipboard::Selection), words.join(' '));
    }
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    EXPECT_TRUE(data && data->data(QStringLiteral("x-kde-passwordManagerHint")) == "secret");

    EXPECT_TRUE(click(window, "phraseLostBox"));
    EXPECT_TRUE(click(window, "phraseShareBox"));
    EXPECT_TRUE(click(window, "registrationContinue"));
    QQuickItem* page = loginPage(window);
    EXPECT_TRUE(spinUntil([&] { return page && !page->isVisible(); }, 30000)) << "signed in after Continue";
    EXPECT_FALSE(window->property("secretOnScreen").toBool());
    return words;
}

void logOut(QQuickWindow* window, TarvelController* controller) {
    // As the settings page's logout that keeps the program open.
    QMetaObject::invokeMethod(controller->uiController(), "logOut");
    QQuickItem* page = loginPage(window);
    ASSERT_TRUE(spinUntil([&] { return page->isVisible() && shownItem(window, "signInCard") != nullptr; }));
    // The logout takes the copied words off the clipboard.
    EXPECT_TRUE(QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
}

// python3-mnemonic's phrase of a fixed seed, and the same phrase with two
// neighbouring words swapped that the reference refuses.
QStringList oraclePhrases() {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("from mnemonic import Mnemonic\n"
                                 "m = Mnemonic('english')\n"
                                 "w = m.to_mnemonic(bytes.fromhex('%1')).split()\n"
                                 "print(' '.join(w))\n"
                                 "for i in range(23):\n"
                                 "    s = w[:]\n"
                                 "    s[i], s[i + 1] = s[i + 1], s[i]\n"
                                 "    if s != w and not m.check(' '.join(s)):\n"
                                 "        print(' '.join(s))\n"
                                 "        break\n")
                      .arg(QStringLiteral("7f3a9c21e4b80d56a1f2c3e4d5b6a7980f1e2d3c4b5a69788796a5b4c3d2e1f0"))});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) return {};
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString shownMessage(QQuickWindow* window) {
    QObject* tip = window->findChild<QObject*>(QStringLiteral("notificationToolTip"));
    return tip ? tip->property("message").toString() : QString();
}

// The clipboard's text pasted into the slot that has the keyboard, as a
// user's Ctrl+V.
bool pastePhrase(const QString& phrase) {
    QGuiApplication::clipboard()->setText(phrase);
    return gui_test::xdotool({"key", "--clearmodifiers", "ctrl+v"});
}

} // namespace

TEST_F(LoginScreensReal, SeedPhraseImportSignsInWithTheReferencesWords) {
    const QStringList oracle = oraclePhrases();
    ASSERT_EQ(oracle.size(), 2) << "python3-mnemonic's phrases";
    const QStringList words = oracle[0].split(' ');
    ASSERT_EQ(words.size(), 24);
    RealWindow real;
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    window->resize(1280, 800);
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, kNodeLimitMs)) << "the node's set-up";
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "signInCard") != nullptr; }, 30000));
    ASSERT_TRUE(AccountController::profiles_list().empty());

    // No profile yet: the card's first link leads to the import.
    ASSERT_TRUE(click(window, "linkRowOneArea"));
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "importScreen") != nullptr; }));
    ASSERT_TRUE(click(window, "methodPhraseCard"));
    QQuickItem* editor = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (editor = shownItem(window, "wordEditor")) && editor->hasActiveFocus(); }))
        << "the first slot has the keyboard";
    EXPECT_TRUE(window->property("secretOnScreen").toBool()) << "the capture refuses";

    // Two words swapped: refused by the controller's check.
    ASSERT_TRUE(pastePhrase(oracle[1]));
    ASSERT_TRUE(spinUntil([&] { return shownItems(window, "wordChip").size() == 24 && !shownItem(window, "wordEditor"); }));
    EXPECT_TRUE(spinUntil([] { return QGuiApplication::clipboard()->text().isEmpty(); }, 5000))
        << "the pasted phrase leaves the clipboard";
    ASSERT_TRUE(click(window, "importActionButton"));
    EXPECT_TRUE(spinUntil([&] { return shownMessage(window) == QStringLiteral("Can't validate phrase"); }, 5000))
        << shownMessage(window).toStdString();
    QQuickItem* screen = shownItem(window, "importScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->property("step").toInt(), 1);

    // The right phrase, pasted over the words in a slot of the middle.
    const std::vector<QQuickItem*> stored = shownItems(window, "wordTextArea");
    ASSERT_EQ(stored.size(), 24u);
    ASSERT_TRUE(clickOn(window, stored[5]));
    ASSERT_TRUE(spinUntil([&] { return (editor = shownItem(window, "wordEditor")) && editor->hasActiveFocus(); }));
    ASSERT_TRUE(pastePhrase(oracle[0].toUpper().replace(' ', '\n')));
    ASSERT_TRUE(spinUntil([&] { return !shownItem(window, "wordEditor"); }));
    ASSERT_TRUE(click(window, "importActionButton"));
    ASSERT_TRUE(spinUntil([&] { return screen->property("step").toInt() == 2; }, 5000));
    const QString login = QStringLiteral("restorer");
    const QString password = QStringLiteral("Corr3ct horse");
    for (const char* name : {"loginEcrypt", "passwordEcrypt", "confirmPasswordEcrypt"}) {
        QQuickItem* field = shownItem(window, name);
        ASSERT_NE(field, nullptr) << name;
        field->setProperty("text", QString::fromLatin1(name) == "loginEcrypt" ? QStringLiteral("  ") + login : password);
    }
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, "login_real_import_credentials", sceneRect(screen));
    ASSERT_TRUE(click(window, "importActionButton"));
    // The question first; the profile is made by then.
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "agreeButton") != nullptr; }, 60000));
    EXPECT_EQ(AccountController::profiles_list().size(), 1u);
    QQuickItem* page = loginPage(window);
    EXPECT_TRUE(page->isVisible()) << "no sign-in before the answer";
    ASSERT_TRUE(click(window, "agreeButton"));
    ASSERT_TRUE(spinUntil([&] { return !page->isVisible(); }, 30000)) << "signed in";
    EXPECT_TRUE(window->property("logined").toBool());
    EXPECT_EQ(controller->uiController()->getPhrase(), words) << "the reference's words";
    EXPECT_EQ(AccountController::profiles_list().size(), 1u) << "one import";
}

TEST_F(LoginScreensReal, WelcomeRegistrationTwiceAndTheChooser) {
    RealWindow real;
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    window->resize(420, 800);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 420 && window->property("isMobile").toBool(); }));
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, kNodeLimitMs)) << "the node's set-up";

    // A first start on a phone-sized window: the welcome, once.
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "welcomeScreen") != nullptr; }, 30000))
        << run.warnings().join("\n").toStdString();
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, "login_real_welcome", sceneRect(shownItem(window, "welcomeHeadline")));
    ASSERT_TRUE(click(window, "getStartedArea"));
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "signInCard") != nullptr; }));
    EXPECT_TRUE(QSettings().value(QStringLiteral("mobileWelcomeSeen")).toBool() ||
                spinUntil([] { return QSettings().value(QStringLiteral("mobileWelcomeSeen")).toBool(); }, 5000));

    window->resize(1280, 800);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 1280 && !window->property("isMobile").toBool(); }));
    const QString login = QStringLiteral("alice");
    const QString password = QStringLiteral("Tr0ub4dour-pass");
    const QStringList first = registerThroughTheScreens(window, controller, login, password, "login_real_registration");
    ASSERT_EQ(first.size(), 24);
    ASSERT_EQ(AccountController::profiles_list().size(), 1u);

    // A second profile with the same credentials.
    logOut(window, controller);
    ASSERT_TRUE(click(window, "createLinkArea"));
    const QStringList second =
        registerThroughTheScreens(window, controller, login, password, "login_real_registration_second");
    ASSERT_EQ(second.size(), 24);
    EXPECT_NE(first, second) << "a profile of its own";
    ASSERT_EQ(AccountController::profiles_list().size(), 2u);

    // Signing in with them: which of the two?
    logOut(window, controller);
    fillIn(window, login, password, false);
    ASSERT_TRUE(click(window, "actionButton"));
    ASSERT_TRUE(click(window, "consentBox"));
    ASSERT_TRUE(click(window, "actionButton"));
    std::vector<QQuickItem*> rows;
    ASSERT_TRUE(spinUntil([&] { return (rows = shownItems(window, "profileRow")).size() == 2; }, 30000));
    const QVariantList listed = controller->uiController()->multipleProfiles();
    ASSERT_EQ(listed.size(), 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString id = listed[static_cast<int>(i)].toString();
        EXPECT_EQ(rows[i]->property("profileId").toString(), id);
        EXPECT_EQ(rows[i]->findChild<QQuickItem*>(QStringLiteral("profileRowText"))->property("text").toString(),
                  id.left(10) + QChar(0x2026) + id.right(8));
    }
    // The card centred on the laid-out page before the pointer goes there.
    spinUntil([] { return false; }, 300);
    ASSERT_TRUE(hover(window, rows[1]));
    ASSERT_TRUE(spinUntil([&] { return rows[1]->property("lit").toBool(); }, 5000));
    spinUntil([] { return false; }, 400);
    gui_test::keepPicture(window, "login_real_chooser", sceneRect(rows[0]));
    const QString picked = rows[1]->property("profileId").toString();
    ASSERT_TRUE(clickOn(window, rows[1]));
    QQuickItem* page = loginPage(window);
    ASSERT_TRUE(spinUntil([&] { return !page->isVisible(); }, 30000)) << "signed in to the pick";
    EXPECT_TRUE(spinUntil([&] { return QSettings().value(QStringLiteral("autologinProfileId")).toString() == picked; },
                          5000));
    EXPECT_TRUE(window->property("logined").toBool());
}
