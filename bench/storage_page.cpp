// The storage page's file list on an X server (Mesa on Xvfb), 10 000 files in
// list-model stand-ins of the page's models, signed in by hiding the login
// page:
// - the page selected to its first frame, with the delegates alive after it,
//   beside the former layout (a full-height list inside a Flickable, every
//   row made at once) drawn in a window of its own;
// - wheel scrolling through the list: the intervals between frames, median
//   and 99th percentile;
// - a burst of typing in the search field: the searches each model is asked
//   for, and the time from the last letter to the first one.
// - the page selected to its first frame with 10 and with 1 000 folders (no
//   files): the folder grid is as high as all its cells and makes each one.
// - the page selected to its first frame in a fresh store, where the storage
//   tour starts: the frame that shows the tour's first panel.
// The export of a large sealed file (its GUI stall) is in bench_storage,
// which has the node.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QWheelEvent>

#include "SRC/client/menu_selector.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;
using bench_support::waitForFrame;

constexpr int kFiles = 10000;

const char* const kRootController = R"(import QtQml
QtObject {
    property string availableGB: "20.00"
    property string mainActor: "0123456789abcdef0123456789abcdef01234567"
    signal fileRemoved()
    function availableFullModeInit() {}
    // The node's storage is in the current layout: the start-up waiter
    // leaves at once instead of covering the window with its animations.
    function isConverted() { return true }
    function logEvent2(first, second, params) {}
    function removeFile(actor, fileId) {}
})";

const char* const kClientController = R"(import QtQml
QtObject {
    property bool networkStatus: true
    property int networkSockets: 1
    function fileName(path) { return path }
})";

// The file model: rows of files; searchIn counts its calls and keeps when
// the first came (ms since the epoch).
const char* const kFileModel = R"(import QtQml.Models
ListModel {
    property int maxSpace: 100
    property real usedSpace: 1.5
    property int searches: 0
    property double firstSearchAt: 0
    signal message(string message)
    signal exportFailed(string message)
    signal fileAdded()
    signal fileRemoved()
    function jumpToFolder(actor) {}
    function filterByFolder(folderId) {}
    function searchIn(text) {
        if (searches === 0)
            firstSearchAt = Date.now()
        ++searches
    }
    function findIndexByField(field, value) {
        for (let i = 0; i < count; ++i)
            if (get(i)[field] === value)
                return i
        return -1
    }
    function fillFiles(n) {
        const types = ["pdf", "png", "txt", "jpg", "zip"]
        const rows = []
        for (let i = 0; i < n; ++i)
            rows.push({ name: "file-" + i + "." + types[i % 5], fileId: "id" + i, size: 1000 * (i + 1),
                        type: types[i % 5], encrypted: i % 2 === 0, created: "Dec 17, 10:15" })
        append(rows)
    }
})";

const char* const kFolderModel = R"(import QtQml.Models
ListModel {
    property string currentFolderId: ""
    property string currentFolderName: ""
    property bool canGoBack: false
    signal folderOpened(string folderId)
    signal navigatedBack(string folderId)
    signal folderCreated(string folderId, string folderName)
    signal folderDeleted(string folderId)
    signal error(string message)
    function refresh(owner, parent) {}
    function clearCurrentFolder() {}
    function findIndexByField(field, value) { return -1 }
    function fillFolders(n) {
        const rows = []
        for (let i = 0; i < n; ++i)
            rows.push({ name: "Folder " + i, fileId: "folder" + i, fileCount: i % 7, created: "Dec 17, 10:15" })
        append(rows)
    }
})";

// The former layout: the page's column in a Flickable, the file list as
// high as all its rows, so that it makes every row.
const char* const kFullHeightList = R"(import QtQuick
import QtQuick.Layouts
import QtQuick.Window
Window {
    width: 1280
    height: 800
    visible: true
    property alias list: fullList
    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        Column {
            id: column
            width: parent.width
            Rectangle { width: parent.width; height: 400; color: "#202040" }
            ListView {
                id: fullList
                width: parent.width
                height: contentHeight
                interactive: false
                spacing: 19
                model: files
                delegate: Item {
                    objectName: "fileRow"
                    required property var model
                    width: fullList.width
                    height: 64
                    RowLayout {
                        anchors.fill: parent
                        Rectangle {
                            Layout.preferredWidth: 48
                            Layout.preferredHeight: 48
                            radius: 8
                            color: "#081420"
                            Image {
                                anchors.fill: parent
                                anchors.margins: 4
                                source: "qrc:/images/UI/Images/file.png"
                                sourceSize: Qt.size(40, 40)
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Text { text: model.name; elide: Text.ElideRight; Layout.fillWidth: true }
                            Text { text: model.size }
                        }
                        Text { text: model.created }
                    }
                }
            }
        }
    }
})";

QObject* makeObject(QQmlEngine& engine, const char* text) {
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("bench_storage_page.qml")));
    QObject* made = component.create();
    if (made) made->setParent(&engine);
    return made;
}

// Items of the visual tree below `item` named `name`: a view's delegates
// are its content item's child items, not its QObject children.
int namedItemsBelow(QQuickItem* item, const QString& name) {
    if (!item) return 0;
    int found = 0;
    for (QQuickItem* child : item->childItems()) found += (child->objectName() == name) + namedItemsBelow(child, name);
    return found;
}

int rowsAlive(QQuickItem* list) { return namedItemsBelow(list, QStringLiteral("fileRow")); }

int cellsAlive(QQuickItem* grid) { return namedItemsBelow(grid, QStringLiteral("folderCell")); }

// The main window signed in on the VPN page, the storage page's models
// holding `fileRows` files (kFiles unless said) and `folderRows` folders.
struct StorageWindow {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QObject* files = nullptr;
    QObject* dirs = nullptr;
    QObject* folders = nullptr;

    // With `tour` the store is fresh but for the VPN's and the wallet's tours:
    // the storage page starts its own.
    explicit StorageWindow(int fileRows = kFiles, int folderRows = 0, bool tour = false) {
        QSettings settings;
        settings.clear();
        if (tour) {
            settings.setValue(QStringLiteral("onboard_vpn_finished"), true);
            settings.setValue(QStringLiteral("onboard_wallet_finished"), true);
        } else {
            settings.setValue(QStringLiteral("onboard_finished"), true);
        }
        settings.sync();
        GuiStartup::addModuleImportPath(engine);
        QQmlContext* context = engine.rootContext();
        for (const char* name : {"connectController", "keyChain", "notificationController", "etUtils",
                                 "walletUIController", "filePicker"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        for (const char* name : {"isPlayMarket", "isTablet", "isSoftwareRendering"})
            context->setContextProperty(QString::fromLatin1(name), false);
        context->setContextProperty("tarvelVersion", "0.5.2.5");
        context->setContextProperty("arch", "x86_64");
        context->setContextProperty("tarvelController", makeObject(engine, kRootController));
        context->setContextProperty("uiController", makeObject(engine, kClientController));
        context->setContextProperty("walletUriParser", new WalletUriParser(&engine));
        files = makeObject(engine, kFileModel);
        dirs = makeObject(engine, kFileModel);
        context->setContextProperty("dfsFileFilterModel", files);
        context->setContextProperty("dfsDirFilterModel", dirs);
        folders = makeObject(engine, kFolderModel);
        context->setContextProperty("dfsFolderModel", folders);
        if (!files || !folders) return;
        QMetaObject::invokeMethod(files, "fillFiles", Q_ARG(QVariant, fileRows));
        QMetaObject::invokeMethod(folders, "fillFolders", Q_ARG(QVariant, folderRows));
        engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
        if (engine.rootObjects().isEmpty()) return;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) return;
        window->resize(1280, 800);
        if (auto* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        window->setProperty("sellected_window", static_cast<int>(MenuSelector::Vpn));
        bench_support::spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("dfsPage")); });
        waitForFrame(window);
        if (!bench_support::settleMainWindow(window)) window = nullptr;
    }

    QQuickItem* item(const char* name) const {
        return window ? window->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    void showPage() {
        window->setProperty("sellected_window", static_cast<int>(MenuSelector::Dfs));
        waitForFrame(window);
    }
};

void BM_PageShownToFirstFrame10000Files(benchmark::State& state) {
    StorageWindow main;
    if (!main.window || !main.item("filesView")) {
        state.SkipWithError("the main window did not load");
        return;
    }
    for (auto _ : state) {
        main.window->setProperty("sellected_window", static_cast<int>(MenuSelector::Vpn));
        waitForFrame(main.window);
        const auto start = Clock::now();
        FrameCount frames(main.window);
        main.window->setProperty("sellected_window", static_cast<int>(MenuSelector::Dfs));
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame with the storage page");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["delegates_alive"] = rowsAlive(main.item("filesView"));
    state.counters["files"] = kFiles;
}

// A window of its own for each showing: the grid makes its cells once.
void pageShownWithFolders(benchmark::State& state, int folderRows) {
    int made = 0;
    for (auto _ : state) {
        StorageWindow main(0, folderRows);
        if (!main.window || !main.item("foldersGridView")) {
            state.SkipWithError("the main window did not load");
            return;
        }
        const auto start = Clock::now();
        FrameCount frames(main.window);
        main.window->setProperty("sellected_window", static_cast<int>(MenuSelector::Dfs));
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame with the storage page");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        made = cellsAlive(main.item("foldersGridView"));
    }
    state.counters["cells_made"] = made;
    state.counters["folders"] = folderRows;
}

void BM_PageShownToFirstFrame10Folders(benchmark::State& state) { pageShownWithFolders(state, 10); }
void BM_PageShownToFirstFrame1000Folders(benchmark::State& state) { pageShownWithFolders(state, 1000); }

// A fresh store for each showing: the page starts the tour when it is shown,
// and the time runs to the first frame drawn once the tour's first panel is
// up (the page sets the step as it becomes visible, so that is usually the
// first frame after the selection).
void BM_PageShownToFirstFrameInTheTour(benchmark::State& state) {
    int panelFrames = 0;
    for (auto _ : state) {
        StorageWindow main(0, 0, true);
        // Other pages' tours name their panels alike: the storage page's own.
        QQuickItem* page = main.item("dfsPage");
        QQuickItem* box = page ? page->findChild<QQuickItem*>(QStringLiteral("tutorialInformationBoxForAllPlatform")) : nullptr;
        QQuickItem* usage = page ? page->findChild<QQuickItem*>(QStringLiteral("dataInfoTutorialItem")) : nullptr;
        if (!main.window || !box || !usage) {
            state.SkipWithError("the main window did not load");
            return;
        }
        if (box->isVisible()) {
            state.SkipWithError("the tour shows before the page does");
            return;
        }
        const auto panelUp = [&] { return box->isVisible() && usage->isVisible(); };
        const auto start = Clock::now();
        auto frames = std::make_unique<FrameCount>(main.window);
        main.window->setProperty("sellected_window", static_cast<int>(MenuSelector::Dfs));
        if (!panelUp()) {
            // The panel came later than the selection: count from then.
            if (!bench_support::spinUntil(panelUp)) {
                state.SkipWithError("the tour's first panel did not show");
                return;
            }
            frames = std::make_unique<FrameCount>(main.window);
        }
        if (!frames->waitForFrame()) {
            state.SkipWithError("no frame with the tour");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        panelFrames += panelUp();
    }
    state.counters["panel_shown"] = panelFrames;
}

// The former layout, for comparison: every row is made before the first frame.
void BM_FullHeightListToFirstFrame10000Files(benchmark::State& state) {
    StorageWindow main;
    if (!main.files) {
        state.SkipWithError("no model");
        return;
    }
    int alive = 0;
    for (auto _ : state) {
        QQmlComponent component(&main.engine);
        component.setData(kFullHeightList, QUrl(QStringLiteral("bench_full_height_list.qml")));
        const auto start = Clock::now();
        std::unique_ptr<QObject> made(component.create());
        auto* window = qobject_cast<QQuickWindow*>(made.get());
        if (!window || !waitForFrame(window)) {
            state.SkipWithError("the former layout did not draw");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        alive = rowsAlive(made->property("list").value<QQuickItem*>());
    }
    state.counters["delegates_alive"] = alive;
    state.counters["files"] = kFiles;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void BM_WheelScrollingFrameIntervals(benchmark::State& state) {
    StorageWindow main;
    QQuickItem* list = main.item("filesView");
    if (!main.window || !list) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.showPage();
    std::vector<double> intervals;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        // Back to the top (a frame only when it was elsewhere).
        if (list->property("contentY").toReal() != list->property("originY").toReal()) {
            list->setProperty("contentY", list->property("originY").toReal());
            waitForFrame(main.window);
        }
        std::vector<Clock::time_point> swaps;
        const auto connection = QObject::connect(main.window, &QQuickWindow::afterFrameEnd, main.window,
                                                 [&swaps] { swaps.push_back(Clock::now()); },
                                                 Qt::DirectConnection);
        const QPointF at(list->width() / 2, list->height() / 2);
        const QPointF global = list->mapToGlobal(at);
        for (int step = 0; step < 120; ++step) {
            QWheelEvent wheel(list->mapToScene(at), global, QPoint(0, -120), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // A list scrolls by the time between a wheel's notches: events
            // without their time move it once at most.
            wheel.setTimestamp(static_cast<quint64>(clock.elapsed()));
            QCoreApplication::sendEvent(main.window, &wheel);
            bench_support::spinUntil([] { return false; }, std::chrono::milliseconds(16));
        }
        QObject::disconnect(connection);
        // 120 notches go far down a list of 10 000 files (the first alone
        // moves it about 70 px).
        if (list->property("contentY").toReal() < list->property("originY").toReal() + 1200) {
            state.SkipWithError("the wheel did not scroll the list");
            return;
        }
        for (std::size_t i = 1; i < swaps.size(); ++i)
            intervals.push_back(std::chrono::duration<double, std::milli>(swaps[i] - swaps[i - 1]).count());
    }
    state.counters["median_ms"] = percentile(intervals, 0.5);
    state.counters["p99_ms"] = percentile(intervals, 0.99);
    state.counters["frames"] = static_cast<double>(intervals.size() + 1);
    state.counters["delegates_alive"] = rowsAlive(list);
}

void BM_TypingBurstSearches(benchmark::State& state) {
    StorageWindow main;
    QQuickItem* field = main.item("searchTF");
    if (!main.window || !field) {
        state.SkipWithError("the main window did not load");
        return;
    }
    main.showPage();
    int perFileModel = 0;
    int perDirModel = 0;
    double lastLetterToSearch = 0;
    const QStringList burst{"f", "fi", "fil", "file", "file-", "file-9"};
    for (auto _ : state) {
        field->setProperty("text", QString());
        bench_support::spinUntil([] { return false; }, std::chrono::milliseconds(700));
        main.files->setProperty("searches", 0);
        main.dirs->setProperty("searches", 0);
        // Letters 80 ms apart, as a quick typist's.
        double lastLetter = 0;
        for (const QString& text : burst) {
            field->setProperty("text", text);
            lastLetter = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
            bench_support::spinUntil([] { return false; }, std::chrono::milliseconds(80));
        }
        bench_support::spinUntil([&] { return main.files->property("searches").toInt() > 0; },
                                 std::chrono::milliseconds(3000));
        bench_support::spinUntil([] { return false; }, std::chrono::milliseconds(700));
        perFileModel = main.files->property("searches").toInt();
        perDirModel = main.dirs->property("searches").toInt();
        lastLetterToSearch = main.files->property("firstSearchAt").toDouble() - lastLetter;
        state.SetIterationTime(lastLetterToSearch / 1000.0);
    }
    state.counters["letters"] = burst.size();
    state.counters["searches_file_model"] = perFileModel;
    state.counters["searches_dir_model"] = perDirModel;
    state.counters["last_letter_to_search_ms"] = lastLetterToSearch;
}

} // namespace

BENCHMARK(BM_PageShownToFirstFrame10000Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageShownToFirstFrame10Folders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PageShownToFirstFrame1000Folders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PageShownToFirstFrameInTheTour)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullHeightListToFirstFrame10000Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WheelScrollingFrameIntervals)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TypingBurstSearches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
