#pragma once

// Making many written files durable with one wait for the disk: each file is
// written without a flush of its own, then one flush of the file system that
// holds them covers them all.

#include <filesystem>
#include <string_view>

namespace Utils {

// Creates or truncates the file and writes the whole content, with no flush
// to the disk; false when any of it failed.
bool write_file_unflushed(const std::filesystem::path& path, std::string_view content);
// Flushes everything written so far on the file system that holds `folder`:
// the files written before the call are on the disk when it returns true.
bool flush_file_system(const std::filesystem::path& folder);
// Flushes the folder's own entries, so that the files created, renamed or
// removed in it stay so after a crash.
bool flush_folder(const std::filesystem::path& folder);

} // namespace Utils
