// The wallet page's costs in the main window on an X server (Mesa on Xvfb):
// a page made beside the window's own (10 wallets, 50 transaction rows)
// from its creation to the first frame that shows it (target: 300 ms or
// less; /1 with the first visit's walk-through shown over it, whose layers
// are to add 30 ms or less to /0), and 100 progress reports of the chain's synchronisation while its
// strip is shown, each to the frame that shows it (target: 20 ms or less
// each, the slowest kept as a counter).
// The transactions list with 10 000 rows in walletTxsModel, in two forms
// measured in the same run: the page's list, which makes only the rows in
// view (/0), and a list that makes every row, as tall as its content inside
// a scroll view (/1, the bench's own document, same row). For each: made to
// its first frame (the rows made and the memory it took as counters), the
// content scrolled from top to bottom by wheel events sent to the window,
// each to its frame (target: 20 ms or less, the slowest kept), and a row
// inserted at the top (target: 5 ms or less; the call and the time to its
// frame are kept). "My wallets" with 1 000 wallets: shown to its first frame.
// The controllers are small stand-ins with the members the page reads. The
// window is measured at rest, once what turns at start-up has ended: a change
// then waits for its own frame only.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QWheelEvent>
#include <QVariantMap>

#include "SRC/wallet/wallet_uri_parser.h"
#include "frame_times.h"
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
    property bool light: true
    function isBlockchainLight() { return light }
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

// The main window signed in on the wallet page, walk-throughs finished (or,
// `toured`, the wallet's still to come).
struct WalletWindow {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QObject* wallet = nullptr;
    QObject* client = nullptr;
    QQuickItem* pageArea = nullptr;
    QQmlContext* pagesContext = nullptr;

    VariantModel* txs = nullptr;
    VariantModel* wallets = nullptr;

    explicit WalletWindow(int walletRows = 10, int txRows = 50, bool toured = false) {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("onboard_finished"), !toured);
        settings.setValue(QStringLiteral("onboard_vpn_finished"), true);
        settings.setValue(QStringLiteral("onboard_dfs_finished"), true);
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
        client = makeObject(engine, kClientController);
        context->setContextProperty("uiController", client);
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
        if (!bench_support::settleMainWindow(window)) window = nullptr;
    }
};

void BM_WalletPageCreatedToFirstFrame(benchmark::State& state) {
    const bool toured = state.range(0) == 1;
    WalletWindow main(10, 50, toured);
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
        // The frame showed the page with its walk-through's layers, or without them.
        for (const char* layer : {"walletOnboardingShadow", "onboardingWalletsChip", "onboardingColumn"}) {
            auto* item = page->findChild<QQuickItem*>(QString::fromLatin1(layer));
            if (!page->isVisible() || !item || item->isVisible() != toured) {
                state.SkipWithError(toured ? "the walk-through was not shown" : "a walk-through layer was shown");
                return;
            }
        }
    }
}

// Whether the mining panel's sync strip in view under `item` (in the item
// tree) shows `figure` in its progress line.
bool stripCounts(QQuickItem* item, const QString& figure) {
    if (!item || !item->isVisible()) return false;
    if (item->objectName() == QStringLiteral("miningSyncLoader"))
        return item->property("progressText").toString().contains(figure);
    for (QQuickItem* child : item->childItems())
        if (stripCounts(child, figure)) return true;
    return false;
}

void BM_SyncProgressToFrame(benchmark::State& state) {
    WalletWindow main;
    if (!main.window || !main.wallet) {
        state.SkipWithError("the main window did not load");
        return;
    }
    // A full chain: its strip counts the sections (a light one shows no figures).
    main.client->setProperty("light", false);
    main.wallet->setProperty("syncing", true);
    if (!waitForFrame(main.window)) {
        state.SkipWithError("no frame with the sync strip");
        return;
    }
    bench_support::FrameTimes times;
    // The strip's busy indicator keeps the render thread drawing, so a
    // report waits for the frame under way and then its own: beside each
    // report's time to its frame, the time between frames while the reports
    // come. The connection goes before the times it writes to.
    std::mutex swapsMutex;
    std::vector<Clock::time_point> swaps;
    struct Disconnecting {
        QMetaObject::Connection connection;
        ~Disconnecting() { QObject::disconnect(connection); }
    } swapped{QObject::connect(main.window, &QQuickWindow::frameSwapped, [&] {
        const std::lock_guard lock(swapsMutex);
        swaps.push_back(Clock::now());
    })};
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
            times.add(std::chrono::duration<double, std::milli>(Clock::now() - report).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / 100);
        // The strip in view counts the last report, its digits grouped in threes.
        const QString last = QString::number(section);
        const QString grouped = last.left(last.size() - 3) + QLatin1Char(' ') + last.right(3);
        if (!stripCounts(main.window->contentItem(), grouped)) {
            state.SkipWithError("the strip does not show the last report");
            return;
        }
    }
    QObject::disconnect(swapped.connection);
    times.report(state);
    bench_support::FrameTimes intervals;
    {
        const std::lock_guard lock(swapsMutex);
        for (std::size_t i = 1; i < swaps.size(); ++i)
            intervals.add(std::chrono::duration<double, std::milli>(swaps[i] - swaps[i - 1]).count());
    }
    state.counters["p95_interval_ms"] = intervals.percentile(95);
    state.counters["slowest_interval_ms"] = intervals.slowest();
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

// The list that makes every row: as tall as its content, not scrollable by
// itself, inside a scroll view under a stand-in of the balance panel. Its
// row is the page's row on the desktop layout (both layouts made, the mobile
// one hidden), with the page's state it reads fixed: walk-through done,
// stealth mode off.
const char* const kAllRowsList = R"(import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

Item {
    id: allRows
    objectName: "allRowsPage"
    readonly property bool isMobile: false
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Colors.wallet.shadow }

    ScrollView {
        anchors.fill: parent
        anchors.leftMargin: 9
        anchors.rightMargin: 9
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOff
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Column {
            width: parent.width
            spacing: 10
            Item { width: parent.width; height: 360 }
            Rectangle {
                width: parent.width
                height: inner.height + 50
                color: Colors.background
                radius: 14
                border.width: 1
                border.color: Colors.border_color
                Column {
                    id: inner
                    x: 14
                    y: 10
                    width: parent.width - 28
                    Item { width: parent.width; height: 40 }
                    ListView {
                        id: txsModelList
                        objectName: "txsModelList"
                        width: parent.width
                        height: contentHeight
                        interactive: false
                        clip: true
                        spacing: 10
                        model: walletTxsModel
                        header: Item { width: txsModelList.width; height: 30 }
                        delegate: txRowComponent
                    }
                }
            }
        }
    }

    Component {
        id: txRowComponent

        Item {
            id: txRow
            readonly property var mModel: walletTxsModel.get(index)
            readonly property string kindText: {
                const kind = mModel ? mModel.typeTx : undefined
                if (kind === 4 || kind === 6)
                    return qsTr("Mining reward")
                if (kind === 7)
                    return qsTr("Minting")
                return "Tarvel"
            }
            readonly property string amountText: (model.is_deposit ? "+" : "-") + (Utils.formatAmount(model.amount) || "~.~~~")
            readonly property string status: String(model.statusTx === undefined ? "" : model.statusTx)
            readonly property string statusText: status === "Approved" ? qsTr("Approved")
                                                 : status === "Processing" ? qsTr("Processing")
                                                 : status === "Failed" ? qsTr("Failed") : status
            readonly property color statusColor: status === "Approved" ? Colors.green
                                                 : status === "Failed" ? Colors.red
                                                 : status === "Processing" ? "#D9A307" : Colors.def_color_text
            readonly property string dateText: Qt.formatDateTime(new Date(Number(model.dateTx)), "HH:mm - dd/MM/yy")
            readonly property bool stealth: false

            width: ListView.view ? ListView.view.width : 0
            height: isMobile ? 62 : 42

            MouseArea {
                objectName: "txRow"
                x: 14
                width: parent.width - 28
                height: parent.height
                cursorShape: Qt.PointingHandCursor

                RowLayout {
                    anchors.fill: parent
                    spacing: 5
                    visible: isMobile
                    Image {
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        Layout.alignment: Qt.AlignVCenter
                        source: Colors.logo
                        sourceSize.width: 64
                        sourceSize.height: 64
                        smooth: true
                    }
                    Column {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        ManropeText {
                            width: parent.width
                            font.pixelSize: 14
                            font.weight: 600
                            color: Colors.def_color_text
                            elide: Text.ElideRight
                            text: Utils.mask(txRow.kindText, txRow.stealth)
                        }
                        ManropeText {
                            width: parent.width
                            font.pixelSize: 12
                            font.weight: 400
                            color: Colors.grape_gray_color
                            elide: Text.ElideRight
                            text: Utils.mask("KELT", txRow.stealth)
                        }
                    }
                    ManropeText {
                        Layout.minimumWidth: 70
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 40
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14
                        font.weight: 600
                        color: Colors.def_color_text
                        text: Utils.mask(txRow.amountText, txRow.stealth)
                    }
                    ManropeText {
                        Layout.minimumWidth: 100
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 40
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14
                        font.weight: 600
                        color: txRow.statusColor
                        text: txRow.statusText
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    spacing: 5
                    visible: !isMobile
                    Image {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        Layout.alignment: Qt.AlignVCenter
                        source: Colors.logo
                        sourceSize.width: 56
                        sourceSize.height: 56
                        smooth: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 0
                        ManropeText {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            font.pixelSize: 14
                            font.bold: true
                            color: Colors.def_color_text
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            text: Utils.mask(txRow.kindText, txRow.stealth)
                        }
                        ManropeText {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            font.pixelSize: 14
                            font.weight: 400
                            color: Colors.grape_gray_color
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: Utils.mask("KELT", txRow.stealth)
                        }
                    }
                    ManropeText {
                        Layout.minimumWidth: 70
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 40
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14
                        font.weight: 600
                        color: Colors.def_color_text
                        text: Utils.mask(txRow.amountText, txRow.stealth)
                    }
                    ManropeText {
                        Layout.minimumWidth: 100
                        Layout.preferredWidth: 100
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 14
                        font.bold: true
                        elide: Text.ElideRight
                        color: txRow.stealth ? Colors.def_color_text : txRow.statusColor
                        text: Utils.mask(txRow.statusText, txRow.stealth)
                    }
                    ManropeText {
                        Layout.preferredWidth: 120
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: 14
                        color: "#575468"
                        elide: Text.ElideRight
                        text: Utils.mask(txRow.dateText, txRow.stealth)
                    }
                }
            }
        }
    }
})";

// The two forms of the transactions list, the benchmarks' argument.
enum Form : int { kRowsInView = 0, kAllRows = 1 };

// A transactions list of one form with 10 000 rows, in the main window: the
// page's own list, or the all-rows list made over it (the page hidden).
struct TenThousandRows {
    WalletWindow main{10, 10000};
    std::unique_ptr<QObject> allRows;
    QQuickItem* list = nullptr;
    QString error;

    explicit TenThousandRows(Form form) {
        if (!main.window || !main.pageArea) {
            error = QStringLiteral("the main window did not load");
            return;
        }
        if (form == kRowsInView) {
            list = shownList(main.window);
        } else {
            if (QQuickItem* page = shownPage(main.window)) page->setVisible(false);
            QQmlComponent component(&main.engine);
            component.setData(kAllRowsList, QUrl(QStringLiteral("bench_all_rows.qml")));
            allRows.reset(component.beginCreate(main.engine.rootContext()));
            auto* item = qobject_cast<QQuickItem*>(allRows.get());
            if (!item) {
                error = component.errorString();
                return;
            }
            item->setParentItem(main.pageArea);
            item->setZ(1000);
            component.completeCreate();
            list = item->findChild<QQuickItem*>(QStringLiteral("txsModelList"));
        }
        if (!list || !bench_support::spinUntil([&] { return list->property("count").toInt() == 10000; })) {
            error = QStringLiteral("the list did not fill");
            return;
        }
        // The window at rest: a frame comes only when something changed.
        bench_support::waitForRest(main.window, std::chrono::milliseconds(100));
    }

    // The item that scrolls: the page's list, or the scroll view's own
    // flickable around the all-rows list.
    QQuickItem* flickable() const {
        for (QQuickItem* item = list; item; item = item->parentItem())
            if (item->inherits("QQuickFlickable") && item->property("interactive").toBool()) return item;
        return nullptr;
    }
};

void BM_TenThousandRowsToFirstFrame(benchmark::State& state) {
    const auto form = static_cast<Form>(state.range(0));
    WalletWindow main(10, 10000);
    if (!main.window || !main.pageArea || !main.pagesContext) {
        state.SkipWithError("the main window did not load");
        return;
    }
    QQmlComponent component(&main.engine);
    if (form == kRowsInView) {
        component.loadUrl(QUrl(QStringLiteral("qrc:/UI/Pages/Wallet.qml")));
    } else {
        if (QQuickItem* page = shownPage(main.window)) page->setVisible(false);
        component.setData(kAllRowsList, QUrl(QStringLiteral("bench_all_rows.qml")));
    }
    QQmlContext* context = form == kRowsInView ? main.pagesContext : main.engine.rootContext();
    int made = 0;
    long memory = 0;
    for (auto _ : state) {
        const long before = residentKb();
        const auto start = Clock::now();
        std::unique_ptr<QObject> page(component.beginCreate(context));
        auto* item = qobject_cast<QQuickItem*>(page.get());
        if (!item) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        item->setParentItem(main.pageArea);
        item->setZ(1000);
        component.completeCreate();
        // The page's list takes its model once the page's first changes are through.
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

// A wheel event at `at` in the window that scrolls `pixels` towards the end,
// as a touch pad or a high-resolution wheel reports it: the distance in
// pixels within a scroll gesture (`phase`), which the view follows exactly.
void sendWheel(QQuickWindow* window, QPointF at, int pixels, Qt::ScrollPhase phase) {
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(0, -pixels), QPoint(0, -pixels), Qt::NoButton,
                      Qt::NoModifier, phase, false, Qt::MouseEventSynthesizedBySystem);
    event.setTimestamp(static_cast<quint64>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count()));
    QCoreApplication::sendEvent(window, &event);
}

// The content from top to bottom in a fixed number of wheel events sent to
// the window at the middle of the list, each to its frame. A fixed number,
// not a notch's 120 px, so that the list making every row (hundreds of ms a
// frame) is scrolled through in minutes; for the list making the rows in
// view it is the harder case: each event brings about 50 new rows.
void BM_TenThousandRowsWheelScroll(benchmark::State& state) {
    TenThousandRows rows(static_cast<Form>(state.range(0)));
    const int wheelEvents = static_cast<int>(state.range(1));
    QQuickItem* flick = rows.flickable();
    if (!rows.error.isEmpty() || !flick) {
        state.SkipWithError(rows.error.isEmpty() ? "no scrolling item" : rows.error.toStdString().c_str());
        return;
    }
    const QPointF at = flick->mapToScene(QPointF(flick->width() / 2, flick->height() / 2));
    bench_support::FrameTimes times;
    int made = 0;
    int events = 0;
    int pixels = 0;
    for (auto _ : state) {
        flick->setProperty("contentY", flick->property("originY"));
        bench_support::waitForRest(rows.main.window, std::chrono::milliseconds(100));
        const double top = flick->property("originY").toDouble();
        const double end = top + flick->property("contentHeight").toDouble() - flick->height();
        pixels = static_cast<int>(std::ceil((end - top) / wheelEvents));
        // The view moves from the third event of a gesture on: the first
        // ones start it. A pixel at a time until it moves, then back to the top.
        sendWheel(rows.main.window, at, 0, Qt::ScrollBegin);
        for (int i = 0; i < 10 && flick->property("contentY").toDouble() <= top; ++i) {
            const auto sent = Clock::now();
            bench_support::spinUntil([&] { return Clock::now() - sent >= std::chrono::milliseconds(5); });
            sendWheel(rows.main.window, at, 1, Qt::ScrollUpdate);
        }
        flick->setProperty("contentY", top);
        bench_support::waitForRest(rows.main.window, std::chrono::milliseconds(100));
        const auto start = Clock::now();
        events = 0;
        while (flick->property("contentY").toDouble() < end - 0.5) {
            if (events > 2 * wheelEvents) {
                state.SkipWithError("the wheel events did not reach the end");
                return;
            }
            const auto step = Clock::now();
            FrameCount frames(rows.main.window);
            sendWheel(rows.main.window, at, pixels, Qt::ScrollUpdate);
            ++events;
            if (!frames.waitForFrame()) {
                state.SkipWithError("no frame after a wheel event");
                return;
            }
            times.add(std::chrono::duration<double, std::milli>(Clock::now() - step).count());
            made = std::max(made, rowsMade(rows.list));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / std::max(events, 1));
        sendWheel(rows.main.window, at, 0, Qt::ScrollEnd);
    }
    times.report(state);
    state.counters["most_rows_made"] = made;
    state.counters["wheel_events"] = events;
    state.counters["pixels_per_event"] = pixels;
}

void BM_RowInsertedAtTheTop(benchmark::State& state) {
    TenThousandRows rows(static_cast<Form>(state.range(0)));
    if (!rows.error.isEmpty()) {
        state.SkipWithError(rows.error.toStdString().c_str());
        return;
    }
    int i = 0;
    double calls = 0;
    bench_support::FrameTimes times;
    for (auto _ : state) {
        const auto start = Clock::now();
        FrameCount frames(rows.main.window);
        rows.main.txs->insert(0, QVariantMap{{"wallet", QStringLiteral("%1").arg(0, 40, 16, QLatin1Char('0'))},
                                             {"dateTx", 1800000000000ULL + i}, {"amount", "0.001"},
                                             {"is_deposit", true}, {"typeTx", 1},
                                             {"hash", QStringLiteral("new%1").arg(++i)}, {"statusTx", "Processing"}});
        calls += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the insertion");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        times.add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    times.report(state);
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
        bench_support::waitForRest(main.window, std::chrono::milliseconds(100));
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

// Argument: the form, rows in view (0) or all rows made (1); for the wheel,
// the number of wheel events from top to bottom.
BENCHMARK(BM_TenThousandRowsToFirstFrame)->Arg(kRowsInView)->Arg(kAllRows)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TenThousandRowsWheelScroll)->Args({kRowsInView, 200})->Args({kAllRows, 200})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowInsertedAtTheTop)->Arg(kRowsInView)->Arg(kAllRows)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ThousandWalletsToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalletPageCreatedToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SyncProgressToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
