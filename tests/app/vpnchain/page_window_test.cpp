// The VPN page in the real program window end to end: `mirelk` runs in the
// client's namespace as the client of a proxy and an exit of real console
// nodes, on an X server of the case's own with a window manager, driven as
// a user drives it through xdotool. The user signs in, clicks the power
// button (the location pop-up opens) and then Germany once it is listed; the
// status dot takes the connected colour, the session clock shows and bytes
// pass the client's inbound; a click disconnects, the dot takes the
// disconnected colour and no tunnel instance is left on any node. The card
// then names Germany with its flag; on the locations page a click on Germany
// only picks it (the VPN stays off), a double click shows the VPN page and
// connects again. When its exit dies, the page shows the chain lost within
// 10 s and the traffic held back until the user's Disconnect. States are
// read from the window's pixels and the program's log.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/own_x_server.h"
#include "support/temp_dir.h"
#include "support/vpn_chain_lab.h"

namespace {

namespace fs = std::filesystem;
using test_support::LineProcess;
using test_support::vpn_chain::NodeRun;
using test_support::vpn_chain::VpnChainLab;

bool waitUntil(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last lines of a long text, for a failure's message.
std::string tail(const std::string& text) { return text.size() > 8000 ? text.substr(text.size() - 8000) : text; }

std::map<std::string, std::size_t> logSizes(const fs::path& logs) {
    std::map<std::string, std::size_t> sizes;
    std::error_code error;
    for (auto it = fs::directory_iterator(logs, error); !error && it != fs::directory_iterator(); it.increment(error))
        sizes[it->path().string()] = static_cast<std::size_t>(it->file_size(error));
    return sizes;
}

// Every log file's text written since the sizes were taken.
std::string logText(const fs::path& logs, const std::map<std::string, std::size_t>& from) {
    std::string text;
    std::error_code error;
    for (auto it = fs::directory_iterator(logs, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".log") continue;
        const std::string whole = readAll(it->path());
        const auto seen = from.find(it->path().string());
        text += whole.substr(seen == from.end() ? 0 : std::min(seen->second, whole.size()));
    }
    return text;
}

QString tool(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool done = process.waitForFinished(30000);
    if (ok) *ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString xdotool(const QStringList& arguments, bool* ok = nullptr) { return tool(QStringLiteral("xdotool"), arguments, ok); }

// Every thread's stack of a program that stopped answering, for the log of
// a failed run (empty where gdb is missing).
std::string threadStacks(pid_t pid) {
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
    if (!gdb.waitForFinished(90000)) gdb.kill();
    const std::string stacks = gdb.readAllStandardOutput().toStdString();
    return "Thread stacks:\n" + (stacks.size() > 40000 ? stacks.substr(stacks.size() - 40000) : stacks);
}

// Which X window is under the pointer, with its name and class, for the
// log of a click that went unanswered.
std::string windowUnderPointer() {
    const QString where = xdotool({"getmouselocation", "--shell"});
    QString window;
    for (const QString& line : where.split('\n'))
        if (line.startsWith(QStringLiteral("WINDOW="))) window = line.mid(7);
    const QString names = window.isEmpty() ? QString()
                                           : tool(QStringLiteral("xprop"), {"-id", window, "WM_NAME", "WM_CLASS"});
    return "pointer: " + where.simplified().toStdString() + "; " + names.simplified().toStdString();
}

// An X server of the case's own, with openbox on it for focus and
// activation.
class OwnDisplay {
public:
    OwnDisplay() {
        if (m_server.display().empty()) return;
        ::setenv("DISPLAY", m_server.display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    ~OwnDisplay() {
        if (m_manager.state() != QProcess::NotRunning) {
            m_manager.terminate();
            if (!m_manager.waitForFinished(5000)) m_manager.kill();
        }
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    bool up() const { return !m_server.display().empty(); }
    const std::string& display() const { return m_server.display(); }
    const std::string& error() const { return m_server.error(); }
    // Openbox running and named by the root window.
    bool manage() {
        m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_manager.waitForStarted(10000)) return false;
        return waitUntil([] { return tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); },
                         20000);
    }

private:
    test_support::OwnXServer m_server;
    QProcess m_manager;
};

struct Rgb {
    int r, g, b;
};

bool near(QRgb pixel, Rgb want, int tolerance) {
    return std::abs(qRed(pixel) - want.r) <= tolerance && std::abs(qGreen(pixel) - want.g) <= tolerance &&
           std::abs(qBlue(pixel) - want.b) <= tolerance;
}

// How many pixels of the area are near that colour.
int countNear(const QImage& image, const QRect& area, Rgb want, int tolerance) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) count += near(image.pixel(x, y), want, tolerance) ? 1 : 0;
    return count;
}

// The share of the area's pixels that differ between two pictures.
double changedShare(const QImage& before, const QImage& after, const QRect& area) {
    const QRect inside = area.intersected(before.rect()).intersected(after.rect());
    if (inside.isEmpty()) return 0;
    long long changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            changed += near(before.pixel(x, y), {qRed(after.pixel(x, y)), qGreen(after.pixel(x, y)), qBlue(after.pixel(x, y))}, 6)
                           ? 0
                           : 1;
    return double(changed) / (double(inside.width()) * inside.height());
}

// The centre of the pixels of the area near that colour; null when none.
QPoint centreOf(const QImage& image, const QRect& area, Rgb want, int tolerance) {
    long long sx = 0, sy = 0, n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (near(image.pixel(x, y), want, tolerance)) sx += x, sy += y, ++n;
    return n ? QPoint(int(sx / n), int(sy / n)) : QPoint();
}

// The program window on the screen: its place and its picture.
class Window {
public:
    explicit Window(QString id) : m_id(std::move(id)) {}
    const QString& id() const { return m_id; }
    QRect geometry() const {
        const QString info = tool(QStringLiteral("xwininfo"), {"-id", m_id});
        int x = 0, y = 0, w = 0, h = 0;
        for (const QString& line : info.split('\n')) {
            const QStringList pair = line.trimmed().split(QStringLiteral(": "));
            if (pair.size() != 2) continue;
            const QString key = pair[0].trimmed();
            if (key == "Absolute upper-left X") x = pair[1].toInt();
            if (key == "Absolute upper-left Y") y = pair[1].toInt();
            if (key == "Width") w = pair[1].toInt();
            if (key == "Height") h = pair[1].toInt();
        }
        return QRect(x, y, w, h);
    }
    QImage picture() const {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->grabWindow(0).toImage().copy(geometry()) : QImage();
    }
    QImage keep(const char* name) const {
        const QImage image = picture();
        image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
        return image;
    }
    // A click at a point of the window.
    bool click(QPoint at) const {
        const QRect place = geometry();
        bool ok = false;
        xdotool({"mousemove", "--sync", QString::number(place.x() + at.x()), QString::number(place.y() + at.y()),
                 "sleep", "0.2", "click", "1"},
                &ok);
        return ok;
    }

private:
    QString m_id;
};

// The page's layout in a window of 1000 x 700: the page fills the space
// beside the side menu within the window's margins (90, 16, 895 x 668); the
// power button sits in its middle, the status line a quarter down, the clock
// under the globe, the location pop-up (423 x 572) in its bottom right corner.
constexpr int kWidth = 1000;
constexpr int kHeight = 700;
const QRect kPage(90, 16, 895, 668);
const QPoint kButton = kPage.topLeft() + QPoint(kPage.width() / 2, kPage.height() / 2);
const QRect kStatusLine(kButton.x() - 110, kPage.top() + kPage.height() / 4 - 4, 220, 28);
const QRect kUnderTheGlobe(kButton.x() - 40, kButton.y() + 150, 80, 100);
const QRect kUnderTheGlobeWide(kButton.x() - 200, kButton.y() + 120, 400, 160);
const QRect kPopup(kPage.right() + 1 - 423, kPage.bottom() + 1 - 572, 423, 572);
// The location card at the page's bottom, centred in the page's column (its
// margins 18) and no wider than 600: its flag, its text and bars.
constexpr int kCardWidth = 600;
const int kCardLeft = kPage.left() + 18 + (kPage.width() - 36 - kCardWidth) / 2;
const QRect kCardFlag(kCardLeft + 12, kPage.bottom() + 1 - 48, 36, 36);
const QRect kCardText(kCardLeft + 58, kPage.bottom() + 1 - 52, 200, 44);
// The side menu's Locations entry (second of its 72-pixel entries).
const QPoint kMenuLocations(kPage.left() - 38, kPage.top() + 20 + 72 + 6 + 36);
// The left part of the locations page's list, where the flags are.
const QRect kListFlags(kPage.left() + 18, kPage.top() + 60, 60, kPage.height() - 70);

constexpr Rgb kDisconnected{0xFF, 0x5D, 0x6E};
constexpr Rgb kConnected{0x70, 0xFF, 0xD4};
// The clock's grey in the dark theme.
constexpr Rgb kClock{0x7B, 0x78, 0x91};
// The held-traffic line's red.
constexpr Rgb kHeldText{0xD9, 0x54, 0x58};
// The gold stripe of Germany's flag.
constexpr Rgb kGold{0xFF, 0xCE, 0x00};

} // namespace

TEST(VpnPageWindow, TheUserConnectsToGermanyFromThePowerButtonAndDisconnects) {
    for (const char* program : {"xdotool", "openbox", "Xvfb", "xwininfo", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) GTEST_SKIP() << "no " << program;
    VpnChainLab chain(true);
    if (!chain.available()) GTEST_SKIP() << chain.unavailable();
    fs::create_directories(MIRELK_GUI_OUTPUT);
    OwnDisplay display;
    ASSERT_TRUE(display.up()) << "no X server of the case's own: " << display.error();
    static int argc = 1;
    static char name[] = "page_window_test";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    ASSERT_TRUE(display.manage()) << "no window manager";
    const std::string failure = chain.prepare();
    ASSERT_TRUE(failure.empty()) << failure;
    const test_support::vpn_chain::VpnHome& home = *chain.homes[0];

    // The profile and the first node, made by a console run on the client's
    // home before proxy and exit exist.
    {
        NodeRun maker(home, test_support::vpn_chain::consoleProgram({"--connect-to-node", chain.clientPeer}));
        const std::string made = VpnChainLab::startConsole(maker, "the profile's console run");
        ASSERT_TRUE(made.empty()) << made;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        maker.kill();
    }
    // The window's store: the lab's hosts and resolvers, onboarding done.
    std::ofstream(home.config() / "Velmor Group" / "MirelkVpn.conf")
        << "[General]\nonboard_finished=true\nonboard_vpn_finished=true\nonboard_dfs_finished=true\n"
           "onboard_wallet_finished=true\n"
           "[vpn]\ncamouflageHost1=127.0.0.1\ncamouflageHost2=127.0.0.2\nresolver1=198.51.100.250\n"
           "resolver2=198.51.100.251\n";
    std::string started = VpnChainLab::startConsole(*chain.exitNode, "the exit");
    ASSERT_TRUE(started.empty()) << started;
    started = VpnChainLab::startConsole(*chain.proxyNode, "the proxy");
    ASSERT_TRUE(started.empty()) << started;

    // The program in the client's namespace, on this display through the
    // server's socket file.
    const test_support::TempDir own;
    fs::create_directories(own / "runtime");
    fs::permissions(own / "runtime", fs::perms::owner_all);
    std::vector<std::string> command = home.command({MIRELK_PROGRAM});
    const auto env = std::find(command.begin(), command.end(), "env");
    ASSERT_NE(env, command.end());
    command.insert(env + 1, {"DISPLAY=" + display.display(), "QT_QPA_PLATFORM=xcb",
                             "XDG_RUNTIME_DIR=" + (own / "runtime").string(), "XDG_CACHE_HOME=" + (own / "cache").string(),
                             "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (own / "no-bus").string(),
                             "ASAN_OPTIONS=detect_leaks=0"});
    // The program's log: its output and its log files, from its start on.
    const fs::path logs = home.data() / "logs";
    const std::size_t outputFrom = readAll(home.output()).size();
    const std::map<std::string, std::size_t> logsFrom = logSizes(logs);
    auto log = [&] { return readAll(home.output()).substr(outputFrom) + logText(logs, logsFrom); };
    // What was written after a mark. The program and the VPN service each
    // write a log file of their own into that folder, so a new line of one
    // can land before the end of the whole text: each file is read from its
    // own size at the mark.
    struct LogMark {
        std::size_t output;
        std::map<std::string, std::size_t> files;
    };
    auto markLog = [&] { return LogMark{readAll(home.output()).size(), logSizes(logs)}; };
    auto logSince = [&](const LogMark& mark) {
        const std::string output = readAll(home.output());
        return output.substr(std::min(mark.output, output.size())) + logText(logs, mark.files);
    };
    auto logged = [&](const std::string& line, int limitMs) {
        return waitUntil([&] { return log().find(line) != std::string::npos; }, limitMs);
    };
    LineProcess program(command);
    ASSERT_TRUE(program.started());

    QString id;
    ASSERT_TRUE(waitUntil([&] {
        id = xdotool({"search", "--onlyvisible", "--name", "^Mirelk VPN$"}).section('\n', 0, 0);
        return !id.isEmpty();
    }, 120000)) << tail(log());
    const Window window(id);
    xdotool({"windowsize", "--sync", id, QString::number(kWidth), QString::number(kHeight)});
    xdotool({"windowactivate", "--sync", id});
    ASSERT_TRUE(waitUntil([&] { return window.geometry().size() == QSize(kWidth, kHeight); }, 20000))
        << "the window is " << window.geometry().width() << "x" << window.geometry().height();

    // Signed in through the login page with the console's credentials.
    ASSERT_TRUE(logged("--- Prepare, profiles listed: true", 120000)) << tail(log());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    bool ok = false;
    xdotool({"type", "--delay", "40", "node"}, &ok);
    ASSERT_TRUE(ok);
    xdotool({"key", "--clearmodifiers", "Tab"});
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    xdotool({"type", "--delay", "40", test_support::vpn_chain::kPassword}, &ok);
    ASSERT_TRUE(ok);
    for (const char* key : {"Return", "space", "Return"}) {
        xdotool({"key", "--clearmodifiers", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    ASSERT_TRUE(logged("--- Auth end", 60000)) << tail(log());
    // The start-up waiter gives way to the page once the node is up: the
    // dot and its text in the disconnected colour.
    const bool shown = waitUntil([&] { return countNear(window.picture(), kStatusLine, kDisconnected, 24) > 10; },
                                 180000);
    const QImage signedIn = window.keep("vpn_window_signed_in");
    ASSERT_TRUE(shown) << tail(log());

    // The power button with nothing picked opens the pop-up; Germany is
    // clicked once the peers have offered it.
    ASSERT_TRUE(window.click(kButton));
    ASSERT_TRUE(logged("Clicked connect button 0", 10000)) << tail(log());
    EXPECT_TRUE(waitUntil([&] { return changedShare(signedIn, window.picture(), kPopup) > 0.2; }, 10000))
        << "the pop-up did not open over the page's bottom right";
    QPoint germany;
    const bool listed = waitUntil([&] {
        germany = centreOf(window.picture(), kPopup, kGold, 30);
        return !germany.isNull();
    }, 90000);
    window.keep("vpn_window_location_popup");
    // The page ran against the real controllers without a QML warning.
    EXPECT_EQ(log().find("/UI/Pages/Vpn.qml:"), std::string::npos) << tail(log());
    // The page's ask for offers reaches the exit through the proxy; the
    // exit's answer lists Germany.
    ASSERT_TRUE(listed) << "no peer announced a country within 90 s\n" << tail(log()) << tail(chain.outputs());
    // The row, to the right of its flag.
    ASSERT_TRUE(window.click(germany + QPoint(80, 0)));

    // Within 150 s the dot has the connected colour and the clock shows.
    ASSERT_TRUE(waitUntil([&] { return countNear(window.picture(), kStatusLine, kConnected, 24) > 10; }, 150000))
        << (window.keep("vpn_window_not_connected"), "\n") << tail(log()) << tail(chain.outputs());
    ASSERT_TRUE(logged("select connect country: Germany", 1000)) << tail(log());
    EXPECT_TRUE(waitUntil([&] { return countNear(window.picture(), kUnderTheGlobe, kClock, 20) > 5; }, 30000))
        << "the session clock";
    EXPECT_TRUE(chain.bytesPass(1 << 18)) << tail(chain.outputs());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    window.keep("vpn_window_connected");

    // A click disconnects.
    ASSERT_TRUE(window.click(kButton));
    ASSERT_TRUE(logged("Click and disconnect", 10000)) << tail(log());
    EXPECT_TRUE(waitUntil([&] { return countNear(window.picture(), kStatusLine, kDisconnected, 24) > 10; }, 30000))
        << tail(log());
    EXPECT_TRUE(chain.everyInstanceStops(20000)) << tail(chain.outputs());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const QImage after = window.keep("vpn_window_disconnected");
    EXPECT_EQ(countNear(after, kUnderTheGlobe, kClock, 20), 0) << "the clock is gone";

    // The card keeps the pick: Germany's flag, and its node count under the
    // name (a line in the card's text colour at 48 %).
    EXPECT_GT(countNear(after, kCardFlag, kGold, 30), 20) << "Germany's flag on the card";
    const QRect subtitleLine(kCardText.left(), kCardText.top() + 24, kCardText.width(), 18);
    QImage cardFill(after.size(), QImage::Format_RGB32);
    cardFill.fill(after.pixel(subtitleLine.right(), subtitleLine.center().y()));
    EXPECT_GT(changedShare(cardFill, after, subtitleLine), 0.02) << "the node count is drawn";

    // The locations page from the menu: Germany is listed with its flag.
    // The VPN page's card, with the same flag, lies in the strip where the
    // list's flags are: the row is looked for once the card has gone, or a
    // click meant for the row lands where the card was.
    QPoint germanyRow;
    const auto findGermanyRow = [&] {
        return waitUntil([&] {
            const QImage picture = window.picture();
            if (countNear(picture, kCardFlag, kGold, 30) > 0) return false;
            germanyRow = centreOf(picture, kListFlags, kGold, 30);
            return !germanyRow.isNull();
        }, 20000);
    };
    ASSERT_TRUE(window.click(kMenuLocations));
    ASSERT_TRUE(findGermanyRow()) << (window.keep("vpn_window_locations_missing"), "no Germany on the locations page");
    window.keep("vpn_window_locations");
    // One click only picks: nothing connects, the page stays. The list is
    // rebuilt when the exit's offers come back after the disconnect, and a
    // press during that rebuild reaches no row: the click is repeated, at
    // most three times, on the row as found anew, until the pick is logged;
    // the count of tries is kept with the results.
    LogMark mark = markLog();
    std::string unanswered;
    bool picked = false;
    int tries = 0;
    for (; tries < 3 && !picked; ++tries) {
        if (tries > 0) {
            unanswered += "try " + std::to_string(tries) + " at the row's point (" + std::to_string(germanyRow.x()) +
                          ", " + std::to_string(germanyRow.y()) + "): " + windowUnderPointer() + " (the window is " +
                          window.id().toStdString() + ")\n";
            ASSERT_TRUE(findGermanyRow());
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ASSERT_TRUE(window.click(germanyRow + QPoint(80, -4)));
        picked = waitUntil([&] { return logSince(mark).find("selected Germany") != std::string::npos; }, 5000);
    }
    RecordProperty("locations_click_tries", tries);
    if (picked)
        std::cout << "[ NOTE     ] the locations page took the click on try " << tries << "\n";
    else
        std::cout << "[ NOTE     ] the locations page took none of " << tries << " clicks\n";
    // The page's own lines since the first try, if any reached the log.
    std::string pageLines;
    {
        std::istringstream lines(logSince(mark));
        for (std::string line; std::getline(lines, line);)
            if (line.find("Locations.qml") != std::string::npos || line.find("CountrySelectList.qml") != std::string::npos)
                pageLines += line + "\n";
    }
    EXPECT_TRUE(picked) << unanswered << windowUnderPointer() << "\nthe page's lines since the first try:\n"
                        << pageLines
                        << tail(log()) << (picked ? std::string() : threadStacks(program.pid()));
    if (!picked) window.keep("vpn_window_locations_unanswered");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(logSince(mark).find("Triggered recconnect to vpn"), std::string::npos) << tail(log());
    EXPECT_EQ(logSince(mark).find("vpn_switch_click"), std::string::npos);
    EXPECT_FALSE(centreOf(window.picture(), kListFlags, kGold, 30).isNull()) << "still on the locations page";
    // A double click shows the VPN page and connects again.
    mark = markLog();
    bool reconnecting = false;
    for (int attempt = 0; attempt < 3 && !reconnecting; ++attempt) {
        const QRect place = window.geometry();
        const QPoint at = place.topLeft() + germanyRow + QPoint(80, -4);
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click",
                 "--repeat", "2", "--delay", "90", "1"},
                &ok);
        ASSERT_TRUE(ok);
        reconnecting =
            waitUntil([&] { return logSince(mark).find("Triggered recconnect to vpn") != std::string::npos; }, 10000);
    }
    EXPECT_TRUE(reconnecting) << tail(log());
    ASSERT_TRUE(waitUntil([&] { return countNear(window.picture(), kStatusLine, kConnected, 24) > 10; }, 150000))
        << (window.keep("vpn_window_not_reconnected"), "\n") << tail(log()) << tail(chain.outputs());
    window.keep("vpn_window_reconnected");

    // The exit dies under the connected chain: within 10 s the dot has the
    // disconnected colour and the log says why; the line under the globe
    // says the traffic is held back, and its Disconnect lets go of it.
    mark = markLog();
    chain.exitNode->kill();
    const bool lost = waitUntil([&] { return countNear(window.picture(), kStatusLine, kDisconnected, 24) > 10; }, 10000);
    const QImage exitLost = window.keep("vpn_window_exit_lost");
    ASSERT_TRUE(lost) << "not shown as disconnected within 10 s of the exit's death\n" << tail(log());
    EXPECT_NE(logSince(mark).find("no longer carries traffic"), std::string::npos) << tail(log());
    QPoint held;
    EXPECT_TRUE(waitUntil([&] {
        held = centreOf(window.picture(), kUnderTheGlobeWide, kHeldText, 16);
        return !held.isNull();
    }, 5000)) << "no line about the held traffic under the globe";
    if (!held.isNull()) {
        ASSERT_TRUE(window.click(held + QPoint(0, 21)));
        EXPECT_TRUE(waitUntil([&] { return logSince(mark).find("releaseHeldClient, stopping") != std::string::npos; },
                              10000))
            << windowUnderPointer() << tail(log());
        EXPECT_TRUE(waitUntil([&] { return centreOf(window.picture(), kUnderTheGlobeWide, kHeldText, 16).isNull(); },
                              5000));
        window.keep("vpn_window_held_released");
    }
    program.kill_now();
}
