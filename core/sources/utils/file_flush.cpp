/*
 * Splits durable writing into steps, so that several files can be written first and flushed
 * together. Writing only hands content to the kernel; a caller that needs it on disk must follow
 * with a flush. Failures come back as false.
 */
#include "utils/file_flush.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Utils {

namespace {

// Opens the folder for a flush only; -1 when that fails.
int open_folder(const std::filesystem::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

bool write_file_unflushed(const std::filesystem::path& path, std::string_view content) {
    // Truncates in place, so a failed write can leave the file shortened or partial.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // Zero progress counts as failure, otherwise the loop might never end.
        if (n <= 0) ok = false;
        else written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool flush_file_system(const std::filesystem::path& folder) {
    const int fd = open_folder(folder);
    if (fd < 0) return false;
    // The result is kept so that the descriptor is closed even when syncing fails.
    const bool ok = ::syncfs(fd) == 0;
    if (::close(fd) != 0) return false;
    return ok;
}

bool flush_folder(const std::filesystem::path& folder) {
    const int fd = open_folder(folder);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) return false;
    return ok;
}

} // namespace Utils
