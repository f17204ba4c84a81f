// The VPN settings' costs in the main window on an X server (Mesa on Xvfb),
// signed in by hiding the login page: on the apps page with 2 000 apps of
// which 1 000 bypass the tunnel, one more character in the search field to
// the first frame that shows the new rows, and one app's switch to the next
// frame under "All" and under "Bypassed" (where the list is filtered again);
// on the content-filter page, a category switched to the rule-set list
// handed to the root controller and the frame after it. Each iteration
// checks that its frame shows the change; a click comes on a window at rest,
// as a person's does, not during the last switch's motion. The controllers
// are small stand-ins with the members the pages read.

#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QVariantList>

#include "SRC/wallet/wallet_uri_parser.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;
using bench_support::waitForFrame;

// Until the window has drawn nothing for a while: a switch moves for 150 ms
// after its click, and a click that came during that motion would wait for
// the motion's frame under way before its own.
void restBetweenClicks(QQuickWindow* window) {
    if (!bench_support::waitForRest(window, std::chrono::milliseconds(100)))
        std::fprintf(stderr, "the window still draws frames after a click\n");
}

constexpr int kApps = 2000;

const char* const kRootController = R"(import QtQml
QtObject {
    property string availableGB: "20.00"
    property int filterPushes: 0
    property int pushedLists: -1
    signal installedAppsReady(var apps)
    signal dnsCheckResult(string address, bool reachable)
    function availableFullModeInit() {}
    // The node's storage is in the current layout: the start-up waiter
    // leaves at once instead of covering the window with its animations.
    function isConverted() { return true }
    function logEvent2(first, second, params) {}
    function retranslate() {}
    function requestInstalledApps() {}
    function setExcludedApps(packages) {}
    function setAllowedDomains(domains) {}
    function setDnsProvider(doh, plain) {}
    function setFilterLists(urls) { filterPushes += 1; pushedLists = urls.length }
    function isAllowedDomain(text) { return true }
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
})";

QObject* makeObject(QQmlEngine& engine, const char* text) {
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("bench_controller.qml")));
    QObject* made = component.create();
    if (made) made->setParent(&engine);
    return made;
}

QString package(int index) { return QStringLiteral("org.example.app%1").arg(index); }

// The main window signed in on the settings page, every second app stored as
// bypassing, a filter catalogue configured.
struct VpnSettingsWindow {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* page = nullptr;
    QObject* root = nullptr;

    VpnSettingsWindow() {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("showMessageSwitchToLightMode"), false);
        settings.setValue(QStringLiteral("vpn/filterListBaseUrl"), QStringLiteral("https://lists.example.test/rules"));
        QJsonArray bypassing;
        for (int i = 0; i < kApps; i += 2) bypassing.append(package(i));
        settings.setValue(QStringLiteral("vpnExcludedApps"),
                          QString::fromUtf8(QJsonDocument(bypassing).toJson(QJsonDocument::Compact)));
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
        root = makeObject(engine, kRootController);
        context->setContextProperty("tarvelController", root);
        context->setContextProperty("uiController", makeObject(engine, kClientController));
        context->setContextProperty("walletUriParser", new WalletUriParser(&engine));
        engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
        if (engine.rootObjects().isEmpty()) return;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) return;
        window->resize(1280, 800);
        if (auto* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        window->setProperty("sellected_window", 3);
        bench_support::spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("settingsPage")); });
        page = window->findChild<QQuickItem*>(QStringLiteral("settingsPage"));
        waitForFrame(window);
        if (!bench_support::settleMainWindow(window)) window = nullptr;
    }

    // Runs `code` with `item` as its scope in `context` (the ids of a
    // document), by default the one that made `item`.
    static bool run(QQuickItem* item, const QString& code, QQmlContext* context = nullptr) {
        QQmlExpression expression(context ? context : qmlContext(item), item, code);
        expression.evaluate();
        if (expression.hasError()) std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
        return !expression.hasError();
    }

    // The settings page's own document: the page's context is the page
    // host's, so it is the one seen by an inner item.
    QQmlContext* pageDocument() const {
        auto* inner = page ? page->findChild<QQuickItem*>(QStringLiteral("stackview")) : nullptr;
        return inner ? qmlContext(inner) : nullptr;
    }

    QQuickItem* find(const char* name) const { return window->findChild<QQuickItem*>(QString::fromLatin1(name)); }

    // The apps page with its 2 000 apps listed.
    QQuickItem* openApps() {
        if (!pageDocument() || !run(page, QStringLiteral("stackview.push(vpnAppsComponent)"), pageDocument()))
            return nullptr;
        QQuickItem* apps = nullptr;
        if (!bench_support::spinUntil([&] { return (apps = find("appsPage")) != nullptr; })) return nullptr;
        QVariantList list;
        for (int i = 0; i < kApps; ++i)
            list << QVariantMap{{"name", QStringLiteral("App %1").arg(i)}, {"package", package(i)}};
        QMetaObject::invokeMethod(root, "installedAppsReady", Q_ARG(QVariant, QVariant(list)));
        // The push's transition over, the rows listed.
        QQuickItem* stack = find("stackview");
        QQuickItem* rows = find("appsList");
        if (!stack || !rows ||
            !bench_support::spinUntil([&] { return !stack->property("busy").toBool() && rows->isVisible(); }))
            return nullptr;
        waitForFrame(window);
        return apps;
    }

    // The row of `pkg` among those the list shows (its delegates have no
    // object parent, only their place in the list's content; a row the list
    // let go stays there hidden until its deletion comes round).
    QQuickItem* rowOf(const QString& pkg) const {
        QQuickItem* list = find("appsList");
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* row : content ? content->childItems() : QList<QQuickItem*>())
            if (row->objectName() == QStringLiteral("appRow") && row->isVisible() &&
                row->property("appPackage").toString() == pkg)
                return row;
        return nullptr;
    }
};

void BM_AppSearchKeystrokeToFrame(benchmark::State& state) {
    VpnSettingsWindow main;
    QQuickItem* apps = main.window ? main.openApps() : nullptr;
    QQuickItem* search = apps ? main.find("appSearch") : nullptr;
    if (!search) {
        state.SkipWithError("the apps page did not load");
        return;
    }
    QQuickItem* list = main.find("appsList");
    // "A", "Ap", "App", "App ", "App 1", then again from "A".
    const QString word = QStringLiteral("App 1");
    int length = 0;
    for (auto _ : state) {
        length = length % word.size() + 1;
        const QString typed = word.left(length);
        const auto start = Clock::now();
        FrameCount frames(main.window);
        search->setProperty("text", typed);
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the keystroke");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The list holds the apps whose name holds the text: all of them,
        // and for "App 1" App 1, 10-19, 100-199 and 1000-1999.
        const int expected = typed == word ? 1111 : kApps;
        if (list->property("count").toInt() != expected) {
            state.SkipWithError("the list does not hold the matching apps");
            return;
        }
    }
}

// Argument: the tab, "All" (0: the rows stay, one switch moves) or
// "Bypassed" (2: the app leaves the list and comes back, the list filtered
// again at each toggle).
void BM_AppToggleToFrame(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    VpnSettingsWindow main;
    QQuickItem* apps = main.window ? main.openApps() : nullptr;
    QQuickItem* list = apps ? main.find("appsList") : nullptr;
    if (!list) {
        state.SkipWithError("the apps page did not load");
        return;
    }
    apps->setProperty("filterMode", tab);
    waitForFrame(main.window);
    // App 0 bypasses the tunnel at first.
    const QString first = package(0);
    bool throughVpn = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        FrameCount frames(main.window);
        if (!VpnSettingsWindow::run(apps, QStringLiteral("setAppVpn(\"%1\", %2)").arg(first).arg(throughVpn))) {
            state.SkipWithError("the switch did not take");
            return;
        }
        // The program's event loop deletes the rows the list let go right
        // after the click's handling; the benchmark's own waits do not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the switch");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // What the frame shows: under "All" the row's switch in its new
        // place; under "Bypassed" the row gone or back, 999 or 1000 rows.
        QQuickItem* row = main.rowOf(first);
        QQuickItem* toggle = row ? row->findChild<QQuickItem*>(QStringLiteral("appSwitch")) : nullptr;
        const bool shown = tab == 0 ? toggle && toggle->property("checked").toBool() == throughVpn
                                    : (row != nullptr) != throughVpn &&
                                          list->property("count").toInt() == (throughVpn ? kApps / 2 - 1 : kApps / 2);
        if (!shown) {
            state.SkipWithError("the list does not show the switch");
            return;
        }
        throughVpn = !throughVpn;
        // A person's next click comes after the switch's motion has ended.
        restBetweenClicks(main.window);
    }
}

void BM_FilterSwitchToPushedList(benchmark::State& state) {
    VpnSettingsWindow main;
    if (!main.window || !main.page ||
        !main.pageDocument() ||
        !VpnSettingsWindow::run(main.page, QStringLiteral("stackview.push(vpnModeComponent)"), main.pageDocument())) {
        state.SkipWithError("the VPN settings did not load");
        return;
    }
    QQuickItem* vpn = nullptr;
    bench_support::spinUntil([&] { return (vpn = main.find("vpnSettingsPage")) != nullptr; });
    QQuickItem* filters = nullptr;
    // The section's own ids are seen from an item inside it, not from its root.
    QQuickItem* row = main.find("contentFiltersRow");
    if (!vpn || !row ||
        !VpnSettingsWindow::run(vpn, QStringLiteral("stack.push(contentFiltersComponent)"), qmlContext(row)) ||
        !bench_support::spinUntil([&] { return (filters = main.find("contentFiltersFlick")) != nullptr; })) {
        state.SkipWithError("the content filters did not load");
        return;
    }
    waitForFrame(main.window);
    QQuickItem* stack = main.find("stackview");
    bench_support::spinUntil([&] { return stack && !stack->property("busy").toBool(); });
    waitForFrame(main.window);
    for (auto _ : state) {
        const int pushes = main.root->property("filterPushes").toInt();
        const bool wasOn = main.root->property("pushedLists").toInt() > 0;
        const auto start = Clock::now();
        FrameCount frames(main.window);
        // Ad blocking alone, on and off: the ads lists pushed, then none.
        if (!VpnSettingsWindow::run(filters, QStringLiteral("setOn(\"adBlockEnabled\", !appSettings.adBlockEnabled)")) ||
            main.root->property("filterPushes").toInt() != pushes + 1 ||
            (main.root->property("pushedLists").toInt() > 0) == wasOn) {
            state.SkipWithError("no list was pushed");
            return;
        }
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the switch");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        restBetweenClicks(main.window);
    }
}

} // namespace

BENCHMARK(BM_AppSearchKeystrokeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AppToggleToFrame)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FilterSwitchToPushedList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
