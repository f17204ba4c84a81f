/*
 * Turns a short text hash into a blurred placeholder picture. parseIdentifier separates the hash
 * from its options; decode then reads the digits as one average colour plus a grid of signed
 * cosine weights and sums them for each pixel. Colours are held and added in linear light and
 * return to 8-bit sRGB only when a pixel is written. Apart from constant tables, the functions
 * share no state.
 */
#include "SRC/images/blurhash_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QUrl>
#include <QUrlQuery>

namespace Blurhash {

namespace {

constexpr char kAlphabet[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~";
constexpr double kPi = 3.1415926;

// Inverts kAlphabet: 'A' stands at index 10, so values['A'] is 10. Characters outside the alphabet
// keep the initial zero.
constexpr std::array<signed char, 128> makeBase83Values() {
    std::array<signed char, 128> values{};
    for (int i = 0; i < 83; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return values;
}
constexpr std::array<signed char, 128> base83Values = makeBase83Values();

double srgbToLinear(int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int linearToSrgb(double value) {
    // Signed cosine terms can push a sum below 0 or above 1, which would not fit an 8-bit channel.
    const double v = std::clamp(value, 0.0, 1.0);
    if (v <= 0.0031308) return static_cast<int>(v * 12.92 * 255 + 0.5);
    return static_cast<int>((1.055 * std::pow(v, 1 / 2.4) - 0.055) * 255 + 0.5);
}

// Squaring alone would lose the sign; -0.5 with exponent 2 gives -0.25 here.
double signPow(double value, double exponent) { return std::copysign(std::pow(std::abs(value), exponent), value); }

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

// cos(pi * position * component / extent), for every component and position.
std::vector<double> cosineTable(int components, int extent) {
    // One row per component: entry (c, p) sits at c * extent + p, and decode must index it the
    // same way.
    std::vector<double> table(static_cast<std::size_t>(components) * static_cast<std::size_t>(extent));
    for (int c = 0; c < components; ++c)
        for (int p = 0; p < extent; ++p)
            table[static_cast<std::size_t>(c) * static_cast<std::size_t>(extent) + static_cast<std::size_t>(p)] =
                std::cos(kPi * p * c / extent);
    return table;
}

} // namespace

int base83Value(QChar c) {
    const char16_t u = c.unicode();
    return u < base83Values.size() ? base83Values[u] : 0;
}

// Accumulates in int, which holds four digits (at most 47458320) but can overflow with five. "10"
// gives 1 * 83 + 0 = 83.
int decodeBase83(QStringView digits) {
    int value = 0;
    for (const QChar c : digits) value = value * 83 + base83Value(c);
    return value;
}

Utils::expected<QImage, QString> decode(QStringView hash, QSize size, double punch) {
    if (hash.size() < 6) return Utils::unexpected(QStringLiteral("Blurhash string too short"));
    const int sizeFlag = decodeBase83(hash.first(1));
    // For example 'L' is digit 21: numY = 21 / 9 + 1 = 3, numX = 21 % 9 + 1 = 4, so 4 + 2 * 12 =
    // 28 characters are expected.
    const int numY = sizeFlag / 9 + 1;
    const int numX = sizeFlag % 9 + 1;
    const qsizetype expected = 4 + 2 * numX * numY;
    // The slices below rely on this exact length: the last AC pair ends at the final character.
    if (hash.size() != expected)
        return Utils::unexpected(
            QStringLiteral("Expected blurhash of size %1, got one of size %2").arg(expected).arg(hash.size()));

    // A NaN would pass through the clamp in linearToSrgb, and converting it to int is undefined.
    if (!std::isfinite(punch)) punch = 1.0;
    const double maxValue = (decodeBase83(hash.sliced(1, 1)) + 1) / 166.0 * punch;

    std::vector<Colour> colours(static_cast<std::size_t>(numX * numY));
    const int dc = decodeBase83(hash.sliced(2, 4));
    colours[0] = {srgbToLinear(dc >> 16), srgbToLinear((dc >> 8) & 255), srgbToLinear(dc & 255)};
    for (int i = 1; i < numX * numY; ++i) {
        const int ac = decodeBase83(hash.sliced(4 + i * 2, 2));
        // Each pair packs three base-19 digits in which 9 means zero: 3429 = 9 * 361 + 9 * 19 + 9
        // adds no colour, while a digit of 18 gives +maxValue.
        colours[static_cast<std::size_t>(i)] = {signPow((ac / (19 * 19) - 9) / 9.0, 2.0) * maxValue,
                                                signPow(((ac / 19) % 19 - 9) / 9.0, 2.0) * maxValue,
                                                signPow((ac % 19 - 9) / 9.0, 2.0) * maxValue};
    }

    // A size is empty when either side is zero or less, so 0 x 200 also becomes the default
    // square.
    if (size.isEmpty()) size = QSize(kDefaultSide, kDefaultSide);
    const int width = size.width();
    const int height = size.height();
    if (width > kMaxSide || height > kMaxSide)
        return Utils::unexpected(
            QStringLiteral("Requested size %1x%2 exceeds %3 pixels per side").arg(width).arg(height).arg(kMaxSide));
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return Utils::unexpected(QStringLiteral("Cannot make an image of %1x%2").arg(width).arg(height));
    image.fill(Qt::black);

    // The cosines are computed once per component and position; each pixel
    // then sums exactly what the per-pixel formula sums, in the same order.
    const std::vector<double> cosX = cosineTable(numX, width);
    const std::vector<double> cosY = cosineTable(numY, height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Colour sum;
            for (int j = 0; j < numY; ++j) {
                const double cy = cosY[static_cast<std::size_t>(j) * static_cast<std::size_t>(height) +
                                       static_cast<std::size_t>(y)];
                for (int i = 0; i < numX; ++i) {
                    const double basis =
                        cosX[static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] *
                        cy;
                    const Colour& c = colours[static_cast<std::size_t>(i + j * numX)];
                    sum.r += c.r * basis;
                    sum.g += c.g * basis;
                    sum.b += c.b * basis;
                }
            }
            line[x] = qRgba(linearToSrgb(sum.r), linearToSrgb(sum.g), linearToSrgb(sum.b), 255);
        }
    }
    return image;
}

ImageRequest parseIdentifier(const QString& identifier) {
    // Split by hand, not parsed as a URL: a hash may hold ':', which would
    // make its head a URL scheme.
    const qsizetype query = identifier.indexOf(QLatin1Char('?'));
    QString path = query < 0 ? identifier : identifier.first(query);
    if (const qsizetype fragment = path.indexOf(QLatin1Char('#')); fragment >= 0) path.truncate(fragment);
    ImageRequest request;
    // Decoding after the split keeps an escaped '?' or '#' in the hash: "AB%3FC?punch=2" gives
    // "AB?C" and 2.
    request.hash = QUrl::fromPercentEncoding(path.toUtf8());
    if (query >= 0) {
        const QUrlQuery items(identifier.sliced(query + 1));
        bool ok = false;
        const double punch = items.queryItemValue(QStringLiteral("punch"), QUrl::FullyDecoded).toDouble(&ok);
        if (ok) request.punch = punch;
    }
    return request;
}

} // namespace Blurhash
