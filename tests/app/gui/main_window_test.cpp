// The main window under the tests' X server with a window manager (openbox,
// started here for these cases): its geometry over several engine runs on
// one settings store, its states, and its pictures at 900 and 440 px wide.
// The controllers are null, as before the node exists; the pages of other
// parts that the window hosts are the tests' stand-ins.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "window_run.h"

using gui_test::spinUntil;

namespace {

using MainWindowRun = gui_test::WindowRun;

// Opens the application's default settings afresh for the call. A key that is not there gives an
// invalid QVariant, which toInt() turns into 0.
QVariant stored(const char* key) { return QSettings().value(QStringLiteral("ApplicationWindow/") + key); }

// Prepares the store as if an earlier run had left it. Call it before the WindowRun that is to
// read it; clear() also drops whatever other keys earlier runs wrote.
void storeGeometry(const QRect& rect, int visibility) {
    QSettings settings;
    settings.clear();
    settings.setValue("ApplicationWindow/winX", rect.x());
    settings.setValue("ApplicationWindow/winY", rect.y());
    settings.setValue("ApplicationWindow/winWidth", rect.width());
    settings.setValue("ApplicationWindow/winHeight", rect.height());
    settings.setValue("ApplicationWindow/winVisibility", visibility);
    // Writes the values out now, so that they are in the store before the window's own settings
    // are opened.
    settings.sync();
}

// Missing keys read as 0, so an empty store gives a rectangle of no size, which matches none of
// the expected ones.
QRect storedGeometry() {
    return QRect(stored("winX").toInt(), stored("winY").toInt(), stored("winWidth").toInt(),
                 stored("winHeight").toInt());
}

// The window manager applies moves and sizes in its own time, so the exact geometry is awaited for
// up to 10 s; false means it was not reached.
bool settlesAt(QQuickWindow* window, const QRect& rect) {
    return spinUntil([&] { return window->geometry() == rect; }, 10000);
}

// Returns void because ASSERT_NE needs that. A failed assertion leaves this helper, not the test
// that called it.
void keepPicture(QQuickWindow* window, const char* name) {
    auto* text = window->findChild<QQuickItem*>(QStringLiteral("pageName"));
    ASSERT_NE(text, nullptr);
    const QRect area = text->mapRectToScene(text->boundingRect()).toAlignedRect();
    QImage image;
    // Grabs again until the page name's area shows something other than the background. The last
    // grab stays in `image` and is saved even when the wait fails, so there is a picture to look
    // at.
    EXPECT_TRUE(spinUntil([&] {
        image = window->grabWindow();
        return gui_test::notBlank(image, area, QColor("#0D0A20"));
    }, 10000)) << name;
    image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
}

} // namespace

class MainWindowGeometry : public gui_test::ManagedDisplayStoreTest {
protected:
    static QRect available() {
        return QGuiApplication::primaryScreen()->availableGeometry();
    }
};

TEST_F(MainWindowGeometry, FirstStartThenTheLeftGeometryComesBackExactly) {
    {
        // The inner block ends the run before the store is read, so the values checked below are
        // those left after closing.
        MainWindowRun run;
        ASSERT_NE(run.window(), nullptr);
        ASSERT_TRUE(run.shown());
        EXPECT_EQ(run.window()->size(), QSize(900, 700));
        keepPicture(run.window(), "main_window_900x700");
        EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
    }
    // What the first run remembered: the size it had, windowed (closing does
    // not store the hidden state).
    EXPECT_EQ(storedGeometry().size(), QSize(900, 700));
    EXPECT_EQ(stored("winVisibility").toInt(), int(QWindow::Windowed));

    // The window left at 1000 x 600 at (100, 100) (the tests' screen is
    // 800 px high) comes back there, twice over.
    const QRect left(100, 100, 1000, 600);
    storeGeometry(left, int(QWindow::Windowed));
    // The geometry is stored once, before the loop, so the second run starts from what the first
    // one wrote. A shift on restoring or saving, say by the height of a title bar, would show
    // here.
    for (int runs = 0; runs < 2; ++runs) {
        {
            MainWindowRun run;
            ASSERT_TRUE(run.shown());
            EXPECT_TRUE(settlesAt(run.window(), left)) << runs;
            EXPECT_EQ(run.window()->property("x").toInt(), left.x());
            EXPECT_EQ(run.window()->property("width").toInt(), left.width());
        }
        EXPECT_EQ(storedGeometry(), left) << runs;
        EXPECT_EQ(stored("winVisibility").toInt(), int(QWindow::Windowed));
    }
}

// A stored window that fits the screen keeps its size and is moved; one larger than the screen is
// cut to the available area.
TEST_F(MainWindowGeometry, AStoredPlaceOffTheScreenIsPulledInAndCut) {
    // QRect::right() is the last column inside. On a screen 1280 px wide from x 0 it is 1279: the
    // stored x is 1179, the expected one 1279 + 1 - 500 = 780, and the window then covers 780 to
    // 1279.
    const QRect screen = available();
    struct Case {
        const char* name;
        QRect stored;
        QRect expected;
    } cases[] = {
        {"beyond the right edge", {screen.right() - 100, 50, 500, 600}, {screen.right() + 1 - 500, 50, 500, 600}},
        {"beyond the bottom", {40, screen.bottom() + 300, 500, 600}, {40, screen.bottom() + 1 - 600, 500, 600}},
        {"too large", {0, 0, screen.width() + 700, screen.height() + 500}, screen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeGeometry(c.stored, int(QWindow::Windowed));
        MainWindowRun run;
        ASSERT_TRUE(run.shown());
        const QRect& expected = c.expected;
        // Read without waiting: the corrected values have to be in place by the time shown() has
        // returned true.
        EXPECT_EQ(run.window()->property("width").toInt(), expected.width());
        EXPECT_EQ(run.window()->property("height").toInt(), expected.height());
        EXPECT_EQ(run.window()->property("x").toInt(), expected.x());
        EXPECT_EQ(run.window()->property("y").toInt(), expected.y());
    }
}

// The store keeps the windowed rectangle and the maximised state side by side, so leaving the
// maximised state has a size to go back to.
TEST_F(MainWindowGeometry, MaximisedComesBackMaximisedAndLeavesToTheWindowedGeometry) {
    const QRect windowed(150, 120, 800, 600);
    storeGeometry(windowed, int(QWindow::Maximized));
    {
        MainWindowRun run;
        ASSERT_TRUE(run.shown());
        ASSERT_TRUE(spinUntil([&] { return run.window()->visibility() == QWindow::Maximized; }, 10000));
        // The state and the new size can arrive separately. Without this wait the store could be
        // checked before the window has grown, and the check would prove nothing.
        ASSERT_TRUE(spinUntil([&] { return run.window()->width() > windowed.width(); }, 10000));
        // The screen-sized window is not the windowed size.
        EXPECT_EQ(storedGeometry(), windowed);
        EXPECT_EQ(stored("winVisibility").toInt(), int(QWindow::Maximized));
        run.window()->showNormal();
        EXPECT_TRUE(settlesAt(run.window(), windowed)) << run.window()->width() << "x" << run.window()->height();
        // The store is polled because the new state may be written a little after the window has
        // changed.
        EXPECT_TRUE(spinUntil([&] { return stored("winVisibility").toInt() == int(QWindow::Windowed); }));
    }
    EXPECT_EQ(storedGeometry(), windowed);
}

TEST_F(MainWindowGeometry, MinimisedOrFullScreenComeBackWindowed) {
    for (const QWindow::Visibility visibility : {QWindow::Minimized, QWindow::FullScreen}) {
        SCOPED_TRACE(int(visibility));
        const QRect windowed(120, 90, 700, 560);
        storeGeometry(windowed, int(visibility));
        // Made inside the loop, so this run has ended before the next turn rewrites the store.
        MainWindowRun run;
        ASSERT_TRUE(run.shown());
        // The stored rectangle still counts although the stored state does not: the window returns
        // to 700 x 560 at (120, 90).
        EXPECT_TRUE(settlesAt(run.window(), windowed));
        EXPECT_EQ(run.window()->visibility(), QWindow::Windowed);
    }
}

TEST_F(MainWindowGeometry, NarrowWindowTakesTheMobileLayout) {
    storeGeometry(QRect(200, 50, 440, 700), int(QWindow::Windowed));
    MainWindowRun run;
    ASSERT_TRUE(run.shown());
    // The layout follows the width, so the width is awaited before isMobile is read.
    ASSERT_TRUE(spinUntil([&] { return run.window()->width() == 440; }, 10000));
    EXPECT_TRUE(run.window()->property("isMobile").toBool());
    keepPicture(run.window(), "main_window_440x700");
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
