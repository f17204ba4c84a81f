#pragma once

// TarvelVpnService's command line: which way to run (console, service,
// install, uninstall), the start-up mode of an installed service, the log
// file and the pipe name. Later arguments override earlier ones; anything
// unknown is ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::vpn {

struct ServiceOptions {
    bool console = false;
    bool service = false;
    bool help = false;
    bool installService = false;
    bool uninstallService = false;
    bool start = false;
    std::string startup = "delayed-auto";
    std::string pipeName;
    std::optional<std::string> logFile;

    ServiceOptions();
};

// The program's arguments, its name first.
std::vector<std::string> commandLineArguments(int argc, const char* const* argv);
ServiceOptions parseOptions(const std::vector<std::string>& arguments);
// The text "--help" prints, every line ended by a line feed.
std::string_view usageText();

} // namespace tarvel::vpn
