// The VPN filter lists: ten lists of 8 MiB each fetched over TLS from a
// server of the benchmark on 127.0.0.1 (its own thread, a test CA trusted by
// this process only) and written to the filter folder. Measured: the time of
// a forced round of all ten, and the longest stall of the GUI thread meanwhile
// (the largest gap between the ticks of a 1 ms timer on it), for the first
// round apart from the later ones, and beside it the same ticks' largest gap
// over 5 s with nothing to do (the machine's own share).

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "SRC/vpnpage/filter_list_downloads.h"
#include "spin_until.h"
#include "support/http_test_server.h"
#include "support/own_folders.h"
#include "support/temp_dir.h"

namespace {

constexpr int kLists = 10;
constexpr qsizetype kListBytes = qsizetype{8} << 20;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folders are the benchmark's own before the application exists; the
// filter folder lies below XDG_DATA_HOME.
QCoreApplication& application() {
    static const test_support::TempDir home;
    static int argc = 1;
    static char name[] = "bench_filter_lists";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        test_support::useOwnFolders(home);
        auto* made = new QCoreApplication(argc, argv);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(
            QSslCertificate::fromData(readAll(QString(MIRELK_TEST_TLS_DIR) + "/test_ca.pem")));
        QSslConfiguration::setDefaultConfiguration(config);
        return made;
    }();
    return *app;
}

// The TLS server on a thread of its own, so its work is not counted as the
// GUI thread's.
class ServerThread {
public:
    ServerThread() {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QByteArray body("SRS\x03");
        body.resize(kListBytes);
        auto* words = reinterpret_cast<quint32*>(body.data() + 4);
        QRandomGenerator(7).fillRange(words, (kListBytes - 4) / 4);
        QMetaObject::invokeMethod(
            &m_context,
            [this, body] {
                const QString dir = QString(MIRELK_TEST_TLS_DIR);
                QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
                tls.setLocalCertificate(QSslCertificate(readAll(dir + "/server.pem")));
                tls.setPrivateKey(QSslKey(readAll(dir + "/server.key"), QSsl::Rsa));
                m_server = std::make_unique<http_test::Server>(tls);
                m_server->handler = [body](const http_test::Request&) {
                    return http_test::Response::of(200, body, "application/octet-stream");
                };
                for (int i = 0; i < kLists; ++i) m_urls << m_server->base() + QStringLiteral("/list%1.srs").arg(i);
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread() {
        QMetaObject::invokeMethod(&m_context, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    const QStringList& urls() const { return m_urls; }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<http_test::Server> m_server;
    QStringList m_urls;
};

// The largest gap between the ticks of a 1 ms timer on this thread, from
// construction to longestMs().
class StallTicks {
public:
    StallTicks() {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_ticker.start();
    }
    double longestMs() {
        m_ticker.stop();
        tick();
        return static_cast<double>(m_longest) / 1e6;
    }

private:
    void tick() {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_lastTick);
        m_lastTick = now;
    }

    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_lastTick = 0;
    qint64 m_longest = 0;
};

void BM_TenEightMiBLists(benchmark::State& state) {
    application();
    ServerThread server;
    FilterListDownloads downloads;
    // The first round also loads the system's CA certificates and makes the
    // network manager; it is reported apart.
    double firstRoundStallMs = -1;
    double longestStallMs = 0;
    bool allSaved = true;
    for (auto _ : state) {
        QEventLoop loop;
        bool done = false;
        bool changed = false;
        StallTicks ticks;
        downloads.download(server.urls(), true, [&](bool saved) {
            changed = saved;
            done = true;
            loop.quit();
        });
        if (!bench_support::execUntil(loop, [&] { return done; })) {
            state.SkipWithError("the downloads did not end");
            return;
        }
        const double stallMs = ticks.longestMs();
        if (firstRoundStallMs < 0)
            firstRoundStallMs = stallMs;
        else
            longestStallMs = std::max(longestStallMs, stallMs);
        allSaved = allSaved && changed;
    }
    // The same ticks for as long with nothing to do: what the machine's load
    // alone makes of them, for comparison.
    {
        QEventLoop loop;
        StallTicks ticks;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["idle_stall_ms"] = ticks.longestMs();
    }
    const FilterListDownloads::Status status = FilterListDownloads::status(server.urls());
    if (!allSaved || status.present != kLists) state.SkipWithError("not every list was saved");
    state.counters["first_round_stall_ms"] = firstRoundStallMs;
    state.counters["longest_stall_ms"] = longestStallMs;
    state.SetBytesProcessed(state.iterations() * kLists * kListBytes);
}
BENCHMARK(BM_TenEightMiBLists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What one status change costs the diagnostics page: the summary's status
// and the details of ten configured lists, eight of them on disk (existence,
// size, times and the first bytes of each file). Target: well under a frame
// (16 ms), since it runs on the GUI thread.
void BM_DetailsOfTenListsPerStatusChange(benchmark::State& state) {
    application();
    QDir().mkpath(FilterListDownloads::folder());
    QStringList urls;
    for (int i = 0; i < kLists; ++i) {
        const QString url = QStringLiteral("https://lists.example.org/details%1.srs").arg(i);
        urls << url;
        if (i >= 8) continue;
        QFile file(FilterListDownloads::ruleSetPath(url));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("the filter folder cannot be written");
            return;
        }
        file.write(QByteArray("SRS\x01") + QByteArray(64 * 1024, 'x'));
    }
    qsizetype rows = 0;
    for (auto _ : state) {
        const FilterListDownloads::Status status = FilterListDownloads::status(urls);
        const QVariantList details = FilterListDownloads::details(urls);
        benchmark::DoNotOptimize(status.present);
        rows = details.size();
    }
    if (rows != kLists) state.SkipWithError("not every list was described");
}
BENCHMARK(BM_DetailsOfTenListsPerStatusChange)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
