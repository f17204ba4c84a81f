// The settings page's costs in the main window on an X server (Mesa on
// Xvfb), signed in by hiding the login page: the page selected from another
// page to the first frame that shows it (its main list), and a section (the
// language list, 22 rows) pushed onto its stack to the first frame, the push
// animation's first frame included; the connections page's refresh with
// 500 peers to its next frame. The controllers are small stand-ins
// with the members the page reads; the peers are a C++ list, as the client
// controller's answer is.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QVariantList>
#include <QVariantMap>

#include "SRC/wallet/wallet_uri_parser.h"
#include "frame_times.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;
using bench_support::waitForFrame;

const char* const kRootController = R"(import QtQml
QtObject {
    property string availableGB: "20.00"
    function availableFullModeInit() {}
    // The node's storage is in the current layout: the start-up waiter
    // leaves at once instead of covering the window with its animations.
    function isConverted() { return true }
    function logEvent2(first, second, params) {}
    function retranslate() {}
})";

const char* const kClientController = R"(import QtQml
QtObject {
    property bool networkStatus: true
    property bool miningActive: false
    signal updateChecked(string version)
    function isBlockchainLight() { return false }
    function setBlockchainLight(light) {}
    function checkUpdate() {}
    function resolvedLanguage() { return "en" }
    function changeTranslation(code) {}
    // 500 peers for the connections page, converted from the C++ list at
    // each call as the controller's answer is; the traffic counts move from
    // one answer to the next, as a live node's do (an answer equal to the
    // one shown changes nothing on the screen).
    property int networkSockets: 500
    property int connectionCalls: 0
    function networkConnections() { connectionCalls += 1; return connectionCalls % 2 ? benchPeers : benchPeersLater }
    function networkConnectionRemove(identifier) {}
})";

constexpr int kPeers = 500;

// The peers as the client controller lists them: one map per connection,
// the same keys and value types; `later` a second sample of their traffic.
QVariantList peerRows(bool later = false) {
    QVariantList rows;
    for (int i = 0; i < kPeers; ++i)
        rows.append(QVariantMap{
            {QStringLiteral("ip"), QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250)},
            {QStringLiteral("port"), 7011},
            {QStringLiteral("serverPort"), 7011},
            {QStringLiteral("active"), i % 7 != 0},
            {QStringLiteral("protocol"), QStringLiteral("TCP")},
            {QStringLiteral("identifier"), QStringLiteral("%1a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8").arg(i, 4, 10, QLatin1Char('0'))},
            {QStringLiteral("incoming"), qlonglong{i} * 1536 + (later ? 4096 : 0)},
            {QStringLiteral("outgoing"), qlonglong{i} * 98304 + (later ? 65536 : 0)},
            {QStringLiteral("compressed"), qlonglong{0}},
        });
    return rows;
}

QObject* makeObject(QQmlEngine& engine, const char* text) {
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("bench_controller.qml")));
    QObject* made = component.create();
    if (made) made->setParent(&engine);
    return made;
}

// The main window signed in on the VPN page, walk-throughs finished.
struct SettingsWindow {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* page = nullptr;
    QObject* client = nullptr;

    SettingsWindow() {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
        GuiStartup::addModuleImportPath(engine);
        QQmlContext* context = engine.rootContext();
        for (const char* name : {"connectController", "keyChain", "notificationController", "etUtils",
                                 "walletUIController"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        for (const char* name : {"isPlayMarket", "isTablet", "isSoftwareRendering"})
            context->setContextProperty(QString::fromLatin1(name), false);
        context->setContextProperty("tarvelVersion", "0.5.2.5");
        context->setContextProperty("arch", "x86_64");
        context->setContextProperty("benchPeers", peerRows());
        context->setContextProperty("benchPeersLater", peerRows(true));
        context->setContextProperty("tarvelController", makeObject(engine, kRootController));
        client = makeObject(engine, kClientController);
        context->setContextProperty("uiController", client);
        context->setContextProperty("walletUriParser", new WalletUriParser(&engine));
        engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
        if (engine.rootObjects().isEmpty()) return;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) return;
        window->resize(1280, 800);
        if (auto* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        window->setProperty("sellected_window", 0);
        bench_support::spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("settingsPage")); });
        page = window->findChild<QQuickItem*>(QStringLiteral("settingsPage"));
        waitForFrame(window);
        if (!bench_support::settleMainWindow(window)) window = nullptr;
    }

    // Runs `code` in the page's own document (its ids). The page's own
    // context is the document that makes it (the page host), so the ids are
    // those seen by one of its inner items.
    bool run(const char* code) {
        auto* inner = page ? page->findChild<QQuickItem*>(QStringLiteral("stackview")) : nullptr;
        if (!inner) return false;
        QQmlExpression expression(qmlContext(inner), page, QString::fromLatin1(code));
        expression.evaluate();
        if (expression.hasError()) std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
        return !expression.hasError();
    }
};

void BM_SettingsPageShownToFirstFrame(benchmark::State& state) {
    SettingsWindow main;
    if (!main.window || !main.page) {
        state.SkipWithError("the main window did not load");
        return;
    }
    for (auto _ : state) {
        main.window->setProperty("sellected_window", 0);
        waitForFrame(main.window);
        const auto start = Clock::now();
        FrameCount frames(main.window);
        main.window->setProperty("sellected_window", 3);
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame with the settings page");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_SectionPushedToFirstFrame(benchmark::State& state) {
    SettingsWindow main;
    if (!main.window || !main.page) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.window->setProperty("sellected_window", 3);
    waitForFrame(main.window);
    for (auto _ : state) {
        if (!main.run("unwind()")) {
            state.SkipWithError("the stack did not unwind");
            return;
        }
        waitForFrame(main.window);
        const auto start = Clock::now();
        FrameCount frames(main.window);
        if (!main.run("stackview.push(languageComponent)")) {
            state.SkipWithError("the section was not pushed");
            return;
        }
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the push");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// A section pushed until it has settled: the stack's transition over (the
// stack no longer busy) and the frame after it drawn, as the user sees the
// section at rest after the click. Target: 300 ms or less. The frames of
// the transition are timed too (counters): the first, which makes the
// section, as the section's first frame (the first push of a run also lays
// out the languages' own scripts for the first time), the others as the
// frames of its motion.
void BM_SectionPushedToSettled(benchmark::State& state) {
    SettingsWindow main;
    if (!main.window || !main.page) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.window->setProperty("sellected_window", 3);
    waitForFrame(main.window);
    QQuickItem* stack = main.page->findChild<QQuickItem*>(QStringLiteral("stackview"));
    if (!stack) {
        state.SkipWithError("no stack on the settings page");
        return;
    }
    bench_support::FrameTimes times;
    double slowestFirst = 0;
    auto last = Clock::now();
    // Set on the render thread; they outlive every connection that sets them.
    std::atomic<bool> armed{false};
    std::atomic<bool> restSynced{false};
    std::atomic<bool> restDrawn{false};
    Clock::time_point restAt{};
    for (auto _ : state) {
        if (!main.run("unwind()") || !bench_support::spinUntil([&] { return !stack->property("busy").toBool(); })) {
            state.SkipWithError("the stack did not unwind");
            return;
        }
        waitForFrame(main.window);
        const auto start = Clock::now();
        last = start;
        const auto frameConnection = QObject::connect(main.window, &QQuickWindow::frameSwapped, main.window, [&] {
            const auto now = Clock::now();
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            if (last == start)
                slowestFirst = std::max(slowestFirst, ms);
            else
                times.add(ms);
            last = now;
        });
        // The section is at rest on the screen with the first frame whose
        // synchronisation found the stack no longer busy. Waiting for a frame
        // once the GUI thread had seen the stack settle missed that frame
        // when it was drawn within the same turn of the event loop.
        armed = false;
        restSynced = false;
        restDrawn = false;
        // Both on the render thread; the GUI thread waits in the
        // synchronisation, so the stack's state can be read there.
        const auto syncConnection = QObject::connect(
            main.window, &QQuickWindow::beforeSynchronizing, main.window,
            [&] {
                if (armed.load() && !stack->property("busy").toBool()) restSynced = true;
            },
            Qt::DirectConnection);
        const auto restConnection = QObject::connect(
            main.window, &QQuickWindow::frameSwapped, main.window,
            [&] {
                if (!restSynced.load() || restDrawn.load()) return;
                restAt = Clock::now();
                restDrawn = true;
            },
            Qt::DirectConnection);
        const bool pushed = main.run("stackview.push(languageComponent)");
        armed = pushed;
        const bool drawn = pushed && bench_support::sleepUntil([&] { return restDrawn.load(); });
        QObject::disconnect(syncConnection);
        QObject::disconnect(restConnection);
        QObject::disconnect(frameConnection);
        if (!drawn) {
            state.SkipWithError("the pushed section did not settle");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(restAt - start).count());
    }
    times.report(state);
    state.counters["slowest_first_frame_ms"] = slowestFirst;
}

// The connections page's 5 s refresh with 500 peers: the controller's list
// converted, the new model and its rows made, to the next frame; the call
// itself (the GUI thread's stall before the frame) kept as a counter.
// Target: under 50 ms.
void BM_ConnectionsRefresh500ToFirstFrame(benchmark::State& state) {
    SettingsWindow main;
    if (!main.window || !main.page) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.window->setProperty("sellected_window", 3);
    waitForFrame(main.window);
    if (!main.run("stackview.push(connectionsComponent, StackView.Immediate)")) {
        state.SkipWithError("the connections page was not pushed");
        return;
    }
    waitForFrame(main.window);
    QQuickItem* list = main.window->findChild<QQuickItem*>(QStringLiteral("connectionsList"));
    if (!list || !list->isVisible() || list->property("count").toInt() != kPeers) {
        state.SkipWithError("the connections page does not list the peers");
        return;
    }
    double callMs = 0;
    for (auto _ : state) {
        const int calls = main.client->property("connectionCalls").toInt();
        const auto start = Clock::now();
        FrameCount frames(main.window);
        if (!main.run("stackview.currentItem.updateConnectionsList()")) {
            state.SkipWithError("the list was not refreshed");
            return;
        }
        callMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the refresh");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // A new answer, all of it listed.
        if (main.client->property("connectionCalls").toInt() != calls + 1 || list->property("count").toInt() != kPeers) {
            state.SkipWithError("the refresh did not give the list a new answer");
            return;
        }
    }
    state.counters["refresh_call_ms"] = callMs / std::max<double>(1, static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BM_ConnectionsRefresh500ToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SettingsPageShownToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SectionPushedToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SectionPushedToSettled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
