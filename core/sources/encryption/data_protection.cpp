/*
 * Encrypts strings for storage under a random key kept in a file that is private to the current
 * user. protect loads the key, creating the file on first use, and returns a marker, a nonce and a
 * secret box. unprotect checks the marker, loads the key and opens the box. load_key decides
 * whether the key file can be used at all, and both operations wipe their copy of the key after
 * using it.
 */
#include "encryption/data_protection.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sodium.h>

#include "encryption/encryption_tools.h"
#include "utils/logs_manager.h"

namespace {

// Marks the protected form and its layout: magic, 24-byte nonce, secret box.
constexpr std::string_view kMagic = "MDP1";

using Key = Cryptography::SymmetricKey;

// Succeeds just when the file holds exactly size bytes: for a 32-byte key, 31 and 33 bytes both
// fail. A read interrupted by a signal is repeated.
bool read_exactly(int fd, std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    // The file must hold the key and nothing more.
    std::uint8_t extra = 0;
    ssize_t n = 0;
    do {
        n = ::read(fd, &extra, 1);
    } while (n < 0 && errno == EINTR);
    return n == 0;
}

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Missing is the one result that lets protect create a key. Unsafe covers every other failure, so
// an existing file is refused, not replaced.
enum class KeyLoad { Loaded, Missing, Unsafe };

KeyLoad load_key(const std::filesystem::path& path, Key& key) {
    // O_NOFOLLOW makes open fail when the last path component is a symbolic link, which ends as
    // Unsafe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return KeyLoad::Missing;
        LOG_MESSAGE(LogLevel::Critical, "[DataProtection] Key file {} cannot be opened: {}", path.string(),
                    std::strerror(errno));
        return KeyLoad::Unsafe;
    }
    struct stat status {};
    KeyLoad result = KeyLoad::Unsafe;
    // The checks use the open descriptor, not the path, so they concern the very file that is read
    // even if the path is switched meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        LOG_MESSAGE(LogLevel::Critical, "[DataProtection] Key file {} is not a regular file", path.string());
    } else if (status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        // Mode 0600 passes; 0640 leaves 040 under the mask and is refused.
        LOG_MESSAGE(LogLevel::Critical, "[DataProtection] Key file {} is not private to this user", path.string());
    } else if (!read_exactly(fd, key.data(), key.size())) {
        LOG_MESSAGE(LogLevel::Critical, "[DataProtection] Key file {} is damaged", path.string());
        Cryptography::wipe(key);
    } else {
        result = KeyLoad::Loaded;
    }
    ::close(fd);
    return result;
}

// Makes the folder (0700 when it is new) and a new key file with O_EXCL, so
// that two processes racing here end up with one key.
bool create_key(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        if (!std::filesystem::exists(folder, ec)) {
            std::filesystem::create_directories(folder, ec);
            if (ec) {
                LOG_MESSAGE(LogLevel::Critical, "[DataProtection] Cannot create {}: {}", folder.string(), ec.message());
                return false;
            }
            ::chmod(folder.c_str(), 0700);
        }
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return true;
        LOG_MESSAGE(LogLevel::Critical, "[DataProtection] Cannot create key file {}: {}", path.string(),
                    std::strerror(errno));
        return false;
    }
    Key key{};
    randombytes_buf(key.data(), key.size());
    // fsync puts the key on disk before protect seals under it; data sealed under a lost key could
    // not be opened.
    const bool written = write_all(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    Cryptography::wipe(key);
    const bool closed = ::close(fd) == 0;
    // A partly written file has to go: load_key would find it damaged on each later call, and no
    // new key would be created.
    if (!written || !closed) {
        LOG_MESSAGE(LogLevel::Critical, "[DataProtection] Cannot write key file {}", path.string());
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool DataProtection::looks_protected(std::string_view data) { return data.substr(0, kMagic.size()) == kMagic; }

// An empty result means that neither variable is set to a non-empty value; protect and unprotect
// then answer KeyUnavailable.
std::filesystem::path DataProtection::default_key_file() {
    std::filesystem::path base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return base / "MirelkVpn" / "data-protection.key";
}

std::unique_ptr<DataProtection> DataProtection::for_current_user() {
    return std::make_unique<KeyFileDataProtection>(default_key_file());
}

KeyFileDataProtection::KeyFileDataProtection(std::filesystem::path key_file) : m_key_file(std::move(key_file)) {}

Utils::expected<std::string, DataProtectionError> KeyFileDataProtection::protect(std::string_view plain) const {
    if (plain.empty()) return Utils::unexpected(DataProtectionError::SealFailed);
    if (m_key_file.empty()) return Utils::unexpected(DataProtectionError::KeyUnavailable);
    Key key{};
    KeyLoad loaded = load_key(m_key_file, key);
    if (loaded == KeyLoad::Missing) {
        if (!create_key(m_key_file)) return Utils::unexpected(DataProtectionError::KeyUnavailable);
        // The key is read back from the file because create_key also returns true when another
        // process made the file first.
        loaded = load_key(m_key_file, key);
    }
    if (loaded != KeyLoad::Loaded) return Utils::unexpected(DataProtectionError::KeyUnavailable);

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(plain.data());
    auto sealed = Cryptography::encrypt_symmetric(Cryptography::ByteView(bytes, plain.size()), key, false);
    Cryptography::wipe(key);
    if (!sealed) return Utils::unexpected(DataProtectionError::SealFailed);
    // Ten bytes of plain text become 4 + 24 + 16 + 10 = 54 bytes.
    std::string out(kMagic);
    out.append(reinterpret_cast<const char*>(sealed->data()), sealed->size());
    return out;
}

Utils::expected<std::string, DataProtectionError> KeyFileDataProtection::unprotect(std::string_view sealed) const {
    if (!looks_protected(sealed)) return Utils::unexpected(DataProtectionError::NotProtected);
    if (m_key_file.empty()) return Utils::unexpected(DataProtectionError::KeyUnavailable);
    Key key{};
    // No key is created here, since a fresh one could not open data sealed earlier.
    if (load_key(m_key_file, key) != KeyLoad::Loaded) return Utils::unexpected(DataProtectionError::KeyUnavailable);

    sealed.remove_prefix(kMagic.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(sealed.data());
    auto plain = Cryptography::decrypt_symmetric(Cryptography::ByteView(bytes, sealed.size()), key, false);
    Cryptography::wipe(key);
    // Damaged covers altered data, data too short for nonce and tag, and data sealed under another
    // key.
    if (!plain) return Utils::unexpected(DataProtectionError::Damaged);
    std::string out(reinterpret_cast<const char*>(plain->data()), plain->size());
    Cryptography::wipe(*plain);
    return out;
}
