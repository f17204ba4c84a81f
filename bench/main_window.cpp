// The main window's costs: engine load to the first frame on an empty store
// and on a store with a geometry to restore. Offscreen, with the software
// renderer; the controllers are null, as before the node exists.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include "SRC/app_identity.h"
#include "SRC/gui_startup.h"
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
        waitForFrame(window);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        delete window;
    }
}

void BM_MainWindowFirstFrameEmptyStore(benchmark::State& state) { firstFrame(state, false); }
void BM_MainWindowFirstFrameStoredGeometry(benchmark::State& state) { firstFrame(state, true); }

} // namespace

BENCHMARK(BM_MainWindowFirstFrameEmptyStore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowFirstFrameStoredGeometry)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(AppIdentity::kGuiApplication);
    QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    GuiStartup::registerTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
