/*
 * Reads profile files whole and replaces them so that a failed step leaves the old file in place.
 * A replacement is written to a neighbouring ".tmp" file, flushed, and renamed over the target,
 * after which the folder is flushed too; the order matters, since a rename before the flush could
 * put an incomplete file under the real name. A failed read comes back as an empty optional, while
 * a failed replacement goes to LOG_FATAL, with the caller's own text for the flush and rename
 * steps.
 */
#include "chain/profile_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "chain/chain_constants.h"
#include "utils/fs_path.h"
#include "utils/logs_manager.h"

namespace profile_file {

std::string path_of(std::string_view name) {
    return fmt::format("{}{}{}{}", chain::kProfilesFolder, Utils::path_separator(), name, chain::kProfileExtension);
}

std::optional<std::vector<std::uint8_t>> read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal can interrupt the call before a byte arrives, so the read is simply
            // repeated.
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

namespace {

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked: with 10 left and 4 taken, the next round starts
        // 4 bytes further on with 6 to go.
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// The rename itself reaches the disk only with its folder.
void sync_parent_folder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void replace(const std::string& path, const std::uint8_t* data, std::size_t size, std::string_view flush_message,
             std::string_view replace_message) {
    // The temporary lies in the target's own folder because a rename can't cross file systems.
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) LOG_FATAL("Can't open file for writing");
    if (!write_all(fd, data, size)) {
        ::close(fd);
        std::remove(temp.c_str());
        LOG_FATAL("Can't write");
    }
    // A full disk may only show here; the old file must stay in place then.
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) {
        std::remove(temp.c_str());
        LOG_FATAL("{}", flush_message);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        LOG_FATAL("{}", replace_message);
    }
    sync_parent_folder(path);
}

} // namespace profile_file
