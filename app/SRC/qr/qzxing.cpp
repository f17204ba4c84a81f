/*
 * Keeps the decode settings as properties and reports results through signals. decodeImageQML cuts
 * an item's picture out of its window and passes it to decodeImage, which decodes on the calling
 * thread and ends in announce, the same way out that the filter's worker results take. The static
 * functions make the types and the image provider known to QML.
 */
#include "SRC/qr/qzxing.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "SRC/qr/qzxing_filter.h"
#include "SRC/qr/qzxing_image_provider.h"

QZXing::QZXing(QObject* parent) : QObject(parent) {}

// As in the other setters, an equal value emits nothing, so bindings that feed each other come to
// rest.
void QZXing::setEnabledDecoders(int formats) {
    if (formats == m_enabledDecoders) return;
    m_enabledDecoders = formats;
    emit enabledFormatsChanged();
}

void QZXing::setImageSourceFilter(int filter) {
    if (filter == m_imageSourceFilter) return;
    m_imageSourceFilter = filter;
    emit imageSourceFilterChanged();
}

void QZXing::setTryHarder(bool on) {
    if (on == m_tryHarder) return;
    m_tryHarder = on;
    emit tryHarderChanged();
}

// Filter values 0 and 1 read the plain picture, 2 only the inverted one, and 3 both. Without the
// QR bit among the decoders, each decode finds nothing.
QrFrameDecoder::Settings QZXing::settings() const {
    QrFrameDecoder::Settings settings;
    settings.qrCode = (m_enabledDecoders & DecoderFormat_QR_CODE) != 0;
    // No filter named reads the picture as it is.
    settings.normal = (m_imageSourceFilter & SourceFilter_ImageNormal) != 0
                      || (m_imageSourceFilter & SourceFilter_ImageInverted) == 0;
    settings.inverted = (m_imageSourceFilter & SourceFilter_ImageInverted) != 0;
    settings.tryHarder = m_tryHarder;
    return settings;
}

// tagFound comes before decodingFinished, so a listener has the text by the time it hears of
// success.
void QZXing::announce(const std::optional<QString>& text) {
    if (text) emit tagFound(*text);
    emit decodingFinished(text.has_value());
}

QString QZXing::decodeImage(const QImage& image) {
    emit decodingStarted();
    const std::optional<QString> text = QrFrameDecoder::decode(image, settings());
    announce(text);
    return text.value_or(QString());
}

QString QZXing::decodeImageQML(QObject* item) {
    auto* quickItem = qobject_cast<QQuickItem*>(item);
    QImage picture;
    // An item that is hidden or has no window leaves the picture null; the decode then fails, but
    // its signals are still sent.
    if (quickItem && quickItem->window() && quickItem->isVisible()) {
        const QImage whole = quickItem->window()->grabWindow();
        const qreal ratio = whole.devicePixelRatio();
        const QRectF area = quickItem->mapRectToScene(quickItem->boundingRect());
        // The grab is in device pixels and the item's area in logical ones: at ratio 2, an item at
        // (10, 20) sized 100 x 50 is cut at (20, 40) sized 200 x 100. Rounding outwards keeps
        // partly covered edge pixels.
        picture = whole.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
    }
    return decodeImage(picture);
}

void QZXing::registerQMLTypes() {
    // A static local is initialised once even when several threads call, so repeated calls
    // register nothing more.
    static const bool registered = [] {
        qmlRegisterType<QZXing>("QZXing", 3, 3, "QZXing");
        qmlRegisterType<QZXingFilter>("QZXing", 3, 3, "QZXingFilter");
        return true;
    }();
    (void)registered;
}

void QZXing::registerQMLImageProvider(QQmlEngine& engine) {
    // The engine takes ownership of the provider.
    engine.addImageProvider(QStringLiteral("QZXing"), new QZXingImageProvider);
}
