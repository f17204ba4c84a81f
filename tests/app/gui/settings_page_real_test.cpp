// The settings page as a user reaches it in the main window, against the
// real root and client controllers with the node on a fresh data root,
// under the tests' X server with a window manager, driven by xdotool: the
// user registers at the login card, opens the settings from the menu, goes
// into About and back, picks Deutsch on the language list (a small German
// translation of the page stands in for the program's), and sees the page's
// texts change, the choice stored and the notice in German.
// On the way the user turns developer mode on, switches the bug button on
// and off in the developer menu and opens the peer connections.
// The main list is photographed in the dark and the light theme, and in a
// narrow window (the phone layout).
// Back on the main list the user picks Google as the VPN's DNS server, which
// reaches the VPN library at once.

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/data_path_config.h"
#include "singbox_filter_rules.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::DataRoot;
using gui_test::keys;
using gui_test::type;
using gui_test::sceneRect;

namespace {

void collect(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) found.push_back(child);
        collect(child, name, found);
    }
}

std::vector<QQuickItem*> shownItems(QQuickItem* under, const char* name) {
    std::vector<QQuickItem*> found;
    if (under) collect(under, QString::fromLatin1(name), found);
    return found;
}

QQuickItem* shownItem(QQuickItem* under, const char* name) {
    const std::vector<QQuickItem*> found = shownItems(under, name);
    return found.empty() ? nullptr : found.front();
}

QQuickItem* shownItem(QQuickWindow* window, const char* name) { return shownItem(window->contentItem(), name); }

// A click where a user would click: the middle of the item, on the screen.
bool clickOn(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    const QPoint at = window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return gui_test::xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "1"});
}

// The stack's sections, bottom first, by object name.
QStringList sections(QQuickItem* stack) {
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

class SettingsPageReal : public gui_test::ManagedDisplayStoreTest {};

TEST_F(SettingsPageReal, SignInOpenSettingsVisitAboutAndSwitchToGerman) {
    {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }
    DataRoot dataRoot;
    ASSERT_TRUE(dataRoot.applied());
    std::unique_ptr<TarvelController> controller;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            controller = std::make_unique<TarvelController>(&engine, dataRoot.applied());
            context.setContextProperty("tarvelController", controller.get());
        },
        {QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/Settings.qml")});
    struct Teardown {
        std::unique_ptr<TarvelController>& controller;
        ~Teardown() { controller.reset(); }
    } teardown{controller};
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    ASSERT_TRUE(gui_test::activate(window));

    // Registration at the login card, as a user types it.
    QQuickItem* login = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (login = shownItem(window, "loginField")) != nullptr; }, 30000));
    ASSERT_TRUE(spinUntil([&] { return !shownItem(window, "loginWaiter"); }, 30000));
    ASSERT_TRUE(clickOn(window, login));
    ASSERT_TRUE(type(QStringLiteral("alice")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
    // Continue, consent, Register, the acknowledgement's OK.
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(gui_test::phraseScreenTakesKeys(window)) << "the recovery phrase's screen";
    // The two acknowledgements of the recovery phrase, then Continue.
    ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
    QQuickItem* menuSettings = nullptr;
    QQuickItem* loginPage = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(loginPage, nullptr);
    const bool signedIn = spinUntil([&] {
        return !loginPage->isVisible() && (menuSettings = shownItem(window, "menuSettings")) != nullptr;
    }, 60000);
    if (!signedIn) gui_test::keepPicture(window, "settings_real_not_signed_in", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(signedIn) << "signed in: the menu shows";

    // The menu's Settings opens the page on its main list.
    ASSERT_TRUE(clickOn(window, menuSettings));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "settingsPage")) != nullptr; }));
    QQuickItem* stack = shownItem(page, "stackview");
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(sections(stack), QStringList{QStringLiteral("settingsMainList")});
    QQuickItem* title = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (title = shownItem(page, "settingsTitle")) != nullptr; }));
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Settings"));
    // The disk was measured when the page was made.
    EXPECT_FALSE(page->property("availableGB").toString().isEmpty());
    QQuickItem* languageCard = shownItem(page, "languageCard");
    ASSERT_NE(languageCard, nullptr);
    // No language stored and none installed by this run: no value.
    EXPECT_EQ(shownItem(languageCard, "cardValue"), nullptr);
    EXPECT_EQ(shownItem(page, "devMenuCard"), nullptr) << "developer rows hidden";
    gui_test::keepPicture(window, "settings_real_main_list_dark", sceneRect(page));

    // About, and back.
    ASSERT_TRUE(clickOn(window, shownItem(page, "aboutCard")));
    QQuickItem* about = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (about = shownItem(page, "aboutPage")) != nullptr; }));
    ASSERT_TRUE(spinUntil([&] { return !stack->property("busy").toBool(); }));
    const QString version = shownItem(about, "versionLine")->property("text").toString();
    EXPECT_EQ(version, QStringLiteral("version ") + run.engine()->rootContext()->contextProperty("tarvelVersion").toString()
                           + " " + QSysInfo::buildCpuArchitecture());
    gui_test::keepPicture(window, "settings_real_about", sceneRect(page));
    ASSERT_TRUE(clickOn(window, shownItem(about, "sectionBack")));
    ASSERT_TRUE(spinUntil([&] {
        return sections(stack) == QStringList{QStringLiteral("settingsMainList")} && !stack->property("busy").toBool();
    }));

    // Developer mode by the title's hidden taps, then the developer menu:
    // the tracker switch shows the window's bug button, and the connections
    // page lists the node's own peers.
    // One xdotool run for the whole pattern: the taps must follow each other
    // within a second, which a process started per tap does not keep on a
    // loaded machine.
    const auto tapDeveloperPattern = [&] {
        QQuickItem* activator = shownItem(page, "settingsDevActivator");
        if (!activator) return false;
        QStringList taps;
        for (const QChar half : QStringLiteral("LLRLLLRL")) {
            const double x = activator->width() * (half == QLatin1Char('L') ? 0.25 : 0.75);
            const QPoint at = window->mapToGlobal(activator->mapToScene(QPointF(x, activator->height() / 2)).toPoint());
            // No --sync: a move to where the pointer already is never ends it.
            taps << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "click" << "1" << "sleep"
                 << "0.15";
        }
        return gui_test::xdotool(taps);
    };
    ASSERT_TRUE(tapDeveloperPattern());
    QQuickItem* devMenuCard = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (devMenuCard = shownItem(page, "devMenuCard")) != nullptr; }, 10000));
    ASSERT_TRUE(clickOn(window, devMenuCard));
    QQuickItem* devMenu = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (devMenu = shownItem(page, "devMenuPage")) != nullptr; }));
    ASSERT_TRUE(spinUntil([&] { return !stack->property("busy").toBool(); }));
    EXPECT_EQ(shownItem(window, "bugReportButton"), nullptr);
    QQuickItem* trackerCard = shownItem(devMenu, "trackerCard");
    ASSERT_NE(trackerCard, nullptr);
    ASSERT_TRUE(clickOn(window, shownItem(trackerCard, "cardSwitch")));
    EXPECT_TRUE(spinUntil([&] { return shownItem(window, "bugReportButton") != nullptr; })) << "the bug button shows";
    gui_test::keepPicture(window, "settings_real_dev_menu", sceneRect(page));
    ASSERT_TRUE(clickOn(window, shownItem(trackerCard, "cardSwitch")));
    EXPECT_TRUE(spinUntil([&] { return shownItem(window, "bugReportButton") == nullptr; })) << "and hides again";
    ASSERT_TRUE(clickOn(window, shownItem(devMenu, "connectionsCard")));
    QQuickItem* connections = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (connections = shownItem(page, "connectionsPage")) != nullptr; }));
    ASSERT_TRUE(spinUntil([&] { return !stack->property("busy").toBool(); }));
    ClientController* ui = controller->uiController();
    const int peers = static_cast<int>(ui->networkConnections().size());
    QQuickItem* list = shownItem(connections, "connectionsList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(spinUntil([&] { return list->property("count").toInt() == peers; })) << peers;
    EXPECT_EQ(shownItem(connections, "noConnections") != nullptr, peers == 0);
    const QString count = ui->networkStatus() ? QString::number(ui->networkSockets()) : QStringLiteral("no");
    // This run has no first node: the line names none.
    EXPECT_EQ(shownItem(connections, "connectionsSummary")->property("text").toString(),
              QStringLiteral("Connections: <b>") + count + "</b>");
    gui_test::keepPicture(window, "settings_real_connections", sceneRect(page));
    ASSERT_TRUE(clickOn(window, shownItem(connections, "sectionBack")));
    ASSERT_TRUE(spinUntil([&] { return shownItem(page, "devMenuPage") && !stack->property("busy").toBool(); }));
    ASSERT_TRUE(clickOn(window, shownItem(shownItem(page, "devMenuPage"), "sectionBack")));
    ASSERT_TRUE(spinUntil([&] {
        return sections(stack) == QStringList{QStringLiteral("settingsMainList")} && !stack->property("busy").toBool();
    }));
    // The same taps turn developer mode off again.
    ASSERT_TRUE(tapDeveloperPattern());
    ASSERT_TRUE(spinUntil([&] { return shownItem(page, "devMenuCard") == nullptr; }, 10000));

    // The language list: Deutsch.
    ASSERT_TRUE(spinUntil([&] { return (languageCard = shownItem(page, "languageCard")) != nullptr; }));
    ASSERT_TRUE(clickOn(window, languageCard)) << sceneRect(languageCard).x() << "," << sceneRect(languageCard).y();
    QQuickItem* languages = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (languages = shownItem(page, "languagePage")) != nullptr; }));
    ASSERT_TRUE(spinUntil([&] { return !stack->property("busy").toBool(); }));
    QQuickItem* german = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        for (QQuickItem* row : shownItems(languages, "langDelegate"))
            if (row->property("code").toString() == QStringLiteral("de")) german = row;
        return german != nullptr;
    }));
    EXPECT_FALSE(german->property("current").toBool());
    ASSERT_TRUE(clickOn(window, german));
    ASSERT_TRUE(spinUntil([&] { return german->property("current").toBool(); }));
    EXPECT_EQ(controller->uiController()->resolvedLanguage(), QStringLiteral("de"));
    // The settings object writes its store a moment later.
    EXPECT_TRUE(spinUntil([] { return QSettings().value(QStringLiteral("lang")).toString() == QStringLiteral("de"); },
                          10000))
        << QSettings().value(QStringLiteral("lang")).toString().toStdString();
    // The notice in the language just picked, the section's title too.
    QObject* toolTip = window->findChild<QObject*>(QStringLiteral("notificationToolTip"));
    ASSERT_NE(toolTip, nullptr);
    EXPECT_EQ(toolTip->property("message").toString(), QStringLiteral("Sprache geändert"));
    EXPECT_TRUE(spinUntil([&] {
        return shownItem(languages, "sectionTitle")->property("text").toString() == QStringLiteral("Sprache");
    }));
    spinUntil([] { return false; }, 400);
    gui_test::keepPicture(window, "settings_real_language_deutsch", sceneRect(page));

    // Back on the main list, in German.
    ASSERT_TRUE(clickOn(window, shownItem(languages, "sectionBack")));
    ASSERT_TRUE(spinUntil([&] {
        return sections(stack) == QStringList{QStringLiteral("settingsMainList")} && !stack->property("busy").toBool();
    }));
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(shownItem(languageCard, "cardValue")->property("text").toString(), QStringLiteral("Deutsch"));

    // The VPN settings' DNS list: Google, handed to the VPN library at once.
    ASSERT_TRUE(clickOn(window, shownItem(page, "vpnCard")));
    QQuickItem* vpn = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (vpn = shownItem(page, "vpnSettingsPage")) && !stack->property("busy").toBool(); }));
    ASSERT_TRUE(clickOn(window, shownItem(vpn, "dnsRow")));
    QQuickItem* dns = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (dns = shownItem(page, "dnsPage")) && !stack->property("busy").toBool(); }));
    QQuickItem* google = nullptr;
    for (QQuickItem* row : shownItems(dns, "dnsProviderRow"))
        if (shownItem(row, "providerName")->property("text").toString() == QStringLiteral("Google")) google = row;
    ASSERT_TRUE(clickOn(window, google));
    EXPECT_TRUE(spinUntil([&] { return google->property("effective").toBool(); }));
    EXPECT_EQ(tarvel::vpn::dnsProvider(), std::make_pair(std::string("dns.google"), std::string("8.8.8.8")));
    gui_test::keepPicture(window, "settings_real_dns_google", sceneRect(page));
    QMetaObject::invokeMethod(page, "unwind");
    ASSERT_TRUE(spinUntil([&] {
        return sections(stack) == QStringList{QStringLiteral("settingsMainList")} && !stack->property("busy").toBool();
    }));

    // The light theme.
    QQmlExpression light(run.engine()->contextForObject(window), window, QStringLiteral("Colors.isDarkTheme = false"));
    light.evaluate();
    EXPECT_FALSE(light.hasError()) << light.error().toString().toStdString();
    spinUntil([] { return false; }, 400);
    gui_test::keepPicture(window, "settings_real_main_list_light", sceneRect(page));

    // A narrow window takes the phone layout: the list keeps its place on the stack.
    window->resize(420, 800);
    ASSERT_TRUE(spinUntil([&] { return window->property("isMobile").toBool(); }, 10000));
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "settingsPage")) != nullptr; }));
    EXPECT_EQ(sections(stack), QStringList{QStringLiteral("settingsMainList")});
    QQuickItem* column = shownItem(page, "mainListColumn");
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(spinUntil([&] { return column->width() <= 364 && column->width() > 300; })) << column->width();
    spinUntil([] { return false; }, 400);
    gui_test::keepPicture(window, "settings_real_main_list_phone", sceneRect(page));
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
