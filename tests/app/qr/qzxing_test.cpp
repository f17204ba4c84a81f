// The QR decoding kit: pictures decoded with the settings the scanner gives
// (QR only, normal and inverted pictures, the thorough search), and camera
// frames pushed into a video sink decoded by the filter off the GUI thread,
// one at a time, the others dropped.

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QVideoSink>

#include <gtest/gtest.h>

#include "SRC/qr/qzxing.h"
#include "SRC/qr/qzxing_filter.h"
#include "support/qr_frames.h"

namespace {

const QString kLink = QStringLiteral("kelt://a1b2c3d4e5f60718293a4b5c6d7e8f9012345678?amount=2.5");

bool spinUntil(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct PictureCase {
    const char* name;
    bool inverted;     // the code drawn light on dark
    int filter;        // the decoder's imageSourceFilter
    int formats;       // the decoder's enabledDecoders
    bool read;
};

} // namespace

TEST(QZXingDecoder, PicturesAreReadAsTheSettingsSay) {
    const int normal = QZXing::SourceFilter_ImageNormal;
    const int both = QZXing::SourceFilter_ImageNormal | QZXing::SourceFilter_ImageInverted;
    const int qr = QZXing::DecoderFormat_QR_CODE;
    const std::vector<PictureCase> cases{
        {"dark on light", false, normal, qr, true},
        {"dark on light, both filters", false, both, qr, true},
        {"inverted, normal only", true, normal, qr, false},
        {"inverted, both filters", true, both, qr, true},
        {"inverted, inverted only", true, QZXing::SourceFilter_ImageInverted, qr, true},
        {"no format enabled", false, both, QZXing::DecoderFormat_None, false},
    };
    for (const PictureCase& c : cases) {
        QZXing decoder;
        decoder.setImageSourceFilter(c.filter);
        decoder.setEnabledDecoders(c.formats);
        decoder.setTryHarder(true);
        QSignalSpy found(&decoder, &QZXing::tagFound);
        QSignalSpy finished(&decoder, &QZXing::decodingFinished);
        const QString text = decoder.decodeImage(test_support::qrScene(kLink, 640, 480, c.inverted));
        EXPECT_EQ(text, c.read ? kLink : QString()) << c.name;
        ASSERT_EQ(found.count(), c.read ? 1 : 0) << c.name;
        if (c.read) {
            EXPECT_EQ(found.at(0).at(0).toString(), kLink) << c.name;
        }
        ASSERT_EQ(finished.count(), 1) << c.name;
        EXPECT_EQ(finished.at(0).at(0).toBool(), c.read) << c.name;
    }
    // A picture without a code, and no picture.
    QZXing decoder;
    EXPECT_EQ(decoder.decodeImage(test_support::qrScene(QString(), 640, 480)), QString());
    EXPECT_EQ(decoder.decodeImage(QImage()), QString());
    EXPECT_EQ(decoder.decodeImageQML(nullptr), QString());
}

TEST(QZXingFilter, FramesOfTheSinkAreDecodedInEveryLayout) {
    for (const auto format : {QVideoFrameFormat::Format_BGRX8888, QVideoFrameFormat::Format_BGRA8888,
                              QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_Y8}) {
        QVideoSink sink;
        QZXingFilter filter;
        QSignalSpy sinkChanged(&filter, &QZXingFilter::videoSinkChanged);
        filter.setVideoSink(&sink);
        EXPECT_EQ(sinkChanged.count(), 1);
        filter.decoder()->setImageSourceFilter(QZXing::SourceFilter_ImageNormal | QZXing::SourceFilter_ImageInverted);
        QSignalSpy found(filter.decoder(), &QZXing::tagFound);
        QSignalSpy finished(&filter, &QZXingFilter::decodingFinished);
        sink.setVideoFrame(test_support::frameOf(test_support::qrScene(kLink, 1280, 720, true), format));
        EXPECT_TRUE(filter.isDecoding());
        ASSERT_TRUE(spinUntil([&] { return finished.count() == 1; })) << format;
        EXPECT_FALSE(filter.isDecoding());
        EXPECT_TRUE(finished.at(0).at(0).toBool()) << format;
        ASSERT_EQ(found.count(), 1) << format;
        EXPECT_EQ(found.at(0).at(0).toString(), kLink);
    }
}

TEST(QZXingFilter, OneFrameIsInFlightAndTheOthersAreDropped) {
    QVideoSink sink;
    QZXingFilter filter;
    filter.setVideoSink(&sink);
    QSignalSpy found(filter.decoder(), &QZXing::tagFound);
    QSignalSpy finished(&filter, &QZXingFilter::decodingFinished);
    // A sink shows a frame it already shows only once: each push is a new one.
    const QImage scene = test_support::qrScene(kLink, 640, 480);
    const auto frame = [&] { return test_support::frameOf(scene, QVideoFrameFormat::Format_NV12); };
    // The result comes back through the GUI thread's event loop, so the
    // first decode is in flight for all five pushes.
    for (int i = 0; i < 5; ++i) sink.setVideoFrame(frame());
    EXPECT_EQ(filter.framesDecoded(), 1);
    EXPECT_EQ(filter.framesDropped(), 4);
    ASSERT_TRUE(spinUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(found.count(), 1);
    // Free again: the next frame is taken.
    sink.setVideoFrame(frame());
    EXPECT_EQ(filter.framesDecoded(), 2);
    ASSERT_TRUE(spinUntil([&] { return finished.count() == 2; }));
    EXPECT_EQ(found.count(), 2);

    // A sink taken away sends no more frames.
    filter.setVideoSink(nullptr);
    sink.setVideoFrame(frame());
    EXPECT_EQ(filter.framesDecoded(), 2);
    EXPECT_EQ(filter.framesDropped(), 4);
}

TEST(QZXingFilter, AFilterDestroyedWithADecodeInFlightReportsNothing) {
    QVideoSink sink;
    QObject receiver;
    int reports = 0;
    {
        auto filter = std::make_unique<QZXingFilter>();
        filter->decoder()->setTryHarder(true);
        filter->setVideoSink(&sink);
        QObject::connect(filter->decoder(), &QZXing::tagFound, &receiver, [&] { ++reports; });
        sink.setVideoFrame(test_support::frameOf(test_support::qrScene(kLink, 1280, 720), QVideoFrameFormat::Format_BGRX8888));
        EXPECT_TRUE(filter->isDecoding());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0);
    // The sink outlives the filter and may still show frames.
    sink.setVideoFrame(QVideoFrame());
}
