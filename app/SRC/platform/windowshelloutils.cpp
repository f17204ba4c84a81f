#include "SRC/platform/windowshelloutils.h"

#include <QMetaObject>
#include <QtDebug>

WindowsHelloUtils::WindowsHelloUtils(QObject* parent) : QObject(parent) { checkAvailability(); }

void WindowsHelloUtils::checkAvailability() {
    // Answered later, so that the owner can connect to the signal first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_available = false;
            emit availabilityChanged();
        },
        Qt::QueuedConnection);
}

void WindowsHelloUtils::triggerBiometric(const QString&) {
    qWarning("Windows Hello error: user-consent verification is not available on this platform");
    QMetaObject::invokeMethod(this, [this] { emit biometricResult(false); }, Qt::QueuedConnection);
}
