#pragma once

// BlurHash decoding (the published compact placeholder-image encoding) into
// a 32-bit ARGB image.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>

#include "utils/expected.h"

namespace Blurhash {

// Larger requests fail rather than allocate without bound.
inline constexpr int kMaxSide = 4096;
inline constexpr int kDefaultSide = 32;

// The value of one base-83 digit; a character outside the alphabet is 0.
int base83Value(QChar c);
// A run of base-83 digits, most significant first.
int decodeBase83(QStringView digits);

// The image of `hash` at `size` (32 x 32 when empty), the AC components
// multiplied by `punch` (1 when not finite). Fails with the error text.
Utils::expected<QImage, QString> decode(QStringView hash, QSize size, double punch);

// The hash and punch factor of an image identifier "HASH?punch=F": the hash
// is the percent-decoded text before the query.
struct ImageRequest {
    QString hash;
    double punch = 1.0;
};
ImageRequest parseIdentifier(const QString& identifier);

} // namespace Blurhash
