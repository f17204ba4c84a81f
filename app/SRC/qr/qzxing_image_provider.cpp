/*
 * Answers each request with a null image and an invalid size.
 */
#include "SRC/qr/qzxing_image_provider.h"

QImage QZXingImageProvider::requestImage(const QString&, QSize* size, const QSize&) {
    if (size) *size = QSize();
    return {};
}
