// BlurHash decoding: the provider's decoder (cosines from tables) next to the
// published per-pixel loop, at a thumbnail and a full-HD size, and 64 images
// decoded at once on the thread pool as a page of placeholders asks for them.

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include "SRC/images/blurhash_decoder.h"
#include "SRC/images/blurhash_image_runnable.h"
#include "support/blurhash_reference.h"

namespace {

// 4 x 3 and 9 x 9 components.
const QString kSmallHash = QStringLiteral("LEHV6nWB2yk8pyo0adR*.7kCMdnj");
QString wideHash() {
    QString hash = QStringLiteral("|~");
    for (int i = 0; hash.size() < 4 + 2 * 81; ++i) hash += test_support::kBlurhashAlphabet[(i * 7 + 3) % 83];
    hash.replace("%", "0"); // no percent signs: the hash is decoded as given
    return hash;
}

const QString& hashOf(int components) {
    static const QString wide = wideHash();
    return components == 12 ? kSmallHash : wide;
}

void BM_BlurhashTables(benchmark::State& state) {
    const QString& hash = hashOf(static_cast<int>(state.range(2)));
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(Blurhash::decode(hash, size, 1.0));
    state.counters["Mpixel/s"] = benchmark::Counter(double(size.width()) * size.height() * state.iterations() / 1e6,
                                                    benchmark::Counter::kIsRate);
}

void BM_BlurhashPerPixelCosine(benchmark::State& state) {
    const QString& hash = hashOf(static_cast<int>(state.range(2)));
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(test_support::textbookDecode(hash, width, height, 1.0));
    state.counters["Mpixel/s"] =
        benchmark::Counter(double(width) * height * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

// 64 requests started together on the pool (three workers), until the last
// image has been made.
void BM_Blurhash64AtOnce(benchmark::State& state) {
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    // As an image source: "?" and "#" percent-encoded.
    QString id = hashOf(static_cast<int>(state.range(2)));
    id.replace("?", "%3F").replace("#", "%23");
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        std::atomic<int> done{0};
        for (int i = 0; i < 64; ++i) {
            auto* runnable = new BlurHashImageRunnable(id, size);
            QObject::connect(runnable, &BlurHashImageRunnable::done, runnable, [&done](const QImage&) { ++done; },
                             Qt::DirectConnection);
            QObject::connect(runnable, &BlurHashImageRunnable::error, runnable,
                             [](const QString& e) { std::fprintf(stderr, "%s\n", qPrintable(e)); },
                             Qt::DirectConnection);
            pool.start(runnable);
        }
        pool.waitForDone();
        if (done != 64) state.SkipWithError("not every image was made");
    }
}

} // namespace

BENCHMARK(BM_BlurhashTables)->Args({32, 32, 12})->Args({1920, 1080, 81})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlurhashPerPixelCosine)->Args({32, 32, 12})->Args({1920, 1080, 81})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blurhash64AtOnce)->Args({32, 32, 12})->Args({1920, 1080, 81})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
