/*
 * Moves bytes between memory and files: whole files, a slice at an offset, or a write at a
 * position that may lie past the end. Readers ask for the file's size first, so they can refuse or
 * clip a request before allocating memory for it. The streams keep their default of not throwing,
 * so a failed step shows up only in the stream state, which has to be tested before the next step
 * relies on it. Failures come back as ContentError values, most of them logged as well. No state
 * is kept between calls, and the size seen at the start may be out of date by the time the bytes
 * are read.
 */
#include "utils/file_io.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <limits>
#include <system_error>

#include "utils/fs_path.h"
#include "utils/logs_manager.h"

namespace fs = std::filesystem;

namespace Utils {

namespace {

// Lets a log call name any path: one that is not valid UTF-8 yields a fixed text instead of a
// second error to handle.
std::string display_text(const fs::path& path) {
    auto text = path_to_string(path);
    return text ? std::move(*text) : std::string("invalid path");
}

char* as_chars(std::uint8_t* bytes) { return reinterpret_cast<char*>(bytes); }

// Zero padding goes out in blocks of this size so that a far target
// position never needs a buffer of its own size.
constexpr std::size_t kPaddingBlock = 64 * 1024;

} // namespace

// The size decides up front: an empty file and one above kMaxWholeFileSize are refused before it
// is opened. After that the size is only an estimate, and the returned vector holds what the reads
// delivered. If 100 bytes were reported but 60 are left when reading, the result has 60 bytes.
expected<std::vector<std::uint8_t>, ContentError> read_file(const fs::path& path) {
    const auto size = Utils::file_size(path);
    if (!size) return unexpected(ContentError::NotAvailable);
    if (*size == 0) {
        LOG_MESSAGE(LogLevel::None, "File is empty: {}", display_text(path));
        return unexpected(ContentError::EmptyOrReadFailed);
    }
    if (*size > kMaxWholeFileSize) {
        LOG_MESSAGE(LogLevel::None, "File too large: {} bytes", *size);
        return unexpected(ContentError::TooLargeOrOpenFailed);
    }

    try {
        std::vector<std::uint8_t> data;
        // Allocation sits inside the try block, so running out of memory is reported as
        // NotAvailable rather than thrown at the caller.
        data.reserve(static_cast<std::size_t>(*size));
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) {
            LOG_MESSAGE(LogLevel::None, "Failed to open file: {}", display_text(path));
            return unexpected(ContentError::NotAvailable);
        }
        data.resize(static_cast<std::size_t>(*size));
        in.read(as_chars(data.data()), static_cast<std::streamsize>(data.size()));
        // gcount() is the number of bytes delivered; without this trim, a file that shrank would
        // end in zero bytes it never held.
        data.resize(static_cast<std::size_t>(in.gcount()));
        // Read to the end, not just the size seen before opening: the file
        // may have grown in between.
        if (data.size() == *size && in.peek() != std::ifstream::traits_type::eof()) {
            std::array<char, 64 * 1024> block{};
            while (in) {
                in.read(block.data(), static_cast<std::streamsize>(block.size()));
                // The last block is normally short, so gcount() bounds the copy. That same short
                // read sets eofbit and failbit, which ends the loop.
                data.insert(data.end(), block.data(), block.data() + in.gcount());
            }
        }
        // Tests bad() rather than the whole stream state, because reaching the end of the file
        // sets failbit too and is the normal outcome here.
        if (in.bad()) {
            LOG_MESSAGE(LogLevel::None, "Failed to read file: {}", display_text(path));
            return unexpected(ContentError::NotAvailable);
        }
        return data;
    } catch (const std::exception&) {
        LOG_MESSAGE(LogLevel::None, "Failed to read file: {}", display_text(path));
        return unexpected(ContentError::NotAvailable);
    }
}

// Returns up to count bytes from offset, clipped at the end of the file: with a size of 100,
// offset 90 and count 20 give 10 bytes. A zero count, or an offset at or past the end, is
// NotAvailable rather than an empty string.
expected<std::string, ContentError> read_file_part(const fs::path& path, std::uint64_t offset, std::uint64_t count) {
    if (count == 0) return unexpected(ContentError::NotAvailable);
    const auto size = Utils::file_size(path);
    if (!size || offset >= *size) return unexpected(ContentError::NotAvailable);

    try {
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) return unexpected(ContentError::TooLargeOrOpenFailed);
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in) return unexpected(ContentError::EmptyContentOrSeekFailed);
        // offset is below the size here, so the subtraction cannot wrap; comparing offset + count
        // with the size could overflow for a huge count.
        const std::uint64_t length = std::min(count, *size - offset);
        std::string bytes(static_cast<std::size_t>(length), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(length));
        // Stricter than read_file: length was worked out from the size, so a short read means that
        // the file shrank, and no partial slice is returned.
        if (!in || static_cast<std::uint64_t>(in.gcount()) != length)
            return unexpected(ContentError::EmptyOrReadFailed);
        return bytes;
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "Error reading file {}: {}", display_text(path), e.what());
        return unexpected(ContentError::EmptyOrReadFailed);
    }
}

// Replaces the whole file. Opening truncates it, so both content checks must come before the open;
// otherwise a refused call would already have wiped the old content.
expected<void, ContentError> write_file(const fs::path& path, std::string_view content) {
    if (content.empty()) {
        LOG_MESSAGE(LogLevel::None, "Content is empty for file: {}", display_text(path));
        return unexpected(ContentError::EmptyContentOrSeekFailed);
    }
    if (content.size() > kMaxWholeFileSize) {
        LOG_MESSAGE(LogLevel::None, "Content too large: {} bytes", content.size());
        return unexpected(ContentError::TooLargeOrOpenFailed);
    }

    std::ofstream out(path, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out.is_open()) {
        LOG_MESSAGE(LogLevel::None, "Failed to open file for writing: {}", display_text(path));
        return unexpected(ContentError::WriteFailed);
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        LOG_MESSAGE(LogLevel::None, "Failed to write file: {}", display_text(path));
        return unexpected(ContentError::WriteFailed);
    }
    // The stream buffers, so an error such as a full disk may appear only when closing flushes the
    // rest. The destructor would swallow it, hence the explicit close and the test after it.
    out.close();
    if (!out) {
        LOG_MESSAGE(LogLevel::None, "Failed to close file: {}", display_text(path));
        return unexpected(ContentError::WriteFailed);
    }
    return {};
}

// Overwrites data.size() bytes from position and leaves the bytes around them alone. A missing
// file is created, and a gap before position is filled with zeros: a 10-byte file, position 16 and
// 4 bytes of data give 6 zeros, then the data, 20 bytes in all.
expected<void, ContentError> write_file_at(const fs::path& path, std::string_view data, std::uint64_t position) {
    const auto text = path_to_string(path);
    if (!text) {
        LOG_MESSAGE(LogLevel::None, "Failed to get string representation of file path");
        return unexpected(ContentError::NotAvailable);
    }

    // Opening with in and out but no trunc keeps the content, yet it fails when the file does not
    // exist; that is why a separate create step follows.
    constexpr auto kReadWrite = std::ios::binary | std::ios::in | std::ios::out;
    std::fstream file(path, kReadWrite);
    if (!file.is_open()) {
        // Created in append mode: should the first open have failed on an
        // existing file, its content is kept.
        std::ofstream create(path, std::ios::binary | std::ios::app);
        if (!create.is_open()) {
            LOG_MESSAGE(LogLevel::None, "Failed to create file: {}", *text);
            return unexpected(ContentError::TooLargeOrOpenFailed);
        }
        create.close();
        file.clear();
        file.open(path, kReadWrite);
        if (!file.is_open()) {
            LOG_MESSAGE(LogLevel::None, "Failed to open file: {}", *text);
            return unexpected(ContentError::TooLargeOrOpenFailed);
        }
    }

    file.seekp(0, std::ios::end);
    if (!file) {
        LOG_MESSAGE(LogLevel::None, "Failed to seek to end of file");
        return unexpected(ContentError::EmptyContentOrSeekFailed);
    }
    // tellp() reports failure as -1. Cast to unsigned, that would look like a huge file and the
    // padding would be skipped, so the sign is tested first.
    const std::streamoff end = file.tellp();
    if (end < 0) {
        LOG_MESSAGE(LogLevel::None, "Failed to get file size");
        return unexpected(ContentError::EmptyOrReadFailed);
    }
    const auto size = static_cast<std::uint64_t>(end);

    // Position and end of the write must both fit the signed stream offset. The limit is reduced
    // by position instead of adding the two sizes, since that sum could wrap: three bytes below
    // the limit, 4 bytes of data are refused.
    constexpr auto kMaxOffset = static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max());
    if (position > kMaxOffset || data.size() > kMaxOffset - position) {
        LOG_MESSAGE(LogLevel::None, "Failed to seek to target position");
        return unexpected(ContentError::EmptyContentOrSeekFailed);
    }

    if (size < position) {
        file.seekp(end);
        if (!file) {
            LOG_MESSAGE(LogLevel::None, "Failed to seek to file_size position");
            return unexpected(ContentError::EmptyContentOrSeekFailed);
        }
        // Static, so the block takes no stack space and is shared by all calls, which only read
        // it. A gap of 150000 bytes goes out as 65536, 65536 and 18928.
        static const std::array<char, kPaddingBlock> zeros{};
        for (std::uint64_t left = position - size; left > 0;) {
            const auto block = static_cast<std::size_t>(std::min<std::uint64_t>(left, zeros.size()));
            file.write(zeros.data(), static_cast<std::streamsize>(block));
            if (!file) {
                LOG_MESSAGE(LogLevel::None, "Failed to write padding");
                return unexpected(ContentError::PositionedWriteFailed);
            }
            left -= block;
        }
    }

    // Needed when there was no gap, as the write position is then still at the end of the file.
    file.seekp(static_cast<std::streamoff>(position));
    if (!file) {
        LOG_MESSAGE(LogLevel::None, "Failed to seek to target position");
        return unexpected(ContentError::EmptyContentOrSeekFailed);
    }
    // Empty data writes nothing here, but padding already written stays, so such a call can still
    // lengthen the file.
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!file) {
        LOG_MESSAGE(LogLevel::None, "Failed to write data");
        return unexpected(ContentError::PositionedWriteFailed);
    }
    // Forces buffered bytes out while an error can still be returned; the destructor would drop
    // it.
    file.flush();
    if (!file) {
        LOG_MESSAGE(LogLevel::None, "Failed to flush file");
        return unexpected(ContentError::PositionedWriteFailed);
    }
    return {};
}

// The value is the time of the last modification, in milliseconds since the Unix epoch; nullopt
// means that it could not be read.
std::optional<std::int64_t> read_file_creation_time_ms(const fs::path& path) {
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(path, ec);
    if (ec) {
        std::cerr << "Error read_file_creation_time_ms: " << ec.message() << '\n';
        return std::nullopt;
    }
    // The epoch of file_clock depends on the implementation, so the time is moved to the system
    // clock before its count is taken.
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
}

} // namespace Utils
