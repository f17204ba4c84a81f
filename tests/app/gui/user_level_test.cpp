// The real program as a user meets it, on the tests' X server with a window
// manager (openbox), driven by xdotool, with XDG folders of its own: the
// first start asks for the data folder and opens the main window on it, a
// press-drag on the main window's empty part moves it, and a second start
// only tells that the program runs, its OK ending it with status 0 while the
// first goes on. The window manager's close and SIGTERM each end a running
// program with status 0 well within the shutdown watchdog's 10 s.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "program_run.h"
#include "program_session.h"
#include "support/temp_dir.h"

using gui_test::Program;
using gui_test::waitForWindow;
using gui_test::windowTree;

namespace {

// xdotool with these arguments; its standard output.
QString xdotool(const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool done = process.waitForFinished(20000);
    if (ok) *ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first shown window of that exact title.
QString windowId(const QString& title) {
    return xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
}

bool click(QPoint at) {
    bool ok = false;
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "1"},
            &ok);
    return ok;
}

bool waitUntil(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The first shown window of that exact title once it is mapped (the window
// tree lists it a moment before); empty when none is within the time.
QString shownWindow(const QString& title, int limitMs = 60000) {
    QString id;
    waitUntil([&] { return !(id = windowId(title)).isEmpty(); }, limitMs);
    return id;
}

// The start-up windows' layout: the logo (120 px) and 10 px on the left, the
// column to the right of it, 10 px from the top and bottom; the OK button
// centred at the column's foot, the folder row in the middle.
QPoint okButtonOf(const QRect& window) {
    return {window.x() + 140 + (window.width() - 150) / 2, window.y() + 10 + 120 - 17};
}
QPoint folderFieldOf(const QRect& window) {
    return {window.x() + 140 + (window.width() - 150 - 52) / 2, window.y() + 65};
}

QPoint browseButtonOf(const QRect& window) {
    return {window.x() + window.width() - 10 - 22, window.y() + 65};
}

// The screen's part under `area` (all of it for an empty one), kept as
// name.png with the tests' output.
QImage keepScreenPicture(const QRect& area, const char* name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage image = screen ? screen->grabWindow(0).toImage() : QImage();
    if (!area.isEmpty()) image = image.copy(area);
    image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
    return image;
}

// Places in the folder chooser (the program's own, filling its window: 20 px
// margins, a 56 px title, the 32 px path row, then the list, whose rows are
// 36 px high from 4 px inside it; the accept button at the bottom right):
// its first folder row and its accept button.
QPoint chooserFirstRowOf(const QRect& window) { return {window.x() + 174, window.y() + 122}; }
QPoint chooserAcceptOf(const QRect& window) {
    return {window.x() + window.width() - 60, window.y() + window.height() - 44};
}

bool doubleClick(QPoint at) {
    bool ok = false;
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click",
             "--repeat", "2", "--delay", "80", "1"},
            &ok);
    return ok;
}

std::string folderListing(const std::filesystem::path& folder) {
    std::string listing;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        listing += it->path().string() + "\n";
    return listing;
}

} // namespace

class UserLevel : public gui_test::ManagedDisplayTest {
protected:
    void SetUp() override {
        ManagedDisplayTest::SetUp();
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    }
};

TEST_F(UserLevel, FirstStartSecondStartAndMovingTheWindow) {
    const test_support::TempDir home;
    // No data root anywhere yet.
    const std::vector<std::string> environment = gui_test::ownEnvironment(home.path(), "");
    const std::string chosen = (home / "chosen root").string();

    // No data root yet: the data-folder window. The folder is typed over the
    // prefilled one, and OK.
    Program first(environment);
    const QString folderWindow = shownWindow("Choose Mirelk data folder");
    ASSERT_FALSE(folderWindow.isEmpty()) << windowTree();
    const QRect folderGeometry = gui_test::windowGeometry(folderWindow);
    EXPECT_EQ(folderGeometry.height(), 140);
    ASSERT_TRUE(click(folderFieldOf(folderGeometry)));
    bool typed = false;
    xdotool({"key", "--clearmodifiers", "ctrl+a", "type", "--delay", "20", QString::fromStdString(chosen)}, &typed);
    ASSERT_TRUE(typed);
    ASSERT_TRUE(click(okButtonOf(folderGeometry)));

    // The main window on the chosen folder, which is stored for later starts.
    ASSERT_TRUE(waitForWindow("Mirelk VPN")) << windowTree();
    EXPECT_TRUE(waitUntil([&] { return windowId("Choose Mirelk data folder").isEmpty(); }, 10000)) << windowTree();
    ASSERT_TRUE(first.running());
    const QSettings stored(QString::fromStdString((home / "config" / "Velmor Group" / "MirelkVpn.conf").string()),
                           QSettings::IniFormat);
    EXPECT_EQ(stored.value("dataRootPath").toString().toStdString(), chosen);
    EXPECT_TRUE(waitUntil([&] {
        return std::filesystem::exists(std::filesystem::path(chosen) / "public-data" / ".Mirelk.single-instance.lock");
    }, 10000));

    // Once the storage is converted the waiter goes; a press-drag on the
    // window's empty part then moves it with the pointer. The program starts
    // the window manager's move when it reads the press, which is late while
    // it is busy setting up after its node started: so the button is held
    // and the pointer nudged until the window follows, and only then dragged
    // the measured distance, each step waited for until the window manager
    // has placed the window. A press the program never took as a move is let
    // go and tried again, as a user would.
    ASSERT_TRUE(waitUntil([&] {
        return std::filesystem::exists(std::filesystem::path(chosen) / "public-data" / "dfs" / ".converted");
    }, 60000)) << folderListing(std::filesystem::path(chosen) / "public-data");
    const QString mainWindow = shownWindow("Mirelk VPN");
    ASSERT_FALSE(mainWindow.isEmpty()) << windowTree();
    const QRect before = gui_test::windowGeometry(mainWindow);
    const QPoint from = before.topLeft() + QPoint(60, before.height() - 60);
    auto pointerTo = [](QPoint at) {
        bool ok = false;
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}, &ok);
        return ok;
    };
    bool held = false;
    auto button = [&held](const char* action) {
        bool ok = false;
        xdotool({action, "1"}, &ok);
        held = ok && std::string(action) == "mousedown";
        return ok;
    };
    // A failed step leaves no button down on the display the cases share.
    struct LetGo {
        const bool& held;
        ~LetGo() {
            if (held) xdotool({"mouseup", "1"});
        }
    } letGo{held};
    QPoint pointer = from;
    QRect following = before; // where the window was once it followed
    for (int attempt = 0; attempt < 5 && following.topLeft() == before.topLeft(); ++attempt) {
        pointer = from;
        ASSERT_TRUE(pointerTo(pointer));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_TRUE(button("mousedown"));
        for (int nudge = 0; nudge < 20 && following.topLeft() == before.topLeft(); ++nudge) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            pointer += QPoint(2, 1);
            ASSERT_TRUE(pointerTo(pointer));
            waitUntil([&] { return gui_test::windowGeometry(mainWindow).topLeft() != before.topLeft(); }, 300);
            following = gui_test::windowGeometry(mainWindow);
        }
        if (following.topLeft() == before.topLeft()) {
            ASSERT_TRUE(button("mouseup"));
            ASSERT_TRUE(pointerTo(from));
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        }
    }
    ASSERT_NE(following.topLeft(), before.topLeft()) << "the window never followed the pointer";
    // The window follows from here: the rest of the drag moves it as far.
    const QPoint drag(120, 60);
    QRect after = following;
    for (int step = 1; step <= 3; ++step) {
        pointer += drag / 3;
        ASSERT_TRUE(pointerTo(pointer));
        const QPoint expected = following.topLeft() + drag * step / 3;
        waitUntil([&] { return (after = gui_test::windowGeometry(mainWindow)).topLeft() == expected; }, 10000);
        EXPECT_EQ(after.topLeft(), expected) << "step " << step << " from " << following.x() << ","
                                             << following.y();
    }
    ASSERT_TRUE(button("mouseup"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    after = gui_test::windowGeometry(mainWindow);
    auto place = [](const QRect& r) { return std::to_string(r.x()) + "," + std::to_string(r.y()); };
    RecordProperty("window_moves", place(before) + " -> " + place(following) + " -> " + place(after));
    EXPECT_EQ(after.topLeft(), following.topLeft() + drag) << "the release keeps the place";
    // Moved with the drag: right and down, by at least the measured part.
    EXPECT_GE(after.x() - before.x(), drag.x()) << before.x() << "," << before.y() << " -> " << after.x() << ","
                                                << after.y();
    EXPECT_GE(after.y() - before.y(), drag.y()) << before.x() << "," << before.y() << " -> " << after.x() << ","
                                                << after.y();
    EXPECT_EQ(after.size(), before.size());

    // A second start finds the folder locked: only the message window; its
    // OK ends that program with status 0, the first runs on.
    Program second(environment);
    const QString messageWindow = shownWindow("Mirelk");
    ASSERT_FALSE(messageWindow.isEmpty()) << windowTree();
    const QRect messageGeometry = gui_test::windowGeometry(messageWindow);
    EXPECT_EQ(messageGeometry.height(), 140);
    ASSERT_TRUE(click(okButtonOf(messageGeometry)));
    EXPECT_EQ(second.waitForExit(20000), 0);
    EXPECT_TRUE(first.running());
    EXPECT_EQ(gui_test::windowGeometry(mainWindow), after) << "the first instance is not touched";

    EXPECT_EQ(first.terminate(), 0);
}

TEST_F(UserLevel, TheWindowManagersCloseAndSigtermEndTheProgram) {
    struct Case {
        const char* name;
        bool byWindowManager;
    } cases[] = {{"the window manager's close", true}, {"SIGTERM", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_support::TempDir home;
        const std::filesystem::path data = home / "root" / "public-data";
        Program program(gui_test::ownEnvironment(home.path(), (home / "root").string()));
        ASSERT_TRUE(waitForWindow("Mirelk VPN")) << windowTree();
        // The node is up and its storage ready: a close of a program in use.
        ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(data / "dfs" / ".converted"); }, 60000))
            << folderListing(data);
        // The tree lists the window a moment before it is mapped.
        const QString window = shownWindow("Mirelk VPN");
        ASSERT_FALSE(window.isEmpty()) << windowTree();
        auto start = std::chrono::steady_clock::now();
        if (c.byWindowManager) {
            // openbox closes the active window on Alt+F4, as its caption's
            // button does: the window is asked to close (WM_DELETE_WINDOW).
            // The key reaches whichever window has the focus, so it is
            // pressed once the program's window is the active one, and again
            // when no close began: on a loaded machine a press can come
            // while openbox is still moving the focus.
            const auto closeBegan = [&] {
                return gui_test::logText(data / "logs").find("[closeApp] Shutdown timer started") != std::string::npos;
            };
            bool began = false;
            for (int attempt = 0; attempt < 5 && !began; ++attempt) {
                bool activated = false;
                xdotool({"windowactivate", "--sync", window}, &activated);
                if (!activated || !waitUntil([&] { return xdotool({"getactivewindow"}) == window; }, 5000)) continue;
                bool pressed = false;
                start = std::chrono::steady_clock::now();
                xdotool({"key", "--clearmodifiers", "alt+F4"}, &pressed);
                ASSERT_TRUE(pressed);
                began = waitUntil(closeBegan, 10000);
            }
            ASSERT_TRUE(began) << "no close began after Alt+F4 on the active window, five times\n" << windowTree();
        } else {
            ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
        }
        // The watchdog would end a shutdown that takes over 10 s, with
        // status 0 too: its log line tells the two apart, so no clock of the
        // test's is needed (the time is kept with the results).
        EXPECT_EQ(program.waitForExit(20000), 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RecordProperty(c.byWindowManager ? "seconds_after_close" : "seconds_after_sigterm", std::to_string(seconds));
        const std::string log = gui_test::logText(data / "logs");
        EXPECT_NE(log.find("[closeApp] Shutdown timer started: 10 seconds"), std::string::npos) << log.substr(0, 4000);
        EXPECT_EQ(log.find("Shutdown took longer than"), std::string::npos);
        if (!c.byWindowManager) {
            EXPECT_NE(log.find("Quit signal received"), std::string::npos);
        }
    }
}

// The data-folder window's chooser as a user meets it: it opens as a window
// of its own at the typed folder, a double click enters a folder, a click
// picks one inside it, "Use this folder" puts it in the field, and OK roots
// the data there.
TEST_F(UserLevel, TheFolderChooserBrowsesToAFolderAndPicksIt) {
    const test_support::TempDir home;
    const std::filesystem::path start = home / "browse";
    const std::filesystem::path picked = start / "alpha" / "pick me";
    std::filesystem::create_directories(picked);
    Program program(gui_test::ownEnvironment(home.path(), ""));
    const QString folderWindow = shownWindow("Choose Mirelk data folder");
    ASSERT_FALSE(folderWindow.isEmpty()) << windowTree();
    const QRect folderGeometry = gui_test::windowGeometry(folderWindow);
    // Where to start browsing, typed over the prefilled folder.
    ASSERT_TRUE(click(folderFieldOf(folderGeometry)));
    bool typed = false;
    xdotool({"key", "--clearmodifiers", "ctrl+a", "type", "--delay", "20", QString::fromStdString(start.string())},
            &typed);
    ASSERT_TRUE(typed);
    ASSERT_TRUE(click(browseButtonOf(folderGeometry)));

    const QString chooser = shownWindow("Choose a folder for Mirelk data", 60000);
    ASSERT_FALSE(chooser.isEmpty()) << windowTree();
    const QRect chooserGeometry = gui_test::windowGeometry(chooser);
    EXPECT_GE(chooserGeometry.width(), 600);
    EXPECT_GE(chooserGeometry.height(), 480);
    // A window of its own, not inside the small one.
    EXPECT_FALSE(folderGeometry.contains(chooserGeometry)) << "chooser inside the data-folder window";
    // The list shows the folder's one subfolder as its first row: a double
    // click enters it, and its own subfolder is then the first row.
    const auto rowDrawn = [&] {
        const QImage image = keepScreenPicture(chooserGeometry, "folder_chooser_at_start");
        const QPoint row = chooserFirstRowOf(chooserGeometry) - chooserGeometry.topLeft();
        // The chooser is in the program's dark theme: its list is dark below
        // the one row, and the row's folder glyph at its left end is drawn
        // in the theme's blue.
        if (image.isNull() || qGray(image.pixel(row.x() + 300, row.y() + 60)) > 80) return false;
        for (int y = row.y() - 10; y < row.y() + 10; ++y)
            for (int x = row.x() - 140; x < row.x() - 116; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qBlue(pixel) > 200 && qRed(pixel) < 160) return true;
            }
        return false;
    };
    ASSERT_TRUE(waitUntil(rowDrawn, 20000)) << "no first row in the chooser";
    ASSERT_TRUE(doubleClick(chooserFirstRowOf(chooserGeometry)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    keepScreenPicture(chooserGeometry, "folder_chooser_in_subfolder");
    ASSERT_TRUE(click(chooserFirstRowOf(chooserGeometry)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(click(chooserAcceptOf(chooserGeometry)));
    EXPECT_TRUE(waitUntil([&] { return windowId("Choose a folder for Mirelk data").isEmpty(); }, 10000))
        << "the chooser's window closes with the choice";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    keepScreenPicture(folderGeometry, "data_folder_window_picked");

    // OK: the main window on the picked folder, which is stored.
    ASSERT_TRUE(click(okButtonOf(folderGeometry)));
    ASSERT_TRUE(waitForWindow("Mirelk VPN")) << windowTree();
    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(picked / "public-data"); }, 20000))
        << folderListing(start);
    EXPECT_EQ(QSettings(QString::fromStdString((home / "config" / "Velmor Group" / "MirelkVpn.conf").string()),
                        QSettings::IniFormat)
                  .value("dataRootPath")
                  .toString()
                  .toStdString(),
              picked.string());
    // What the main window shows once the file store is ready.
    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(picked / "public-data" / "dfs" / ".converted"); },
                          60000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    keepScreenPicture(gui_test::windowGeometry(shownWindow("Mirelk VPN")), "main_window_after_first_start");
    EXPECT_EQ(program.terminate(), 0);
}
