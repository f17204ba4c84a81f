/*
 * Queues the decode on construction, then keeps whichever outcome arrives, the image or the error
 * text, for the engine to collect after finished().
 */
#include "SRC/images/blurhash_image_response.h"

#include <QThreadPool>
#include <utility>

#include "SRC/images/blurhash_image_runnable.h"

BlurHashImageResponse::BlurHashImageResponse(const QString& id, const QSize& requestedSize) {
    // The pool deletes the runnable after run(); its signals reach this
    // object's thread queued.
    auto* runnable = new BlurHashImageRunnable(id, requestedSize);
    // Both connections must exist before start(), since a worker may run and emit at once.
    connect(runnable, &BlurHashImageRunnable::done, this, &BlurHashImageResponse::handleDone);
    connect(runnable, &BlurHashImageRunnable::error, this, &BlurHashImageResponse::failWithError);
    QThreadPool::globalInstance()->start(runnable, 0);
}

QQuickTextureFactory* BlurHashImageResponse::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString BlurHashImageResponse::errorString() const { return m_error; }

void BlurHashImageResponse::handleDone(QImage result) {
    // Stored before finished() is emitted, because the engine may call textureFactory() in answer
    // to it.
    m_image = std::move(result);
    emit finished();
}

void BlurHashImageResponse::failWithError(QString errorMessage) {
    m_error = std::move(errorMessage);
    emit finished();
}
