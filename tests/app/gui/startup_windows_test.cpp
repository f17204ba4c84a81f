// The start-up windows and the page base under the tests' X server with a
// window manager (openbox): the second-instance and data-folder windows
// centred in the screen's available area at their fixed size, the waiter
// over the main window, each kept as a picture; and which presses on a page
// move its window (driven by xdotool, as a user would).

#include <cstdlib>
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "window_run.h"

using gui_test::dragWith;
using gui_test::keepPicture;
using gui_test::sceneRect;
using gui_test::spinUntil;


class StartupWindows : public gui_test::ManagedDisplayStoreTest {
protected:
    // Shown, at its fixed size, centred in the screen's available area.
    static void expectCentredAndFixed(QQuickWindow* window) {
        ASSERT_TRUE(spinUntil([&] { return window->isExposed(); }));
        EXPECT_EQ(window->height(), 140);
        EXPECT_EQ(window->minimumSize(), window->size());
        EXPECT_EQ(window->maximumSize(), window->size());
        const QRect available = window->screen()->availableGeometry();
        const QPoint centred = available.topLeft() + QPoint((available.width() - window->width()) / 2,
                                                            (available.height() - window->height()) / 2);
        EXPECT_TRUE(spinUntil([&] { return (window->position() - centred).manhattanLength() <= 1; }, 5000))
            << window->x() << "," << window->y() << " not " << centred.x() << "," << centred.y();
    }
};

TEST_F(StartupWindows, SecondInstanceWindow) {
    gui_test::WindowRun run(QStringLiteral("qrc:/UI/MessageWindow.qml"));
    ASSERT_NE(run.window(), nullptr);
    expectCentredAndFixed(run.window());
    keepPicture(run.window(), "message_window", sceneRect(run.window(), "heading"));
    const QImage image = run.window()->grabWindow();
    EXPECT_TRUE(gui_test::notBlank(image, sceneRect(run.window(), "logo"), run.window()->color()));
    EXPECT_TRUE(gui_test::notBlank(image, sceneRect(run.window(), "okButton"), run.window()->color()));
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

TEST_F(StartupWindows, DataFolderWindow) {
    gui_test::WindowRun run(QStringLiteral("qrc:/UI/SelectRootWindow.qml"), [](QQmlEngine&, QQmlContext& context) {
        context.setContextProperty("defaultDataRoot", "/home/user/.local/share/Velmor Group/MirelkVpn");
    });
    ASSERT_NE(run.window(), nullptr);
    expectCentredAndFixed(run.window());
    keepPicture(run.window(), "data_folder_window", sceneRect(run.window(), "heading"));
    const QImage image = run.window()->grabWindow();
    for (const char* part : {"logo", "folderField", "browseFrame", "okButton"})
        EXPECT_TRUE(gui_test::notBlank(image, sceneRect(run.window(), part), run.window()->color())) << part;
    // The folder's text (light on the dark box) lies whole inside the box:
    // its ink starts and ends clear of the top and bottom borders.
    const QRect field = sceneRect(run.window(), "folderField");
    const qreal ratio = image.devicePixelRatio();
    int inkTop = -1;
    int inkBottom = -1;
    for (int y = field.top() + 1; y < field.bottom(); ++y)
        for (int x = field.left() + 12; x < field.right() - 40; ++x)
            if (qGray(image.pixel(int(x * ratio), int(y * ratio))) > 128) {
                if (inkTop < 0) inkTop = y;
                inkBottom = y;
                break;
            }
    ASSERT_GE(inkTop, 0) << "no text in the folder field";
    EXPECT_GE(inkTop - field.top(), 3) << "text at " << inkTop - field.top() << " of " << field.height();
    EXPECT_GE(field.bottom() - inkBottom, 3) << "text to " << inkBottom - field.top() << " of " << field.height();
    // Whole: from the capitals' tops to the descenders (a cut line is far
    // lower), about the box's middle.
    EXPECT_GE(inkBottom - inkTop + 1, 18) << "text " << inkTop - field.top() << ".." << inkBottom - field.top();
    EXPECT_LE(std::abs((inkTop + inkBottom + 1) - (field.top() * 2 + field.height())), 8)
        << "text " << inkTop - field.top() << ".." << inkBottom - field.top() << " of " << field.height();
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

// The root controller's stand-in never reports the storage converted.
TEST_F(StartupWindows, WaiterOverTheMainWindow) {
    gui_test::WindowRun run(QStringLiteral("qrc:/Main.qml"), [](QQmlEngine& engine, QQmlContext& context) {
        const QString mock = QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/MockTarvelController.qml";
        QQmlComponent component(&engine, QUrl::fromLocalFile(mock));
        QObject* controller = component.create();
        ASSERT_NE(controller, nullptr) << component.errorString().toStdString();
        controller->setParent(&engine);
        controller->setProperty("answerConverted", false);
        context.setContextProperty("tarvelController", controller);
    });
    ASSERT_NE(run.window(), nullptr);
    ASSERT_TRUE(run.shown());
    auto* waiter = run.window()->findChild<QQuickItem*>(QStringLiteral("waiter"));
    ASSERT_NE(waiter, nullptr);
    EXPECT_TRUE(waiter->isVisible());
    const QRect logo = sceneRect(run.window(), "waiterLogo");
    const QRect busy = sceneRect(run.window(), "waiterBusy");
    ASSERT_FALSE(logo.isEmpty());
    ASSERT_FALSE(busy.isEmpty());
    EXPECT_GT(busy.top(), logo.bottom());
    const QImage image = keepPicture(run.window(), "waiter_over_main_window", logo);
    // The logo and the spinning indicator are drawn in their regions; the
    // login page's name under the waiter is not seen.
    EXPECT_TRUE(gui_test::notBlank(image, busy, QColor("#0D0A20")));
    EXPECT_TRUE(gui_test::notBlank(image, logo, QColor("#0D0A20")));
}

TEST_F(StartupWindows, APressOnAnEmptyPartOfAPageMovesTheWindow) {
    QQmlEngine engine;
    std::string error;
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "DragSheet.qml", error);
    ASSERT_NE(sheet, nullptr) << error;
    ASSERT_TRUE(spinUntil([&] { return sheet->isExposed(); }));
    spinUntil([] { return false; }, 500);
    const QRect button = sceneRect(sheet.get(), "sheetButton");
    ASSERT_FALSE(button.isEmpty());

    struct Case {
        const char* name;
        int button;
        QPoint at;
        bool moves;
    } cases[] = {
        {"left on the button", 1, button.center(), false},
        {"right on an empty part", 3, QPoint(400, 300), false},
        {"left on an empty part", 1, QPoint(400, 300), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint before = sheet->position();
        const QPoint from = sheet->mapToGlobal(c.at);
        ASSERT_TRUE(dragWith(c.button, from, QPoint(120, 80)));
        spinUntil([] { return false; }, 500);
        const QPoint moved = sheet->position() - before;
        if (c.moves) {
            EXPECT_GT(moved.x(), 60) << moved.x() << "," << moved.y();
            EXPECT_GT(moved.y(), 40) << moved.x() << "," << moved.y();
        } else {
            EXPECT_EQ(moved, QPoint(0, 0));
        }
    }
    EXPECT_EQ(sheet->property("clicks").toInt(), 0) << "a drag off the button is no click";

    // A press and release with no pause on an empty part, then the pointer
    // travels with no button down: the window stays where it was (a move
    // handed over at the press would follow the pointer until the next click).
    const QPoint before = sheet->position();
    const QPoint from = sheet->mapToGlobal(QPoint(400, 300));
    auto at = [](QPoint p) { return QStringList{"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())}; };
    QStringList arguments = at(from);
    arguments << "click" << "1" << "sleep" << "0.3";
    for (int step = 1; step <= 4; ++step) arguments << at(from + QPoint(30, 20) * step) << "sleep" << "0.15";
    ASSERT_TRUE(gui_test::xdotool(arguments));
    spinUntil([] { return false; }, 500);
    EXPECT_EQ(sheet->position() - before, QPoint(0, 0)) << "a quick click moved the window";
}
