#pragma once

// The credential store on QtKeychain (the Secret Service through libsecret on
// Linux). No plain-text fallback: without a keyring every job fails.

#include "SRC/platform/credential_store.h"

class QtKeychainStore : public CredentialStore {
public:
    void read(const QString& service, const QString& key, QObject* context, Done done) override;
    void write(const QString& service, const QString& key, const QString& value, QObject* context,
               Done done) override;
    void remove(const QString& service, const QString& key, QObject* context, Done done) override;
};
