/*
 * Computes BLAKE3 digests of text and files as lower-case hexadecimal. A file is read once in
 * fixed blocks, and each block feeds a hasher for the whole file and, on request, a second one
 * that restarts at each part boundary. The descriptor and the buffer belong to local owners, so
 * each early return releases them.
 */
#include "utils/hash.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "blake3.h"

#include "utils/fs_path.h"
#include "utils/logs_manager.h"

namespace Utils {

namespace {

constexpr std::size_t kBlockSize = 65536;
// aligned_alloc wants a size that is a multiple of the alignment; 65536 is 2048 times 32. Keep
// that true when changing either constant.
constexpr std::size_t kBlockAlignment = 32;

// Writes two digits per byte, high half first: 0xA7 becomes "a7". Finalizing does not reset the
// hasher; a caller that reuses it must initialise it again.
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

// Memory from aligned_alloc has to go back through free, not delete.
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

// Sole owner of a descriptor. Copying is disabled because two owners would close the same number
// twice; a negative value from a failed open is left alone.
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
    auto hashes = calculate_file_hashes(path, 0);
    if (!hashes) return unexpected(hashes.error());
    return std::move(hashes->whole);
}

// parts joins the 64-digit digests in file order with no separator. With a part_size of 4, a
// 10-byte file gives three, the last covering 2 bytes. A part_size of 0 leaves parts empty.
expected<FileHashes, FileHashError> calculate_file_hashes(const std::filesystem::path& path,
                                                          std::uint64_t part_size) {
    if (!path_exists(path)) return unexpected(FileHashError::FileNotFound);
    const auto readable = is_readable(path);
    if (!readable || !*readable) return unexpected(FileHashError::NotReadable);

    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return unexpected(FileHashError::ReadFailed);
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    const std::unique_ptr<std::uint8_t, FreeDeleter> buffer(
        static_cast<std::uint8_t*>(std::aligned_alloc(kBlockAlignment, kBlockSize)));
    if (!buffer) return unexpected(FileHashError::ReadFailed);

    FileHashes hashes;
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher part;
    blake3_hasher_init(&part);
    std::uint64_t in_part = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.get(), kBlockSize);
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            return unexpected(FileHashError::ReadFailed);
        }
        if (got == 0) break;
        blake3_hasher_update(&hasher, buffer.get(), static_cast<std::size_t>(got));
        if (part_size == 0) continue;
        // A read may end one part and begin the next.
        const std::uint8_t* data = buffer.get();
        std::uint64_t left = static_cast<std::uint64_t>(got);
        while (left > 0) {
            // in_part is below part_size here, so take is at least 1 and the loop ends. With parts
            // of 100000 bytes and two full reads, the second gives 34464 bytes to the first part
            // and 31072 to the next.
            const std::uint64_t take = std::min(left, part_size - in_part);
            blake3_hasher_update(&part, data, static_cast<std::size_t>(take));
            data += take;
            left -= take;
            in_part += take;
            if (in_part == part_size) {
                hashes.parts += digest_text(part);
                blake3_hasher_init(&part);
                in_part = 0;
            }
        }
    }
    // Covers a shorter last part; a file that ends exactly on a boundary gets no extra digest.
    if (in_part > 0) hashes.parts += digest_text(part);
    hashes.whole = digest_text(hasher);
    return hashes;
}

} // namespace Utils
