/*
 * Keeps one flag and signals only real changes, so destroying an object that is not presenting
 * emits nothing.
 */
#include "SRC/platform/screenbrightness.h"

ScreenBrightness::ScreenBrightness(QObject* parent) : QObject(parent) {}

ScreenBrightness::~ScreenBrightness() {
    // Leaving while presenting ends the presentation first.
    setPresenting(false);
}

void ScreenBrightness::setPresenting(bool presenting) {
    if (presenting == m_presenting) return;
    m_presenting = presenting;
    emit presentingChanged();
}
