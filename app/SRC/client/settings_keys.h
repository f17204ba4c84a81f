#pragma once

// Single keys of the application settings store, for QML ("SettingsKeys" in
// Mirelk 1.0). The QML settings objects persist every property they declare;
// this reads a key none of them declares (a configured address) and removes
// a key that must not stay in the store (a secret taken over by the
// credential store).

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariant>

class SettingsKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsKeys(QObject* parent = nullptr) : QObject(parent) {}

    // The stored value, or `fallback` when the key is absent.
    Q_INVOKABLE QVariant value(const QString& key, const QVariant& fallback = {}) const;
    Q_INVOKABLE bool contains(const QString& key) const;
    // Removes the key and writes the store at once.
    Q_INVOKABLE void remove(const QString& key);
};
