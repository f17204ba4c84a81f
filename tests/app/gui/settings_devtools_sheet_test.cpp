// The settings page's developer tools in the main window, in both themes,
// against the controllers' mocks (tests/app/qml/mocks): the developer menu,
// the filter-list diagnostics with one list not on disk (its box red), and
// the peer connections with three rows. Each picture is kept with the
// tests' output and must not be blank.

#include <memory>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/client/menu_selector.h"
#include "gui_harness.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::shownItem;
using gui_test::makeMock;
using gui_test::sceneRect;

namespace {

// Items made by a repeater have no object parent: the item tree is walked.
int countShown(QQuickItem* under, const QString& name) {
    // Counts matches at every depth below the item, not the item itself. A hidden child is skipped
    // with its whole subtree, while a match is still searched for further matches inside it.
    int count = 0;
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) ++count;
        count += countShown(child, name);
    }
    return count;
}

// The three rows differ in address, identifier, activity and traffic; ports, protocol and
// compression are the same for each.
QVariantMap peer(const QString& ip, const QString& identifier, bool active, qlonglong in, qlonglong out) {
    return {{"ip", ip}, {"identifier", identifier}, {"active", active}, {"incoming", in}, {"outgoing", out},
            {"port", 7011}, {"serverPort", 7011}, {"protocol", "TCP"}, {"compressed", 0}};
}

// One flag sets the whole row, so its fields cannot contradict each other: with false the size and
// download time are dashes, the version is 0 and the last check reads "never".
QVariantMap list(const QString& name, bool present) {
    return {{"url", "https://lists.example.org/rules/" + name}, {"name", name}, {"present", present},
            {"size", present ? "412.50 KB" : "—"}, {"srsVersion", present ? 1 : 0},
            {"downloaded", present ? "17/12/2026 09:12" : "—"}, {"checked", present ? "17/12/2026 15:40" : "never"}};
}

} // namespace

// The bool parameter is the theme, true for dark; the whole walk through the pages runs once for
// each value.
class SettingsDevToolsSheet : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsDevToolsSheet, DeveloperMenuDiagnosticsAndConnections) {
    const bool dark = GetParam();
    const std::string theme = dark ? "dark" : "light";
    {
        // Stored and flushed before the window is made below, so that the values are already there
        // when Main.qml loads.
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("isDarkTheme"), dark);
        settings.sync();
    }
    // Filled by the callback while the window is being set up, and kept out here because the test
    // changes the mocks' answers later, between pages.
    QObject* tarvel = nullptr;
    QObject* ui = nullptr;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            tarvel = makeMock(engine, "MockTarvelController.qml");
            ui = makeMock(engine, "MockUiController.qml");
            QObject* et = makeMock(engine, "MockEtUtils.qml");
            et->setProperty("answerServerIp", QStringLiteral("192.0.2.10"));
            context.setContextProperty("tarvelController", tarvel);
            context.setContextProperty("uiController", ui);
            context.setContextProperty("etUtils", et);
        },
        QStringList{QStringLiteral("/UI/Pages/Settings.qml")});
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    window->resize(1000, 700);
    QQuickItem* login = nullptr;
    // The assignment inside the condition leaves the found item in login once the wait succeeds.
    // Nobody signs in here: the login page is just hidden.
    ASSERT_TRUE(spinUntil([&] { return (login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) != nullptr; }));
    login->setVisible(false);
    // findChild also finds hidden items, so this waits until the waiter is gone from the object
    // tree, not merely invisible.
    ASSERT_TRUE(spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; }));
    // UiSettings is a name in the QML code, not a property of the window, so the assignment is
    // evaluated in the window's own QML context.
    QQmlExpression debug(run.engine()->contextForObject(window), window, QStringLiteral("UiSettings.debugMode = true"));
    debug.evaluate();
    // A failed evaluation does not throw; the error shows up only here.
    ASSERT_FALSE(debug.hasError()) << debug.error().toString().toStdString();
    window->setProperty("sellected_window", static_cast<int>(MenuSelector::Settings));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "settingsPage")) != nullptr; }));
    QQuickItem* stack = shownItem(window, "stackview");
    ASSERT_NE(stack, nullptr);
    // A click in the middle of a card, as a user gives it.
    const auto click = [&](QQuickItem* item) {
        // A lookup that found nothing ends as a failed assertion at the caller instead of a null
        // dereference.
        if (!item) return false;
        // The click takes window coordinates: a card of 200 by 60 whose corner is at (40, 100) is
        // hit at (140, 130).
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        // The condition never holds, so this is a plain pause of 100 ms. It gives the stack time
        // to start its transition; settled(), called straight after, could otherwise see it not
        // yet busy.
        spinUntil([] { return false; }, 100);
        return true;
    };
    const auto open = [&](const char* card) { return click(shownItem(window, card)); };
    const auto settled = [&] { return spinUntil([&] { return !stack->property("busy").toBool(); }); };

    // The developer menu.
    QQuickItem* devMenuCard = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (devMenuCard = shownItem(window, "devMenuCard")) != nullptr; }));
    spinUntil([] { return false; }, 300);
    // settled() is reached only if the card was found and clicked.
    ASSERT_TRUE(open("devMenuCard") && settled());
    QQuickItem* menu = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menu = shownItem(window, "devMenuPage")) != nullptr; }));
    ASSERT_NE(shownItem(window, "wipeCard"), nullptr);
    spinUntil([] { return false; }, 300);
    // The theme in the name keeps the two runs' pictures apart.
    gui_test::keepPicture(window, ("settings_sheet_dev_menu_" + theme).c_str(), sceneRect(page));

    // The diagnostics: two lists on disk, one not yet.
    tarvel->setProperty("filterBuildState", QStringLiteral("Downloading… 2 of 3 lists on disk"));
    tarvel->setProperty("filterFileSize", QStringLiteral("1.31 MB"));
    tarvel->setProperty("filterUpdatedAt", QStringLiteral("17/12/2026 09:12"));
    // Two present and one missing, in agreement with the "2 of 3" text set above.
    tarvel->setProperty("answerFilterDetails",
                        QVariantList{list("geosite-category-ads-all.srs", true), list("geosite-malware.srs", true),
                                     list("geosite-category-gambling.srs", false)});
    ASSERT_TRUE(open("filterDiagCard") && settled());
    QQuickItem* diagnostics = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (diagnostics = shownItem(window, "filterDiagPage")) != nullptr; }));
    // The missing list must have its box too, hence three and not two.
    ASSERT_TRUE(spinUntil([&] { return countShown(diagnostics, QStringLiteral("filterListBox")) == 3; }));
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, ("settings_sheet_filter_diagnostics_" + theme).c_str(), sceneRect(page));
    // Looked up under this page, since other sections have a back button of the same name. The
    // return to the developer menu must finish before the connections card can be clicked.
    ASSERT_TRUE(click(diagnostics->findChild<QQuickItem*>(QStringLiteral("sectionBack"))));
    ASSERT_TRUE(spinUntil([&] { return !stack->property("busy").toBool(); }));

    // Three peers, one of them no longer active.
    ui->setProperty("networkStatus", true);
    // Set by hand to match the three rows given next.
    ui->setProperty("networkSockets", 3);
    // The traffic runs from 0 through 1536 (1.5 × 1024) to 123456789 bytes, and the last
    // identifier has 4 characters against 40 in the others.
    ui->setProperty("answerConnections",
                    QVariantList{peer("192.0.2.10", "4f1c9a0b7d2e4c6f8a1b3d5e7f9a0c2e4b6d8f01", true, 1536, 98304),
                                 peer("198.51.100.23", "a9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4b3a29180", true, 123456789, 4096),
                                 peer("203.0.113.7", "77aa", false, 0, 512)});
    ASSERT_TRUE(open("connectionsCard") && settled());
    QQuickItem* connections = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (connections = shownItem(window, "connectionsPage")) != nullptr; }));
    QQuickItem* rows = shownItem(window, "connectionsList");
    // Read from the list's own count, so no walk over its items is needed here.
    ASSERT_TRUE(spinUntil([&] { return rows->property("count").toInt() == 3; }));
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, ("settings_sheet_connections_" + theme).c_str(), sceneRect(page));
    // Checked last, so that a QML warning from any of the three pages fails the test, with the
    // pictures already kept.
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

// The generator's names replace the default index, so a run's name ends in /Dark or /Light.
INSTANTIATE_TEST_SUITE_P(Themes, SettingsDevToolsSheet, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& theme) { return theme.param ? "Dark" : "Light"; });
