// The costs of what lies over the pages: a message of the banner from
// showMessage to the frame that shows it (100 messages of one size, so that
// the backdrop is made once), and the update page from being shown to its
// first frame. Offscreen; the software renderer unless MIRELK_BENCH_RHI is
// set (then the blur is drawn too).

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include "SRC/client/gui_startup.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::waitForFrame;

// A 900 x 700 window holding one `type` of the program, its controllers null.
struct Host {
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    QQuickWindow* window = nullptr;
    QQuickItem* item = nullptr;
    bool drawn = false;

    explicit Host(const char* type) {
        GuiStartup::addModuleImportPath(engine);
        for (const char* name : {"tarvelController", "uiController", "connectController", "etUtils"})
            engine.rootContext()->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        engine.rootContext()->setContextProperty("isPlayMarket", false);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport App 254.0\n"
                                         "Window { width: 900; height: 700; visible: true; color: \"#0D0A20\"\n"
                                         "  %1 { objectName: \"subject\" } }")
                              .arg(QString::fromLatin1(type))
                              .toUtf8(),
                          QUrl(QStringLiteral("bench_host.qml")));
        object.reset(component.create());
        window = qobject_cast<QQuickWindow*>(object.get());
        if (window) {
            item = window->findChild<QQuickItem*>(QStringLiteral("subject"));
            drawn = waitForFrame(window);
        }
    }
};

void BM_BannerShowMessageToFrame(benchmark::State& state) {
    Host host("NotificationToolTip");
    if (!host.item) {
        state.SkipWithError("the banner did not load");
        return;
    }
    if (!host.drawn) {
        state.SkipWithError("the host window drew no first frame");
        return;
    }
    int shown = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < 100; ++i) {
            // Texts of one width: one size of panel, one blur.
            const QString text = QStringLiteral("Address %1 copied").arg(i % 10);
            QMetaObject::invokeMethod(host.item, "showMessage", Q_ARG(QVariant, text), Q_ARG(QVariant, i % 8),
                                      Q_ARG(QVariant, QString()));
            if (!waitForFrame(host.window)) {
                state.SkipWithError("no frame after a banner message");
                return;
            }
            ++shown;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["messages"] = benchmark::Counter(shown, benchmark::Counter::kIsRate);
}

void BM_UpdatePageShownToFirstFrame(benchmark::State& state) {
    Host host("Updater");
    if (!host.item) {
        state.SkipWithError("the update page did not load");
        return;
    }
    if (!host.drawn) {
        state.SkipWithError("the host window drew no first frame");
        return;
    }
    host.item->setProperty("version", QStringLiteral("0.6.0"));
    for (auto _ : state) {
        host.item->setVisible(false);
        if (!waitForFrame(host.window)) {
            state.SkipWithError("no frame after the update page was hidden");
            return;
        }
        const auto start = Clock::now();
        host.item->setVisible(true);
        if (!waitForFrame(host.window)) {
            state.SkipWithError("no frame after the update page was shown");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(BM_BannerShowMessageToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_UpdatePageShownToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings);
}
