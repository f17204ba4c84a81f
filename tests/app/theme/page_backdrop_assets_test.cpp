// The pages' backdrop pictures in the resources: the grid tile at its three
// densities, pixel by pixel, and the two glow pictures.

#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral(":/new_design/UI/Images/new_design/");

} // namespace

TEST(PageBackdropAssets, GridTileAtEachDensity) {
    const struct {
        const char* name;
        int scale;
    } tiles[] = {{"mesh_tile.png", 1}, {"mesh_tile@2x.png", 2}, {"mesh_tile@3x.png", 3}};
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.name);
        const QImage image(kFolder + QString::fromLatin1(tile.name));
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.width(), 27 * tile.scale);
        ASSERT_EQ(image.height(), 27 * tile.scale);
        EXPECT_TRUE(image.hasAlphaChannel());
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        int lines = 0;
        int clear = 0;
        for (int y = 0; y < straight.height(); ++y)
            for (int x = 0; x < straight.width(); ++x) {
                const QRgb pixel = straight.pixel(x, y);
                if (x < tile.scale || y < tile.scale) {
                    // The top rows and left columns: #69839A at alpha 16.
                    EXPECT_EQ(pixel, qRgba(0x69, 0x83, 0x9A, 16)) << x << "," << y;
                    ++lines;
                } else {
                    EXPECT_EQ(qAlpha(pixel), 0) << x << "," << y;
                    ++clear;
                }
            }
        const int side = 27 * tile.scale;
        EXPECT_EQ(lines, side * side - (side - tile.scale) * (side - tile.scale));
        EXPECT_EQ(clear, (side - tile.scale) * (side - tile.scale));
    }
}

TEST(PageBackdropAssets, GlowPicturesAtTheirSizes) {
    const struct {
        const char* name;
        int width;
        int height;
        QRgb centre;
    } glows[] = {{"dark_blue_shadow.svg", 578, 600, qRgb(0x19, 0x62, 0x94)},
                 {"light_blue_shadow.svg", 757, 600, qRgb(0xD0, 0xED, 0xFF)}};
    for (const auto& glow : glows) {
        SCOPED_TRACE(glow.name);
        QImageReader reader(kFolder + QString::fromLatin1(glow.name));
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.size(), QSize(glow.width, glow.height));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        // Full colour in the middle, fading to nothing at the corners.
        const QRgb middle = image.pixel(glow.width / 2, glow.height / 2);
        EXPECT_GT(qAlpha(middle), 240);
        EXPECT_NEAR(qRed(middle), qRed(glow.centre), 3);
        EXPECT_NEAR(qGreen(middle), qGreen(glow.centre), 3);
        EXPECT_NEAR(qBlue(middle), qBlue(glow.centre), 3);
        for (const QPoint corner : {QPoint(0, 0), QPoint(glow.width - 1, 0), QPoint(0, glow.height - 1),
                                    QPoint(glow.width - 1, glow.height - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // Tilted: along the ellipse's long axis (up to the right for the wide
        // light picture, -39 degrees) it reaches further than across it.
        const int cx = glow.width / 2;
        const int cy = glow.height / 2;
        const int reach = 120;
        const QRgb along = image.pixel(cx + reach * 0.777, cy - reach * 0.629);
        const QRgb across = image.pixel(cx + reach * 0.629, cy + reach * 0.777);
        if (glow.width > glow.height)
            EXPECT_GT(qAlpha(along), qAlpha(across));
        else
            EXPECT_LT(qAlpha(along), qAlpha(across));
    }
}
