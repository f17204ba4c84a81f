#pragma once

// The file that stores a profile, in either of its two forms: "profiles/" +
// the profile id + ".profile" under the data folder. Both forms are sealed
// with a key derived from the credentials hash; writes go to a sibling
// ".tmp" file that is renamed over the profile file, so the file holds
// either its old or its new content.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PrivateProfileReadError : std::uint32_t {
    OpenFailed = 0,    // no such file (seed form: also text that is not base64url)
    DecryptFailed = 1, // the key does not open the content
    ParseFailed = 2,   // the content is not a profile document
};

namespace profile_file {

// "profiles" + separator + name + ".profile".
std::string path_of(std::string_view name);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> read(const std::string& path);

// Writes `path` + ".tmp", flushes it to the disk and renames it over `path`.
// Every failure removes the ".tmp" file and ends the process with the
// matching message; the profile file then keeps its old content.
void replace(const std::string& path, const std::uint8_t* data, std::size_t size, std::string_view flush_message,
             std::string_view replace_message);

} // namespace profile_file
