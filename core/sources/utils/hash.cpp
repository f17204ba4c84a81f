#include "utils/hash.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "blake3.h"

#include "utils/fs_path.h"
#include "utils/logs_manager.h"

namespace Utils {

namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr std::size_t kBlockAlignment = 32;

std::string digest_text(blake3_hasher& hasher) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint8_t digest[BLAKE3_OUT_LEN];
    blake3_hasher_finalize(&hasher, digest, BLAKE3_OUT_LEN);
    std::string text(2 * BLAKE3_OUT_LEN, '\0');
    for (std::size_t i = 0; i < BLAKE3_OUT_LEN; ++i) {
        text[2 * i] = kDigits[digest[i] >> 4];
        text[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return text;
}

struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::string calculate_hash(const std::string& text, HashAlgorithm algorithm) {
    if (algorithm != HashAlgorithm::Blake3) LOG_FATAL("Unknown hash algorithm");
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, text.data(), text.size());
    return digest_text(hasher);
}

expected<std::string, FileHashError> calculate_file_hash(const std::filesystem::path& path) {
    if (!path_exists(path)) return unexpected(FileHashError::FileNotFound);
    const auto readable = is_readable(path);
    if (!readable || !*readable) return unexpected(FileHashError::NotReadable);

    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return unexpected(FileHashError::ReadFailed);
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    const std::unique_ptr<std::uint8_t, FreeDeleter> buffer(
        static_cast<std::uint8_t*>(std::aligned_alloc(kBlockAlignment, kBlockSize)));
    if (!buffer) return unexpected(FileHashError::ReadFailed);

    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.get(), kBlockSize);
        if (got < 0) {
            if (errno == EINTR) continue;
            return unexpected(FileHashError::ReadFailed);
        }
        if (got == 0) break;
        blake3_hasher_update(&hasher, buffer.get(), static_cast<std::size_t>(got));
    }
    return digest_text(hasher);
}

} // namespace Utils
