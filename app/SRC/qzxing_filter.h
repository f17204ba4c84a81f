#pragma once

// The camera-frame filter of the QR decoding kit ("QZXing" 3.3); frames reach
// it with the QR scanner.

#include <QObject>

class QZXing;

class QZXingFilter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool decoding READ isDecoding NOTIFY isDecodingChanged)

public:
    explicit QZXingFilter(QObject* parent = nullptr) : QObject(parent) {}

    bool isDecoding() const { return false; }

signals:
    void isDecodingChanged();
    void decodingStarted();
    void decodingFinished(bool succeeded, int decodeTime);
};
