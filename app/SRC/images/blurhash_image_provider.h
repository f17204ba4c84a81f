#pragma once

// The "blurhash" image provider: image://blurhash/HASH[?punch=F] decodes the
// BlurHash into a placeholder image off the GUI thread.

#include <QQuickAsyncImageProvider>

class BlurHashImageProvider : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};
