// The main window's costs: engine load to the first frame on an empty store
// and on a store with a geometry to restore, and how many stored geometry
// values a restore writes back; the start-up windows' load to their first
// frame; once signed in, a page switch, a resize across the narrow-form
// width and one within the wide form to the next frame, with every page kept
// alive, and the grid textures of all pages alive at once. Offscreen, with the software renderer; the controllers are null, as before the node exists.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QList>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QRect>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

#include "SRC/client/gui_startup.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench_support::waitForFrame;

void prepareStore(bool withGeometry) {
    QSettings settings;
    settings.clear();
    if (withGeometry) {
        settings.setValue("ApplicationWindow/winX", 40);
        settings.setValue("ApplicationWindow/winY", 30);
        settings.setValue("ApplicationWindow/winWidth", 1000);
        settings.setValue("ApplicationWindow/winHeight", 640);
        settings.setValue("ApplicationWindow/winVisibility", 2);
    }
    settings.sync();
}

std::unique_ptr<QQmlApplicationEngine> loadWindow() {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    GuiStartup::addModuleImportPath(*engine);
    QQmlContext* context = engine->rootContext();
    for (const char* name : {"tarvelController", "uiController", "connectController", "keyChain"})
        context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
    context->setContextProperty("tarvelVersion", "0.5.2.5");
    context->setContextProperty("arch", "x86_64");
    context->setContextProperty("isPlayMarket", false);
    context->setContextProperty("isTablet", false);
    engine->load(QUrl(QStringLiteral("qrc:/Main.qml")));
    return engine;
}

void firstFrame(benchmark::State& state, bool withGeometry) {
    for (auto _ : state) {
        prepareStore(withGeometry);
        const auto start = Clock::now();
        auto engine = loadWindow();
        auto* window = engine->rootObjects().isEmpty() ? nullptr
                                                       : qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        if (!window) {
            state.SkipWithError("the main window did not load");
            break;
        }
        const bool drawn = waitForFrame(window);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        delete window;
        if (!drawn) {
            state.SkipWithError("the main window drew no first frame");
            break;
        }
    }
}

// Loads `document` (no stored window) and waits for its first frame.
void startupWindowFirstFrame(benchmark::State& state, const char* document) {
    for (auto _ : state) {
        prepareStore(false);
        const auto start = Clock::now();
        QQmlEngine engine;
        GuiStartup::addModuleImportPath(engine);
        engine.rootContext()->setContextProperty("defaultDataRoot", "/home/user/.local/share/Velmor Group/MirelkVpn");
        engine.rootContext()->setContextProperty("isSoftwareRendering", true);
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(document)));
        std::unique_ptr<QObject> object(component.create());
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        if (!window) {
            state.SkipWithError(qPrintable(component.errorString()));
            break;
        }
        if (!waitForFrame(window)) {
            state.SkipWithError("the window drew no first frame");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// The change notifications of the four stored geometry values while
// `component` is made in `engine` (the object with that name is found before
// completion), then until the first frame when it is a window. (The stored
// visibility is left out: its declared initial value is itself announced
// once while the window is made.) -1 when the settings object is not found,
// -2 when the window drew no first frame.
int geometryNotifications(QQmlEngine& engine, QQmlComponent& component, const char* settingsName) {
    const char* const keys[] = {"winX", "winY", "winWidth", "winHeight"};
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    QObject* geometry = nullptr;
    if (object)
        geometry = object->objectName() == QLatin1String(settingsName)
                       ? object.get()
                       : object->findChild<QObject*>(QString::fromLatin1(settingsName));
    if (!geometry) return -1;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* key : keys) {
        const QMetaObject* meta = geometry->metaObject();
        spies.push_back(std::make_unique<QSignalSpy>(geometry, meta->property(meta->indexOfProperty(key)).notifySignal()));
    }
    component.completeCreate();
    if (auto* window = qobject_cast<QQuickWindow*>(object.get()))
        if (!waitForFrame(window)) return -2;
    int count = 0;
    for (const auto& spy : spies) count += spy->count();
    return count;
}

// The stored geometry values a restore changes, which the settings object
// then writes back to the store: the geometry settings' change notifications
// while the main window loads and restores, less those of a bare settings
// object of the same group reading the same store (its own load).
void storeWritesPerRestore(benchmark::State& state, const QRect& stored) {
    double writes = 0;
    for (auto _ : state) {
        QSettings settings;
        settings.clear();
        settings.setValue("ApplicationWindow/winX", stored.x());
        settings.setValue("ApplicationWindow/winY", stored.y());
        settings.setValue("ApplicationWindow/winWidth", stored.width());
        settings.setValue("ApplicationWindow/winHeight", stored.height());
        settings.setValue("ApplicationWindow/winVisibility", 2);
        settings.sync();

        QQmlEngine engine;
        GuiStartup::addModuleImportPath(engine);
        for (const char* name : {"tarvelController", "uiController", "connectController", "keyChain"})
            engine.rootContext()->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        engine.rootContext()->setContextProperty("tarvelVersion", "0.5.2.5");
        engine.rootContext()->setContextProperty("arch", "x86_64");
        engine.rootContext()->setContextProperty("isPlayMarket", false);
        engine.rootContext()->setContextProperty("isTablet", false);
        QQmlComponent bare(&engine);
        bare.setData("import QtQuick\nimport QtQuick.Window\nimport Qt.labs.settings\n"
                     "Settings { objectName: \"settingsWindow\"; category: \"ApplicationWindow\"\n"
                     "  property int winX: 0; property int winY: 0; property int winWidth: 0\n"
                     "  property int winHeight: 0; property int winVisibility: Window.Windowed }",
                     QUrl(QStringLiteral("bare_settings.qml")));
        const int reading = geometryNotifications(engine, bare, "settingsWindow");
        QQmlComponent main(&engine, QUrl(QStringLiteral("qrc:/Main.qml")));
        const int restoring = geometryNotifications(engine, main, "settingsWindow");
        if (reading == -2 || restoring == -2) {
            state.SkipWithError("the main window drew no first frame");
            break;
        }
        if (reading < 0 || restoring < 0) {
            state.SkipWithError("the geometry settings were not found");
            break;
        }
        writes = restoring - reading;
    }
    state.counters["stored_values_written"] = writes;
}

void BM_MainWindowFirstFrameEmptyStore(benchmark::State& state) { firstFrame(state, false); }
void BM_MainWindowFirstFrameStoredGeometry(benchmark::State& state) { firstFrame(state, true); }

} // namespace

// A geometry inside the screen's available area (and above the window's
// minimum size, 400 x 540) is applied as stored; one beyond its right edge is
// pulled in (x changes, nothing else).
void BM_MainWindowStoreWritesRestoringAFittingGeometry(benchmark::State& state) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    storeWritesPerRestore(state, QRect(available.x() + 40, available.y() + 20, 500, 560));
}
void BM_MainWindowStoreWritesRestoringAGeometryOffTheScreen(benchmark::State& state) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    storeWritesPerRestore(state, QRect(available.right() + 500, available.y() + 20, 500, 560));
}
void BM_MessageWindowFirstFrame(benchmark::State& state) {
    startupWindowFirstFrame(state, "qrc:/UI/MessageWindow.qml");
}
void BM_DataFolderWindowFirstFrame(benchmark::State& state) {
    startupWindowFirstFrame(state, "qrc:/UI/SelectRootWindow.qml");
}

namespace {

// The main window signed in (its login page hidden), on a store with a
// finished onboarding, shown at 1000 x 700 with a first frame drawn.
struct SignedIn {
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    QObject* container = nullptr;

    // Opens the window; on failure the benchmark is skipped with what did
    // not happen.
    bool open(benchmark::State& state) {
        QSettings settings;
        settings.clear();
        settings.setValue("onboard_finished", true);
        settings.sync();
        engine = loadWindow();
        window = engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        if (!window) {
            state.SkipWithError("the main window did not load");
            return false;
        }
        window->setWidth(1000);
        window->setHeight(700);
        if (auto* login = window->findChild<QObject*>(QStringLiteral("loginPage"))) login->setProperty("visible", false);
        container = window->findChild<QObject*>(QStringLiteral("generalPages"));
        if (!container) {
            state.SkipWithError("the page container did not load");
            return false;
        }
        if (!waitForFrame(window)) {
            state.SkipWithError("the signed-in window drew no frame");
            return false;
        }
        return true;
    }
    // The pages the container made; the same list while nothing is made again.
    QList<QObject*> pages() const {
        QList<QObject*> found;
        for (const char* name : {"vpnPage", "walletPage", "dfsPage", "settingsPage", "locationsPage"})
            found << window->findChild<QObject*>(QString::fromLatin1(name));
        return found;
    }
    bool unchanged(const QList<QObject*>& before) const {
        return pages() == before && window->findChild<QObject*>(QStringLiteral("generalPages")) == container;
    }
    ~SignedIn() { delete window; }
};

void BM_PageSwitchToNextFrame(benchmark::State& state) {
    SignedIn run;
    if (!run.open(state)) return;
    const QList<QObject*> pages = run.pages();
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 5;
        const auto start = Clock::now();
        run.window->setProperty("sellected_window", value);
        if (!waitForFrame(run.window)) {
            state.SkipWithError("no frame after a page switch");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (!run.unchanged(pages)) state.SkipWithError("a page was made again");
}

// Resizes the window between the widths `a` and `b`, each time timing the
// new width to the next frame; the window's form at each width is checked.
void resizeToNextFrame(benchmark::State& state, int a, int b) {
    SignedIn run;
    if (!run.open(state)) return;
    const QList<QObject*> pages = run.pages();
    bool toA = false;
    for (auto _ : state) {
        toA = !toA;
        const int width = toA ? a : b;
        const bool narrow = width < 450;
        const auto start = Clock::now();
        const bench_support::FrameCount frames(run.window);
        run.window->setWidth(width);
        if (!bench_support::spinUntil([&] {
                return run.window->contentItem()->width() == width &&
                       run.window->property("isMobile").toBool() == narrow;
            })) {
            state.SkipWithError(("the window did not take the " + std::string(narrow ? "narrow" : "wide") +
                                 " form at " + std::to_string(width) + " px")
                                    .c_str());
            return;
        }
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after a resize");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (!run.unchanged(pages)) state.SkipWithError("a page was made again");
}

void BM_ResizeAcrossTheNarrowWidthToNextFrame(benchmark::State& state) { resizeToNextFrame(state, 449, 450); }

// As a window edge is dragged: within the wide form, 300 px at a time.
void BM_ResizeWithinTheWideFormToNextFrame(benchmark::State& state) { resizeToNextFrame(state, 700, 1000); }

// Every page shown once and kept alive: the time to draw them all, and how
// many grid layers and how many distinct grid textures the window then
// holds (one texture shared by all is the aim).
void BM_AllPagesAliveGridTextures(benchmark::State& state) {
    SignedIn run;
    if (!run.open(state)) return;
    const QList<QObject*> pages = run.pages();
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int value = 0; value < 5; ++value) {
            run.window->setProperty("sellected_window", value);
            if (!waitForFrame(run.window)) {
                state.SkipWithError("no frame after a page switch");
                return;
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (!run.unchanged(pages)) state.SkipWithError("a page was made again");
    // The render loop is the GUI thread's here, so the providers may be
    // asked now.
    QSet<const void*> textures;
    int grids = 0;
    QList<QQuickItem*> items{run.window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        items << item->childItems();
        if (item->objectName() != QLatin1String("mesh")) continue;
        ++grids;
        if (QSGTextureProvider* provider = item->textureProvider())
            if (QSGTexture* texture = provider->texture()) textures.insert(texture);
    }
    state.counters["grid_layers"] = grids;
    state.counters["grid_textures"] = textures.size();
}

} // namespace

BENCHMARK(BM_AllPagesAliveGridTextures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MainWindowFirstFrameEmptyStore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowFirstFrameStoredGeometry)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowStoreWritesRestoringAFittingGeometry)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowStoreWritesRestoringAGeometryOffTheScreen)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessageWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataFolderWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageSwitchToNextFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeAcrossTheNarrowWidthToNextFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeWithinTheWideFormToNextFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings);
}
