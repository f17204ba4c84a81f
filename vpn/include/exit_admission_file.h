#pragma once

// The shared exit's admission list: the addresses its chains reach it
// from, as a rule set of source ranges ("SRS") the exit's document names.
// The core reads the file again whenever it changes, so chains come and go
// without restarting the exit, and the open connections of the others
// stay. The core holds the file open (it may arrive as a passed
// descriptor), so the list is rewritten in place, never replaced.

#include <optional>
#include <string>
#include <vector>

namespace tarvel::vpn {

class ExitAdmissionFile {
public:
    // The file in `folder`, a folder of this user's alone.
    explicit ExitAdmissionFile(std::string folder);
    // The manager's own state folder.
    static std::string defaultFolder();

    std::string path() const;
    // Writes the list of `sources` (IPv4 or IPv6 addresses; none: any
    // address) and flushes it to disk. False when an address does not
    // parse or the folder or file is not this user's alone.
    bool write(const std::optional<std::vector<std::string>>& sources) const;
    // The file's bytes for `sources`; none when an address does not parse.
    static std::optional<std::string> encode(const std::optional<std::vector<std::string>>& sources);

private:
    std::string m_folder;
};

} // namespace tarvel::vpn
