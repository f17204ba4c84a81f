#pragma once

// Short secrets of the QML interface (the auto-login hash, a profile key) in
// the credential store, under the application's reverse-domain identifier.
// Values never reach a log line.

#include <memory>

#include <QObject>
#include <QString>

#include "SRC/platform/credential_store.h"

class KeyChainClass : public QObject {
    Q_OBJECT

public:
    // The platform's store (QtKeychain).
    explicit KeyChainClass(QObject* parent = nullptr);
    KeyChainClass(std::unique_ptr<CredentialStore> store, QObject* parent);
    ~KeyChainClass() override;

    static constexpr const char* kServiceName = "com.mirelk.vpn";

public slots:
    void readKey(const QString& key);
    void writeKey(const QString& key, const QString& value);
    void deleteKey(const QString& key);

signals:
    void keyStored(const QString& key);
    void keyRestored(const QString& key, const QString& value);
    void keyDeleted(const QString& key);
    void error(const QString& errorText);
    // The same failure with the key it concerns, so that each user of the
    // store answers only for its own entries.
    void keyError(const QString& key, const QString& errorText);

private:
    void failed(const QString& key, const QString& errorText);

    QString m_service;
    std::unique_ptr<CredentialStore> m_store;
};
