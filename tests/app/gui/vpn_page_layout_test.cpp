// The VPN page's location card in the main window at the sizes people use,
// against the VPN controller's QML mock and a real country model, under the
// tests' X server with a window manager, in both themes: on a wide screen
// (1920×1080) the card keeps a reading width and stands centred under the
// connect button instead of running from edge to edge; at 1280×800 it is as
// wide as the same bound or the page; on a phone's width (400×800) it
// stands clear of the bottom navigation. Each size is photographed.

#include <memory>
#include <string>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/client/menu_selector.h"
#include "SRC/vpnpage/country_model.h"
#include "gui_harness.h"
#include "window_run.h"

using gui_test::makeMock;
using gui_test::shownItem;
using gui_test::spinUntil;

namespace {

QRectF sceneBox(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

// The main window with the VPN page real, a country picked, signed in.
class VpnWindow {
public:
    explicit VpnWindow(bool dark) {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("onboard_vpn_finished"), true);
        settings.setValue(QStringLiteral("isDarkTheme"), dark);
        settings.sync();
        m_run = std::make_unique<gui_test::WindowRun>(
            QStringLiteral("qrc:/Main.qml"),
            [this](QQmlEngine& engine, QQmlContext& context) {
                context.setContextProperty("tarvelController", makeMock(engine, "MockTarvelController.qml"));
                context.setContextProperty("uiController", makeMock(engine, "MockUiController.qml"));
                m_countries = new CountryModel(&engine);
                m_countries->addOffer(QStringLiteral("Germany"), std::string(40, 'a'), 0);
                QObject* connect = makeMock(engine, "MockConnectController.qml");
                if (connect) {
                    connect->setProperty("countryModel", QVariant::fromValue<QObject*>(m_countries));
                    connect->setProperty("selectedCountry", QStringLiteral("Germany"));
                }
                context.setContextProperty("connectController", connect);
            },
            QStringList{QStringLiteral("/UI/Pages/Vpn.qml")});
    }

    gui_test::WindowRun& run() { return *m_run; }

    bool open() {
        QQuickWindow* window = m_run->window();
        if (!window || !m_run->shown()) return false;
        QQuickItem* login = nullptr;
        if (!spinUntil([&] { return (login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) != nullptr; }))
            return false;
        login->setVisible(false);
        if (!spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; })) return false;
        window->setProperty("sellected_window", static_cast<int>(MenuSelector::Vpn));
        return spinUntil([&] { return shownItem(window, "vpnPage") != nullptr; });
    }

    bool resize(int width, int height) {
        QQuickWindow* window = m_run->window();
        window->resize(width, height);
        if (!spinUntil([&] { return window->width() == width && window->height() == height; }, 10000)) return false;
        // The layouts follow the new size on the next polish.
        spinUntil([] { return false; }, 400);
        return true;
    }

private:
    std::unique_ptr<gui_test::WindowRun> m_run;
    CountryModel* m_countries = nullptr;
};

} // namespace

class VpnPageLayout : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VpnPageLayout, TheLocationCardKeepsAReadingWidthAndClearsTheBottomNavigation) {
    const bool dark = GetParam();
    const std::string theme = dark ? "dark" : "light";
    VpnWindow vpn(dark);
    QQuickWindow* window = vpn.run().window();
    ASSERT_NE(window, nullptr) << vpn.run().warnings().join("\n").toStdString();
    ASSERT_TRUE(vpn.open()) << vpn.run().warnings().join("\n").toStdString();

    const struct Size {
        int width;
        int height;
        const char* name;
    } sizes[] = {{1920, 1080, "wide"}, {1280, 800, "desktop"}, {400, 800, "phone"}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        ASSERT_TRUE(vpn.resize(size.width, size.height)) << window->width() << "x" << window->height();
        QQuickItem* page = shownItem(window, "vpnPage");
        QQuickItem* card = shownItem(window, "bottomLocationCard");
        QQuickItem* column = shownItem(window, "pageColumn");
        ASSERT_NE(page, nullptr);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(column, nullptr);
        QQuickItem* title = card->findChild<QQuickItem*>(QStringLiteral("cardTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("Germany"));
        const QRectF cardBox = sceneBox(card);
        const QRectF pageBox = sceneBox(page);
        const QRectF columnBox = sceneBox(column);
        const double bound = page->property("locationCardMaxWidth").toDouble();
        // A bound a card row reads well at, and the page never narrower
        // than the card.
        EXPECT_GE(bound, 400.0);
        EXPECT_LE(bound, 720.0);
        EXPECT_NEAR(cardBox.width(), std::min(bound, columnBox.width()), 1.0);
        EXPECT_NEAR(cardBox.center().x(), pageBox.center().x(), 1.0) << "centred under the connect button";
        EXPECT_GE(cardBox.left(), pageBox.left());
        EXPECT_LE(cardBox.right(), pageBox.right());
        EXPECT_LE(cardBox.bottom(), window->height());
        if (size.width < 450) {
            ASSERT_TRUE(window->property("isMobile").toBool());
            QQuickItem* navigation = shownItem(window, "menuCl");
            ASSERT_NE(navigation, nullptr);
            const double gap = sceneBox(navigation).top() - cardBox.bottom();
            EXPECT_GE(gap, 10.0) << "card bottom " << cardBox.bottom() << ", navigation top "
                                 << sceneBox(navigation).top();
        }
        gui_test::keepPicture(window, ("vpn_page_location_card_" + std::string(size.name) + "_" + theme).c_str(),
                              window->contentItem()->boundingRect().toAlignedRect());
    }
    EXPECT_TRUE(vpn.run().warnings().isEmpty()) << vpn.run().warnings().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vpn, VpnPageLayout, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Dark" : "Light"; });
