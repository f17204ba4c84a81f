#pragma once

// Protection of small secrets kept at rest on this machine for this user
// (what the Windows data-protection interface does there). The Linux form
// seals the data in a libsodium secret box under a random key kept in a key
// file that only the user can read (mode 0600 in a 0700 folder), made on
// first use. A key file that other users could read, or that belongs to
// someone else, is refused rather than used.
//
// libsodium must have been initialised before protect() is called.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "utils/expected.h"

enum class DataProtectionError : int {
    KeyUnavailable = 0, // the key file is missing and cannot be made, or is unsafe or damaged
    NotProtected = 1,   // the data is not in the protected form
    Damaged = 2,        // the protected form does not open with this user's key
    SealFailed = 3,     // empty data, or sealing failed
};

class DataProtection {
public:
    virtual ~DataProtection() = default;

    virtual Utils::expected<std::string, DataProtectionError> protect(std::string_view plain) const = 0;
    virtual Utils::expected<std::string, DataProtectionError> unprotect(std::string_view sealed) const = 0;

    // True when the bytes start like the protected form (nothing is opened).
    static bool looks_protected(std::string_view data);

    // The protection of the user running the process, with its key file at
    // $XDG_CONFIG_HOME/MirelkVpn/data-protection.key, else at
    // ~/.config/MirelkVpn/data-protection.key.
    static std::unique_ptr<DataProtection> for_current_user();
    static std::filesystem::path default_key_file();
};

class KeyFileDataProtection final : public DataProtection {
public:
    explicit KeyFileDataProtection(std::filesystem::path key_file);

    Utils::expected<std::string, DataProtectionError> protect(std::string_view plain) const override;
    Utils::expected<std::string, DataProtectionError> unprotect(std::string_view sealed) const override;

    const std::filesystem::path& key_file() const { return m_key_file; }

private:
    std::filesystem::path m_key_file;
};
