// The caption strip and the window kit under the tests' X server with a
// window manager (openbox), driven by xdotool as a user would: a drag on the
// strip moves the frameless window, a drag at an edge resizes it, a press
// on a caption button does neither. The strip is kept as a picture in both
// themes.

#include <memory>

#include <QQmlEngine>
#include <QSettings>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "SRC/platform/window_agent.h"
#include "gui_harness.h"
#include "window_run.h"

using gui_test::dragWith;
using gui_test::keepPicture;
using gui_test::sceneRect;
using gui_test::spinUntil;
using gui_test::shownItem;


// Drives a frameless window with synthetic pointer input and reads back its geometry, its
// "actions" count and its pixels. The first fixture loads a small QML sheet for each test, so the
// tests start from a new window and count. They drag or click at global positions mapped from
// window coordinates, then wait on the event loop until the change shows. The second fixture
// writes the settings first, starts the main window on them, hides the login page and checks the
// menu's layout in a wide and a narrow form.
class CaptionStrip : public gui_test::ManagedDisplayTest {
protected:
    void SetUp() override {
        ManagedDisplayTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before anything needs the display.
        if (IsSkipped()) return;
        // The types have to be known to the engine before QML that imports them is loaded.
        QWK::registerTypes(&m_engine);
        std::string error;
        m_sheet = gui_test::loadSheet(m_engine, "TitleBarSheet.qml", error);
        // A fatal failure here ends SetUp, and the test body is then not run.
        ASSERT_NE(m_sheet, nullptr) << error;
        ASSERT_TRUE(spinUntil([&] { return m_sheet->isExposed(); }));
        ASSERT_TRUE(spinUntil([&] { return m_sheet->findChild<QQuickItem*>("windowsTitleBar") != nullptr; }));
        // The window manager places the window a moment after it shows.
        spinUntil([] { return false; }, 700);
    }
    // The window goes while its engine is still alive. This also runs after a skipped or failed
    // SetUp, where the pointer is null and reset does nothing.
    void TearDown() override { m_sheet.reset(); }

    QQuickWindow* sheet() const { return m_sheet.get(); }

    QQmlEngine m_engine;
    // Declared after the engine, so it is destroyed before it even without TearDown.
    std::unique_ptr<QQuickWindow> m_sheet;
};

TEST_F(CaptionStrip, SetUpMakesTheWindowFrameless) {
    EXPECT_TRUE(sheet()->flags() & Qt::FramelessWindowHint);
    // Without a frame the client area starts at the window's own corner.
    EXPECT_EQ(sheet()->frameGeometry(), sheet()->geometry());
}

TEST_F(CaptionStrip, DragOnTheStripMovesTheWindow) {
    const QPoint before = sheet()->position();
    const QSize size = sheet()->size();
    // Height 16 is the middle of the 32 pixel strip. The bounds below are half of this drag, 60 of
    // 120 and 40 of 80, which leaves room for travel lost before the move begins.
    ASSERT_TRUE(dragWith(1, sheet()->mapToGlobal(QPoint(300, 16)), QPoint(120, 80)));
    EXPECT_TRUE(spinUntil([&] { return (sheet()->position() - before).x() > 60; }, 5000));
    const QPoint moved = sheet()->position() - before;
    EXPECT_GT(moved.x(), 60) << moved.x() << "," << moved.y();
    EXPECT_GT(moved.y(), 40) << moved.x() << "," << moved.y();
    EXPECT_EQ(sheet()->size(), size);
    EXPECT_EQ(sheet()->property("actions").toInt(), 0);
}

TEST_F(CaptionStrip, DragAtAnEdgeResizesTheWindow) {
    struct Case {
        const char* name;
        // A negative coordinate counts back from the right or bottom edge.
        QPoint at;     // in the window, before the drag
        QPoint by;
        QSize grows;   // at least, per axis (0: unchanged)
    } cases[] = {
        {"right edge", QPoint(-3, 200), QPoint(100, 0), QSize(50, 0)},
        {"bottom edge", QPoint(320, -3), QPoint(0, 80), QSize(0, 40)},
        {"bottom right corner", QPoint(-3, -3), QPoint(60, 60), QSize(30, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Measured anew for each case, since the case before has already enlarged the window.
        const QSize before = sheet()->size();
        const QPoint position = sheet()->position();
        // In a window 640 wide, an x of -3 becomes 637, just inside the right edge.
        const QPoint at(c.at.x() < 0 ? before.width() + c.at.x() : c.at.x(),
                        c.at.y() < 0 ? before.height() + c.at.y() : c.at.y());
        ASSERT_TRUE(dragWith(1, sheet()->mapToGlobal(at), c.by));
        // The result is not checked: if the size never changes, the growth is 0 and the checks
        // below fail with the case's name.
        spinUntil([&] { return sheet()->size() != before; }, 5000);
        const QSize grown = sheet()->size() - before;
        // The bound is strict: for the right edge a growth of 50 fails and 51 passes. An axis with
        // 0 must not change at all.
        if (c.grows.width()) EXPECT_GT(grown.width(), c.grows.width()) << grown.width();
        else EXPECT_EQ(grown.width(), 0);
        if (c.grows.height()) EXPECT_GT(grown.height(), c.grows.height()) << grown.height();
        else EXPECT_EQ(grown.height(), 0);
        EXPECT_EQ(sheet()->position(), position) << "the left and top edges stay";
    }
}

TEST_F(CaptionStrip, APressOnACaptionButtonNeitherMovesNorResizes) {
    for (const char* name : {"minimizeButton", "maximizeButton", "closeButton"}) {
        SCOPED_TRACE(name);
        const QRect button = sceneRect(sheet(), name);
        ASSERT_FALSE(button.isEmpty());
        // Away from the window's top and right edges, so no resize band.
        const QPoint at(button.center().x() - (std::string(name) == "closeButton" ? 10 : 0), button.center().y());
        const QRect before = sheet()->geometry();
        const int actions = sheet()->property("actions").toInt();
        ASSERT_TRUE(dragWith(1, sheet()->mapToGlobal(at), QPoint(120, 80)));
        // Nothing is expected to happen, so there is no event to wait for; the condition that is
        // never true gives a late move or click half a second to show.
        spinUntil([] { return false; }, 500);
        EXPECT_EQ(sheet()->geometry(), before);
        EXPECT_EQ(sheet()->property("actions").toInt(), actions) << "a drag off the button is no click";
    }
    // A plain click on a button is its action, and still no move.
    const QRect before = sheet()->geometry();
    const QRect minimize = sceneRect(sheet(), "minimizeButton");
    const QPoint click = sheet()->mapToGlobal(minimize.center());
    // With --sync the click is sent only once the pointer has arrived.
    ASSERT_TRUE(gui_test::xdotool({"mousemove", "--sync", QString::number(click.x()), QString::number(click.y()),
                                   "click", "1"}));
    // Waits for a total of 1, which holds only if none of the three drags above was counted.
    EXPECT_TRUE(spinUntil([&] { return sheet()->property("actions").toInt() == 1; }, 5000));
    EXPECT_EQ(sheet()->geometry(), before);
}

TEST_F(CaptionStrip, PicturesOfTheStripInBothThemes) {
    // This is the engine's own instance, the one its QML binds to, so setting the property
    // recolours the sheet.
    QObject* colors = m_engine.singletonInstance<QObject*>(qmlTypeId("Mirelk", 1, 0, "Colors"));
    ASSERT_NE(colors, nullptr);
    const QRect strip(0, 0, sheet()->width(), 32);
    for (const bool dark : {true, false}) {
        colors->setProperty("isDarkTheme", dark);
        const QRect title = sceneRect(sheet(), "titleBarTitle");
        ASSERT_FALSE(title.isEmpty());
        const QImage image = keepPicture(sheet(), dark ? "title_bar_dark_full" : "title_bar_light_full", title);
        image.copy(strip).save(QString(MIRELK_GUI_OUTPUT) + (dark ? "/title_bar_dark.png" : "/title_bar_light.png"));
        // The title's text differs from the strip's background.
        EXPECT_TRUE(gui_test::notBlank(image, title, sheet()->color()));
    }
    colors->setProperty("isDarkTheme", true);
}

// --- The signed-in main window ------------------------------------------------

class SignedInMainWindow : public gui_test::ManagedDisplayStoreTest {
protected:
    // The main window at that size, onboarding done, signed in by hiding
    // the login page (its stand-in).
    static void store(int width, int height) {
        QSettings settings;
        settings.setValue("onboard_finished", true);
        settings.setValue("ApplicationWindow/winX", 100);
        settings.setValue("ApplicationWindow/winY", 40);
        settings.setValue("ApplicationWindow/winWidth", width);
        settings.setValue("ApplicationWindow/winHeight", height);
        // Written out before the main window starts, which is why a test calls store before it
        // creates its WindowRun.
        settings.sync();
    }
    // False if there is no login page or if the VPN page does not show within ten seconds.
    static bool signIn(gui_test::WindowRun& run) {
        auto* login = run.window()->findChild<QObject*>(QStringLiteral("loginPage"));
        if (!login) return false;
        login->setProperty("visible", false);
        return spinUntil([&] { return shownItem(run.window(), "vpnPage") != nullptr; }, 10000);
    }
};

TEST_F(SignedInMainWindow, WideFormOnTheVpnPage) {
    store(1000, 700);
    gui_test::WindowRun run;
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return run.window()->width() == 1000; }, 10000));
    ASSERT_TRUE(signIn(run));
    QQuickWindow* window = run.window();
    // The six entries down the menu column, each icon loaded at its place.
    const char* entries[] = {"menuVpn", "menuLocations", "menuStorage", "menuWallet", "menuAlerts", "menuSettings"};
    // Below any visible row, so that a first entry at y 0 passes too.
    int lastY = -1;
    for (const char* name : entries) {
        SCOPED_TRACE(name);
        QQuickItem* entry = shownItem(window, name);
        ASSERT_NE(entry, nullptr);
        const QRect rect = entry->mapRectToScene(entry->boundingRect()).toAlignedRect();
        EXPECT_GT(rect.y(), lastY);
        // The limit is 88. QRect's right() is left + width - 1, so an entry at x 16 and 70 wide
        // ends at 85.
        EXPECT_LT(rect.right(), 16 + 70 + 2) << "in the menu column";
        lastY = rect.y();
    }
    const QImage image = keepPicture(window, "main_window_wide_vpn", sceneRect(window, "pageName"));
    // Each icon draws something other than the menu's background.
    for (const char* name : entries) {
        QQuickItem* entry = shownItem(window, name);
        // Looked up below its own entry, because the icons share one object name.
        auto* icon = entry->findChild<QQuickItem*>(QStringLiteral("menuIcon"));
        ASSERT_NE(icon, nullptr);
        const QRect area = icon->mapRectToScene(icon->boundingRect()).toAlignedRect();
        EXPECT_TRUE(gui_test::notBlank(image, area, QColor("#0D0A20"))) << name;
    }
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

TEST_F(SignedInMainWindow, NarrowFormWithHeaderAndMenuBar) {
    store(440, 700);
    gui_test::WindowRun run;
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return run.window()->width() == 440; }, 10000));
    ASSERT_TRUE(signIn(run));
    QQuickWindow* window = run.window();
    QQuickItem* header = shownItem(window, "tarvelHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->height(), 86);
    EXPECT_EQ(shownItem(window, "menuAlerts"), nullptr);
    const QImage image = keepPicture(window, "main_window_440_header_and_bar", sceneRect(window, "headerGear"));
    QQuickItem* bar = shownItem(window, "menuBar");
    ASSERT_NE(bar, nullptr);
    const QRect barRect = bar->mapRectToScene(bar->boundingRect()).toAlignedRect();
    // QRect's bottom() is the last row inside: in a window 700 high it is 699.
    EXPECT_EQ(barRect.bottom(), window->height() - 1) << "the bar lies at the bottom";
    for (const char* name : {"menuVpn", "menuLocations", "menuStorage", "menuWallet"}) {
        QQuickItem* entry = shownItem(window, name);
        ASSERT_NE(entry, nullptr) << name;
        const QRect area = entry->mapRectToScene(entry->boundingRect()).toAlignedRect();
        // An entry may rise up to 9 pixels above the bar: with the bar's top at 630, 621 passes
        // and 620 fails.
        EXPECT_GT(area.top(), barRect.top() - 10) << name << " in the bar";
        EXPECT_TRUE(gui_test::notBlank(image, area, QColor("#0D0A20"))) << name << " " << area.x() << "," << area.y()
            << " " << area.width() << "x" << area.height();
    }
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
