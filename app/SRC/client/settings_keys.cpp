/*
 * Each call opens its own QSettings on the application's default store, so no state is kept
 * between calls.
 */
#include "settings_keys.h"

#include <QSettings>

QVariant SettingsKeys::value(const QString& key, const QVariant& fallback) const {
    return QSettings().value(key, fallback);
}

bool SettingsKeys::contains(const QString& key) const { return QSettings().contains(key); }

void SettingsKeys::remove(const QString& key) {
    QSettings settings;
    settings.remove(key);
    settings.sync();
}
