// The VPN page on an X server (Mesa on Xvfb; start Xvfb and set DISPLAY):
// the page made in a window from its creation to the first frame that shows
// it, and the frames it draws through one connect cycle (not connected,
// 2 s connecting with the globe turning, connected while the glow plays its
// 3.3 s show, then not connected again), with the mean and the longest frame
// interval of the cycle and of each stage kept as counters. The controllers
// are small stand-ins with the members the page reads.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include "quick_frame.h"
#include "utils/variant_model.h"

namespace {

using Clock = std::chrono::steady_clock;

// The benchmark plays the controller itself: it writes connectStatus, currentCountry and
// sessionUptime by name through setProperty, so those names have to stay in step with
// BM_ConnectCycleFrames. The status values it uses are 0 for not connected, 1 for connecting and 2
// for connected. The functions do nothing beyond returning a fixed value, except that
// selectConnectCountry stores its argument, so nothing here starts a connection.
const char* const kConnectController = R"(import QtQml
QtObject {
    property int connectStatus: 0
    property string selectedCountry: ""
    property string currentCountry: ""
    property bool localModeActive: false
    property string localModeLabel: "Ad blocking active"
    property string currentConnectedIpAddress: ""
    property string currentProxyIpAddress: ""
    property string sessionUptime: ""
    property string sessionDownload: ""
    property string sessionUpload: ""
    property var countryModel: null
    signal exitIpShown(string ip)
    signal exitIpHidden()
    signal devCountryResolved(string ip, string country)
    function selectConnectCountry(country) { selectedCountry = country }
    function setUseProxy(useProxy) {}
    function connectToVpnServer() {}
    function stopVpnConnection() { return true }
    function disconnectVpnServer() {}
    function connectLocalMode() {}
    function resolveCountryForDev(ip) {}
    function getCountryByIndex(index) { return "" }
    function getCountByIndex(index) { return 0 }
})";

// One root object carries three helpers, which open() reads back with property() and publishes
// under separate context names. The root has to stay alive as long as the page uses any of them.
const char* const kHelpers = R"(import QtQml
QtObject {
    property QtObject tarvel: QtObject {
        function logEvent2(first, second, params) {}
        function setFilterLists(urls) {}
    }
    property QtObject utils: QtObject {
        function vibrate(milliseconds) { return false }
    }
    property QtObject settings: QtObject {
        property bool useProxy: true
        property bool onboard_vpn_finished: true
        property string lang: ""
        property int vpnModeIndex: 0
        property bool adBlockEnabled: false
        property bool filterNsfw: false
        property bool filterGambling: false
        property bool filterMalware: false
        property bool adsEnhanced: false
        property bool nsfwEnhanced: false
        property bool gamblingEnhanced: false
        property bool malwareEnhanced: false
        function pushFilterLists() {}
    }
})";

// The window members the page and its picker read by name; the page is made
// on demand.
const char* const kWindow = R"(import QtQuick
import QtQuick.Window
import App 254.0
Window {
    id: root
    width: 1000; height: 700; visible: true; color: "#0D0A20"
    property int sellected_window: 0
    property bool isMobile: false
    readonly property bool isDesktop: true
    property int onboarding_current_page: 0
    property bool securityState: false
    readonly property bool vpn_client_mode: true
    property var vpnFilterCatalog: ({ ads: { light: [], enhanced: [] } })
    property QtObject notificationToolTip: QtObject { function showMessage(message, type, description) {} }
    function startSystemMove() {}
    property alias pageActive: pageLoader.active
    readonly property bool pageReady: pageLoader.status === Loader.Ready
    Loader {
        id: pageLoader
        anchors.fill: parent
        active: false
        sourceComponent: Vpn {}
    }
}
)";

// Runs a nested event loop, so timers, animations and window events go on while the caller waits;
// a plain sleep would block them on this thread.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Members are destroyed in reverse order, and the order matters: the window object goes first,
// then the helpers and the controller its bindings read, then the country model, and the engine
// last. The raw window pointer is only a typed view of what object owns.
struct PageWindow {
    QQmlEngine engine;
    VariantModel countries;
    std::unique_ptr<QObject> controller;
    std::unique_ptr<QObject> helpers;
    std::unique_ptr<QObject> object;
    QQuickWindow* window = nullptr;
};

// Builds the QML text synchronously and hands ownership to the caller. On a QML error it returns
// null, with the error text already recorded as the skip reason. The URL names no file to load; it
// is the name under which errors in the text are reported.
QObject* make(QQmlEngine& engine, const char* text, benchmark::State& state) {
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("bench_stand_in.qml")));
    QObject* made = component.create();
    if (!made) state.SkipWithError(qPrintable(component.errorString()));
    return made;
}

bool open(benchmark::State& state, PageWindow& page) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server: start Xvfb and set DISPLAY");
        return false;
    }
    GuiStartup::addModuleImportPath(page.engine);
    // The model gets its roles but no rows, so the country list is empty throughout the
    // benchmarks.
    page.countries.setRoles({"nameCountry", "count", "type"});
    page.controller.reset(make(page.engine, kConnectController, state));
    page.helpers.reset(make(page.engine, kHelpers, state));
    if (!page.controller || !page.helpers) return false;
    // The controller keeps a plain pointer to a member of page, so the model must outlive it, as
    // the member order of PageWindow ensures.
    page.controller->setProperty("countryModel", QVariant::fromValue<QObject*>(&page.countries));
    // The context names are set before the window is created, so that bindings find them at their
    // first evaluation.
    QQmlContext* context = page.engine.rootContext();
    context->setContextProperty("connectController", page.controller.get());
    context->setContextProperty("tarvelController", page.helpers->property("tarvel"));
    context->setContextProperty("etUtils", page.helpers->property("utils"));
    context->setContextProperty("appSettings", page.helpers->property("settings"));
    // A typed null pointer makes the name exist in QML with the value null; left unset, reading it
    // would be a ReferenceError.
    context->setContextProperty("uiController", QVariant::fromValue<QObject*>(nullptr));
    context->setContextProperty("isSoftwareRendering", false);
    context->setContextProperty("localModeSupported", true);
    QObject* window = make(page.engine, kWindow, state);
    page.object.reset(window);
    page.window = qobject_cast<QQuickWindow*>(window);
    if (!page.window) return false;
    // The empty window's own first frame is waited for here, so that it is not taken for the
    // page's.
    const bench_support::FrameCount drawn(page.window);
    // An empty window draws once it is exposed, and then only on a change.
    if (!drawn.waitForFrame()) {
        state.SkipWithError("the window did not draw its first frame");
        return false;
    }
    return true;
}

// From the page's creation to the first frame that shows it.
void BM_PageToFirstFrame(benchmark::State& state) {
    PageWindow page;
    if (!open(state, page)) return;
    for (auto _ : state) {
        // Made before the page is activated, so that the frame waited for below comes after the
        // activation.
        const bench_support::FrameCount drawn(page.window);
        const auto start = Clock::now();
        // The Loader is not asynchronous, so this call builds the whole page before it returns and
        // pageReady can be read straight after.
        page.window->setProperty("pageActive", true);
        if (!page.window->property("pageReady").toBool() || !drawn.waitForFrame()) {
            state.SkipWithError("the page was not made or not drawn");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Unloading is outside the measured time. The wait lets the window draw without the page
        // before the next round starts.
        page.window->setProperty("pageActive", false);
        bench_support::waitForFrame(page.window);
    }
}

// The frame intervals drawn while the event loop runs for `ms`.
std::vector<double> frameIntervals(QQuickWindow* window, int ms) {
    std::vector<Clock::time_point> times;
    // With no context object the lambda runs directly when the signal is emitted, so the time
    // taken has no queueing delay in it. It refers to the local vector, hence the disconnect
    // before the function returns.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&times] { times.push_back(Clock::now()); });
    runFor(ms);
    QObject::disconnect(connection);
    std::vector<double> intervals;
    // Frames at 0, 16 and 33 ms give the intervals 16 and 17; no frame or a single one gives an
    // empty list.
    for (std::size_t i = 1; i < times.size(); ++i)
        intervals.push_back(std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
    return intervals;
}

void keep(benchmark::State& state, const std::string& name, const std::vector<double>& intervals) {
    double sum = 0;
    for (const double interval : intervals) sum += interval;
    // A run of n intervals has n + 1 frames, so 119 intervals count as 120 frames. An empty list
    // is reported as 0.
    state.counters[name + "_frames"] = double(intervals.size() + (intervals.empty() ? 0 : 1));
    state.counters[name + "_mean_ms"] = intervals.empty() ? 0 : sum / double(intervals.size());
    state.counters[name + "_longest_ms"] =
        intervals.empty() ? 0 : *std::max_element(intervals.begin(), intervals.end());
}

// One connect cycle as the controller moves the status.
void BM_ConnectCycleFrames(benchmark::State& state) {
    PageWindow page;
    if (!open(state, page)) return;
    page.window->setProperty("pageActive", true);
    bench_support::waitForFrame(page.window);
    // Lets the page settle for a second, so that frames from its opening stay out of the first
    // cycle.
    runFor(1000);
    QObject* controller = page.controller.get();
    for (auto _ : state) {
        // The first cycle pays for the effects' first use (layers, shaders);
        // the second is the steady one.
        for (const std::string prefix : {"first_", ""}) {
            std::vector<double> all;
            controller->setProperty("connectStatus", 1);
            const std::vector<double> connecting = frameIntervals(page.window, 2000);
            // Country and uptime are set before the status, so they are already in place when the
            // page reacts to Connected.
            controller->setProperty("currentCountry", "Germany");
            controller->setProperty("sessionUptime", "00:01");
            controller->setProperty("connectStatus", 2);
            QMetaObject::invokeMethod(controller, "exitIpShown", Q_ARG(QString, QStringLiteral("198.51.100.7")));
            // 3.5 s covers the 3.3 s show with 200 ms to spare.
            const std::vector<double> connected = frameIntervals(page.window, 3500);
            QMetaObject::invokeMethod(controller, "exitIpHidden");
            controller->setProperty("sessionUptime", "");
            controller->setProperty("connectStatus", 0);
            const std::vector<double> down = frameIntervals(page.window, 1000);
            // Only intervals within a stage are joined; the gap from one stage's last frame to the
            // next one's first is in no list.
            all.insert(all.end(), connecting.begin(), connecting.end());
            all.insert(all.end(), connected.begin(), connected.end());
            all.insert(all.end(), down.begin(), down.end());
            // The first pass gives names such as first_connecting_mean_ms, the second
            // connecting_mean_ms, so neither overwrites the other.
            keep(state, prefix + "connecting", connecting);
            keep(state, prefix + "connected", connected);
            keep(state, prefix + "disconnected", down);
            keep(state, prefix + "cycle", all);
        }
    }
}

} // namespace

BENCHMARK(BM_PageToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// One iteration holds both cycles, 2 × (2 + 3.5 + 1) = 13 s of fixed waits, so the result lies in
// the counters and not in the time.
BENCHMARK(BM_ConnectCycleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None, bench_support::Display::XServer);
}
