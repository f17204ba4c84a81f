/*
 * Answers each image request with a new response that starts decoding when constructed.
 */
#include "SRC/images/blurhash_image_provider.h"

#include "SRC/images/blurhash_image_response.h"

QQuickImageResponse* BlurHashImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    return new BlurHashImageResponse(id, requestedSize);
}
