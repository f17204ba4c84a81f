#pragma once

// Confirmation of an action by the platform's user-consent verification.
// This platform has none: the availability check answers "unavailable" and
// every verification ends unverified, each answer through the event loop.

#include <QObject>
#include <QString>

class WindowsHelloUtils : public QObject {
    Q_OBJECT

public:
    explicit WindowsHelloUtils(QObject* parent = nullptr);

    // True only when the last availability answer was "available".
    bool isAvailable() const { return m_available; }

    void triggerBiometric(const QString& message);

signals:
    void biometricResult(bool success);
    void availabilityChanged();

private:
    void checkAvailability();

    bool m_available = false;
};
