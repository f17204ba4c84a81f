// An event's pictures: size texts, copies and the blur of the copies.

#include <array>
#include <random>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/client/client_controller.h"
#include "SRC/storage/event_pictures.h"
#include "core/managers/node_harness.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// Checks EventPictures directly and through ClientController::addEvent: the blur against a plain
// second version of it, the size texts, and the copies written to tmp below the working directory.
// The helpers make input with known traits, such as a JPEG that stays large, one with an
// orientation tag, and a GIF. The test of addEvent has to move into its own folder before it makes
// copies, because it counts them there and adds to the count as it goes.
QString url(const std::filesystem::path& p) { return QUrl::fromLocalFile(QString::fromStdString(p.string())).toString(); }

// A JPEG of noise (so it stays large) of the size given.
void noiseJpeg(const std::filesystem::path& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // The seed is fixed, so each run writes the same picture and the size check on it does not
    // depend on chance.
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = random();
    }
    // ASSERT_ macros leave with a plain return, so the function using them has to be void.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "JPEG", 100));
}

// The JPEG with an Exif orientation tag put right after its start marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation) {
    // The lengths are given because the bytes contain zeros, at which QByteArray would otherwise
    // end the text.
    QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2);                                  // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);          // Orientation, SHORT, 1
    // Values go in with the high byte first, as "MM" announces: orientation 6 becomes 0x00, 0x06.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray("\x00\x00", 2);
    tiff += QByteArray("\x00\x00\x00\x00", 4); // no next directory
    QByteArray app1 = QByteArray("Exif\x00\x00", 6) + tiff;
    // The stored length counts its own two bytes but not the marker: 6 + 26 bytes of content give
    // 34, and the file grows by 36 in all.
    const int length = app1.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += app1;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

const QByteArray kGif = QByteArray::fromHex(
    "4749463839610100010080000000000000ffffff21f90401000000002c00000000010001000002024401003b");

// The blur written out plainly, one channel array per byte of the pixel.
QImage referenceBlur(QImage image, int weight) {
    // The comparison of two images takes in their format, so the reference has to end in the same
    // one as the blur. Premultiplied channels also keep the colour of transparent pixels from
    // spreading.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<std::array<int, 4>> px(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) px[y * w + x][c] = image.constScanLine(y)[x * 4 + c];
    // Each run is a moving average with four fraction bits: acc starts at the first pixel, which
    // stays as it is, and moves weight/16 of the way to each following one. The division rounds
    // towards zero, which matters for falling values: a difference of -8 with weight 1 gives 0,
    // where a shift by 4 would give -1.
    auto run = [&](std::vector<int> order) {
        for (int c = 0; c < 4; ++c) {
            int acc = px[order[0]][c] << 4;
            for (std::size_t i = 1; i < order.size(); ++i) {
                acc += ((px[order[i]][c] << 4) - acc) * weight / 16;
                px[order[i]][c] = acc >> 4;
            }
        }
    };
    // The passes go down, right, up and left. Each works on what the one before left in px, so
    // changing their order changes the result.
    for (int x = 0; x < w; ++x) {
        std::vector<int> o;
        for (int y = 0; y < h; ++y) o.push_back(y * w + x);
        run(o);
    }
    for (int y = 0; y < h; ++y) {
        std::vector<int> o;
        for (int x = 0; x < w; ++x) o.push_back(y * w + x);
        run(o);
    }
    for (int x = 0; x < w; ++x) {
        std::vector<int> o;
        for (int y = h - 1; y >= 0; --y) o.push_back(y * w + x);
        run(o);
    }
    for (int y = 0; y < h; ++y) {
        std::vector<int> o;
        for (int x = w - 1; x >= 0; --x) o.push_back(y * w + x);
        run(o);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) image.scanLine(y)[x * 4 + c] = static_cast<uchar>(px[y * w + x][c]);
    return image;
}

int copies(const std::filesystem::path& folder, const std::string& suffix) {
    int count = 0;
    // directory_iterator throws on a missing folder, so one that was not made yet counts as no
    // copies.
    if (!std::filesystem::exists(folder)) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(suffix)) ++count;
    return count;
}

} // namespace

TEST(EventPictures, BlurIsTheIntegerPassesOnAFiveByFiveFixture) {
    QImage fixture(5, 5, QImage::Format_ARGB32);
    const std::array<QRgb, 5> colours = {0xff000000, 0xffffffff, 0x80ff0000, 0x2000ff00, 0xff0000ff};
    // 3 and 5 share no factor, so each row and each column holds all five colours; the first row
    // takes indices 0, 3, 1, 4, 2.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) fixture.setPixel(x, y, colours[static_cast<std::size_t>((x * 3 + y) % 5)]);
    for (const int radius : {0, 1, 5, 17, 100}) {
        QImage blurred = fixture;
        EventPictures::blur(blurred, radius);
        EXPECT_EQ(blurred, referenceBlur(fixture, EventPictures::blurWeight(radius))) << radius;
    }
    // The weight stays between 16 and 1 even for radii out of range. At 0 the average would never
    // leave the first pixel of a run.
    EXPECT_EQ(EventPictures::blurWeight(-3), 16);
    EXPECT_EQ(EventPictures::blurWeight(1), 14);
    EXPECT_EQ(EventPictures::blurWeight(17), 2);
    EXPECT_EQ(EventPictures::blurWeight(18), 1);
    // Radius 0 (weight 16) leaves every pixel as it is.
    QImage same = fixture;
    EventPictures::blur(same, 0);
    EXPECT_EQ(same, fixture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A 1 by 2 picture, by hand: with weight 1 the second pixel moves 1/16 of the way.
    QImage pair(2, 1, QImage::Format_ARGB32_Premultiplied);
    pair.setPixel(0, 0, 0xff000000);
    pair.setPixel(1, 0, 0xff100000 | 0xa0);
    // With one row the column passes change nothing, and the leftward pass starts at pixel 1
    // without altering it. Pixel 1 therefore shows the rightward step alone.
    EventPictures::blur(pair, 100);
    // Red 16: acc 0 + (256 - 0) / 16 = 16, 16 >> 4 = 1; blue 160: (2560 / 16) >> 4 = 10.
    EXPECT_EQ(pair.pixel(1, 0), QRgb(0xff01000a));
}

TEST(EventPictures, SizeTexts) {
    test_support::TempDir dir;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    const auto plain = dir / "plain.jpg";
    const auto turned = dir / "turned.jpg";
    const auto gif = dir / "anim.gif";
    const auto video = dir / "clip.mp4";
    node_test::write_text(plain, jpeg.toStdString());
    const QByteArray rotated = withOrientation(jpeg, 6);
    node_test::write_text(turned, rotated.toStdString());
    node_test::write_text(gif, kGif.toStdString());
    node_test::write_text(video, std::string(1234, 'v'));
    QImageReader check(QString::fromStdString(turned.string()));
    check.setAutoTransform(true);
    // Makes sure that Qt reads the tag as a quarter turn; if not, the fixture is at fault and not
    // sizeText.
    ASSERT_EQ(check.transformation(), QImageIOHandler::TransformationRotate90);

    EXPECT_EQ(EventPictures::sizeText(QString::fromStdString(plain.string()), false),
              QString("%1 30 20").arg(jpeg.size()));
    // The width and height are those of the picture as shown, so the stored 30 by 20 is reported
    // as 20 by 30.
    EXPECT_EQ(EventPictures::sizeText(QString::fromStdString(turned.string()), false),
              QString("%1 20 30").arg(rotated.size()));
    EXPECT_EQ(EventPictures::sizeText(QString::fromStdString(gif.string()), false), QString());
    // The file is only letters, so the 500 by 500 of a video cannot come from its content; just
    // the byte count does.
    EXPECT_EQ(EventPictures::sizeText(QString::fromStdString(video.string()), true), "1234 500 500");
    EXPECT_EQ(EventPictures::sizeText(QString::fromStdString((dir / "none.jpg").string()), false), QString());
}

TEST(EventPictures, AddEventMakesItsCopiesAndChecksTheList) {
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    ClientController controller;
    {
        test_support::LogCapture log;
        // An event without pictures is logged as a call but is no picture error.
        controller.addEvent({});
        EXPECT_NE(log.text().find("UiController::addEvent"), std::string::npos);
        EXPECT_EQ(log.text().find("Event image error"), std::string::npos);
    }
    noiseJpeg(dir / "big.jpg", 1600, 1200); // over 500 kB and 1150 pixels
    noiseJpeg(dir / "small.jpg", 200, 100);
    ASSERT_GT(std::filesystem::file_size(dir / "big.jpg"), 501000u);
    node_test::write_text(dir / "clip.mp4", std::string(10, 'v'));
    {
        test_support::LogCapture log;
        controller.addEvent({{"images", QVariantList{QVariantMap{{"file", url(dir / "big.jpg")}, {"type", "image"}},
                                                     QVariantMap{{"file", url(dir / "small.jpg")}, {"type", "image"}},
                                                     QVariantMap{{"file", url(dir / "clip.mp4")}, {"type", "video"}}}}});
        EXPECT_EQ(log.text().find("Event image error"), std::string::npos) << log.text();
    }
    // Only the big picture needs a scaled copy, while both pictures get a blurred one and the
    // video gets neither.
    EXPECT_EQ(copies(dir / "tmp", "_scaled.jpg"), 1);
    EXPECT_EQ(copies(dir / "tmp", "_blurred.jpg"), 2);
    for (const auto& entry : std::filesystem::directory_iterator(dir / "tmp")) {
        const std::string name = entry.path().filename().string();
        // The part of the name before the first underscore is 50 characters long.
        EXPECT_EQ(name.find('_'), 50u) << name;
        const QImage copy(QString::fromStdString(entry.path().string()));
        if (name.ends_with("_blurred.jpg")) {
            EXPECT_EQ(copy.size(), QSize(350, 350));
        } else if (name.ends_with("_scaled.jpg")) {
            // The width comes down to 1150 and the height follows: 1200 * 1150 / 1600 = 862.5, cut
            // to 862.
            EXPECT_EQ(copy.size(), QSize(1150, 862));
        }
    }
    node_test::write_text(dir / "anim.gif", kGif.toStdString());
    test_support::LogCapture log;
    controller.addEvent({{"images", QVariantList{QVariantMap{{"file", url(dir / "anim.gif")}, {"type", "image"}}}}});
    EXPECT_NE(log.text().find("Event image error"), std::string::npos);
    // The GIF was announced as an image and refused, so the count is still that of the two earlier
    // pictures.
    EXPECT_EQ(copies(dir / "tmp", "_blurred.jpg"), 2);

    const QVariantMap prepared = EventPictures::prepare(
        {{"images", QVariantList{QVariantMap{{"file", url(dir / "anim.gif")}, {"type", "image"}}}}});
    const QVariantMap first = prepared.value("images").toList().at(0).toMap();
    // prepare goes by the content and replaces the announced type; the file entry becomes a text
    // of 64 characters in place of the URL.
    EXPECT_EQ(first.value("type").toString(), "gif");
    EXPECT_EQ(first.value("file").toString().size(), 64);
    // No node was set on this controller, and both calls must still return, with -1 and an empty
    // list.
    EXPECT_EQ(controller.updateLikesTemp("a", "b", true), -1);
    EXPECT_TRUE(controller.loadCommentsTemp("a", "b", true).isEmpty());
}
