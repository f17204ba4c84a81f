/*
 * Keeps the settings as JSON in one file, with loading, saving and changing them all under one
 * process-wide mutex. Saving goes through a temporary file that is flushed and then renamed over
 * the real one. The functions ending in _unlocked expect the caller to hold the mutex, which also
 * keeps two writers off the shared temporary file.
 */
#include "utils/ostrel_settings.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "utils/file_io.h"
#include "utils/fs_path.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

namespace {

constexpr const char* kSettingsFile = ".settings";
constexpr const char* kTemporaryFile = ".settings.tmp";

// One lock for every reader and writer of the file in this process.
std::mutex& settings_mutex() {
    static std::mutex mutex;
    return mutex;
}

// A missing, unreadable or malformed file gives default settings with no error, so callers cannot
// tell these cases apart.
OstrelSettings load_unlocked() {
    const auto path = Utils::to_path(kSettingsFile);
    if (!path) return {};
    const auto content = Utils::read_file(*path);
    if (!content) return {};
    const std::string_view text(reinterpret_cast<const char*>(content->data()), content->size());
    auto settings = Utils::from_json<OstrelSettings>(text);
    if (!settings) return {};
    return *settings;
}

bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may accept only part of the data, so the loop drops what was taken and goes on
        // with the rest; an interrupted call is repeated.
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the text to a temporary file beside the target, flushes it to the
// disk and renames it over the target: the target is always either the old
// or the new file, whole.
bool replace_file(const std::filesystem::path& target, const std::filesystem::path& temporary,
                  std::string_view text) {
    const std::string temporary_text = temporary.string();
    // O_TRUNC clears whatever an interrupted save may have left behind.
    const int fd = ::open(temporary_text.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LOG_MESSAGE(LogLevel::None, "Failed to open file for writing: {}", temporary_text);
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on incomplete content.
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    // close can overwrite errno, so the reason for a failed write is kept first.
    const int saved_errno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        LOG_MESSAGE(LogLevel::None, "Failed to write file: {} ({})", temporary_text,
                    std::strerror(written ? errno : saved_errno));
        ::unlink(temporary_text.c_str());
        return false;
    }
    // rename swaps the file in one step only within a single file system, hence the temporary file
    // beside the target.
    if (::rename(temporary_text.c_str(), target.c_str()) != 0) {
        LOG_MESSAGE(LogLevel::None, "Failed to replace file: {} ({})", target.string(), std::strerror(errno));
        ::unlink(temporary_text.c_str());
        return false;
    }
    // The rename itself becomes durable with the folder's entry.
    const std::string folder = target.parent_path().string();
    const int dir_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to sync the folder does not fail the save, since the new file is already in place.
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
    return true;
}

bool save_unlocked(const OstrelSettings& settings) {
    const std::string text = json_convert::to_json_string(settings);
    const auto target = Utils::to_path(kSettingsFile);
    if (!target) return false;
    const auto temporary = Utils::to_path(kTemporaryFile);
    if (!temporary) return false;
    return replace_file(*target, *temporary, text);
}

} // namespace

namespace Utils {

OstrelSettings load_settings() {
    std::lock_guard lock(settings_mutex());
    return load_unlocked();
}

bool save_settings(const OstrelSettings& settings) {
    std::lock_guard lock(settings_mutex());
    return save_unlocked(settings);
}

// Load, change and save happen under one lock, so no other update in this process is lost in
// between. The callback must not call any of these three functions: the mutex is not recursive and
// the thread would block itself.
bool update_settings(const std::function<void(OstrelSettings&)>& change) {
    std::lock_guard lock(settings_mutex());
    OstrelSettings settings = load_unlocked();
    change(settings);
    return save_unlocked(settings);
}

} // namespace Utils
