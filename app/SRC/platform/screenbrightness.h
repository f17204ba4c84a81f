#pragma once

// Whether a page is presenting something to be scanned (a QR code). Phones
// raise the screen's brightness meanwhile; this platform changes nothing.

#include <QObject>

class ScreenBrightness : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool presenting READ presenting WRITE setPresenting NOTIFY presentingChanged)

public:
    explicit ScreenBrightness(QObject* parent = nullptr);
    ~ScreenBrightness() override;

    bool presenting() const { return m_presenting; }
    void setPresenting(bool presenting);

signals:
    void presentingChanged();

private:
    bool m_presenting = false;
};
