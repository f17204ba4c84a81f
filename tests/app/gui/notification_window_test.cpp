// The notifications in the main window under the tests' X server with a
// window manager, on the real notifications controller (its rows made as it
// makes them): the pop-up with five rows over a page at 1280 x 800, a row's
// details opened and its address copied by clicks on the screen, the mobile
// page at 390 x 844 and the empty state. Each is kept as a picture, and the
// row region must differ from the background. The other controllers are the
// QML tests' recording mocks.

#include <chrono>
#include <memory>

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/wallet/notification_controller.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::sceneRect;

namespace {

QObject* mock(QQmlEngine& engine, const char* file) {
    const QString path = QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" + QString::fromLatin1(file);
    QQmlComponent component(&engine, QUrl::fromLocalFile(path));
    QObject* made = component.create();
    EXPECT_NE(made, nullptr) << file << ": " << component.errorString().toStdString();
    if (made) made->setParent(&engine);
    return made;
}

QQuickItem* named(QQuickWindow* window, const char* name) {
    for (QQuickItem* item : window->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (item->isVisible()) return item;
    return nullptr;
}

QQuickItem* namedIn(QQuickItem* parent, const char* name) {
    if (!parent) return nullptr;
    for (QQuickItem* item : parent->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (item->isVisible()) return item;
    return nullptr;
}

// Pixels of the area clearly apart from the background.
int inkPixels(const QImage& image, const QRect& area, QColor background) {
    int ink = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - background.red()) + std::abs(qGreen(pixel) - background.green())
                    + std::abs(qBlue(pixel) - background.blue()) > 120)
                ++ink;
        }
    return ink;
}

// A click on the middle of the item once it stays in place: the details
// slide in, and a loaded machine may aim a click while they still move.
bool clickOn(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    QRectF last;
    int unchanged = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (unchanged < 3 && std::chrono::steady_clock::now() < deadline) {
        spinUntil([] { return false; }, 50);
        const QRectF now = item->mapRectToScene(item->boundingRect());
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint at = window->mapToGlobal(centre.toPoint());
    return gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QQuickItem* rowAt(QQuickItem* page, int index) {
    QQuickItem* list = namedIn(page, "notificationList");
    QQuickItem* row = nullptr;
    if (list) QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

// The page's background, dark theme.
const QColor kBackground("#0D0B21");

} // namespace

class NotificationWindow : public gui_test::ManagedDisplayStoreTest {};

TEST_F(NotificationWindow, PopupDetailsMobilePageAndEmptyState) {
    QSettings settings;
    settings.setValue(QStringLiteral("onboard_finished"), true);
    settings.setValue(QStringLiteral("isDarkTheme"), true);
    settings.sync();
    // The controller keeps its file in the data folder's "tmp".
    test_support::TempDir data;
    test_support::CurrentDirGuard inData(data.path());
    NotificationController notifications;
    QObject* wallet = nullptr;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            QObject* tarvel = mock(engine, "MockTarvelController.qml");
            QObject* ui = mock(engine, "MockUiController.qml");
            wallet = mock(engine, "MockWalletUIController.qml");
            QObject* utils = mock(engine, "MockEtUtils.qml");
            if (tarvel) tarvel->setProperty("availableGB", QStringLiteral("20.00"));
            if (ui) ui->setProperty("networkStatus", true);
            context.setContextProperty("tarvelController", tarvel);
            context.setContextProperty("uiController", ui);
            context.setContextProperty("walletUIController", wallet);
            context.setContextProperty("etUtils", utils);
            context.setContextProperty("notificationController", &notifications);
            context.setContextProperty("walletModel", new VariantModel(&engine, {"wallet_id", "balance", "name", "status"}));
            context.setContextProperty("walletTxsModel",
                                       new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount",
                                                                  "is_deposit", "token", "typeTx", "hash", "section",
                                                                  "statusTx"}));
        },
        {QStringLiteral("/UI/Pages/Notification.qml"), QStringLiteral("/UI/Pages/NotificationPopup.qml")});
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_NE(wallet, nullptr);

    // Five notifications, oldest first in, so the newest is on top.
    const QString alice = QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");
    const QString bob = QStringLiteral("0000000000000000000000000000000000000abc");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const struct {
        int type;
        const char* amount;
        qint64 ago;
    } rows[] = {{1, "4", 2 * 86400}, {0, "12.5", 86400 + 600}, {2, "0.75", 86400}, {1, "3.2", 300}, {0, "150", 60}};
    for (const auto& row : rows)
        notifications.prepend(NotificationController::makeRow(row.type, alice, bob, QString::fromLatin1(row.amount),
                                                               now - row.ago));
    ASSERT_EQ(notifications.count(), 5);

    if (QQuickItem* login = named(window, "loginPage")) login->setVisible(false);
    window->setProperty("sellected_window", 1);
    window->resize(1280, 800);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 1280 && window->height() == 800; }, 15000));
    window->setProperty("notificationsOpen", true);
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = named(window, "notificationPopupPage")) != nullptr; }));
    QQuickItem* first = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (first = rowAt(page, 0)) != nullptr && first->height() == 81; }));

    auto keep = [&](const char* name, QQuickItem* region, QColor background = kBackground) {
        QImage image;
        EXPECT_TRUE(spinUntil([&] {
            image = window->grabWindow();
            return image.size() == window->size() && gui_test::notBlank(image, sceneRect(region), background)
                   && inkPixels(image, sceneRect(region), background) > 40;
        }, 15000)) << name;
        image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
        return image;
    };

    // The pop-up over the page: the newest row on top under "Today".
    keep("notifications_popup", first);
    QQuickItem* header = namedIn(first, "rowHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("Today"));
    EXPECT_EQ(namedIn(first, "rowAmount")->property("text").toString(), QStringLiteral("+150 KELT"));

    // The details of the withdrawal below it, by a click on the screen.
    QQuickItem* second = rowAt(page, 1);
    ASSERT_TRUE(clickOn(window, second));
    QQuickItem* details = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (details = namedIn(page, "notificationDetails")) != nullptr; }));
    QQuickItem* address = namedIn(details, "detailsAddress");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->property("text").toString(), bob);
    const QString timeDate = QDateTime::fromSecsSinceEpoch(now - 300).toString(QStringLiteral("hh:mm:ss dd/MM/yy"));
    EXPECT_EQ(namedIn(details, "detailsTime")->property("text").toString(), timeDate);
    EXPECT_EQ(namedIn(details, "detailsAmount")->property("text").toString(), QStringLiteral("-3.2 KELT"));
    ASSERT_TRUE(spinUntil([&] { return !page->findChild<QQuickItem*>("notificationStack")->property("busy").toBool(); }));
    keep("notifications_details", address);

    // The copy takes the whole address and says so.
    ASSERT_TRUE(clickOn(window, namedIn(details, "detailsCopy")));
    QQuickItem* banner = named(window, "notificationToolTip");
    ASSERT_TRUE(spinUntil([&] { return (banner = named(window, "notificationToolTip")) != nullptr; }));
    EXPECT_EQ(banner->property("message").toString(), QStringLiteral("ADDRESS COPIED TO CLIPBOARD"));
    QVariant calls;
    QMetaObject::invokeMethod(wallet, "callsOf", Q_RETURN_ARG(QVariant, calls),
                              Q_ARG(QVariant, QStringLiteral("copyWalletAddress")));
    const QVariantList list = calls.toList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().toMap().value("args").toList().value(0).toString(), bob);

    // The mobile page: its own stack, on the list.
    // The window's least width on this platform is 400, the narrowest it goes.
    window->resize(400, 844);
    QQuickItem* mobile = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        mobile = named(window, "notificationPage");
        return window->width() == 400 && window->property("isMobile").toBool() && mobile && rowAt(mobile, 0)
               && rowAt(mobile, 0)->height() == 106;
    }, 15000)) << window->width() << "x" << window->height() << " mobile " << window->property("isMobile").toBool()
               << " page " << (mobile != nullptr) << " row " << (mobile && rowAt(mobile, 0) ? rowAt(mobile, 0)->height() : -1);
    EXPECT_EQ(named(window, "notificationPopupPage"), nullptr) << "the pop-up hides on mobile";
    keep("notifications_mobile", rowAt(mobile, 0));

    // The empty state, back on the desktop.
    notifications.clear();
    window->resize(1280, 800);
    ASSERT_TRUE(spinUntil([&] {
        page = named(window, "notificationPopupPage");
        return window->width() == 1280 && page != nullptr;
    }, 15000));
    // The pop-up kept its details view: back to the list first.
    QQuickItem* back = namedIn(page, "detailsBack");
    ASSERT_NE(back, nullptr) << "the pop-up's details survive the switch";
    ASSERT_TRUE(clickOn(window, back));
    QQuickItem* empty = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        return (empty = namedIn(page, "notificationEmpty")) != nullptr && namedIn(page, "notificationDetails") == nullptr;
    }));
    keep("notifications_empty", namedIn(empty, "notificationBell"));

    // The light theme: one row of each kind, the coin legible on the light
    // page too.
    for (int type = 0; type < 3; ++type)
        notifications.prepend(NotificationController::makeRow(type, alice, bob, QStringLiteral("1"), now - type * 60));
    QQmlExpression light(qmlContext(page), page, QStringLiteral("Colors.isDarkTheme = false"));
    light.evaluate();
    ASSERT_FALSE(light.hasError()) << light.error().toString().toStdString();
    QQuickItem* reward = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (reward = rowAt(page, 0)) != nullptr && reward->isVisible(); }));
    keep("notifications_popup_light", namedIn(reward, "rowIcon"), QColor("#E4EFF1"));
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
