#pragma once

// Whole-file and positioned reads and writes. Failures are logged here and
// reported as a ContentError whose meaning depends on the operation:
//
//   value  read_file             read_file_part          write_file            write_file_at
//   0      missing, unopenable,  count 0, missing file,                        path has no UTF-8
//          read failed           offset at or past end                         text form
//   1      larger than 4 GiB     open failed             larger than 4 GiB     create or open failed
//   2      file empty            read failed                                   size unreadable
//   3                                                                          a write or flush failed
//   4                                                    content empty         a seek failed
//   5                                                    open/write/close failed

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/expected.h"

namespace Utils {

enum class ContentError : std::uint32_t {
    NotAvailable = 0,
    TooLargeOrOpenFailed = 1,
    EmptyOrReadFailed = 2,
    PositionedWriteFailed = 3,
    EmptyContentOrSeekFailed = 4,
    WriteFailed = 5,
};

// Largest whole file read or written at once.
inline constexpr std::uint64_t kMaxWholeFileSize = 4294967296ULL;

expected<std::vector<std::uint8_t>, ContentError> read_file(const std::filesystem::path& path);
// Up to `count` bytes from `offset`, clipped at the end of the file.
expected<std::string, ContentError> read_file_part(const std::filesystem::path& path, std::uint64_t offset,
                                                   std::uint64_t count);
// Replaces the whole file (created when missing).
expected<void, ContentError> write_file(const std::filesystem::path& path, std::string_view content);
// Writes `data` at `position` without truncating; a shorter file is first
// extended with zero bytes up to `position`.
expected<void, ContentError> write_file_at(const std::filesystem::path& path, std::string_view data,
                                           std::uint64_t position);
// Last-write time in milliseconds since the Unix epoch.
std::optional<std::int64_t> read_file_creation_time_ms(const std::filesystem::path& path);

} // namespace Utils
