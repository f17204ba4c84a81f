// QR symbols per second: the encoder alone beside libqrencode on the same
// text and level, and encoder plus SVG renderer as the generator rebuilds,
// for a deposit link at level H and a version-40 text; and images per second
// from the "qr" image provider at the deposit page's 240 px and at 1024 px.

#include <memory>

#include <QGuiApplication>
#include <QQuickTextureFactory>
#include <QThreadPool>

#include <benchmark/benchmark.h>
#include <qrencode.h>

#include "SRC/qr/qr_code_generator.h"
#include "SRC/qr/qr_encoder.h"
#include "SRC/qr/qr_svg_renderer.h"
#include "SRC/qr/svg_image_provider.h"

namespace {

// Times QR work at three depths: encoding alone, encoding plus SVG, and a whole image request.
// Shared loops take a text and a level, and thin registered functions pair them with a short link
// or the longest text a symbol holds. The image benchmark goes through a live generator instead,
// whose id the provider is asked for.
const QString kDepositLink =
    QStringLiteral("kelt://468faf2f1be6504a9a26f7f027f7e43380b0d77d?amount=250.5&token=KELT");
// Numbered as libqrencode's QRecLevel is (L is 0, H is 3), since the value is cast straight to it;
// otherwise the two encoders would be compared at different levels.
constexpr int kLevelH = 3;
constexpr int kLevelL = 0;

// Version 40 at level L holds exactly 2953 bytes. A lowercase q is outside the alphanumeric set,
// so the text needs byte mode and one more letter would not fit.
QString versionFortyText() { return QString(2953, QLatin1Char('q')); }

QrStyle depositStyle() {
    QrStyle style;
    style.foreground = style.foregroundEnd = style.eyeOuter = style.eyeInner = style.logoPlate = QColor("#0D0A20");
    style.background = style.logoColor = QColor("#D9E3E5");
    return style;
}

void encodeOurs(benchmark::State& state, const QString& text, int level) {
    for (auto _ : state) benchmark::DoNotOptimize(encodeQr(text, level));
    state.SetItemsProcessed(state.iterations());
}

void encodeLibqrencode(benchmark::State& state, const QString& text, int level) {
    const QByteArray bytes = text.toUtf8();
    for (auto _ : state) {
        // Version 0 picks the smallest that fits: the 71-byte link at level H takes version 8 (84
        // bytes), as version 7 holds only 64.
        QRcode* code = QRcode_encodeString8bit(bytes.constData(), 0, static_cast<QRecLevel>(level));
        benchmark::DoNotOptimize(code);
        QRcode_free(code);
    }
    state.SetItemsProcessed(state.iterations());
}

void encodeAndRender(benchmark::State& state, const QString& text, int level) {
    const QrStyle style = depositStyle();
    for (auto _ : state) benchmark::DoNotOptimize(renderQrSvg(encodeQr(text, level), style));
    state.SetItemsProcessed(state.iterations());
}

void BM_DepositLinkH_Encode(benchmark::State& state) { encodeOurs(state, kDepositLink, kLevelH); }
void BM_DepositLinkH_Libqrencode(benchmark::State& state) { encodeLibqrencode(state, kDepositLink, kLevelH); }
void BM_DepositLinkH_EncodeRender(benchmark::State& state) { encodeAndRender(state, kDepositLink, kLevelH); }
void BM_Version40L_Encode(benchmark::State& state) { encodeOurs(state, versionFortyText(), kLevelL); }
void BM_Version40L_Libqrencode(benchmark::State& state) { encodeLibqrencode(state, versionFortyText(), kLevelL); }
void BM_Version40L_EncodeRender(benchmark::State& state) { encodeAndRender(state, versionFortyText(), kLevelL); }

// One request after another through the provider, as a QML Image makes them.
void BM_ProviderImages(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    QrCodeGenerator generator;
    generator.setText(kDepositLink);
    generator.setErrorCorrection(kLevelH);
    // Runs what the setters left in the event queue before the first request.
    QCoreApplication::processEvents();
    SvgImageProvider provider;
    const QString id = generator.generatorId() + QStringLiteral("/1");
    for (auto _ : state) {
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize(side, side)));
        // No finished signal is awaited: the emptied global pool is the sign that the image is
        // ready, so the response's work has to run there.
        QThreadPool::globalInstance()->waitForDone();
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        benchmark::DoNotOptimize(texture->image());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_DepositLinkH_Encode);
BENCHMARK(BM_DepositLinkH_Libqrencode);
BENCHMARK(BM_DepositLinkH_EncodeRender);
BENCHMARK(BM_Version40L_Encode);
BENCHMARK(BM_Version40L_Libqrencode);
BENCHMARK(BM_Version40L_EncodeRender);
// The work is done on pool threads while this one waits, so its own CPU time would miss it.
BENCHMARK(BM_ProviderImages)->Arg(240)->Arg(1024)->UseRealTime();

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
