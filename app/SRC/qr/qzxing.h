#pragma once

// The QR decoding kit's QML module "QZXing" 3.3: the types `QZXing` and
// `QZXingFilter` and the image provider "QZXing". `QZXing` holds what is
// looked for (the formats, normal or inverted pictures, the thorough search)
// and decodes pictures with zxing-cpp; the filter hands it camera frames.

#include <optional>

#include <QImage>
#include <QObject>
#include <QString>

#include "SRC/qr/qr_frame_decoder.h"

class QQmlEngine;

class QZXing : public QObject {
    Q_OBJECT
    Q_PROPERTY(int enabledDecoders READ enabledDecoders WRITE setEnabledDecoders NOTIFY enabledFormatsChanged)
    Q_PROPERTY(int imageSourceFilter READ imageSourceFilter WRITE setImageSourceFilter NOTIFY imageSourceFilterChanged)
    Q_PROPERTY(bool tryHarder READ tryHarder WRITE setTryHarder NOTIFY tryHarderChanged)

public:
    // Only QR codes are read; the other formats of the kit are not offered.
    enum DecoderFormat { DecoderFormat_None = 0, DecoderFormat_QR_CODE = 1 << 11 };
    Q_ENUM(DecoderFormat)
    enum SourceFilter { SourceFilter_ImageNormal = 0x01, SourceFilter_ImageInverted = 0x02 };
    Q_ENUM(SourceFilter)

    explicit QZXing(QObject* parent = nullptr);

    int enabledDecoders() const { return m_enabledDecoders; }
    void setEnabledDecoders(int formats);
    int imageSourceFilter() const { return m_imageSourceFilter; }
    void setImageSourceFilter(int filter);
    bool tryHarder() const { return m_tryHarder; }
    void setTryHarder(bool on);

    // What a decode looks for now, to be handed to another thread.
    QrFrameDecoder::Settings settings() const;

    // The text of the code in the picture, empty when none is read; a code
    // found is also announced by tagFound.
    Q_INVOKABLE QString decodeImage(const QImage& image);
    // The same for what an item shows on the screen.
    Q_INVOKABLE QString decodeImageQML(QObject* item);

    // The outcome of a decode made elsewhere (the filter's worker), announced
    // as a decode of this object's own.
    void announce(const std::optional<QString>& text);

    // The module's types, once per process.
    static void registerQMLTypes();
    // The image provider "QZXing" of the engine.
    static void registerQMLImageProvider(QQmlEngine& engine);

signals:
    void decodingStarted();
    void decodingFinished(bool succeeded);
    void tagFound(QString tag);
    void enabledFormatsChanged();
    void imageSourceFilterChanged();
    void tryHarderChanged();

private:
    int m_enabledDecoders = DecoderFormat_QR_CODE;
    int m_imageSourceFilter = SourceFilter_ImageNormal;
    bool m_tryHarder = false;
};
