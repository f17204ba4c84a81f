/*
 * Keeps a QSettings file behind a recursive mutex and turns private keys into sealed text for it.
 * Callers reach the settings through Access, which holds the lock, and write them out with its
 * sync. protect and unprotect only convert text: they neither take the lock nor touch the file, so
 * storing the result is up to the caller.
 */
#include "SRC/connector/vpn_recovery_store.h"

#include <filesystem>

#include <QByteArray>
#include <QFileInfo>

#include "encryption/data_protection.h"
#include "utils/logs_manager.h"

VpnRecoveryStore::VpnRecoveryStore(const QString& file) : m_protection(DataProtection::for_current_user()) {
    if (file.isEmpty())
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 QStringLiteral("mirelk"), QStringLiteral("vpnnet"));
    else
        m_settings = std::make_unique<QSettings>(file, QSettings::NativeFormat);
}

// Defined here because the header only declares DataProtection, and unique_ptr needs the complete
// type to delete it.
VpnRecoveryStore::~VpnRecoveryStore() = default;

QString VpnRecoveryStore::fileName() const { return m_settings->fileName(); }

// Expects the caller to hold the lock, as Access does.
void VpnRecoveryStore::syncLocked() {
    // The folder first, so the file is never readable by others even while
    // it is being replaced.
    const std::filesystem::path path = m_settings->fileName().toStdString();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    tightenModes();
    m_settings->sync();
    // Once more, since the write may have created the file or put a new one in its place with
    // default modes.
    tightenModes();
}

// Replacing the modes drops all group and other bits. The error_code overloads do not throw, and a
// path that does not exist yet is skipped.
void VpnRecoveryStore::tightenModes() const {
    namespace fs = std::filesystem;
    const fs::path path = m_settings->fileName().toStdString();
    std::error_code error;
    if (fs::exists(path.parent_path(), error))
        fs::permissions(path.parent_path(), fs::perms::owner_all, fs::perm_options::replace, error);
    if (fs::exists(path, error))
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
}

std::string VpnRecoveryStore::protect(const std::string& key) const {
    // An empty key gives empty text without a log entry; a failed sealing below is logged.
    if (key.empty() || !m_protection) return {};
    const auto sealed = m_protection->protect(key);
    if (!sealed) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN][RECOVERY] A private key could not be sealed for the store.");
        return {};
    }
    // Sealed bytes are binary, and Base64 makes them plain text for the settings file.
    return QByteArray::fromStdString(*sealed).toBase64().toStdString();
}

std::optional<std::string> VpnRecoveryStore::unprotect(const std::string& stored) const {
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(stored), QByteArray::AbortOnBase64DecodingErrors);
    // A plain key may itself be valid Base64, so decoding alone proves nothing; the decoded bytes
    // must also look sealed.
    if (!decoded || !DataProtection::looks_protected(decoded.decoded.toStdString())) return stored;
    if (!m_protection) return std::nullopt;
    const auto plain = m_protection->unprotect(decoded.decoded.toStdString());
    // Nothing is returned, not the stored text, so sealed data is never taken for a key.
    if (!plain) return std::nullopt;
    return *plain;
}
