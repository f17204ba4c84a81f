// The "blurhash" image provider through a QML engine: errors, sizes, the
// punch factor and pixels equal to the textbook per-pixel decoding.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SRC/images/blurhash_decoder.h"
#include "SRC/images/blurhash_image_provider.h"
#include "support/blurhash_reference.h"

using test_support::kBlurhashAlphabet;
using test_support::textbookDecode;

namespace {

constexpr char kHash[] = "LEHV6nWB2yk8pyo0adR*.7kCMdnj"; // 4 x 3 components
// A hash as an image source carries "%", "?" and "#" percent-encoded.
QString encoded(QString hash) { return hash.replace("%", "%25").replace("?", "%3F").replace("#", "%23"); }

class BlurhashProvider : public testing::Test {
protected:
    void SetUp() override { m_engine.addImageProvider(QStringLiteral("blurhash"), new BlurHashImageProvider); }

    struct Answer {
        QImage image;
        QString error;
    };
    // Asks the engine's provider, as the engine's image loader does.
    Answer request(const QString& id, QSize size = {}) {
        auto* provider = static_cast<QQuickAsyncImageProvider*>(m_engine.imageProvider(QStringLiteral("blurhash")));
        std::unique_ptr<QQuickImageResponse> response(provider->requestImageResponse(id, size));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        EXPECT_TRUE(finished.wait(10000)) << id.toStdString();
        EXPECT_EQ(finished.count(), 1);
        Answer answer;
        answer.error = response->errorString();
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        // The engine's texture holds the image premultiplied; with opaque
        // pixels the values are the decoded ones.
        if (factory) answer.image = factory->image().convertToFormat(QImage::Format_ARGB32);
        return answer;
    }

    // Loads an Image element with the source; its status and implicit size.
    std::tuple<int, int, int> qmlImage(const QString& source, int width = 0, int height = 0) {
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQuick\nImage { asynchronous: true; sourceSize.width: %1; "
                                          "sourceSize.height: %2 }")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        EXPECT_TRUE(image) << component.errorString().toStdString();
        if (!image) return {};
        image->setProperty("source", QUrl(source));
        QDeadlineTimer deadline(10000);
        int status = 0;
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
            status = image->property("status").toInt();
            if (status == 1 || status == 3) break; // Ready or Error
        }
        return {status, image->property("implicitWidth").toInt(), image->property("implicitHeight").toInt()};
    }

    QQmlEngine m_engine;
};

} // namespace

TEST_F(BlurhashProvider, ErrorsEndTheRequestWithTheirText) {
    struct Case {
        QString id;
        QSize size;
        const char* error;
    };
    const std::vector<Case> cases{
        {"LEHV6", {}, "Blurhash string too short"},
        {"", {}, "Blurhash string too short"},
        {"00TSUA", {}, nullptr}, // one component, length 6
        {"00TSUA00", {}, "Expected blurhash of size 6, got one of size 8"},
        {QString(kHash).chopped(1), {}, "Expected blurhash of size 28, got one of size 27"},
        // An unencoded "?" starts the query and shortens the hash.
        {"LEHV6nWB2yk8pyo0adR*.7kC?dnj", {}, "Expected blurhash of size 28, got one of size 24"},
        {kHash, {4097, 10}, "Requested size 4097x10 exceeds 4096 pixels per side"},
        {kHash, {10, 100000}, "Requested size 10x100000 exceeds 4096 pixels per side"},
        {kHash, {4096, 1}, nullptr},
    };
    for (const Case& c : cases) {
        const Answer a = request(c.id, c.size);
        if (c.error) {
            EXPECT_EQ(a.error.toStdString(), c.error) << c.id.toStdString();
            EXPECT_TRUE(a.image.isNull()) << c.id.toStdString();
        } else {
            EXPECT_TRUE(a.error.isEmpty()) << c.id.toStdString() << ": " << a.error.toStdString();
            EXPECT_FALSE(a.image.isNull()) << c.id.toStdString();
        }
    }
}

TEST_F(BlurhashProvider, SizesAndPixels) {
    struct Case {
        QSize requested;
        QSize made;
    };
    for (const Case& c : std::vector<Case>{{{0, 0}, {32, 32}}, {{0, 10}, {32, 32}}, {{10, 0}, {32, 32}},
                                           {{-3, -3}, {32, 32}}, {{37, 23}, {37, 23}}, {{1, 1}, {1, 1}}}) {
        const Answer a = request(kHash, c.requested);
        ASSERT_FALSE(a.image.isNull());
        EXPECT_EQ(a.image.size(), c.made);
        EXPECT_EQ(a.image, textbookDecode(kHash, c.made.width(), c.made.height(), 1.0)) << c.made.width();
    }
    // Every character of the alphabet, with components up to 9 x 9.
    QString wide = QStringLiteral("|~"); // size flag 80: 9 x 9
    for (int i = 0; wide.size() < 4 + 2 * 81; ++i) wide += kBlurhashAlphabet[(i * 7) % 83];
    EXPECT_EQ(request(encoded(wide), {40, 30}).image, textbookDecode(wide, 40, 30, 1.0));

    const auto direct = Blurhash::decode(QString(kHash), {3, 2}, 1.0);
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->format(), QImage::Format_ARGB32);

    // One component: the whole image is the DC colour.
    const QImage uniform = request("00TSUA", {8, 8}).image;
    ASSERT_FALSE(uniform.isNull());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(uniform.pixel(x, y), uniform.pixel(0, 0));
    EXPECT_EQ(uniform.pixel(0, 0), textbookDecode("00TSUA", 1, 1, 1.0).pixel(0, 0));
    EXPECT_EQ(qAlpha(uniform.pixel(3, 3)), 255);
}

TEST_F(BlurhashProvider, PunchScalesTheComponents) {
    const QImage plain = request(kHash).image;
    const QImage doubled = request(QString(kHash) + "?punch=2").image;
    EXPECT_EQ(doubled, textbookDecode(kHash, 32, 32, 2.0));
    EXPECT_NE(doubled, plain);
    for (const char* punch : {"?punch=abc", "?punch=", "?other=3", "?punch=inf", "?punch=nan", "?punch=-inf"})
        EXPECT_EQ(request(QString(kHash) + punch).image, plain) << punch;
    EXPECT_EQ(request(QString(kHash) + "?punch=1.5", {5, 5}).image, textbookDecode(kHash, 5, 5, 1.5));
}

TEST_F(BlurhashProvider, QmlImagesOfTheProvider) {
    EXPECT_EQ(qmlImage(QString("image://blurhash/") + kHash), std::make_tuple(1, 32, 32));
    EXPECT_EQ(qmlImage(QString("image://blurhash/") + kHash + "?punch=2", 20, 10), std::make_tuple(1, 20, 10));
    EXPECT_EQ(std::get<0>(qmlImage("image://blurhash/LEHV6")), 3);
    // "?" and "#" of a hash are percent-encoded in the source; ":" and the
    // other signs of the alphabet need no care.
    const QString tricky = QStringLiteral("L?H#6:WB2y[8]yo0a{R*.7kC|dn^");
    const auto [status, width, height] = qmlImage("image://blurhash/" + encoded(tricky), 6, 4);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(request(encoded(tricky), {6, 4}).image, textbookDecode(tricky, 6, 4, 1.0));
    EXPECT_EQ(width, 6);
    // Text before a ":" that could be a URL scheme stays part of the hash.
    const QString schemeLike = QStringLiteral("LKO2:U%2Tw=w]~RBVZRi};RPxuwH");
    EXPECT_EQ(std::get<0>(qmlImage("image://blurhash/" + encoded(schemeLike), 6, 4)), 1);
    EXPECT_EQ(request(encoded(schemeLike), {6, 4}).image, textbookDecode(schemeLike, 6, 4, 1.0));
}
