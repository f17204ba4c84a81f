#pragma once

// One asynchronous BlurHash image: decoded on the global thread pool, then
// handed to the engine.

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

class BlurHashImageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    BlurHashImageResponse(const QString& id, const QSize& requestedSize);

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

private slots:
    void handleDone(QImage result);
    void failWithError(QString errorMessage);

private:
    QString m_error;
    QImage m_image;
};
