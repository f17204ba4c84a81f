/*
 * Turns UTF-8 text into checked paths and back, and answers questions about what lies at a path.
 * Text first has its separators unified, then validate_path splits it and applies
 * validate_file_name to each component, then the encoding is checked, and only after that is a
 * path object built. The disk queries use the error_code forms of the standard library, so a
 * failure becomes a result value instead of an exception. Nothing is cached: each query reflects
 * the disk at the moment of the call.
 */
#include "utils/fs_path.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>

#include "utils/logs_manager.h"

namespace fs = std::filesystem;

namespace Utils {

namespace {

// The characters Windows refuses in file names. Both separators are among them, so a name that
// passes is a single component.
constexpr std::string_view kForbiddenCharacters = "<>:\"/\\|?*";

// Device names on Windows. They are kept in upper case because check_reserved_name raises its
// input to upper case before comparing.
constexpr std::array<std::string_view, 22> kReservedNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

constexpr bool is_separator(char c) { return c == '/' || c == '\\'; }


// '\' is no separator for this platform's path class, so it becomes '/'.
std::string with_platform_separators(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// Decodes one code point starting at text[i]; false on a malformed, overlong,
// surrogate or out-of-range sequence.
bool decode_utf8(std::string_view text, std::size_t& i, char32_t& out) {
    // char may be signed, in which case bytes from 0x80 up would be negative and fail the
    // comparisons below. The caller must pass an i inside the text.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that really needs this many bytes; anything lower is an overlong form. C0
    // 80 decodes to 0, below 0x80, and is refused.
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte (80 to BF) cannot start a sequence, and neither can F8 or above.
        return false;
    }
    // The sequence is cut off by the end of the text. i lies inside the text, so the subtraction
    // cannot wrap.
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits. E2 82 AC starts with 2, becomes 0x82, then 0x20AC,
        // the euro sign.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    // out and i change only once the whole sequence is accepted, so after a failure i still points
    // at the offending lead byte.
    out = value;
    i += length;
    return true;
}

// Ends because each successful decode moves i forward by at least one byte. Empty text counts as
// valid.
bool is_valid_utf8(std::string_view text) {
    std::size_t i = 0;
    char32_t ignored = 0;
    while (i < text.size()) {
        if (!decode_utf8(text, i, ignored)) return false;
    }
    return true;
}

// The path's UTF-8 text; on this platform the native form already is UTF-8,
// so only its validity is checked. Fails like utf16_to_utf8.
expected<std::string, ConversionError> native_to_utf8(const fs::path& path) {
    const std::string& native = path.native();
    if (!is_valid_utf8(native)) return unexpected(ConversionError::InvalidPath);
    return native;
}

// Reads the status with symbolic links followed. A missing path is no error.
fs::file_status read_status(const fs::path& path, std::error_code& ec) {
    fs::file_status status = fs::status(path, ec);
    // Callers can thus treat an error left in ec as a real failure, such as a directory on the way
    // that may not be searched, and recognise a missing path by its type.
    if (status.type() == fs::file_type::not_found) ec.clear();
    return status;
}

// Looks at the owner's bit of the file mode, whichever user the process runs as, so true does not
// promise that opening will succeed.
expected<bool, ConversionError> has_owner_permission(const fs::path& path, fs::perms bit) {
    std::error_code ec;
    const fs::file_status status = read_status(path, ec);
    if (ec) {
        if (bit == fs::perms::owner_read) {
            LOG_MESSAGE(LogLevel::Critical, "Failed to check read permissions: {}", ec.message());
        } else {
            LOG_MESSAGE(LogLevel::Critical, "Failed to check write permissions: {}", ec.message());
        }
        return unexpected(ConversionError::AccessDenied);
    }
    // A missing path carries no permissions ("unknown" has every bit set).
    if (status.type() == fs::file_type::not_found) return false;
    return (status.permissions() & bit) != fs::perms::none;
}

} // namespace

// Compares only the part before the first dot, ignoring ASCII case: "con.txt" becomes "CON" and is
// refused, while "console" passes. The letters are raised by hand so that the locale has no say.
expected<void, NameError> check_reserved_name(std::string_view name) {
    std::string upper(name.substr(0, name.find('.')));
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    for (const std::string_view reserved : kReservedNames) {
        if (upper == reserved) return unexpected(NameError{NameErrorCode::ReservedName, 0});
    }
    return {};
}

// Returns the first rule broken, in the order of the tests, with a byte offset into the name.
// Lengths are bytes too, so non-ASCII names reach the limit with fewer characters; the longest
// accepted name has kMaxNameLength - 1 bytes.
expected<void, NameError> validate_file_name(std::string_view name) {
    if (name.empty()) return unexpected(NameError{NameErrorCode::Empty, 0});
    if (name.size() >= kMaxNameLength) return unexpected(NameError{NameErrorCode::TooLong, kMaxNameLength - 1});
    // A NUL would end the name early in system calls, which take C strings, and a different file
    // would be meant.
    if (const auto nul = name.find('\0'); nul != std::string_view::npos)
        return unexpected(NameError{NameErrorCode::NulCharacter, nul});
    // Forbidden characters are looked for first, over the whole name, so that
    // they win over a control character that comes earlier.
    if (const auto hit = name.find_first_of(kForbiddenCharacters); hit != std::string_view::npos)
        return unexpected(NameError{NameErrorCode::ForbiddenCharacter, hit});
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Without the unsigned cast, the bytes of non-ASCII characters could be negative and pass
        // for control characters.
        if (static_cast<unsigned char>(name[i]) < 0x20)
            return unexpected(NameError{NameErrorCode::ControlCharacter, i});
    }
    // The name is not empty here, so front() and back() are valid. This test also refuses "." and
    // "..", so no relative step gets through validate_path.
    if (name.back() == '.' || name.back() == ' ' || name.front() == ' ')
        return unexpected(NameError{NameErrorCode::TrailingDotOrSpace, name.size() - 1});
    if (const auto pair = name.find(".."); pair != std::string_view::npos)
        return unexpected(NameError{NameErrorCode::DoubleDot, pair});
    return check_reserved_name(name);
}

// Both kinds of separator split the path. For a bad component the error holds the component's
// start in the path, and the nested NameError holds the offset inside that component.
expected<void, PathError> validate_path(std::string_view path) {
    if (path.empty()) return unexpected(PathError{PathErrorCode::Empty, 0, std::nullopt});
    if (path.size() > kMaxPathLength) return unexpected(PathError{PathErrorCode::TooLong, kMaxPathLength, std::nullopt});

    // This platform has no drive letters: a leading "C:" is a first component
    // and fails the name rules (':' is forbidden), so a joined component can
    // never carry a drive-like name into a path.
    constexpr std::size_t start = 0;

    std::size_t component_start = start;
    // Runs one step past the last byte so that the end of the text closes the final component.
    // "/a/b" gives an empty root at 0, then "a" and "b". "a//b" fails at 2, and so does "a/",
    // because a trailing separator leaves an empty component; "/" alone fails at 1 for the same
    // reason.
    for (std::size_t i = start; i <= path.size(); ++i) {
        if (i < path.size() && !is_separator(path[i])) continue;
        const std::string_view component = path.substr(component_start, i - component_start);
        if (component.empty()) {
            // Only the root (a leading separator) may be empty.
            if (i != start) return unexpected(PathError{PathErrorCode::EmptyComponent, i, std::nullopt});
        } else if (auto valid = validate_file_name(component); !valid) {
            return unexpected(PathError{PathErrorCode::InvalidComponent, component_start, valid.error()});
        }
        component_start = i + 1;
    }
    return {};
}

// Validation must precede building the path, as lexically_normal would fold away doubled
// separators that are meant to be refused. weakly_canonical then consults the disk and resolves
// symbolic links in the part that exists, so the result can differ from the text, and a relative
// text may come back absolute.
expected<std::filesystem::path, ConversionError> to_path(std::string_view text) {
    const std::string normalised = with_platform_separators(text);
    if (!validate_path(normalised)) return unexpected(ConversionError::ValidationError);
    if (!is_valid_utf8(normalised)) return unexpected(ConversionError::ConversionFailed);
    try {
        return fs::weakly_canonical(fs::path(normalised).lexically_normal());
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "Failed to process path: {}", e.what());
        return unexpected(ConversionError::ConversionFailed);
    }
}

// Applies the checks of to_path without touching the disk, and returns the text with its
// separators replaced.
expected<std::string, ConversionError> validated_path_text(std::string_view text) {
    std::string normalised = with_platform_separators(text);
    if (!validate_path(normalised)) return unexpected(ConversionError::ValidationError);
    if (!is_valid_utf8(normalised)) return unexpected(ConversionError::ConversionFailed);
    return normalised;
}

// The component may itself contain separators, as in "a/b"; each piece is then validated.
expected<void, ConversionError> append_path(std::filesystem::path& path, std::string_view component) {
    auto text = validated_path_text(component);
    if (!text) return unexpected(text.error());
    try {
        // Built in a separate object and moved in at the end, so a failure while joining leaves
        // the caller's path unchanged.
        fs::path joined = (path / fs::path(*text)).lexically_normal();
        path = std::move(joined);
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "Failed to append path component: {}", e.what());
        return unexpected(ConversionError::InvalidPath);
    }
    return {};
}

// Goes through text so that an existing path meets the same rules as typed text: a name like
// "a:b", legal on this platform, yields ValidationError.
expected<std::filesystem::path, ConversionError> normalized_path(const std::filesystem::path& path) {
    // A path without UTF-8 form is an error like any other: on this platform
    // file names are bytes, and such names do occur.
    const auto text = native_to_utf8(path);
    if (!text) return unexpected(text.error());
    return to_path(*text);
}

// Checks the encoding but not the naming rules, so it also accepts paths that to_path would
// refuse.
expected<std::string, ConversionError> path_to_string(const std::filesystem::path& path) {
    try {
        if (!is_valid_utf8(path.native())) return unexpected(ConversionError::ConversionFailed);
        return path.native();
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "Failed to convert path to string: {}", e.what());
        return unexpected(ConversionError::ConversionFailed);
    }
}

expected<std::u16string, ConversionError> utf8_to_utf16(std::string_view text) {
    std::u16string result;
    // Enough for the worst case: one to three bytes become one unit, and four bytes become two.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        if (!decode_utf8(text, i, cp)) return unexpected(ConversionError::ConversionFailed);
        if (cp < 0x10000) {
            result.push_back(static_cast<char16_t>(cp));
        } else {
            // Beyond 16 bits a surrogate pair is needed. U+1F600 less 0x10000 is 0xF600; its upper
            // ten bits, 0x3D, give D83D and the lower ten, 0x200, give DE00.
            cp -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
    return result;
}

// A surrogate without its partner has no UTF-8 form and fails with InvalidPath. The reserve is
// only a lower bound, since a unit can take up to three bytes.
expected<std::string, ConversionError> utf16_to_utf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= text.size()) return unexpected(ConversionError::InvalidPath);
            const char32_t low = text[i + 1];
            if (low < 0xDC00 || low > 0xDFFF) return unexpected(ConversionError::InvalidPath);
            // Undoes the split in utf8_to_utf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The low half is used up here, hence the extra step of i.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return unexpected(ConversionError::InvalidPath);
        }
        if (cp < 0x80) {
            result.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // The lead byte carries the length mark and the top bits, and each later byte six
            // more: U+00E9 gives C3 (0xC0 | 3) and A9 (0x80 | 0x29).
            result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return result;
}

// Works on the text of the path alone. A single relative name has an empty parent, and the root is
// its own parent.
expected<std::filesystem::path, ConversionError> parent_path(const std::filesystem::path& path) {
    try {
        return path.parent_path();
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "Failed to get parent path: {}", e.what());
        return unexpected(ConversionError::InvalidPath);
    }
}

// Links are followed, so one with a missing target does not exist. Any error also reads as false.
bool path_exists(const std::filesystem::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status);
}

bool is_non_empty_file(const std::filesystem::path& path) {
    if (!path_exists(path)) return false;
    const auto size = Utils::file_size(path);
    return size && *size > 0;
}

// A missing file is an error here, whereas is_directory and is_regular_file answer false for it.
expected<std::uint64_t, ConversionError> file_size(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return unexpected(ConversionError::IoError);
    return static_cast<std::uint64_t>(size);
}

// A missing path gives false; an error means that the status itself could not be read.
expected<bool, ConversionError> is_readable(const std::filesystem::path& path) {
    return has_owner_permission(path, fs::perms::owner_read);
}

expected<bool, ConversionError> is_writable(const std::filesystem::path& path) {
    return has_owner_permission(path, fs::perms::owner_write);
}

expected<bool, ConversionError> is_directory(const std::filesystem::path& path) {
    std::error_code ec;
    const fs::file_status status = read_status(path, ec);
    if (ec) {
        LOG_MESSAGE(LogLevel::Critical, "Failed to check if path is directory: {}", ec.message());
        return unexpected(ConversionError::IoError);
    }
    return status.type() == fs::file_type::directory;
}

// Links are followed, so a link to a regular file counts, while directories, pipes and devices do
// not.
expected<bool, ConversionError> is_regular_file(const std::filesystem::path& path) {
    std::error_code ec;
    const fs::file_status status = read_status(path, ec);
    if (ec) {
        LOG_MESSAGE(LogLevel::Critical, "Failed to check if path is file: {}", ec.message());
        return unexpected(ConversionError::IoError);
    }
    return status.type() == fs::file_type::regular;
}

std::string path_separator() { return std::string(1, static_cast<char>(fs::path::preferred_separator)); }

} // namespace Utils
