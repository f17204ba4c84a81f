#pragma once

// The content hash of the node library: BLAKE3 with a 32-byte digest written
// as 64 lower-case hex digits.

#include <cstdint>
#include <filesystem>
#include <string>

#include "utils/expected.h"

namespace Utils {

enum class HashAlgorithm : std::uint8_t {
    Blake3 = 0,
};

enum class FileHashError : std::uint32_t {
    FileNotFound = 0,
    ReadFailed = 1,  // open or read failure
    NotReadable = 3, // the owner-read permission is missing or cannot be read
};

// Any algorithm other than Blake3 is a fatal error.
std::string calculate_hash(const std::string& text, HashAlgorithm algorithm = HashAlgorithm::Blake3);
// Streams the file through one 64 KiB buffer; writes no log line.
expected<std::string, FileHashError> calculate_file_hash(const std::filesystem::path& path);

struct FileHashes {
    std::string whole;
    std::string parts; // the hash of each part of part_size bytes, in order, concatenated
};
// The whole file's hash and its parts' in one read; a part size of 0 gives no parts.
expected<FileHashes, FileHashError> calculate_file_hashes(const std::filesystem::path& path,
                                                          std::uint64_t part_size);

} // namespace Utils
