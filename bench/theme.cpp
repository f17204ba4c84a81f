// The theme's costs: making the theme singletons in a fresh engine, the
// gallery window's first frame, a theme flip over 2000 bound items until
// the next frame is drawn, and the country picker's per-row lookups (flag
// picture and translated name). Offscreen, with the software renderer.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include "SRC/client/gui_startup.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench_support::waitForFrame;

// QML singletons belong to one engine and are made on first use, so each pass needs an engine of
// its own; with a shared one only the first pass would make them. The time therefore also holds
// the engine's construction and teardown and the compiling of the small document.
void BM_ThemeSingletonsCreated(benchmark::State& state) {
    for (auto _ : state) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Reading one property from each of the three singletons is what forces them into being;
        // the import alone would not.
        component.setData("import QtQml\nimport Mirelk 1.0\nQtObject {\n"
                          "  property var all: [Colors.background, Montserrat.manrope, IcoMoon.iconmoon]\n}\n",
                          QUrl());
        // Declared after the engine, so it is destroyed before it.
        std::unique_ptr<QObject> object(component.create());
        if (!object) state.SkipWithError("the singletons did not load");
        benchmark::DoNotOptimize(object.get());
    }
}

void BM_GalleryFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QQmlEngine engine;
        // The clock starts once the engine exists: loading the document, creating the window and
        // drawing count, the engine's own construction does not.
        const auto start = Clock::now();
        const QString gallery = QString(MIRELK_SOURCE_DIR) + "/tests/app/gui/ThemeGallery.qml";
        QQmlComponent component(&engine, QUrl::fromLocalFile(gallery));
        std::unique_ptr<QObject> object(component.create());
        // The cast gives null both when creation failed and when the root is not a window, so one
        // check covers both.
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        if (!window) {
            state.SkipWithError("the gallery did not load");
            break;
        }
        if (!waitForFrame(window)) {
            state.SkipWithError("the gallery drew no first frame");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_ThemeFlipOver2000Items(benchmark::State& state) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // At 16 by 12 the items stand 50 to a row in 40 rows, 480 of the window's 600 pixels, so all
    // 2000 are in view. Each binds two colours, which makes 4000 bindings besides the window's
    // own.
    component.setData("import QtQuick\nimport QtQuick.Window\nimport Mirelk 1.0\n"
                      "Window {\n  width: 800; height: 600; visible: true; color: Colors.background\n"
                      "  function flip() { Colors.isDarkTheme = !Colors.isDarkTheme }\n"
                      "  Flow { anchors.fill: parent\n"
                      "    Repeater { model: 2000\n"
                      "      Rectangle { width: 16; height: 12; color: Colors.vpn_filters.card;"
                      " border.color: Colors.checkBox.border; border.width: 1 } } } }\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window) {
        state.SkipWithError("the window did not load");
        return;
    }
    // The first frame has to be out before the loop, or the first pass would also pay for showing
    // the window.
    if (!waitForFrame(window)) {
        state.SkipWithError("the window drew no first frame");
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        // The call runs directly on this thread, so the work of changing the property falls inside
        // the measured span. Passes alternate between the two themes, since the window is kept.
        QMetaObject::invokeMethod(window, "flip");
        if (!waitForFrame(window)) {
            state.SkipWithError("no frame after a theme flip");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// 10 000 calls of a country lookup over the known names and a few unknown
// ones, as the picker makes them per row and per keystroke; the counter is
// the time of one call.
void countryLookups(benchmark::State& state, const char* function) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The loop runs inside QML, so one crossing from C++ is spread over 10000 lookups. Summing the
    // lengths uses every result.
    component.setData(QByteArray("import QtQml\nimport Mirelk 1.0\nQtObject {\n"
                                 "  function run(names) { let n = 0\n"
                                 "    for (let i = 0; i < 10000; ++i) n += Utils.") +
                          function + "(names[i % names.length]).length\n    return n } }\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        state.SkipWithError("the document did not load");
        return;
    }
    QStringList names;
    {
        QQmlComponent table(&engine);
        table.setData("import QtQml\nimport Mirelk 1.0\nQtObject {\n"
                      "  property var names: Utils.countryFlagFiles.map(row => row[0]) }\n",
                      QUrl());
        std::unique_ptr<QObject> rows(table.create());
        // If the table does not load, the list stays empty here and the run goes on with just the
        // three names added below.
        if (rows) names = rows->property("names").toStringList();
    }
    // These also keep the list from being empty, which the modulo in run relies on.
    names << QStringLiteral("Atlantis") << QStringLiteral("") << QStringLiteral("../x");
    // Untyped QML parameters are seen from C++ as QVariant, so the argument and the result must
    // have that type for the call to match.
    const QVariant argument = QVariant::fromValue(names);
    for (auto _ : state) {
        QVariant result;
        QMetaObject::invokeMethod(object.get(), "run", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        benchmark::DoNotOptimize(result);
    }
    // The rate divides the calls by the time and the inversion turns that into seconds per call:
    // 50 passes in 1 s are 500000 calls, so 2 microseconds each.
    state.counters["per_call"] =
        benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FlagByName10000Calls(benchmark::State& state) { countryLookups(state, "getFlagByNameCountry"); }
void BM_CountryTranslation10000Calls(benchmark::State& state) { countryLookups(state, "getCountryTranslation"); }

} // namespace

BENCHMARK(BM_ThemeSingletonsCreated)->Unit(benchmark::kMillisecond);
// Manual time makes the framework use the spans set in the loop, leaving out engine setup and
// teardown.
BENCHMARK(BM_GalleryFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeFlipOver2000Items)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlagByName10000Calls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountryTranslation10000Calls)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None);
}
