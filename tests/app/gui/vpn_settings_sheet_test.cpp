// The VPN sections of the settings page in the main window, in both themes,
// against the tests' controller mocks (tests/app/qml/mocks) and a filter
// catalogue of the store: the VPN settings list, the DNS list with Google
// chosen and the custom server's dialog, the content filters with the ads category on Pro, and the sites
// that bypass the tunnel (one of them one the list drops). Each picture is
// kept with the tests' output and must not be blank.

#include <memory>
#include <string>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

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

// The items of that object name in the item tree under `under`, shown or not.
void collect(QQuickItem* under, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name) found << child;
        collect(child, name, found);
    }
}

QList<QQuickItem*> itemsNamed(QQuickItem* under, const char* name) {
    QList<QQuickItem*> found;
    collect(under, QString::fromLatin1(name), found);
    return found;
}

// Runs `code` in the document of `item` (its ids); false on an error.
bool run(QQuickItem* item, const QString& code) {
    if (!item) {
        ADD_FAILURE() << "no item to run " << code.toStdString();
        return false;
    }
    QQmlExpression expression(qmlContext(item), item, code);
    expression.evaluate();
    if (expression.hasError()) ADD_FAILURE() << expression.error().toString().toStdString();
    return !expression.hasError();
}

// The main window on the mocks, Settings.qml real, signed in on the settings.
class VpnSettingsWindow {
public:
    explicit VpnSettingsWindow(bool dark) {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("showMessageSwitchToLightMode"), false);
        settings.setValue(QStringLiteral("isDarkTheme"), dark);
        settings.setValue(QStringLiteral("vpn/filterListBaseUrl"), QStringLiteral("https://lists.example.test/rules"));
        settings.sync();
        m_run = std::make_unique<gui_test::WindowRun>(
            QStringLiteral("qrc:/Main.qml"),
            [](QQmlEngine& engine, QQmlContext& context) {
                context.setContextProperty("tarvelController", makeMock(engine, "MockTarvelController.qml"));
                context.setContextProperty("uiController", makeMock(engine, "MockUiController.qml"));
                context.setContextProperty("connectController", makeMock(engine, "MockConnectController.qml"));
            },
            QStringList{QStringLiteral("/UI/Pages/Settings.qml")});
    }

    gui_test::WindowRun& windowRun() { return *m_run; }

    // The VPN settings on top of the main list.
    QQuickItem* openVpn() {
        QQuickWindow* window = m_run->window();
        if (!window || !m_run->shown()) return nullptr;
        window->resize(1000, 760);
        QQuickItem* login = nullptr;
        if (!spinUntil([&] { return (login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) != nullptr; }))
            return nullptr;
        login->setVisible(false);
        if (!spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; })) return nullptr;
        window->setProperty("sellected_window", static_cast<int>(MenuSelector::Settings));
        if (!spinUntil([&] { return (m_page = shownItem(window, "settingsPage")) != nullptr; }))
            return nullptr;
        m_stack = shownItem(m_page, "stackview");
        if (!m_stack || !run(m_stack, QStringLiteral("stackview.push(vpnModeComponent)"))) return nullptr;
        return top("vpnSettingsPage");
    }

    // The stack's top once it is `name` and has settled.
    QQuickItem* top(const char* name) {
        QQuickItem* item = nullptr;
        spinUntil([&] {
            item = m_stack->property("currentItem").value<QQuickItem*>();
            return item && item->objectName() == QLatin1String(name) && !m_stack->property("busy").toBool();
        });
        spinUntil([] { return false; }, 300);
        return item && item->objectName() == QLatin1String(name) ? item : nullptr;
    }

    QQuickItem* page() const { return m_page; }
    // An item of the settings page's own document, to run code among its ids.
    QQuickItem* stack() const { return m_stack; }

private:
    std::unique_ptr<gui_test::WindowRun> m_run;
    QQuickItem* m_page = nullptr;
    QQuickItem* m_stack = nullptr;
};

} // namespace

class VpnSettingsSheet : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VpnSettingsSheet, SettingsDnsFiltersAndSites) {
    const std::string theme = GetParam() ? "dark" : "light";
    VpnSettingsWindow main(GetParam());
    QQuickWindow* window = main.windowRun().window();
    ASSERT_NE(window, nullptr) << main.windowRun().warnings().join("\n").toStdString();
    QQuickItem* vpn = main.openVpn();
    ASSERT_NE(vpn, nullptr) << main.windowRun().warnings().join("\n").toStdString();
    // The VPN page's section column: its document holds the inner pages' ids.
    QQuickItem* section = shownItem(vpn, "filtersSection");
    QQuickItem* dnsRow = shownItem(vpn, "dnsRow");
    ASSERT_NE(dnsRow, nullptr);
    EXPECT_EQ(shownItem(dnsRow, "rowValue")->property("text").toString(), QStringLiteral("Automatic"));
    EXPECT_EQ(shownItem(shownItem(vpn, "contentFiltersRow"), "rowValue")->property("text").toString(),
              QStringLiteral("Off"));
    EXPECT_NE(shownItem(vpn, "sitesRow"), nullptr);
    EXPECT_EQ(shownItem(vpn, "appsRow"), nullptr);
    gui_test::keepPicture(window, ("vpn_settings_sheet_list_" + theme).c_str(), sceneRect(main.page()));

    // The DNS list with Google chosen.
    ASSERT_TRUE(run(section, QStringLiteral("appSettings.vpnDnsIndex = 2; stackview.push(dnsListComponent)")));
    QQuickItem* dns = main.top("dnsPage");
    ASSERT_NE(dns, nullptr);
    int checks = 0;
    for (QQuickItem* check : itemsNamed(dns, "providerCheck")) checks += check->isVisible();
    EXPECT_EQ(checks, 1);
    gui_test::keepPicture(window, ("vpn_settings_sheet_dns_google_" + theme).c_str(), sceneRect(main.page()));
    // The custom server's dialog, empty, with its hint.
    ASSERT_TRUE(run(section, QStringLiteral("dnsCustomDialog.openWith(\"\", 6)")));
    QQuickItem* hint = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (hint = shownItem(window, "dnsHint")) != nullptr; }));
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, ("vpn_settings_sheet_dns_dialog_" + theme).c_str(), sceneRect(main.page()));
    ASSERT_TRUE(run(section, QStringLiteral("dnsCustomDialog.close()")));

    // The content filters, ads on Pro, malware on Lite.
    ASSERT_TRUE(run(main.stack(), QStringLiteral("unwind(); stackview.push(vpnModeComponent)")));
    vpn = main.top("vpnSettingsPage");
    ASSERT_NE(vpn, nullptr);
    ASSERT_TRUE(run(shownItem(vpn, "filtersSection"), QStringLiteral("appSettings.adBlockEnabled = true; appSettings.adsEnhanced = true; "
                                        "appSettings.filterMalware = true; stackview.push(contentFiltersComponent)")));
    QQuickItem* filters = main.top("contentFiltersPage");
    ASSERT_NE(filters, nullptr);
    EXPECT_NE(shownItem(filters, "memoryNote"), nullptr);
    EXPECT_EQ(shownItem(filters, "notConfiguredNotice"), nullptr);
    gui_test::keepPicture(window, ("vpn_settings_sheet_filters_pro_" + theme).c_str(), sceneRect(main.page()));

    // The sites list, one entry that the list drops marked.
    ASSERT_TRUE(run(main.stack(), QStringLiteral(
        "appSettings.vpnAllowedDomains = JSON.stringify([\"bank.example.com\", \"intranet.example.org\", "
        "\"https://shop.example.net/cart\"]); unwind(); stackview.push(vpnDomainsComponent)")));
    QQuickItem* sites = main.top("vpnDomainsPage");
    ASSERT_NE(sites, nullptr);
    EXPECT_TRUE(spinUntil([&] { return itemsNamed(sites, "domainRow").size() == 3; }));
    int marked = 0;
    for (QQuickItem* mark : itemsNamed(sites, "domainNotApplied")) marked += mark->isVisible();
    EXPECT_EQ(marked, 1);
    gui_test::keepPicture(window, ("vpn_settings_sheet_sites_" + theme).c_str(), sceneRect(main.page()));
    EXPECT_TRUE(main.windowRun().warnings().isEmpty()) << main.windowRun().warnings().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(VpnSettings, VpnSettingsSheet, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Dark" : "Light"; });
