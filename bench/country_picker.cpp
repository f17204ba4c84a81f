// The country picker: with 10 000 rows (the countries the program has a flag
// for, over and over) the time to its first frame, the frame times of a
// scroll from the top to the bottom and the filter time of one keystroke;
// then 250 countries arriving one by one as the controller's model announces
// them (each one inserted row): the time until the list has settled at its top
// and the longest stall of the GUI thread from the first arrival to then. The
// light theme's flag shadows are shader effects, so this runs on an X server
// with Mesa (llvmpipe): start Xvfb and set DISPLAY.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "SRC/vpnpage/country_model.h"
#include "SRC/client/gui_startup.h"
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

constexpr const char* kFlagNames = R"(
import QtQml
import Mirelk 1.0
QtObject { readonly property var names: Utils.countryFlagFiles.map(row => row[0]) }
)";

// The first item of that name under `item` in the item tree (a view's rows
// are its content item's children there, not its QObject children).
QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = itemNamed(child, name)) return found;
    }
    return nullptr;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
double milliseconds(Clock::duration d) { return seconds(d) * 1000; }

// The English names of the countries that have a flag, in the program's own
// table: every row then decodes a real flag, and the text match sees the
// names a user searches.
const QStringList& flagNames() {
    static const QStringList names = [] {
        QQmlEngine engine;
        GuiStartup::addModuleImportPath(engine);
        QQmlComponent component(&engine);
        component.setData(kFlagNames, QUrl());
        const std::unique_ptr<QObject> object(component.create());
        if (!object) return QStringList();
        QVariant value = object->property("names");
        if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
        return value.toStringList();
    }();
    return names;
}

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
        if (!list) state.SkipWithError("no country list in the picker");
        return list != nullptr;
    }
    bool frame() { return bench_support::waitForFrame(window); }
    double contentY() const { return list->property("contentY").toDouble(); }
    double originY() const { return list->property("originY").toDouble(); }
    // The content position that shows the last row at the bottom of the view.
    double bottomY() const {
        return originY() + list->property("contentHeight").toDouble() - list->height();
    }
};

bool haveDisplay(benchmark::State& state) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) return true;
    state.SkipWithError("needs an X server: start Xvfb and set DISPLAY");
    return false;
}

bool haveNames(benchmark::State& state, qsizetype needed) {
    if (flagNames().size() >= needed) return true;
    state.SkipWithError("the program's flag table could not be read or is too short");
    return false;
}

void fill(VariantModel& model, int rows) {
    const QStringList& names = flagNames();
    QVariantList list;
    for (int i = 0; i < rows; ++i)
        list << QVariantMap{{"nameCountry", names[i % names.size()]}, {"count", i % 9}, {"type", 2}};
    model.appends(list);
}

// The rows' flags are decoded off the GUI thread and drawn once they have
// come: `flags_frame_ms` is from the opening to the frame that draws them.
void BM_FirstFrame10000(benchmark::State& state) {
    if (!haveDisplay(state) || !haveNames(state, 1)) return;
    double flagsFrame = 0;
    for (auto _ : state) {
        VariantModel model(nullptr, {"nameCountry", "count", "type"});
        fill(model, 10000);
        Picker picker(&model);
        const auto start = Clock::now();
        if (!picker.open(state)) return;
        // The frame that draws them is the first one synchronised once they
        // are loaded (the first frame itself when they come in time): watched
        // from the opening on, during the synchronisation, while the GUI
        // thread waits for it.
        std::atomic<bool> withFlags{false};
        std::atomic<bool> flagsDrawn{false};
        Clock::time_point drawnAt;
        const auto synced = QObject::connect(picker.window, &QQuickWindow::afterSynchronizing, [&] {
            if (withFlags.load()) return;
            QQuickItem* flag = itemNamed(picker.list, QStringLiteral("flag"));
            withFlags = flag && flag->property("status").toInt() == 1;
        });
        const auto swapped = QObject::connect(picker.window, &QQuickWindow::frameSwapped, [&] {
            if (!withFlags.load() || flagsDrawn.load()) return;
            drawnAt = Clock::now();
            flagsDrawn = true;
        });
        const bench_support::FrameCount drawn(picker.window);
        if (!drawn.waitForFrame()) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(seconds(Clock::now() - start));
        const bool shown = bench_support::spinUntil([&] { return flagsDrawn.load(); });
        QObject::disconnect(synced);
        QObject::disconnect(swapped);
        if (!shown) {
            state.SkipWithError("the flags were not drawn");
            return;
        }
        flagsFrame += milliseconds(drawnAt - start);
    }
    state.counters["flags_frame_ms"] = benchmark::Counter(flagsFrame, benchmark::Counter::kAvgIterations);
}

// One pass from the first row to the last, a step of `state.range(0)` pixels
// a frame: 180 is a brisk flick; 660, the view's height (the window's 700
// less the search field's 40), brings only new rows into view every frame. The iteration's time is the pass;
// the counters are the frame times within it, each from the step to the
// frame that shows it.
void BM_ScrollTopToBottom10000(benchmark::State& state) {
    if (!haveDisplay(state) || !haveNames(state, 1)) return;
    VariantModel model(nullptr, {"nameCountry", "count", "type"});
    fill(model, 10000);
    Picker picker(&model);
    if (!picker.open(state) || !picker.frame()) return;
    const double step = double(state.range(0));
    std::vector<double> frames;
    for (auto _ : state) {
        picker.list->setProperty("contentY", picker.originY());
        picker.frame();
        frames.clear();
        const auto pass = Clock::now();
        // Bounded: the list's estimate of its height may move its bottom.
        while (!picker.list->property("atYEnd").toBool() && frames.size() < 100000) {
            const double y = std::min(picker.contentY() + step, picker.bottomY());
            const bench_support::FrameCount drawn(picker.window);
            const auto start = Clock::now();
            picker.list->setProperty("contentY", y);
            if (!drawn.waitForFrame()) {
                state.SkipWithError("no frame after a scroll step");
                return;
            }
            frames.push_back(milliseconds(Clock::now() - start));
        }
        state.SetIterationTime(seconds(Clock::now() - pass));
    }
    if (frames.empty()) return;
    // Which step of the pass took longest (0 is the first step from the top).
    state.counters["longest_frame_step"] =
        double(std::max_element(frames.begin(), frames.end()) - frames.begin());
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (const double f : frames) sum += f;
    state.counters["frames"] = double(frames.size());
    state.counters["mean_frame_ms"] = sum / double(frames.size());
    state.counters["p95_frame_ms"] = frames[frames.size() * 95 / 100];
    state.counters["longest_frame_ms"] = frames.back();
}

// The iteration's time is the filtering of one keystroke (the search
// field's handler: the proxy filters its 10 000 rows again and the list takes
// the change in); `to_frame_ms` is from the keystroke to the frame showing
// the result.
void BM_FilterKeystroke10000(benchmark::State& state) {
    if (!haveDisplay(state) || !haveNames(state, 1)) return;
    VariantModel model(nullptr, {"nameCountry", "count", "type"});
    fill(model, 10000);
    Picker picker(&model);
    if (!picker.open(state) || !picker.frame()) return;
    QObject* field = picker.window->property("picker").value<QObject*>()->findChild<QObject*>("countrySearch");
    if (!field) {
        state.SkipWithError("no search field in the picker");
        return;
    }
    // Typing "an", then erasing it.
    const QString texts[] = {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("a"), QString()};
    int i = 0;
    double toFrame = 0;
    for (auto _ : state) {
        const bench_support::FrameCount drawn(picker.window);
        const auto start = Clock::now();
        field->setProperty("text", texts[i++ % 4]);
        // The program's event loop deletes the rows the list let go right
        // after the edit's handling; the benchmark's own waits do not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.SetIterationTime(seconds(Clock::now() - start));
        if (!drawn.waitForFrame()) {
            state.SkipWithError("no frame after a keystroke");
            return;
        }
        toFrame += milliseconds(Clock::now() - start);
    }
    state.counters["to_frame_ms"] = benchmark::Counter(toFrame, benchmark::Counter::kAvgIterations);
}

// 250 countries arrive one after the other, each through the controller's
// model (one inserted row each) and one turn of the event loop; then the
// loop runs until the list shows them all with its header back at the top,
// and a frame is drawn. The longest turn of the event loop over all of it
// (with the arrival that started it) is the longest stall.
void BM_Arrivals250(benchmark::State& state) {
    constexpr int kArrivals = 250;
    if (!haveDisplay(state) || !haveNames(state, kArrivals)) return;
    double longest = 0;
    for (auto _ : state) {
        CountryModel model;
        Picker picker(&model);
        if (!picker.open(state) || !picker.frame()) return;
        const auto start = Clock::now();
        for (int i = 0; i < kArrivals; ++i) {
            const auto before = Clock::now();
            model.addOffer(flagNames()[i], std::string(40, 'a') + std::to_string(i), 1);
            QCoreApplication::processEvents();
            longest = std::max(longest, milliseconds(Clock::now() - before));
        }
        const auto settled = [&] {
            return picker.list->property("count").toInt() == kArrivals && picker.contentY() == picker.originY();
        };
        const auto deadline = Clock::now() + bench_support::kWaitLimit;
        while (!settled()) {
            if (Clock::now() >= deadline) {
                state.SkipWithError("the list did not settle at its top");
                return;
            }
            const auto before = Clock::now();
            QCoreApplication::processEvents();
            longest = std::max(longest, milliseconds(Clock::now() - before));
        }
        // Until it is on the screen; the frame asked for here may come one
        // frame after the one that already shows it.
        picker.window->update();
        if (!picker.frame()) {
            state.SkipWithError("no frame once settled");
            return;
        }
        state.SetIterationTime(seconds(Clock::now() - start));
    }
    state.counters["longest_stall_ms"] = longest;
}

} // namespace

BENCHMARK(BM_FirstFrame10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollTopToBottom10000)
    ->ArgName("step_px")
    ->Arg(180)
    ->Arg(660)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_FilterKeystroke10000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Arrivals250)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None, bench_support::Display::XServer);
}
