// The wallet page as a user reaches it in the main window, against the real
// root controller with its node on a fresh data root, under the tests' X
// server with a window manager: a click on the menu's Wallet entry shows the
// page with the controller's figures, a payment link handed to the system's
// URL handling opens the withdraw form filled, and "Back to My wallet"
// closes it. The login page is not built yet: the case signs in by hiding
// it, as the window tests do.

#include <cstdlib>
#include <memory>

#include <QDesktopServices>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "SRC/wallet_uri_parser.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "window_run.h"

using gui_test::spinUntil;

namespace {

QQuickItem* shownItem(QQuickWindow* window, const char* name) {
    for (QQuickItem* item : window->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (item->isVisible()) return item;
    return nullptr;
}

// A click where a user would click: the middle of the item, on the screen.
bool clickOn(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint at = window->mapToGlobal(centre.toPoint());
    return gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The data root entered for the case, the previous folder back after it.
class DataRoot {
public:
    DataRoot() : m_previous(QDir::currentPath()) {
        ::setenv("TARVEL_DATA_ROOT", m_root.path().c_str(), 1);
        Utils::data_folder_name("public-data");
        m_applied = DataPathConfig::apply(false, QString());
    }
    ~DataRoot() {
        QDir::setCurrent(m_previous);
        ::unsetenv("TARVEL_DATA_ROOT");
    }
    bool applied() const { return m_applied; }

private:
    test_support::TempDir m_root;
    QString m_previous;
    bool m_applied = false;
};

} // namespace

class WalletPageReal : public gui_test::ManagedDisplayStoreTest {};

TEST_F(WalletPageReal, TheMenuShowsThePageAndAPaymentLinkFillsTheWithdrawForm) {
    QSettings settings;
    settings.setValue(QStringLiteral("onboard_finished"), true);
    settings.sync();
    DataRoot root;
    ASSERT_TRUE(root.applied());
    std::unique_ptr<TarvelController> controller;
    WalletUriParser* parser = nullptr;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            parser = new WalletUriParser(&engine);
            parser->installUrlHandlers();
            context.setContextProperty("walletUriParser", parser);
            controller = std::make_unique<TarvelController>(&engine, root.applied());
            context.setContextProperty("tarvelController", controller.get());
        },
        {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
         QStringLiteral("/UI/Controls/QrFullscreen.qml")});
    // The controller goes before the engine it publishes into, the link
    // handlers before the parser.
    struct Teardown {
        std::unique_ptr<TarvelController>& controller;
        ~Teardown() {
            QDesktopServices::unsetUrlHandler(QStringLiteral("kelt"));
            QDesktopServices::unsetUrlHandler(QStringLiteral("mirelk"));
            controller.reset();
        }
    } teardown{controller};
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    // The disk was measured at the set-up.
    EXPECT_FALSE(controller->availableGB().isEmpty());
    QQuickItem* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(login, nullptr);
    login->setVisible(false);
    ASSERT_TRUE(spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; }));

    // The user opens the wallet page from the menu.
    QQuickItem* menuWallet = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menuWallet = shownItem(window, "menuWallet")) != nullptr; }));
    ASSERT_TRUE(clickOn(window, menuWallet));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "walletPage")) != nullptr; }));
    QQuickItem* figure = shownItem(window, "estimatedFigure");
    ASSERT_NE(figure, nullptr);
    // The node's controller has computed no estimate: unknown, not zero.
    EXPECT_TRUE(figure->property("text").toString().startsWith(QStringLiteral("~")))
        << figure->property("text").toString().toStdString();
    gui_test::keepPicture(window, "wallet_page_real_controllers", figure->mapRectToScene(figure->boundingRect()).toAlignedRect());

    // A payment link from outside the program.
    const QString address = QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");
    ASSERT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("kelt://") + address + QStringLiteral("?amount=2.5"))));
    QQuickItem* form = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (form = shownItem(window, "withdrawPage")) != nullptr; }));
    QQuickItem* to = shownItem(window, "withdrawalToTF");
    QQuickItem* amount = shownItem(window, "amountTF");
    ASSERT_NE(to, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(to->property("text").toString(), address);
    EXPECT_EQ(amount->property("text").toString(), QStringLiteral("2.5"));
    gui_test::keepPicture(window, "wallet_page_real_payment_link", to->mapRectToScene(to->boundingRect()).toAlignedRect());

    // "Back to My wallet".
    ASSERT_TRUE(clickOn(window, shownItem(window, "withdrawBack")));
    EXPECT_TRUE(spinUntil([&] { return !form->isVisible(); }));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
