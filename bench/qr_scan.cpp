// The QR scanner's decoding: one 1280 × 720 camera frame (NV12) decoded
// with the scanner's settings (QR only, normal and inverted, the thorough
// search), with the code in view and without; and the GUI thread's cost of
// a frame reaching the filter at 30 frames a second, while the decoding runs
// on the filter's worker with one frame in flight and the others dropped.
// Targets: the GUI thread's longest turn for a frame at most 20 ms; the
// decode time is reported, not bounded (it sets how many frames are read).

#include <algorithm>
#include <chrono>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QVideoSink>

#include <benchmark/benchmark.h>

#include "SRC/qr/qr_frame_decoder.h"
#include "SRC/qr/qzxing.h"
#include "SRC/qr/qzxing_filter.h"
#include "support/qr_frames.h"

namespace {

const QString kLink = QStringLiteral("kelt://468faf2f1be6504a9a26f7f027f7e43380b0d77d?amount=250.5");

QrFrameDecoder::Settings scannerSettings() {
    QrFrameDecoder::Settings settings;
    settings.normal = true;
    settings.inverted = true;
    settings.tryHarder = true;
    return settings;
}

void decodeFrame(benchmark::State& state, const QString& text, bool inverted) {
    const QVideoFrame frame =
        test_support::frameOf(test_support::qrScene(text, 1280, 720, inverted), QVideoFrameFormat::Format_NV12);
    const auto settings = scannerSettings();
    for (auto _ : state) benchmark::DoNotOptimize(QrFrameDecoder::decode(frame, settings));
    state.SetItemsProcessed(state.iterations());
}

void BM_Decode720pCode(benchmark::State& state) { decodeFrame(state, kLink, false); }
void BM_Decode720pInvertedCode(benchmark::State& state) { decodeFrame(state, kLink, true); }
void BM_Decode720pNoCode(benchmark::State& state) { decodeFrame(state, QString(), false); }

// Three seconds of frames at 30 a second into the filter's sink; the GUI
// thread's longest turn for one frame (taking it or dropping it, and the
// result's report) and the frames decoded and dropped.
void BM_GuiThreadAt30FramesPerSecond(benchmark::State& state) {
    const QImage scene = test_support::qrScene(kLink, 1280, 720);
    for (auto _ : state) {
        QVideoSink sink;
        QZXingFilter filter;
        filter.decoder()->setImageSourceFilter(QZXing::SourceFilter_ImageNormal | QZXing::SourceFilter_ImageInverted);
        filter.decoder()->setTryHarder(true);
        filter.setVideoSink(&sink);
        double longestMs = 0;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 90; ++i) {
            const QVideoFrame frame = test_support::frameOf(scene, QVideoFrameFormat::Format_NV12);
            while (clock.elapsed() < i * 1000 / 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            QElapsedTimer turn;
            turn.start();
            sink.setVideoFrame(frame);
            QCoreApplication::processEvents();
            longestMs = std::max(longestMs, turn.nsecsElapsed() / 1e6);
        }
        state.counters["longest_gui_ms"] = longestMs;
        state.counters["decoded"] = filter.framesDecoded();
        state.counters["dropped"] = filter.framesDropped();
    }
}

} // namespace

BENCHMARK(BM_Decode720pCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode720pInvertedCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode720pNoCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiThreadAt30FramesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
