/*
 * Passes each request to the credential store under one service name and turns the later answer
 * into a signal. Requests return before their outcome is known, so callers must listen for the
 * signals and match them by key.
 */
#include "SRC/platform/keychainclass.h"

#include <utility>

#include "SRC/platform/qtkeychain_store.h"

KeyChainClass::KeyChainClass(QObject* parent) : KeyChainClass(std::make_unique<QtKeychainStore>(), parent) {}

KeyChainClass::KeyChainClass(std::unique_ptr<CredentialStore> store, QObject* parent)
    : QObject(parent), m_service(QString::fromLatin1(kServiceName)), m_store(std::move(store)) {}

KeyChainClass::~KeyChainClass() = default;

void KeyChainClass::readKey(const QString& key) {
    // The key is captured by value because the caller's string may be gone when the answer comes;
    // this is also the context, after whose end no answer is delivered.
    m_store->read(m_service, key, this, [this, key](const CredentialStore::Answer& answer) {
        if (answer.ok) {
            emit keyRestored(key, answer.value);
        } else {
            failed(key, tr("Read key failed: %1").arg(answer.error));
        }
    });
}

void KeyChainClass::writeKey(const QString& key, const QString& value) {
    m_store->write(m_service, key, value, this, [this, key](const CredentialStore::Answer& answer) {
        if (answer.ok) {
            emit keyStored(key);
        } else {
            failed(key, tr("Write key failed: %1").arg(answer.error));
        }
    });
}

void KeyChainClass::deleteKey(const QString& key) {
    m_store->remove(m_service, key, this, [this, key](const CredentialStore::Answer& answer) {
        if (answer.ok) {
            emit keyDeleted(key);
        } else {
            failed(key, tr("Delete key failed: %1").arg(answer.error));
        }
    });
}

// Each failure is signalled twice, first as text alone, then with its key.
void KeyChainClass::failed(const QString& key, const QString& errorText) {
    emit error(errorText);
    emit keyError(key, errorText);
}
