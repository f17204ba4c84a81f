#pragma once

// The QR decoding kit's QML module "QZXing" 3.3: the types `QZXing` and
// `QZXingFilter` and the image provider "QZXing". Decoding comes with the
// QR scanner; until then a decode answers an empty text (nothing found).

#include <QImage>
#include <QObject>
#include <QString>

class QQmlEngine;

class QZXing : public QObject {
    Q_OBJECT

public:
    explicit QZXing(QObject* parent = nullptr);

    Q_INVOKABLE QString decodeImage(const QImage& image);
    Q_INVOKABLE QString decodeImageQML(QObject* item);

    // The module's types, once per process.
    static void registerQMLTypes();
    // The image provider "QZXing" of the engine.
    static void registerQMLImageProvider(QQmlEngine& engine);

signals:
    void decodingStarted();
    void decodingFinished(bool succeeded);
    void tagFound(QString tag);
};
