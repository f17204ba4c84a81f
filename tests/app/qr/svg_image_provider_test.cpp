#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "SRC/client/client_registration.h"
#include "SRC/qr/qr_code_generator.h"
#include "SRC/qr/svg_image_provider.h"
#include "child_run.h"
#include "support/qr_decode.h"

namespace {

// Asks the provider directly, waits for the response and takes its image.
QImage request(SvgImageProvider& provider, const QString& id, const QSize& size) {
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(response->errorString().isEmpty());
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

bool fullyTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}

} // namespace

TEST(SvgImageProvider, SideFromTheRequestedSize) {
    SvgImageProvider provider;
    QrCodeGenerator g;
    const QString id = g.generatorId() + QStringLiteral("/1");
    struct Case {
        QSize requested;
        int side;
    };
    for (const Case& c : {Case{{240, 240}, 240}, Case{{2000, 300}, 1024}, Case{{0, 0}, 64}, Case{{-1, -1}, 64},
                          Case{{10, 100}, 100}}) {
        const QImage image = request(provider, id, c.requested);
        EXPECT_EQ(image.size(), QSize(c.side, c.side)) << c.requested.width() << "x" << c.requested.height();
        EXPECT_FALSE(fullyTransparent(image));
    }
    const auto decoded = test_support::decodeImage(request(provider, id, {1024, 1024}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bytes, g.text().toStdString());
}

TEST(SvgImageProvider, IdsServeTheCurrentDocument) {
    SvgImageProvider provider;
    QrCodeGenerator g;
    g.setText(QStringLiteral("kelt://468faf2f1be6504a9a26f7f027f7e43380b0d77d?amount=3"));
    QCoreApplication::processEvents();
    for (const QString& suffix : {QString(), QStringLiteral("/99"), QStringLiteral("/1")}) {
        const auto decoded = test_support::decodeImage(request(provider, g.generatorId() + suffix, {512, 512}));
        ASSERT_TRUE(decoded) << suffix.toStdString();
        EXPECT_EQ(decoded->bytes, g.text().toStdString());
    }
}

TEST(SvgImageProvider, UnknownDestroyedAndEmptyGiveTransparentImages) {
    SvgImageProvider provider;
    QString destroyed;
    {
        QrCodeGenerator g;
        destroyed = g.generatorId();
    }
    QrCodeGenerator tooLong;
    tooLong.setText(QString(3000, QLatin1Char('x')));
    QCoreApplication::processEvents();
    for (const QString& id : {QStringLiteral("999999/1"), destroyed + QStringLiteral("/3"), QString(),
                              QStringLiteral("/"), tooLong.generatorId()}) {
        const QImage image = request(provider, id, {128, 128});
        EXPECT_EQ(image.size(), QSize(128, 128)) << id.toStdString();
        EXPECT_TRUE(fullyTransparent(image)) << id.toStdString();
    }
}

// Generators come and go on the GUI thread while their images are drawn on
// the pool; every response draws a copy of its own.
TEST(SvgImageProvider, GeneratorsComeAndGoWhileImagesAreDrawn) {
    SvgImageProvider provider;
    std::vector<std::unique_ptr<QQuickImageResponse>> responses;
    for (int round = 0; round < 40; ++round) {
        auto g = std::make_unique<QrCodeGenerator>();
        g->setText(QStringLiteral("round %1").arg(round));
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i)
            responses.emplace_back(provider.requestImageResponse(g->generatorId() + QStringLiteral("/1"), {300, 300}));
        g.reset();
        // Some responses are deleted while queued or drawing.
        if (round % 3 == 0) responses.erase(responses.begin(), responses.begin() + 2);
    }
    responses.clear();
    QThreadPool::globalInstance()->waitForDone();
}

// Qt 6.4's pixmap reader may still hold a finished image when the engine
// goes, which the leak check then reports as Qt's own; the child runs
// without it, every other sanitizer error still fails the test. The
// provider's own allocations are leak-checked by the direct cases above.
TEST(SvgImageProvider, QmlImageLoadsFromAGenerator) {
    if (!qr_test::inChild()) {
        EXPECT_TRUE(qr_test::runCurrentTestInChild({{QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0")}}));
        return;
    }
    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Mirelk 1.0
        Item {
            property alias status: image.status
            property alias painted: image.implicitWidth
            QrCodeGenerator { id: generator; text: "kelt://468faf2f1be6504a9a26f7f027f7e43380b0d77d"; errorCorrection: 3 }
            Image { id: image; source: generator.imageSource; sourceSize.width: 240; sourceSize.height: 240; asynchronous: true }
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    QElapsedTimer timer;
    timer.start();
    while (root->property("status").toInt() != 1 /* Image.Ready */ && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(1);
    }
    EXPECT_EQ(root->property("status").toInt(), 1);
    EXPECT_EQ(root->property("painted").toInt(), 240);
}

// The engine forgets responses still in flight when it goes (Qt 6.4 leaves
// them to an event loop that has ended), so the child runs without the leak
// check; every other error of the address sanitizer still fails it.
TEST(SvgImageProvider, EngineDestroyedWhileImagesLoad) {
    if (!qr_test::inChild()) {
        EXPECT_TRUE(qr_test::runCurrentTestInChild({{QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0")}}));
        return;
    }
    for (int round = 0; round < 5; ++round) {
        auto engine = std::make_unique<QQmlEngine>();
        engine->addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
        QQmlComponent component(engine.get());
        component.setData(R"(
            import QtQuick
            import Mirelk 1.0
            Item {
                QrCodeGenerator { id: generator; text: "engine going away" }
                Repeater { model: 12; Image { source: generator.imageSource + "?" + index; sourceSize.width: 1024; asynchronous: true } }
            }
        )", QUrl());
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        QCoreApplication::processEvents();
        root.reset();
        engine.reset();
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}
