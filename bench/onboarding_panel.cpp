// A tour step change on the X server (Mesa on Xvfb): from "Next" on the
// hint panel to the next frame drawn with the new step, on the dimmed
// harness page of the onboarding sheet (tests/app/gui). The VPN tour is
// walked again and again; putting it back at its first step is not timed.
// Target: well under one 60 Hz frame of work (16 ms) per step.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariant>

#include "SRC/client/gui_startup.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;

constexpr int kFirstVpnStep = 0; // Onboarding.Vpn_Tab_To_Connect
constexpr int kLastVpnStep = 4;  // Onboarding.Notifications_And_Settings

QQuickItem* visiblePanel(QQuickWindow* window) {
    for (QQuickItem* item : window->findChildren<QQuickItem*>(QStringLiteral("onboardingInformPanel")))
        if (item->isVisible()) return item;
    return nullptr;
}

void BM_NextToTheNextPanelFrame(benchmark::State& state) {
    QQmlEngine engine;
    GuiStartup::addModuleImportPath(engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString(MIRELK_SOURCE_DIR) + "/tests/app/gui/OnboardingSheet.qml"));
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window) {
        state.SkipWithError("the onboarding sheet did not load");
        return;
    }
    QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QStringLiteral("vertical")));
    QQuickItem* panel = visiblePanel(window);
    if (!panel || !bench_support::waitForFrame(window)) {
        state.SkipWithError("no panel frame");
        return;
    }
    window->setProperty("onboarding_current_page", kFirstVpnStep);
    bench_support::waitForFrame(window);
    for (auto _ : state) {
        if (window->property("onboarding_current_page").toInt() == kLastVpnStep) {
            window->setProperty("onboarding_current_page", kFirstVpnStep);
            bench_support::waitForFrame(window);
        }
        const FrameCount frames(window);
        const auto start = Clock::now();
        QMetaObject::invokeMethod(panel, "next");
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after Next");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(BM_NextToTheNextPanelFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None, bench_support::Display::XServer);
}
