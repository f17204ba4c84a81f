/*
 * Replaces the local address of each attachment in an event with the file's content hash and
 * gathers the size texts. prepare drives the rest: a video gets a size text only, a GIF is retyped
 * and gets neither size text nor copies, and anything else goes through sizeText and makeCopies,
 * which uses blur. No state is kept between calls; results are in the returned map and in "tmp"
 * under the current directory.
 */
#include "SRC/storage/event_pictures.h"

#include <array>
#include <filesystem>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <QVariantList>

#include "utils/encoding.h"
#include "utils/hash.h"

namespace {

constexpr int kScaledSide = 1150;
constexpr int kBlurredSide = 350;
constexpr int kBlurRadius = 100;
constexpr qint64 kScaleAboveKb = 500;

// Goes by the first three bytes, not the file extension; a file that can't be opened counts as no
// GIF.
bool isGif(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == "GIF";
}

} // namespace

int EventPictures::blurWeight(int radius) {
    static constexpr std::array<int, 17> kWeights = {14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};
    if (radius <= 0) return 16;
    // Radius 1 takes the first entry, 14, and radius 17 the last, 2; anything larger, such as the
    // 100 used for the copies, gets 1.
    if (radius <= 17) return kWeights[static_cast<std::size_t>(radius - 1)];
    return 1;
}

void EventPictures::blur(QImage& image, int radius) {
    // The conversion guarantees four bytes per pixel, which the offsets of x * 4 below rely on.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int weight = blurWeight(radius);
    const int width = image.width();
    const int height = image.height();
    if (width == 0 || height == 0) return;
    // One line of pixels: `count` pixels from (x, y), stepping (dx, dy).
    const auto line = [&](int x, int y, int dx, int dy, int count) {
        uchar* first = image.scanLine(y) + x * 4;
        std::array<int, 4> acc{};
        for (int c = 0; c < 4; ++c) acc[c] = first[c] * 16;
        for (int i = 1; i < count; ++i) {
            uchar* pixel = image.scanLine(y + dy * i) + (x + dx * i) * 4;
            for (int c = 0; c < 4; ++c) {
                // acc holds the average times 16 to keep fractions. With weight 1, a black start
                // and a pixel of 255, it grows by 4080 / 16 = 255 and the pixel becomes 15; weight
                // 16 would leave the pixel as it was.
                acc[c] += (pixel[c] * 16 - acc[c]) * weight / 16;
                pixel[c] = static_cast<uchar>(acc[c] >> 4);
            }
        }
    };
    for (int x = 0; x < width; ++x) line(x, 0, 0, 1, height);
    for (int y = 0; y < height; ++y) line(0, y, 1, 0, width);
    for (int x = 0; x < width; ++x) line(x, height - 1, 0, -1, height);
    for (int y = 0; y < height; ++y) line(width - 1, y, -1, 0, width);
}

QString EventPictures::sizeText(const QString& path, bool video) {
    const qint64 bytes = QFileInfo(path).size();
    if (video) return QStringLiteral("%1 500 500").arg(bytes);
    if (isGif(path)) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return {};
    const QSize size = reader.size();
    const int transformation = static_cast<int>(reader.transformation());
    const bool turned = transformation == 4 || transformation == 5 || transformation == 6;
    const QString pattern = turned ? QStringLiteral("%3 %2 %1") : QStringLiteral("%3 %1 %2");
    return pattern.arg(size.width()).arg(size.height()).arg(bytes);
}

QString EventPictures::makeCopies(const QString& path) {
    const QImage picture(path);
    if (picture.isNull()) return {};
    QDir().mkpath(QStringLiteral("tmp"));
    ::chmod("tmp", 0700);
    const QString base = QStringLiteral("tmp/") + QString::fromStdString(Utils::random_hex(50));
    // The division drops the remainder, so 500999 bytes counts as 500 and gets no scaled copy,
    // while 501000 does if a side is over 1150.
    if (QFileInfo(path).size() / 1000 > kScaleAboveKb &&
        (picture.width() > kScaledSide || picture.height() > kScaledSide))
        picture.scaled(kScaledSide, kScaledSide, Qt::KeepAspectRatio, Qt::FastTransformation)
            .save(base + QStringLiteral("_scaled.jpg"));
    QImage blurred = picture.scaled(kBlurredSide, kBlurredSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    blur(blurred, kBlurRadius);
    blurred.save(base + QStringLiteral("_blurred.jpg"), "jpg");
    return base;
}

QVariantMap EventPictures::prepare(QVariantMap event) {
    QVariantList prepared;
    QStringList sizes;
    for (const QVariant& item : event.value(QStringLiteral("images")).toList()) {
        QVariantMap image = item.toMap();
        const QString local = QUrl(image.value(QStringLiteral("file")).toString()).toLocalFile();
        const auto hash = Utils::calculate_file_hash(std::filesystem::path(QFile::encodeName(local).toStdString()));
        // A file that can't be hashed stays in the list with an empty "file".
        image.insert(QStringLiteral("file"), hash ? QString::fromStdString(*hash) : QString());
        if (image.value(QStringLiteral("type")).toString() == QLatin1String("video")) {
            sizes.append(sizeText(local, true));
        } else if (isGif(local)) {
            image.insert(QStringLiteral("type"), QStringLiteral("gif"));
        } else {
            const QString size = sizeText(local, false);
            // Only a readable picture or a video adds an entry, so "isize" can be shorter than
            // "images" and the two must not be matched by index.
            if (!size.isEmpty()) sizes.append(size);
            makeCopies(local);
        }
        prepared.append(image);
    }
    event.insert(QStringLiteral("images"), prepared);
    event.insert(QStringLiteral("isize"), sizes);
    return event;
}
