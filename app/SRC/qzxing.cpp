/*
 * Registers the QML types and the image provider; a decode only emits its started and failed
 * signals and returns an empty text.
 */
#include "SRC/qzxing.h"

#include <QQmlEngine>

#include "SRC/qzxing_filter.h"
#include "SRC/qzxing_image_provider.h"
#include "utils/logs_manager.h"

QZXing::QZXing(QObject* parent) : QObject(parent) {}

QString QZXing::decodeImage(const QImage&) {
    LOG_MESSAGE(LogLevel::None, "[QZXing] QR decoding is not built yet");
    emit decodingStarted();
    emit decodingFinished(false);
    return {};
}

QString QZXing::decodeImageQML(QObject*) { return decodeImage(QImage()); }

void QZXing::registerQMLTypes() {
    // The initialiser of a function static runs once, even with several threads calling, so
    // repeated calls register nothing twice.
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
