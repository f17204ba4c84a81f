// The country picker as a user meets it on the locations page of the main
// window, against the real root controller with its node on a fresh data
// root, under the tests' X server with a window manager. Countries arrive in
// the connection controller's model as peers' offers put them there. A new
// user first walks the VPN page's tour by its Next button and closes it;
// then opens the locations page from the menu, types a search, picks a
// country, opens the content filters by the gear and starts local filtering
// from its row.
// The login page is not built yet: the case signs in by hiding it, as the
// window tests do.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/vpnpage/connect_status.h"
#include "SRC/vpnpage/country_model.h"
#include "SRC/data_path_config.h"
#include "gui_harness.h"
#include "singbox_filter_rules.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::DataRoot;

namespace {

// The shown items of that name below an item, in the visual tree (the
// list's rows have their list as visual parent only).
void collect(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) found.push_back(child);
        collect(child, name, found);
    }
}

std::vector<QQuickItem*> shownItems(QQuickItem* under, const char* name) {
    std::vector<QQuickItem*> found;
    collect(under, QString::fromLatin1(name), found);
    return found;
}

QQuickItem* shownItem(QQuickItem* under, const char* name) {
    const std::vector<QQuickItem*> found = shownItems(under, name);
    return found.empty() ? nullptr : found.front();
}

QQuickItem* shownItem(QQuickWindow* window, const char* name) { return shownItem(window->contentItem(), name); }

QPoint onScreen(QQuickWindow* window, QQuickItem* item, QPointF at) {
    return window->mapToGlobal(item->mapToScene(at).toPoint());
}

// A click where a user would click: the middle of the item, or a point of it.
bool clickOn(QQuickWindow* window, QQuickItem* item, QPointF at = QPointF(-1, -1)) {
    if (!item) return false;
    if (at.x() < 0) at = QPointF(item->width() / 2, item->height() / 2);
    const QPoint point = onScreen(window, item, at);
    return gui_test::xdotool(
        {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

QQuickItem* rowOf(QQuickItem* picker, const QString& name) {
    for (QQuickItem* row : shownItems(picker, "countryRow"))
        if (row->property("nameCountry").toString() == name) return row;
    return nullptr;
}

// Asks the window for a frame and waits until it is drawn.
bool nextFrame(QQuickWindow* window) {
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    window->update();
    const bool drawn = spinUntil([&] { return frames > 0; }, 10000);
    QObject::disconnect(counting);
    return drawn;
}

const QStringList kCountries{"Germany", "France",  "Japan",  "Canada", "Brazil",  "Spain",
                             "Italy",   "Sweden",  "Norway", "Poland", "Austria", "Australia"};

} // namespace

class CountryPickerReal : public gui_test::ManagedDisplayStoreTest {};

TEST_F(CountryPickerReal, TourThenSearchPickGearAndLocalFilteringOnTheLocationsPage) {
    QSettings settings;
    // The VPN tour is the last one to walk.
    settings.setValue(QStringLiteral("onboard_finished"), false);
    settings.setValue(QStringLiteral("onboard_vpn_finished"), false);
    settings.setValue(QStringLiteral("onboard_dfs_finished"), true);
    settings.setValue(QStringLiteral("onboard_wallet_finished"), true);
    // The filter catalogue's host: a local address where nothing answers.
    settings.setValue(QStringLiteral("vpn/filterListBaseUrl"), QStringLiteral("https://127.0.0.1:9/lists/"));
    settings.sync();
    DataRoot root;
    ASSERT_TRUE(root.applied());
    std::unique_ptr<TarvelController> controller;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            controller = std::make_unique<TarvelController>(&engine, root.applied());
            context.setContextProperty("tarvelController", controller.get());
        },
        {QStringLiteral("/UI/Pages/Locations.qml"), QStringLiteral("/UI/Pages/Settings.qml"),
         QStringLiteral("/UI/Pages/Vpn.qml")});
    struct Teardown {
        std::unique_ptr<TarvelController>& controller;
        ~Teardown() { controller.reset(); }
    } teardown{controller};
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    QQuickItem* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(login, nullptr);
    login->setVisible(false);
    ASSERT_TRUE(spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; }));

    ConnectController* connect = controller->connectController();
    ASSERT_NE(connect, nullptr);
    CountryModel* countries = connect->countryModel();
    ASSERT_NE(countries, nullptr);

    // The VPN tour, walked by its Next button: five steps, each with its
    // panel over the darkened page; the power button waits for its end.
    QQuickItem* vpnPage = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (vpnPage = shownItem(window, "vpnPage")) != nullptr; }));
    QQuickItem* connectMouse = window->findChild<QQuickItem*>(QStringLiteral("connectMouse"));
    ASSERT_NE(connectMouse, nullptr);
    const QRect pageArea = vpnPage->mapRectToScene(vpnPage->boundingRect()).toAlignedRect();
    for (int step = 1; step <= 5; ++step) {
        QQuickItem* stepLine = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            stepLine = shownItem(vpnPage, "onboardingStepLine");
            return stepLine && stepLine->property("text").toString() == QStringLiteral("Step %1 of 5").arg(step);
        }, 10000)) << "step " << step << ": " << (stepLine ? stepLine->property("text").toString().toStdString() : "");
        if (step == 1) {
            EXPECT_FALSE(connectMouse->property("enabled").toBool()) << "the power button waits";
        }
        gui_test::keepPicture(window, QStringLiteral("vpn_tour_real_step_%1").arg(step).toLatin1().constData(), pageArea);
        if (step == 5) break;
        ASSERT_TRUE(clickOn(window, shownItem(vpnPage, "onboardingNextButton"))) << "step " << step;
    }
    EXPECT_EQ(window->property("onboarding_current_page").toInt(), 4) << "the last VPN step";
    // The panel's close button ends the tour; every tour is done then.
    ASSERT_TRUE(clickOn(window, shownItem(vpnPage, "onboardingCloseButton")));
    ASSERT_TRUE(spinUntil([&] { return shownItem(vpnPage, "tourColumn") == nullptr; }, 10000));
    EXPECT_TRUE(connectMouse->isEnabled());
    EXPECT_EQ(shownItem(vpnPage, "tourShadow"), nullptr);
    // The storage and wallet tours were done: the whole onboarding is.
    EXPECT_FALSE(window->property("isOnboardingState").toBool());

    // The user opens the locations page: no country is offered yet.
    QQuickItem* menuLocations = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menuLocations = shownItem(window, "menuLocations")) != nullptr; }));
    ASSERT_TRUE(clickOn(window, menuLocations));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "locationsPage")) != nullptr; }));
    QQuickItem* picker = shownItem(page, "locationsCountryList");
    ASSERT_NE(picker, nullptr);
    EXPECT_NE(shownItem(picker, "countrySpinner"), nullptr) << "busy while no country is known";
    EXPECT_EQ(shownItem(picker, "randomRow"), nullptr);

    // Peers offer twelve countries, one after another.
    int peer = 0;
    for (const QString& name : kCountries)
        countries->addOffer(name, std::string(39, 'p') + static_cast<char>('a' + peer++), 1);
    countries->addOffer(QStringLiteral("Japan"), std::string(40, 'z'), 1);
    ASSERT_TRUE(spinUntil([&] { return picker->property("count").toInt() == kCountries.size(); }));
    // Each arrival is an insertion, which the list lays out at its next layout.
    EXPECT_TRUE(spinUntil([&] { return shownItem(picker, "countrySpinner") == nullptr; }));
    QQuickItem* random = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (random = shownItem(picker, "randomRow")) != nullptr; }));
    QQuickItem* localRow = shownItem(picker, "localFilterRow");
    ASSERT_NE(localRow, nullptr);
    const QRect listArea = gui_test::sceneRect(window, "locationsCountryList");
    // Once the list has laid the rows out, it is back at its top with both
    // header rows (110 pixels) in view, the Random row first.
    QQuickItem* list = shownItem(picker, "countryList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(nextFrame(window));
    EXPECT_TRUE(spinUntil([&] {
        return list->property("originY").toDouble() == -110 && qAbs(random->mapToItem(list, QPointF(0, 0)).y()) < 1;
    }, 10000)) << list->property("originY").toDouble() << " " << random->mapToItem(list, QPointF(0, 0)).y();
    gui_test::keepPicture(window, "country_picker_real_twelve", listArea);

    // A search typed by the user.
    QQuickItem* search = shownItem(picker, "countrySearch");
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(clickOn(window, search));
    ASSERT_TRUE(gui_test::xdotool({"type", "--delay", "40", "AN"}));
    ASSERT_TRUE(spinUntil([&] { return search->property("text").toString() == QStringLiteral("AN"); }, 10000))
        << search->property("text").toString().toStdString();
    // Germany, France, Japan, Canada, Poland: "an" in lower case.
    ASSERT_TRUE(spinUntil([&] { return picker->property("count").toInt() == 5; }, 10000))
        << picker->property("count").toInt();
    QQuickItem* japan = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (japan = rowOf(picker, QStringLiteral("Japan"))) != nullptr; }));
    EXPECT_EQ(shownItem(japan, "nodeCount")->property("text").toString(), QStringLiteral("2 nodes"));
    EXPECT_EQ(rowOf(picker, QStringLiteral("Brazil")), nullptr);

    // The user picks Japan; the highlight stays on it as the search widens.
    ASSERT_TRUE(clickOn(window, japan));
    ASSERT_TRUE(spinUntil([&] { return picker->property("currentCountry").toString() == QStringLiteral("Japan"); }));
    EXPECT_TRUE(japan->property("highlighted").toBool());
    const QImage midSearch = gui_test::keepPicture(window, "country_picker_real_search", listArea);
    const QRect japanArea = japan->mapRectToScene(japan->boundingRect()).toAlignedRect();
    EXPECT_EQ(midSearch.pixelColor(japanArea.left() + 4, japanArea.center().y()), QColor("#3D3B4D"))
        << "the picked row's fill";
    ASSERT_TRUE(gui_test::xdotool({"key", "BackSpace"}));
    // Every name with an "a" but Sweden's.
    ASSERT_TRUE(spinUntil([&] { return picker->property("count").toInt() == 11; }, 10000))
        << picker->property("count").toInt();
    EXPECT_EQ(list->property("currentIndex").toInt(), 2) << "Japan's row in the wider list";

    // The gear opens the content-filter settings.
    QQuickItem* gear = shownItem(localRow, "localFilterGear");
    ASSERT_NE(gear, nullptr);
    ASSERT_TRUE(clickOn(window, gear));
    // The filter list, with the VPN settings beneath it.
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "contentFiltersPage") != nullptr; }));
    EXPECT_EQ(shownItem(window, "stackview")->property("depth").toInt(), 3);
    EXPECT_FALSE(page->isVisible());

    // Back on the locations page the search starts afresh.
    ASSERT_TRUE(clickOn(window, shownItem(window, "menuLocations")));
    ASSERT_TRUE(spinUntil([&] { return page->isVisible(); }));
    EXPECT_EQ(search->property("text").toString(), QString());
    EXPECT_EQ(picker->property("count").toInt(), kCountries.size());

    // Local filtering with no filter chosen: the enhanced ads list is handed
    // over and the VPN page shows the start.
    localRow = shownItem(picker, "localFilterRow");
    ASSERT_NE(localRow, nullptr);
    EXPECT_EQ(shownItem(localRow, "localFilterLabel")->property("text").toString(), QStringLiteral("Ad blocking Pro"));
    ASSERT_TRUE(clickOn(window, localRow, QPointF(100, localRow->height() / 2)));
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "vpnPage") != nullptr; }));
    const std::vector<std::string> handed = tarvel::vpn::filterLists();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0], "https://127.0.0.1:9/lists/geosite-category-ads-all.srs");
    EXPECT_EQ(handed[1], "https://127.0.0.1:9/lists/geosite-oisd-full.srs");
    EXPECT_NE(connect->connectStatus(), ConnectStatus::NotConnected) << "the local start runs";

    // This machine has no VPN service: the start fails, and the next tunnel
    // loads the user's own lists again (none chosen), not the ads list.
    ASSERT_TRUE(spinUntil([&] { return connect->connectStatus() == ConnectStatus::NotConnected; }, 60000));
    EXPECT_FALSE(connect->localModeActive());
    EXPECT_TRUE(spinUntil([&] { return tarvel::vpn::filterLists().empty(); }, 5000))
        << tarvel::vpn::filterLists().size();
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
