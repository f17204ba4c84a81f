// The main window's close path and layers on the tests' X server with a
// window manager: the window manager's close with the tunnel up brings the
// quit dialog over the window and leaves it open; the full-screen QR code
// takes the screen and gives the window back; the bug-report button floats
// over the login page with its colour glyph. Each is kept as a picture.

#include <cstdlib>
#include <memory>

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "window_run.h"

using gui_test::sceneRect;
using gui_test::spinUntil;

namespace {

// A recording mock of the QML tests, made in `engine`.
QObject* mock(QQmlEngine& engine, const char* file) {
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" +
                                                         QString::fromLatin1(file)));
    QObject* object = component.create();
    // The caller owns what `create` returns, and the component is gone at the end of this
    // function. As a child of the engine the mock lives as long as the engine does. When the file
    // does not load, null goes back and the cases assert on it.
    if (object) object->setParent(&engine);
    return object;
}

// Reads the mock's `calls` property, a list of maps, afresh each time, so it can be polled inside
// `spinUntil`. A missing property reads as an empty list and counts 0.
int callsOf(QObject* mock, const char* name) {
    int count = 0;
    for (const QVariant& call : mock->property("calls").toList())
        if (call.toMap().value("name").toString() == QLatin1String(name)) ++count;
    return count;
}

void keep(const QImage& image, const char* name) { image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png"); }

// The main window with the root controller's and the VPN controller's mocks,
// the VPN reported in `status`.
struct MockedMainWindow {
    // Both mocks belong to the run's engine, so these pointers hold only while `run` does.
    QObject* tarvel = nullptr;
    QObject* connect = nullptr;
    std::unique_ptr<gui_test::WindowRun> run;

    explicit MockedMainWindow(int status) {
        // The run calls this lambda within its constructor, after setting the controllers to null
        // and before loading the document. The mocks therefore replace the nulls before any
        // binding is evaluated, and capturing by reference is sound.
        run = std::make_unique<gui_test::WindowRun>(QStringLiteral("qrc:/Main.qml"), [&](QQmlEngine& engine,
                                                                                           QQmlContext& context) {
            tarvel = mock(engine, "MockTarvelController.qml");
            connect = mock(engine, "MockConnectController.qml");
            if (connect) connect->setProperty("connectStatus", status);
            context.setContextProperty("tarvelController", tarvel);
            context.setContextProperty("connectController", connect);
        });
    }
    QQuickWindow* window() const { return run->window(); }
};

// Searches all QObject children, not only visual items. Null means there is no such child, which
// the cases use to wait until "waiter" has been destroyed.
QObject* windowObject(QQuickWindow* window, const char* name) {
    return window->findChild<QObject*>(QString::fromLatin1(name));
}

} // namespace

class WindowLayers : public gui_test::ManagedDisplayStoreTest {
protected:
    void SetUp() override {
        ManagedDisplayStoreTest::SetUp();
        // A skip in the base's SetUp only returns from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    }
};

TEST_F(WindowLayers, TheWindowManagersCloseWithTheTunnelUpAsksFirst) {
    MockedMainWindow main(2);
    ASSERT_NE(main.tarvel, nullptr);
    ASSERT_NE(main.connect, nullptr);
    ASSERT_NE(main.window(), nullptr);
    ASSERT_TRUE(main.run->shown());
    ASSERT_TRUE(spinUntil([&] { return windowObject(main.window(), "waiter") == nullptr; }));
    if (auto* login = main.window()->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
    // xdotool sends a key to whichever window has the focus, so this one must be active first.
    ASSERT_TRUE(gui_test::activate(main.window()));
    // openbox's Alt+F4: the window is asked to close, as by its caption.
    ASSERT_TRUE(gui_test::xdotool({"key", "--clearmodifiers", "alt+F4"}));
    // Looked up at once, without waiting: the dialog object has to exist before it opens, and only
    // its `opened` state is waited for.
    QObject* dialog = windowObject(main.window(), "quitVpnBox");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(spinUntil([&] { return dialog->property("opened").toBool(); }, 10000));
    EXPECT_TRUE(main.window()->isVisible()) << "the close is refused";
    // Asking alone must not start the quit; the count goes to 1 only after "Yes".
    EXPECT_EQ(callsOf(main.tarvel, "closeApp"), 0);
    const QRect card = sceneRect(main.window(), "card");
    ASSERT_FALSE(card.isEmpty());
    const QRect question = sceneRect(main.window(), "question");
    const QImage image = gui_test::keepPicture(main.window(), "quit_dialog_over_the_window", question);
    EXPECT_TRUE(gui_test::notBlank(image, question, QColor("#0D0B21")));

    // "Yes": one closeApp; its closing of the window is part of the quit.
    auto* yes = main.window()->findChild<QQuickItem*>(QStringLiteral("yesButton"));
    ASSERT_NE(yes, nullptr);
    // xdotool takes screen coordinates, while the item's rectangle is in the scene. The pause
    // between move and click lets the window take in the pointer's arrival before the press.
    const QPoint at = main.window()->mapToGlobal(sceneRect(main.window(), "yesButton").center());
    ASSERT_TRUE(gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "sleep",
                                   "0.2", "click", "1"}));
    ASSERT_TRUE(spinUntil([&] { return callsOf(main.tarvel, "closeApp") == 1; }, 10000));
    // The close is made here by hand, in place of the controller's. This second one must go
    // through without a further `closeApp`, so the count stays at 1.
    main.window()->close();
    EXPECT_TRUE(spinUntil([&] { return !main.window()->isVisible(); }, 5000));
    EXPECT_EQ(callsOf(main.tarvel, "closeApp"), 1);
    EXPECT_TRUE(main.run->warnings().isEmpty()) << main.run->warnings().join("\n").toStdString();
}

TEST_F(WindowLayers, FullScreenQrCodeAndBack) {
    MockedMainWindow main(0);
    ASSERT_NE(main.window(), nullptr);
    ASSERT_TRUE(main.run->shown());
    ASSERT_TRUE(spinUntil([&] { return windowObject(main.window(), "waiter") == nullptr; }));
    if (auto* login = main.window()->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
    // Maximized first, so that the end of the case can tell a restored state from a plain window.
    main.window()->showMaximized();
    ASSERT_TRUE(spinUntil([&] { return main.window()->visibility() == QWindow::Maximized; }, 10000));
    // Untyped parameters of a QML function are QVariant to the meta-object system, so each
    // argument is wrapped. The empty QVariant arrives as undefined.
    ASSERT_TRUE(QMetaObject::invokeMethod(main.window(), "showQrFullscreen",
                                          Q_ARG(QVariant, QStringLiteral("qrc:/images/UI/Images/tarvel_logo.png")),
                                          Q_ARG(QVariant, QStringLiteral("0x5a1e0c7f3b2d4e6a8c9b0d1f2e3a4b5c6d7e8f90")),
                                          Q_ARG(QVariant, QStringLiteral("12.5")), Q_ARG(QVariant, QVariant())));
    const QRect screen = main.window()->screen()->geometry();
    ASSERT_TRUE(spinUntil([&] {
        // The state can change before the window manager's resize arrives, so the geometry is
        // waited for too.
        return main.window()->visibility() == QWindow::FullScreen && main.window()->geometry() == screen;
    }, 10000)) << main.window()->visibility();
    const QRect code = sceneRect(main.window(), "qrImage");
    ASSERT_FALSE(code.isEmpty());
    const QImage image = gui_test::keepPicture(main.window(), "full_screen_qr_code", code);
    // The picture is in device pixels and the screen in logical ones: at a ratio of 2, 3840x2160
    // is compared as 1920x1080.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), screen.size());
    EXPECT_TRUE(gui_test::notBlank(image, sceneRect(main.window(), "qrAddress"), QColor("#0D0A20")));

    ASSERT_TRUE(gui_test::activate(main.window()));
    ASSERT_TRUE(gui_test::xdotool({"key", "Escape"}));
    EXPECT_TRUE(spinUntil([&] { return main.window()->visibility() == QWindow::Maximized; }, 10000))
        << main.window()->visibility();
    EXPECT_FALSE(main.window()->property("qrFullscreenOpen").toBool());
    EXPECT_TRUE(main.run->warnings().isEmpty()) << main.run->warnings().join("\n").toStdString();
}

TEST_F(WindowLayers, BugReportButtonOverTheLoginPage) {
    {
        // Written and synced before the window is made, so the value is there when the document
        // loads.
        QSettings settings;
        settings.setValue("bugReportEnabled", true);
        settings.sync();
    }
    MockedMainWindow main(0);
    ASSERT_NE(main.window(), nullptr);
    ASSERT_TRUE(main.run->shown());
    ASSERT_TRUE(spinUntil([&] { return windowObject(main.window(), "waiter") == nullptr; }));
    auto* button = main.window()->findChild<QQuickItem*>(QStringLiteral("bugReportButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    auto* login = main.window()->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->isVisible());
    const QRect area = sceneRect(main.window(), "bugReportButton");
    EXPECT_EQ(area.size(), QSize(56, 56));
    EXPECT_EQ(area.top(), 6);
    // The glyph comes from the colour emoji font: strongly coloured pixels
    // inside the circle, which is drawn in a grey-blue.
    const QRect glyph = area.adjusted(14, 14, -14, -14);
    QImage image;
    // Grabbed anew on each try, as the glyph may be missing from the first frames. The last grab
    // stays in `image`.
    EXPECT_TRUE(spinUntil([&] {
        image = main.window()->grabWindow();
        const qreal ratio = image.devicePixelRatio();
        // `bottom()` and `right()` are the last row and column inside a QRect, hence `<=`.
        for (int y = glyph.top(); y <= glyph.bottom(); ++y)
            for (int x = glyph.left(); x <= glyph.right(); ++x) {
                const QColor colour(image.pixel(QPoint(x, y) * ratio));
                // Both scales run to 255, and one matching pixel is enough. A red of (200, 40, 40)
                // has saturation 204 and value 200 and passes; a grey-blue of (90, 100, 130) has
                // saturation 78 and does not. The value limit leaves out near-black pixels, whose
                // saturation can be high.
                if (colour.hsvSaturation() > 120 && colour.value() > 90) return true;
            }
        return false;
    }, 10000)) << "no colour glyph drawn";
    // Reached even when no glyph was found, since EXPECT does not end the case, so the picture
    // shows what was drawn instead.
    keep(image, "bug_report_button_over_the_login_page");
    EXPECT_TRUE(main.run->warnings().isEmpty()) << main.run->warnings().join("\n").toStdString();
}
