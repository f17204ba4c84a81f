#pragma once

// The settings file in which the VPN connector keeps the roles it holds, so
// that its tunnels come up again after a restart. One lock serialises every
// use of it; the file is kept 0600 in a 0700 folder, since it names the
// inbound users of this node's tunnels; private keys in it are sealed with
// the user's data protection.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <QSettings>
#include <QString>
#include <QVariant>

class DataProtection;

class VpnRecoveryStore {
public:
    // Empty file: organisation "mirelk", application "vpnnet", native
    // format, user scope.
    explicit VpnRecoveryStore(const QString& file = {});
    ~VpnRecoveryStore();

    // Holds the store's lock for its life.
    class Access {
    public:
        explicit Access(VpnRecoveryStore& store) : m_lock(store.m_mutex), m_store(store) {}
        QSettings& operator*() const { return *m_store.m_settings; }
        QSettings* operator->() const { return m_store.m_settings.get(); }
        // Writes to disk and tightens the file's and folder's modes.
        void sync() const { m_store.syncLocked(); }

    private:
        std::unique_lock<std::recursive_mutex> m_lock;
        VpnRecoveryStore& m_store;
    };
    Access lock() { return Access(*this); }

    QString fileName() const;

    // Sealed Base64 text of a private key; empty when it cannot be sealed.
    std::string protect(const std::string& key) const;
    // The key of a stored value: sealed values are opened (nothing when that
    // fails); a value that is not in the sealed form is a plain key of an
    // older store and is taken as it stands.
    std::optional<std::string> unprotect(const std::string& stored) const;

private:
    void syncLocked();
    void tightenModes() const;

    std::recursive_mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<DataProtection> m_protection;
};
