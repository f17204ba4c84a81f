#pragma once

// Text-to-path conversion, name and path validation, and file status queries.
//
// Path texts are UTF-8. Both '/' and '\' separate components; before use every
// '\' becomes '/', the separator of this platform. Names keep the Windows
// rules (forbidden characters, reserved device names) so that data folders
// stay portable. Nothing here throws on ordinary failure.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "utils/expected.h"

namespace Utils {

enum class ConversionError : std::uint32_t {
    ConversionFailed = 0, // not valid UTF-8, no UTF-8 form, or path processing threw
    InvalidPath = 1,      // joining a component or taking a parent threw
    ValidationError = 2,  // validate_path refused the text
    IoError = 4,          // the size or the type of a file could not be read
    AccessDenied = 5,     // the permissions of a file could not be read
};

enum class NameErrorCode : std::uint32_t {
    Empty = 0,
    TooLong = 1,
    ForbiddenCharacter = 2,
    ControlCharacter = 3,
    ReservedName = 4,
    TrailingDotOrSpace = 6,
    DoubleDot = 7,
    NulCharacter = 8,
};

struct NameError {
    NameErrorCode code = NameErrorCode::Empty;
    std::uint64_t position = 0; // byte index into the name

    friend bool operator==(const NameError&, const NameError&) = default;
};

enum class PathErrorCode : std::uint32_t {
    Empty = 0,
    TooLong = 1,
    InvalidComponent = 2,
    EmptyComponent = 3,
    DriveWithoutSeparator = 4, // not produced here: there are no drive letters
};

struct PathError {
    PathErrorCode code = PathErrorCode::Empty;
    std::uint64_t position = 0;         // byte index into the path text
    std::optional<NameError> component; // only with InvalidComponent

    friend bool operator==(const PathError&, const PathError&) = default;
};

// A name is shorter than this many bytes; a path text is at most kMaxPathLength.
inline constexpr std::size_t kMaxNameLength = 256;
inline constexpr std::size_t kMaxPathLength = 4096;

expected<void, NameError> validate_file_name(std::string_view name);
// CON, PRN, AUX, NUL, COM1-9, LPT1-9 in any case, also with an extension.
expected<void, NameError> check_reserved_name(std::string_view name);
expected<void, PathError> validate_path(std::string_view path);

// Validates, then normalises lexically and resolves the existing leading part
// (symbolic links followed, made absolute).
expected<std::filesystem::path, ConversionError> to_path(std::string_view text);
// The separator-normalised, validated UTF-8 text.
expected<std::string, ConversionError> validated_path_text(std::string_view text);
// Appends a validated component (which may hold several levels); on error the
// path stays as it was.
expected<void, ConversionError> append_path(std::filesystem::path& path, std::string_view component);
// The path rebuilt through its UTF-8 text by to_path; InvalidPath when the
// path has no UTF-8 form.
expected<std::filesystem::path, ConversionError> normalized_path(const std::filesystem::path& path);
expected<std::string, ConversionError> path_to_string(const std::filesystem::path& path);

// Strict conversions: malformed, overlong or surrogate sequences are errors.
expected<std::u16string, ConversionError> utf8_to_utf16(std::string_view text); // ConversionFailed
expected<std::string, ConversionError> utf16_to_utf8(std::u16string_view text); // InvalidPath

expected<std::filesystem::path, ConversionError> parent_path(const std::filesystem::path& path);

// Status queries follow symbolic links. Call them qualified (Utils::file_size):
// argument-dependent lookup also finds the std::filesystem functions of the
// same names.
bool path_exists(const std::filesystem::path& path);
bool is_non_empty_file(const std::filesystem::path& path);
expected<std::uint64_t, ConversionError> file_size(const std::filesystem::path& path);
// Owner-read / owner-write permission bits; a missing path answers false.
expected<bool, ConversionError> is_readable(const std::filesystem::path& path);
expected<bool, ConversionError> is_writable(const std::filesystem::path& path);
expected<bool, ConversionError> is_directory(const std::filesystem::path& path);
expected<bool, ConversionError> is_regular_file(const std::filesystem::path& path);

std::string path_separator();

} // namespace Utils
