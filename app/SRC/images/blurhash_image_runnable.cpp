/*
 * Parses and decodes inside run(), so the constructor only stores its arguments; a failed decode
 * is sent as error text rather than as a null image.
 */
#include "SRC/images/blurhash_image_runnable.h"

#include <utility>

#include "SRC/images/blurhash_decoder.h"

BlurHashImageRunnable::BlurHashImageRunnable(QString id, QSize requestedSize)
    : m_id(std::move(id)), m_requestedSize(requestedSize) {}

void BlurHashImageRunnable::run() {
    const Blurhash::ImageRequest request = Blurhash::parseIdentifier(m_id);
    auto image = Blurhash::decode(request.hash, m_requestedSize, request.punch);
    if (image) {
        emit done(std::move(*image));
    } else {
        emit error(image.error());
    }
}
