// The country picker: with 10 000 rows (flags of real countries) the time to
// its first frame, the frame times of a scroll from top to bottom and the
// filter time of one keystroke; then 250 countries arriving one by one as
// the controller's model announces them (each with its reset): the time
// until the list has settled and the longest stall of the GUI thread among
// the arrivals. The light theme's flag shadows are shader effects, so this
// runs on an X server with Mesa (llvmpipe): start Xvfb and set DISPLAY.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include "SRC/country_model.h"
#include "SRC/gui_startup.h"
#include "quick_frame.h"
#include "utils/variant_model.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kWindow = R"(
import QtQuick
import QtQuick.Window
import App 254.0
Window {
  width: 420; height: 700; visible: true; color: "#0D0A20"
  property alias picker: picker
  CountrySelectList { id: picker; anchors.fill: parent }
}
)";

const char* const kNames[] = {"Germany", "France", "Japan", "Canada", "Brazil", "Spain", "Italy", "Sweden",
                              "Norway", "Poland", "Austria", "Australia", "Chile", "Peru", "Mexico", "Finland"};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Picker {
    QQmlEngine engine;
    QQmlPropertyMap controller;
    std::unique_ptr<QObject> object;
    QQuickWindow* window = nullptr;
    QQuickItem* list = nullptr;

    explicit Picker(QObject* model) {
        GuiStartup::addModuleImportPath(engine);
        controller.insert(QStringLiteral("countryModel"), QVariant::fromValue(model));
        engine.rootContext()->setContextProperty("connectController", &controller);
        // The local filtering row needs the window's settings and
        // controllers; the picker's own cost is measured without it.
        engine.rootContext()->setContextProperty("localModeSupported", false);
    }
    bool open(benchmark::State& state) {
        QQmlComponent component(&engine);
        component.setData(kWindow, QUrl());
        object.reset(component.create());
        window = qobject_cast<QQuickWindow*>(object.get());
        if (!window) {
            state.SkipWithError(qPrintable(component.errorString()));
            return false;
        }
        list = window->property("picker").value<QObject*>()->findChild<QQuickItem*>(QStringLiteral("countryList"));
        return list != nullptr;
    }
    bool frame() { return bench_support::waitForFrame(window); }
};

bool haveDisplay(benchmark::State& state) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) return true;
    state.SkipWithError("needs an X server: start Xvfb and set DISPLAY");
    return false;
}

void fill(VariantModel& model, int rows) {
    QVariantList list;
    for (int i = 0; i < rows; ++i)
        list << QVariantMap{{"nameCountry", QString::fromLatin1(kNames[i % std::size(kNames)])},
                            {"count", i % 9}, {"type", 2}};
    model.appends(list);
}

void BM_FirstFrame10000(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    for (auto _ : state) {
        VariantModel model(nullptr, {"nameCountry", "count", "type"});
        fill(model, 10000);
        Picker picker(&model);
        const auto start = Clock::now();
        if (!picker.open(state)) return;
        const bench_support::FrameCount drawn(picker.window);
        if (!drawn.waitForFrame()) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(seconds(Clock::now() - start));
    }
}

void BM_ScrollFrame10000(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    VariantModel model(nullptr, {"nameCountry", "count", "type"});
    fill(model, 10000);
    Picker picker(&model);
    if (!picker.open(state) || !picker.frame()) return;
    double y = 0;
    for (auto _ : state) {
        const double bottom = picker.list->property("contentHeight").toDouble() - picker.list->height();
        y = y + 180 > bottom ? 0 : y + 180;
        const bench_support::FrameCount drawn(picker.window);
        const auto start = Clock::now();
        picker.list->setProperty("contentY", y + picker.list->property("originY").toDouble());
        if (!drawn.waitForFrame()) {
            state.SkipWithError("no frame after a scroll step");
            return;
        }
        state.SetIterationTime(seconds(Clock::now() - start));
    }
}

void BM_FilterKeystroke10000(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    VariantModel model(nullptr, {"nameCountry", "count", "type"});
    fill(model, 10000);
    Picker picker(&model);
    if (!picker.open(state) || !picker.frame()) return;
    QObject* field = picker.window->property("picker").value<QObject*>()->findChild<QObject*>("countrySearch");
    const QString texts[] = {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("a"), QString()};
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        field->setProperty("text", texts[i++ % 4]);
        state.SetIterationTime(seconds(Clock::now() - start));
        picker.frame();
    }
}

void BM_Arrivals250(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    double longest = 0;
    for (auto _ : state) {
        CountryModel model;
        Picker picker(&model);
        if (!picker.open(state) || !picker.frame()) return;
        const auto start = Clock::now();
        for (int i = 0; i < 250; ++i) {
            const auto before = Clock::now();
            model.addOffer(QStringLiteral("Country %1").arg(i), std::string(40, 'a') + std::to_string(i), 1);
            QCoreApplication::processEvents();
            longest = std::max(longest, seconds(Clock::now() - before));
        }
        if (!bench_support::spinUntil([&] {
                return picker.list->property("count").toInt() == 250 &&
                       picker.list->property("contentY").toDouble() == picker.list->property("originY").toDouble();
            })) {
            state.SkipWithError("the list did not settle at its top");
            return;
        }
        picker.frame();
        state.SetIterationTime(seconds(Clock::now() - start));
    }
    state.counters["longest_stall_ms"] = longest * 1000;
}

} // namespace

BENCHMARK(BM_FirstFrame10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollFrame10000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FilterKeystroke10000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Arrivals250)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None, bench_support::Display::XServer);
}
