#pragma once

// The image provider "QZXing": encodes a text as a QR image for QML. Comes
// with the QR pages; until then it answers an empty image.

#include <QQuickImageProvider>

class QZXingImageProvider : public QQuickImageProvider {
public:
    QZXingImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
