// The pictures of the message banner and the quit dialog in the resources:
// the banner's backdrop (opaque navy with a glow to the upper right), the
// mascot (WebP with transparency), and one icon per kind of message in its
// colour at its designed size.

#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Whether some pixel of the picture is close to `colour` and mostly opaque.
bool hasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            if (pixel.alpha() > 200 && std::abs(pixel.red() - qRed(colour)) < 12
                && std::abs(pixel.green() - qGreen(colour)) < 12 && std::abs(pixel.blue() - qBlue(colour)) < 12)
                return true;
        }
    return false;
}

int brightness(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); }

} // namespace

TEST(ShellOverlayAssets, BannerBackdropIsOpaqueNavyWithAGlowUpperRight) {
    QImageReader reader(QStringLiteral(":/images/UI/Images/new_design/blur.png"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.size(), QSize(732, 130));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < image.height(); y += 13)
        for (int x = 0; x < image.width(); x += 61) ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
    const QRgb lowerLeft = image.pixel(20, 120);
    EXPECT_NEAR(qRed(lowerLeft), 0x0D, 8);
    EXPECT_NEAR(qGreen(lowerLeft), 0x0A, 8);
    EXPECT_NEAR(qBlue(lowerLeft), 0x20, 8);
    const QRgb upperRight = image.pixel(640, 6);
    EXPECT_GT(brightness(upperRight), brightness(lowerLeft) + 60);
    EXPECT_GT(qBlue(upperRight), qRed(upperRight));
}

TEST(ShellOverlayAssets, MascotIsAWebPWithTransparency) {
    QImageReader reader(QStringLiteral(":/new_design/UI/Images/new_design/tarvel_quit.webp"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), "webp");
    EXPECT_EQ(reader.size(), QSize(1160, 1074));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.hasAlphaChannel());
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(1159, 0), QPoint(0, 1073), QPoint(1159, 1073)})
        EXPECT_EQ(qAlpha(straight.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(straight.pixel(580, 800)), 255) << "the figure itself is opaque";
}

TEST(ShellOverlayAssets, OneIconPerKindInItsColour) {
    const struct {
        const char* name;
        int size;
        QRgb colour;
    } icons[] = {
        {"deposited.svg", 24, qRgb(0x10, 0xF4, 0x81)},   {"withdraw.svg", 24, qRgb(0xF0, 0xB5, 0x03)},
        {"settings.svg", 24, qRgb(0x70, 0xC8, 0xFF)},    {"upload.svg", 24, qRgb(0x70, 0xC8, 0xFF)},
        {"mining.svg", 30, qRgb(0x70, 0xC8, 0xFF)},      {"check.svg", 24, qRgb(0x70, 0xC8, 0xFF)},
        {"error_tooltip_icon.svg", 38, qRgb(0xFF, 0x5D, 0x6E)},
        // The notifications' mining reward: a gold coin.
        {"rewards.svg", 24, qRgb(0xF2, 0xB7, 0x05)},
    };
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.name);
        QImageReader reader(QStringLiteral(":/new_design/UI/Images/new_design/") + QString::fromLatin1(icon.name));
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.size(), QSize(icon.size, icon.size));
        // Drawn as the banner draws them: 38 by 38.
        reader.setScaledSize(QSize(38, 38));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(hasColour(image, icon.colour));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "a clear corner";
    }
}
