// The wallet page's costs in the main window on an X server (Mesa on Xvfb):
// a page made beside the window's own (10 wallets, 50 transaction rows)
// from its creation to the first frame that shows it (target: 300 ms or
// less), and 100 progress reports of the chain's synchronisation while its
// strip is shown, each to the frame that shows it (target: 20 ms or less
// each, the slowest kept as a counter).
// The transactions list with 10 000 rows in walletTxsModel: the page made to
// its first frame (the rows made and the memory it took as counters), the
// content scrolled from top to bottom in wheel steps of 120 px, each step to
// its frame (target: 20 ms or less, the slowest kept), and a row inserted at
// the top (target: 5 ms or less; the call and the time to its frame are
// kept). "My wallets" with 1 000
// wallets: shown to its first frame.
// The controllers are small stand-ins with the members the page reads.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QVariantMap>

#include "SRC/wallet_uri_parser.h"
#include "quick_frame.h"
#include "utils/variant_model.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;
using bench_support::waitForFrame;

const char* const kWalletController = R"(import QtQml
QtObject {
    property string estimatedBalance: "1234.5"
    property bool syncing: false
    property string syncTo: "580000"
    property string progress: "120000"
    function showWalletTransactions(actorId, hiddenReward) {}
    function renamesLoad() {}
})";

const char* const kClientController = R"(import QtQml
QtObject {
    property bool networkStatus: true
    property bool miningActive: false
    signal updateChecked(string version)
    function isBlockchainLight() { return true }
    function setBlockchainLight(light) {}
    function checkUpdate() {}
})";

QObject* makeObject(QQmlEngine& engine, const char* text) {
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("bench_controller.qml")));
    QObject* made = component.create();
    if (made) made->setParent(&engine);
    return made;
}

// The main window signed in on the wallet page, walk-throughs finished.
struct WalletWindow {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QObject* wallet = nullptr;
    QQuickItem* pageArea = nullptr;
    QQmlContext* pagesContext = nullptr;

    VariantModel* txs = nullptr;
    VariantModel* wallets = nullptr;

    explicit WalletWindow(int walletRows = 10, int txRows = 50) {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
        GuiStartup::addModuleImportPath(engine);
        QQmlContext* context = engine.rootContext();
        for (const char* name : {"tarvelController", "connectController", "keyChain", "notificationController", "etUtils"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        for (const char* name : {"isPlayMarket", "isTablet", "isSoftwareRendering"})
            context->setContextProperty(QString::fromLatin1(name), false);
        context->setContextProperty("tarvelVersion", "0.5.2.5");
        context->setContextProperty("arch", "x86_64");
        wallet = makeObject(engine, kWalletController);
        context->setContextProperty("walletUIController", wallet);
        context->setContextProperty("uiController", makeObject(engine, kClientController));
        wallets = new VariantModel(&engine, {"wallet_id", "balance", "name", "status"});
        for (int i = 0; i < walletRows; ++i)
            wallets->append(QVariantMap{{"wallet_id", QStringLiteral("%1").arg(i, 40, 16, QLatin1Char('0'))},
                                        {"balance", QString::number(10 + i) + ".125"}, {"name", ""}, {"status", ""}});
        txs = new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount", "is_deposit", "token",
                                         "typeTx", "hash", "section", "statusTx"});
        QVariantList rows;
        for (int i = 0; i < txRows; ++i)
            rows.append(QVariantMap{{"wallet", QStringLiteral("%1").arg(0, 40, 16, QLatin1Char('0'))},
                                    {"dateTx", 1700000000000ULL + i}, {"amount", "1.5"}, {"is_deposit", i % 2 == 0},
                                    {"typeTx", 1}, {"hash", QString::number(i)}, {"statusTx", "Approved"}});
        txs->appends(rows);
        context->setContextProperty("walletModel", wallets);
        context->setContextProperty("walletTxsModel", txs);
        context->setContextProperty("walletUriParser", new WalletUriParser(&engine));
        engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
        if (engine.rootObjects().isEmpty()) return;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) return;
        window->resize(1280, 800);
        if (auto* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        window->setProperty("sellected_window", 1);
        bench_support::spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("mainItemRow")); });
        pageArea = window->findChild<QQuickItem*>(QStringLiteral("mainItemRow"));
        // The page host's own document: its ids (the edit menu) and the window's.
        if (auto* row = window->findChild<QQuickItem*>(QStringLiteral("menuRow"))) pagesContext = qmlContext(row);
        waitForFrame(window);
    }
};

void BM_WalletPageCreatedToFirstFrame(benchmark::State& state) {
    WalletWindow main;
    if (!main.window || !main.pageArea || !main.pagesContext) {
        state.SkipWithError("the main window did not load");
        return;
    }
    QQmlComponent component(&main.engine, QUrl(QStringLiteral("qrc:/UI/Pages/Wallet.qml")));
    for (auto _ : state) {
        const auto start = Clock::now();
        std::unique_ptr<QObject> made(component.beginCreate(main.pagesContext));
        auto* page = qobject_cast<QQuickItem*>(made.get());
        if (!page) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        page->setParentItem(main.pageArea);
        page->setZ(1000);
        component.completeCreate();
        if (!waitForFrame(main.window)) {
            state.SkipWithError("no frame after the page was made");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_SyncProgressToFrame(benchmark::State& state) {
    WalletWindow main;
    if (!main.window || !main.wallet) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.wallet->setProperty("syncing", true);
    if (!waitForFrame(main.window)) {
        state.SkipWithError("no frame with the sync strip");
        return;
    }
    double slowest = 0;
    int section = 120000;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < 100; ++i) {
            const auto report = Clock::now();
            FrameCount frames(main.window);
            main.wallet->setProperty("progress", QString::number(++section));
            if (!frames.waitForFrame()) {
                state.SkipWithError("no frame after a progress report");
                return;
            }
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - report).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / 100);
    }
    state.counters["slowest_frame_ms"] = slowest;
}

// The resident memory of the process (kB).
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

QQuickItem* shownPage(QQuickWindow* window) {
    for (QQuickItem* page : window->findChildren<QQuickItem*>(QStringLiteral("walletPage")))
        if (page->isVisible()) return page;
    return nullptr;
}

QQuickItem* shownList(QQuickWindow* window) {
    QQuickItem* page = shownPage(window);
    return page ? page->findChild<QQuickItem*>(QStringLiteral("txsModelList")) : nullptr;
}

// Rows made by the list: its delegates.
int rowsMade(QQuickItem* list) {
    auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content) return 0;
    int rows = 0;
    for (QQuickItem* child : content->childItems())
        if (child->findChild<QQuickItem*>(QStringLiteral("txRow"))) ++rows;
    return rows;
}

void BM_TenThousandRowsToFirstFrame(benchmark::State& state) {
    WalletWindow main(10, 10000);
    if (!main.window || !main.pageArea || !main.pagesContext) {
        state.SkipWithError("the main window did not load");
        return;
    }
    QQmlComponent component(&main.engine, QUrl(QStringLiteral("qrc:/UI/Pages/Wallet.qml")));
    int made = 0;
    long memory = 0;
    for (auto _ : state) {
        const long before = residentKb();
        const auto start = Clock::now();
        std::unique_ptr<QObject> page(component.beginCreate(main.pagesContext));
        auto* item = qobject_cast<QQuickItem*>(page.get());
        if (!item) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        item->setParentItem(main.pageArea);
        item->setZ(1000);
        component.completeCreate();
        // The list takes its model once the page's first changes are through.
        auto* list = item->findChild<QQuickItem*>(QStringLiteral("txsModelList"));
        bench_support::spinUntil([&] { return list && list->property("count").toInt() == 10000; });
        if (!waitForFrame(main.window)) {
            state.SkipWithError("no frame after the page was made");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        made = rowsMade(list);
        memory = residentKb() - before;
    }
    state.counters["rows_made"] = made;
    state.counters["memory_kb"] = static_cast<double>(memory);
}

void BM_TenThousandRowsWheelScroll(benchmark::State& state) {
    WalletWindow main(10, 10000);
    QQuickItem* list = main.window ? shownList(main.window) : nullptr;
    if (!list || !bench_support::spinUntil([&] { return list->property("count").toInt() == 10000; })) {
        state.SkipWithError("the list did not fill");
        return;
    }
    double slowest = 0;
    int made = 0;
    for (auto _ : state) {
        list->setProperty("contentY", list->property("originY"));
        waitForFrame(main.window);
        const auto start = Clock::now();
        int steps = 0;
        const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble()
                           - list->height();
        for (double y = list->property("originY").toDouble(); y < end; y += 120, ++steps) {
            const auto step = Clock::now();
            FrameCount frames(main.window);
            list->setProperty("contentY", y + 120);
            if (!frames.waitForFrame()) {
                state.SkipWithError("no frame after a wheel step");
                return;
            }
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - step).count());
            made = std::max(made, rowsMade(list));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / std::max(steps, 1));
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["most_rows_made"] = made;
}

void BM_RowInsertedAtTheTop(benchmark::State& state) {
    WalletWindow main(10, 10000);
    QQuickItem* list = main.window ? shownList(main.window) : nullptr;
    if (!list || !bench_support::spinUntil([&] { return list->property("count").toInt() == 10000; })) {
        state.SkipWithError("the list did not fill");
        return;
    }
    waitForFrame(main.window);
    int i = 0;
    double calls = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        FrameCount frames(main.window);
        main.txs->insert(0, QVariantMap{{"wallet", QStringLiteral("%1").arg(0, 40, 16, QLatin1Char('0'))},
                                        {"dateTx", 1800000000000ULL + i}, {"amount", "0.001"}, {"is_deposit", true},
                                        {"typeTx", 1}, {"hash", QStringLiteral("new%1").arg(++i)},
                                        {"statusTx", "Processing"}});
        calls += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the insertion");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // The insertion itself, the view's work on it done at the next frame.
    state.counters["insert_call_ms"] = calls / std::max<double>(1, static_cast<double>(state.iterations()));
}

void BM_ThousandWalletsToFirstFrame(benchmark::State& state) {
    WalletWindow main(1000, 50);
    QQuickItem* page = main.window ? shownPage(main.window) : nullptr;
    if (!page) {
        state.SkipWithError("the main window did not load");
        return;
    }
    for (auto _ : state) {
        page->setProperty("selectWalletState", false);
        waitForFrame(main.window);
        const auto start = Clock::now();
        page->setProperty("selectWalletState", true);
        if (!waitForFrame(main.window)) {
            state.SkipWithError("no frame with My wallets");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(BM_TenThousandRowsToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TenThousandRowsWheelScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowInsertedAtTheTop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ThousandWalletsToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalletPageCreatedToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SyncProgressToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
