// Analytics on the GUI thread. Measured: the time one logEvent takes on the
// main thread while both services stay silent (target: under 1 ms), and a
// flush of 500 stored events against a loopback service that answers at
// once: the time until all are accepted and the longest stall of the main
// thread meanwhile (as a 1 ms heartbeat timer sees it).

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "SRC/analytics/app_analytics.h"
#include "SRC/analytics/mixpanel_client.h"
#include "spin_until.h"
#include "support/http_test_server.h"
#include "support/temp_dir.h"
#include "utils/logs_manager.h"

namespace {

// Both benchmarks use this one token: the first through the settings, the second by handing it to
// client.init().
const QString kToken = QStringLiteral("0123456789abcdef0123456789abcdef");

// The handler marks every response silent. The service settings are written and synced before
// AppAnalytics::setup() is called, so the loopback address is in place first. The fixed 2000
// iterations give longest_ms the same number of calls to choose from in every run.
void LogEventWithSilentServices(benchmark::State& state) {
    http_test::Server server;
    server.handler = [](const http_test::Request&) {
        http_test::Response response;
        response.silent = true;
        return response;
    };
    QSettings store;
    store.setValue(QStringLiteral("analytics/attributionUrl"), server.base());
    store.setValue(QStringLiteral("analytics/attributionKey"), QStringLiteral("abcdefghijk0123456789Z"));
    store.setValue(QStringLiteral("analytics/productUrl"), server.base());
    store.setValue(QStringLiteral("analytics/productToken"), kToken);
    store.sync();
    AppAnalytics::setup();
    double longestMs = 0;
    for (auto _ : state) {
        // This timer encloses logEvent alone, while the benchmark's own time per iteration also
        // includes the processEvents() call below.
        QElapsedTimer timer;
        timer.start();
        AppAnalytics::logEvent(QStringLiteral("connect"), QJsonObject{{QStringLiteral("country"), QStringLiteral("DE")}});
        // Nanoseconds become milliseconds: 1 250 000 ns gives 1.25, over the 1 ms target. The
        // maximum is kept across iterations, because one slow call would vanish in an average.
        longestMs = std::max(longestMs, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    state.counters["longest_ms"] = longestMs;
}
BENCHMARK(LogEventWithSilentServices)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void FlushOf500QueuedEvents(benchmark::State& state) {
    http_test::Server server;
    server.handler = [](const http_test::Request&) { return http_test::Response::of(200, "1", "text/plain"); };
    double drainMs = 0;
    double stallMs = 0;
    for (auto _ : state) {
        // Building and storing the queue stays outside the benchmark's time, which resumes just
        // before the flush is set up.
        state.PauseTiming();
        QJsonArray queue;
        // Entries e0 to e499 are each wrapped in an object that holds the event itself and a retry
        // count of 1.
        for (int i = 0; i < 500; ++i)
            queue.append(QJsonObject{{QStringLiteral("event"), QJsonObject{{QStringLiteral("event"), QStringLiteral("e%1").arg(i)}}},
                                     {QStringLiteral("retry"), 1}});
        QSettings store;
        // The array is stored as one compact JSON string and synced before the client is
        // constructed.
        store.setValue(QStringLiteral("mixpanel_offline_queue"), QString::fromUtf8(QJsonDocument(queue).toJson(QJsonDocument::Compact)));
        store.sync();
        MixpanelClient client(QUrl(server.base()));
        client.init(kToken);
        state.ResumeTiming();

        QElapsedTimer beat;
        qint64 longest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(1);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            // The longest gap between two ticks is kept, which includes the timer's own interval:
            // an idle thread shows about 1 ms, one blocked for 30 ms shows about 30.
            longest = std::max(longest, beat.nsecsElapsed());
            beat.restart();
        });
        QElapsedTimer drain;
        drain.start();
        // The beat starts before flushQueue(), so time spent inside that call counts towards the
        // first gap.
        beat.start();
        heartbeat.start();
        client.flushQueue();
        // The ticks need this thread's event loop, so they arrive while this wait runs it. An
        // empty queue ends the drain.
        if (!bench_support::spinUntil([&] { return client.queuedCount() == 0; })) {
            state.SkipWithError("the queued events were not all sent");
            return;
        }
        // Both figures are overwritten in each iteration, so the counters show those of the last
        // one.
        drainMs = static_cast<double>(drain.nsecsElapsed()) / 1e6;
        stallMs = static_cast<double>(longest) / 1e6;
    }
    state.counters["drain_ms"] = drainMs;
    state.counters["longest_stall_ms"] = stallMs;
}
BENCHMARK(FlushOf500QueuedEvents)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Declared first, so the folder outlives the application object and everything that writes
    // settings below it.
    const test_support::TempDir home;
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    LogsManager::instance();
    // The clients' debug lines would dominate the measurement.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    // A QSettings built without arguments, as in both benchmarks, takes its location from these
    // two names, so they must be set before the benchmarks run. With XDG_CONFIG_HOME pointing at
    // the temporary folder, the user's own settings stay untouched.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Group"));
    QCoreApplication::setApplicationName(QStringLiteral("MirelkVpn"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
