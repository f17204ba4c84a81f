#pragma once

// Helpers of the window tests: the event loop run until a condition holds,
// the "not blank" test of a grabbed window and the cells of a grabbed grid.

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/app_identity.h"
#include "SRC/client/gui_startup.h"

namespace gui_test {

inline bool& xAvailable() {
    static bool available = true;
    return available;
}

// When main() began: a case's process started before it.
inline std::chrono::steady_clock::time_point& mainStart() {
    static std::chrono::steady_clock::time_point start;
    return start;
}

// Whether the process runs in network and mount namespaces of its own
// (main.cpp), where a case may mount a small disk for its data folder.
inline bool& ownMounts() {
    static bool own = false;
    return own;
}

inline bool spinUntil(const std::function<bool()>& done, int limitMs = 30000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// At least two colours in the image, and the text's area not all the
// background colour.
inline bool notBlank(const QImage& image, const QRect& textArea, QColor background) {
    if (image.isNull()) return false;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 2; y += 2)
        for (int x = 0; x < image.width() && colours.size() < 2; x += 2) colours.insert(image.pixel(x, y) | 0xff000000u);
    if (colours.size() < 2) return false;
    const QRgb back = background.rgb() | 0xff000000u;
    const QRect area = textArea.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != back) return true;
    return false;
}

// Cell `index` of a grid grabbed from a window: cells of width x height
// pixels, `columns` to a row, `margin` pixels from the window's corner.
inline QImage gridCell(const QImage& image, int margin, int width, int height, int columns, int index) {
    const qreal ratio = image.devicePixelRatio();
    const QRect rect((margin + (index % columns) * width) * ratio, (margin + (index / columns) * height) * ratio,
                     width * ratio, height * ratio);
    return image.copy(rect);
}

// A sheet window of this folder (`file` below tests/app/gui) made in
// `engine` with the program's types and module import path; null, with the
// component's errors in `error`, when it does not load.
inline std::unique_ptr<QQuickWindow> loadSheet(QQmlEngine& engine, const char* file, std::string& error) {
    GuiStartup::registerTypes();
    GuiStartup::addModuleImportPath(engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString(MIRELK_SOURCE_DIR) + "/tests/app/gui/" +
                                                         QString::fromUtf8(file)));
    std::unique_ptr<QObject> object(component.create());
    error = component.errorString().toStdString();
    if (!qobject_cast<QQuickWindow*>(object.get())) return nullptr;
    return std::unique_ptr<QQuickWindow>(static_cast<QQuickWindow*>(object.release()));
}

// One more frame of a sheet window, which counts its frames in `framesDrawn`;
// when none comes, what the window was like.
inline testing::AssertionResult drawFrame(QQuickWindow* window) {
    const int before = window->property("framesDrawn").toInt();
    window->update();
    if (spinUntil([&] { return window->property("framesDrawn").toInt() > before; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no frame within 30 s after frame " << before << " (visible "
                                       << window->isVisible() << ", exposed " << window->isExposed() << ", "
                                       << window->width() << "x" << window->height() << ")";
}

// The scene rectangle of the window's item of that object name; empty
// without one.
// The first shown item of that object name among the objects below `under`
// (a window or an item, at any depth of its QObject children).
inline QQuickItem* shownItem(QObject* under, const char* name) {
    for (QQuickItem* item : under->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (item->isVisible()) return item;
    return nullptr;
}

// The recovery phrase's screen at registration, shown with its first
// acknowledgement holding the focus: the keys of the acknowledgements go
// there from then on. It comes once the node has made the profile, later
// on a busy machine.
inline bool phraseScreenTakesKeys(QQuickWindow* window, int limitMs = 60000) {
    return spinUntil([&] {
        const QQuickItem* box = shownItem(window, "phraseLostBox");
        return box && box->hasActiveFocus();
    }, limitMs);
}

// One of the QML mocks of tests/app/qml/mocks, owned by `engine`; null when
// it does not load.
inline QObject* makeMock(QQmlEngine& engine, const char* file) {
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" +
                                                         QString::fromLatin1(file)));
    QObject* mock = component.create();
    if (mock) mock->setParent(&engine);
    return mock;
}

inline QRect sceneRect(QQuickWindow* window, const char* name) {
    auto* item = window->findChild<QQuickItem*>(QString::fromLatin1(name));
    if (!item) return {};
    return item->mapRectToScene(item->boundingRect()).toAlignedRect();
}

// The window grabbed until the area is not blank, kept as name.png with the
// tests' output.
inline QImage keepPicture(QQuickWindow* window, const char* name, const QRect& area) {
    QImage image;
    EXPECT_TRUE(spinUntil([&] {
        image = window->grabWindow();
        return notBlank(image, area, window->color());
    }, 10000)) << name;
    image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
    return image;
}

// Runs xdotool with these arguments, the event loop turning meanwhile.
inline bool xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000)) return false;
    spinUntil([&] { return process.state() == QProcess::NotRunning; }, 20000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The window made the active one by the window manager. A window shown a
// moment ago may not be managed yet on a loaded machine, and the request
// then fails or goes unanswered: asked again a few times.
inline bool activate(QQuickWindow* window) {
    const QString id = QString::number(window->winId());
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (xdotool({"windowactivate", "--sync", id}) && spinUntil([&] { return window->isActive(); }, 3000))
            return true;
    }
    return false;
}

// A press-drag-release with `button` from `from` by `by`, in screen pixels.
inline bool dragWith(int button, QPoint from, QPoint by) {
    const QString b = QString::number(button);
    auto at = [](QPoint p) { return QStringList{"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())}; };
    QStringList arguments = at(from);
    arguments << "mousedown" << b << "sleep" << "0.3";
    for (int step = 1; step <= 4; ++step) arguments << at(from + by * step / 4) << "sleep" << "0.15";
    arguments << "mouseup" << b << "sleep" << "0.3";
    return xdotool(arguments);
}

// A window manager (openbox) on the tests' display for the life of the
// object; `managed()` is false when there is none, and the cases skip. It
// runs the installed configuration without edge resistance: a window dragged
// near the screen's or another window's edge would otherwise stop there for a
// few pixels, and the cases measure moves to the pixel.
class WindowManager {
public:
    WindowManager() {
        if (!xAvailable()) return;
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (openbox.isEmpty()) return;
        QStringList arguments{"--sm-disable"};
        if (const QString config = configWithoutResistance(); !config.isEmpty())
            arguments << "--config-file" << config;
        m_process.start(openbox, arguments);
        if (!m_process.waitForStarted(10000)) return;
        // The manager is up once the root window names it.
        m_managed = spinUntil([] {
            QProcess xprop;
            xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            xprop.waitForFinished(5000);
            return xprop.readAllStandardOutput().contains("window id");
        }, 20000);
    }
    ~WindowManager() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool managed() const { return m_managed; }

private:
    // The installed rc.xml with both resistance strengths 0, written to the
    // object's own folder; empty when there is none to start from.
    QString configWithoutResistance() {
        QFile installed(QStringLiteral("/etc/xdg/openbox/rc.xml"));
        if (!m_folder.isValid() || !installed.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromUtf8(installed.readAll());
        text.replace(QRegularExpression(QStringLiteral("<strength>\\s*\\d+\\s*</strength>")),
                     QStringLiteral("<strength>0</strength>"));
        text.replace(QRegularExpression(QStringLiteral("<screen_edge_strength>\\s*\\d+\\s*</screen_edge_strength>")),
                     QStringLiteral("<screen_edge_strength>0</screen_edge_strength>"));
        QFile own(m_folder.filePath(QStringLiteral("rc.xml")));
        if (!own.open(QIODevice::WriteOnly) || own.write(text.toUtf8()) < 0) return {};
        return own.fileName();
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    bool m_managed = false;
};

// Cases on the tests' display with a window manager, one for the suite;
// they skip without either.
class ManagedDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_windowManager = new WindowManager; }
    static void TearDownTestSuite() {
        delete s_windowManager;
        s_windowManager = nullptr;
    }
    void SetUp() override {
        if (!xAvailable()) GTEST_SKIP() << "no X server of the tests";
        if (!s_windowManager->managed()) GTEST_SKIP() << "no window manager (openbox) on the tests' display";
    }

    static inline WindowManager* s_windowManager = nullptr;
};

// The same, on the program's settings store (its names), emptied before
// each case.
class ManagedDisplayStoreTest : public ManagedDisplayTest {
protected:
    static void SetUpTestSuite() {
        QCoreApplication::setApplicationName(AppIdentity::kGuiApplication);
        QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
        ManagedDisplayTest::SetUpTestSuite();
    }
    void SetUp() override {
        ManagedDisplayTest::SetUp();
        if (IsSkipped()) return;
        QSettings settings;
        settings.clear();
        settings.sync();
    }
};

} // namespace gui_test
