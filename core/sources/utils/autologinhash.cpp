/*
 * Reads a saved login hash from a file in the working directory and tells callers whether a
 * full-length one is there. Both exists and load go through read_hash_file, which accepts a sealed
 * file or a plain one and reduces either to at most 64 characters. Only load keeps the text, in
 * m_hash, and only load rewrites a plain file in sealed form. Buffers that held the hash are wiped
 * once their content has been passed on.
 */
#include "utils/autologinhash.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "encryption/data_protection.h"
#include "encryption/encryption_tools.h"
#include "utils/logs_manager.h"

namespace {

constexpr const char* kFileName = ".auth_hash";
// Sits in the same directory as the real file, so the rename stays on one file system and replaces
// the old file in one step.
constexpr const char* kTemporaryName = ".auth_hash.tmp";
constexpr std::size_t kHashLength = 64;
// Far above the sealed form of a hash; a larger file is not one of ours.
constexpr std::size_t kMaxFileSize = 4096;

// An empty text stands for a sealed file that did not open; was_plain tells load that the file
// still needs sealing.
struct FileText {
    std::string text;
    bool was_plain = false;
};

// The first 64 bytes, up to the first zero byte.
std::string hash_text(std::string_view bytes) {
    // A line break after 64 characters falls away here. A zero byte at index 10 leaves 10
    // characters, which the length check in exists and load then turns down.
    bytes = bytes.substr(0, kHashLength);
    return std::string(bytes.substr(0, bytes.find('\0')));
}

std::optional<FileText> read_hash_file(const DataProtection& protection) {
    std::error_code ec;
    if (!std::filesystem::exists(kFileName, ec)) return std::nullopt;
    std::ifstream in(kFileName, std::ios::binary);
    if (!in) {
        LOG_MESSAGE(LogLevel::None, "[Autologin Hash] Can't read auth hash file");
        return std::nullopt;
    }
    std::string content(kMaxFileSize, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // A short file ends the read early and sets the stream's fail state, so gcount, not the stream
    // state, gives the real size: 64 for a bare hash.
    content.resize(static_cast<std::size_t>(in.gcount()));

    FileText result;
    if (DataProtection::looks_protected(content)) {
        auto plain = protection.unprotect(content);
        Cryptography::wipe(content);
        if (!plain) {
            LOG_MESSAGE(LogLevel::Warning, "[Autologin Hash] Auth hash file does not open for this user");
            // Unlike the nullopt for an absent or unreadable file, this empty result makes load
            // clear m_hash.
            return FileText{};
        }
        result.text = hash_text(*plain);
        Cryptography::wipe(*plain);
    } else {
        result.text = hash_text(content);
        result.was_plain = true;
        Cryptography::wipe(content);
    }
    return result;
}

// Replaces a plain file by the sealed form (0600, through a rename). On
// failure the plain file stays, so signing in still works.
void seal_file(const std::string& hash, const DataProtection& protection) {
    auto sealed = protection.protect(hash);
    if (!sealed) {
        LOG_MESSAGE(LogLevel::Warning, "[Autologin Hash] Auth hash file left in the clear: it cannot be sealed");
        return;
    }
    const int fd = ::open(kTemporaryName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        LOG_MESSAGE(LogLevel::Warning, "[Autologin Hash] Auth hash file left in the clear: {}", std::strerror(errno));
        return;
    }
    // A partial write counts as a failure too.
    bool ok = ::write(fd, sealed->data(), sealed->size()) == static_cast<ssize_t>(sealed->size());
    // The call stands before "&& ok" so that it runs even after a failed write; the same holds for
    // close below. Flushing before the rename keeps a crash from leaving the final name on
    // unwritten data.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(kTemporaryName, kFileName) != 0) {
        ::unlink(kTemporaryName);
        LOG_MESSAGE(LogLevel::Warning, "[Autologin Hash] Auth hash file left in the clear: write failed");
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[Autologin Hash] Auth hash file sealed");
}

} // namespace

AutologinHash::~AutologinHash() { Cryptography::wipe(m_hash); }

bool AutologinHash::exists() { return exists(*DataProtection::for_current_user()); }

bool AutologinHash::exists(const DataProtection& protection) {
    auto file = read_hash_file(protection);
    if (!file) return false;
    // Any other length, such as 63 characters or an empty text, counts as no hash.
    const bool found = file->text.size() == kHashLength;
    Cryptography::wipe(file->text);
    return found;
}

bool AutologinHash::load() { return load(*DataProtection::for_current_user()); }

bool AutologinHash::load(const DataProtection& protection) {
    auto file = read_hash_file(protection);
    if (!file) return false;
    // m_hash takes the text even if its length is wrong, so it is meaningful only when load
    // returns true. With no readable file the earlier return leaves it as it was.
    m_hash = std::move(file->text);
    const bool found = m_hash.size() == kHashLength;
    // Text of the wrong length is never sealed. The result of sealing does not affect the return
    // value, since the hash is already in memory.
    if (found && file->was_plain) seal_file(m_hash, protection);
    return found;
}
