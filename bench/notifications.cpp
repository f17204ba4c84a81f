// The notifications' costs in the main window on an X server (Mesa on Xvfb),
// with 10 000 rows (the list's limit) made as the controller makes them:
// the pop-up opened to its first frame (with the resident memory the rows
// and the open pop-up add, as a counter), a pass over the list from top to
// bottom frame by frame (each step to its frame; the 95th percentile and the
// slowest kept as counters), and one notification arriving at the front
// with 10 000 present, to the frame that shows it.
// The controllers are small stand-ins with the members the pages read. The
// window is measured at rest, once what turns at start-up has ended.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QVariantList>

#include "SRC/wallet/notification_controller.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "frame_times.h"
#include "quick_frame.h"
#include "utils/variant_model.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;
using bench_support::waitForFrame;

constexpr int kRows = 10000;

const char* const kClientController = R"(import QtQml
QtObject {
    property bool networkStatus: true
    property bool miningActive: false
    signal updateChecked(string version)
    function isBlockchainLight() { return true }
    function setBlockchainLight(light) {}
    function checkUpdate() {}
})";

const char* const kWalletController = R"(import QtQml
QtObject {
    property string estimatedBalance: "1234.5"
    property bool syncing: false
    function copyWalletAddress(text) {}
})";

QObject* makeObject(QQmlEngine& engine, const char* text) {
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("bench_controller.qml")));
    QObject* made = component.create();
    if (made) made->setParent(&engine);
    return made;
}

// Resident memory of the process in KiB.
long residentKiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

QVariantMap rowAt(int i, qint64 now) {
    return NotificationController::makeRow(i % 3, QStringLiteral("%1").arg(i, 40, 16, QLatin1Char('0')),
                                           QStringLiteral("%1").arg(i + 1, 40, 16, QLatin1Char('0')),
                                           QString::number(i % 97) + ".5", now - i * 600);
}

// The main window signed in on the wallet page stand-in, walk-throughs
// finished, the notifications model empty.
struct NotificationWindow {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    VariantModel* model = nullptr;

    NotificationWindow() {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
        GuiStartup::addModuleImportPath(engine);
        QQmlContext* context = engine.rootContext();
        for (const char* name : {"tarvelController", "connectController", "keyChain", "etUtils"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        for (const char* name : {"isPlayMarket", "isTablet", "isSoftwareRendering"})
            context->setContextProperty(QString::fromLatin1(name), false);
        context->setContextProperty("tarvelVersion", "0.5.2.5");
        context->setContextProperty("arch", "x86_64");
        context->setContextProperty("walletUIController", makeObject(engine, kWalletController));
        context->setContextProperty("uiController", makeObject(engine, kClientController));
        context->setContextProperty("walletModel", new VariantModel(&engine, {"wallet_id", "balance", "name", "status"}));
        context->setContextProperty("walletTxsModel",
                                    new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount", "is_deposit",
                                                               "token", "typeTx", "hash", "section", "statusTx"}));
        context->setContextProperty("walletUriParser", new WalletUriParser(&engine));
        model = new VariantModel(&engine, {"type", "sender", "receiver", "date", "time", "amount", "is_today",
                                           "time_date"});
        context->setContextProperty("notificationController", model);
        engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
        if (engine.rootObjects().isEmpty()) return;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) return;
        window->resize(1280, 800);
        if (auto* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        window->setProperty("sellected_window", 1);
        bench_support::spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("mainItemRow")); });
        waitForFrame(window);
        if (!bench_support::settleMainWindow(window)) window = nullptr;
    }

    // The rows in one insertion, as the controller loads its list.
    void fill() {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QVariantList rows;
        rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i) rows << rowAt(i, now);
        model->appends(rows);
    }

    // Opens or closes the pop-up; a change waits for its frame.
    bool setOpen(bool open) {
        if (window->property("notificationsOpen").toBool() == open) return true;
        FrameCount frames(window);
        window->setProperty("notificationsOpen", open);
        return frames.waitForFrame();
    }

    QQuickItem* list() const {
        for (QQuickItem* item : window->findChildren<QQuickItem*>(QStringLiteral("notificationList")))
            if (item->isVisible()) return item;
        return nullptr;
    }
};

void BM_PopupOpenToFirstFrame(benchmark::State& state) {
    NotificationWindow main;
    if (!main.window) {
        state.SkipWithError("the main window did not load");
        return;
    }
    const long before = residentKiB();
    main.fill();
    for (auto _ : state) {
        if (!main.setOpen(false)) {
            state.SkipWithError("no frame after closing");
            return;
        }
        const auto start = Clock::now();
        if (!main.setOpen(true)) {
            state.SkipWithError("no frame after opening");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rows_and_open_popup_KiB"] = static_cast<double>(residentKiB() - before);
}

void BM_PassOverTheList(benchmark::State& state) {
    NotificationWindow main;
    if (!main.window) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.fill();
    // The pop-up may show its list a few frames after it opens.
    if (!main.setOpen(true) || !bench_support::spinUntil([&] { return main.list() != nullptr; })) {
        state.SkipWithError("the pop-up's list did not show");
        return;
    }
    QQuickItem* list = main.list();
    bench_support::waitForRest(main.window, std::chrono::milliseconds(100));
    std::vector<double> frames;
    for (auto _ : state) {
        list->setProperty("contentY", 0);
        bench_support::waitForRest(main.window, std::chrono::milliseconds(100));
        const auto start = Clock::now();
        int steps = 0;
        // About a screenful a frame, as a fast flick moves.
        while (!list->property("atYEnd").toBool()) {
            const auto step = Clock::now();
            FrameCount frame(main.window);
            list->setProperty("contentY", list->property("contentY").toDouble() + 600);
            if (!frame.waitForFrame()) {
                state.SkipWithError("no frame after a step");
                return;
            }
            frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - step).count());
            ++steps;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / std::max(steps, 1));
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["p95_frame_ms"] = frames[frames.size() * 95 / 100];
    state.counters["slowest_frame_ms"] = frames.back();
}

void BM_FrontInsertionToFrame(benchmark::State& state) {
    NotificationWindow main;
    if (!main.window) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.fill();
    if (!main.setOpen(true)) {
        state.SkipWithError("no frame after opening");
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int next = 0;
    bench_support::FrameTimes times;
    for (auto _ : state) {
        const auto start = Clock::now();
        FrameCount frame(main.window);
        main.model->prepend(rowAt(kRows + next++, now));
        if (!frame.waitForFrame()) {
            state.SkipWithError("no frame after the insertion");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        times.add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    times.report(state);
}

} // namespace

BENCHMARK(BM_PopupOpenToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PassOverTheList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FrontInsertionToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
